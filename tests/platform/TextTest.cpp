/*
 * Tests the text helpers: UTF-8 and UTF-16 conversion with replacement characters, detection and
 * decoding of file bytes, single UTF-8 sequences, hex digits, comparison by simple case folding
 * and Windows-style wildcard matching. Most checks are tables fed to parameterized tests. Each row
 * type has a PrintTo, so gtest names a failing row by its description or strings instead of
 * dumping raw bytes.
 */
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

using namespace platform;
using namespace std::string_literals;

namespace {

TEST(Utf8Conversion, RoundTripsEveryKindOfCharacter)
{
    // One character of each UTF-8 length: ä takes two bytes, € three, the emoji four and a
    // surrogate pair in UTF-16; U+10FFFF is the highest code point and U+0800 the lowest
    // three-byte one.
    const std::u16string text = u"plain ä € 😀 \U0010FFFF \u0800 end";
    const std::string utf8 = toUtf8(text);
    EXPECT_EQ(utf8,
              "plain \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xE0\xA0\x80 end");
    EXPECT_EQ(fromUtf8(utf8), text);
}

struct BrokenUtf8Case
{
    const char *what;
    std::string bytes;
    std::u16string expected;
};

// gtest calls this to print a row, so parameter names and failure messages show the description.
void PrintTo(const BrokenUtf8Case &row, std::ostream *out)
{
    *out << row.what;
}

class BrokenUtf8 : public testing::TestWithParam<BrokenUtf8Case>
{};

TEST_P(BrokenUtf8, BecomesReplacementCharacters)
{
    EXPECT_EQ(fromUtf8(GetParam().bytes), GetParam().expected) << GetParam().what;
}

// A sequence cut short gives a single replacement however many bytes it had, as E2 82 does; bytes
// that could never form a valid sequence (overlong, surrogate, above U+10FFFF) each give their
// own, so C0 AF gives two and F4 90 80 80 four.
INSTANTIATE_TEST_SUITE_P(
        Table, BrokenUtf8,
        testing::Values(
                BrokenUtf8Case{"stray continuation byte", "a\x80z", u"a\uFFFDz"},
                BrokenUtf8Case{"byte that never occurs", "\xFF", u"\uFFFD"},
                BrokenUtf8Case{"sequence cut by the end", "ab\xE2\x82", u"ab\uFFFD"},
                BrokenUtf8Case{"sequence cut by an ASCII byte", "\xE2\x82z", u"\uFFFDz"},
                BrokenUtf8Case{"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                BrokenUtf8Case{"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                BrokenUtf8Case{"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                BrokenUtf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                BrokenUtf8Case{"zero byte is kept", std::string("a\0b", 3),
                               std::u16string(u"a\0b", 3)}));

TEST(Utf8Conversion, UnpairedSurrogatesBecomeReplacementCharacters)
{
    // A high surrogate followed by a letter, and a low surrogate at the end, have no partner; each
    // becomes EF BF BD, the UTF-8 form of U+FFFD.
    const std::u16string lonely{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    EXPECT_EQ(toUtf8(lonely), "a\xEF\xBF\xBD"
                              "b\xEF\xBF\xBD");
    // Low before high is no pair either, so both units are replaced.
    const std::u16string swapped{char16_t(0xDE00), char16_t(0xD83D)};
    EXPECT_EQ(toUtf8(swapped), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

struct FileTextCase
{
    const char *what;
    std::string bytes;
    TextEncoding encoding;
    std::u16string text;
};

void PrintTo(const FileTextCase &row, std::ostream *out)
{
    *out << row.what;
}

class FileText : public testing::TestWithParam<FileTextCase>
{};

// The same detection and decoding serve INI files, registration files and the like: a fault here
// shows in each of them.
TEST_P(FileText, IsDetectedByMarkOrValidityAndDecoded)
{
    // Each row is checked three ways: the detected encoding, decoding with detection, and decoding
    // with the row's encoding into a caller buffer that the returned length trims.
    const FileTextCase &row = GetParam();
    EXPECT_EQ(detectEncoding(row.bytes), row.encoding) << row.what;
    EXPECT_EQ(decodeText(row.bytes), row.text) << row.what;
    // The caller-provided buffer of one unit per byte is always enough.
    std::u16string units(row.bytes.size(), u'#');
    units.resize(decodeText(row.bytes, row.encoding, units.data()));
    EXPECT_EQ(units, row.text) << row.what;
}

// Marks win over content: after FF FE or FE FF the text is UTF-16, a dangling last byte is dropped
// and a pair decodes to one character; after EF BB BF each broken byte becomes U+FFFD, so E2 82
// gives two. Without a mark the bytes count as UTF-8 only if every sequence is valid: one stray
// 0x80 after a valid é turns the whole file to Windows-1252, where 80 is € and 9F is Ÿ, and its
// unassigned bytes keep their own code points.
INSTANTIATE_TEST_SUITE_P(
        Table, FileText,
        testing::Values(
                FileTextCase{"empty", "", TextEncoding::Utf8, u""},
                FileTextCase{"UTF-16LE with a dangling byte",
                             "\xFF\xFE"
                             "a\0\xAC\x20z"s,
                             TextEncoding::Utf16LittleEndian, u"a\u20AC"},
                FileTextCase{"UTF-16BE", "\xFE\xFF\0a\xD8\x3D\xDE\x00"s,
                             TextEncoding::Utf16BigEndian, u"a\U0001F600"},
                FileTextCase{"mark alone", "\xFF\xFE", TextEncoding::Utf16LittleEndian, u""},
                FileTextCase{"UTF-8 mark, broken bytes one by one",
                             "\xEF\xBB\xBF"
                             "a\xE2\x82z\xF0",
                             TextEncoding::Utf8WithMark, u"a\uFFFD\uFFFDz\uFFFD"},
                FileTextCase{"valid UTF-8 without mark", "\xF0\x9F\x98\x80\xC3\xA9",
                             TextEncoding::Utf8, u"\U0001F600\u00E9"},
                FileTextCase{"one broken byte makes it Windows-1252", "\xC3\xA9\x80\x9F\xFF",
                             TextEncoding::Windows1252, u"\u00C3\u00A9\u20AC\u0178\u00FF"},
                FileTextCase{"overlong form is no UTF-8", "\xC0\xAF", TextEncoding::Windows1252,
                             u"\u00C0\u00AF"},
                FileTextCase{"encoded surrogate is no UTF-8", "\xED\xA0\x80",
                             TextEncoding::Windows1252, u"\u00ED\u00A0\u20AC"},
                FileTextCase{"unassigned Windows-1252 bytes stay C1 controls",
                             "\x81\x8D\x8F\x90\x9D", TextEncoding::Windows1252,
                             u"\u0081\u008D\u008F\u0090\u009D"}));

TEST(Utf8Sequence, BrokenSequencesAreOneByteLong)
{
    // A complete four-byte sequence gives its full length and its code point.
    EXPECT_EQ(readUtf8Sequence("\xF0\x9F\x98\x80").length, 4U);
    EXPECT_EQ(readUtf8Sequence("\xF0\x9F\x98\x80").codePoint, U'\U0001F600');
    // A truncated sequence, one cut by an ASCII byte, a stray continuation, lead byte F5, a value
    // above U+10FFFF and an overlong form all count as one byte with no code point, so a caller
    // steps past a single byte and tries again.
    for (const std::string_view broken : {"\xF0\x9F\x98", "\xE2z", "\x80", "\xF5\x80\x80\x80",
                                          "\xF4\x90\x80\x80", "\xE0\x80\x80"}) {
        const Utf8Sequence sequence = readUtf8Sequence(broken);
        EXPECT_EQ(sequence.length, 1U) << broken;
        EXPECT_FALSE(sequence.codePoint) << broken;
    }
}

TEST(HexDigits, ReadEitherCaseAndWriteLowerCase)
{
    const std::string digits = "0123456789abcdefABCDEF";
    for (std::size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(hexDigitValue(static_cast<unsigned char>(digits[i])), int(i < 16 ? i : i - 6));
    // The neighbours of each range ('/', ':', '@', '`', 'g', 'G'), the full-width zero and NUL are
    // no digits.
    for (const char32_t other : {U'g', U'G', U'/', U':', U'@', U'`', U'\uFF10', U'\0'})
        EXPECT_EQ(hexDigitValue(other), -1);
    for (unsigned value = 0; value < 16; ++value)
        EXPECT_EQ(hexDigit(value), digits[value]);
}

struct CaseFoldCase
{
    std::u16string a;
    std::u16string b;
    bool equal;
};

void PrintTo(const CaseFoldCase &row, std::ostream *out)
{
    *out << toUtf8(row.a) << (row.equal ? " == " : " != ") << toUtf8(row.b);
}

class CaseFolding : public testing::TestWithParam<CaseFoldCase>
{};

TEST_P(CaseFolding, ComparesAsUnicodeSimpleCaseFolding)
{
    const CaseFoldCase &row = GetParam();
    // Each row is checked in both orders, through the three-way comparison and through foldCase,
    // so all four results must agree.
    EXPECT_EQ(equalsIgnoreCase(row.a, row.b), row.equal) << toUtf8(row.a) << " / " << toUtf8(row.b);
    EXPECT_EQ(equalsIgnoreCase(row.b, row.a), row.equal);
    EXPECT_EQ(compareIgnoreCase(row.a, row.b) == 0, row.equal);
    EXPECT_EQ(foldCase(row.a) == foldCase(row.b), row.equal);
}

INSTANTIATE_TEST_SUITE_P(
        Table, CaseFolding,
        testing::Values(CaseFoldCase{u"Program Files", u"PROGRAM files", true},
                        CaseFoldCase{u"ÄRGER.txt", u"ärger.TXT", true},
                        CaseFoldCase{u"ΣΊΣΥΦΟΣ", u"σίσυφοσ", true},
                        CaseFoldCase{u"σ", u"ς", true},           // final sigma folds to sigma
                        CaseFoldCase{u"\u00B5", u"\u039C", true}, // micro sign and capital mu
                        CaseFoldCase{u"\u017F", u"S", true},      // long s
                        CaseFoldCase{u"\u212A", u"k", true},      // Kelvin sign
                        CaseFoldCase{u"\u2126", u"\u03C9", true}, // ohm sign and omega
                        CaseFoldCase{u"\u1E9E", u"\u00DF", true}, // capital and small sharp s
                        CaseFoldCase{u"\u13A0", u"\uAB70", true}, // Cherokee
                        CaseFoldCase{u"\uFF21", u"\uFF41", true}, // full-width A and a
                        CaseFoldCase{u"\u0400", u"\u0450", true}, // Cyrillic
                        // Beyond the BMP each surrogate unit folds alone, that is not at all, as
                        // in Wine's own tables: Deseret capital and small long I stay apart.
                        CaseFoldCase{u"\U00010400", u"\U00010428", false},
                        // Only one-to-one foldings count; Turkish dotted and dotless i stay apart.
                        CaseFoldCase{u"\u0130", u"i", false}, CaseFoldCase{u"\u0131", u"i", false},
                        CaseFoldCase{u"\u00DF", u"ss", false}, CaseFoldCase{u"a", u"\u00E1", false},
                        CaseFoldCase{u"a", u"ab", false}, CaseFoldCase{u"[", u"{", false}));

TEST(CaseFolding, OrdersByFoldedUnitsWithShorterPrefixFirst)
{
    // '_' (0x5F) lies between 'A' (0x41) and 'a' (0x61), so this holds only if folding goes to
    // lower case.
    EXPECT_LT(compareIgnoreCase(u"_under", u"apple"), 0); // '_' sorts before lower-case letters
    EXPECT_LT(compareIgnoreCase(u"apple", u"Banana"), 0);
    EXPECT_LT(compareIgnoreCase(u"Banana", u"be"), 0);
    // With an equal folded prefix the shorter string sorts first.
    EXPECT_LT(compareIgnoreCase(u"Deep", u"DEEPER"), 0);
    // '{' (0x7B) follows 'z' (0x7A), the folded form of 'Z'.
    EXPECT_GT(compareIgnoreCase(u"{guid}", u"Zed"), 0);
    EXPECT_EQ(compareIgnoreCase(u"", u""), 0);
}

struct WildcardCase
{
    std::u16string name;
    std::u16string pattern;
    bool matches;
};

void PrintTo(const WildcardCase &row, std::ostream *out)
{
    *out << toUtf8(row.name) << (row.matches ? " matches " : " does not match ")
         << toUtf8(row.pattern);
}

class Wildcards : public testing::TestWithParam<WildcardCase>
{};

TEST_P(Wildcards, MatchLikeWindowsFileNamePatterns)
{
    const WildcardCase &row = GetParam();
    EXPECT_EQ(matchesWildcard(row.name, row.pattern), row.matches)
            << toUtf8(row.name) << " against " << toUtf8(row.pattern);
}

// Names follow Windows patterns: "*.*" also matches names without a dot, ".*" at the end may match
// nothing, a trailing "." matches only where the name has no dot left, case is ignored beyond
// ASCII, and an empty pattern matches nothing.
INSTANTIATE_TEST_SUITE_P(
        Table, Wildcards,
        testing::Values(
                WildcardCase{u"report.txt", u"*.*", true}, WildcardCase{u"README", u"*.*", true},
                WildcardCase{u".hidden", u"*.*", true}, WildcardCase{u"a.b.c", u"*.*", true},
                WildcardCase{u"anything", u"*", true}, WildcardCase{u"x", u"*", true},
                WildcardCase{u"Cookies.TXT", u"cookies.txt", true},
                WildcardCase{u"cookies.txt.bak", u"cookies.txt", false},
                WildcardCase{u"cookies.sqlite", u"cookies.txt", false},
                WildcardCase{u"ERROR.LOG", u"*.log", true},
                WildcardCase{u"error.log.1", u"*.log", false},
                WildcardCase{u"a.log", u"*.log*", true}, WildcardCase{u"~$doc.tmp", u"~*.*", true},
                WildcardCase{u"doc.tmp", u"~*.*", false},
                WildcardCase{u"file1.txt", u"file?.txt", true},
                WildcardCase{u"file12.txt", u"file?.txt", false},
                WildcardCase{u"file.txt", u"file?.txt", false},
                WildcardCase{u"f😀.txt", u"f?.txt", true}, // "?" takes a whole character
                WildcardCase{u"ÄRGER.TXT", u"är*.txt", true},
                WildcardCase{u"readme", u"readme.*", true},
                WildcardCase{u"readme.md", u"readme.*", true},
                WildcardCase{u"readmex", u"readme.*", false}, WildcardCase{u"README", u"*.", true},
                WildcardCase{u"a.txt", u"*.", false}, WildcardCase{u"abc", u"a?c.", true},
                WildcardCase{u"abc", u"", false}, WildcardCase{u"abc", u"abc*", true},
                WildcardCase{u"abc", u"**a**b**c**", true}, WildcardCase{u"abc", u"*?*?*?*", true},
                WildcardCase{u"ab", u"*?*?*?*", false}, WildcardCase{u"aXbXc", u"a*b*c", true},
                WildcardCase{u"aXbXd", u"a*b*c", false},
                WildcardCase{u"mississippi", u"*sip*", true},
                WildcardCase{u"mississippi", u"m*iss*ppi", true},
                WildcardCase{u"mississippi", u"m*issx*ppi", false}));

TEST(Wildcards, ManyStarsOnLongNamesStayFast)
{
    // A naive recursive matcher needs exponential time here; the test's time-out would catch it.
    const std::u16string name(4000, u'a');
    // Two hundred "*a" pairs run against 4000 'a's; the failing pattern then asks for a 'b' the
    // name lacks, while the succeeding one ends in a bare star.
    std::u16string failing;
    std::u16string succeeding;
    for (int i = 0; i < 200; ++i) {
        failing += u"*a";
        succeeding += u"*a";
    }
    failing += u"*b";
    succeeding += u"*";
    EXPECT_FALSE(matchesWildcard(name, failing));
    EXPECT_TRUE(matchesWildcard(name, succeeding));
    // With a 'b' appended the failing pattern matches, so the fast path must still find real
    // matches.
    EXPECT_TRUE(matchesWildcard(name + u"b", failing));
}

} // namespace
