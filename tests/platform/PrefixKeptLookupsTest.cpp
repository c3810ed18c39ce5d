// The prefix file system keeps the drive links of dosdevices and the names of folders it looked
// in. Whatever changes on disk between two calls must be seen by the second, also when the first
// call found the table or the listing settled enough to keep.

#include <TestPrefix.h>

#include "PrefixFileSystem.h"

#include <platform/FileSystem.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

using namespace platform;

namespace {

// Sets a folder's times to one fixed instant long past, so what is read from it now is kept.
void settle(const std::string &hostPath)
{
    const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, hostPath.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << hostPath;
}

struct DriveChange
{
    const char *name;
    // Changes the prefix; D: links to the folder "one" (holding one.txt) and the dosdevices
    // folder is settled before it is called.
    std::function<void(const TestPrefix &)> change;
    DriveType type;
    const char *present; // a file D: then has, or "" for none
    const char *absent;  // a file D: then lacks
};

class DriveLinkChange : public testing::TestWithParam<DriveChange>
{};

TEST_P(DriveLinkChange, IsSeenByTheNextCall)
{
    const DriveChange &change = GetParam();
    TestPrefix prefix;
    prefix.writeFile("one/one.txt");
    prefix.writeFile("two/two.txt");
    prefix.linkDrive('d', "../drive_c/one");
    settle(prefix.path() + "/dosdevices");
    const PrefixFileSystem fileSystem(prefix.path());
    // Two calls of each kind, so the second is answered from what the first kept.
    for (int call = 0; call < 2; ++call) {
        ASSERT_EQ(fileSystem.driveType(u'D'), DriveType::Fixed);
        ASSERT_TRUE(fileSystem.entry(u"d:\\ONE.TXT"));
    }

    change.change(prefix);

    EXPECT_EQ(fileSystem.driveType(u'D'), change.type);
    if (*change.present) {
        EXPECT_TRUE(fileSystem.entry(fromUtf8(change.present))) << change.present;
    }
    EXPECT_FALSE(fileSystem.entry(fromUtf8(change.absent))) << change.absent;
}

INSTANTIATE_TEST_SUITE_P(
        PrefixKeptDrives, DriveLinkChange,
        testing::Values(
                DriveChange{
                        "Retargeted",
                        [](const TestPrefix &prefix) { prefix.linkDrive('d', "../drive_c/two"); },
                        DriveType::Fixed, "D:\\Two.txt", "D:\\one.txt"},
                // The folder's modification time put back as it was: only its change time tells.
                DriveChange{"RetargetedWithTheOldTime",
                            [](const TestPrefix &prefix) {
                                prefix.linkDrive('d', "../drive_c/two");
                                settle(prefix.path() + "/dosdevices");
                            },
                            DriveType::Fixed, "D:\\two.txt", "D:\\one.txt"},
                DriveChange{"Removed",
                            [](const TestPrefix &prefix) {
                                std::filesystem::remove(prefix.path() + "/dosdevices/d:");
                            },
                            DriveType::NoRootDirectory, "", "D:\\one.txt"},
                // The link stays; the folder it leads to goes.
                DriveChange{"RootRemoved",
                            [](const TestPrefix &prefix) {
                                std::filesystem::remove_all(prefix.hostPath("one"));
                            },
                            DriveType::NoRootDirectory, "", "D:\\one.txt"},
                // The link stays; another folder takes the place of the one it leads to.
                DriveChange{"RootReplaced",
                            [](const TestPrefix &prefix) {
                                std::filesystem::remove_all(prefix.hostPath("one"));
                                std::filesystem::rename(prefix.hostPath("two"),
                                                        prefix.hostPath("one"));
                            },
                            DriveType::Fixed, "D:\\TWO.TXT", "D:\\one.txt"}),
        [](const testing::TestParamInfo<DriveChange> &info) { return info.param.name; });

TEST(PrefixKeptDrives, ALinkAddedIsSeen)
{
    TestPrefix prefix;
    prefix.writeFile("one/one.txt");
    settle(prefix.path() + "/dosdevices");
    const PrefixFileSystem fileSystem(prefix.path());
    for (int call = 0; call < 2; ++call) {
        ASSERT_EQ(fileSystem.driveType(u'E'), DriveType::NoRootDirectory);
        ASSERT_EQ(fileSystem.hostPath(u"E:\\one.txt"), "");
    }
    prefix.linkDrive('e', "../drive_c/one");
    EXPECT_EQ(fileSystem.driveType(u'E'), DriveType::Fixed);
    EXPECT_EQ(fileSystem.hostPath(u"E:\\ONE.txt"), prefix.hostPath("one/one.txt"));
}

// A kept listing answers a name as a fresh lookup does: the exact spelling first, then the first
// that equals it without regard to case, and nothing once the entry is gone.
TEST(PrefixKeptListings, AnswerAsTheFolderIsNow)
{
    TestPrefix prefix;
    prefix.writeFile("Case/readme.txt");
    prefix.writeFile("Case/README.TXT");
    prefix.writeFile("Case/Only.txt");
    settle(prefix.hostPath("Case"));
    const PrefixFileSystem fileSystem(prefix.path());
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(fileSystem.hostPath(u"C:\\case\\readme.txt"), prefix.hostPath("Case/readme.txt"));
        EXPECT_EQ(fileSystem.hostPath(u"C:\\CASE\\README.TXT"), prefix.hostPath("Case/README.TXT"));
        EXPECT_EQ(fileSystem.hostPath(u"C:\\case\\ONLY.TXT"), prefix.hostPath("Case/Only.txt"));
        EXPECT_TRUE(fileSystem.entry(u"C:\\case\\only.txt"));
        EXPECT_FALSE(fileSystem.entry(u"C:\\case\\other.txt"));
    }

    std::filesystem::remove(prefix.hostPath("Case/Only.txt"));
    prefix.writeFile("Case/other.TXT");
    EXPECT_FALSE(fileSystem.entry(u"C:\\case\\only.txt"));
    EXPECT_TRUE(fileSystem.entry(u"C:\\case\\Other.txt"));
    EXPECT_EQ(fileSystem.hostPath(u"C:\\case\\OTHER.txt"), prefix.hostPath("Case/other.TXT"));
}

} // namespace
