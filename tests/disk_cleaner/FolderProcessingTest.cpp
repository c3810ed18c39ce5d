/*
 * Checks the disk cleaner's folder walk against real files in an installed test prefix, reached
 * through the machine's file system under Windows paths that start with C:\. Each test writes
 * files below drive_c and runs ProcessFilesInFolder or one of its scan, clean and scan-and-clean
 * forms. It then compares the returned totals, the listed Windows paths and which host files and
 * folders still exist. Parameterised suites cover the scan options, patterns and DOS attributes;
 * single tests cover sizes beyond 32 bits, listing order, separators, links, path lengths, a clean
 * that also counts, and the stop request.
 */
#include "TestPrefix.h"
#include "WalkTestSupport.h"

#include <disk_cleaner/FolderProcessing.h>
#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/Trace.h>

#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace diskcleaner;
using namespace walktest;

namespace {

// Fixture shared by every test here. The stop request and the trace sink are global state set
// through free functions, not per walk, so both are cleared around each test so that none leaks
// into the next.
class WalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_prefix.install();
        // A stop left pending would make the walk handle nothing, as
        // AStopRequestedBeforeTheWalkHandlesNothing shows.
        ClearStopRequest();
    }
    void TearDown() override
    {
        ClearStopRequest();
        // An empty sink removes any callback a test installed, such as the one that requests a
        // stop on the first deletion.
        SetTraceSink({});
    }

    TestPrefix m_prefix;
};

// ---------------------------------------------------------------------------------------------
// The options, on one tree whose files differ in age and size.

struct TreeFile
{
    const char *path; // below base/
    // How long before now the file's modification time is set; a negative age puts it in the
    // future, as for future.txt.
    std::chrono::seconds age;
};

// Sizes are 1, 2, 3... bytes in this order, so every total of bytes tells which files counted.
const std::vector<TreeFile> treeFiles = {
        {"top.txt", 30 * oneDay},        {".hidden", 30 * oneDay},
        {"old.log", 7 * oneDay},         {"young.log", 7 * oneDay - 1h},
        {"future.txt", -oneDay},         {"sub/a.txt", 30 * oneDay},
        {"sub/deep/b.txt", 30 * oneDay}, {"keep/young.txt", 7 * oneDay - 1h},
};
// Subfolders checked after each walk; keep holds only a young file, so a minimum age of seven days
// leaves it standing.
const std::vector<std::string> treeFolders = {"sub", "sub/deep", "keep"};

const std::set<std::string> filesAtTop = {"top.txt", ".hidden", "old.log", "young.log",
                                          "future.txt"};
const std::set<std::string> filesBelow = {"sub/a.txt", "sub/deep/b.txt", "keep/young.txt"};
// With MinAgeDays 7, young.log and keep/young.txt (seven days less an hour) are too young, while
// the cases expect future.txt, dated a day ahead, to count as old.
const std::set<std::string> oldFilesAtTop = {"top.txt", ".hidden", "old.log", "future.txt"};
const std::set<std::string> oldFilesBelow = {"sub/a.txt", "sub/deep/b.txt"};

// Union of two name sets, used to build the expected handled set of the recursive cases.
std::set<std::string> both(const std::set<std::string> &a, const std::set<std::string> &b)
{
    std::set<std::string> all = a;
    all.insert(b.begin(), b.end());
    return all;
}

// One row of the option table: the options and mode given to ProcessFilesInFolder, and which
// files, folders and result must follow.
struct OptionCase
{
    const char *name;
    ScanOptions options;
    WalkMode mode;
    std::set<std::string> handled;        // files listed or deleted
    std::set<std::string> removedFolders; // subfolders gone after the walk
    // Whether base itself must be gone; only DelBaseFolder in Delete mode with nothing left below
    // it expects that.
    bool baseRemoved;
    bool tooYoung; // the walk's result
};

// Sets the four fields these cases vary; every other field keeps its default.
ScanOptions options(std::uint32_t minAgeDays, bool recursive, bool subFolderOnly,
                    bool delBaseFolder)
{
    ScanOptions result;
    result.MinAgeDays = minAgeDays;
    result.Recursive = recursive;
    result.SubFolderOnly = subFolderOnly;
    result.DelBaseFolder = delBaseFolder;
    return result;
}

// Every subfolder, for cases where a recursive clean empties and removes them all.
const std::set<std::string> allFolders = {"sub", "sub/deep", "keep"};

// Worked totals, with sizes 1 to 8 in treeFiles order: MinAge7_Clean handles top.txt, .hidden,
// old.log and future.txt, so 1+2+3+5 = 11 bytes. MinAge8 also drops old.log (exactly seven days
// old), giving 1+2+5 = 8. tooYoung is true only in the age cases, where a file was skipped as too
// young. A scan never removes folders, and SubFolderOnly without Recursive handles nothing at all.
const OptionCase optionCases[] = {
        {"FilesOfBaseOnly_Scan",
         options(0, false, false, false),
         WalkMode::Scan,
         filesAtTop,
         {},
         false,
         false},
        {"FilesOfBaseOnly_Clean",
         options(0, false, false, false),
         WalkMode::Delete,
         filesAtTop,
         {},
         false,
         false},
        {"Recursive_Scan",
         options(0, true, false, false),
         WalkMode::Scan,
         both(filesAtTop, filesBelow),
         {},
         false,
         false},
        {"Recursive_Clean", options(0, true, false, false), WalkMode::Delete,
         both(filesAtTop, filesBelow), allFolders, false, false},
        {"RecursiveDelBaseFolder_Clean", options(0, true, false, true), WalkMode::Delete,
         both(filesAtTop, filesBelow), allFolders, true, false},
        {"RecursiveDelBaseFolder_ScanChangesNothing",
         options(0, true, false, true),
         WalkMode::Scan,
         both(filesAtTop, filesBelow),
         {},
         false,
         false},
        {"MinAge7_Clean",
         options(7, false, false, false),
         WalkMode::Delete,
         oldFilesAtTop,
         {},
         false,
         true},
        {"MinAge7Recursive_Clean",
         options(7, true, false, false),
         WalkMode::Delete,
         both(oldFilesAtTop, oldFilesBelow),
         {"sub", "sub/deep"},
         false,
         true},
        {"MinAge7Recursive_Scan",
         options(7, true, false, false),
         WalkMode::Scan,
         both(oldFilesAtTop, oldFilesBelow),
         {},
         false,
         true},
        {"MinAge7RecursiveDelBaseFolder_YoungFileKeepsBase",
         options(7, true, false, true),
         WalkMode::Delete,
         both(oldFilesAtTop, oldFilesBelow),
         {"sub", "sub/deep"},
         false,
         true},
        {"SubFolderOnlyRecursive_Clean", options(0, true, true, false), WalkMode::Delete,
         filesBelow, allFolders, false, false},
        {"SubFolderOnlyRecursive_Scan",
         options(0, true, true, false),
         WalkMode::Scan,
         filesBelow,
         {},
         false,
         false},
        {"SubFolderOnlyWithoutRecursive_HandlesNothing",
         options(0, false, true, true),
         WalkMode::Delete,
         {},
         {},
         false,
         false},
        {"MinAge8_SevenDayFileTooYoung",
         options(8, false, false, false),
         WalkMode::Delete,
         {"top.txt", ".hidden", "future.txt"},
         {},
         false,
         true},
};

// Runs each option row in the WalkTest fixture.
class OptionTest : public WalkTest, public ::testing::WithParamInterface<OptionCase>
{};

TEST_P(OptionTest, HandlesExactlyTheQualifyingFiles)
{
    const OptionCase &testCase = GetParam();
    // size grows by one per file, which gives the 1, 2, 3... bytes the table relies on;
    // expectedBytes sums those of the handled files only.
    std::uint64_t size = 0;
    std::uint64_t expectedBytes = 0;
    for (const TreeFile &file : treeFiles) {
        const std::string path = std::string("base/") + file.path;
        m_prefix.writeFile(path, std::string(++size, 'x'));
        m_prefix.setAge(path, file.age);
        if (testCase.handled.count(file.path))
            expectedBytes += size;
    }

    // Non-empty inputs show that the walk appends to found but resets totals: the 99s must not
    // reach the counts.
    FileList found = {u"kept entry"};
    FolderTotals totals{99, 99};
    const bool tooYoung =
            ProcessFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\base\\", {u"*.*"},
                                 testCase.options, found, totals, testCase.mode);

    EXPECT_EQ(tooYoung, testCase.tooYoung);
    EXPECT_EQ(totals.Count, testCase.handled.size());
    EXPECT_EQ(totals.Bytes, expectedBytes);

    std::vector<std::u16string> expectedFound = {u"kept entry"};
    // Only a scan lists paths; a clean leaves found holding just the kept entry.
    if (testCase.mode == WalkMode::Scan) {
        for (const std::string &file : testCase.handled)
            expectedFound.push_back(windowsPath("base/" + file));
    }
    // Sorted, because order within a folder is not what this test checks.
    EXPECT_EQ(sorted(found), sorted(expectedFound));

    for (const TreeFile &file : treeFiles) {
        // A file is gone only when it was handled in Delete mode; every other file must still
        // exist.
        const bool gone = testCase.mode == WalkMode::Delete && testCase.handled.count(file.path);
        EXPECT_EQ(present(m_prefix, std::string("base/") + file.path), !gone) << file.path;
    }
    for (const std::string &folder : treeFolders)
        EXPECT_EQ(present(m_prefix, "base/" + folder), !testCase.removedFolders.count(folder))
                << folder;
    EXPECT_EQ(present(m_prefix, "base"), !testCase.baseRemoved);
}

// The row name becomes the test name, so each name must be a unique, valid identifier.
INSTANTIATE_TEST_SUITE_P(Options, OptionTest, ::testing::ValuesIn(optionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Patterns.

struct PatternCase
{
    const char *name;
    PatternList patterns;
    WalkMode mode;
    std::vector<std::u16string> found; // in a scan, sorted
    // Files counted: in a scan one per file and matching pattern, in a clean one per deleted file.
    std::uint64_t count;
    // Names below base/ that must still exist afterwards.
    std::set<std::string> remaining;
};

// The files are a.txt, b.txt and a.log. In a scan, *.txt and a.* both match a.txt, so it is listed
// and counted twice, giving 4. A clean counts it once, giving 3. An empty list or an empty pattern
// matches nothing.
const PatternCase patternCases[] = {
        {"TwoPatternsMatchOneFile_ScanListsItTwice",
         {u"*.txt", u"a.*"},
         WalkMode::Scan,
         {u"C:\\base\\a.log", u"C:\\base\\a.txt", u"C:\\base\\a.txt", u"C:\\base\\b.txt"},
         4,
         {"a.txt", "b.txt", "a.log"}},
        {"TwoPatternsMatchOneFile_CleanDeletesItOnce",
         {u"*.txt", u"a.*"},
         WalkMode::Delete,
         {},
         3,
         {}},
        {"EmptyList", {}, WalkMode::Delete, {}, 0, {"a.txt", "b.txt", "a.log"}},
        {"EmptyPattern", {u""}, WalkMode::Delete, {}, 0, {"a.txt", "b.txt", "a.log"}},
        {"NoMatch", {u"*.tmp"}, WalkMode::Scan, {}, 0, {"a.txt", "b.txt", "a.log"}},
        {"ExactName", {u"b.txt"}, WalkMode::Delete, {}, 1, {"a.txt", "a.log"}},
};

class PatternTest : public WalkTest, public ::testing::WithParamInterface<PatternCase>
{};

TEST_P(PatternTest, HandlesFilesOncePerMatchingPattern)
{
    const PatternCase &testCase = GetParam();
    // Empty files: these cases check names and counts, not sizes.
    for (const char *file : {"a.txt", "b.txt", "a.log"})
        m_prefix.writeFile(std::string("base/") + file);

    FileList found;
    FolderTotals totals;
    // Default options: no minimum age, no recursion, base kept.
    ProcessFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\base\\",
                         testCase.patterns, ScanOptions{}, found, totals, testCase.mode);

    EXPECT_EQ(sorted(found), testCase.found);
    EXPECT_EQ(totals.Count, testCase.count);
    for (const char *file : {"a.txt", "b.txt", "a.log"})
        EXPECT_EQ(present(m_prefix, std::string("base/") + file), testCase.remaining.count(file))
                << file;
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternTest, ::testing::ValuesIn(patternCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// DOS attributes kept by Wine: system files are skipped, hidden ones are not. Wine shows only
// hidden and system of its record, so an offline bit there is no offline file.

struct AttributeCase
{
    // Given to ScanOptions::IncludeSystemFiles.
    bool includeSystemFiles;
    // Files the clean must remove and count.
    std::set<std::string> deleted;
};

class AttributeTest : public WalkTest, public ::testing::WithParamInterface<AttributeCase>
{};

TEST_P(AttributeTest, SkipsSystemFiles)
{
    // The strings are written as Wine's DOS attribute record. Following the file names, 0x4 marks
    // system, 0x2 hidden and 0x1000 offline.
    const std::vector<std::pair<std::string, std::string>> files = {
            {"plain.dat", ""},
            {"system.dat", "0x4"},
            {"offline.dat", "0x1000"},
            {"hidden.dat", "0x2"},
            {"systemoffline.dat", "0x1004"}};
    for (const auto &[name, attributes] : files) {
        m_prefix.writeFile("base/" + name);
        // Setting a record needs user extended attributes on the host file system; without them
        // the case cannot be set up, so it is skipped rather than failed.
        if (!attributes.empty() && !setDosAttributes(m_prefix, "base/" + name, attributes))
            GTEST_SKIP() << "the file system takes no user extended attributes";
    }

    ScanOptions walkOptions;
    walkOptions.IncludeSystemFiles = GetParam().includeSystemFiles;
    FileList found;
    // CleanFilesInFolder is the Delete form; its Count is the number of deleted files.
    const FolderTotals totals = CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                   u"C:\\base\\", {u"*.*"}, walkOptions, found);

    EXPECT_EQ(totals.Count, GetParam().deleted.size());
    for (const auto &[name, attributes] : files)
        EXPECT_EQ(present(m_prefix, "base/" + name), !GetParam().deleted.count(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
        Attributes, AttributeTest,
        ::testing::Values(AttributeCase{false, {"plain.dat", "hidden.dat", "offline.dat"}},
                          AttributeCase{true,
                                        {"plain.dat", "hidden.dat", "system.dat", "offline.dat",
                                         "systemoffline.dat"}}),
        [](const auto &info) {
            return std::string(info.param.includeSystemFiles ? "IncludeSystemFiles" : "Default");
        });

// ---------------------------------------------------------------------------------------------

TEST_F(WalkTest, CountsTheFullSizeOfAFileBeyondFourGibibytes)
{
    // A sparse file takes no real disk space. Its size, 5368709120, needs more than 32 bits: kept
    // in 32 bits it would read 1073741824, which is 5 GiB less 4 GiB.
    m_prefix.writeSparseFile("base/huge.bin", 5ULL << 30);
    FileList found;
    const FolderTotals totals = ScanFilesInFolder(platform::Machine::current().fileSystem(),
                                                  u"C:\\base\\", {u"*.*"}, ScanOptions{}, found);
    EXPECT_EQ(totals.Count, 1u);
    EXPECT_EQ(totals.Bytes, 5368709120ULL);
}

TEST_F(WalkTest, ListsTheFilesOfAFolderBeforeThoseOfItsSubfolders)
{
    // Written deepest first, so the expected order cannot simply follow creation order.
    m_prefix.writeFile("base/sub/inner/c.txt");
    m_prefix.writeFile("base/sub/b.txt");
    m_prefix.writeFile("base/a.txt");
    ScanOptions walkOptions;
    walkOptions.Recursive = true;
    FileList found;
    ScanFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\base\\", {u"*.txt"},
                      walkOptions, found);
    // Exact order, not sorted: the file of base, then sub's, then inner's.
    EXPECT_EQ(found, (FileList{u"C:\\base\\a.txt", u"C:\\base\\sub\\b.txt",
                               u"C:\\base\\sub\\inner\\c.txt"}));
}

TEST_F(WalkTest, WritesCompleteWindowsPathsWhateverTheSeparatorsOfTheBaseFolder)
{
    m_prefix.writeFile("base/sub/b.txt");
    ScanOptions walkOptions;
    walkOptions.Recursive = true;
    // The caller's spelling stays; only the separators become "\\".
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
            {u"C:/base", u"C:\\base\\sub\\b.txt"},
            {u"C:\\base", u"C:\\base\\sub\\b.txt"},
            {u"c:/Base/", u"c:\\Base\\sub\\b.txt"},
    };
    // Without a trailing separator, with '/', or with another case, the listed path keeps the
    // caller's spelling and gains exactly one '\' between parts.
    for (const auto &[base, expected] : cases) {
        FileList found;
        ScanFilesInFolder(platform::Machine::current().fileSystem(), base, {u"*.*"}, walkOptions,
                          found);
        EXPECT_EQ(found, FileList{std::u16string(expected)}) << platform::toUtf8(base);
    }
}

TEST_F(WalkTest, AMissingBaseFolderGivesNothing)
{
    ScanOptions walkOptions;
    walkOptions.Recursive = true;
    walkOptions.DelBaseFolder = true;
    FileList found;
    // Non-zero totals must be reset even though the walk finds no folder; false means no file was
    // too young.
    FolderTotals totals{5, 5};
    EXPECT_FALSE(ProcessFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\missing\\",
                                      {u"*.*"}, walkOptions, found, totals, WalkMode::Delete));
    EXPECT_EQ(totals.Count, 0u);
    EXPECT_EQ(totals.Bytes, 0u);
    EXPECT_TRUE(found.empty());
}

// Links: a link to a folder is never entered nor removed, a link to a file is removed as a link.
class LinkTest : public WalkTest
{
protected:
    // Builds base with two folder links, three file links (one dangling) and a folder link nested
    // in sub. Beside it is a real outside folder whose files must survive every walk.
    void SetUp() override
    {
        WalkTest::SetUp();
        m_prefix.writeFile("outside/victim.txt");
        m_prefix.writeFile("outside/target.txt");
        m_prefix.writeFile("base/sub/file.txt");
        m_prefix.writeFile("base/data.bin", "keep me");
        // Only this link has an absolute host target; the others are relative to the link's own
        // folder. inside-folder points at sub, so entering it would list sub/file.txt a second
        // time.
        makeLink(m_prefix, "base/outside-folder", m_prefix.hostPath("outside"), true);
        makeLink(m_prefix, "base/inside-folder", "sub", true);
        makeLink(m_prefix, "base/outside-file.txt", "../outside/target.txt", false);
        makeLink(m_prefix, "base/inside-file.txt", "data.bin", false);
        makeLink(m_prefix, "base/dangling.txt", "nowhere", false);
        makeLink(m_prefix, "base/sub/nested-outside-folder", "../../outside", true);
    }

    // The targets, data.bin behind inside-file.txt, and the three folder links must all outlast
    // any walk.
    void expectOutsideUntouched()
    {
        EXPECT_TRUE(present(m_prefix, "outside/victim.txt"));
        EXPECT_TRUE(present(m_prefix, "outside/target.txt"));
        EXPECT_TRUE(present(m_prefix, "base/data.bin"));
        EXPECT_TRUE(present(m_prefix, "base/outside-folder"));
        EXPECT_TRUE(present(m_prefix, "base/inside-folder"));
        EXPECT_TRUE(present(m_prefix, "base/sub/nested-outside-folder"));
    }

    // Recursive with DelBaseFolder, so a walk that followed a folder link would empty and remove
    // folders outside base.
    ScanOptions recursive() const
    {
        ScanOptions walkOptions;
        walkOptions.Recursive = true;
        walkOptions.DelBaseFolder = true;
        return walkOptions;
    }
};

TEST_F(LinkTest, ScanListsLinksToFilesAndNeverEntersLinksToFolders)
{
    FileList found;
    const FolderTotals totals = ScanFilesInFolder(platform::Machine::current().fileSystem(),
                                                  u"C:\\base\\", {u"*.txt"}, recursive(), found);
    // Four entries: the two file links, the dangling one, and sub/file.txt only once, since
    // neither folder link is entered. A dangling link is listed even though its target is missing.
    EXPECT_EQ(sorted(found), sorted({u"C:\\base\\outside-file.txt", u"C:\\base\\inside-file.txt",
                                     u"C:\\base\\dangling.txt", u"C:\\base\\sub\\file.txt"}));
    EXPECT_EQ(totals.Count, 4u);
    expectOutsideUntouched();
}

TEST_F(LinkTest, CleanRemovesLinksToFilesButNotTheirTargets)
{
    FileList found;
    const FolderTotals totals = CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                   u"C:\\base\\", {u"*.*"}, recursive(), found);
    EXPECT_EQ(totals.Count, 5u); // data.bin, the three file links and sub/file.txt
    EXPECT_FALSE(present(m_prefix, "base/outside-file.txt"));
    EXPECT_FALSE(present(m_prefix, "base/inside-file.txt"));
    EXPECT_FALSE(present(m_prefix, "base/dangling.txt"));
    EXPECT_FALSE(present(m_prefix, "base/sub/file.txt"));
    EXPECT_FALSE(present(m_prefix, "base/data.bin"));
    EXPECT_TRUE(present(m_prefix, "outside/victim.txt"));
    EXPECT_TRUE(present(m_prefix, "outside/target.txt"));
    EXPECT_TRUE(present(m_prefix, "base/outside-folder"));
    EXPECT_TRUE(present(m_prefix, "base/inside-folder"));
    EXPECT_TRUE(present(m_prefix, "base/sub/nested-outside-folder"));
}

TEST_F(LinkTest, CleanWithAPatternKeepsALinkedFileThatDoesNotMatch)
{
    FileList found;
    CleanFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\base\\", {u"*.txt"},
                       recursive(), found);
    // inside-file.txt matches *.txt and goes, while data.bin, its target, does not match and
    // stays.
    EXPECT_FALSE(present(m_prefix, "base/inside-file.txt"));
    expectOutsideUntouched();
}

// The path buffer holds 259 characters and the terminating zero.
TEST_F(WalkTest, SkipsPathsLongerThanTheBufferAndHandlesThoseThatFit)
{
    // "C:\long\" is 8 characters.
    const std::string fits(251, 'f');    // 259 characters
    const std::string tooLong(252, 't'); // 260 characters
    m_prefix.writeFile("long/" + fits);
    m_prefix.writeFile("long/" + tooLong);
    // A subfolder is entered when its path with the final "\" fits.
    const std::string folderFits(250, 'd');    // "C:\long\ddd...\" is 259 characters
    const std::string folderTooLong(251, 'e'); // 260 characters
    m_prefix.makeFolder("long/" + folderFits);
    m_prefix.makeFolder("long/" + folderTooLong);

    ScanOptions walkOptions;
    walkOptions.Recursive = true;
    FileList found;
    const FolderTotals totals = CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                   u"C:\\long\\", {u"*.*"}, walkOptions, found);

    // Only the fitting file is counted. The fitting folder is empty and removed by the recursive
    // clean; the long one is never entered and stays.
    EXPECT_EQ(totals.Count, 1u);
    EXPECT_FALSE(present(m_prefix, "long/" + fits));
    EXPECT_TRUE(present(m_prefix, "long/" + tooLong));
    EXPECT_FALSE(present(m_prefix, "long/" + folderFits));
    EXPECT_TRUE(present(m_prefix, "long/" + folderTooLong));
}

TEST_F(WalkTest, SkipsABaseFolderLongerThanTheBuffer)
{
    // With "C:\" before and "\" after, 265 characters.
    const std::string base = std::string(250, 'b') + "/" + std::string(10, 'c');
    m_prefix.writeFile(base + "/a.txt");
    // Written with '\' and a trailing separator, so that only the length makes the walk refuse it.
    std::u16string windowsBase = windowsPath(base) + u"\\";
    ScanOptions walkOptions;
    walkOptions.DelBaseFolder = true;
    FileList found;
    const FolderTotals totals = CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                   windowsBase, {u"*.*"}, walkOptions, found);
    // Nothing is counted or deleted, and DelBaseFolder does not remove a base that could not be
    // walked.
    EXPECT_EQ(totals.Count, 0u);
    EXPECT_TRUE(present(m_prefix, base + "/a.txt"));
}

// ---------------------------------------------------------------------------------------------
// A clean that counts, in its one walk, what a scan just before would have found.

struct OneWalkCase
{
    const char *name;
    ScanOptions options;
    PatternList patterns;
    std::set<std::string> kept; // qualifying files that stay (read-only), below base/
    // Files the clean removes; the scan may count more, as with two matching patterns.
    std::uint64_t cleaned;
};

ScanOptions recursiveWithAge(std::uint32_t minAgeDays)
{
    ScanOptions result;
    result.Recursive = true;
    result.MinAgeDays = minAgeDays;
    return result;
}

const OneWalkCase oneWalkCases[] = {
        {"EveryFile", recursiveWithAge(0), {u"*.*"}, {}, 8},
        // Found although it stays, as a scan lists it; its folder stays too.
        {"ReadOnlyFileIsFoundButStays", recursiveWithAge(0), {u"*.*"}, {"sub/deep/b.txt"}, 7},
        {"YoungFilesAreNeitherFoundNorCleaned", recursiveWithAge(7), {u"*.*"}, {}, 6},
        // A scan lists a file once per matching pattern; the clean deletes it once.
        {"TwoPatternsMatchOneFile", recursiveWithAge(0), {u"*.txt", u"top.*"}, {}, 5},
};

class OneWalkTest : public WalkTest, public ::testing::WithParamInterface<OneWalkCase>
{};

TEST_P(OneWalkTest, FindsWhatAScanFindsAndCleansWhatACleanCleans)
{
    const OneWalkCase &testCase = GetParam();
    std::uint64_t size = 0;
    for (const TreeFile &file : treeFiles) {
        const std::string path = std::string("base/") + file.path;
        m_prefix.writeFile(path, std::string(++size, 'x'));
        m_prefix.setAge(path, file.age);
    }
    // Removing the owner write bit on the host makes the file read-only; the walk must leave it in
    // place.
    for (const std::string &file : testCase.kept)
        std::filesystem::permissions(m_prefix.hostPath("base/" + file),
                                     std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);

    FileList listed;
    // The scan runs first, on the untouched tree, so its count and bytes are what
    // ScanAndCleanFilesInFolder must report as Found.
    const FolderTotals scanned =
            ScanFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\base\\",
                              testCase.patterns, testCase.options, listed);
    const CleanTotals totals =
            ScanAndCleanFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\base\\",
                                      testCase.patterns, testCase.options);

    EXPECT_EQ(totals.Found.Count, scanned.Count);
    EXPECT_EQ(totals.Found.Bytes, scanned.Bytes);
    EXPECT_EQ(totals.Cleaned.Count, testCase.cleaned);
    // What went is exactly what was listed and is no longer there.
    std::uint64_t goneCount = 0;
    std::uint64_t goneBytes = 0;
    // Reset so that size again runs 1, 2, 3..., matching the bytes written above.
    size = 0;
    for (const TreeFile &file : treeFiles) {
        ++size;
        const std::string path = std::string("base/") + file.path;
        // count > 0 counts a file listed twice only once, as it is deleted once.
        const bool wasListed = std::count(listed.begin(), listed.end(), windowsPath(path)) > 0;
        if (wasListed && !present(m_prefix, path)) {
            ++goneCount;
            goneBytes += size;
        }
        if (testCase.kept.count(file.path)) {
            EXPECT_TRUE(present(m_prefix, path)) << file.path;
        }
    }
    EXPECT_EQ(totals.Cleaned.Count, goneCount);
    EXPECT_EQ(totals.Cleaned.Bytes, goneBytes);
}

INSTANTIATE_TEST_SUITE_P(OneWalk, OneWalkTest, ::testing::ValuesIn(oneWalkCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The stop request.

TEST_F(WalkTest, AStopRequestedBeforeTheWalkHandlesNothing)
{
    m_prefix.writeFile("base/a.txt");
    m_prefix.writeFile("base/sub/b.txt");
    ScanOptions walkOptions;
    walkOptions.Recursive = true;
    walkOptions.DelBaseFolder = true;
    // Requested before the call: the walk counts nothing and, despite DelBaseFolder, removes
    // neither files nor folders.
    RequestStop();
    FileList found;
    const FolderTotals totals = CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                   u"C:\\base\\", {u"*.*"}, walkOptions, found);
    EXPECT_EQ(totals.Count, 0u);
    EXPECT_TRUE(present(m_prefix, "base/a.txt"));
    EXPECT_TRUE(present(m_prefix, "base/sub/b.txt"));
}

TEST_F(WalkTest, AStopRequestedDuringTheWalkEndsItAfterTheCurrentFile)
{
    for (const char *file : {"base/a.txt", "base/b.txt", "base/sub/c.txt"})
        m_prefix.writeFile(file);
    m_prefix.makeFolder("base/empty");
    ScanOptions walkOptions;
    walkOptions.Recursive = true;
    walkOptions.DelBaseFolder = true;
    // Ask for the stop as soon as the first file is gone, as the disk page would from its thread.
    SetTraceSink([](std::u16string_view line) {
        // Matches the trace line written after a deletion, so the stop is requested before the
        // next file is handled.
        if (line.starts_with(u"ProcessFile: Deleted "))
            RequestStop();
    });
    FileList found;
    const FolderTotals totals = CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                   u"C:\\base\\", {u"*.txt"}, walkOptions, found);

    // Exactly one deletion; which of a.txt and b.txt goes depends on listing order, so only that
    // they differ is checked. sub/c.txt stays because the files of base come before subfolders,
    // and the empty folder stays because the stop also ends folder removal.
    EXPECT_EQ(totals.Count, 1u);
    EXPECT_NE(present(m_prefix, "base/a.txt"), present(m_prefix, "base/b.txt"));
    EXPECT_TRUE(present(m_prefix, "base/sub/c.txt"));
    EXPECT_TRUE(present(m_prefix, "base/empty"));
}

} // namespace
