/*
 * Parses a Wine registry text into a tree of keys while keeping the file's text in blocks, one per
 * key line, so that saving rewrites only the keys that changed and copies every other byte as it
 * was. load splits the buffer into a header and a list of blocks in file order, builds keys from
 * the key-line paths, and reads a key's values only when they are first asked for. setValue,
 * deleteValue, createSubkey and deleteSubkey end in touch, which queues the key for saving and
 * adds or removes its block. save rewrites the queued keys through writeKeyAnew and
 * writeBlockAnew, then joins the header and blocks. Values and unreadable lines hold an origin
 * pointer to the start of their line inside a block's text, so that text (m_buffer or a block's
 * ownText) must outlive those pointers.
 */
#include "WineRegistryFile.h"

#include "WineRegistryText.h"

#include <platform/Text.h>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

using namespace wineregistry;

// One npos serves every search below, since std::string_view::npos equals std::string::npos.
constexpr std::size_t npos = std::string_view::npos;
// load rejects any file whose first line, without a trailing '\r', differs from this.
constexpr std::string_view headerLine = "WINE REGISTRY Version 2";
// makeEmpty writes this comment into the header, and rootName reads the root's name back from it.
constexpr std::string_view rootCommentStart = ";; All keys relative to ";
constexpr std::u16string_view linkValueName = u"SymbolicLinkValue";

bool isBlankCharacter(char c)
{
    // '\r' counts as blank, so lines that end in CRLF are handled like LF lines by firstNonBlank
    // and the trimming loops.
    return c == ' ' || c == '\t' || c == '\r';
}

// Position of the first character that is not blank; npos for a blank line.
std::size_t firstNonBlank(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!isBlankCharacter(line[i]))
            return i;
    }
    return npos;
}

std::string_view withoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Walks the physical lines of a text: line is without its "\n", next is where the following line
// starts.
struct LineCursor
{
    explicit LineCursor(std::string_view text)
        : text(text)
    {}

    std::string_view text;
    std::size_t position = 0;
    std::string_view line;
    std::size_t next = 0;

    // Each call starts from next, so a caller can move next past several lines to skip them. For
    // "a\nb" the calls give "a" (next 2), then "b" (next 3), then false. A final "\n" yields no
    // empty last line.
    bool advance()
    {
        position = next;
        if (position >= text.size())
            return false;
        std::size_t end = text.find('\n', position);
        if (end == npos) {
            line = text.substr(position);
            next = text.size();
        } else {
            line = text.substr(position, end - position);
            next = end + 1;
        }
        return true;
    }
};

// The end of a value line that starts at cursor.position: hex data continues over the lines that
// follow as long as each ends in a backslash, but never into a key line.
std::size_t valueLineEnd(const LineCursor &cursor)
{
    // A value line with no continuation ends where the next physical line starts.
    std::size_t end = cursor.next;
    if (!valueLineContinues(cursor.line))
        return end;
    const std::string_view text = cursor.text;
    // Each following line is checked for a key line before it is taken in, so a cut-off value
    // never swallows the next key's header.
    while (end < text.size()) {
        std::size_t lineEnd = text.find('\n', end);
        if (lineEnd == npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(end, lineEnd - end);
        const std::size_t first = firstNonBlank(line);
        if (first != npos && line[first] == '[')
            break;
        // A last line without '\n' ends at the end of the text.
        end = lineEnd < text.size() ? lineEnd + 1 : lineEnd;
        if (!continuationLineContinues(line))
            break;
    }
    return end;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal and
    // nothing is read out of range.
    return text.substr(0, prefix.size()) == prefix;
}

// Reads "#time=" hex digits up to the first other character.
FileTime readTimeOption(std::string_view option)
{
    // Reading starts at 6, just past "#time=". For "#time=1a2x" the digits give 0x1a2, which is
    // 418, and reading stops at 'x'.
    FileTime time = 0;
    for (std::size_t i = 6; i < option.size(); ++i) {
        const char c = option[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        time = time * 16 + static_cast<FileTime>(digit);
    }
    return time;
}

bool namedBefore(const std::u16string &a, std::u16string_view b)
{
    // Both values and subkeys are kept sorted by this case-insensitive order, which
    // lowerBoundByName and the insert fast paths depend on.
    return compareIgnoreCase(a, b) < 0;
}

template<typename Entries, typename NameOf>
auto lowerBoundByName(Entries &entries, std::u16string_view name, NameOf nameOf)
{
    // This yields the first entry that does not sort before name. Callers then check
    // equalsIgnoreCase to tell a match from an insertion point.
    return std::lower_bound(entries.begin(), entries.end(), name,
                            [&](const auto &entry, std::u16string_view wanted) {
                                return namedBefore(nameOf(entry), wanted);
                            });
}

const std::u16string &valueName(const WineRegistryFile::Value &value)
{
    return value.name;
}

const std::u16string &subkeyName(const std::unique_ptr<WineRegistryFile::Key> &key)
{
    return key->name;
}

bool inside(const char *pointer, std::string_view text)
{
    // std::less gives a total order even for pointers into unrelated buffers, which the built-in <
    // does not promise. The range is half-open, so a pointer just past the text is outside.
    const std::less<const char *> before;
    return !before(pointer, text.data()) && before(pointer, text.data() + text.size());
}

// Whether a value line, with the continuation lines that follow it, still goes on at its end:
// the text ended, or a key line came, where another line was due.
bool cutOffWhileContinuing(std::string_view lines)
{
    // The final line end is dropped so that rfind finds the start of the last line and not its
    // end.
    if (!lines.empty() && lines.back() == '\n')
        lines.remove_suffix(1);
    const std::size_t lastStart = lines.rfind('\n');
    // With a single line, that line is the value line itself. Otherwise the last line is a
    // continuation line and is judged as one.
    if (lastStart == npos)
        return valueLineContinues(lines);
    return continuationLineContinues(lines.substr(lastStart + 1));
}

template<typename Pointer>
bool sortedContains(const std::vector<Pointer> &sorted, Pointer pointer)
{
    // The vector must be sorted by std::less for binary_search to be valid.
    return std::binary_search(sorted.begin(), sorted.end(), pointer, std::less<Pointer>());
}

} // namespace

// The root key always exists and has no parent. clear counts it in m_keyCount as 1.
WineRegistryFile::WineRegistryFile()
    : m_root(std::make_unique<Key>())
{}

// Blocks and the header hold views into m_buffer or ownText, so all of them are reset together.
// The path cache is dropped too, since it points at keys of the old tree.
void WineRegistryFile::clear()
{
    m_buffer.clear();
    m_header = {};
    m_ownHeader.clear();
    m_arch.clear();
    m_root = std::make_unique<Key>();
    m_blocks.clear();
    m_firstBlock = nullptr;
    m_lastBlock = nullptr;
    m_changedKeys.clear();
    m_keyCount = 1;
    m_rejected = false;
    m_damage = {};
    m_previousPath.clear();
    m_previousKeys.clear();
}

bool WineRegistryFile::load(std::string text, FileTime now)
{
    clear();
    // From here on, the header, block texts and origins are views into m_buffer, so the buffer
    // must not change until the next clear.
    m_buffer = std::move(text);
    const std::string_view all = m_buffer;

    LineCursor cursor{all};
    // A missing or wrong header rejects the file. The reason given tells an empty file, a
    // byte-order mark and any other first line apart.
    if (!cursor.advance() || withoutCarriageReturn(cursor.line) != headerLine) {
        std::string reason;
        if (all.empty())
            reason = "the file is empty";
        else if (startsWith(all, "\xef\xbb\xbf") || startsWith(all, "\xff\xfe") ||
                 startsWith(all, "\xfe\xff"))
            reason = "the file starts with a byte-order mark; Wine's registry files have none";
        else
            reason = "the first line is not Wine's header \"WINE REGISTRY Version 2\"";
        // Clearing again drops the buffer, so a rejected file keeps only m_rejected and the damage
        // report.
        clear();
        m_rejected = true;
        m_damage = {1, std::move(reason)};
        return false;
    }
    // Physical lines are counted from the header's 1, so damage reports can name a line.
    std::size_t lineNumber = 1;

    // A block starts after the last line that was not blank, so the empty lines before a key
    // line go with that key.
    std::size_t contentEnd = cursor.next;
    Block *current = nullptr;
    std::size_t currentStart = 0;
    // These are intermediate keys that the current key line created. A "#time=" option after the
    // line gives them the same time as the key.
    std::vector<Key *> createdKeys;
    while (cursor.advance()) {
        ++lineNumber;
        const std::size_t first = firstNonBlank(cursor.line);
        if (first == npos)
            continue;
        const std::string_view content = cursor.line.substr(first);
        // Any line whose first non-blank character is '[' starts a block. If readKeyLine cannot
        // read the path, the block keeps its text but belongs to no key.
        if (content.front() == '[') {
            // The previous block, or the header before the first key line, ends at the last
            // non-blank line, contentEnd.
            if (current)
                current->text = all.substr(currentStart, contentEnd - currentStart);
            else
                m_header = all.substr(0, contentEnd);
            current = appendBlock();
            currentStart = contentEnd;
            createdKeys.clear();
            current->key = readKeyLine(content, now, createdKeys);
            if (Key *key = current->key) {
                // A key path that appears in several key lines chains its blocks through nextOfKey
                // in file order, so later lines are read after earlier ones.
                if (key->lastBlock)
                    key->lastBlock->nextOfKey = current;
                else
                    key->firstBlock = current;
                key->lastBlock = current;
            }
        } else if (content.front() == '#') {
            const std::string_view option = withoutCarriageReturn(content);
            // Before the first key line only "#arch=" is read. Other options remain part of the
            // header text.
            if (!current) {
                if (startsWith(option, "#arch=")) {
                    std::string_view arch = option.substr(6);
                    while (!arch.empty() && isBlankCharacter(arch.back()))
                        arch.remove_suffix(1);
                    // Any other architecture rejects the whole file, with the option's line number
                    // in the report.
                    if (arch != "win32" && arch != "win64") {
                        clear();
                        m_rejected = true;
                        m_damage = {lineNumber, "the architecture \"" + std::string(arch) +
                                                        "\" is neither win32 nor win64"};
                        return false;
                    }
                    m_arch = arch;
                }
            } else if (Key *key = current->key) {
                if (startsWith(option, "#time=")) {
                    key->time = readTimeOption(option);
                    for (Key *created : createdKeys)
                        created->time = key->time;
                } else if (startsWith(option, "#link")) {
                    key->link = true;
                }
            }
        }
        // contentEnd moves only on non-blank lines, which is what makes blank lines join the next
        // block.
        contentEnd = cursor.next;
    }
    // The last block runs to the end of the text, trailing blank lines included. With no key line,
    // the whole text is header.
    if (current)
        current->text = all.substr(currentStart);
    else
        m_header = all;
    // The path cache serves only consecutive key lines during a load.
    m_previousPath.clear();
    m_previousKeys.clear();
    // Wine ends every line, the last one too. A file that stops inside a line, or after a value
    // line that announces a continuation, was cut short: a full disk, an interrupted copy.
    if (all.back() != '\n') {
        m_damage = {lineNumber, "the file ends in the middle of a line: it was cut short"};
    } else {
        // The last line is taken without its '\n' and '\r'. Comment and option lines are excluded,
        // and a value line whose trimmed end is a backslash announced a continuation that never
        // came.
        std::string_view last = withoutCarriageReturn(all.substr(0, all.size() - 1));
        last = last.substr(last.rfind('\n') == npos ? 0 : last.rfind('\n') + 1);
        const std::size_t first = firstNonBlank(last);
        while (!last.empty() && isBlankCharacter(last.back()))
            last.remove_suffix(1);
        if (first != npos && last[first] != ';' && last[first] != '#' && !last.empty() &&
            last.back() == '\\')
            m_damage = {lineNumber, "the file ends inside a value that goes on on the next "
                                    "line: it was cut short"};
    }
    return true;
}

// The header is built in m_ownHeader, and m_header views it. It holds the header line, the root
// comment with the escaped name, a blank line and "#arch=". With no blocks, save returns just this
// text. arch is not checked here.
void WineRegistryFile::makeEmpty(std::u16string_view rootName, std::string_view arch)
{
    clear();
    m_ownHeader = std::string(headerLine) + "\n" + std::string(rootCommentStart);
    appendEscaped(m_ownHeader, rootName, Quoting::KeyPath);
    m_ownHeader += "\n\n#arch=";
    m_ownHeader += arch;
    m_ownHeader += "\n";
    m_header = m_ownHeader;
    m_arch = arch;
}

// Header lines are scanned for the root comment. With none, the name is empty.
std::u16string WineRegistryFile::rootName() const
{
    LineCursor cursor{m_header};
    while (cursor.advance()) {
        const std::string_view line = withoutCarriageReturn(cursor.line);
        if (!startsWith(line, rootCommentStart))
            continue;
        // The name runs to the end of the line; a line end stands in for a closing quote.
        std::string text(line.substr(rootCommentStart.size()));
        // The appended '\n' serves decodeEscaped as the terminator that it stops at.
        text.push_back('\n');
        std::u16string name;
        std::size_t position = 0;
        decodeEscaped(text, position, '\n', name);
        return name;
    }
    return {};
}

// The block is linked after the current last one, which matches file order only while loading
// reads the text front to back.
WineRegistryFile::Block *WineRegistryFile::appendBlock()
{
    Block &block = m_blocks.emplace_back();
    insertBlockAfter(m_lastBlock, &block);
    return &block;
}

// position starts at 1, past '['. If the path cannot be decoded, the whole key line is ignored.
WineRegistryFile::Key *WineRegistryFile::readKeyLine(std::string_view line, FileTime now,
                                                     std::vector<Key *> &createdKeys)
{
    std::u16string path;
    std::size_t position = 1;
    if (!decodeEscaped(line, position, ']', path))
        return nullptr;
    FileTime time = now;
    while (position < line.size() && line[position] == ' ')
        ++position;
    // Digits after the path are Unix seconds, converted to FileTime ticks. For " 86400", time is
    // fileTimeUnixEpoch plus 86400 * fileTimeTicksPerSecond. Without digits, the key gets now.
    if (position < line.size() && line[position] >= '0' && line[position] <= '9') {
        std::uint64_t seconds = 0;
        // Reading stops once seconds reaches 0xffffffff. One more digit after that still fits
        // easily in 64 bits.
        while (position < line.size() && line[position] >= '0' && line[position] <= '9' &&
               seconds < 0xffffffffULL)
            seconds = seconds * 10 + static_cast<std::uint64_t>(line[position++] - '0');
        time = fileTimeUnixEpoch + seconds * fileTimeTicksPerSecond;
    }

    // Every backslash separates names, whether written as "\\" or as a numeric escape.
    const std::vector<std::u16string_view> names = splitKeyPath(path);
    // A key line deeper than maximumDepth is ignored.
    if (names.size() > maximumDepth)
        return nullptr;

    Key *key = m_root.get();
    bool sameAsBefore = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Consecutive key lines mostly share leading names, so the keys for a shared prefix come
        // from the cache. After "A\B\C", the line "A\B\D" looks up only D. The comparison is
        // exact, so a prefix written in another case goes through findOrAddSubkey, which matches
        // without case.
        if (sameAsBefore && i < m_previousPath.size() && m_previousPath[i] == names[i]) {
            key = m_previousKeys[i];
            continue;
        }
        sameAsBefore = false;
        bool created = false;
        key = &findOrAddSubkey(*key, names[i], time, created);
        // Only intermediate keys are recorded. The final key's time is set below.
        if (created && i + 1 < names.size())
            createdKeys.push_back(key);
        if (i < m_previousPath.size()) {
            m_previousPath[i].assign(names[i]);
            m_previousKeys[i] = key;
        } else {
            m_previousPath.emplace_back(names[i]);
            m_previousKeys.push_back(key);
        }
    }
    // Shrinking drops cache entries deeper than this path.
    m_previousPath.resize(names.size());
    m_previousKeys.resize(names.size());
    // The key line's time applies even when the key already existed from an earlier line.
    key->time = time;
    return key;
}

WineRegistryFile::Key &WineRegistryFile::findOrAddSubkey(Key &key, std::u16string_view name,
                                                         FileTime time, bool &created)
{
    auto &subkeys = key.subkeys;
    // When the new name sorts after the last subkey, position stays at end and no search is done.
    auto position = subkeys.end();
    // Wine writes subkeys in order, so a new one mostly goes last.
    if (!subkeys.empty() && !namedBefore(subkeys.back()->name, name)) {
        position = lowerBoundByName(subkeys, name, subkeyName);
        if (position != subkeys.end() && equalsIgnoreCase((*position)->name, name)) {
            created = false;
            return **position;
        }
    }
    auto subkey = std::make_unique<Key>();
    subkey->name.assign(name);
    subkey->parent = &key;
    subkey->time = time;
    created = true;
    // Each created key adds one to m_keyCount. A name that matches without case returns the
    // existing key, with created false.
    ++m_keyCount;
    return **subkeys.insert(position, std::move(subkey));
}

// Binary search over subkeys sorted without case. It returns null when no subkey has the name.
WineRegistryFile::Key *WineRegistryFile::subkey(const Key &key, std::u16string_view name)
{
    const auto &subkeys = key.subkeys;
    const auto position = lowerBoundByName(subkeys, name, subkeyName);
    if (position == subkeys.end() || !equalsIgnoreCase((*position)->name, name))
        return nullptr;
    return position->get();
}

void WineRegistryFile::readValues(Key &key)
{
    // Values are read at most once per key, from each of its blocks in file order, so later lines
    // replace earlier ones.
    if (key.valuesRead)
        return;
    key.valuesRead = true;
    for (const Block *block = key.firstBlock; block; block = block->nextOfKey)
        readBlockValues(key, *block);
}

// Lines up to and including the key line are skipped. After it, only lines starting with '@' or
// '"' are values, so comments and options are passed over.
void WineRegistryFile::readBlockValues(Key &key, const Block &block)
{
    LineCursor cursor{block.text};
    bool keyLineSeen = false;
    std::u16string name;
    RegistryValue value;
    while (cursor.advance()) {
        const std::size_t first = firstNonBlank(cursor.line);
        if (first == npos)
            continue;
        const char c = cursor.line[first];
        if (!keyLineSeen) {
            keyLineSeen = c == '[';
            continue;
        }
        if (c != '@' && c != '"')
            continue;
        const std::size_t end = valueLineEnd(cursor);
        // origin is the start of the physical line, leading blanks included. It is compared
        // against pointers into block text when the key is saved.
        const std::string_view text = cursor.text.substr(cursor.position, end - cursor.position);
        const char *origin = text.data();
        switch (decodeValueLine(text, name, value)) {
        case ValueLine::Value:
            addReadValue(key, std::move(name), std::move(value), origin);
            break;
        case ValueLine::BadData:
            addUnreadableLine(key, std::move(name), origin);
            break;
        // A malformed line is neither a value nor an unreadable line, and it replaces nothing.
        case ValueLine::Malformed:
            break;
        }
        // Both are reset, since decodeValueLine may leave partial content behind for a line it
        // rejected.
        name.clear();
        value = RegistryValue();
        // This skips the continuation lines that this value already used.
        cursor.next = end;
    }
}

void WineRegistryFile::addReadValue(Key &key, std::u16string &&name, RegistryValue &&value,
                                    const char *origin)
{
    // Earlier unreadable lines of the same name lose to this one, and their origins go to
    // droppedLines.
    dropUnreadableLines(key, name);
    auto &values = key.values;
    auto position = values.end();
    if (!values.empty() && !namedBefore(values.back().name, name)) {
        position = lowerBoundByName(values, name, valueName);
        if (position != values.end() && equalsIgnoreCase(position->name, name)) {
            // A later line of the same name wins, as when Wine loads the file.
            key.droppedLines.push_back(position->origin);
            position->value = std::move(value);
            position->origin = origin;
            return;
        }
    }
    Value entry;
    entry.name = std::move(name);
    entry.value = std::move(value);
    entry.origin = origin;
    values.insert(position, std::move(entry));
}

void WineRegistryFile::addUnreadableLine(Key &key, std::u16string &&name, const char *origin)
{
    // Wine reads such a line as an empty value that replaces an earlier one of the same name.
    auto &values = key.values;
    const auto position = lowerBoundByName(values, name, valueName);
    if (position != values.end() && equalsIgnoreCase(position->name, name)) {
        key.droppedLines.push_back(position->origin);
        values.erase(position);
    }
    dropUnreadableLines(key, name);
    // The origin is kept so that writeBlockAnew copies the line unchanged.
    key.unreadableLines.push_back({std::move(name), origin});
}

void WineRegistryFile::dropUnreadableLines(Key &key, std::u16string_view name)
{
    // Every unreadable line whose name matches without case is removed, and its line is queued for
    // dropping.
    auto &lines = key.unreadableLines;
    for (auto line = lines.begin(); line != lines.end();) {
        if (equalsIgnoreCase(line->name, name)) {
            key.droppedLines.push_back(line->origin);
            line = lines.erase(line);
        } else {
            ++line;
        }
    }
}

// Values are read on first use. The reference stays valid until the key's values change.
const std::vector<WineRegistryFile::Value> &WineRegistryFile::values(Key &key)
{
    readValues(key);
    return key.values;
}

const WineRegistryFile::Value *WineRegistryFile::findValue(Key &key, std::u16string_view name)
{
    readValues(key);
    const auto position = lowerBoundByName(key.values, name, valueName);
    if (position == key.values.end() || !equalsIgnoreCase(position->name, name))
        return nullptr;
    return &*position;
}

// The target is empty when there is no link value or it has another type.
std::u16string WineRegistryFile::linkTarget(Key &key)
{
    const Value *value = findValue(key, linkValueName);
    if (!value || value->value.type != RegLink)
        return {};
    const auto &data = value->value.data;
    std::u16string target;
    // Data is read as little-endian UTF-16 pairs, so an odd last byte is ignored. For {0x41,0,0,0}
    // the result is "A" once trailing NULs are removed.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
        target.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    while (!target.empty() && target.back() == u'\0')
        target.pop_back();
    return target;
}

void WineRegistryFile::setValue(Key &key, std::u16string_view name, const RegistryValue &value,
                                FileTime now)
{
    readValues(key);
    // A line of that name that could not be read is replaced where it stands.
    const char *unreadableOrigin = nullptr;
    // All unreadable lines of the name leave the list. The last one's origin is kept so that a new
    // value takes its place in the text, and the earlier ones are dropped.
    for (auto line = key.unreadableLines.begin(); line != key.unreadableLines.end();) {
        if (!equalsIgnoreCase(line->name, name)) {
            ++line;
            continue;
        }
        if (unreadableOrigin)
            key.droppedLines.push_back(unreadableOrigin);
        unreadableOrigin = line->origin;
        line = key.unreadableLines.erase(line);
    }
    auto &values = key.values;
    const auto position = lowerBoundByName(values, name, valueName);
    if (position != values.end() && equalsIgnoreCase(position->name, name)) {
        // The value keeps the spelling it had, as on Windows.
        position->value = value;
        // changed makes writeBlockAnew write the line again where it stands.
        position->changed = true;
    } else {
        Value entry;
        entry.name.assign(name);
        entry.value = value;
        // With no unreadable line, origin is null and writeKeyAnew places the value as a new line.
        entry.origin = unreadableOrigin;
        entry.changed = true;
        values.insert(position, std::move(entry));
    }
    touch(key, now);
}

// Returns false and leaves the key untouched when no value has the name.
bool WineRegistryFile::deleteValue(Key &key, std::u16string_view name, FileTime now)
{
    readValues(key);
    auto &values = key.values;
    const auto position = lowerBoundByName(values, name, valueName);
    if (position == values.end() || !equalsIgnoreCase(position->name, name))
        return false;
    // A value never saved has no origin, so there is no line to drop.
    if (position->origin)
        key.droppedLines.push_back(position->origin);
    values.erase(position);
    dropUnreadableLines(key, name);
    touch(key, now);
    return true;
}

WineRegistryFile::Key &WineRegistryFile::createSubkey(Key &key, std::u16string_view name,
                                                      FileTime now)
{
    bool created = false;
    Key &subkey = findOrAddSubkey(key, name, now, created);
    // Only a new key touches both keys. The new key has no subkeys and so needs a block, while the
    // parent may no longer need its own.
    if (created) {
        touch(subkey, now);
        touch(key, now);
    }
    return subkey;
}

void WineRegistryFile::deleteSubkey(Key &key, Key &subkey, FileTime now)
{
    for (Block *block = subkey.firstBlock; block;) {
        Block *next = block->nextOfKey;
        unlinkBlock(block);
        block = next;
    }
    // The key leaves the save queue so that save never writes a freed key.
    if (subkey.changed)
        std::erase(m_changedKeys, &subkey);
    auto &subkeys = key.subkeys;
    const auto position = std::find_if(subkeys.begin(), subkeys.end(),
                                       [&](const auto &entry) { return entry.get() == &subkey; });
    if (position != subkeys.end()) {
        // Erasing the owning pointer frees the subkey, so references to it are invalid from here
        // on.
        subkeys.erase(position);
        --m_keyCount;
    }
    touch(key, now);
}

void WineRegistryFile::touch(Key &key, FileTime now)
{
    key.time = now;
    // The changed flag keeps each key in m_changedKeys at most once.
    if (!key.changed) {
        key.changed = true;
        m_changedKeys.push_back(&key);
    }
    updateBlocks(key);
}

bool WineRegistryFile::needsBlock(Key &key)
{
    // What Wine writes: keys with values, keys without subkeys and links. Other keys are implied
    // by the paths of their subkeys.
    readValues(key);
    return !key.values.empty() || !key.unreadableLines.empty() || key.subkeys.empty() || key.link;
}

void WineRegistryFile::updateBlocks(Key &key)
{
    if (needsBlock(key)) {
        if (key.firstBlock)
            return;
        Block &block = m_blocks.emplace_back();
        block.key = &key;
        // The leading line end puts a blank line before the new key line. The text is only a key
        // line, and writeKeyAnew later adds the time.
        block.ownText = "\n[" + keyPathText(key) + "]\n";
        block.text = block.ownText;
        key.firstBlock = &block;
        key.lastBlock = &block;
        // blockBefore finds the place that keeps the depth-first order of the file.
        insertBlockAfter(blockBefore(key), &block);
        return;
    }
    // A block that says more than the key line, its time and values now gone (comments, unknown
    // options) stays.
    for (const Block *block = key.firstBlock; block; block = block->nextOfKey) {
        LineCursor cursor{block->text};
        bool keyLineSeen = false;
        while (cursor.advance()) {
            const std::size_t first = firstNonBlank(cursor.line);
            if (first == npos)
                continue;
            const std::string_view content = cursor.line.substr(first);
            if (!keyLineSeen && content.front() == '[') {
                keyLineSeen = true;
                continue;
            }
            const char *origin = cursor.text.data() + cursor.position;
            if (std::find(key.droppedLines.begin(), key.droppedLines.end(), origin) !=
                key.droppedLines.end()) {
                cursor.next = valueLineEnd(cursor);
                continue;
            }
            if (!startsWith(content, "#time="))
                return;
        }
    }
    // The Block objects stay in m_blocks. They are only taken out of the file order and emptied.
    for (Block *block = key.firstBlock; block;) {
        Block *next = block->nextOfKey;
        unlinkBlock(block);
        block = next;
    }
    key.firstBlock = nullptr;
    key.lastBlock = nullptr;
}

WineRegistryFile::Block *WineRegistryFile::lastBlockInSubtree(const Key &key)
{
    // Subkeys come after their key in the file, so the search tries the last subkey's subtree
    // first and the key's own block last.
    for (auto subkey = key.subkeys.rbegin(); subkey != key.subkeys.rend(); ++subkey) {
        if (Block *block = lastBlockInSubtree(**subkey))
            return block;
    }
    return key.lastBlock;
}

// The block after which a key's new block goes: the file lists keys depth first, each key's
// subkeys in order.
WineRegistryFile::Block *WineRegistryFile::blockBefore(const Key &key) const
{
    // Moving up from the key, it tries the subtrees of earlier siblings, nearest first, then the
    // parent's own last block. Null means the block goes first, right after the header.
    for (const Key *current = &key; current->parent; current = current->parent) {
        const Key &parent = *current->parent;
        auto position = std::find_if(parent.subkeys.begin(), parent.subkeys.end(),
                                     [&](const auto &entry) { return entry.get() == current; });
        while (position != parent.subkeys.begin()) {
            --position;
            if (Block *block = lastBlockInSubtree(**position))
                return block;
        }
        if (parent.lastBlock)
            return parent.lastBlock;
    }
    return nullptr;
}

void WineRegistryFile::insertBlockAfter(Block *previous, Block *block)
{
    block->previous = previous;
    // A null previous makes the block the new first one.
    block->next = previous ? previous->next : m_firstBlock;
    if (block->next)
        block->next->previous = block;
    else
        m_lastBlock = block;
    if (previous)
        previous->next = block;
    else
        m_firstBlock = block;
}

void WineRegistryFile::unlinkBlock(Block *block)
{
    if (block->previous)
        block->previous->next = block->next;
    else
        m_firstBlock = block->next;
    if (block->next)
        block->next->previous = block->previous;
    else
        m_lastBlock = block->previous;
    block->previous = nullptr;
    block->next = nullptr;
    block->nextOfKey = nullptr;
    block->text = {};
    // Swapping with an empty string releases ownText's memory, not just its length.
    std::string().swap(block->ownText);
}

std::string WineRegistryFile::keyPathText(const Key &key) const
{
    std::vector<const Key *> chain;
    // The root has no parent, so it is not part of the path.
    for (const Key *current = &key; current->parent; current = current->parent)
        chain.push_back(current);
    std::string text;
    for (auto name = chain.rbegin(); name != chain.rend(); ++name) {
        if (name != chain.rbegin())
            text += "\\\\";
        appendEscaped(text, (*name)->name, Quoting::KeyPath);
    }
    return text;
}

std::string WineRegistryFile::save()
{
    // Changed keys are written first, so every block holds its final text before the texts are
    // joined.
    for (Key *key : m_changedKeys)
        writeKeyAnew(*key);
    m_changedKeys.clear();

    std::size_t size = m_header.size();
    for (const Block *block = m_firstBlock; block; block = block->next)
        size += block->text.size() + 1;
    std::string text;
    text.reserve(size);
    text += m_header;
    for (const Block *block = m_firstBlock; block; block = block->next) {
        // Text that ended without a line end (a cut file) must not run into a key line.
        if (!text.empty() && text.back() != '\n' && !block->ownText.empty())
            text.push_back('\n');
        text += block->text;
    }
    return text;
}

void WineRegistryFile::writeKeyAnew(Key &key)
{
    readValues(key);
    key.changed = false;
    // A key without a block is only implied by its subkeys' paths. Its origins are reset, so that
    // a later block would write its values as new lines.
    if (!key.firstBlock) {
        key.droppedLines.clear();
        for (Value &value : key.values) {
            value.origin = nullptr;
            value.changed = false;
        }
        return;
    }
    // New values, and values whose line lies in none of the key's blocks, go to the first block.
    std::vector<Value *> newValues;
    // A value whose origin lies in none of the key's blocks (never written, or from an unreadable
    // line in another block) is written as a new line.
    for (Value &value : key.values) {
        bool placed = false;
        if (value.origin) {
            for (const Block *block = key.firstBlock; block && !placed; block = block->nextOfKey)
                placed = inside(value.origin, block->text);
        }
        if (!placed) {
            value.origin = nullptr;
            value.changed = true;
            newValues.push_back(&value);
        }
    }
    std::vector<Value *> none;
    // Later blocks are written first with no new values. droppedLines is cleared only after all
    // blocks have used it.
    for (Block *block = key.firstBlock->nextOfKey; block; block = block->nextOfKey)
        writeBlockAnew(key, *block, none);
    writeBlockAnew(key, *key.firstBlock, newValues);
    key.droppedLines.clear();
    for (Value &value : key.values)
        value.changed = false;
}

void WineRegistryFile::writeBlockAnew(Key &key, Block &block, std::vector<Value *> &newValues)
{
    // These are the key's values whose lines lie in this block, sorted by position for the binary
    // search below.
    std::vector<std::pair<const char *, Value *>> valuesByOrigin;
    for (Value &value : key.values) {
        if (value.origin && inside(value.origin, block.text))
            valuesByOrigin.emplace_back(value.origin, &value);
    }
    std::sort(valuesByOrigin.begin(), valuesByOrigin.end(), [](const auto &a, const auto &b) {
        return std::less<const char *>()(a.first, b.first);
    });
    std::vector<const char *> dropped = key.droppedLines;
    std::sort(dropped.begin(), dropped.end(), std::less<const char *>());

    // Where each kept value line lands in the new text; the pointers are set once it is complete.
    std::vector<std::pair<const char **, std::size_t>> origins;
    std::string out;
    out.reserve(block.text.size() + 128);
    std::size_t newValueIndex = 0;
    // New values come in name order, because key.values is sorted. Each is written before the
    // first kept value line whose name does not sort after it. A null name writes all that remain.
    auto appendNewValuesBefore = [&](const std::u16string *name) {
        for (; newValueIndex < newValues.size(); ++newValueIndex) {
            Value *value = newValues[newValueIndex];
            if (name && !namedBefore(value->name, *name))
                break;
            if (!out.empty() && out.back() != '\n')
                out.push_back('\n');
            origins.emplace_back(&value->origin, out.size());
            appendValueLine(out, value->name, value->value);
        }
    };

    LineCursor cursor{block.text};
    bool keyLineWritten = false;
    bool inOptions = false;
    std::size_t insertAt = 0;
    while (cursor.advance()) {
        const std::string_view withLineEnd =
                cursor.text.substr(cursor.position, cursor.next - cursor.position);
        const std::size_t first = firstNonBlank(cursor.line);
        if (first == npos) {
            out += withLineEnd;
            continue;
        }
        const std::string_view content = cursor.line.substr(first);
        if (!keyLineWritten) {
            // The key line keeps its path as written; its time and the "#time=" line are new.
            const std::string_view lineEnd =
                    !cursor.line.empty() && cursor.line.back() == '\r' ? "\r\n" : "\n";
            // The key line keeps its text up to ']', escapes included. If no ']' is found, the
            // whole line is kept before the new time.
            std::size_t close = skipEscaped(cursor.line, first + 1, ']');
            if (close == npos)
                close = cursor.line.size();
            out += cursor.line.substr(0, close);
            out.push_back(' ');
            appendKeyLineSeconds(out, key.time);
            out += lineEnd;
            appendTimeLine(out, key.time);
            out += lineEnd;
            keyLineWritten = true;
            inOptions = true;
            // New values go after the options when the block has no value line before which they
            // sort.
            insertAt = out.size();
            continue;
        }
        if (content.front() == '#') {
            // The old "#time=" line is left out, since a new one was just written.
            if (!startsWith(content, "#time="))
                out += withLineEnd;
            if (inOptions)
                insertAt = out.size();
            continue;
        }
        inOptions = false;
        if (content.front() != '@' && content.front() != '"') {
            out += withLineEnd;
            continue;
        }
        const std::size_t end = valueLineEnd(cursor);
        const std::string_view lines = cursor.text.substr(cursor.position, end - cursor.position);
        const char *origin = lines.data();
        cursor.next = end;
        // Deleted and replaced lines are left out, continuation lines included.
        if (sortedContains(dropped, origin))
            continue;
        const auto found =
                std::lower_bound(valuesByOrigin.begin(), valuesByOrigin.end(), origin,
                                 [](const auto &entry, const char *wanted) {
                                     return std::less<const char *>()(entry.first, wanted);
                                 });
        if (found != valuesByOrigin.end() && found->first == origin) {
            Value *value = found->second;
            appendNewValuesBefore(&value->name);
            origins.emplace_back(&value->origin, out.size());
            // A changed value is written again in full. An unchanged one is copied as it was,
            // continuation lines included.
            if (value->changed) {
                if (!out.empty() && out.back() != '\n')
                    out.push_back('\n');
                origins.back().second = out.size();
                appendValueLine(out, value->name, value->value);
            } else {
                out += lines;
            }
        } else {
            // A line that cannot be read stays as it is.
            for (UnreadableLine &unreadable : key.unreadableLines) {
                if (unreadable.origin == origin)
                    origins.emplace_back(&unreadable.origin, out.size());
            }
            out += lines;
        }
        // A line that the next key line cut off while it still went on stays last: a new line
        // after it would be read as its continuation.
        if (!cutOffWhileContinuing(lines))
            insertAt = out.size();
    }

    // Leftover new values go in at insertAt, and kept lines after that point move by the added
    // length. For insertAt 40 and 30 added bytes, a kept line at 50 moves to 80. New lines
    // appended here already have their offsets.
    if (newValueIndex < newValues.size()) {
        std::string tail = out.substr(insertAt);
        const std::size_t keptLines = origins.size();
        out.resize(insertAt);
        appendNewValuesBefore(nullptr);
        for (std::size_t i = 0; i < keptLines; ++i) {
            if (origins[i].second >= insertAt)
                origins[i].second += out.size() - insertAt;
        }
        out += tail;
    }
    // The block now owns its text, so every origin is set into ownText, which stays in place until
    // the block is written again or unlinked.
    block.ownText = std::move(out);
    block.text = block.ownText;
    for (const auto &[origin, offset] : origins)
        *origin = block.ownText.data() + offset;
}

} // namespace platform
