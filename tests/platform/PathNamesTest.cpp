/*
 * Checks the path-name conversion of a Wine prefix against short names that Wine itself produced
 * and against files laid out on disk. A parameter table feeds long names to wineShortName one case
 * at a time. The fixture then writes two files into a TestPrefix, installs it, and asks the
 * current Machine's PathNames for the long and short forms of whole paths. The expected results
 * fix how separators, case, '..' parts and legal 8.3 names come through. They also require that a
 * path which cannot be resolved gives an empty result for both forms.
 */
#include "PrefixPathNames.h"

#include "TestPrefix.h"

#include <platform/Machine.h>
#include <platform/PathNames.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Pairs a long name with the short name expected for it; both point at string literals, so they
// live for the whole program.
struct ShortNameCase
{
    const char16_t *longName;
    const char16_t *shortName;
};

class WineShortNameTest : public testing::TestWithParam<ShortNameCase>
{};

// Short names Wine 8 gave these long names in a prefix.
INSTANTIATE_TEST_SUITE_P(WineNames, WineShortNameTest,
                         testing::Values(ShortNameCase{u"Program Files", u"PROG~FBU"},
                                         ShortNameCase{u"Program Files (x86)", u"PROG~5P2"},
                                         ShortNameCase{u"ProgramData", u"PROG~BDQ"},
                                         ShortNameCase{u"Common Files", u"COMM~CP1"},
                                         ShortNameCase{u"Internet Explorer", u"INTE~H1A"},
                                         ShortNameCase{u"Documents", u"DOCU~OWL"},
                                         ShortNameCase{u"WindowsPowerShell", u"WIND~4EX"},
                                         ShortNameCase{u"Some Document.text", u"SOME~VZU.TEX"},
                                         ShortNameCase{u"a.b.c", u"A_B~~54C.C"},
                                         ShortNameCase{u"x y", u"X_Y~~R0B"},
                                         ShortNameCase{u"ab.cdef", u"AB~~~52F.CDE"},
                                         ShortNameCase{u".hidden", u"_HID~45N"},
                                         ShortNameCase{u"...dots", u"__~~~FAK.DOT"},
                                         ShortNameCase{u"file+name.txt", u"FILE~AVC.TXT"},
                                         ShortNameCase{u"tilde~name.txt", u"TILD~1Z5.TXT"},
                                         ShortNameCase{u"na\u00efve.txt", u"NA_V~2JE.TXT"},
                                         ShortNameCase{u"r\u00e9sum\u00e9.doc", u"R_SU~IQY.DOC"},
                                         ShortNameCase{u"\u00dcn\u00efcode Ordner", u"_N_C~F5K"},
                                         ShortNameCase{u"MixedCase Name", u"MIXE~DZ1"},
                                         ShortNameCase{u"mixedcase name", u"MIXE~DZ1"},
                                         ShortNameCase{u"Setup Log 95.txt", u"SETU~F02.TXT"},
                                         ShortNameCase{u"Setup Log 2120.txt", u"SETU~F02.TXT"},
                                         // Legal 8.3 names are their own short names, case kept.
                                         ShortNameCase{u"lower.txt", u"lower.txt"},
                                         ShortNameCase{u"UPPER.TXT", u"UPPER.TXT"},
                                         ShortNameCase{u"Desktop", u"Desktop"}));

// Both sides go through toUtf8 so that gtest prints a failing pair as text rather than as UTF-16
// code units. The table shows that case does not change the result (MixedCase Name and mixedcase
// name both give MIXE~DZ1) and that different long names can share one short name (Setup Log
// 95.txt and Setup Log 2120.txt).
TEST_P(WineShortNameTest, MatchesWine)
{
    EXPECT_EQ(toUtf8(wineShortName(GetParam().longName)), toUtf8(GetParam().shortName));
}

class PathNamesTest : public testing::Test
{
protected:
    // The files must exist before install(); every path test below resolves against Some Folder,
    // which holds one long-named entry and one 8.3-legal entry.
    void SetUp() override
    {
        m_prefix.writeFile("Program Files/Some Folder/Some Document.text");
        m_prefix.writeFile("Program Files/Some Folder/lower.txt");
        m_prefix.install();
    }

    // Fetched through Machine::current() on each call rather than stored, so the expectations rely
    // on that machine seeing the installed prefix.
    const PathNames &names() const { return Machine::current().pathNames(); }

    TestPrefix m_prefix;
};

TEST_F(PathNamesTest, LongFormReplacesShortNamesAndTakesTheSpellingOnDisk)
{
    // Short parts match regardless of case and are replaced by the name on disk; a long part
    // written in other case (some folder) also takes the disk spelling.
    EXPECT_EQ(names().longPathName(u"c:\\PROG~FBU\\some folder\\SOME~VZU.TEX"),
              u"c:\\Program Files\\Some Folder\\Some Document.text");
    // A trailing separator survives, and SOME~TBR resolves to Some Folder in this prefix.
    EXPECT_EQ(names().longPathName(u"C:/prog~fbu/SOME~TBR/"),
              u"C:/Program Files/Some Folder/"); // separators stay as written
    // A '..' part is kept as written rather than folded away, while LOWER.TXT still takes the disk
    // spelling lower.txt.
    EXPECT_EQ(names().longPathName(u"C:\\Program Files\\Some Folder\\..\\Some Folder\\LOWER.TXT"),
              u"C:\\Program Files\\Some Folder\\..\\Some Folder\\lower.txt");
    // A bare drive root comes back unchanged.
    EXPECT_EQ(names().longPathName(u"C:\\"), u"C:\\");
}

TEST_F(PathNamesTest, ShortFormKeepsLegalNamesAsWritten)
{
    // Long parts get their short names even when written in other case, as program files becomes
    // PROG~FBU.
    EXPECT_EQ(names().shortPathName(u"C:\\program files\\Some Folder\\Some Document.text"),
              u"C:\\PROG~FBU\\SOME~TBR\\SOME~VZU.TEX");
    // Unlike the long form, a part that is already a legal 8.3 name keeps the case it was written
    // in, so LOWER.TXT is not replaced by lower.txt from disk.
    EXPECT_EQ(names().shortPathName(u"C:\\Program Files\\Some Folder\\LOWER.TXT"),
              u"C:\\PROG~FBU\\SOME~TBR\\LOWER.TXT");
}

TEST_F(PathNamesTest, MissingOrUnusablePathsHaveNoForm)
{
    for (const std::u16string_view path : {u"C:\\PROGRA~1", u"C:\\Program Files\\missing.txt",
                                           u"C:\\Program Files\\Some Folder\\lower.txt\\below",
                                           u"Q:\\", u"relative\\path", u"", u"C:"}) {
        EXPECT_FALSE(names().longPathName(path)) << toUtf8(path);
        EXPECT_FALSE(names().shortPathName(path)) << toUtf8(path);
    }
}

} // namespace
