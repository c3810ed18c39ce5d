#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text helpers of the platform layer. Windows texts are UTF-16 (std::u16string); host file names
// and paths are UTF-8 (std::string).
namespace platform {

// Converts UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::u16string fromUtf8(std::string_view utf8);

// Converts UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view utf16);

// A host file name as a Windows name, keeping every byte: valid UTF-8 is decoded, and each byte
// that is not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte, which no valid UTF-16
// text holds. hostName() gives the same bytes back, so a listed name always names its own file.
std::u16string fromHostName(std::string_view bytes);

// The host bytes of a name fromHostName() made (or of any valid UTF-16 text); empty when the name
// holds another lone surrogate, which no host name gives.
std::optional<std::string> hostName(std::u16string_view name);

// A name made fit for one line of text: the bytes fromHostName() kept are written "\xNN", control
// characters "\n", "\r", "\t" or "\xNN", and a backslash stays as it is.
std::u16string printableName(std::u16string_view name);

// Converts a plain ASCII literal or any narrow UTF-8 text to UTF-16 (shorthand for fromUtf8).
inline std::u16string u16(std::string_view utf8)
{
    return fromUtf8(utf8);
}

// Appends one code point as UTF-16: one unit below U+10000, a surrogate pair above.
void appendCodePoint(std::u16string &out, char32_t codePoint);

// One UTF-8 sequence as read from the start of some bytes.
struct Utf8Sequence
{
    std::size_t length = 1;            // bytes it takes: 1 when it is broken
    std::optional<char32_t> codePoint; // empty when broken
};

// Reads the UTF-8 sequence that bytes (not empty) start with. Overlong forms, encoded surrogates,
// values above U+10FFFF, stray continuation bytes and sequences cut short count as broken, and a
// broken sequence is one byte long, so a caller decides byte by byte what stands for it.
Utf8Sequence readUtf8Sequence(std::string_view bytes);

// True when bytes are UTF-8 throughout (also when empty).
bool isValidUtf8(std::string_view bytes);

// The value of a hexadecimal digit of either case; -1 for any other character.
int hexDigitValue(char32_t character);

// The lower-case hexadecimal digit of a value from 0 to 15.
char hexDigit(unsigned value);

// One byte of Windows-1252, Western Windows' ANSI code page. It differs from Latin-1 only in
// 0x80 to 0x9F; the five bytes it leaves unassigned there stand for the C1 controls of the same
// number, as Windows' own conversion makes them.
char16_t fromWindows1252(unsigned char byte);
std::u16string fromWindows1252(std::string_view bytes);

// How the bytes of a text file are encoded, as Windows programs take them.
enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

// By the byte-order mark; without one, UTF-8 when the bytes are valid UTF-8 throughout, and
// Windows-1252 otherwise.
TextEncoding detectEncoding(std::string_view bytes);

// Decodes the bytes of a text (its mark included) in an encoding detectEncoding() gave for them,
// leaving the mark out, into units, which must have room for bytes.size() units; returns how many
// were written. A last byte of
// UTF-16 that has no partner is no character; after a UTF-8 mark, each byte of a broken sequence
// becomes U+FFFD. Lets a caller that must not throw provide the memory.
std::size_t decodeText(std::string_view bytes, TextEncoding encoding, char16_t *units);

// The same into a new string.
std::u16string decodeText(std::string_view bytes, TextEncoding encoding);

// Detects the encoding and decodes.
std::u16string decodeText(std::string_view bytes);

// Unicode simple case folding of one UTF-16 unit (BMP), as Windows compares names.
char16_t foldCase(char16_t unit);

// Folds a whole text, unit by unit.
std::u16string foldCase(std::u16string_view text);

// True when two names are equal without regard to case.
bool equalsIgnoreCase(std::u16string_view a, std::u16string_view b);

// Compares without regard to case: negative, zero or positive, ordinal on the folded units.
int compareIgnoreCase(std::u16string_view a, std::u16string_view b);

// Matches a file name against a Windows wildcard pattern without regard to case: "*" matches any
// run of characters, "?" one character, "*.*" every name (with or without a dot), and a pattern
// ending in "." also matches names that have no extension.
bool matchesWildcard(std::u16string_view name, std::u16string_view pattern);

} // namespace platform
