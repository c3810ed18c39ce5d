/*
 * Converts text between UTF-8, UTF-16 and Windows-1252, guesses the encoding of a byte file, folds
 * case through a range table, and matches names against "*" and "?" patterns. decodeText puts
 * U+FFFD for each byte where readUtf8Sequence cannot start a sequence, while fromUtf8 replaces a
 * whole broken sequence at once. fromHostName and hostName map host names to UTF-16 and back,
 * carrying each undecodable byte as a unit in DC80 to DCFF so the bytes survive the round trip,
 * and printableName shows such units as escapes.
 */
#include <platform/Text.h>

#include "CaseFoldingTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace platform {

namespace {

// Put in place of anything that cannot be decoded or encoded.
constexpr char16_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Windows-1252 code points of the bytes 0x80 to 0x9F.
constexpr char16_t windows1252High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool startsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

// Writes one code point as UTF-16 at out; returns the units written.
std::size_t putCodePoint(char16_t *out, char32_t codePoint)
{
    // out must have room for two units. 0x1F600 less 0x10000 is 0xF600, whose top ten bits 0x3D
    // give 0xD83D and low ten bits 0x200 give 0xDE00; values above 0x10FFFF are not checked.
    if (codePoint < 0x10000) {
        out[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    codePoint -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    return 2;
}

void appendUtf8(std::string &out, char32_t codePoint)
{
    // 0xE9 takes the two-byte branch: 0xC0|3 and 0x80|0x29 give C3 A9.
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// Length in units of the character starting at position: 2 for a surrogate pair, else 1.
std::size_t characterLength(std::u16string_view text, std::size_t position)
{
    // A lone high surrogate, or one at the end, counts as 1.
    if (position + 1 < text.size() && isHighSurrogate(text[position]) &&
        isLowSurrogate(text[position + 1]))
        return 2;
    return 1;
}

// Matches "*" and "?" only; iterative with one remembered star, so the work stays proportional
// to name length times pattern length whatever the number of stars.
bool matchesStarsAndQuestionMarks(std::u16string_view name, std::u16string_view pattern)
{
    constexpr std::size_t none = std::u16string_view::npos;
    // n and p walk name and pattern; starPattern is the pattern position just after the last '*'
    // and starName the name position that star currently reaches.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = none;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size()) {
            // With "abc" against "*c" the star sets starPattern 1 and starName 0; 'c' fails
            // against 'a' and then 'b', each time moving starName on by one, then matches at 2,
            // and p ends at the pattern's end.
            if (pattern[p] == u'*') {
                starPattern = ++p;
                starName = n;
                continue;
            }
            if (pattern[p] == u'?') {
                // '?' takes a whole surrogate pair, while a literal compares single units after
                // foldCase.
                n += characterLength(name, n);
                ++p;
                continue;
            }
            if (foldCase(pattern[p]) == foldCase(name[n])) {
                ++n;
                ++p;
                continue;
            }
        }
        if (starPattern == none)
            return false;
        // Let the last star take one more character and retry what follows it.
        starName += characterLength(name, starName);
        n = starName;
        p = starPattern;
    }
    // Once the name is used up only stars may remain, so "a" matches "a**" but not "a?".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

void appendCodePoint(std::u16string &out, char32_t codePoint)
{
    char16_t units[2];
    // Converts through a two-unit scratch buffer and appends only the units written.
    out.append(units, putCodePoint(units, codePoint));
}

Utf8Sequence readUtf8Sequence(std::string_view bytes)
{
    // bytes must not be empty, as the first byte is read unchecked. One-byte input and every
    // failure leave length at its default, and failures leave no code point; a NUL byte decodes to
    // code point 0.
    Utf8Sequence sequence;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        sequence.codePoint = lead;
        return sequence;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    // Lead bytes C0, C1 and F5 to FF, and bare continuation bytes, never start a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        value = lead & 0x07;
    } else {
        return sequence;
    }
    if (bytes.size() < length)
        return sequence;
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(bytes[offset]);
        if ((next & 0xC0) != 0x80)
            return sequence;
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, values above U+10FFFF and encoded surrogates are refused after decoding: E0
    // 80 80 builds 0, below the minimum 0x800.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return sequence;
    sequence.length = length;
    sequence.codePoint = value;
    return sequence;
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const Utf8Sequence sequence = readUtf8Sequence(bytes);
        // Tests for a missing code point, not a zero one, so NUL bytes pass.
        if (!sequence.codePoint)
            return false;
        bytes.remove_prefix(sequence.length);
    }
    return true;
}

int hexDigitValue(char32_t character)
{
    if (character >= U'0' && character <= U'9')
        return static_cast<int>(character - U'0');
    if (character >= U'a' && character <= U'f')
        return static_cast<int>(character - U'a') + 10;
    if (character >= U'A' && character <= U'F')
        return static_cast<int>(character - U'A') + 10;
    return -1;
}

char hexDigit(unsigned value)
{
    // Only the low four bits count: 0x1A gives 'a'.
    return "0123456789abcdef"[value & 0xF];
}

char16_t fromWindows1252(unsigned char byte)
{
    // Bytes outside 0x80 to 0x9F map to the code point of the same number.
    return byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t(byte);
}

std::u16string fromWindows1252(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(fromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

TextEncoding detectEncoding(std::string_view bytes)
{
    // Only a mark reveals UTF-16, and the little-endian mark is tested first. Unmarked bytes that
    // decode cleanly, plain ASCII included, are UTF-8; anything else falls back to Windows-1252.
    if (startsWith(bytes, "\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (startsWith(bytes, "\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return TextEncoding::Utf8WithMark;
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::size_t decodeText(std::string_view bytes, TextEncoding encoding, char16_t *units)
{
    // units must hold at least bytes.size() units; the return value is how many were written.
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        // The mark is dropped and byte pairs become units; an odd last byte is ignored, so FF FE
        // 41 00 42 yields just "A".
        bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 2));
        const bool littleEndian = encoding == TextEncoding::Utf16LittleEndian;
        const std::size_t count = bytes.size() / 2;
        for (std::size_t index = 0; index < count; ++index) {
            const auto first = static_cast<unsigned char>(bytes[2 * index]);
            const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
            units[index] = littleEndian ? static_cast<char16_t>(first | (second << 8))
                                        : static_cast<char16_t>((first << 8) | second);
        }
        return count;
    }
    case TextEncoding::Utf8WithMark:
    case TextEncoding::Utf8: {
        if (encoding == TextEncoding::Utf8WithMark)
            bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 3));
        // Never more units than bytes: a four-byte sequence makes two units, a broken byte one.
        std::size_t count = 0;
        while (!bytes.empty()) {
            const Utf8Sequence sequence = readUtf8Sequence(bytes);
            count += putCodePoint(units + count, sequence.codePoint.value_or(replacementCharacter));
            bytes.remove_prefix(sequence.length);
        }
        return count;
    }
    case TextEncoding::Windows1252:
        break;
    }
    // Windows-1252 gives exactly one unit per byte, so the count is the byte count.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        units[index] = fromWindows1252(static_cast<unsigned char>(bytes[index]));
    return bytes.size();
}

std::u16string decodeText(std::string_view bytes, TextEncoding encoding)
{
    // Sized for the worst case of one unit per byte, then shrunk to the count written.
    std::u16string text(bytes.size(), u'\0');
    text.resize(decodeText(bytes, encoding, text.data()));
    return text;
}

std::u16string decodeText(std::string_view bytes)
{
    return decodeText(bytes, detectEncoding(bytes));
}

std::u16string fromUtf8(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The allowed range of the second byte depends on the lead byte, which rules out
        // overlong forms, encoded surrogates and values above U+10FFFF.
        std::size_t length = 0;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        char32_t codePoint = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        } else {
            out.push_back(replacementCharacter);
            ++i;
            continue;
        }
        // A broken sequence becomes one replacement character; decoding resumes at the first
        // byte that did not fit.
        std::size_t used = 1;
        while (used < length && i + used < utf8.size()) {
            const auto byte = static_cast<unsigned char>(utf8[i + used]);
            const unsigned char low = used == 1 ? secondLow : 0x80;
            const unsigned char high = used == 1 ? secondHigh : 0xBF;
            if (byte < low || byte > high)
                break;
            codePoint = (codePoint << 6) | (byte & 0x3F);
            ++used;
        }
        if (used == length)
            appendCodePoint(out, codePoint);
        else
            out.push_back(replacementCharacter);
        i += used;
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // A valid pair is combined into one code point, so D83D DE00 gives 0x1F600 in four bytes;
        // a surrogate without its partner becomes U+FFFD, written as EF BF BD.
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, replacementCharacter);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

char16_t foldCase(char16_t unit)
{
    // ASCII folds by adding 32 to A to Z; every other unit goes to caseFoldingRanges.
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
    // Finds the last range whose first is not above unit. The unit folds only if it lies within
    // that range and a whole number of steps from first, so a range with step 2 folds every other
    // unit; then offset is added.
    const auto after = std::upper_bound(
            std::begin(caseFoldingRanges), std::end(caseFoldingRanges), unit,
            [](char16_t value, const CaseFoldingRange &range) { return value < range.first; });
    if (after == std::begin(caseFoldingRanges))
        return unit;
    const CaseFoldingRange &range = *std::prev(after);
    if (unit > range.last || (unit - range.first) % range.step != 0)
        return unit;
    return static_cast<char16_t>(unit + range.offset);
}

std::u16string foldCase(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t &unit : out)
        unit = foldCase(unit);
    return out;
}

bool equalsIgnoreCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folding is skipped for units that are already equal; unit-by-unit comparison means
        // lengths must match.
        if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

int compareIgnoreCase(std::u16string_view a, std::u16string_view b)
{
    // Compares folded units as numbers; on a shared prefix the shorter string sorts first, so "ab"
    // comes before "ABC".
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t left = foldCase(a[i]);
        const char16_t right = foldCase(b[i]);
        if (left != right)
            return left < right ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool matchesWildcard(std::u16string_view name, std::u16string_view pattern)
{
    // The pattern is first tried as it stands; the cases below only widen what matches.
    if (matchesStarsAndQuestionMarks(name, pattern))
        return true;
    // A final ".*" may also match the end of a name without a further dot: "*.*" lists every
    // name and "readme.*" finds "readme".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*")
        return matchesStarsAndQuestionMarks(name, pattern.substr(0, pattern.size() - 2));
    // Final dots ask for names without an extension: "*." lists "readme" but not "a.txt".
    if (!pattern.empty() && pattern.back() == u'.') {
        if (name.find(u'.') != std::u16string_view::npos)
            return false;
        // A pattern made only of dots has nothing left to match with and matches nothing here.
        const std::size_t end = pattern.find_last_not_of(u'.');
        return end != std::u16string_view::npos &&
               matchesStarsAndQuestionMarks(name, pattern.substr(0, end + 1));
    }
    return false;
}

std::u16string fromHostName(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Sequence sequence = readUtf8Sequence(bytes);
        // Bytes that do not decode are each stored as 0xDC00 plus the byte; since ASCII always
        // decodes, these land in DC80 to DCFF, so a lone E9 becomes U+DCE9.
        if (sequence.codePoint)
            appendCodePoint(out, *sequence.codePoint);
        else
            out.push_back(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[0])));
        bytes.remove_prefix(sequence.length);
    }
    return out;
}

std::optional<std::string> hostName(std::u16string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        if (isHighSurrogate(unit) && i + 1 < name.size() && isLowSurrogate(name[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                    (char32_t(name[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            out.push_back(static_cast<char>(unit - 0xDC00));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            return std::nullopt;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string printableName(std::u16string_view name)
{
    std::u16string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        const bool pair =
                isHighSurrogate(unit) && i + 1 < name.size() && isLowSurrogate(name[i + 1]);
        if (pair) {
            out.push_back(unit);
            out.push_back(name[++i]);
            continue;
        }
        // 0x100 means nothing to escape; a value below it is written as \x and two lowercase hex
        // digits, so U+0001 shows as "\x01" and U+DCE9 as "\xe9". Valid pairs and other characters
        // are copied as they are.
        unsigned byte = 0x100;
        if (unit >= 0xDC80 && unit <= 0xDCFF)
            byte = unit - 0xDC00;
        else if (unit == u'\n')
            out += u"\\n";
        else if (unit == u'\r')
            out += u"\\r";
        else if (unit == u'\t')
            out += u"\\t";
        else if (unit < 0x20 || unit == 0x7F || isHighSurrogate(unit) || isLowSurrogate(unit))
            byte = unit < 0x100 ? unit : 0x3F; // any other lone surrogate shows as "\x3f" ("?")
        else
            out.push_back(unit);
        if (byte < 0x100) {
            out += u"\\x";
            out.push_back(static_cast<char16_t>(hexDigit(byte >> 4)));
            out.push_back(static_cast<char16_t>(hexDigit(byte & 0xF)));
        }
    }
    return out;
}

} // namespace platform
