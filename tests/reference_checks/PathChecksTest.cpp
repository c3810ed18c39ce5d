/*
 * Runs the reference_checks path functions against one test prefix that is built once for the
 * whole suite. The functions under test cover file, folder, command, icon and drive references,
 * the character and quoting helpers, search-path and long-name lookups, and shortcut targets.
 * SetUpTestSuite creates the prefix before any fixture test runs, and every fixture test shares
 * it; one test adds a folder of its own to it. Table tests stream each input with its failure. The
 * two parameterized suites reuse the fixture and name their cases through PrintTo.
 */
#include <reference_checks/PathChecks.h>

#include <platform/Machine.h>
#include <platform/ShellLinks.h>

#include <RegistryFiles.h>
#include <TestPrefix.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

// Readable table rows in test names and failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A prefix with a few programs, a removable drive A:, a CD-ROM drive D: and no drive Q:.
class PathChecksTest : public testing::Test
{
protected:
    // Runs once before the suite's first test. install() comes last, after every file, drive link
    // and registry file is in place.
    static void SetUpTestSuite()
    {
        s_prefix = new TestPrefix;
        s_prefix->writeFile("windows/notepad.exe");
        s_prefix->writeFile("windows/system32/cmd.exe");
        s_prefix->writeFile("Program Files/App Dir/app.exe");
        s_prefix->makeFolder("Program Files/App Dir/Sub Folder");
        // A Unix name Windows could never give; the checks must refuse it all the same.
        s_prefix->writeFile("windows/note*pad.exe");
        // The tests expect both linked drives to classify as DriveUncheckable. For that reason a
        // missing file on a: or d: still counts as present.
        s_prefix->linkDrive('a', s_prefix->makeTopFolder("floppy"));
        s_prefix->linkDrive('d', s_prefix->makeTopFolder("cdrom"));
        // Gives D: the "cdrom" type in the machine registry. DriveClasses expects "d:\\" to be
        // uncheckable.
        s_prefix->writeTopFile("system.reg", machineRegistryFile("\n[Software\\\\Wine\\\\Drives]\n"
                                                                 "\"d:\"=\"cdrom\"\n"));
        s_prefix->install();
    }
    static void TearDownTestSuite()
    {
        // Resetting the pointer after deleting it leaves no dangling prefix for a later suite in
        // the same run.
        delete s_prefix;
        s_prefix = nullptr;
    }

    static TestPrefix *s_prefix;
};

TestPrefix *PathChecksTest::s_prefix = nullptr;

// One table row: the reference text, and whether the check should report it as present.
struct RefCase
{
    const char *ref;
    bool present;
};

TEST_F(PathChecksTest, FileReferences)
{
    // Rows cover trimming, quotes, variables, forward slashes and invalid characters. They also
    // cover missing and digit drives, uncheckable drives and UNC paths that pass without a lookup,
    // bare names found by search, and an unquoted path followed by arguments, which is refused.
    const RefCase cases[] = {
            {"", false},
            {"   ", false},
            {"C:\\Windows\\NOTEPAD.exe", true},
            {"  c:\\windows\\notepad.exe  ", true},
            {"\"%WinDir%\\notepad.exe\"", true},
            {"%windir%\\missing.exe", false},
            {"%undefined%\\notepad.exe", false},
            {"c:\\windows", true}, // folders count as found, as PathFileExistsW finds them
            {"c:/windows/notepad.exe", true},
            {"c:\\windows\\note*pad.exe", false},
            {"c:\\windows\\notepad.exe?", false},
            {"c:\\win|dows\\notepad.exe", false},
            {"c:\\windows\\notepad.exe:stream", false},
            {"c:\\windows\\sub/notepad.exe", false},
            {"q:\\windows\\notepad.exe", false},
            {"1:\\notepad.exe", false},
            {"a:\\setup\\missing.exe", true},
            {"D:\\missing.exe", true},
            {"\\\\server\\share\\missing.exe", true},
            {"notepad.exe", true},
            {"CMD.EXE", true},
            {"nothere.exe", false},
            {"system32\\cmd.exe", true},
            {"\"C:\\Program Files\\App Dir\\app.exe\"", true},
            {"c:\\program files\\app dir\\app.exe /s", false},
    };
    // Streaming the reference names the failing row. Otherwise every failure would point at this
    // same line.
    for (const RefCase &test : cases)
        EXPECT_EQ(reference_checks::fileRefExists(QString::fromUtf8(test.ref)), test.present)
                << test.ref;
}

// The finding carries a verdict, the normalized text and the path found. "Notepad.EXE" is
// normalized to "notepad.exe", and the found path is compared in lower case only.
TEST_F(PathChecksTest, FileFindingsSayWhy)
{
    EXPECT_EQ(reference_checks::findFileRef("q:\\x.exe").verdict,
              reference_checks::FileRefFinding::DriveMissing);
    EXPECT_EQ(reference_checks::findFileRef("c:\\a<b").verdict,
              reference_checks::FileRefFinding::InvalidCharacters);
    EXPECT_EQ(reference_checks::findFileRef("  ").verdict, reference_checks::FileRefFinding::Empty);

    const reference_checks::FileRefFinding onPath = reference_checks::findFileRef("Notepad.EXE");
    EXPECT_EQ(onPath.verdict, reference_checks::FileRefFinding::FoundOnSearchPath);
    EXPECT_EQ(onPath.normalized, "notepad.exe");
    EXPECT_EQ(onPath.found.toLower(), "c:\\windows\\notepad.exe");

    const reference_checks::FileRefFinding quoted =
            reference_checks::findFileRef("\"%SystemRoot%\\Notepad.exe\"");
    EXPECT_EQ(quoted.verdict, reference_checks::FileRefFinding::Found);
    EXPECT_EQ(quoted.found.toLower(), "c:\\windows\\notepad.exe");
}

// A folder reference passes when its parent folder exists. "c:\\windows\\missing.txt" passes
// because c:\windows is there, and "c:\\missing" passes because its parent is the root.
// "c:\\missing\\deeper" fails, and relative text always fails.
TEST_F(PathChecksTest, FolderReferences)
{
    const RefCase cases[] = {
            {"", false},
            {"  ", false},
            {"C:\\Windows", true},
            {"\"c:\\program files\\app dir\\sub folder\"", true},
            {"c:\\windows\\missing.txt", true}, // lies in an existing folder
            {"c:\\missing\\deeper", false},
            {"c:\\", true},
            {"c:\\missing", true}, // the drive's root is its folder
            {"%windir%\\system32\\", true},
            {"q:\\windows", false},
            {"a:\\anything", true},
            {"c:\\windows\\a*b", false},
            {"relative", false},
    };
    for (const RefCase &test : cases)
        EXPECT_EQ(reference_checks::folderRefExists(QString::fromUtf8(test.ref)), test.present)
                << test.ref;
}

// One command case: the input, the case mode, the expected return value, and the expected file and
// argument texts.
struct SplitCase
{
    const char *command;
    reference_checks::ResultCase resultCase;
    bool result;
    const char *file;
    const char *args;
};

// Names each parameterized case in gtest output by its command and case mode, so the two modes of
// one command can be told apart.
void PrintTo(const SplitCase &test, std::ostream *out)
{
    *out << test.command
         << (test.resultCase == reference_checks::ResultCase::Lower ? " (lower)" : " (as written)");
}

// Deriving from the fixture gives the parameterized cases the same prefix, built in
// SetUpTestSuite.
class CommandTargetTest : public PathChecksTest, public testing::WithParamInterface<SplitCase>
{};

// Texts longer than the checks' 1,024-unit buffer: long arguments after a present program, and a
// program part too long to test, which is unknown and so never missing.
const std::string longArguments = "/" + std::string(1100, 'a');
// The argument part is 1 + 1100 = 1101 units, which alone exceeds the 1,024-unit buffer. It must
// still come back whole.
const std::string withLongArguments = "\"C:\\Program Files\\App Dir\\app.exe\" " + longArguments;
// The text is 3 + 1100 + 4 = 1107 units. It is expected back unchanged as the file part, with a
// true result.
const std::string longProgram = "c:\\" + std::string(1100, 'p') + ".exe";

TEST_P(CommandTargetTest, SplitsAtTheFirstBlankOutsideQuotes)
{
    const SplitCase &test = GetParam();
    // Both outputs start as "old". This proves that each call overwrites them, including the
    // blank-only case, which must leave "" and "".
    QString file = "old";
    QString args = "old";
    EXPECT_EQ(reference_checks::commandTargetExists(QString::fromUtf8(test.command), file, args,
                                                    test.resultCase),
              test.result);
    EXPECT_EQ(file, QString::fromUtf8(test.file));
    EXPECT_EQ(args, QString::fromUtf8(test.args));
}

INSTANTIATE_TEST_SUITE_P(
        Commands, CommandTargetTest,
        testing::Values(
                SplitCase{"\"C:\\Program Files\\App Dir\\app.exe\" /S",
                          reference_checks::ResultCase::Lower, true,
                          "\"c:\\program files\\app dir\\app.exe\"", "/s"},
                SplitCase{"\"C:\\Program Files\\App Dir\\app.exe\" /S",
                          reference_checks::ResultCase::AsWritten, true,
                          "\"C:\\Program Files\\App Dir\\app.exe\"", "/S"},
                SplitCase{"C:\\Program Files\\App Dir\\app.exe /S",
                          reference_checks::ResultCase::Lower, false, "c:\\program",
                          "files\\app dir\\app.exe /s"},
                SplitCase{"  C:\\Windows\\Notepad.exe  ", reference_checks::ResultCase::AsWritten,
                          true, "C:\\Windows\\Notepad.exe", ""},
                SplitCase{"notepad.exe  %1", reference_checks::ResultCase::Lower, true,
                          "notepad.exe", " %1"},
                SplitCase{"c:\\windows\\missing.exe -x", reference_checks::ResultCase::Lower, false,
                          "c:\\windows\\missing.exe", "-x"},
                SplitCase{"   ", reference_checks::ResultCase::Lower, false, "", ""},
                SplitCase{withLongArguments.c_str(), reference_checks::ResultCase::AsWritten, true,
                          "\"C:\\Program Files\\App Dir\\app.exe\"", longArguments.c_str()},
                SplitCase{longProgram.c_str(), reference_checks::ResultCase::Lower, true,
                          longProgram.c_str(), ""}));

class SplitCommandLineTest : public PathChecksTest, public testing::WithParamInterface<SplitCase>
{};

// Unlike commandTargetExists, a success gives the file without quotes. A failure clears both
// outputs. A command with no blank after its last slash fails, because no split point is left to
// probe, as in "c:\\windows\\notepad.exe" and "/x".
TEST_P(SplitCommandLineTest, ProbesBeforeTheLastSlash)
{
    const SplitCase &test = GetParam();
    QString file = "old";
    QString args = "old";
    EXPECT_EQ(reference_checks::splitCommandLine(QString::fromUtf8(test.command), file, args,
                                                 test.resultCase),
              test.result);
    EXPECT_EQ(file, QString::fromUtf8(test.file));
    EXPECT_EQ(args, QString::fromUtf8(test.args));
}

INSTANTIATE_TEST_SUITE_P(
        Commands, SplitCommandLineTest,
        testing::Values(SplitCase{"C:\\Program Files\\App Dir\\app.exe /S",
                                  reference_checks::ResultCase::Lower, true,
                                  "c:\\program files\\app dir\\app.exe", "/s"},
                        SplitCase{"C:\\Program Files\\App Dir\\app.exe /S",
                                  reference_checks::ResultCase::AsWritten, true,
                                  "C:\\Program Files\\App Dir\\app.exe", "/S"},
                        // The expansion brings the variable's own case in.
                        SplitCase{"%ProgramFiles%\\App Dir\\app.exe /uninstall",
                                  reference_checks::ResultCase::Lower, true,
                                  "C:\\Program Files\\app dir\\app.exe", "/uninstall"},
                        // A path written with "/": the prefixes after the last one are tried.
                        SplitCase{"c:/windows/notepad.exe -x", reference_checks::ResultCase::Lower,
                                  true, "c:/windows/notepad.exe", "-x"},
                        SplitCase{"c:\\windows\\notepad.exe", reference_checks::ResultCase::Lower,
                                  false, "", ""},
                        SplitCase{"/x", reference_checks::ResultCase::Lower, false, "", ""},
                        SplitCase{"c:\\missing\\app.exe /s", reference_checks::ResultCase::Lower,
                                  false, "", ""},
                        SplitCase{"", reference_checks::ResultCase::Lower, false, "", ""}));

// "%1" counts as present, bare or quoted. A leading "@" and a trailing ",index" are removed before
// the file is checked. An empty text and "\"\"" both fail.
TEST_F(PathChecksTest, IconReferences)
{
    const RefCase cases[] = {
            {"%1", true},
            {"\"%1\"", true},
            {"@%SystemRoot%\\notepad.exe,-101", true},
            {"@%SystemRoot%\\missing.dll,-101", false},
            {"c:\\windows\\notepad.exe,0", true},
            {"\"C:\\Windows\\Notepad.exe\"", true},
            {"notepad.exe", true},
            {"c:\\windows\\missing.ico", false},
            {"", false},
            {"\"\"", false},
    };
    for (const RefCase &test : cases)
        EXPECT_EQ(reference_checks::iconRefExists(QString::fromUtf8(test.ref)), test.present)
                << test.ref;
}

// Only "q:" and "?:" give DriveMissing. A: and d: give DriveUncheckable, and so does UNC. Relative
// and empty texts fall through to DriveCheckable.
TEST_F(PathChecksTest, DriveClasses)
{
    const std::pair<const char *, reference_checks::DriveClass> cases[] = {
            {"c:\\windows", reference_checks::DriveClass::DriveCheckable},
            {"C:", reference_checks::DriveClass::DriveCheckable},
            {"z:\\tmp", reference_checks::DriveClass::DriveCheckable},
            {"q:\\x", reference_checks::DriveClass::DriveMissing},
            {"?:\\x", reference_checks::DriveClass::DriveMissing},
            {"a:\\x", reference_checks::DriveClass::DriveUncheckable},
            {"d:\\", reference_checks::DriveClass::DriveUncheckable},
            {"\\\\server\\share\\x", reference_checks::DriveClass::DriveUncheckable},
            {"relative\\x", reference_checks::DriveClass::DriveCheckable},
            {"", reference_checks::DriveClass::DriveCheckable},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(reference_checks::classifyDrive(QString::fromUtf8(path)), expected) << path;
}

// The folder part and the final name use different sets. "/" and ":" pass before the last
// backslash but fail in the name, as "a:b" and "a/b" show. An empty name after a trailing
// backslash passes.
TEST(PathCharacters, InvalidCharactersByPart)
{
    const std::pair<const char *, bool> cases[] = {
            {"c:\\windows\\notepad.exe", false},
            {"c:/windows/notepad.exe", false}, // "/" and ":" are allowed in a folder part
            {"c:\\windows\\", false},
            {"c:\\win*\\x", true},
            {"c:\\windows\\x>y", true},
            {"c:\\windows\\a:b", true},
            {"c:\\windows\\a/b", true},
            {"x\"y", false}, // quotes are not in either set
    };
    for (const auto &[path, invalid] : cases)
        EXPECT_EQ(reference_checks::hasInvalidPathChars(QString::fromUtf8(path)), invalid) << path;

    // The first character of the set that occurs decides, not the leftmost one.
    EXPECT_EQ(reference_checks::findInvalidFolderChar("a?b*c"), 3);
    EXPECT_EQ(reference_checks::findInvalidFolderChar("abc"), -1);
    // A result of 3 is the backslash, although ':' occurs earlier at index 1.
    EXPECT_EQ(reference_checks::findInvalidNameChar("a:b\\c"), 3);
    EXPECT_EQ(reference_checks::findInvalidNameChar("abc"), -1);
}

TEST(PathCharacters, AllDigits)
{
    // The empty text counts as all digits. A sign such as "-1" does not.
    EXPECT_TRUE(reference_checks::isAllDigits(""));
    EXPECT_TRUE(reference_checks::isAllDigits("0123"));
    EXPECT_FALSE(reference_checks::isAllDigits("12a"));
    EXPECT_FALSE(reference_checks::isAllDigits("-1"));
}

TEST(PathText, Unquote)
{
    // Quotes are removed only when they enclose the whole text. A quoted path followed by
    // arguments comes back unchanged.
    EXPECT_EQ(reference_checks::unquotePath("\"c:\\a b\""), "c:\\a b");
    EXPECT_EQ(reference_checks::unquotePath("\"c:\\a b\" /s"), "\"c:\\a b\" /s");
    EXPECT_EQ(reference_checks::unquotePath("c:\\a"), "c:\\a");
    EXPECT_EQ(reference_checks::unquotePath("\"\""), "");
}

// A failed search clears the output, so "old" becomes empty. app.exe lies outside the search path,
// but isInFolders finds it in a semicolon list, passing over the missing folder first.
TEST_F(PathChecksTest, SearchPathAndLongNames)
{
    QString found = "old";
    EXPECT_TRUE(reference_checks::searchPathFor("cmd.exe", "", found));
    EXPECT_EQ(found.toLower(), "c:\\windows\\system32\\cmd.exe");
    EXPECT_FALSE(reference_checks::searchPathFor("app.exe", "", found));
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(reference_checks::isInFolders("app.exe", "c:\\missing;C:\\Program Files\\App Dir"));
    EXPECT_FALSE(reference_checks::isInFolders("cmd.exe", "C:\\Program Files\\App Dir"));

    // The drive stays as written, as GetLongPathNameW keeps it.
    EXPECT_EQ(reference_checks::longPathName("c:\\PROGRAM FILES\\app dir\\APP.EXE"),
              "c:\\Program Files\\App Dir\\app.exe");
    // A missing path gives an empty name, not the input.
    EXPECT_EQ(reference_checks::longPathName("c:\\program files\\missing.exe"), "");
    EXPECT_EQ(reference_checks::expandEnvStrings("%windir%\\x").toLower(), "c:\\windows\\x");
    // An input of 1100 units, longer than the buffer, expands to the empty text.
    EXPECT_EQ(reference_checks::expandEnvStrings(QString(1100, 'a')), "");
}

// Adds "Old Folder" to the shared prefix, so later tests also see it. setAge backdates the folder
// by an hour after each write. Each lookup after a change must still report the folder's current
// contents, whatever the name's case.
TEST_F(PathChecksTest, ChangesInAListedFolderShowAtOnce)
{
    // An old folder, whose listing the file system keeps for names in another case.
    s_prefix->writeFile("Old Folder/First.txt");
    s_prefix->setAge("Old Folder", std::chrono::hours(1));
    EXPECT_TRUE(reference_checks::fileRefExists("c:\\old folder\\first.txt"));
    EXPECT_FALSE(reference_checks::fileRefExists("c:\\old folder\\second.txt"));

    s_prefix->writeFile("Old Folder/Second.TXT");
    EXPECT_TRUE(reference_checks::fileRefExists("c:\\old folder\\second.txt"));
    s_prefix->setAge("Old Folder", std::chrono::hours(1));
    EXPECT_TRUE(reference_checks::fileRefExists("c:\\old folder\\first.txt"));
    // The file is deleted through its host path, outside the checks. The assert stops the test if
    // that fails, so the next expectation cannot pass for the wrong reason.
    ASSERT_EQ(std::remove(s_prefix->hostPath("Old Folder/First.txt").c_str()), 0);
    EXPECT_FALSE(reference_checks::fileRefExists("c:\\old folder\\first.txt"));
}

// The target is stored in upper case and must come back as the long name in the disk's case. A
// link with a missing target returns false but still fills both outputs, with empty arguments. A
// file that is not a link, and a link that does not exist, leave both outputs untouched.
TEST_F(PathChecksTest, ShortcutTargets)
{
    const platform::ShellLinks &links = platform::Machine::current().shellLinks();
    platform::ShellLink present;
    present.targetPath = u"C:\\PROGRAM FILES\\App Dir\\APP.EXE";
    present.arguments = u"/Min \"a b\"";
    ASSERT_TRUE(links.write(u"C:\\users\\App.lnk", present));
    platform::ShellLink missing;
    missing.targetPath = u"C:\\Program Files\\Gone\\Gone.exe";
    ASSERT_TRUE(links.write(u"C:\\users\\Gone.lnk", missing));

    QString target = "old";
    QString args = "old";
    EXPECT_TRUE(reference_checks::shortcutTargetExists("c:\\users\\app.lnk", target, args));
    EXPECT_EQ(target, "C:\\Program Files\\App Dir\\app.exe"); // the long form, in the disk's case
    EXPECT_EQ(args, "/Min \"a b\"");

    EXPECT_FALSE(reference_checks::shortcutTargetExists("C:\\users\\Gone.lnk", target, args));
    EXPECT_EQ(target, "C:\\Program Files\\Gone\\Gone.exe");
    EXPECT_EQ(args, "");

    // A file that is no link leaves both texts as they were.
    target = "kept";
    args = "kept";
    EXPECT_FALSE(reference_checks::shortcutTargetExists("C:\\windows\\notepad.exe", target, args));
    EXPECT_FALSE(reference_checks::shortcutTargetExists("C:\\users\\none.lnk", target, args));
    EXPECT_EQ(target, "kept");
    EXPECT_EQ(args, "kept");
}

} // namespace
