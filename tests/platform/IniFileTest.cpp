// Reading INI files the way Windows' profile functions read them. The fixture and most expected
// results are what GetPrivateProfileStringW, GetPrivateProfileSectionW and GetPrivateProfileIntW
// returned for the same text under Wine.

#include <ScopedEffectiveUser.h>
#include <TestPrefix.h>

#include <platform/FileSystem.h>
#include <platform/IniFile.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Wine's fixture, with CRLF line ends.
const std::string windowsFixture = "; leading comment\r\n"
                                   "  [ Section1 ]  \r\n"
                                   "key1 = value1  \r\n"
                                   "KEY1=dup\r\n"
                                   " key2=  \"quoted value\"  \r\n"
                                   "key3='single'\r\n"
                                   "key4=\"unbalanced\r\n"
                                   "key5=value ; not a comment?\r\n"
                                   "noequals line\r\n"
                                   "=emptykey\r\n"
                                   "key6=\r\n"
                                   "  key7  =  spaced  \r\n"
                                   "#hashcomment=1\r\n"
                                   "key8=\"\" \r\n"
                                   "key9 = \"a\"b\" \r\n"
                                   "[Dup]\r\n"
                                   "a=1\r\n"
                                   "c=first\r\n"
                                   "c=second\r\n"
                                   "[Empty]\r\n"
                                   "[Dup]\r\n"
                                   "b=2\r\n"
                                   "[Int]\r\n"
                                   "i1=123\r\n"
                                   "i2=  -45\r\n"
                                   "i3=0x10\r\n"
                                   "i4=12abc\r\n"
                                   "i5=abc\r\n"
                                   "i6=\r\n"
                                   "i7=4294967296\r\n"
                                   "i8=+7\r\n"
                                   "i9= 3 4\r\n"
                                   "i10=\"-1\"\r\n"
                                   "i11=0xFFFFFFFF\r\n";

// Converts each UTF-16 text to UTF-8 in order, so lists from section(), sectionNames() and
// keyNames() compare against plain std::string literals and print readably when an expectation
// fails.
std::vector<std::string> utf8(const std::vector<std::u16string> &texts)
{
    std::vector<std::string> result;
    for (const std::u16string &text : texts)
        result.push_back(toUtf8(text));
    return result;
}

// --- GetPrivateProfileStringW ----------------------------------------------------------------

struct StringCase
{
    const char *section;
    const char *key;
    const char *defaultValue;
    // The UTF-8 form of what string() must return; the result is converted back with toUtf8()
    // before the comparison.
    const char *expected;
};

// Googletest calls this overload to show a row in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const StringCase &row, std::ostream *out)
{
    *out << "[" << row.section << "] " << row.key << " -> \"" << row.expected << "\"";
}

// Empty fixture: each row arrives through GetParam(), and the text is parsed inside the test.
class StringLookup : public testing::TestWithParam<StringCase>
{};

TEST_P(StringLookup, GivesWhatWindowsGives)
{
    // fromBytes() parses the CRLF fixture from memory, so no file on disk is involved.
    const IniFile file = IniFile::fromBytes(windowsFixture);
    const StringCase &row = GetParam();
    EXPECT_EQ(toUtf8(file.string(u16(row.section), u16(row.key), u16(row.defaultValue))),
              row.expected);
}

// Rows follow the fixture. string() trims the value and strips one pair of matching outer quotes
// (key2, key3, key8, key9) but keeps an unbalanced one (key4) and a ';' inside a value (key5). A
// '#' line is an ordinary key, and a line without '=' has no key. A returned default loses its
// trailing spaces while leading spaces and a tab stay: '  dflt  ' gives '  dflt'.
INSTANTIATE_TEST_SUITE_P(
        WindowsFixture, StringLookup,
        testing::Values(StringCase{"Section1", "key1", "-", "value1"},
                        StringCase{"SECTION1", "Key1", "-",
                                   "value1"}, // names without regard to case
                        StringCase{"section1", "KEY2", "-", "quoted value"}, // outer quotes removed
                        StringCase{"Section1", "key3", "-", "single"},
                        StringCase{"Section1", "key4", "-", "\"unbalanced"},
                        StringCase{"Section1", "key5", "-", "value ; not a comment?"},
                        StringCase{"Section1", "noequals line", "-", "-"}, // no key
                        StringCase{"Section1", "", "-", "emptykey"},
                        StringCase{"Section1", "key6", "-", ""}, // an empty value is no default
                        StringCase{"Section1", "key7", "-", "spaced"},
                        StringCase{"Section1", "#hashcomment", "-", "1"},
                        StringCase{"Section1", "key8", "-", ""},
                        StringCase{"Section1", "key9", "-", "a\"b"},
                        StringCase{"Section1", "; leading comment", "-", "-"},
                        StringCase{"Section1", "missing", "  dflt  ", "  dflt"},
                        StringCase{"Nowhere", "key1", "dflt\t ", "dflt\t"},
                        StringCase{"Dup", "c", "-", "first"},
                        StringCase{"Dup", "b", "-", "-"}, // the second [Dup] is never searched
                        StringCase{"Empty", "a", "-", "-"}),
        [](const testing::TestParamInfo<StringCase> &info) {
            // Names are built from the index because the section and key strings hold spaces, '#'
            // or nothing, which googletest does not accept in a test name.
            return "Row" + std::to_string(info.index);
        });

TEST(IniFile, StringIsCutToTheBufferSize)
{
    const IniFile file = IniFile::fromBytes(windowsFixture);
    // The size counts the terminating NUL, as a Windows buffer would, so 4 leaves room for 3
    // characters and 'value1' becomes 'val'; 7 is the first size that fits all six.
    EXPECT_EQ(file.string(u"Section1", u"key1", u"", 4), u"val");
    EXPECT_EQ(file.string(u"Section1", u"key1", u"", 7), u"value1");
    // With 1 only the NUL fits, and 0 gives an empty result rather than failing.
    EXPECT_EQ(file.string(u"Section1", u"key1", u"", 1), u"");
    EXPECT_EQ(file.string(u"Section1", u"key1", u"", 0), u"");
    // A default is cut the same way as a found value.
    EXPECT_EQ(file.string(u"Section1", u"missing", u"default", 4), u"def");
}

TEST(IniFile, ValueTellsAnEmptyValueFromAMissingKey)
{
    const IniFile file = IniFile::fromBytes(windowsFixture);
    // value() gives an empty string for a key with nothing after '=', but nullopt for a missing
    // key or section; string() with an empty default cannot tell these apart.
    EXPECT_EQ(file.value(u"Section1", u"key6"), std::u16string());
    EXPECT_EQ(file.value(u"Section1", u"missing"), std::nullopt);
    EXPECT_EQ(file.value(u"Missing", u"key6"), std::nullopt);
}

// --- GetPrivateProfileSectionW and the name lists ---------------------------------------------

TEST(IniFile, SectionGivesItsLinesWholeWithoutComments)
{
    const IniFile file = IniFile::fromBytes(windowsFixture);
    // Each line comes back as key=value with whitespace trimmed around the key, the '=' and the
    // value, but with its quotes kept, unlike string(); lines without '=' and the '#' line are
    // included.
    const std::vector<std::string> expected = {
            "key1=value1",   "KEY1=dup",          "key2=\"quoted value\"",
            "key3='single'", "key4=\"unbalanced", "key5=value ; not a comment?",
            "noequals line", "=emptykey",         "key6=",
            "key7=spaced",   "#hashcomment=1",    "key8=\"\"",
            "key9=\"a\"b\""};
    EXPECT_EQ(utf8(file.section(u"section1")), expected);
    // Lines come only from the first [Dup], keeping both 'c' lines, while b=2 under the second
    // header is left out.
    EXPECT_EQ(utf8(file.section(u"DUP")), (std::vector<std::string>{"a=1", "c=first", "c=second"}));
    EXPECT_TRUE(file.section(u"Empty").empty());
    // section() is empty both for [Empty] and for an absent section, so hasSection() is what tells
    // them apart.
    EXPECT_TRUE(file.hasSection(u"empty"));
    EXPECT_TRUE(file.section(u"Missing").empty());
    EXPECT_FALSE(file.hasSection(u"Missing"));
}

TEST(IniFile, SectionIsCutToTheBufferSizeAsWindowsCutsIt)
{
    // With 12, the line's NUL and the list's final NUL leave 10 characters, hence 'key1=value';
    // with 17 the first line takes 12, leaving 5, which holds 'KEY' plus both NULs.
    const IniFile file = IniFile::fromBytes(windowsFixture);
    // "key1=value1" does not fit into 12 characters with its NUL and the final NUL.
    EXPECT_EQ(utf8(file.section(u"Section1", 12)), std::vector<std::string>{"key1=value"});
    // The first line fits exactly; the next one is shortened to what remains.
    EXPECT_EQ(utf8(file.section(u"Section1", 17)),
              (std::vector<std::string>{"key1=value1", "KEY"}));
    // With 2 only the two final NULs fit, so no line is given; 0 gives nothing as well.
    EXPECT_TRUE(file.section(u"Section1", 2).empty());
    EXPECT_TRUE(file.section(u"Section1", 0).empty());
}

TEST(IniFile, NameListsKeepRepeatsAndFileOrder)
{
    const IniFile file = IniFile::fromBytes(windowsFixture);
    // Every header is listed in file order, so Dup appears twice even though lookups search only
    // the first one.
    EXPECT_EQ(utf8(file.sectionNames()),
              (std::vector<std::string>{"Section1", "Dup", "Empty", "Dup", "Int"}));
    // KEY1 stays beside key1, and '=emptykey' gives an empty key, but 'noequals line' is left out
    // because it has no '='.
    const std::vector<std::string> keys = {"key1", "KEY1", "key2", "key3",         "key4", "key5",
                                           "",     "key6", "key7", "#hashcomment", "key8", "key9"};
    EXPECT_EQ(utf8(file.keyNames(u"Section1")), keys);
    EXPECT_TRUE(file.keyNames(u"Missing").empty());
}

// --- GetPrivateProfileIntW ------------------------------------------------------------------

struct IntegerCase
{
    const char *key;
    // The unsigned 32-bit result integer() returns, with negative numbers wrapped.
    std::uint32_t expected;
};

void PrintTo(const IntegerCase &row, std::ostream *out)
{
    *out << row.key << " -> " << row.expected;
}

class IntegerLookup : public testing::TestWithParam<IntegerCase>
{};

TEST_P(IntegerLookup, ReadsNumbersAsWindowsDoes)
{
    const IniFile file = IniFile::fromBytes(windowsFixture);
    // The default 77 comes back only for an empty value (i6) or a missing key; text without a
    // leading number (i5) gives 0. A leading sign, decimal digits or 0x hex are read up to the
    // first other character (i4 gives 12, i9 gives 3), after outer quotes are removed (i10).
    // Negatives wrap: -45 gives 2^32 - 45 = 4294967251, and 4294967296 (i7) comes out as 0.
    EXPECT_EQ(file.integer(u"Int", u16(GetParam().key), 77), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WindowsFixture, IntegerLookup,
                         testing::Values(IntegerCase{"i1", 123}, IntegerCase{"i2", 4294967251U},
                                         IntegerCase{"i3", 16}, IntegerCase{"i4", 12},
                                         IntegerCase{"i5", 0}, IntegerCase{"i6", 77},
                                         IntegerCase{"i7", 0}, IntegerCase{"i8", 7},
                                         IntegerCase{"i9", 3}, IntegerCase{"i10", 4294967295U},
                                         IntegerCase{"i11", 4294967295U},
                                         IntegerCase{"missing", 77}));

TEST(IniFile, IntegerDefaultIsReturnedAsUnsigned)
{
    // A default-constructed IniFile has no sections, so the default is returned, and -2 comes back
    // as 2^32 - 2 = 4294967294.
    EXPECT_EQ(IniFile().integer(u"Int", u"i1", -2), 4294967294U);
}

// --- Line structure -------------------------------------------------------------------------

struct LayoutCase
{
    const char *what;
    // Raw file content that may hold embedded NULs, hence a std::string rather than a C string.
    std::string bytes;
    const char *section;
    std::vector<std::string> lines; // what section() gives
};

void PrintTo(const LayoutCase &row, std::ostream *out)
{
    *out << row.what;
}

class LineLayout : public testing::TestWithParam<LayoutCase>
{};

TEST_P(LineLayout, SplitsAndTrimsLikeWindows)
{
    const IniFile file = IniFile::fromBytes(GetParam().bytes);
    // The row's description is streamed into the failure message, so it says which layout failed.
    EXPECT_EQ(utf8(file.section(u16(GetParam().section))), GetParam().lines) << GetParam().what;
}

// Line ends may be LF, CR or CRLF, and the last line needs none. Lines before the first header,
// and those under '[]', belong to the section named by an empty string; only the first such
// section is searched. A header name ends at its last ']' and any text after it is ignored; a
// header with no ']' stays an ordinary line. The NUL row passes the length 17 explicitly, because
// the literal constructor would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
        Table, LineLayout,
        testing::Values(
                LayoutCase{"LF line ends", "[s]\na=1\nb=2\n", "s", {"a=1", "b=2"}},
                LayoutCase{"CR line ends only", "[s]\ra=1\rb=2", "s", {"a=1", "b=2"}},
                LayoutCase{"last line without line end", "[s]\r\na=1\r\nb", "s", {"a=1", "b"}},
                LayoutCase{"tabs and inner spaces",
                           "[s]\n\tmy key \t=\t v 1 \t\n",
                           "s",
                           {"my key=v 1"}},
                LayoutCase{"lines before the first header",
                           "orphan=1\n[Top]\nx=2\n",
                           "",
                           {"orphan=1"}},
                LayoutCase{"text after the closing bracket", "[s] trailing\na=1\n", "s", {"a=1"}},
                LayoutCase{"the last bracket closes the name", "[a]b]\nx=1\n", "a]b", {"x=1"}},
                LayoutCase{"header without closing bracket is a line",
                           "[s]\n[broken\na=1\n",
                           "s",
                           {"[broken", "a=1"}},
                LayoutCase{"empty section name", "x=0\n[]\na=1\n", "", {"x=0"}},
                LayoutCase{"blank and comment lines vanish",
                           "[s]\n\n   \n ;c=1\n;\na=1\n",
                           "s",
                           {"a=1"}},
                LayoutCase{"a NUL ends the line",
                           std::string("[s]\na=1\0junk\nb=2\n", 17),
                           "s",
                           {"a=1", "b=2"}},
                LayoutCase{"control-Z at the end", "[s]\na=1\n\x1A", "s", {"a=1"}},
                LayoutCase{"non-ASCII section names fold case",
                           "[\xC3\x84rger]\na=1\n",
                           "\xC3\xA4RGER",
                           {"a=1"}}));

// --- Encodings ------------------------------------------------------------------------------

std::string utf16(std::u16string_view text, bool littleEndian)
{
    // The byte order mark comes first: FF FE for little-endian, FE FF for big-endian.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // Each UTF-16 unit is split into two bytes in the chosen order: 'A' (0x0041) becomes 41 00
        // little-endian and 00 41 big-endian. Characters beyond the BMP already arrive as two
        // surrogate units.
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes.push_back(littleEndian ? low : high);
        bytes.push_back(littleEndian ? high : low);
    }
    return bytes;
}

struct EncodingCase
{
    const char *what;
    std::string bytes;
    // The encoding that encoding() must report after detection.
    IniFile::Encoding encoding;
    std::u16string name; // value of [Sec] name
};

void PrintTo(const EncodingCase &row, std::ostream *out)
{
    *out << row.what;
}

class Encodings : public testing::TestWithParam<EncodingCase>
{};

TEST_P(Encodings, AreRecognisedAndDecoded)
{
    const IniFile file = IniFile::fromBytes(GetParam().bytes);
    EXPECT_EQ(file.encoding(), GetParam().encoding);
    // Section 'sec' and key 'NAME' differ in case from '[Sec]' and 'name', so case-insensitive
    // matching is checked on decoded text too.
    EXPECT_EQ(file.string(u"sec", u"NAME", u"missing"), GetParam().name);
    // 'other' follows the non-ASCII line, which shows that decoding kept that line's end and what
    // comes after it.
    EXPECT_EQ(file.string(u"sec", u"other", u"missing"), u"x");
}

// Holds two non-ASCII characters, é and the euro sign, which each row encodes differently: as
// UTF-16 units, as UTF-8 sequences or as the Windows-1252 bytes E9 and 80.
const std::u16string cafeText = u"[Sec]\r\nname=caf\u00E9 \u20AC\r\nother=x\r\n";

// A dangling final byte of UTF-16 is dropped. Without a mark, bytes that are not valid UTF-8, such
// as the overlong C0 AF, send the file to Windows-1252, where an unassigned byte like 81 keeps its
// value as a code point. With the UTF-8 mark, invalid bytes become U+FFFD instead and the encoding
// stays UTF-8.
INSTANTIATE_TEST_SUITE_P(
        Table, Encodings,
        testing::Values(
                EncodingCase{"UTF-16LE with mark", utf16(cafeText, true),
                             IniFile::Encoding::Utf16LittleEndian, u"caf\u00E9 \u20AC"},
                EncodingCase{"UTF-16BE with mark", utf16(cafeText, false),
                             IniFile::Encoding::Utf16BigEndian, u"caf\u00E9 \u20AC"},
                EncodingCase{"UTF-16LE with a dangling last byte", utf16(cafeText, true) + "\x41",
                             IniFile::Encoding::Utf16LittleEndian, u"caf\u00E9 \u20AC"},
                EncodingCase{"UTF-8 with mark", "\xEF\xBB\xBF" + toUtf8(cafeText),
                             IniFile::Encoding::Utf8WithMark, u"caf\u00E9 \u20AC"},
                EncodingCase{"UTF-8 without mark", toUtf8(cafeText), IniFile::Encoding::Utf8,
                             u"caf\u00E9 \u20AC"},
                EncodingCase{"UTF-8 beyond the BMP", "[Sec]\nname=\xF0\x9F\x98\x80\nother=x\n",
                             IniFile::Encoding::Utf8, u"\U0001F600"},
                EncodingCase{"Windows-1252", "[Sec]\r\nname=caf\xE9 \x80\r\nother=x\r\n",
                             IniFile::Encoding::Windows1252, u"caf\u00E9 \u20AC"},
                EncodingCase{"Windows-1252 unassigned byte", "[Sec]\nname=\x81\x9F\nother=x\n",
                             IniFile::Encoding::Windows1252, u"\u0081\u0178"},
                EncodingCase{"mark, then broken UTF-8", "\xEF\xBB\xBF[Sec]\nname=a\xE9z\nother=x\n",
                             IniFile::Encoding::Utf8WithMark, u"a\uFFFDz"},
                EncodingCase{"overlong UTF-8 is not UTF-8", "[Sec]\nname=\xC0\xAF\nother=x\n",
                             IniFile::Encoding::Windows1252, u"\u00C0\u00AF"}));

// --- Bad input ------------------------------------------------------------------------------

TEST(IniFile, EmptyFileHasNothing)
{
    // Empty input counts as Loaded rather than as a failure; it just has no sections, so lookups
    // give their defaults.
    const IniFile file = IniFile::fromBytes("");
    EXPECT_EQ(file.status(), IniFile::LoadStatus::Loaded);
    EXPECT_EQ(file.string(u"Info", u"Title", u"Error: No title given"), u"Error: No title given");
    EXPECT_TRUE(file.section(u"files").empty());
    EXPECT_TRUE(file.sectionNames().empty());
}

TEST(IniFile, BinaryGarbageIsReadWithoutHarm)
{
    // Deterministic noise with many brackets, equals signs, NULs and line ends, in every
    // encoding the reader recognises.
    std::uint32_t state = 12345;
    std::string noise;
    for (int index = 0; index < 20000; ++index) {
        // A fixed linear congruential step from a fixed seed gives the same 20000 bytes on every
        // run, so a failure can be reproduced.
        state = state * 1103515245U + 12345U;
        // Bits 16 to 23 of the state become the byte.
        const unsigned byte = (state >> 16) & 0xFF;
        const char special[] = {'[', ']', '=', '\0', '\r', '\n', ';', '"'};
        // Bytes below 64, a quarter of all values, are replaced by one of the eight characters
        // that shape INI text, so headers, keys, NULs and line ends turn up often.
        noise.push_back(byte < 64 ? special[byte % 8] : static_cast<char>(byte));
    }
    // The same noise is read with no mark and behind each of the three marks, so detection and the
    // UTF-16LE, UTF-16BE and UTF-8 decoders all see it.
    for (const std::string &prefix : {std::string(), std::string("\xFF\xFE"),
                                      std::string("\xFE\xFF"), std::string("\xEF\xBB\xBF")}) {
        const IniFile file = IniFile::fromBytes(prefix + noise);
        EXPECT_EQ(file.status(), IniFile::LoadStatus::Loaded);
        for (const std::u16string &name : file.sectionNames()) {
            for (const std::u16string &line : file.section(name))
                EXPECT_EQ(line.find(u'\0'), std::u16string::npos);
            for (const std::u16string &key : file.keyNames(name))
                EXPECT_TRUE(file.value(name, key).has_value());
        }
        // Beyond the names the file has, a section name the file does not have must still give the
        // default.
        EXPECT_EQ(file.string(u"\uFFFF", u"x", u"d"), u"d");
    }
}

// --- Loading files --------------------------------------------------------------------------

class IniFileLoading : public testing::Test
{
protected:
    // Installs this test's prefix before the body runs; the tests below reach it through
    // hostPath() or as drive C:.
    void SetUp() override { m_prefix.install(); }
    const TestPrefix &prefix() const { return m_prefix; }

private:
    TestPrefix m_prefix;
};

TEST_F(IniFileLoading, ReadsAHostFile)
{
    // writeFile() takes a path relative to the prefix folder, and hostPath() turns it into the
    // host path that load() reads.
    prefix().writeFile("data/a.ini", "[Info]\nTitle=From disk\n");
    const IniFile file = IniFile::load(prefix().hostPath("data/a.ini"));
    EXPECT_EQ(file.status(), IniFile::LoadStatus::Loaded);
    EXPECT_EQ(file.string(u"info", u"title", u""), u"From disk");
}

TEST_F(IniFileLoading, ReadsAWindowsPathWithoutRegardToCase)
{
    prefix().writeFile("Program Files/Tool/Settings.INI", "[Info]\nTitle=Windows path\n");
    // This overload takes a Windows path and the machine's file system; every component differs in
    // case from the file written under the prefix.
    const IniFile file = IniFile::load(Machine::current().fileSystem(),
                                       u"c:\\PROGRAM FILES\\tool\\settings.ini");
    EXPECT_EQ(file.status(), IniFile::LoadStatus::Loaded);
    EXPECT_EQ(file.string(u"Info", u"Title", u""), u"Windows path");
}

struct RefusalCase
{
    const char *what;
    std::string (*arrange)(const TestPrefix &prefix); // makes the case, returns the path to load
    IniFile::LoadStatus status;
};

void PrintTo(const RefusalCase &row, std::ostream *out)
{
    *out << row.what;
}

// Combines the loading fixture with a parameter, so each row gets its own freshly installed
// prefix.
class Refusals : public IniFileLoading, public testing::WithParamInterface<RefusalCase>
{};

TEST_P(Refusals, LeaveAnEmptyFileAndSayWhy)
{
    // arrange() runs inside the test, so its links, folders and files land in this test's prefix.
    const IniFile file = IniFile::load(GetParam().arrange(prefix()));
    EXPECT_EQ(file.status(), GetParam().status);
    // A refused load behaves as an empty file: no sections, and both string() and integer() give
    // their defaults.
    EXPECT_TRUE(file.sectionNames().empty());
    EXPECT_EQ(file.string(u"Info", u"Title", u"dflt"), u"dflt");
    EXPECT_EQ(file.integer(u"Info", u"Count", 5), 5U);
}

// An empty path counts as Missing, and /dev/zero, which never ends, is refused as NotAFile.
INSTANTIATE_TEST_SUITE_P(
        Table, Refusals,
        testing::Values(RefusalCase{"missing file",
                                    [](const TestPrefix &prefix) {
                                        return prefix.hostPath("nothing/here.ini");
                                    },
                                    IniFile::LoadStatus::Missing},
                        RefusalCase{"empty path", [](const TestPrefix &) { return std::string(); },
                                    IniFile::LoadStatus::Missing},
                        RefusalCase{"link to a missing file",
                                    [](const TestPrefix &prefix) {
                                        // The link's target is never created, so the link dangles;
                                        // that is reported as Missing, not NotAFile.
                                        prefix.makeLink("dangling.ini",
                                                        prefix.hostPath("gone.ini"));
                                        return prefix.hostPath("dangling.ini");
                                    },
                                    IniFile::LoadStatus::Missing},
                        RefusalCase{"folder",
                                    [](const TestPrefix &prefix) {
                                        // A folder is refused even though its name ends in .ini.
                                        prefix.makeFolder("folder.ini");
                                        return prefix.hostPath("folder.ini");
                                    },
                                    IniFile::LoadStatus::NotAFile},
                        RefusalCase{"endless device",
                                    [](const TestPrefix &) { return std::string("/dev/zero"); },
                                    IniFile::LoadStatus::NotAFile},
                        RefusalCase{"4 GiB file",
                                    [](const TestPrefix &prefix) {
                                        // A file of exactly sizeLimit bytes is already TooLarge,
                                        // so the largest accepted size is one byte below the
                                        // limit.
                                        prefix.writeSparseFile("huge.ini", IniFile::sizeLimit);
                                        return prefix.hostPath("huge.ini");
                                    },
                                    IniFile::LoadStatus::TooLarge}));

TEST_F(IniFileLoading, RespectsASmallerSizeLimit)
{
    prefix().writeFile("small.ini", "[a]\nb=c\n");
    // The file is 8 bytes, '[a]\n' and 'b=c\n', so a limit of 8 refuses it and 9 accepts it: the
    // size must be below the limit.
    EXPECT_EQ(IniFile::load(prefix().hostPath("small.ini"), 8).status(),
              IniFile::LoadStatus::TooLarge);
    EXPECT_EQ(IniFile::load(prefix().hostPath("small.ini"), 9).status(),
              IniFile::LoadStatus::Loaded);
}

TEST_F(IniFileLoading, UnreadableFileIsNotReportedAsLoaded)
{
    prefix().writeFile("locked.ini", "[a]\nb=c\n");
    // This overload of permissions() reports failure through the error_code instead of throwing,
    // and the assertion stops the test if the permissions could not be cleared.
    std::error_code error;
    std::filesystem::permissions(prefix().hostPath("locked.ini"), std::filesystem::perms::none,
                                 error);
    ASSERT_FALSE(error);
    // Root reads any file, so as root the test acts as another user who owns the prefix.
    constexpr uid_t nobody = 65534;
    const bool rootUser = ::geteuid() == 0;
    if (rootUser) {
        // lchown() changes links themselves, not their targets. With the prefix and every entry
        // below it owned by nobody, its folders stay reachable after the switch, while locked.ini,
        // with no permissions, still cannot be read.
        ASSERT_EQ(::lchown(prefix().path().c_str(), nobody, nobody), 0);
        for (const auto &entry : std::filesystem::recursive_directory_iterator(prefix().path()))
            ASSERT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
    }
    // The optional holds a user switch only when running as root; switched() reports whether
    // acting as nobody worked.
    std::optional<ScopedEffectiveUser> user;
    // Without the switch, root would read the file, so the test is skipped rather than giving a
    // wrong result.
    if (rootUser && !user.emplace(nobody, nobody).switched())
        GTEST_SKIP() << "cannot act as another user";
    const IniFile file = IniFile::load(prefix().hostPath("locked.ini"));
    // Resetting the optional ends the scoped user right after the load, so only the load runs as
    // the other user.
    user.reset();
    // A file that exists but cannot be read is Unreadable, distinct from Missing, and lookups give
    // their defaults.
    EXPECT_EQ(file.status(), IniFile::LoadStatus::Unreadable);
    EXPECT_EQ(file.string(u"a", u"b", u"d"), u"d");
}

} // namespace
