/*
 * Reads and writes the text of Wine registry value lines: escaped quoted strings, comma-separated
 * hex bytes that may run onto "\" continuation lines, dword numbers, and the time fields of key
 * lines. decodeValueLine turns a line, plus any continuation lines after it, into a name and a
 * RegistryValue whose data is stored little-endian, while appendValueLine picks the string, dword
 * or hex form to write one back. appendEscaped and decodeEscaped are the string codec shared by
 * names, string data and key paths. dataStart, skipEscaped and the continuation tests find where a
 * value's text ends without decoding it.
 */
#include "WineRegistryText.h"

#include <platform/Text.h>

namespace platform::wineregistry {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Wine wraps hex data once a line grows past this many characters.
constexpr std::size_t hexWrapColumn = 76;

// The cast keeps a byte above 0x7f from reaching hexDigitValue as a negative number; callers treat
// any negative result as "not a hex digit".
int hexValue(char c)
{
    return hexDigitValue(static_cast<unsigned char>(c));
}

// Tests a UTF-16 unit, so appendEscaped can check the unit that follows a \x escape.
bool isAsciiHexDigit(char16_t unit)
{
    return hexDigitValue(unit) >= 0;
}

// Only space and tab count; carriage returns are handled by withoutCarriageReturn and
// endsWithBackslash.
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

void skipSpaces(std::string_view line, std::size_t &position)
{
    while (position < line.size() && isSpace(line[position]))
        ++position;
}

// The line without one trailing carriage return, as Wine reads lines.
std::string_view withoutCarriageReturn(std::string_view line)
{
    // Only one is removed, so "\r\r" keeps one carriage return as data.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool endsWithBackslash(std::string_view line)
{
    std::size_t end = line.size();
    while (end > 0 && (isSpace(line[end - 1]) || line[end - 1] == '\r'))
        --end;
    return end > 0 && line[end - 1] == '\\';
}

// Builds digits least significant first, then emits them reversed; shorter results are padded with
// leading zeros, e.g. 0x1a with minimumDigits 4 gives "001a". Sixteen slots hold any 64-bit
// number; callers ask for at most 8 digits.
void appendHex(std::string &out, std::uint64_t number, int minimumDigits)
{
    char digits[16];
    int count = 0;
    do {
        digits[count++] = hexDigit(number & 0xf);
        number >>= 4;
    } while (number != 0);
    while (count < minimumDigits)
        digits[count++] = '0';
    while (count > 0)
        out.push_back(digits[--count]);
}

// Called only for units below 0x20, which need at most two octal digits (padded to three when
// asked), well inside the eight slots.
void appendOctal(std::string &out, unsigned number, int minimumDigits)
{
    char digits[8];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + (number & 7));
        number >>= 3;
    } while (number != 0);
    while (count < minimumDigits)
        digits[count++] = '0';
    while (count > 0)
        out.push_back(digits[--count]);
}

// Ten slots cover the largest 32-bit number, 4294967295.
void appendDecimal(std::string &out, std::uint32_t number)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0)
        out.push_back(digits[--count]);
}

// Decodes one UTF-8 sequence at position and advances past it. A byte that does not start a
// well-formed sequence is skipped on its own and yields nothing, as Wine's loader does.
void decodeUtf8(std::string_view line, std::size_t &position, std::u16string &out)
{
    const Utf8Sequence sequence = readUtf8Sequence(line.substr(position));
    if (sequence.codePoint)
        appendCodePoint(out, *sequence.codePoint);
    position += sequence.length;
}

void appendUnitsLittleEndian(std::vector<std::uint8_t> &data, std::u16string_view units)
{
    data.reserve(data.size() + units.size() * 2 + 2);
    // Each unit goes low byte first: u'A' (0x41) becomes 41 00.
    for (const char16_t unit : units) {
        data.push_back(static_cast<std::uint8_t>(unit & 0xff));
        data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

// Reads comma-separated hex bytes from position to the end of the value, following "\"
// continuations onto the next lines of text. lineEnd is the end of the current line in text.
bool decodeHexBytes(std::string_view text, std::size_t position, std::size_t lineEnd,
                    std::vector<std::uint8_t> &data)
{
    // line is a prefix of text rather than a slice, so position and lineEnd remain offsets into
    // text even after moving onto continuation lines.
    std::string_view line = withoutCarriageReturn(text.substr(0, lineEnd));
    while (true) {
        skipSpaces(line, position);
        if (position == line.size())
            return true;
        if (line[position] == '\\') {
            ++position;
            skipSpaces(line, position);
            // The backslash may be followed only by spaces, and text must contain another line;
            // otherwise the value is cut short and reading fails.
            if (position != line.size() || lineEnd + 1 >= text.size())
                return false;
            // Continue on the next line, whose leading spaces are skipped.
            position = lineEnd + 1;
            lineEnd = text.find('\n', position);
            if (lineEnd == npos)
                lineEnd = text.size();
            line = withoutCarriageReturn(text.substr(0, lineEnd));
            continue;
        }
        // A byte is one or two digits: "a" reads as 0x0a, while "123" reads 0x12 and then fails
        // because '3' is neither ',' nor '\'.
        const int high = hexValue(line[position]);
        if (high < 0)
            return false;
        int byte = high;
        ++position;
        if (position < line.size() && hexValue(line[position]) >= 0) {
            byte = byte * 16 + hexValue(line[position]);
            ++position;
        }
        data.push_back(static_cast<std::uint8_t>(byte));
        skipSpaces(line, position);
        // A trailing comma is accepted: "00," followed by the end of the line ends the value after
        // one byte.
        if (position == line.size())
            return true;
        if (line[position] == ',')
            ++position;
        else if (line[position] != '\\')
            return false;
    }
}

// Reads hex digits into a 32-bit number; false when there are none or too many.
bool decodeHexNumber(std::string_view line, std::size_t &position, std::uint32_t &number)
{
    std::uint64_t value = 0;
    const std::size_t start = position;
    while (position < line.size() && hexValue(line[position]) >= 0) {
        value = value * 16 + static_cast<std::uint64_t>(hexValue(line[position]));
        // The check runs after every digit, so "ffffffff" passes and "1ffffffff" fails; leading
        // zeros never overflow. On failure, number is left unset.
        if (value > 0xffffffffULL)
            return false;
        ++position;
    }
    number = static_cast<std::uint32_t>(value);
    return position > start;
}

bool startsWith(std::string_view text, std::size_t position, std::string_view prefix)
{
    // If the text ends early the substring is shorter than prefix, so the comparison simply fails.
    return text.substr(position, prefix.size()) == prefix;
}

// Skips the name part and the "=" of a value line; npos when they are malformed.
std::size_t dataStart(std::string_view line)
{
    // Follows decodeValueLine's name rules but skips escapes without decoding them, and returns
    // the index of the first data character: for "\"a\\\"b\" = hex:00" that is the 'h'.
    std::size_t position = 0;
    skipSpaces(line, position);
    if (position == line.size())
        return npos;
    if (line[position] == '@')
        ++position;
    else if (line[position] == '"')
        position = skipEscaped(line, position + 1, '"');
    else
        return npos;
    // skipEscaped returns npos for a name whose closing quote is missing.
    if (position == npos)
        return npos;
    skipSpaces(line, position);
    if (position == line.size() || line[position] != '=')
        return npos;
    ++position;
    skipSpaces(line, position);
    return position;
}

} // namespace

// Backslash is always escaped; quoting adds '"' for strings, or '[' and ']' for key paths.
// Non-ASCII units, surrogates included, are written as \x escapes one unit at a time, never as
// UTF-8.
void appendEscaped(std::string &out, std::u16string_view text, Quoting quoting)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool hasNext = i + 1 < text.size();
        const char16_t next = hasNext ? text[i + 1] : u'\0';
        if (unit > 0x7f) {
            // A following hex digit would be read as part of the escape: pad it to its limit.
            out += "\\x";
            // For example U+00E9 before 'a' becomes "\x00e9a", and before 'z' becomes "\xe9z".
            appendHex(out, unit, hasNext && isAsciiHexDigit(next) ? 4 : 1);
            continue;
        }
        // Units with a C letter escape use it; the rest become octal, padded to three digits
        // before an octal digit: unit 1 before '5' gives "\0015", and before 'a' gives "\1a".
        if (unit < 0x20) {
            char letter = 0;
            switch (unit) {
            case 7:
                letter = 'a';
                break;
            case 8:
                letter = 'b';
                break;
            case 9:
                letter = 't';
                break;
            case 10:
                letter = 'n';
                break;
            case 11:
                letter = 'v';
                break;
            case 12:
                letter = 'f';
                break;
            case 13:
                letter = 'r';
                break;
            case 27:
                letter = 'e';
                break;
            default:
                break;
            }
            out.push_back('\\');
            if (letter != 0)
                out.push_back(letter);
            else
                appendOctal(out, unit, hasNext && next >= u'0' && next <= u'7' ? 3 : 1);
            continue;
        }
        // Only units 0x20 to 0x7f reach this point, and each is written as one byte.
        const char c = static_cast<char>(unit);
        if (c == '\\' || (quoting == Quoting::String && c == '"') ||
            (quoting == Quoting::KeyPath && (c == '[' || c == ']')))
            out.push_back('\\');
        out.push_back(c);
    }
}

// Decodes up to and including the first unescaped terminator. It returns false if the line ends
// first, leaving in out whatever was decoded; bytes at 0x80 and above are read as UTF-8.
bool decodeEscaped(std::string_view line, std::size_t &position, char terminator,
                   std::u16string &out)
{
    while (position < line.size()) {
        const char c = line[position];
        if (c == terminator) {
            ++position;
            return true;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            decodeUtf8(line, position, out);
            continue;
        }
        if (c != '\\') {
            out.push_back(static_cast<char16_t>(c));
            ++position;
            continue;
        }
        // A backslash at the very end of the line leaves nothing to escape.
        if (++position == line.size())
            return false;
        const char escape = line[position];
        switch (escape) {
        case 'a':
            out.push_back(7);
            ++position;
            continue;
        case 'b':
            out.push_back(8);
            ++position;
            continue;
        case 'e':
            out.push_back(27);
            ++position;
            continue;
        case 'f':
            out.push_back(12);
            ++position;
            continue;
        case 'n':
            out.push_back(10);
            ++position;
            continue;
        case 'r':
            out.push_back(13);
            ++position;
            continue;
        case 't':
            out.push_back(9);
            ++position;
            continue;
        case 'v':
            out.push_back(11);
            ++position;
            continue;
        default:
            break;
        }
        // Takes up to four hex digits, so "\x41g" gives 'A' then 'g'; a "\x" with no digit stands
        // for a literal 'x'.
        if (escape == 'x') {
            ++position;
            unsigned unit = 0;
            int digits = 0;
            while (digits < 4 && position < line.size() && hexValue(line[position]) >= 0) {
                unit = unit * 16 + static_cast<unsigned>(hexValue(line[position]));
                ++position;
                ++digits;
            }
            out.push_back(digits == 0 ? u'x' : static_cast<char16_t>(unit));
            continue;
        }
        // Up to three octal digits; "\777" yields 511, since a unit is wider than a byte.
        if (escape >= '0' && escape <= '7') {
            unsigned unit = 0;
            int digits = 0;
            while (digits < 3 && position < line.size() && line[position] >= '0' &&
                   line[position] <= '7') {
                unit = unit * 8 + static_cast<unsigned>(line[position] - '0');
                ++position;
                ++digits;
            }
            out.push_back(static_cast<char16_t>(unit));
            continue;
        }
        // Any other escaped character stands for itself; a non-ASCII one is read as UTF-8.
        if (static_cast<unsigned char>(escape) >= 0x80) {
            decodeUtf8(line, position, out);
            continue;
        }
        out.push_back(static_cast<char16_t>(escape));
        ++position;
    }
    return false;
}

// A backslash always skips the byte after it, so an escaped terminator does not end the text.
// Returns one past the terminator, or npos when there is none.
std::size_t skipEscaped(std::string_view line, std::size_t position, char terminator)
{
    while (position < line.size()) {
        const char c = line[position];
        if (c == terminator)
            return position + 1;
        position += c == '\\' ? 2 : 1;
    }
    return npos;
}

// text starts at the value line and may continue past it, so hex data can follow continuation
// lines. Malformed means no name could be read; BadData means the name was read but its data was
// not, and name then keeps it.
ValueLine decodeValueLine(std::string_view text, std::u16string &name, RegistryValue &value)
{
    name.clear();
    value.type = RegNone;
    value.data.clear();
    std::size_t lineEnd = text.find('\n');
    if (lineEnd == npos)
        lineEnd = text.size();
    const std::string_view line = withoutCarriageReturn(text.substr(0, lineEnd));

    std::size_t position = 0;
    skipSpaces(line, position);
    if (position == line.size())
        return ValueLine::Malformed;
    if (line[position] == '@') {
        ++position;
    } else if (line[position] == '"') {
        ++position;
        if (!decodeEscaped(line, position, '"', name))
            return ValueLine::Malformed;
    } else {
        return ValueLine::Malformed;
    }
    skipSpaces(line, position);
    // A readable name without '=' is BadData, not Malformed, so the name is still available to the
    // caller.
    if (position == line.size() || line[position] != '=')
        return ValueLine::BadData;
    ++position;
    skipSpaces(line, position);

    struct StringForm
    {
        std::string_view tag;
        std::uint32_t type;
    };
    // Each tag ends with the opening quote. Data becomes UTF-16LE with one zero unit appended:
    // "ab" is stored as 61 00 62 00 00 00.
    static constexpr StringForm stringForms[] = {{"\"", RegSz},
                                                 {"str:\"", RegSz},
                                                 {"str(2):\"", RegExpandSz},
                                                 {"str(7):\"", RegMultiSz}};
    for (const StringForm &form : stringForms) {
        if (!startsWith(line, position, form.tag))
            continue;
        position += form.tag.size();
        std::u16string units;
        if (!decodeEscaped(line, position, '"', units))
            return ValueLine::BadData;
        units.push_back(u'\0');
        value.type = form.type;
        appendUnitsLittleEndian(value.data, units);
        return ValueLine::Value;
    }
    // The whole text and lineEnd are passed so the bytes can run onto continuation lines; a bare
    // "hex:" gives empty data.
    if (startsWith(line, position, "hex:")) {
        value.type = RegBinary;
        if (!decodeHexBytes(text, position + 4, lineEnd, value.data))
            return ValueLine::BadData;
        return ValueLine::Value;
    }
    if (startsWith(line, position, "dword:")) {
        position += 6;
        std::uint32_t number = 0;
        if (!decodeHexNumber(line, position, number))
            return ValueLine::BadData;
        skipSpaces(line, position);
        // Only spaces may follow the number. The stored data is little-endian: "dword:00000102"
        // gives 02 01 00 00.
        if (position != line.size())
            return ValueLine::BadData;
        value.type = RegDword;
        for (int shift = 0; shift < 32; shift += 8)
            value.data.push_back(static_cast<std::uint8_t>(number >> shift));
        return ValueLine::Value;
    }
    // The type is hex: "hex(7):" gives type 7, and a type above 32 bits fails.
    if (startsWith(line, position, "hex(")) {
        position += 4;
        std::uint32_t type = 0;
        if (!decodeHexNumber(line, position, type) || !startsWith(line, position, "):"))
            return ValueLine::BadData;
        value.type = type;
        if (!decodeHexBytes(text, position + 2, lineEnd, value.data))
            return ValueLine::BadData;
        return ValueLine::Value;
    }
    return ValueLine::BadData;
}

void appendValueLine(std::string &out, std::u16string_view name, const RegistryValue &value)
{
    const std::size_t lineStart = out.size();
    // An empty name is written as '@'.
    if (name.empty()) {
        out.push_back('@');
    } else {
        out.push_back('"');
        appendEscaped(out, name, Quoting::String);
        out.push_back('"');
    }
    out.push_back('=');

    const std::vector<std::uint8_t> &data = value.data;
    const bool stringType =
            value.type == RegSz || value.type == RegExpandSz || value.type == RegMultiSz;
    // The string form is used only when the data is whole UTF-16 units ending in a zero unit;
    // anything else, such as an odd length, falls through to a hex form so the exact bytes
    // survive.
    if (stringType && data.size() >= 2 && data.size() % 2 == 0 && data[data.size() - 1] == 0 &&
        data[data.size() - 2] == 0) {
        if (value.type == RegExpandSz)
            out += "str(2):";
        else if (value.type == RegMultiSz)
            out += "str(7):";
        std::u16string units;
        units.reserve(data.size() / 2 - 1);
        // Stops before the final zero unit; zero units inside the data are written by
        // appendEscaped as octal "\0".
        for (std::size_t i = 0; i + 2 < data.size(); i += 2)
            units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        out.push_back('"');
        appendEscaped(out, units, Quoting::String);
        out += "\"\n";
        return;
    }
    // Only exactly four bytes use the dword form, always as eight digits: 258 becomes
    // "dword:00000102".
    if (value.type == RegDword && data.size() == 4) {
        out += "dword:";
        const std::uint32_t number = static_cast<std::uint32_t>(data[0]) |
                                     (static_cast<std::uint32_t>(data[1]) << 8) |
                                     (static_cast<std::uint32_t>(data[2]) << 16) |
                                     (static_cast<std::uint32_t>(data[3]) << 24);
        appendHex(out, number, 8);
        out.push_back('\n');
        return;
    }
    if (value.type == RegBinary) {
        out += "hex:";
    } else {
        out += "hex(";
        // The type is written in as few hex digits as needed: 7 becomes "hex(7):".
        appendHex(out, value.type, 1);
        out += "):";
    }
    // column counts from the start of the line, name included. Each byte adds 2, and each comma
    // adds 1; once a comma pushes column past 76, the line breaks with "\", a newline and a
    // two-space indent, and column restarts at 2. No comma follows the last byte.
    std::size_t column = out.size() - lineStart;
    for (std::size_t i = 0; i < data.size(); ++i) {
        out.push_back(hexDigit(data[i] >> 4));
        out.push_back(hexDigit(data[i] & 0xf));
        column += 2;
        if (i + 1 == data.size())
            break;
        out.push_back(',');
        if (++column > hexWrapColumn) {
            out += "\\\n  ";
            column = 2;
        }
    }
    out.push_back('\n');
}

bool valueLineContinues(std::string_view line)
{
    const std::size_t position = dataStart(line);
    // Only hex-form lines ("hex:" or "hex(") can continue, so a string value whose text ends in a
    // backslash is not taken as continued.
    return position != npos && startsWith(line, position, "hex") && endsWithBackslash(line);
}

bool continuationLineContinues(std::string_view line)
{
    // A continuation line carries on whenever it ends in a backslash; its contents are not
    // checked.
    return endsWithBackslash(line);
}

void appendTimeLine(std::string &out, FileTime time)
{
    // The time is written in as few hex digits as needed, with no newline; the caller ends the
    // line.
    out += "#time=";
    appendHex(out, time, 1);
}

// Whole seconds since the Unix epoch, with any remainder dropped. Times before the epoch give 0.
std::uint32_t keyLineSeconds(FileTime time)
{
    if (time < fileTimeUnixEpoch)
        return 0;
    return static_cast<std::uint32_t>((time - fileTimeUnixEpoch) / fileTimeTicksPerSecond);
}

void appendKeyLineSeconds(std::string &out, FileTime time)
{
    appendDecimal(out, keyLineSeconds(time));
}

} // namespace platform::wineregistry
