/*
 * Reads and writes Windows shell link files. decodeShellLink checks the fixed header, then walks
 * the optional sections in the order the header's flags announce them: the item list (turned into
 * a drive path by idListPath and fileEntryName), the link information (readLinkInfo), the counted
 * texts and the extra blocks. Every read goes through Reader, which yields nothing past the end,
 * and a truncated section ends decoding with what was read so far. encodeShellLink writes the same
 * sections in that order, always with an item list, a link information block and Unicode texts.
 * fromAnsi and toAnsi share the cp1252High table for bytes 0x80 to 0x9F.
 */
#include "ShellLinkFormat.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

// Also the first field of every link: decoding refuses any file whose first four bytes differ.
constexpr std::uint32_t headerSize = 0x4c;
constexpr std::array<unsigned char, 16> shellLinkClassId = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00,
                                                            0x00, 0x00, 0xc0, 0x00, 0x00, 0x00,
                                                            0x00, 0x00, 0x00, 0x46};
// {20D04FE0-3AEA-1069-A2D8-08002B30309D}, "My Computer", as the first item of a rooted list.
constexpr std::array<unsigned char, 16> myComputerClassId = {0xe0, 0x4f, 0xd0, 0x20, 0xea, 0x3a,
                                                             0x69, 0x10, 0xa2, 0xd8, 0x08, 0x00,
                                                             0x2b, 0x30, 0x30, 0x9d};

// Bits of the header's flag word at offset 0x14; each one present means its section follows, in
// the order decodeShellLink reads them.
enum LinkFlag : std::uint32_t {
    HasLinkTargetIdList = 0x1,
    HasLinkInfo = 0x2,
    HasName = 0x4,
    HasRelativePath = 0x8,
    HasWorkingDir = 0x10,
    HasArguments = 0x20,
    HasIconLocation = 0x40,
    IsUnicode = 0x80,
    HasDarwinId = 0x1000,
};

// An extra data block whose second field equals this makes the decoded link count as advertised.
constexpr std::uint32_t darwinBlockSignature = 0xa0000006;

// Windows-1252 0x80..0x9F; zero where the code page has no character.
constexpr std::array<char16_t, 32> cp1252High = {
        0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

// Reads little-endian numbers and texts at offsets, refusing anything past the end.
class Reader
{
public:
    explicit Reader(std::string_view bytes)
        : m_bytes(bytes)
    {}

    std::size_t size() const { return m_bytes.size(); }

    std::optional<std::uint32_t> u16(std::size_t offset) const
    {
        // Written as a subtraction so that a huge offset cannot wrap: with 10 bytes, offset 9
        // gives 1 < 2 and nothing is returned.
        if (offset > m_bytes.size() || m_bytes.size() - offset < 2)
            return std::nullopt;
        return std::uint32_t(byte(offset)) | std::uint32_t(byte(offset + 1)) << 8;
    }

    std::optional<std::uint32_t> u32(std::size_t offset) const
    {
        if (offset > m_bytes.size() || m_bytes.size() - offset < 4)
            return std::nullopt;
        return std::uint32_t(byte(offset)) | std::uint32_t(byte(offset + 1)) << 8 |
               std::uint32_t(byte(offset + 2)) << 16 | std::uint32_t(byte(offset + 3)) << 24;
    }

    // A zero-terminated ANSI text starting at offset, within [offset, end).
    std::optional<std::u16string> ansiText(std::size_t offset, std::size_t end) const
    {
        // A text with no zero before end gives nothing rather than a cut-off text.
        end = std::min(end, m_bytes.size());
        if (offset >= end)
            return std::nullopt;
        const std::string_view rest = m_bytes.substr(offset, end - offset);
        const std::size_t zero = rest.find('\0');
        if (zero == std::string_view::npos)
            return std::nullopt;
        return fromAnsi(rest.substr(0, zero));
    }

    // A zero-terminated UTF-16LE text starting at offset, within [offset, end).
    std::optional<std::u16string> unicodeText(std::size_t offset, std::size_t end) const
    {
        end = std::min(end, m_bytes.size());
        std::u16string text;
        // An odd last byte before end is never read; with no zero unit in range the result is
        // empty-handed.
        for (std::size_t position = offset; position + 1 < end; position += 2) {
            const char16_t unit = char16_t(byte(position) | byte(position + 1) << 8);
            if (unit == 0)
                return text;
            text += unit;
        }
        return std::nullopt;
    }

    // No bounds check here: callers must already know that 2 * count bytes follow offset, as
    // decodeShellLink checks before calling.
    std::u16string unicodeUnits(std::size_t offset, std::size_t count) const
    {
        std::u16string text;
        for (std::size_t index = 0; index < count; ++index)
            text += char16_t(byte(offset + 2 * index) | byte(offset + 2 * index + 1) << 8);
        return text;
    }

    std::string_view bytes(std::size_t offset, std::size_t count) const
    {
        return m_bytes.substr(offset, count);
    }

    // Unchecked; callers pass offsets inside the bytes.
    unsigned char byte(std::size_t offset) const { return (unsigned char)m_bytes[offset]; }

private:
    std::string_view m_bytes;
};

// encodeShellLink counts the terminating zero in each text, so decoded texts end in one that is
// removed here.
void stripTrailingZeros(std::u16string &text)
{
    while (!text.empty() && text.back() == 0)
        text.pop_back();
}

// The long name in a file-entry item: the UTF-16 name of the extension block whose offset the
// item's last two bytes give; else the ANSI name after the item's fixed part.
std::optional<std::u16string> fileEntryName(const Reader &item)
{
    const std::size_t size = item.size();
    // Smaller than the 14-byte fixed part plus a name and the 2-byte extension offset: no name.
    if (size < 16)
        return std::nullopt;
    if (const std::optional<std::uint32_t> extension = item.u16(size - 2)) {
        // Wine writes: size, 6 zero bytes, 4 dates, 4 zero bytes, the long name. Windows writes a
        // version and the signature 0xBEEF0004 in those zeros, and more fields before the name
        // the higher the version.
        const std::size_t start = *extension;
        const std::optional<std::uint32_t> extensionSize = item.u16(start);
        const std::optional<std::uint32_t> version = item.u16(start + 2);
        const std::optional<std::uint32_t> signature = item.u32(start + 4);
        // The extension must start past the fixed part, at an even offset, and its own size must
        // reach exactly to the item's end. For an item Wine writes for "ab": the extension starts
        // at 18, has size 28, and the item is 46 bytes long.
        if (start >= 14 && start % 2 == 0 && extensionSize && start + *extensionSize == size &&
            version && signature) {
            // With zero bytes where Windows puts the signature, the name follows the 20 bytes of
            // size, zeros and dates: at 38 in the "ab" example, read up to the zero at 42.
            std::size_t nameOffset = start + 20;
            if (*signature == 0xbeef0004)
                nameOffset = start + (*version >= 9   ? 0x2e
                                      : *version >= 8 ? 0x2a
                                      : *version >= 7 ? 0x26
                                                      : 0x12);
            if (std::optional<std::u16string> name = item.unicodeText(nameOffset, size - 2);
                name && !name->empty())
                return name;
        }
    }
    // No usable UTF-16 name: the zero-terminated ANSI name right after the 14-byte fixed part.
    return item.ansiText(14, size);
}

// "X:\a\b" from a list whose first item is My Computer and second a volume; empty for any
// other list, such as the unrooted one-item lists Wine writes for relative targets.
std::u16string idListPath(const Reader &list)
{
    std::vector<std::string_view> items;
    std::size_t position = 0;
    // Items end at a zero size, or at the end of the list when no size can be read there; the
    // items read so far are kept.
    while (true) {
        const std::optional<std::uint32_t> itemSize = list.u16(position);
        if (!itemSize || *itemSize == 0)
            break;
        // An item too small to hold its type byte, or running past the list, spoils the whole
        // path.
        if (*itemSize < 3 || position + *itemSize > list.size())
            return {};
        items.push_back(list.bytes(position, *itemSize));
        position += *itemSize;
    }
    // The root item needs type byte 0x1f and at least 20 bytes to hold the class id at offset 4.
    if (items.size() < 2 || (unsigned char)items[0][2] != 0x1f || items[0].size() < 20 ||
        std::memcmp(items[0].data() + 4, myComputerClassId.data(), 16) != 0)
        return {};
    const std::string_view volume = items[1];
    // The volume item is recognised by bits 0x70 of its type byte being 0x20, with the drive
    // letter at byte 3 and ':' at byte 4; encodeShellLink writes type 0x23.
    if (((unsigned char)volume[2] & 0x70) != 0x20 || volume.size() < 6 || volume[4] != ':')
        return {};
    // The drive byte is taken as it stands, without changing its case.
    std::u16string path{char16_t((unsigned char)volume[3]), u':', u'\\'};
    for (std::size_t index = 2; index < items.size(); ++index) {
        const Reader item(items[index]);
        // Every later item must be a file entry (bits 0x70 equal to 0x30). Any other item, or one
        // without a name, empties the path rather than cutting it short. My Computer, C:,
        // "Windows" and "notepad.exe" give "C:\Windows\notepad.exe"; the first two items alone
        // give "C:\".
        if ((item.byte(2) & 0x70) != 0x30)
            return {};
        const std::optional<std::u16string> name = fileEntryName(item);
        if (!name || name->empty())
            return {};
        if (index > 2)
            path += u'\\';
        path += *name;
    }
    return path;
}

void readLinkInfo(const Reader &file, std::size_t start, std::size_t size, ShellLinkData &data)
{
    const std::size_t end = start + size;
    const auto field = [&](std::size_t at) -> std::optional<std::uint32_t> {
        // Fields beyond the block's own size are treated as absent, even when the file goes on.
        if (at + 4 > size)
            return std::nullopt;
        return file.u32(start + at);
    };
    const std::optional<std::uint32_t> header = field(4);
    const std::optional<std::uint32_t> flags = field(8);
    if (!header || !flags)
        return;
    // The Unicode offset wins when it is nonzero and a terminated text lies inside the block;
    // otherwise the ANSI one; otherwise the result is empty.
    const auto text = [&](std::optional<std::uint32_t> ansiOffset,
                          std::optional<std::uint32_t> unicodeOffset) -> std::u16string {
        if (unicodeOffset && *unicodeOffset)
            if (std::optional<std::u16string> value = file.unicodeText(start + *unicodeOffset, end))
                return *value;
        if (ansiOffset && *ansiOffset)
            if (std::optional<std::u16string> value = file.ansiText(start + *ansiOffset, end))
                return *value;
        return {};
    };
    // A header of at least 0x24 bytes carries Unicode offsets at 0x1c and 0x20. encodeShellLink
    // writes such a header only when the path has no exact ANSI spelling.
    const bool unicodeOffsets = *header >= 0x24;
    const std::u16string suffix =
            text(field(0x18), unicodeOffsets ? field(0x20) : std::optional<std::uint32_t>());
    // Local base path followed directly by the common suffix; the suffix is left out when there is
    // no base path.
    if (*flags & 0x1) {
        data.localPath =
                text(field(0x10), unicodeOffsets ? field(0x1c) : std::optional<std::uint32_t>());
        if (!data.localPath.empty())
            data.localPath += suffix;
    }
    if (*flags & 0x2) {
        const std::optional<std::uint32_t> linkOffset = field(0x14);
        if (!linkOffset || *linkOffset == 0)
            return;
        const std::size_t link = start + *linkOffset;
        const std::optional<std::uint32_t> linkSize = file.u32(link);
        const std::optional<std::uint32_t> netNameOffset = file.u32(link + 8);
        // The network block must lie wholly inside the link information block.
        if (!linkSize || !netNameOffset || link + *linkSize > end)
            return;
        std::u16string netName;
        // A name offset above 0x14 means the network block is long enough to hold a Unicode name
        // offset at 0x14.
        if (*netNameOffset > 0x14)
            if (const std::optional<std::uint32_t> unicode = file.u32(link + 0x14))
                netName = file.unicodeText(link + *unicode, link + *linkSize).value_or(u"");
        if (netName.empty())
            netName = file.ansiText(link + *netNameOffset, link + *linkSize).value_or(u"");
        if (netName.empty())
            return;
        data.networkPath = netName;
        if (!suffix.empty()) {
            data.networkPath += u'\\';
            data.networkPath += suffix;
        }
    }
}

// Little-endian: the low byte first.
void appendU16(std::string &bytes, std::uint32_t value)
{
    bytes += char(value & 0xff);
    bytes += char((value >> 8) & 0xff);
}

void appendU32(std::string &bytes, std::uint32_t value)
{
    appendU16(bytes, value & 0xffff);
    appendU16(bytes, value >> 16);
}

void appendUnicode(std::string &bytes, std::u16string_view text)
{
    for (const char16_t unit : text)
        appendU16(bytes, unit);
}

// One file-entry item as Wine writes it: class 0x31 for a folder on the way, 0x32 for the last
// component, the long name in ANSI and, in the extension, in UTF-16.
std::string fileEntryItem(std::u16string_view name, bool last)
{
    // Layout: size, type, zero, file size, date and time, attributes (0x10 for a folder), ANSI
    // name, padding, then the extension.
    std::string item;
    appendU16(item, 0); // the size, set below
    item += char(last ? 0x32 : 0x31);
    item += '\0';
    appendU32(item, 0); // file size
    appendU32(item, 0); // DOS date and time
    appendU16(item, last ? 0 : 0x10);
    item += toAnsi(name);
    item += '\0';
    // Keeps the extension at an even offset, which fileEntryName demands before it reads the
    // UTF-16 name.
    if (item.size() % 2)
        item += '\0';
    const std::size_t extension = item.size();
    // Size field, 6 zeros, 8 date bytes, 4 zeros, the name with its terminator, and the trailing
    // offset word: 28 for "ab".
    const std::size_t extensionSize = 2 + 6 + 8 + 4 + 2 * (name.size() + 1) + 2;
    appendU16(item, std::uint32_t(extensionSize));
    // With these zeros the signature reads as zero, so fileEntryName takes the name 20 bytes into
    // the extension.
    item.append(6 + 8 + 4, '\0');
    appendUnicode(item, name);
    appendU16(item, 0);
    appendU16(item, std::uint32_t(extension));
    // Only the low 16 bits fit; encodeShellLink rejects any item longer than 0xffff.
    item[0] = char(item.size() & 0xff);
    item[1] = char(item.size() >> 8);
    return item;
}

} // namespace

std::u16string fromAnsi(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const unsigned char value = (unsigned char)byte;
        // Bytes 0x80 to 0x9F come from the table, with U+FFFD where it has no character; every
        // other byte keeps its value as the code unit.
        if (value >= 0x80 && value < 0xa0)
            text += cp1252High[value - 0x80] ? cp1252High[value - 0x80] : char16_t(0xfffd);
        else
            text += char16_t(value);
    }
    return text;
}

std::string toAnsi(std::u16string_view text, bool *exact)
{
    std::string bytes;
    bool allExact = true;
    for (const char16_t unit : text) {
        // These units map to the byte of the same value. Any other unit is looked up in the table
        // and becomes '?' when it is not there, which clears exact; each half of a surrogate pair
        // becomes its own '?'.
        if (unit < 0x80 || (unit >= 0xa0 && unit <= 0xff)) {
            bytes += char(unit);
            continue;
        }
        char byte = '?';
        for (std::size_t index = 0; index < cp1252High.size(); ++index)
            if (cp1252High[index] == unit && unit != 0)
                byte = char(0x80 + index);
        allExact = allExact && byte != '?';
        bytes += byte;
    }
    if (exact)
        *exact = allExact;
    return bytes;
}

std::optional<ShellLinkData> decodeShellLink(std::string_view bytes)
{
    const Reader file(bytes);
    // A file too short for the first field makes the comparison unequal; the size check then
    // covers the header fields read below without checks.
    if (file.u32(0) != headerSize || bytes.size() < headerSize ||
        std::memcmp(bytes.data() + 4, shellLinkClassId.data(), 16) != 0)
        return std::nullopt;
    ShellLinkData data;
    data.flags = *file.u32(0x14);
    data.iconIndex = int(std::int32_t(*file.u32(0x38)));
    data.showCommand = int(*file.u32(0x3c));
    // Any value other than these two is read as the normal show command.
    if (data.showCommand != SwShowMaximized && data.showCommand != SwShowMinNoActive)
        data.showCommand = SwShowNormal;

    std::size_t position = headerSize;
    if (data.flags & HasLinkTargetIdList) {
        const std::optional<std::uint32_t> listSize = file.u16(position);
        // A list running past the end stops decoding: the header fields read so far are returned
        // rather than nothing.
        if (!listSize || position + 2 + *listSize > bytes.size())
            return data;
        data.idListPath = idListPath(Reader(bytes.substr(position + 2, *listSize)));
        position += 2 + *listSize;
    }
    if (data.flags & HasLinkInfo) {
        const std::optional<std::uint32_t> infoSize = file.u32(position);
        if (!infoSize || *infoSize < 4 || *infoSize > bytes.size() - position)
            return data;
        readLinkInfo(file, position, *infoSize, data);
        position += *infoSize;
    }
    const bool unicode = data.flags & IsUnicode;
    for (const auto &[flag, target] :
         {std::pair{HasName, &data.description}, std::pair{HasRelativePath, &data.relativePath},
          std::pair{HasWorkingDir, &data.workingDirectory},
          std::pair{HasArguments, &data.arguments},
          std::pair{HasIconLocation, &data.iconLocation}}) {
        if (!(data.flags & flag))
            continue;
        const std::optional<std::uint32_t> count = file.u16(position);
        // The count is in characters: 5 Unicode characters take 10 bytes, and position moves on by
        // 12. A readable count means position + 2 is within the bytes, so the subtraction cannot
        // wrap.
        const std::size_t length = count ? *count * (unicode ? 2 : 1) : 0;
        if (!count || length > bytes.size() - position - 2)
            return data;
        *target = unicode ? file.unicodeUnits(position + 2, *count)
                          : fromAnsi(bytes.substr(position + 2, *count));
        stripTrailingZeros(*target);
        position += 2 + length;
    }
    // The extra blocks: only whether the link is an installer's advertised shortcut matters.
    while (true) {
        const std::optional<std::uint32_t> blockSize = file.u32(position);
        // A block shorter than 8 bytes, such as the zero that encodeShellLink writes, or one
        // running past the end, ends the list.
        if (!blockSize || *blockSize < 8 || *blockSize > bytes.size() - position)
            break;
        if (file.u32(position + 4) == darwinBlockSignature)
            data.advertised = true;
        position += *blockSize;
    }
    if (data.flags & HasDarwinId)
        data.advertised = true;
    return data;
}

std::optional<std::string> encodeShellLink(const ShellLink &link)
{
    const std::u16string &target = link.targetPath;
    // The target must start with a drive letter, a colon and either separator; a lower-case letter
    // is raised to upper case.
    if (target.size() < 3 || target[1] != u':' || (target[2] != u'\\' && target[2] != u'/'))
        return std::nullopt;
    const char16_t drive =
            target[0] >= u'a' && target[0] <= u'z' ? char16_t(target[0] - 32) : target[0];
    if (drive < u'A' || drive > u'Z')
        return std::nullopt;
    // Counts are 16-bit and include the terminator, so a text may hold at most 0xfffe units. An
    // embedded zero would end the text early when it is read back.
    constexpr std::size_t maximum = 0xfffe; // the count includes the terminating zero
    for (const std::u16string *text : {&link.description, &link.workingDirectory, &link.arguments,
                                       &link.iconLocation, &link.targetPath})
        if (text->size() > maximum || text->find(char16_t(0)) != std::u16string::npos)
            return std::nullopt;

    // The item list, the link information and Unicode texts are always written; a relative path
    // never is.
    std::uint32_t flags = HasLinkTargetIdList | HasLinkInfo | IsUnicode;
    if (!link.description.empty())
        flags |= HasName;
    if (!link.workingDirectory.empty())
        flags |= HasWorkingDir;
    if (!link.arguments.empty())
        flags |= HasArguments;
    if (!link.iconLocation.empty())
        flags |= HasIconLocation;

    std::string bytes;
    appendU32(bytes, headerSize);
    bytes.append(reinterpret_cast<const char *>(shellLinkClassId.data()), 16);
    appendU32(bytes, flags);
    bytes.append(4 + 3 * 8 + 4, '\0'); // attributes, times, size: Wine leaves them zero
    appendU32(bytes, std::uint32_t(std::int32_t(link.iconIndex)));
    appendU32(bytes, std::uint32_t(link.showCommand));
    bytes.append(2 + 2 + 4 + 4, '\0'); // hot key, reserved

    // The item list: My Computer, the volume, one item per component.
    std::string list;
    // Root item: 2 size bytes, type, a zero and the 16-byte class id, 20 bytes in all, the least
    // that idListPath accepts.
    appendU16(list, 0x14);
    list += char(0x1f);
    list += '\0';
    list.append(reinterpret_cast<const char *>(myComputerClassId.data()), 16);
    std::string volume;
    // Volume item of 0x19 bytes: size, type 0x23 (whose bits 0x70 give the 0x20 that idListPath
    // checks), drive letter, ":\", then zeros.
    appendU16(volume, 0x19);
    volume += char(0x23);
    volume += char(drive);
    volume += ":\\";
    volume.resize(0x19, '\0');
    list += volume;
    std::vector<std::u16string_view> components;
    std::u16string_view rest = std::u16string_view(target).substr(3);
    // Splits on both separators and skips empty pieces, so "C:\a//b\" gives "a" and "b", and "C:\"
    // gives no file items.
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(u"\\/");
        const std::u16string_view component = rest.substr(0, end);
        if (!component.empty())
            components.push_back(component);
        rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
    }
    for (std::size_t index = 0; index < components.size(); ++index) {
        const std::string item = fileEntryItem(components[index], index + 1 == components.size());
        if (item.size() > 0xffff)
            return std::nullopt;
        list += item;
    }
    appendU16(list, 0);
    if (list.size() > 0xffff)
        return std::nullopt;
    appendU16(bytes, std::uint32_t(list.size()));
    bytes += list;

    // The link information: the volume and the local path; a Unicode copy of the path only when
    // the ANSI code page cannot spell it.
    bool exact = true;
    const std::string ansiPath = toAnsi(target, &exact);
    // For "C:\a", which ANSI spells exactly: header 0x1c, volume at 28, path at 45, suffix at 50,
    // size 51. A target with one character that ANSI cannot spell, four units long: header 0x24,
    // path at 53, suffix at 58, one padding byte, Unicode path at 60, Unicode suffix at 70, size
    // 72.
    const std::uint32_t infoHeader = exact ? 0x1c : 0x24;
    const std::uint32_t volumeOffset = infoHeader;
    const std::uint32_t volumeSize = 0x11;
    const std::uint32_t pathOffset = volumeOffset + volumeSize;
    const std::uint32_t suffixOffset = pathOffset + std::uint32_t(ansiPath.size()) + 1;
    const std::uint32_t unicodePathOffset = suffixOffset + 1 + ((suffixOffset + 1) % 2);
    const std::uint32_t unicodeSuffixOffset =
            unicodePathOffset + 2 * std::uint32_t(target.size() + 1);
    const std::uint32_t infoSize = exact ? suffixOffset + 1 : unicodeSuffixOffset + 2;
    appendU32(bytes, infoSize);
    appendU32(bytes, infoHeader);
    appendU32(bytes, 0x1); // VolumeIDAndLocalBasePath
    appendU32(bytes, volumeOffset);
    appendU32(bytes, pathOffset);
    appendU32(bytes, 0);
    appendU32(bytes, suffixOffset);
    if (!exact) {
        appendU32(bytes, unicodePathOffset);
        appendU32(bytes, unicodeSuffixOffset);
    }
    appendU32(bytes, volumeSize);
    appendU32(bytes, 3); // DRIVE_FIXED, as Wine writes for every drive
    appendU32(bytes, 0); // serial number
    // The label offset, relative to the volume block: the empty label byte comes right after its
    // four 4-byte fields.
    appendU32(bytes, 0x10);
    bytes += '\0'; // empty label
    bytes += ansiPath;
    bytes += '\0';
    bytes += '\0'; // empty suffix
    if (!exact) {
        if ((suffixOffset + 1) % 2)
            bytes += '\0';
        appendUnicode(bytes, target);
        appendU16(bytes, 0);
        appendU16(bytes, 0);
    }

    // Each text's count includes its terminating zero, which decodeShellLink strips again.
    for (const auto &[flag, text] :
         {std::pair{HasName, &link.description}, std::pair{HasWorkingDir, &link.workingDirectory},
          std::pair{HasArguments, &link.arguments},
          std::pair{HasIconLocation, &link.iconLocation}}) {
        if (!(flags & flag))
            continue;
        appendU16(bytes, std::uint32_t(text->size() + 1));
        appendUnicode(bytes, *text);
        appendU16(bytes, 0);
    }
    appendU32(bytes, 0); // no extra data
    return bytes;
}

} // namespace platform
