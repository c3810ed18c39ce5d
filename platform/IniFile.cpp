/*
 * Turns the bytes of an INI file into sections of lines and answers lookups on them. load checks
 * the host file and reads it whole, fromBytes picks the encoding with detectEncoding and decodes
 * into one block, and parse splits the text into sections. After parse, index 0 is an unnamed
 * section holding the lines before the first header; sectionNames leaves it out, but a lookup with
 * an empty section name reaches it. Keyed lines are stored as "key=value" with the offset of the
 * '='. Names are compared without regard to case, and a key lookup takes the first match.
 */
#include <platform/IniFile.h>

#include <platform/FileSystem.h>
#include <platform/Text.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

namespace platform {

namespace {

// Characters that count as blanks around lines, names and values. Control-Z is the old
// end-of-file mark that some editors still leave at the end of text files.
bool isBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == u'\v' ||
           unit == u'\f' || unit == 0x1A;
}

// Strips isBlank units from both ends only, so "  a b \r" becomes "a b"; the result is a view into
// the caller's text.
std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Decoded text in one block that was allocated without throwing.
struct DecodedText
{
    std::unique_ptr<char16_t[]> units;
    std::size_t length = 0;
    std::u16string_view view() const { return {units.get(), length}; }
};

// Uses nothrow new, so a failed allocation becomes a false return that fromBytes reports as
// OutOfMemory instead of an exception. A length of zero allocates nothing and succeeds.
bool allocate(DecodedText &text, std::size_t length)
{
    text.length = length;
    if (length == 0)
        return true;
    text.units.reset(new (std::nothrow) char16_t[length]);
    return text.units != nullptr;
}

// Decodes the bytes; false when the memory for the text could not be had.
bool decode(std::string_view bytes, IniFile::Encoding &encoding, DecodedText &text)
{
    // encoding is written before the allocation, so it is set even when false is returned.
    encoding = detectEncoding(bytes);
    // Never more units than bytes, whatever the encoding.
    if (!allocate(text, bytes.size()))
        return false;
    // The real unit count replaces the byte count: an 8-byte UTF-16 file with its 2-byte mark
    // gives 3 units.
    text.length = decodeText(bytes, encoding, text.units.get());
    return true;
}

} // namespace

IniFile IniFile::fromBytes(std::string_view bytes)
{
    IniFile file;
    DecodedText text;
    if (!decode(bytes, file.m_encoding, text)) {
        file.m_status = LoadStatus::OutOfMemory;
        return file;
    }
    file.parse(text.view());
    return file;
}

// Each refusal returns at once with a status saying why; only bytes read in full reach fromBytes.
// The checks run in order: empty path, existence, status error, kind, size, open, read.
IniFile IniFile::load(const std::string &hostPath, std::uint64_t maximumSize)
{
    IniFile file;
    if (hostPath.empty()) {
        file.m_status = LoadStatus::Missing;
        return file;
    }
    std::error_code error;
    const std::filesystem::file_status kind = std::filesystem::status(hostPath, error);
    // Tested before error because a missing path also sets the error code, and it must read as
    // Missing, not Unreadable.
    if (kind.type() == std::filesystem::file_type::not_found) {
        file.m_status = LoadStatus::Missing;
        return file;
    }
    if (error) {
        file.m_status = LoadStatus::Unreadable;
        return file;
    }
    // Devices and pipes could deliver bytes without end; only regular files are read.
    if (kind.type() != std::filesystem::file_type::regular) {
        file.m_status = LoadStatus::NotAFile;
        return file;
    }
    const std::uintmax_t size = std::filesystem::file_size(hostPath, error);
    if (error) {
        file.m_status = LoadStatus::Unreadable;
        return file;
    }
    // Both limits are exclusive: with maximumSize 4096, a file of exactly 4096 bytes is TooLarge.
    if (size >= maximumSize || size >= sizeLimit) {
        file.m_status = LoadStatus::TooLarge;
        return file;
    }

    std::ifstream stream(hostPath, std::ios::binary);
    if (!stream) {
        file.m_status = LoadStatus::Unreadable;
        return file;
    }
    const auto byteCount = static_cast<std::size_t>(size);
    std::unique_ptr<char[]> bytes;
    // An empty file skips allocation and reading; fromBytes then gets an empty view and yields
    // only the unnamed section.
    if (byteCount > 0) {
        bytes.reset(new (std::nothrow) char[byteCount]);
        if (!bytes) {
            file.m_status = LoadStatus::OutOfMemory;
            return file;
        }
        // A file that grows meanwhile is read up to its old size; one that shrinks is incomplete.
        stream.read(bytes.get(), static_cast<std::streamsize>(byteCount));
        if (static_cast<std::size_t>(stream.gcount()) != byteCount) {
            file.m_status = LoadStatus::Unreadable;
            return file;
        }
    }
    return fromBytes(std::string_view(bytes.get(), byteCount));
}

IniFile IniFile::load(const FileSystem &fileSystem, std::u16string_view windowsPath,
                      std::uint64_t maximumSize)
{
    // If the mapping gives an empty host path, the other overload reports Missing.
    return load(fileSystem.hostPath(windowsPath), maximumSize);
}

// Rebuilds m_sections from scratch, so a second call discards earlier contents. Each line is cut
// at its first NUL and trimmed, then dropped if empty or starting with ';'; the rest become
// headers or entries in the last section opened.
void IniFile::parse(std::u16string_view text)
{
    m_sections.clear();
    m_sections.push_back(Section{});
    while (!text.empty()) {
        // Lines end at LF; text without any LF left is split at CR instead (old Mac files).
        std::size_t end = text.find(u'\n');
        if (end == std::u16string_view::npos)
            end = text.find(u'\r');
        // With "x\ry\nz" the first line is "x\ry": CR only splits lines when no LF remains
        // anywhere in the text.
        std::u16string_view line = text.substr(0, end);
        text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + 1);

        line = line.substr(0, line.find(u'\0'));
        line = trimmed(line);
        if (line.empty() || line.front() == u';')
            continue;

        if (line.front() == u'[') {
            // The last ']' closes the name, so "[a]b]" names the section "a]b" and text after it
            // is dropped; a '[' line with no ']' falls through and is kept as a keyless line. A
            // repeated header adds another section, but findSection only reaches the first.
            const std::size_t close = line.rfind(u']');
            if (close != std::u16string_view::npos && close > 0) {
                m_sections.push_back(
                        Section{std::u16string(trimmed(line.substr(1, close - 1))), {}});
                continue;
            }
        }

        // A line without '=' keeps its text as is and leaves equals at its default, which the
        // lookups treat as having no key.
        Line entry;
        const std::size_t equals = line.find(u'=');
        if (equals == std::u16string_view::npos) {
            entry.text = line;
        } else {
            const std::u16string_view key = trimmed(line.substr(0, equals));
            const std::u16string_view value = trimmed(line.substr(equals + 1));
            // Blanks on both sides of '=' are removed: "  Name =  x y " is stored as "Name=x y"
            // with equals 4, and "=v" gives an empty key with equals 0.
            entry.text.reserve(key.size() + 1 + value.size());
            entry.text.append(key).append(1, u'=').append(value);
            entry.equals = key.size();
        }
        m_sections.back().lines.push_back(std::move(entry));
    }
}

const IniFile::Section *IniFile::findSection(std::u16string_view name) const
{
    // Returns the first section with the name; the unnamed section has an empty name, so an empty
    // name finds it.
    const auto found = std::find_if(m_sections.begin(), m_sections.end(), [&](const Section &s) {
        return equalsIgnoreCase(s.name, name);
    });
    return found == m_sections.end() ? nullptr : &*found;
}

const IniFile::Line *IniFile::findKey(std::u16string_view section, std::u16string_view key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    for (const Line &line : found->lines) {
        if (line.equals != std::u16string::npos &&
            equalsIgnoreCase(std::u16string_view(line.text).substr(0, line.equals), key))
            return &line;
    }
    return nullptr;
}

std::optional<std::u16string> IniFile::value(std::u16string_view section,
                                             std::u16string_view key) const
{
    const Line *line = findKey(section, key);
    if (!line)
        return std::nullopt;
    // The value is everything after the first '=', so "a=b=c" gives "b=c". One pair of matching
    // quotes is removed: "x" in double quotes gives x, but a quote that opens with ' and closes
    // with " stays, as does a lone quote.
    std::u16string_view text = std::u16string_view(line->text).substr(line->equals + 1);
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::u16string(text);
}

// capacity counts a terminator as for a fixed buffer: capacity 5 keeps at most 4 units and
// capacity 0 gives an empty string. Only the default loses trailing spaces; parse has already
// trimmed a found value.
std::u16string IniFile::string(std::u16string_view section, std::u16string_view key,
                               std::u16string_view defaultValue, std::size_t capacity) const
{
    std::u16string result;
    if (std::optional<std::u16string> found = value(section, key)) {
        result = std::move(*found);
    } else {
        while (!defaultValue.empty() && defaultValue.back() == u' ')
            defaultValue.remove_suffix(1);
        result = defaultValue;
    }
    if (capacity == 0)
        result.clear();
    else if (result.size() > capacity - 1)
        result.resize(capacity - 1);
    return result;
}

// Returns every stored line of the section in file order, keyless ones too, in their stored form;
// an unknown section gives an empty list and unlimited turns off all cutting.
std::vector<std::u16string> IniFile::section(std::u16string_view name, std::size_t capacity) const
{
    std::vector<std::u16string> lines;
    const Section *found = findSection(name);
    if (!found)
        return lines;
    // Room for the lines and their terminators, less the list's own final NUL.
    std::size_t room = capacity == unlimited ? unlimited : (capacity == 0 ? 0 : capacity - 1);
    // With capacity 10 and lines "ab=1" and "cd=22", room starts at 9; the first line takes 4+1
    // and leaves 4, the second is cut to "cd=" and leaves 0, and the cut ends the list. A room
    // below 2 cannot hold one unit and its terminator.
    for (const Line &line : found->lines) {
        if (room != unlimited && room < 2)
            break;
        const std::size_t length =
                room == unlimited ? line.text.size() : std::min(line.text.size(), room - 1);
        lines.push_back(line.text.substr(0, length));
        if (room != unlimited)
            room -= length + 1;
        if (length < line.text.size())
            break;
    }
    return lines;
}

std::uint32_t IniFile::integer(std::u16string_view section, std::u16string_view key,
                               std::int32_t defaultValue) const
{
    // Windows reads the text into a buffer of 30 characters first.
    const std::u16string text = string(section, key, u"", 30);
    // Reached when the key is missing or its value is empty; the int32 default comes back as its
    // 32-bit pattern, so -1 gives 0xFFFFFFFF.
    if (text.empty())
        return static_cast<std::uint32_t>(defaultValue);

    std::u16string_view rest = text;
    while (!rest.empty() && rest.front() <= u' ')
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest.remove_prefix(1);
    }
    std::uint32_t base = 10;
    if (rest.size() >= 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
        base = 16;
        rest.remove_prefix(2);
    }
    std::uint32_t result = 0;
    // Stops at the first unit that is not a digit of the base: "12abc" gives 12, since 'a' is 10
    // and not below 10. Overflow wraps modulo 2^32, and a value with no digits, such as "abc",
    // gives 0 rather than the default.
    for (const char16_t unit : rest) {
        std::uint32_t digit = 0;
        if (unit >= u'0' && unit <= u'9')
            digit = unit - u'0';
        else if (unit >= u'a' && unit <= u'f')
            digit = unit - u'a' + 10;
        else if (unit >= u'A' && unit <= u'F')
            digit = unit - u'A' + 10;
        else
            break;
        if (digit >= base)
            break;
        result = result * base + digit;
    }
    // Negation is done in unsigned arithmetic: "-0x10" gives 0xFFFFFFF0.
    return negative ? 0U - result : result;
}

std::vector<std::u16string> IniFile::sectionNames() const
{
    std::vector<std::u16string> names;
    // Starts at 1 to leave out the unnamed leading section; repeated headers each appear, in file
    // order.
    for (std::size_t index = 1; index < m_sections.size(); ++index)
        names.push_back(m_sections[index].name);
    return names;
}

std::vector<std::u16string> IniFile::keyNames(std::u16string_view section) const
{
    std::vector<std::u16string> names;
    if (const Section *found = findSection(section)) {
        for (const Line &line : found->lines) {
            if (line.equals != std::u16string::npos)
                names.push_back(line.text.substr(0, line.equals));
        }
    }
    return names;
}

bool IniFile::hasSection(std::u16string_view section) const
{
    // True for an empty name, which matches the unnamed section.
    return findSection(section) != nullptr;
}

} // namespace platform
