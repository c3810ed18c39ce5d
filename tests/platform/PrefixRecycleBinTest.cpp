/*
 * Tests for the prefix's recycle bin, which maps a fixed drive to the desktop trash folders on the
 * host. `TrashEnvironment` supplies the user id, the home and data folders, the mount table and
 * the folders whose deletions belong to the machine. `PrefixRecycleBin` then maps each drive root
 * to one bin and reports its size and an identity shared by drives that use the same trash. Each
 * fixture puts the home trash in a temporary XDG_DATA_HOME, and some write their own mount table
 * so they control which mount a drive sits on. Parameterised tables cover what counts as an item,
 * which trash folders on a mount belong to the user, and how the directory size cache is trimmed.
 */
#include "PrefixRecycleBin.h"

#include "HostFiles.h"
#include "ScopedEffectiveUser.h"
#include "ScopedHostVariable.h"
#include "TemporaryFolder.h"
#include "TestPrefix.h"
#include "TrashEntries.h"

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::Drive;
using platform::DriveType;
using platform::PrefixRecycleBin;
using platform::RecycleBinQuery;
using platform::TrashEnvironment;

namespace {

// The folder the test bins count as the machine's own: items deleted from it are theirs.
const std::string ownFolder = "/home/ann";

// The info file the desktop writes before it moves an entry into files/.
void writeInfo(const fs::path &trash, const std::string &name,
               const std::string &originalFolder = ownFolder)
{
    // Passing no content writes only the info file and leaves files/ alone, so the test can put a
    // folder, a link or nothing there.
    trashFile(trash, name, std::nullopt, originalFolder);
}

// The process's trash environment, with ownFolder as the machine's folder.
TrashEnvironment ownEnvironment()
{
    TrashEnvironment environment = TrashEnvironment::fromProcess();
    // An entry counts only if its recorded path lies below one of these folders, as
    // "entriesFromElsewhereAreNoItems" and "dotNamesAreNoItems" check.
    environment.ownFolders = {ownFolder};
    return environment;
}

// Every entry below a folder, links as links: "dir/", "file=content", "link -> target".
std::set<std::string> treeOf(const fs::path &root)
{
    std::set<std::string> tree;
    // Neither the directory iterator nor the checks on each entry follow links, so a link to a
    // folder is listed once with its target and never entered.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string relative = fs::relative(it->path(), root).string();
        if (it->is_symlink())
            tree.insert(relative + " -> " + fs::read_symlink(it->path()).string());
        else if (it->is_directory())
            tree.insert(relative + "/");
        else
            tree.insert(relative + "=" + readHostFile(it->path()));
    }
    return tree;
}

// A test prefix whose C: is a fixed drive and whose home trash is a temporary XDG_DATA_HOME.
class PrefixRecycleBinTest : public ::testing::Test
{
protected:
    // `m_data` is declared before `m_dataHome`, so the folder exists before the variable points at
    // it. The variable is restored when the fixture is destroyed.
    PrefixRecycleBinTest()
        : m_dataHome("XDG_DATA_HOME", m_data.path().c_str())
    {}

    fs::path homeTrash() const { return m_data.path() / "Trash"; }

    // Drive C: maps to the root of the test prefix's drive on the host.
    Drive driveC() const { return {u'C', DriveType::Fixed, m_prefix.hostPath("")}; }

    PrefixRecycleBin recycleBin(std::vector<Drive> drives) const
    {
        return PrefixRecycleBin(std::move(drives), ownEnvironment());
    }

    TestPrefix m_prefix;
    TemporaryFolder m_data;
    TemporaryFolder m_outside; // a user's folder that trashed links point at
    ScopedHostVariable m_dataHome;
};

TEST(TrashEnvironmentTest, HomeTrashFollowsTheDesktopRules)
{
    struct Row
    {
        std::string home;
        std::string dataHome;
        std::string homeTrash;
    };
    // Each row gives HOME, XDG_DATA_HOME and the expected home trash. A trailing slash is dropped.
    // A relative XDG_DATA_HOME falls back to HOME's `.local/share`. An empty or relative HOME with
    // no usable data home gives no trash at all, returned as an empty string.
    const Row rows[] = {
            {"/home/ann", "", "/home/ann/.local/share/Trash"},
            {"/home/ann/", "", "/home/ann/.local/share/Trash"},
            {"/home/ann", "/data/ann", "/data/ann/Trash"},
            {"/home/ann", "/data/ann/", "/data/ann/Trash"},
            {"/home/ann", "relative/data", "/home/ann/.local/share/Trash"},
            {"", "", ""},
            {"relative", "", ""},
    };
    for (const Row &row : rows) {
        TrashEnvironment environment;
        environment.home = row.home;
        environment.dataHome = row.dataHome;
        EXPECT_EQ(environment.homeTrash(), row.homeTrash)
                << "HOME=" << row.home << " XDG_DATA_HOME=" << row.dataHome;
    }
}

TEST(TrashEnvironmentTest, FromProcessReadsTheEnvironment)
{
    // The inner scope ends before XDG_DATA_HOME is unset, so the second read sees HOME alone.
    const ScopedHostVariable home("HOME", "/home/ann");
    {
        const ScopedHostVariable dataHome("XDG_DATA_HOME", "/data/ann");
        EXPECT_EQ(TrashEnvironment::fromProcess().homeTrash(), "/data/ann/Trash");
    }
    const ScopedHostVariable noDataHome("XDG_DATA_HOME", std::nullopt);
    const TrashEnvironment environment = TrashEnvironment::fromProcess();
    EXPECT_EQ(environment.homeTrash(), "/home/ann/.local/share/Trash");
    EXPECT_EQ(environment.userId, ::getuid());
}

// One kind of trash content and what a query must make of it.
struct CountingRow
{
    // Used as the test's name suffix, so each row name must be unique and made of identifier
    // characters.
    const char *name;
    std::function<void(const fs::path &trash, const fs::path &outside)> build;
    std::uint64_t items;
    std::uint64_t bytes;
};

std::ostream &operator<<(std::ostream &out, const CountingRow &row)
{
    return out << row.name;
}

class RecycleBinCountingTest :
    public PrefixRecycleBinTest,
    public ::testing::WithParamInterface<CountingRow>
{};

TEST_P(RecycleBinCountingTest, QueryCountsItemsAndBytes)
{
    // The user's own folder, reachable through links from the trash, must never be counted.
    writeHostFile(m_outside.path() / "big.bin", std::string(100, 'o'));
    fs::create_directories(homeTrash() / "files");
    fs::create_directories(homeTrash() / "info");
    GetParam().build(homeTrash(), m_outside.path());

    // A query for a root without a bin returns an empty optional, which the assertion below guards
    // against.
    const auto bin = recycleBin({driveC()}).query(u"C:\\");

    ASSERT_TRUE(bin);
    EXPECT_EQ(bin->size.items, GetParam().items);
    EXPECT_EQ(bin->size.bytes, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
        Contents, RecycleBinCountingTest,
        ::testing::Values(CountingRow{"nothing", [](const fs::path &, const fs::path &) {}, 0, 0},
                          CountingRow{"file",
                                      [](const fs::path &trash, const fs::path &) {
                                          trashFile(trash, "a.txt", "0123456789");
                                      },
                                      1, 10},
                          CountingRow{"renamedOnCollision",
                                      [](const fs::path &trash, const fs::path &) {
                                          trashFile(trash, "trash me.txt", "ab");
                                          // The renamed copy is a second item, giving 2 items and
                                          // 2 + 4 = 6 bytes.
                                          trashFile(trash, "trash me.txt-462b3d83", "abcd");
                                      },
                                      2, 6},
                          CountingRow{"emptyFolder",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeInfo(trash, "empty");
                                          fs::create_directory(trash / "files" / "empty");
                                      },
                                      1, 0},
                          CountingRow{"nestedFolderIsOneItemWithItsWholeSize",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeInfo(trash, "dir");
                                          writeHostFile(trash / "files/dir/x", "abc");
                                          writeHostFile(trash / "files/dir/sub/y", "abcd");
                                          // The whole folder is one item: 3 + 4 + 5 = 12 bytes.
                                          writeHostFile(trash / "files/dir/sub/deeper/z", "abcde");
                                      },
                                      1, 12},
                          CountingRow{"linkToOutsideFolderIsOneEmptyItem",
                                      [](const fs::path &trash, const fs::path &outside) {
                                          writeInfo(trash, "link");
                                          fs::create_directory_symlink(outside,
                                                                       trash / "files" / "link");
                                      },
                                      1, 0},
                          CountingRow{"linkInsideFolderIsNotFollowed",
                                      [](const fs::path &trash, const fs::path &outside) {
                                          writeInfo(trash, "dir");
                                          writeHostFile(trash / "files/dir/own", "abcdef");
                                          // Only the folder's own file counts (6 bytes). The links
                                          // to the outside folder and to its 100-byte file add
                                          // nothing.
                                          fs::create_directory_symlink(outside,
                                                                       trash / "files/dir/home");
                                          fs::create_symlink(outside / "big.bin",
                                                             trash / "files/dir/big.bin");
                                      },
                                      1, 6},
                          CountingRow{"dataWithoutInfoIsNoItem",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeHostFile(trash / "files" / "orphan",
                                                        std::string(50, 'x'));
                                      },
                                      0, 0},
                          CountingRow{"infoWithoutDataIsNoItem",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeInfo(trash, "gone");
                                      },
                                      0, 0},
                          CountingRow{"infoThatIsAFolderIsNoItem",
                                      [](const fs::path &trash, const fs::path &) {
                                          fs::create_directories(trash / "info" / "x.trashinfo");
                                          writeHostFile(trash / "files" / "x", "abc");
                                      },
                                      0, 0},
                          // Only what was deleted from the machine's folder is the bin's.
                          CountingRow{"entriesFromElsewhereAreNoItems",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeInfo(trash, "mine.txt", "/home/anna");
                                          writeHostFile(trash / "files" / "mine.txt", "abc");
                                          // Each entry fails in a different way: a neighbouring
                                          // folder whose name only starts like the own folder, a
                                          // path that climbs out with "..", a relative path, and
                                          // no Path line. Only `ours.txt` (5 bytes) counts.
                                          writeInfo(trash, "up.txt", ownFolder + "/../bob");
                                          writeHostFile(trash / "files" / "up.txt", "abc");
                                          writeHostFile(trash / "info" / "relative.trashinfo",
                                                        "[Trash Info]\nPath=ann/relative\n");
                                          writeHostFile(trash / "files" / "relative", "abc");
                                          writeHostFile(trash / "info" / "nopath.trashinfo",
                                                        "[Trash Info]\n");
                                          writeHostFile(trash / "files" / "nopath", "abc");
                                          trashFile(trash, "ours.txt", "12345");
                                      },
                                      1, 5},
                          // "..trashinfo" and "...trashinfo" name files/ and the trash folder
                          // itself.
                          CountingRow{"dotNamesAreNoItems",
                                      [](const fs::path &trash, const fs::path &) {
                                          // These info names would map to the data names "." and
                                          // "..", so an entry must not be built from them even
                                          // though their paths lie under the own folder.
                                          writeHostFile(trash / "info" / "..trashinfo",
                                                        "[Trash Info]\nPath=" + ownFolder + "/.\n");
                                          writeHostFile(trash / "info" / "...trashinfo",
                                                        "[Trash Info]\nPath=" + ownFolder +
                                                                "/..\n");
                                          writeHostFile(trash / "files" / "kept.txt", "abcdef");
                                      },
                                      0, 0},
                          CountingRow{"otherFilesInInfoAreNoItems",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeHostFile(trash / "info" / ".trashinfo", "");
                                          writeHostFile(trash / "info" / "notes.txt", "");
                                          writeHostFile(trash / "files" / "notes.txt", "abc");
                                      },
                                      0, 0},
                          CountingRow{"largeFileKeepsItsSixtyFourBitSize",
                                      [](const fs::path &trash, const fs::path &) {
                                          writeInfo(trash, "disk.img");
                                          const int fd =
                                                  ::open((trash / "files" / "disk.img").c_str(),
                                                         O_WRONLY | O_CREAT, 0644);
                                          ASSERT_GE(fd, 0);
                                          // The size is set without writing data, and the expected
                                          // byte count is larger than a 32-bit counter can hold.
                                          ASSERT_EQ(::ftruncate(fd, 5368709120), 0);
                                          ::close(fd);
                                      },
                                      1, 5368709120},
                          CountingRow{"filesFolderThatIsALinkIsNotFollowed",
                                      [](const fs::path &trash, const fs::path &outside) {
                                          // files/ was created empty by the test body, so `remove`
                                          // succeeds. The link put in its place leads to the
                                          // outside folder that holds big.bin.
                                          fs::remove(trash / "files");
                                          fs::create_directory_symlink(outside, trash / "files");
                                          writeInfo(trash, "big.bin");
                                      },
                                      0, 0}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrefixRecycleBinTest, DrivesSharingATrashCountItOnce)
{
    trashFile(homeTrash(), "a.txt", "0123456789");
    trashFile(homeTrash(), "b.txt", "01234");
    TemporaryFolder secondDisk;
    // D: is a folder on the same file system as the home trash and has no trash of its own, so
    // both drives share the home trash.
    const PrefixRecycleBin bin =
            recycleBin({driveC(), {u'D', DriveType::Fixed, secondDisk.path().string()}});

    // Summing over the fixed drives the way a caller does, twice in a row.
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> seen;
        std::uint64_t items = 0;
        std::uint64_t bytes = 0;
        for (const char16_t *root : {u"C:\\", u"D:\\"}) {
            const auto query = bin.query(root);
            ASSERT_TRUE(query);
            // The caller counts each identity once: C: and D: report the same identity, so the 2
            // items and 10 + 5 = 15 bytes are not doubled. A second round shows that querying does
            // not change the answer.
            if (seen.insert(query->identity).second) {
                items += query->size.items;
                bytes += query->size.bytes;
            }
        }
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(items, 2u);
        EXPECT_EQ(bytes, 15u);
    }
}

TEST_F(PrefixRecycleBinTest, OnlyFixedDrivesWithAFolderHaveABin)
{
    trashFile(homeTrash(), "a.txt", "0123456789");
    const std::string folder = m_prefix.hostPath("");
    const PrefixRecycleBin bin = recycleBin({
            driveC(),
            {u'A', DriveType::Removable, folder},
            {u'E', DriveType::CdRom, folder},
            {u'F', DriveType::Remote, folder},
            {u'G', DriveType::Fixed, m_prefix.hostPath("missing")},
            {u'H', DriveType::Fixed, ""},
            {u'R', DriveType::RamDisk, folder},
    });
    // Drive letters match in either case, and the root may be "C:", "C:\" or "C:/". A path below
    // the root, a letter with no drive, a non-letter, or two letters gives no bin, as does any
    // drive that is not fixed or has no folder on the host.
    const std::map<std::u16string, bool> rows = {
            {u"C:\\", true},  {u"c:\\", true},   {u"C:", true},    {u"C:/", true},
            {u"A:\\", false}, {u"E:\\", false},  {u"F:\\", false}, {u"G:\\", false},
            {u"H:\\", false}, {u"R:\\", false},  {u"Q:\\", false}, {u"", false},
            {u"C", false},    {u"C:\\x", false}, {u"1:\\", false}, {u"CC:\\", false},
    };
    for (const auto &[root, hasBin] : rows) {
        const auto query = bin.query(root);
        EXPECT_EQ(query.has_value(), hasBin) << platform::toUtf8(root);
        if (query) {
            EXPECT_EQ(query->size.items, 1u);
        }
    }
}

TEST_F(PrefixRecycleBinTest, WithoutMountTableTheDeviceDecides)
{
    trashFile(homeTrash(), "a.txt", "0123456789");
    TrashEnvironment environment = ownEnvironment();
    // The mount table is a file that does not exist, so the query falls back on the device the
    // folders lie on and still finds the home trash.
    environment.mountTable = (m_data.path() / "no-such-table").string();

    const auto query = PrefixRecycleBin({driveC()}, environment).query(u"C:\\");

    ASSERT_TRUE(query);
    EXPECT_EQ(query->size.items, 1u);
}

// A machine where one folder is made a mount of its own by a mount table written by the test:
// drive C: lies with the home trash on the root mount, drive D: on the other mount. A trashed file
// of a different size in each candidate trash folder shows which folders a query used.
class MountTrashTest : public PrefixRecycleBinTest
{
protected:
    MountTrashTest()
    {
        // The drive D: folder is made on the second volume, below its top.
        fs::create_directories(m_volume / "games");
        m_environment = ownEnvironment();
        m_environment.mountTable = (m_root.path() / "mountinfo").string();
        writeMountTable({m_volume});
    }

    // The given folders become mounts below the root mount. Containers list the root mount after
    // mounts that lie below it, so the table may too.
    void writeMountTable(const std::vector<fs::path> &mounts, bool rootFirst = true) const
    {
        // Each line follows the layout of the kernel's mountinfo: mount id, parent id, device,
        // root, mount point, options, a separator, the file system type, the source and its
        // options.
        const std::string root = "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n";
        std::string table = "21 27 0:20 / /proc rw,relatime - proc proc rw\n";
        if (rootFirst)
            table += root;
        int id = 40;
        for (const fs::path &mount : mounts) {
            std::string escaped;
            for (const char c : mount.string())
                escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
            table += std::to_string(id++) + " 27 8:1 / " + escaped + " rw - ext4 /dev/sdb1 rw\n";
        }
        if (!rootFirst)
            table += root;
        writeHostFile(m_environment.mountTable, table);
    }

    std::string uid() const { return std::to_string(m_environment.userId); }

    PrefixRecycleBin bin() const
    {
        // C: is the prefix drive next to the home trash. D: is a folder on the volume, so which
        // trash D: uses depends on the mount table.
        return PrefixRecycleBin({driveC(), {u'D', DriveType::Fixed, (m_volume / "games").string()}},
                                m_environment);
    }

    TemporaryFolder m_root;
    const fs::path m_volume = m_root.path() / "second disk";
    TrashEnvironment m_environment;
};

TEST_F(MountTrashTest, MountTableDecidesWhichTrashADriveUses)
{
    // The three trashes hold 1, 10 and 100 bytes, so D:'s byte count shows which one its query
    // used.
    trashFile(homeTrash(), "home", "1");
    trashFile(m_root.path() / (".Trash-" + uid()), "root", std::string(10, 'r'));
    trashFile(m_volume / (".Trash-" + uid()), "volume", std::string(100, 'v'));
    struct Row
    {
        const char *name;
        std::vector<fs::path> mounts;
        bool rootFirst;
        std::uint64_t bytesOfD;
    };
    // D: uses the trash at the top of the deepest mount point that contains it. With no mount
    // other than the root mount, D: shares the home trash with C: (1 byte, same identity). With
    // only the parent folder mounted, D: uses that folder's trash (10 bytes). The order of lines
    // in the table does not change the result.
    const Row rows[] = {
            {"volume mounted", {m_volume}, true, 100},
            {"volume listed before the root mount", {m_volume}, false, 100},
            {"no mount there", {}, true, 1},
            {"only the folder above mounted", {m_root.path()}, true, 10},
            {"deepest mount wins", {m_volume, m_root.path()}, true, 100},
            {"deepest mount wins in any order", {m_root.path(), m_volume}, false, 100},
    };
    for (const Row &row : rows) {
        writeMountTable(row.mounts, row.rootFirst);
        const auto c = bin().query(u"C:\\");
        const auto d = bin().query(u"D:\\");
        ASSERT_TRUE(c && d) << row.name;
        EXPECT_EQ(c->size.bytes, 1u) << row.name;
        EXPECT_EQ(d->size.bytes, row.bytesOfD) << row.name;
        EXPECT_EQ(c->identity == d->identity, row.bytesOfD == 1) << row.name;
    }
}

// One layout of the trash folders at the top of a mount, and how much of it is the user's bin. A
// mount without a trash folder of its own has the home trash as its bin.
struct MountLayoutRow
{
    const char *name;
    std::function<void(const fs::path &top, const std::string &uid, const fs::path &outside)> build;
    // Whether the mount's own trash folders are used at all. When false, the query for D: reports
    // the home trash.
    bool ownTrash;
    std::uint64_t items; // in the mount's own trash folders
};

std::ostream &operator<<(std::ostream &out, const MountLayoutRow &row)
{
    return out << row.name;
}

class MountLayoutTest : public MountTrashTest, public ::testing::WithParamInterface<MountLayoutRow>
{};

// A `.Trash` folder as the administrator makes it: everyone may write, nobody may remove others'.
void makeSharedTrash(const fs::path &top)
{
    fs::create_directories(top / ".Trash");
    // Everyone may write here, and the sticky bit stops users from removing each other's entries.
    // Without the bit, the folder is not the user's (see "sharedTrashWithoutStickyBit").
    fs::permissions(top / ".Trash", fs::perms::all | fs::perms::sticky_bit);
}

TEST_P(MountLayoutTest, OnlyTheUsersOwnTrashFoldersCount)
{
    trashFile(homeTrash(), "home", "h");
    GetParam().build(m_volume, uid(), m_outside.path());

    const auto query = bin().query(u"D:\\");
    const auto homeBin = bin().query(u"C:\\");

    ASSERT_TRUE(query && homeBin);
    // With no own trash, D: counts only the home trash's one item and shares its identity with C:.
    EXPECT_EQ(query->size.items, GetParam().ownTrash ? GetParam().items : 1u);
    EXPECT_EQ(query->identity == homeBin->identity, !GetParam().ownTrash);
    // The home trash goes once, whichever drives have it as their bin.
    const auto emptied = bin().empty();
    EXPECT_TRUE(emptied.complete);
    EXPECT_EQ(emptied.itemsRemoved, 1u + (GetParam().ownTrash ? GetParam().items : 0u));
    EXPECT_FALSE(fs::exists(homeTrash() / "files" / "home"));
}

INSTANTIATE_TEST_SUITE_P(
        Layouts, MountLayoutTest,
        ::testing::Values(
                MountLayoutRow{"none",
                               [](const fs::path &, const std::string &, const fs::path &) {},
                               false, 0},
                MountLayoutRow{"privateTrash",
                               [](const fs::path &top, const std::string &uid, const fs::path &) {
                                   trashFile(top / (".Trash-" + uid), "a", "a");
                               },
                               true, 1},
                MountLayoutRow{"sharedTrash",
                               [](const fs::path &top, const std::string &uid, const fs::path &) {
                                   makeSharedTrash(top);
                                   trashFile(top / ".Trash" / uid, "a", "a");
                               },
                               true, 1},
                MountLayoutRow{"bothTrashes",
                               [](const fs::path &top, const std::string &uid, const fs::path &) {
                                   makeSharedTrash(top);
                                   trashFile(top / ".Trash" / uid, "a", "a");
                                   trashFile(top / (".Trash-" + uid), "a", "a");
                               },
                               true, 2},
                MountLayoutRow{"sharedTrashWithoutStickyBit",
                               [](const fs::path &top, const std::string &uid, const fs::path &) {
                                   trashFile(top / ".Trash" / uid, "a", "a");
                                   // Permissions are changed after `trashFile` has filled the
                                   // folder, which takes the sticky bit away.
                                   fs::permissions(top / ".Trash", fs::perms::all);
                               },
                               false, 0},
                MountLayoutRow{
                        "sharedTrashThatIsALink",
                        [](const fs::path &top, const std::string &uid, const fs::path &outside) {
                            makeSharedTrash(outside);
                            trashFile(outside / ".Trash" / uid, "a", "a");
                            // A shared trash, its user folder or a private trash that is a link is
                            // not used, even when its target holds a well-formed trash. D: then
                            // falls back to the home trash.
                            fs::create_directory_symlink(outside / ".Trash", top / ".Trash");
                        },
                        false, 0},
                MountLayoutRow{
                        "userFolderInSharedTrashThatIsALink",
                        [](const fs::path &top, const std::string &uid, const fs::path &outside) {
                            makeSharedTrash(top);
                            trashFile(outside / "mine", "a", "a");
                            fs::create_directory_symlink(outside / "mine", top / ".Trash" / uid);
                        },
                        false, 0},
                MountLayoutRow{
                        "privateTrashThatIsALink",
                        [](const fs::path &top, const std::string &uid, const fs::path &outside) {
                            trashFile(outside / "mine", "a", "a");
                            fs::create_directory_symlink(outside / "mine", top / (".Trash-" + uid));
                        },
                        false, 0}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(MountTrashTest, TrashFoldersOfAnotherOwnerAreNotTheUsers)
{
    // The folders carry the name of another user id but belong to the one running the test.
    m_environment.userId += 1;
    trashFile(m_volume / (".Trash-" + uid()), "a", "a");
    makeSharedTrash(m_volume);
    trashFile(m_volume / ".Trash" / uid(), "b", "b");

    const auto query = bin().query(u"D:\\");
    const auto emptied = bin().empty();

    ASSERT_TRUE(query);
    EXPECT_EQ(query->size.items, 0u);
    EXPECT_EQ(emptied.itemsRemoved, 0u);
    EXPECT_TRUE(fs::exists(m_volume / (".Trash-" + uid()) / "files" / "a"));
    EXPECT_TRUE(fs::exists(m_volume / ".Trash" / uid() / "files" / "b"));
}

TEST_F(MountTrashTest, EmptyRemovesEveryItemAndNothingElse)
{
    writeHostFile(m_outside.path() / "notes.txt", "keep me");
    writeHostFile(m_outside.path() / "docs/letter.txt", "dear");
    const std::set<std::string> outsideBefore = treeOf(m_outside.path());

    trashFile(homeTrash(), "a.txt", "0123456789");
    writeInfo(homeTrash(), "dir");
    writeHostFile(homeTrash() / "files/dir/x", "abc");
    writeHostFile(homeTrash() / "files/dir/sub/y", "abcd");
    // Links inside an item are removed as links. Their targets in the outside folder must be left
    // as they were before.
    fs::create_directory_symlink(m_outside.path(), homeTrash() / "files/dir/sub/home");
    fs::create_symlink(m_outside.path() / "notes.txt", homeTrash() / "files/dir/notes");
    writeInfo(homeTrash(), "home");
    fs::create_directory_symlink(m_outside.path(), homeTrash() / "files/home");
    writeHostFile(homeTrash() / "files/orphan", "left by a restore");
    writeInfo(homeTrash(), "pending");
    // Four items are removed: a.txt (10 bytes), dir (3 + 4 bytes, with its links adding nothing),
    // the link item "home" (0 bytes) and v.txt (100 bytes) on the volume, giving 117 bytes. The
    // orphan data and the info file with no data stay, because neither is an item.
    trashFile(m_volume / (".Trash-" + uid()), "v.txt", std::string(100, 'v'));

    const auto emptied = bin().empty();

    EXPECT_TRUE(emptied.complete);
    EXPECT_EQ(emptied.itemsRemoved, 4u);
    EXPECT_EQ(emptied.bytesRemoved, 117u);
    EXPECT_EQ(treeOf(m_outside.path()), outsideBefore);
    EXPECT_EQ(treeOf(homeTrash()),
              (std::set<std::string>{
                      "files/",
                      "files/orphan=left by a restore",
                      "info/",
                      "info/pending.trashinfo=" +
                              readHostFile(homeTrash() / "info/pending.trashinfo"),
              }));
    EXPECT_EQ(treeOf(m_volume / (".Trash-" + uid())), (std::set<std::string>{"files/", "info/"}));
    EXPECT_EQ(bin().query(u"C:\\")->size.items, 0u);
    EXPECT_EQ(bin().query(u"D:\\")->size.items, 0u);
}

// The size cache before an empty and what must be left of it (nothing: the file is gone).
struct SizeCacheRow
{
    const char *name;
    std::string before;
    // No value means the cache file must be gone after the empty, because every line in it was
    // removed.
    std::optional<std::string> after;
};

std::ostream &operator<<(std::ostream &out, const SizeCacheRow &row)
{
    return out << row.name;
}

class SizeCacheTest :
    public PrefixRecycleBinTest,
    public ::testing::WithParamInterface<SizeCacheRow>
{};

TEST_P(SizeCacheTest, EmptyDropsTheLinesOfRemovedFolders)
{
    writeInfo(homeTrash(), "dir");
    writeHostFile(homeTrash() / "files/dir/x", "abc");
    writeInfo(homeTrash(), "my dir");
    writeHostFile(homeTrash() / "files/my dir/x", "abc");
    writeHostFile(homeTrash() / "files/kept/x", "abc"); // no info: no item, stays
    // Lines name folders percent-escaped, so `my dir` appears as `my%20dir`.
    writeHostFile(homeTrash() / "directorysizes", GetParam().before);

    const auto emptied = recycleBin({driveC()}).empty();

    EXPECT_TRUE(emptied.complete);
    EXPECT_EQ(emptied.itemsRemoved, 2u);
    const fs::path cache = homeTrash() / "directorysizes";
    if (GetParam().after) {
        EXPECT_EQ(readHostFile(cache), *GetParam().after);
    } else {
        // `symlink_status` is used so that a dangling link left at the cache's path would still be
        // caught.
        EXPECT_FALSE(fs::exists(fs::symlink_status(cache)));
    }
    // The empty rewrites the cache through a temporary file named after the process id. That file
    // must not remain.
    EXPECT_FALSE(fs::exists(homeTrash() / ("directorysizes.new-" + std::to_string(::getpid()))));
}

INSTANTIATE_TEST_SUITE_P(
        Caches, SizeCacheTest,
        ::testing::Values(
                SizeCacheRow{"allLinesRemoved", "3 1765439758 dir\n3 1765439759 my%20dir\n",
                             std::nullopt},
                SizeCacheRow{"otherLinesKeptByteForByte",
                             "3 1765439758 dir\n3 1765439760 kept\r\n3 1765439759 my%20dir\n"
                             "# a comment\n\n",
                             "3 1765439760 kept\r\n# a comment\n\n"},
                SizeCacheRow{"lastLineWithoutNewline", "3 1765439760 kept\n3 1765439759 my%20dir",
                             "3 1765439760 kept\n"},
                SizeCacheRow{"unchangedWhenNoLineMatches", "3 1765439760 kept\nbroken line",
                             "3 1765439760 kept\nbroken line"},
                SizeCacheRow{"badEscapesCompareAsWritten", "3 1 my%2 dir\n3 1 dir%zz\n3 1 di%72\n",
                             "3 1 my%2 dir\n3 1 dir%zz\n"}),
        [](const auto &info) { return std::string(info.param.name); });

TEST(PrefixRecycleBinFailureTest, FailedEmptyReportsWhatReallyWent)
{
    TemporaryFolder root;
    const fs::path trash = root.path() / "data/Trash";
    const fs::path locked = trash / "files/stuck/locked";
    fs::create_directories(root.path() / "drive");
    trashFile(trash, "gone.txt", "0123456789");
    writeInfo(trash, "stuck");
    writeHostFile(trash / "files/stuck/a.txt", "abcde");
    writeHostFile(locked / "b.txt", "abcdefg");

    // The folder "locked" forbids removing what it holds: as root, by running as another user
    // who owns everything else; otherwise by taking away the write permission.
    constexpr uid_t nobody = 65534;
    const bool rootUser = ::geteuid() == 0;
    if (rootUser) {
        // The other user must be able to reach the folders below root, so the top is opened for
        // read and search before ownership passes to that user.
        fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
        ASSERT_EQ(::lchown(root.path().c_str(), nobody, nobody), 0);
        for (const auto &entry : fs::recursive_directory_iterator(root.path()))
            ASSERT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0);
        // `locked`, now owned by root, cannot be written by the other user, so its contents cannot
        // be removed.
        ASSERT_EQ(::chown(locked.c_str(), 0, 0), 0);
    } else {
        // A folder without write permission refuses removal of its entries to its owner. This
        // works only without root, because root ignores the permission.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }

    TrashEnvironment environment;
    environment.ownFolders = {ownFolder};
    environment.dataHome = (root.path() / "data").string();
    const PrefixRecycleBin bin({{u'D', DriveType::Fixed, (root.path() / "drive").string()}},
                               environment);
    platform::RecycleBinEmptied emptied;
    std::optional<RecycleBinQuery> after;
    {
        std::optional<ScopedEffectiveUser> user;
        // The empty and the query run as the other user only inside this scope. The user is
        // switched back before the permission is restored below.
        if (rootUser && !user.emplace(nobody, nobody).switched())
            GTEST_SKIP() << "cannot act as another user";
        emptied = bin.empty();
        after = bin.query(u"D:\\");
    }
    // Restoring write permission lets the temporary folder remove the tree when it is destroyed.
    fs::permissions(locked, fs::perms::owner_all);

    EXPECT_FALSE(emptied.complete);
    // gone.txt (10 bytes) goes completely. From "stuck" only a.txt (5 bytes) goes, giving 15 bytes
    // in all, but stuck is not counted as removed and keeps its info file. It is still one item of
    // 7 bytes afterwards.
    EXPECT_EQ(emptied.itemsRemoved, 1u);
    EXPECT_EQ(emptied.bytesRemoved, 15u);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size.items, 1u);
    EXPECT_EQ(after->size.bytes, 7u);
    EXPECT_EQ(treeOf(trash),
              (std::set<std::string>{
                      "files/",
                      "files/stuck/",
                      "files/stuck/locked/",
                      "files/stuck/locked/b.txt=abcdefg",
                      "info/",
                      "info/stuck.trashinfo=" + readHostFile(trash / "info/stuck.trashinfo"),
              }));
}

TEST_F(PrefixRecycleBinTest, OpensOnThePrefixMachine)
{
    // Drive Z: is the host's root; its bin is no business of a test.
    fs::remove(fs::path(m_prefix.path()) / "dosdevices" / "z:");
    m_prefix.install();
    // Only the entry whose recorded path lies under the prefix's drive_c belongs to this machine.
    // `users.txt` was trashed from the own folder, which the real environment does not list, so it
    // stays after the empty.
    writeInfo(homeTrash(), "a.txt", m_prefix.path() + "/drive_c");
    writeHostFile(homeTrash() / "files" / "a.txt", "0123456789");
    trashFile(homeTrash(), "users.txt", "the user's own");

    const auto bin = platform::openPrefixRecycleBin(platform::Machine::current().fileSystem(),
                                                    m_prefix.path());
    const auto query = bin->query(u"C:\\");
    const auto emptied = bin->empty();

    ASSERT_TRUE(query);
    EXPECT_EQ(query->size.items, 1u);
    EXPECT_EQ(query->size.bytes, 10u);
    EXPECT_TRUE(emptied.complete);
    EXPECT_EQ(emptied.itemsRemoved, 1u);
    EXPECT_FALSE(fs::exists(homeTrash() / "files" / "a.txt"));
    EXPECT_TRUE(fs::exists(homeTrash() / "files" / "users.txt"));
}

} // namespace

TEST_F(PrefixRecycleBinTest, EmptyingLeavesWhatIsNotTheMachines)
{
    // Only ours.txt is removed (1 item, 3 bytes). The entry from another folder, the ".." info
    // file and data without info remain.
    trashFile(homeTrash(), "ours.txt", "abc");
    writeInfo(homeTrash(), "theirs.txt", "/srv/shared");
    writeHostFile(homeTrash() / "files" / "theirs.txt", "abcd");
    writeHostFile(homeTrash() / "info" / "...trashinfo",
                  "[Trash Info]\nPath=" + ownFolder + "/..\n");
    writeHostFile(homeTrash() / "files" / "kept" / "a.txt", "abcde");

    const auto emptied = recycleBin({driveC()}).empty();

    EXPECT_TRUE(emptied.complete);
    EXPECT_EQ(emptied.itemsRemoved, 1u);
    EXPECT_EQ(emptied.bytesRemoved, 3u);
    EXPECT_FALSE(fs::exists(homeTrash() / "files" / "ours.txt"));
    EXPECT_TRUE(fs::exists(homeTrash() / "files" / "theirs.txt"));
    EXPECT_TRUE(fs::exists(homeTrash() / "files" / "kept" / "a.txt"));
    EXPECT_TRUE(fs::exists(homeTrash() / "info" / "...trashinfo"));
}
