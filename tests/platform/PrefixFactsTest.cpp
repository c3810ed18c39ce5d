/*
 * Tests prefix discovery against real folders in a temporary ManagerHome. It compares folderSizes
 * with du, checks that readPrefixFacts reads architecture, Windows version, last use and a running
 * Wine server, and checks that prefixUserFiles lists save-like files. It also checks that
 * movePrefixToTrash sends an orphaned prefix's whole folder to a freedesktop-style Trash, or
 * refuses and says why. Tests that need a tmpfs try to mount one through ScopedTmpfs and carry on
 * without it or skip. Running servers are faked by FakeWineServer under /tmp/.wine-<uid>, and
 * restore plays a file manager's undo to show the Trash info leads back to the original place.
 */
#include "FakeWineServer.h"
#include "ManagerHome.h"

#include <platform/PrefixDiscovery.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::Answer;
using platform::FoundPrefix;

namespace {

// What `du -s -B1 --one-file-system` prints for a folder.
std::uint64_t duBytes(const std::string &folder)
{
    // -B1 makes du report bytes, and --one-file-system keeps mounted file systems out of the
    // total, which is what folderSizes is held to.
    const std::string command = "du -s -B1 --one-file-system '" + folder + "'";
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return 0;
    unsigned long long bytes = 0;
    // du prints the byte count before the folder name, so reading one number is enough; a failed
    // start or unreadable output gives 0.
    if (std::fscanf(pipe, "%llu", &bytes) != 1)
        bytes = 0;
    ::pclose(pipe);
    return bytes;
}

// Creates any missing parent folders, then writes size bytes of 'x', replacing an existing file.
void writeBytes(const std::string &path, std::size_t size)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

// A tmpfs mounted on a fresh folder for the life of the object, when this process may mount.
class ScopedTmpfs final
{
public:
    // Mounting needs privilege. On failure m_mounted stays false and the folder remains a plain
    // empty folder.
    explicit ScopedTmpfs(const std::string &at)
        : m_at(at)
    {
        fs::create_directories(at);
        m_mounted = ::mount("nimbra-test", at.c_str(), "tmpfs", 0, "size=64m") == 0;
    }
    // Empties the mount and then detaches it lazily; when nothing was mounted, nothing is done.
    ~ScopedTmpfs()
    {
        if (m_mounted) {
            // Errors are collected and ignored so this cleanup cannot throw from a destructor.
            std::error_code ignored;
            for (const auto &entry : fs::directory_iterator(m_at, ignored))
                fs::remove_all(entry.path(), ignored);
            ::umount2(m_at.c_str(), MNT_DETACH);
        }
    }
    bool mounted() const { return m_mounted; }

private:
    std::string m_at;
    bool m_mounted = false;
};

// The outer prefix holds a hard link to its big file, a symlink to a file outside, a dosdevices
// link to the whole home, a tmpfs mount when possible, and a nested prefix. Each must be counted
// as du counts it: hard-linked data once, links as links, and the mount not at all.
TEST(PrefixSizes, CountLikeDuWithLinksHardLinksOtherFileSystemsAndNestedFolders)
{
    const ManagerHome home;
    const std::string outer = home.path("Prefixes/default");
    const std::string nested = outer + "/Quake";
    home.makePrefix("Prefixes/default");
    home.makePrefix("Prefixes/default/Quake");
    writeBytes(outer + "/drive_c/big.bin", 300000);
    writeBytes(nested + "/drive_c/game.bin", 70000);
    for (int i = 0; i < 50; ++i)
        writeBytes(outer + "/drive_c/many/f" + std::to_string(i), 5000);
    fs::create_hard_link(outer + "/drive_c/big.bin", outer + "/drive_c/big-again.bin");
    writeBytes(home.path("outside.bin"), 500000);
    fs::create_symlink(home.path("outside.bin"), outer + "/drive_c/link.bin");
    fs::create_directory_symlink(home.path(""), outer + "/dosdevices/z:");
    const ScopedTmpfs mount(outer + "/drive_c/mounted");
    if (mount.mounted())
        writeBytes(outer + "/drive_c/mounted/on-tmpfs.bin", 400000);

    // One size comes back for each folder, in the order the folders were given.
    const std::vector<std::uint64_t> sizes = platform::folderSizes({outer, nested}, 3);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1], duBytes(nested));
    // The nested prefix is counted on its own, so the two add up to what du finds for the outer.
    EXPECT_EQ(sizes[0] + sizes[1], duBytes(outer));
    // Asked for alone, the outer folder's size includes the nested prefix; it is split off only
    // when both are asked for together.
    EXPECT_EQ(platform::folderSizes({outer}, 1)[0], duBytes(outer));
}

// Prefix a is win32 with no version setting and reads as Windows 7. Prefix b's user.reg sets
// Software\Wine Version to win10, which reads as Windows 10.
TEST(PrefixFacts, ReadArchitectureVersionLastUseAndRunningServer)
{
    const ManagerHome home;
    home.makePrefix("a", "win32");
    home.makePrefix("b", "win64");
    home.write("b/user.reg",
               "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\n\n"
               "#arch=win64\n\n[Software\\\\Wine] 1700000000\n\"Version\"=\"win10\"\n");
    // Sets access and modification times to the same second. A failed ASSERT inside the lambda
    // returns only from the lambda, not from the test.
    const auto setTime = [&](const std::string &file, std::time_t seconds) {
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, home.path(file).c_str(), times, 0), 0);
    };
    // lastUsed must be the newest of the three files' modification times, user.reg's here, not
    // system.reg's.
    setTime("a/system.reg", 1600000000);
    setTime("a/user.reg", 1700000000);
    setTime("a/userdef.reg", 1500000000);

    FoundPrefix a;
    a.path = home.path("a");
    FoundPrefix b;
    b.path = home.path("b");
    const platform::PrefixFacts factsA = platform::readPrefixFacts(a);
    EXPECT_EQ(factsA.arch, "win32");
    EXPECT_EQ(factsA.windowsVersion, "Windows 7");
    EXPECT_EQ(factsA.lastUsed, 1700000000);
    // With no server folder for the prefix, the pid reads as 0.
    EXPECT_EQ(factsA.runningServer, 0);

    // The fake server sits in the per-user folder under /tmp where readPrefixFacts looks, named
    // from the prefix's path.
    const std::string serverRoot = "/tmp/.wine-" + std::to_string(::getuid());
    const FakeWineServer server(serverRoot + "/" + FakeWineServer::folderName(b.path));
    const platform::PrefixFacts factsB = platform::readPrefixFacts(b);
    EXPECT_EQ(factsB.arch, "win64");
    EXPECT_EQ(factsB.windowsVersion, "Windows 10");
    EXPECT_EQ(factsB.runningServer, server.pid());
}

// Only files under save-like folders (Documents, Saved Games, AppData LocalLow and Roaming) are
// listed, with paths relative to drive_c and their sizes. Desktop is left out, and links leading
// out of the prefix, whether a whole AppData\Local or a folder inside Documents, are not followed.
TEST(PrefixFacts, UserFilesOfAnOrphanAreItsOwnFilesNotLinksNorOtherFolders)
{
    const ManagerHome home;
    home.makePrefix("pfx");
    const std::string user = "pfx/drive_c/users/steamuser/";
    home.write(user + "Documents/My Games/save1.sav", "12345");
    home.write(user + "Saved Games/Game/slot.dat", "123");
    home.write(user + "AppData/LocalLow/Studio/Game/progress", "1234567");
    home.write(user + "AppData/Roaming/Game/settings.ini", "1");
    home.write(user + "Desktop/notes.txt", "not a save");
    home.write("outside/secret.txt", "never listed");
    home.link(user + "AppData/Local", "outside");
    home.link(user + "Documents/Linked", "outside");

    const std::vector<platform::UserFile> files = platform::prefixUserFiles(home.path("pfx"));
    std::vector<std::string> listed;
    for (const platform::UserFile &file : files)
        listed.push_back(file.path + " " + std::to_string(file.bytes));
    // The exact list is expected in path order.
    EXPECT_EQ(listed, (std::vector<std::string>{
                              "users/steamuser/AppData/LocalLow/Studio/Game/progress 7",
                              "users/steamuser/AppData/Roaming/Game/settings.ini 1",
                              "users/steamuser/Documents/My Games/save1.sav 5",
                              "users/steamuser/Saved Games/Game/slot.dat 3",
                      }));
}

// ---- Moving an orphan to the Trash ----

FoundPrefix orphanAt(const std::string &compatdata)
{
    // Describes an orphan as discovery would report it: folder is the compatdata entry, path the
    // pfx inside it, and orphaned is Yes, without which the move is refused.
    FoundPrefix prefix;
    prefix.id = "steam:570";
    prefix.source = platform::PrefixSource::Steam;
    prefix.folder = compatdata;
    prefix.path = compatdata + "/pfx";
    prefix.orphaned = Answer::Yes;
    return prefix;
}

std::string readText(const std::string &path)
{
    // Reads the whole file as bytes; a missing file gives an empty string.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// What a file manager's restore does: the info file's Path, relative to the mount's top in a
// top-folder Trash, is where the entry goes back to.
void restore(const platform::TrashOutcome &moved, const std::string &top)
{
    const std::string info = readText(moved.infoPath);
    const std::size_t at = info.find("Path=");
    ASSERT_NE(at, std::string::npos);
    // Takes the value after "Path=" up to the end of its line, then decodes %XX escapes, so %20
    // becomes a space.
    std::string path = info.substr(at + 5, info.find('\n', at) - at - 5);
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size()) {
            decoded += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    // A relative Path comes from a top-folder Trash and is joined to that mount's top. The home
    // Trash stores absolute paths, so its caller passes "/".
    if (decoded.front() != '/')
        decoded = top + "/" + decoded;
    // rename only works within one file system, which holds because each Trash is on the same file
    // system as the folder it took.
    ASSERT_EQ(::rename(moved.trashPath.c_str(), decoded.c_str()), 0) << decoded;
    ::unlink(moved.infoPath.c_str());
}

// The whole compatdata entry is moved, not only pfx, so sibling files such as version come back
// too.
TEST(PrefixTrash, MovesTheWholeCompatdataFolderToTheHomeTrashAndBack)
{
    const ManagerHome home;
    const std::string folder = home.path("Steam Lib/steamapps/compatdata/570");
    home.makePrefix("Steam Lib/steamapps/compatdata/570/pfx");
    home.write("Steam Lib/steamapps/compatdata/570/version", "9.0-203");
    const std::string dataHome = home.path(".local/share");

    const platform::TrashOutcome moved = platform::movePrefixToTrash(orphanAt(folder), dataHome);
    ASSERT_TRUE(moved.moved) << moved.reason;
    EXPECT_FALSE(fs::exists(folder));
    // The Trash entry keeps the folder's last name, 570.
    EXPECT_EQ(moved.trashPath, dataHome + "/Trash/files/570");
    EXPECT_TRUE(fs::exists(moved.trashPath + "/pfx/system.reg"));
    const std::string info = readText(moved.infoPath);
    // rfind from position 0 checks that the info file starts with the header and the
    // percent-encoded absolute Path, followed by a DeletionDate whose value is not checked.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + home.path("Steam%20Lib/steamapps/compatdata/570") +
                                 "\nDeletionDate=",
                         0),
              0u)
            << info;

    restore(moved, "/");
    EXPECT_TRUE(fs::exists(folder + "/pfx/system.reg"));
    EXPECT_TRUE(fs::exists(folder + "/version"));
}

// When the folder is on another file system than the data home, the move goes to that mount's
// .Trash-<uid>. The info file records Path relative to the mount's top, and the Trash folder is
// created with mode 0700.
TEST(PrefixTrash, OnAnotherFileSystemUsesThatFileSystemsOwnTrashByRename)
{
    const ManagerHome home;
    const std::string top = home.path("mnt");
    const ScopedTmpfs mount(top);
    if (!mount.mounted())
        GTEST_SKIP() << "this process may not mount a tmpfs";
    const std::string folder = top + "/Library/steamapps/compatdata/570";
    home.makePrefix("mnt/Library/steamapps/compatdata/570/pfx");

    const platform::TrashOutcome moved =
            platform::movePrefixToTrash(orphanAt(folder), home.path(".local/share"));
    ASSERT_TRUE(moved.moved) << moved.reason;
    const std::string trash = top + "/.Trash-" + std::to_string(::getuid());
    EXPECT_EQ(moved.trashPath, trash + "/files/570");
    EXPECT_NE(readText(moved.infoPath).find("\nPath=Library/steamapps/compatdata/570\n"),
              std::string::npos);
    // Nothing is copied into the home Trash.
    EXPECT_FALSE(fs::exists(home.path(".local/share/Trash/files/570")));
    struct stat status
    {};
    ASSERT_EQ(::stat(trash.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    restore(moved, top);
    EXPECT_TRUE(fs::exists(folder + "/pfx/system.reg"));
}

// One way to make the move refuse: make alters the home or the prefix description, or starts a
// server, before the call, and reasonPart must appear in the outcome's reason.
struct Refusal
{
    const char *name;
    // The server slot keeps a FakeWineServer alive until the test ends.
    std::function<void(const ManagerHome &, FoundPrefix &, std::unique_ptr<FakeWineServer> &)> make;
    const char *reasonPart;
};

// Lets gtest print a case by its name in messages.
void PrintTo(const Refusal &refusal, std::ostream *out)
{
    *out << refusal.name;
}

// Each case breaks one condition of an otherwise movable orphan.
const Refusal refusals[] = {
        {"not_orphaned",
         [](const ManagerHome &, FoundPrefix &prefix, auto &) { prefix.orphaned = Answer::No; },
         "not orphaned"},
        {"unknown",
         [](const ManagerHome &, FoundPrefix &prefix, auto &) {
             prefix.orphaned = Answer::Unknown;
         },
         "not known"},
        {"shared", [](const ManagerHome &, FoundPrefix &prefix, auto &) { prefix.shared = true; },
         "shared"},
        {"link",
         [](const ManagerHome &home, FoundPrefix &prefix, auto &) {
             // Replaces the compatdata entry with a symlink to a real prefix elsewhere, so the
             // folder to move is a link.
             home.makePrefix("real/pfx");
             fs::remove_all(prefix.folder);
             home.link("lib/steamapps/compatdata/570", "real");
         },
         "is a link"},
        {"running",
         [](const ManagerHome &, FoundPrefix &prefix, auto &server) {
             server = std::make_unique<FakeWineServer>("/tmp/.wine-" + std::to_string(::getuid()) +
                                                       "/" +
                                                       FakeWineServer::folderName(prefix.path));
         },
         "Wine server runs"},
        {"mount_point",
         [](const ManagerHome &, FoundPrefix &prefix, auto &) {
             // GTEST_SKIP here returns only from this lambda, which is why the test checks
             // IsSkipped after calling make.
             if (::mount("nimbra-test", prefix.folder.c_str(), "tmpfs", 0, "size=1m") != 0)
                 GTEST_SKIP() << "this process may not mount a tmpfs";
         },
         "mount point"},
        {"no_usable_trash",
         [](const ManagerHome &home, FoundPrefix &, auto &) {
             // The home Trash's place is taken by a file.
             home.write(".local/share/Trash", "not a folder");
         },
         "Trash"},
};

class PrefixTrashRefusal : public testing::TestWithParam<Refusal>
{};

TEST_P(PrefixTrashRefusal, LeavesTheFolderAndSaysWhy)
{
    const ManagerHome home;
    home.makePrefix("lib/steamapps/compatdata/570/pfx");
    FoundPrefix prefix = orphanAt(home.path("lib/steamapps/compatdata/570"));
    std::unique_ptr<FakeWineServer> server;
    GetParam().make(home, prefix, server);
    if (testing::Test::IsSkipped())
        return;
    const platform::TrashOutcome outcome =
            platform::movePrefixToTrash(prefix, home.path(".local/share"));
    ::umount2(prefix.folder.c_str(), MNT_DETACH);
    EXPECT_FALSE(outcome.moved);
    EXPECT_NE(outcome.reason.find(GetParam().reasonPart), std::string::npos) << outcome.reason;
    EXPECT_TRUE(fs::exists(prefix.folder));
    // A refused move must not even create the Trash's files folder.
    EXPECT_FALSE(fs::exists(home.path(".local/share/Trash/files")));
}

INSTANTIATE_TEST_SUITE_P(Reasons, PrefixTrashRefusal, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal> &info) {
                             // Each test's name comes from its case's name field.
                             return std::string(info.param.name);
                         });

} // namespace
