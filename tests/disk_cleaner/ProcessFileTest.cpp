/*
 * Checks, for each row of fileCases, what ProcessFile returns for one file and what it leaves
 * behind. The test writes C:\base\a.txt with the row's age and lists it through the machine's file
 * system. For some rows it then removes the file on the host, so the listed entry is stale. It
 * passes that entry, the current time, the row's MinAgeDays and its mode to ProcessFile, and the
 * result, the found list and the file's presence must all match the row.
 */
#include "TestPrefix.h"
#include "WalkTestSupport.h"

#include <disk_cleaner/FolderProcessing.h>

#include <platform/FileSystem.h>
#include <platform/Machine.h>

#include <gtest/gtest.h>

using namespace diskcleaner;
using namespace walktest;

namespace {

struct FileCase
{
    const char *name;
    std::chrono::seconds age;
    std::uint32_t minAgeDays;
    WalkMode mode;
    bool vanishesBeforehand; // deleted behind the walk's back after it was listed
    FileResult result;
};

// In YoungAndVanished_TooYoung the age check wins over the missing file: one hour is below one
// day, so TooYoung comes back although the file is gone.
const FileCase fileCases[] = {
        {"SixDaysTwentyThreeHours_TooYoung", 7 * oneDay - 1h, 7, WalkMode::Delete, false,
         FileResult::TooYoung},
        {"SevenDays_Deleted", 7 * oneDay, 7, WalkMode::Delete, false, FileResult::Handled},
        {"SevenDays_Listed", 7 * oneDay, 7, WalkMode::Scan, false, FileResult::Handled},
        {"FutureTime_OldEnough", -oneDay, 7, WalkMode::Delete, false, FileResult::Handled},
        {"NoAgeLimit_NewFile", 0s, 0, WalkMode::Delete, false, FileResult::Handled},
        {"Vanished_NotDeleted", 30 * oneDay, 7, WalkMode::Delete, true, FileResult::NotDeleted},
        {"Vanished_StillListed", 30 * oneDay, 0, WalkMode::Scan, true, FileResult::Handled},
        {"YoungAndVanished_TooYoung", 1h, 1, WalkMode::Delete, true, FileResult::TooYoung},
};

class ProcessFileTest : public ::testing::TestWithParam<FileCase>
{
protected:
    void SetUp() override { m_prefix.install(); }
    TestPrefix m_prefix;
};

TEST_P(ProcessFileTest, ReportsWhatItDidWithTheFile)
{
    const FileCase &testCase = GetParam();
    m_prefix.writeFile("base/a.txt", "abc");
    m_prefix.setAge("base/a.txt", testCase.age);
    const auto folder = platform::Machine::current().fileSystem().openFolder(u"C:\\base");
    ASSERT_TRUE(folder);
    const std::vector<platform::DirectoryEntry> entries = folder->list(u"a.txt");
    ASSERT_EQ(entries.size(), 1u);
    // The removal comes after list(), so entries.front() still describes a file that no longer
    // exists.
    if (testCase.vanishesBeforehand)
        std::filesystem::remove(m_prefix.hostPath("base/a.txt"));

    ScanOptions options;
    options.MinAgeDays = testCase.minAgeDays;
    FileList found;
    const FileResult result = ProcessFile(*folder, u"C:\\base\\a.txt", found, options,
                                          platform::Machine::current().fileSystem().currentTime(),
                                          entries.front(), testCase.mode);

    EXPECT_EQ(result, testCase.result);
    // Only a handled scan adds the path to found, and only a handled delete removes the file; for
    // Vanished_NotDeleted the file must still be absent, since it went beforehand.
    const bool listed = testCase.mode == WalkMode::Scan && result == FileResult::Handled;
    EXPECT_EQ(found, listed ? FileList{u"C:\\base\\a.txt"} : FileList{});
    const bool deleted = testCase.mode == WalkMode::Delete && result == FileResult::Handled;
    EXPECT_EQ(present(m_prefix, "base/a.txt"), !deleted && !testCase.vanishesBeforehand);
}

INSTANTIATE_TEST_SUITE_P(Files, ProcessFileTest, ::testing::ValuesIn(fileCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
