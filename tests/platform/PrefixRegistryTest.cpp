#include "PrefixRegistry.h"
#include "PrefixRegistryStore.h"
#include "RegistryServerGuard.h"
#include "WineRegistryText.h"

#include <FakeWineServer.h>
#include <HostFiles.h>
#include <RegistryFiles.h>
#include <RegistryListing.h>
#include <TemporaryFolder.h>
#include <TestPrefix.h>
#include <platform/Registry.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A link key's block, as Wine writes it.
std::string linkBlock(const std::string &path, std::u16string_view target)
{
    // The block is a blank line, the key header with a fixed stamp, a "#time=" line and the
    // "#link" marker; the value line is appended below.
    std::string block = "\n[" + path + "] 1700000000\n#time=1da1b2c3d4e5f60\n#link\n";
    // Link targets are stored without a terminating NUL.
    RegistryValue value = registryString(target, RegLink);
    // registryString ends the data with a two-byte UTF-16 terminator (the 20-byte "text/user"
    // checked below shows this), so cutting two bytes leaves only the target's characters.
    value.data.resize(value.data.size() - 2);
    // The link target goes under the value name "SymbolicLinkValue" as a RegLink value, written in
    // the file's own value-line form.
    wineregistry::appendValueLine(block, u"SymbolicLinkValue", value);
    return block;
}

// Each key serves a test: .txt, Shared and txtfile are merged with the user's part by ClassesRoot,
// Wow6432Node\Classes links to Classes\Wow6432Node where Thing lives, Dangling points at a missing
// key, Loop\A and Loop\B point at each other, ToUser leads into the user's file, and Wine\Drives
// is the key most tests change.
const std::string machineFile =
        machineRegistryHeader +
        "\n[Software\\\\Classes\\\\.txt] 1700000000\n#time=1da1b2c3d4e5f60\n"
        "@=\"txtfile\"\n\"Content Type\"=\"text/plain\"\n"
        "\n[Software\\\\Classes\\\\Shared\\\\MachineOnly] 1700000000\n#time=1da1b2c3d4e5f60\n"
        "\n[Software\\\\Classes\\\\txtfile\\\\shell\\\\open\\\\command] 1700000000\n"
        "#time=1da1b2c3d4e5f60\n@=\"notepad.exe %1\"\n"
        "\n[Software\\\\Classes\\\\Wow6432Node\\\\Thing] 1700000000\n#time=1da1b2c3d4e5f60\n"
        "\"v\"=\"32\"\n" +
        linkBlock("Software\\\\Dangling", u"\\Registry\\Machine\\Software\\Nowhere") +
        linkBlock("Software\\\\Loop\\\\A", u"\\Registry\\Machine\\Software\\Loop\\B") +
        linkBlock("Software\\\\Loop\\\\B", u"\\Registry\\Machine\\Software\\Loop\\A") +
        linkBlock("Software\\\\ToUser",
                  u"\\REGISTRY\\USER\\S-1-5-21-0-0-0-1000\\Software\\Target") +
        "\n[Software\\\\Wine\\\\Drives] 1700000000\n#time=1da1b2c3d4e5f60\n\"d:\"=\"cdrom\"\n" +
        linkBlock("Software\\\\Wow6432Node\\\\Classes",
                  u"\\Registry\\Machine\\Software\\Classes\\Wow6432Node");

// The user's .txt overlaps the machine's, with a different "Content Type" and one extra value, so
// ClassesRoot has a conflict to settle. Shared\UserOnly joins the machine's Shared, and
// Target\Inner is where the machine's ToUser link arrives.
const std::string userFile =
        userRegistryHeader +
        "\n[Software\\\\Classes\\\\.txt] 1700000000\n#time=1da1b2c3d4e5f60\n"
        "\"Content Type\"=\"text/user\"\n\"UserOnly\"=\"1\"\n"
        "\n[Software\\\\Classes\\\\Shared\\\\UserOnly] 1700000000\n#time=1da1b2c3d4e5f60\n"
        "\n[Software\\\\Classes\\\\userfile] 1700000000\n#time=1da1b2c3d4e5f60\n@=\"u\"\n"
        "\n[Software\\\\Target\\\\Inner] 1700000000\n#time=1da1b2c3d4e5f60\n\"x\"=\"1\"\n";

// The key and value are written in mixed case and read back below in other cases, which shows that
// lookups ignore case.
const std::string defaultUserFile =
        defaultUserRegistryHeader +
        "\n[Software\\\\DefaultOnly] 1700000000\n#time=1da1b2c3d4e5f60\n\"d\"=\"1\"\n";

// Replaces a file the way Wine does: a new file renamed over the old one.
void replaceFile(const std::string &path, const std::string &text)
{
    // The temporary file sits in the same folder, so the rename replaces the path in one step and
    // the path gets a new inode, as a save by another process would give.
    const std::string temporary = path + ".writing";
    {
        // The inner block closes the stream, so every byte is flushed before the rename makes the
        // file visible.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
    }
    fs::rename(temporary, path);
}

// Sorting makes the listing comparable with a fixed vector, whatever order the directory returns.
std::vector<std::string> filesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own prefix holding the three files and its own server root, so fake servers
// and locks never reach outside the test.
class PrefixRegistryTest : public testing::Test
{
protected:
    // The files are in place before the registry object is constructed.
    PrefixRegistryTest()
    {
        m_prefix.writeTopFile("system.reg", machineFile);
        m_prefix.writeTopFile("user.reg", userFile);
        m_prefix.writeTopFile("userdef.reg", defaultUserFile);
        m_registry = std::make_unique<PrefixRegistry>(m_prefix.path(), m_serverRoot);
    }

    std::string topFile(const std::string &name) const { return m_prefix.path() + "/" + name; }

    // The failure is recorded with the path in UTF-8, but the test goes on with whatever key the
    // call left.
    std::unique_ptr<RegistryKey> open(RegistryHive hive, std::u16string_view path) const
    {
        std::unique_ptr<RegistryKey> key;
        EXPECT_EQ(m_registry->open(hive, path, key), RegistryStatus::Success) << toUtf8(path);
        return key;
    }

    // For cases that expect a failure: only the status is returned and the key is dropped.
    RegistryStatus openStatus(RegistryHive hive, std::u16string_view path) const
    {
        std::unique_ptr<RegistryKey> key;
        return m_registry->open(hive, path, key);
    }

    std::u16string text(RegistryHive hive, std::u16string_view path, std::u16string_view name)
    {
        std::unique_ptr<RegistryKey> key;
        RegistryValue value;
        if (m_registry->open(hive, path, key) != RegistryStatus::Success ||
            key->value(name, value) != RegistryStatus::Success)
            return u"<none>";
        return registryText(value);
    }

    TestPrefix m_prefix;
    const TemporaryFolder m_servers{"nimbra-servers"};
    // This depends on m_servers being declared above it, because members are initialized in
    // declaration order, before the constructor body runs.
    const std::string m_serverRoot = m_servers.path().string();
    std::unique_ptr<PrefixRegistry> m_registry;
};

// system.reg is LocalMachine, user.reg is CurrentUser and also Users under the user's id, and
// userdef.reg is Users\.Default.
TEST_F(PrefixRegistryTest, eachFileIsItsHive)
{
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"d:"), u"cdrom");
    EXPECT_EQ(text(RegistryHive::CurrentUser, u"Software\\Target\\Inner", u"x"), u"1");
    EXPECT_EQ(text(RegistryHive::Users, u"S-1-5-21-0-0-0-1000\\Software\\Target\\Inner", u"x"),
              u"1");
    // The path and value name are in other cases than in the file ("DefaultOnly", "d"), and the
    // lookup still finds them.
    EXPECT_EQ(text(RegistryHive::Users, u".DEFAULT\\software\\defaultonly", u"D"), u"1");
    // Users lists exactly the default profile and the one user. The name comes back as ".Default"
    // although the lookup above spelled it ".DEFAULT".
    EXPECT_EQ(subkeysOf(*open(RegistryHive::Users, u"")),
              (std::vector<std::u16string>{u".Default", u"S-1-5-21-0-0-0-1000"}));
    // Only the two ids the files provide exist under Users; any other id is not found.
    EXPECT_EQ(openStatus(RegistryHive::Users, u"S-1-5-18"), RegistryStatus::FileNotFound);
}

// ClassesRoot is the user's Software\Classes laid over the machine's: names from both parts
// appear, and where both have a value the user's wins.
TEST_F(PrefixRegistryTest, classesRootReadsTheUsersClassesOverTheMachines)
{
    const auto txt = open(RegistryHive::ClassesRoot, u".txt");
    // Three names: "" from the machine only, "Content Type" from both counted once, and "UserOnly"
    // from the user.
    EXPECT_EQ(valueNamesOf(*txt), (std::vector<std::u16string>{u"", u"Content Type", u"UserOnly"}));
    EXPECT_EQ(text(RegistryHive::ClassesRoot, u".txt", u"content type"), u"text/user");
    EXPECT_EQ(text(RegistryHive::ClassesRoot, u".txt", u""), u"txtfile");
    EXPECT_EQ(text(RegistryHive::ClassesRoot, u"TXTFILE\\shell\\open\\command", u""),
              u"notepad.exe %1");
    EXPECT_EQ(text(RegistryHive::ClassesRoot, u"userfile", u""), u"u");
    // Subkeys are also merged: MachineOnly comes from one file and UserOnly from the other.
    EXPECT_EQ(subkeysOf(*open(RegistryHive::ClassesRoot, u"Shared")),
              (std::vector<std::u16string>{u"MachineOnly", u"UserOnly"}));
    // The expected order puts "Wow6432Node" after "userfile", which is alphabetical order without
    // regard to case.
    EXPECT_EQ(subkeysOf(*open(RegistryHive::ClassesRoot, u"")),
              (std::vector<std::u16string>{u".txt", u"Shared", u"txtfile", u"userfile",
                                           u"Wow6432Node"}));
    RegistryKeyInfo info;
    ASSERT_EQ(txt->info(info), RegistryStatus::Success);
    EXPECT_EQ(info.valueCount, 3u);
    // 12 is the length of "Content Type", the longest of "", "Content Type" and "UserOnly".
    EXPECT_EQ(info.longestValueName, 12u);
    // 9 characters plus the terminator make 10 UTF-16 units, 20 bytes. The machine's "text/plain"
    // would give 22, so the size is taken from the merged view, where the user's value hides the
    // machine's.
    EXPECT_EQ(info.longestValueData, 20u); // the user's "text/user" with its terminator
    EXPECT_EQ(openStatus(RegistryHive::ClassesRoot, u".none"), RegistryStatus::FileNotFound);
}

// A delete through ClassesRoot reaches both parts, so nothing of the name shows through from the
// other file afterwards.
TEST_F(PrefixRegistryTest, deletingThroughClassesRootRemovesBothParts)
{
    auto txt = open(RegistryHive::ClassesRoot, u".txt");
    EXPECT_EQ(txt->deleteValue(u"Content Type"), RegistryStatus::Success);
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Classes\\.txt", u"Content Type"),
              u"<none>");
    EXPECT_EQ(text(RegistryHive::CurrentUser, u"Software\\Classes\\.txt", u"Content Type"),
              u"<none>");
    // Once both parts are gone, a second delete of the same value reports it missing.
    EXPECT_EQ(txt->deleteValue(u"Content Type"), RegistryStatus::FileNotFound);

    auto top = open(RegistryHive::ClassesRoot, u"");
    // A key goes after its contents, in both parts.
    EXPECT_EQ(top->deleteKey(u"Shared"), RegistryStatus::AccessDenied);
    EXPECT_EQ(top->deleteKey(u"Shared\\MachineOnly"), RegistryStatus::Success);
    EXPECT_EQ(top->deleteKey(u"Shared\\UserOnly"), RegistryStatus::Success);
    EXPECT_EQ(top->deleteKey(u"Shared"), RegistryStatus::Success);
    EXPECT_EQ(top->deleteKey(u".txt"), RegistryStatus::Success);
    EXPECT_EQ(openStatus(RegistryHive::LocalMachine, u"Software\\Classes\\.txt"),
              RegistryStatus::FileNotFound);
    EXPECT_EQ(openStatus(RegistryHive::CurrentUser, u"Software\\Classes\\.txt"),
              RegistryStatus::FileNotFound);
    EXPECT_EQ(openStatus(RegistryHive::CurrentUser, u"Software\\Classes\\Shared"),
              RegistryStatus::FileNotFound);
    RegistryValue value;
    // The handle opened before the key was deleted reports KeyDeleted rather than its old values.
    EXPECT_EQ(txt->value(u"", value), RegistryStatus::KeyDeleted);
}

// .txt has a user part, so its value lands in user.reg; txtfile exists only in the machine's file,
// so its value lands there.
TEST_F(PrefixRegistryTest, writesThroughClassesRootGoWhereWindowsPutsThem)
{
    // Values go to the user's part where the key has one, else to the machine's.
    EXPECT_EQ(open(RegistryHive::ClassesRoot, u".txt")->setString(u"New", u"user"),
              RegistryStatus::Success);
    EXPECT_EQ(text(RegistryHive::CurrentUser, u"Software\\Classes\\.txt", u"New"), u"user");
    EXPECT_EQ(open(RegistryHive::ClassesRoot, u"txtfile")->setString(u"New", u"machine"),
              RegistryStatus::Success);
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Classes\\txtfile", u"New"), u"machine");
    // New keys go to the machine's part.
    std::unique_ptr<RegistryKey> created;
    // A two-level path creates both levels, and both go to the machine's part.
    ASSERT_EQ(m_registry->create(RegistryHive::ClassesRoot, u".new\\sub", created),
              RegistryStatus::Success);
    EXPECT_EQ(openStatus(RegistryHive::LocalMachine, u"Software\\Classes\\.new\\sub"),
              RegistryStatus::Success);
    EXPECT_EQ(openStatus(RegistryHive::CurrentUser, u"Software\\Classes\\.new"),
              RegistryStatus::FileNotFound);
}

// The prefix has no registry files here, so neither part has a Classes key. Creating through
// ClassesRoot builds the machine's whole chain and leaves the user's Classes key absent.
TEST(PrefixRegistryClassesRoot, creatingAKeyMakesTheMachinesClassesKeyWhenNeitherPartHasOne)
{
    TestPrefix prefix;
    const TemporaryFolder servers{"nimbra-servers"};
    PrefixRegistry registry(prefix.path(), servers.path().string());
    std::unique_ptr<RegistryKey> created;
    ASSERT_EQ(registry.create(RegistryHive::ClassesRoot, u".new\\sub", created),
              RegistryStatus::Success);
    std::unique_ptr<RegistryKey> machine;
    EXPECT_EQ(registry.open(RegistryHive::LocalMachine, u"Software\\Classes\\.new\\sub", machine),
              RegistryStatus::Success);
    std::unique_ptr<RegistryKey> user;
    EXPECT_EQ(registry.open(RegistryHive::CurrentUser, u"Software\\Classes", user),
              RegistryStatus::FileNotFound);
}

// Wow6432Node\Classes is a link to Classes\Wow6432Node, so Thing and its value "32" are reached
// through it.
TEST_F(PrefixRegistryTest, linksAreFollowedWhenAPathLeadsThroughThem)
{
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wow6432Node\\Classes\\Thing", u"v"),
              u"32");
    // Listing the link itself lists its target's subkeys.
    EXPECT_EQ(subkeysOf(*open(RegistryHive::LocalMachine, u"Software\\Wow6432Node\\Classes")),
              (std::vector<std::u16string>{u"Thing"}));
    // Across files: a machine key that leads into the user's file.
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\ToUser\\Inner", u"x"), u"1");
    // Links that lead nowhere or in a circle open nothing.
    EXPECT_EQ(openStatus(RegistryHive::LocalMachine, u"Software\\Dangling"),
              RegistryStatus::FileNotFound);
    // Loop\A leads to Loop\B and back; following them ends in FileNotFound.
    EXPECT_EQ(openStatus(RegistryHive::LocalMachine, u"Software\\Loop\\A\\x"),
              RegistryStatus::FileNotFound);
    // Writing a value through a link writes the target, as on Windows.
    EXPECT_EQ(open(RegistryHive::LocalMachine, u"Software\\ToUser\\Inner")->setString(u"y", u"2"),
              RegistryStatus::Success);
    // The value written through the machine path is found under the user's own path, in user.reg.
    EXPECT_EQ(text(RegistryHive::CurrentUser, u"Software\\Target\\Inner", u"y"), u"2");
}

// Every delete that would pass through a link, or remove a link key itself, is refused, and both
// files stay byte for byte as they were.
TEST_F(PrefixRegistryTest, nothingIsDeletedThroughALink)
{
    const std::string machineBefore = readHostFile(topFile("system.reg"));
    const std::string userBefore = readHostFile(topFile("user.reg"));
    auto software = open(RegistryHive::LocalMachine, u"Software");
    EXPECT_EQ(software->deleteKey(u"ToUser\\Inner"), RegistryStatus::AccessDenied);
    EXPECT_EQ(software->deleteKey(u"Wow6432Node\\Classes"), RegistryStatus::AccessDenied);
    EXPECT_EQ(software->deleteKey(u"Dangling"), RegistryStatus::AccessDenied);
    auto inner = open(RegistryHive::LocalMachine, u"Software\\ToUser\\Inner");
    EXPECT_EQ(inner->deleteValue(u"x"), RegistryStatus::AccessDenied);
    // An empty subkey name means the opened key itself; reached through ToUser it is refused too.
    EXPECT_EQ(inner->deleteKey(u""), RegistryStatus::AccessDenied);
    EXPECT_EQ(readHostFile(topFile("system.reg")), machineBefore);
    EXPECT_EQ(readHostFile(topFile("user.reg")), userBefore);
    // The same key, reached by its own path, can go.
    EXPECT_EQ(open(RegistryHive::CurrentUser, u"Software\\Target")->deleteKey(u"Inner"),
              RegistryStatus::Success);
}

// Setting one value rewrites only that key's block, with a new stamp; the rest of system.reg keeps
// its bytes.
TEST_F(PrefixRegistryTest, aChangeRewritesOnlyTheChangedKeyWithTheCurrentTime)
{
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(open(RegistryHive::LocalMachine, u"software\\wine\\drives")->setString(u"e:", u"hd"),
              RegistryStatus::Success);
    const std::time_t after = std::time(nullptr);

    const std::string written = readHostFile(topFile("system.reg"));
    const std::string keyLine = "[Software\\\\Wine\\\\Drives] ";
    // The key's start offset is the same in both files, because everything before it is unchanged;
    // end is the blank line that closes the key's block in the original.
    const std::size_t start = machineFile.find(keyLine);
    const std::size_t end = machineFile.find("\n\n", start);
    ASSERT_NE(start, std::string::npos);
    // Everything before and after the key's block is as it was.
    EXPECT_EQ(written.substr(0, start + keyLine.size()),
              machineFile.substr(0, start + keyLine.size()));
    // The block's end is looked up again in the written file, since the new value made the block
    // longer.
    const std::size_t writtenEnd = written.find("\n\n", start);
    EXPECT_EQ(written.substr(writtenEnd), machineFile.substr(end));
    // The key line and its time say when the change happened.
    std::istringstream block(
            written.substr(start + keyLine.size(), writtenEnd - start - keyLine.size()));
    long long seconds = 0;
    std::string timeLine, first, second, third;
    block >> seconds >> timeLine >> first >> second;
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    // substr(6) skips "#time=" and leaves the tick count in hex. Converted to Unix seconds it must
    // equal the header's stamp, so both lines record the same moment.
    const unsigned long long ticks = std::stoull(timeLine.substr(6), nullptr, 16);
    EXPECT_EQ(static_cast<long long>((ticks - fileTimeUnixEpoch) / fileTimeTicksPerSecond),
              seconds);
    EXPECT_EQ(first, "\"d:\"=\"cdrom\"");
    EXPECT_EQ(second, "\"e:\"=\"hd\"");
    // Only the two value lines are left; a third extraction fails.
    EXPECT_FALSE(block >> third);
    // Nothing else in the prefix changed, and no temporary file is left.
    EXPECT_EQ(readHostFile(topFile("user.reg")), userFile);
    // Apart from the three registry files, only the prefix's own entries remain, so no temporary
    // file from the write is left behind.
    EXPECT_EQ(filesIn(m_prefix.path()),
              (std::vector<std::string>{"dosdevices", "drive_c", "system.reg", "user.reg",
                                        "userdef.reg", "wineserver"}));
}

// The key is opened before the file is swapped, so its next read shows whether the registry checks
// the disk again.
TEST_F(PrefixRegistryTest, aFileChangedOnDiskIsReadAgain)
{
    auto drives = open(RegistryHive::LocalMachine, u"Software\\Wine\\Drives");
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"d:"), u"cdrom");
    std::string changed = machineFile;
    // 12 is the length of "d:" and "cdrom" in quotes with the equals sign: 4 + 1 + 7.
    changed.replace(changed.find("\"d:\"=\"cdrom\""), 12, "\"d:\"=\"floppy\"");
    // replaceFile gives the path a new inode, as another writer's save would.
    replaceFile(topFile("system.reg"), changed);
    RegistryValue value;
    ASSERT_EQ(drives->value(u"d:", value), RegistryStatus::Success);
    EXPECT_EQ(registryText(value), u"floppy");

    // A key that is gone from the new file is gone for its open keys too.
    changed.replace(changed.find("[Software\\\\Wine\\\\Drives]"), 2, "[X");
    replaceFile(topFile("system.reg"), changed);
    EXPECT_EQ(drives->value(u"d:", value), RegistryStatus::KeyDeleted);
}

// The key Software\Other is added on disk after the registry read the file; the registry's next
// write must keep it and add its own value.
TEST_F(PrefixRegistryTest, aWriteKeepsWhatSomeoneElseChanged)
{
    auto drives = open(RegistryHive::LocalMachine, u"Software\\Wine\\Drives");
    std::string changed = machineFile + "\n[Software\\\\Other] 1700000000\n#time=1\n\"o\"=\"1\"\n";
    replaceFile(topFile("system.reg"), changed);
    ASSERT_EQ(drives->setString(u"e:", u"hd"), RegistryStatus::Success);
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Other", u"o"), u"1");
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"e:"), u"hd");
    EXPECT_NE(readHostFile(topFile("system.reg")).find("[Software\\\\Other] 1700000000\n"),
              std::string::npos);
}

// Limits the size of files this process writes, for as long as it lives.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first, so a write beyond the limit fails with an error instead of ending
    // the process. Only the soft limit is lowered; the hard limit stays, so it can be raised
    // again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limits and signal handler, which makes later tests write without a cap.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    // The limits in force before construction, restored by the destructor.
    rlimit m_previous{};
    // The SIGXFSZ handler that was set before construction.
    void (*m_previousHandler)(int) = nullptr;
};

// A write that fails halfway leaves system.reg as it was, leaves no temporary file, and leaves
// nothing of the failed value in memory.
TEST_F(PrefixRegistryTest, aWriteCutShortLeavesTheOldFileWhole)
{
    auto drives = open(RegistryHive::LocalMachine, u"Software\\Wine\\Drives");
    {
        // Half the original size is less than the rewritten file needs, so the write fails before
        // it is complete.
        const FileSizeLimit limit(machineFile.size() / 2);
        EXPECT_EQ(drives->setString(u"e:", u"hd"), RegistryStatus::RegistryIoFailed);
    }
    EXPECT_EQ(readHostFile(topFile("system.reg")), machineFile);
    EXPECT_EQ(filesIn(m_prefix.path()),
              (std::vector<std::string>{"dosdevices", "drive_c", "system.reg", "user.reg",
                                        "userdef.reg", "wineserver"}));
    // Nothing of the failed change remains, and the next change succeeds.
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"e:"), u"<none>");
    EXPECT_EQ(drives->setString(u"f:", u"hd"), RegistryStatus::Success);
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"f:"), u"hd");
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"e:"), u"<none>");
}

// Where Wine keeps the server folder of a prefix: below ".wine-<uid>", or with Debian's Wine
// below the folder the prefix's "wineserver" file names.
struct ServerLayout
{
    // Names the row in test names and listings.
    const char *label;
    // Text written to the prefix's "wineserver" file before the test; when empty, no file is
    // written.
    std::string wineserverFile; // empty: none
    // Folder below the server root that holds the prefix's server folder.
    std::string base;           // below the server root; "<uid>" stands for the user id
};

// Names the row in test listings.
void PrintTo(const ServerLayout &row, std::ostream *out)
{
    *out << row.label;
}

class ServerGuardTest : public PrefixRegistryTest, public testing::WithParamInterface<ServerLayout>
{
protected:
    // "<uid>" is 5 characters and becomes the user id, so ".wine-<uid>" turns into ".wine-1000"
    // for uid 1000; the folder named after the prefix goes below that.
    std::string serverFolder() const
    {
        std::string base = GetParam().base;
        if (const auto uid = base.find("<uid>"); uid != std::string::npos)
            base.replace(uid, 5, std::to_string(getuid()));
        return m_serverRoot + "/" + base + "/" + FakeWineServer::folderName(m_prefix.path());
    }
};

// While a fake server holds the lock in the layout's folder, every write path is refused with the
// server's pid as detail, and reads still work.
TEST_P(ServerGuardTest, theRegistryIsReadOnlyWhileAServerRuns)
{
    if (!GetParam().wineserverFile.empty())
        m_prefix.writeTopFile("wineserver", GetParam().wineserverFile);
    auto drives = open(RegistryHive::LocalMachine, u"Software\\Wine\\Drives");
    {
        // The server holds its lock only as long as this object lives, until the end of the inner
        // block.
        const FakeWineServer server(serverFolder());
        const RegistryWritability writability = m_registry->writability();
        EXPECT_EQ(writability.reason, RegistryReadOnlyReason::ServerRunning);
        EXPECT_EQ(writability.detail, std::to_string(server.pid()));
        EXPECT_EQ(drives->setString(u"e:", u"hd"), RegistryStatus::AccessDenied);
        EXPECT_EQ(drives->deleteValue(u"d:"), RegistryStatus::AccessDenied);
        EXPECT_EQ(open(RegistryHive::LocalMachine, u"Software")->deleteKey(u"Wine\\Drives"),
                  RegistryStatus::AccessDenied);
        std::unique_ptr<RegistryKey> created;
        EXPECT_EQ(m_registry->create(RegistryHive::CurrentUser, u"New", created),
                  RegistryStatus::AccessDenied);
        // A batch is refused too, and its result carries the same reason and pid.
        const std::vector<RegistryChange> batch{RegistryChange::deleteValue(
                RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"d:")};
        const RegistryBatchResult refused = m_registry->apply(batch);
        EXPECT_EQ(refused.status, RegistryStatus::AccessDenied);
        EXPECT_EQ(refused.writability.reason, RegistryReadOnlyReason::ServerRunning);
        EXPECT_EQ(refused.writability.detail, std::to_string(server.pid()));
        // Reading goes on.
        EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"d:"), u"cdrom");
        EXPECT_EQ(readHostFile(topFile("system.reg")), machineFile);
        EXPECT_EQ(readHostFile(topFile("user.reg")), userFile);
    }
    // The lock file stays when the server exits; only its lock goes.
    EXPECT_TRUE(fs::exists(serverFolder() + "/lock"));
    EXPECT_TRUE(m_registry->writability().writable());
    EXPECT_EQ(drives->setString(u"e:", u"hd"), RegistryStatus::Success);
}

// The "upstream" row writes no name file and uses ".wine-<uid>"; the other row names "wine-AbC123"
// in the prefix's "wineserver" file and expects the server folder below that name.
INSTANTIATE_TEST_SUITE_P(PrefixRegistry, ServerGuardTest,
                         testing::Values(ServerLayout{"upstream", "", ".wine-<uid>"},
                                         ServerLayout{"debian", "wine-AbC123", "wine-AbC123"}),
                         [](const testing::TestParamInfo<ServerLayout> &info) {
                             return info.param.label;
                         });

// A broken system.reg and the line at which the damage must be reported.
struct DamagedFile
{
    const char *label;
    // Written over system.reg after the registry is open.
    std::string content;
    // Expected damage line; 0 stands for the last line of the content.
    std::size_t line; // 0: the content's last line
};

// Names the row in test listings.
void PrintTo(const DamagedFile &row, std::ostream *out)
{
    *out << row.label;
}

class DamagedFileTest : public PrefixRegistryTest, public testing::WithParamInterface<DamagedFile>
{};

// One damaged file blocks every hive, every write and every earlier key, and neither it nor the
// other files are written. The registry recovers once the file is whole again.
TEST_P(DamagedFileTest, makesTheWholeRegistryUnreadableAndIsNeverRewritten)
{
    // A key in user.reg, whose file stays undamaged, is opened before the damage.
    auto inner = open(RegistryHive::CurrentUser, u"Software\\Target\\Inner");
    m_prefix.writeTopFile("system.reg", GetParam().content);
    const RegistryDamage damage = m_registry->damage();
    EXPECT_EQ(damage.file, topFile("system.reg"));
    const std::string &content = GetParam().content;
    // The last line is the newline count plus one when the text does not end in a newline: "a\nb"
    // gives 1 + 1 = 2, "a\n" gives 1.
    const std::size_t lastLine = static_cast<std::size_t>(
            std::count(content.begin(), content.end(), '\n') + (content.ends_with('\n') ? 0 : 1));
    EXPECT_EQ(damage.line, GetParam().line != 0 ? GetParam().line : lastLine);
    EXPECT_FALSE(damage.reason.empty());
    // Neither the damaged file nor the others are read: part of a registry is not one.
    EXPECT_EQ(openStatus(RegistryHive::LocalMachine, u"Software"), RegistryStatus::RegistryCorrupt);
    EXPECT_EQ(openStatus(RegistryHive::CurrentUser, u"Software\\Target"),
              RegistryStatus::RegistryCorrupt);
    RegistryValue value;
    // The key opened before the damage reports KeyDeleted.
    EXPECT_EQ(inner->value(u"x", value), RegistryStatus::KeyDeleted);
    const RegistryWritability writability = m_registry->writability();
    EXPECT_EQ(writability.reason, RegistryReadOnlyReason::DamagedFile);
    EXPECT_EQ(writability.detail, topFile("system.reg"));
    std::unique_ptr<RegistryKey> created;
    // A direct create reports RegistryCorrupt, while a batch below is refused with AccessDenied.
    EXPECT_EQ(m_registry->create(RegistryHive::LocalMachine, u"Software\\New", created),
              RegistryStatus::RegistryCorrupt);
    EXPECT_EQ(inner->setString(u"y", u"2"), RegistryStatus::KeyDeleted);
    const std::vector<RegistryChange> batch{RegistryChange::setValue(
            RegistryHive::CurrentUser, u"Software", u"v", registryString(u"1"))};
    EXPECT_EQ(m_registry->apply(batch).status, RegistryStatus::AccessDenied);
    // Neither file is rewritten, so the damaged bytes stay for whoever repairs them.
    EXPECT_EQ(readHostFile(topFile("system.reg")), GetParam().content);
    EXPECT_EQ(readHostFile(topFile("user.reg")), userFile);

    // Put back whole, the registry reads again, through the keys opened before too.
    m_prefix.writeTopFile("system.reg", machineFile);
    // Rewriting the file whole clears the damage in the same registry object, and the earlier key
    // reads again.
    EXPECT_FALSE(m_registry->damage().damaged());
    EXPECT_EQ(inner->value(u"x", value), RegistryStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(
        PrefixRegistry, DamagedFileTest,
        testing::Values(
                DamagedFile{"empty", "", 1}, DamagedFile{"binary", std::string("\0\x01\x02", 3), 1},
                DamagedFile{"byteOrderMark", "\xef\xbb\xbf" + machineFile, 1},
                DamagedFile{"otherFormat", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software]\n", 1},
                DamagedFile{"unknownArchitecture",
                            "WINE REGISTRY Version 2\n#arch=arm\n\n[Software] 1\n", 2},
                DamagedFile{"cutInAKeyLine", machineFile.substr(0, machineFile.find("Drives]")), 0},
                DamagedFile{"cutInAValueLine", machineFile.substr(0, machineFile.find("cdrom")), 0},
                DamagedFile{"cutAfterAContinuation",
                            machineFile + "\n[Software\\\\Cut] 1\n\"b\"=hex:01,02,\\\n", 0}),
        [](const testing::TestParamInfo<DamagedFile> &info) { return info.param.label; });

// user.reg is replaced by a symbolic link to a copy outside the prefix. Reads go through the link,
// but writability reports UnsafeFile, writes are refused, and neither the link nor its target is
// changed.
TEST_F(PrefixRegistryTest, aRegistryFileThatIsALinkIsReadButNeverReplaced)
{
    const std::string elsewhere = m_serverRoot + "/user.reg";
    {
        std::ofstream out(elsewhere, std::ios::binary);
        out << userFile;
    }
    fs::remove(topFile("user.reg"));
    fs::create_symlink(elsewhere, topFile("user.reg"));
    EXPECT_EQ(text(RegistryHive::CurrentUser, u"Software\\Target\\Inner", u"x"), u"1");
    EXPECT_EQ(m_registry->writability().reason, RegistryReadOnlyReason::UnsafeFile);
    EXPECT_EQ(open(RegistryHive::CurrentUser, u"Software\\Target\\Inner")->setString(u"y", u"2"),
              RegistryStatus::AccessDenied);
    EXPECT_TRUE(fs::is_symlink(topFile("user.reg")));
    EXPECT_EQ(readHostFile(elsewhere), userFile);
}

// A missing userdef.reg reads as an empty hive. The first change creates the file with the default
// user's header and permission bits 0644.
TEST_F(PrefixRegistryTest, aMissingFileIsAnEmptyHiveWrittenWithWinesHeader)
{
    fs::remove(topFile("userdef.reg"));
    EXPECT_EQ(subkeysOf(*open(RegistryHive::Users, u".Default")), std::vector<std::u16string>{});
    std::unique_ptr<RegistryKey> created;
    ASSERT_EQ(m_registry->create(RegistryHive::Users, u".Default\\Software", created),
              RegistryStatus::Success);
    const std::string written = readHostFile(topFile("userdef.reg"));
    // 12 is the length of "\n[Software] ": newline, bracket, 8 letters, bracket and space.
    EXPECT_EQ(written.substr(0, defaultUserRegistryHeader.size() + 12),
              defaultUserRegistryHeader + "\n[Software] ");
    struct stat info = {};
    stat(topFile("userdef.reg").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// The top keys of hives cannot be deleted and take no values or new keys from this registry, which
// the Users top shows for all three.
TEST_F(PrefixRegistryTest, theTopsOfHivesAreNeverDeletedOrWrittenOver)
{
    EXPECT_EQ(open(RegistryHive::CurrentUser, u"")->deleteKey(u""), RegistryStatus::AccessDenied);
    auto users = open(RegistryHive::Users, u"");
    EXPECT_EQ(users->deleteKey(u".Default"), RegistryStatus::AccessDenied);
    EXPECT_EQ(users->setString(u"v", u"1"), RegistryStatus::AccessDenied);
    std::unique_ptr<RegistryKey> created;
    EXPECT_EQ(users->create(u"S-1-5-18", created), RegistryStatus::AccessDenied);
}

// A key handle keeps working after its PrefixRegistry is destroyed.
TEST_F(PrefixRegistryTest, keysOutliveTheirRegistry)
{
    auto drives = open(RegistryHive::LocalMachine, u"Software\\Wine\\Drives");
    m_registry.reset();
    RegistryValue value;
    ASSERT_EQ(drives->value(u"d:", value), RegistryStatus::Success);
    EXPECT_EQ(registryText(value), u"cdrom");
}

} // namespace

// A batch makes its changes in order and reports one outcome per change. Deleting a missing key or
// value is reported as FileNotFound, and the batch still succeeds.
TEST_F(PrefixRegistryTest, aBatchMakesEveryChangeAndWritesEachChangedFileOnce)
{
    const std::vector<RegistryChange> batch{
            RegistryChange::setValue(RegistryHive::LocalMachine, u"Software\\Vendor\\App", u"v",
                                     registryString(u"1")),
            RegistryChange::setValue(RegistryHive::LocalMachine, u"Software\\Vendor\\App", u"w",
                                     registryString(u"2")),
            RegistryChange::createKey(RegistryHive::CurrentUser, u"Software\\Vendor\\Empty"),
            RegistryChange::deleteValue(RegistryHive::LocalMachine, u"Software\\Wine\\Drives",
                                        u"d:"),
            RegistryChange::deleteKey(RegistryHive::ClassesRoot, u"txtfile"),
            RegistryChange::deleteKey(RegistryHive::CurrentUser, u"Software\\Target"),
            RegistryChange::deleteKey(RegistryHive::CurrentUser, u"Software\\Missing"),
            RegistryChange::deleteValue(RegistryHive::CurrentUser, u"Software\\Vendor\\Empty",
                                        u"none"),
            // A later change sees the earlier ones.
            RegistryChange::deleteValue(RegistryHive::LocalMachine, u"Software\\Vendor\\App", u"w"),
            // Values of structural keys may go by name.
            RegistryChange::setValue(RegistryHive::CurrentUser, u"Software", u"stray",
                                     registryString(u"x")),
            RegistryChange::deleteValue(RegistryHive::CurrentUser, u"Software", u"stray"),
    };
    // Reads a registry file's inode; a rename over the path would change it, so an unchanged inode
    // shows the file was not replaced.
    const auto inode = [&](const char *name) {
        struct stat info = {};
        stat(topFile(name).c_str(), &info);
        return info.st_ino;
    };
    // No change in the batch touches the default user's hive, so that file must keep its inode.
    const ino_t defaultUserInode = inode("userdef.reg");
    const RegistryBatchResult result = m_registry->apply(batch);
    ASSERT_TRUE(result.succeeded());
    using S = RegistryStatus;
    // The two FileNotFound outcomes belong to Software\Missing and to the value "none", neither of
    // which exists.
    EXPECT_EQ(
            result.outcomes,
            (std::vector<S>{S::Success, S::Success, S::Success, S::Success, S::Success, S::Success,
                            S::FileNotFound, S::FileNotFound, S::Success, S::Success, S::Success}));
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Vendor\\App", u"v"), u"1");
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Vendor\\App", u"w"), u"<none>");
    EXPECT_EQ(text(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", u"d:"), u"<none>");
    EXPECT_EQ(openStatus(RegistryHive::CurrentUser, u"Software\\Vendor\\Empty"), S::Success);
    EXPECT_EQ(openStatus(RegistryHive::ClassesRoot, u"txtfile"), S::FileNotFound);
    EXPECT_EQ(openStatus(RegistryHive::CurrentUser, u"Software\\Target"), S::FileNotFound);
    EXPECT_EQ(inode("userdef.reg"), defaultUserInode);
    // What was written is what Wine reads: a fresh store sees the same.
    PrefixRegistry fresh(m_prefix.path(), m_serverRoot);
    std::unique_ptr<RegistryKey> app;
    ASSERT_EQ(fresh.open(RegistryHive::LocalMachine, u"Software\\Vendor\\App", app), S::Success);
    EXPECT_EQ(valueNamesOf(*app), std::vector<std::u16string>{u"v"});
    EXPECT_EQ(filesIn(m_prefix.path()),
              (std::vector<std::string>{"dosdevices", "drive_c", "system.reg", "user.reg",
                                        "userdef.reg", "wineserver"}));
}

// A change that must be refused, and the status expected for the batch.
struct RefusedChange
{
    const char *label;
    RegistryChange change;
    RegistryStatus status;
};

class RefusedBatchTest :
    public PrefixRegistryTest,
    public testing::WithParamInterface<RefusedChange>
{};

// One refused change anywhere in a batch leaves every file as it was.
TEST_P(RefusedBatchTest, leavesEveryFileAsItWas)
{
    // The refused change is third, at index 2, between changes to all three files, so files
    // changed both before and after it must stay as they were.
    const std::vector<RegistryChange> batch{
            RegistryChange::setValue(RegistryHive::LocalMachine, u"Software\\Vendor", u"v",
                                     registryString(u"1")),
            RegistryChange::deleteKey(RegistryHive::CurrentUser, u"Software\\Classes\\userfile"),
            GetParam().change,
            RegistryChange::deleteValue(RegistryHive::Users, u".Default\\Software\\DefaultOnly",
                                        u"d"),
    };
    const RegistryBatchResult result = m_registry->apply(batch);
    EXPECT_EQ(result.status, GetParam().status);
    // failedChange names the index of the refused change.
    EXPECT_EQ(result.failedChange, std::optional<std::size_t>(2));
    EXPECT_EQ(readHostFile(topFile("system.reg")), machineFile);
    EXPECT_EQ(readHostFile(topFile("user.reg")), userFile);
    EXPECT_EQ(readHostFile(topFile("userdef.reg")), defaultUserFile);
    // The store reads what is on disk, not what the batch had begun.
    EXPECT_EQ(openStatus(RegistryHive::LocalMachine, u"Software\\Vendor"),
              RegistryStatus::FileNotFound);
    EXPECT_EQ(openStatus(RegistryHive::ClassesRoot, u"userfile"), RegistryStatus::Success);
}

// Structural keys (hive tops, Software, Classes, CurrentVersion, CLSID, TypeLib, .Default,
// Environment), the link cases and a key name of 256 characters are each refused.
INSTANTIATE_TEST_SUITE_P(
        PrefixRegistry, RefusedBatchTest,
        testing::Values(
                RefusedChange{"machineTop",
                              RegistryChange::deleteKey(RegistryHive::LocalMachine, u""),
                              RegistryStatus::AccessDenied},
                RefusedChange{"software",
                              RegistryChange::deleteKey(RegistryHive::CurrentUser, u"software"),
                              RegistryStatus::AccessDenied},
                RefusedChange{
                        "machineClasses",
                        RegistryChange::deleteKey(RegistryHive::LocalMachine, u"Software\\Classes"),
                        RegistryStatus::AccessDenied},
                RefusedChange{
                        "currentVersion",
                        RegistryChange::deleteKey(RegistryHive::LocalMachine,
                                                  u"Software\\Microsoft\\Windows\\CurrentVersion"),
                        RegistryStatus::AccessDenied},
                RefusedChange{"classesClsid",
                              RegistryChange::deleteKey(RegistryHive::ClassesRoot, u"CLSID"),
                              RegistryStatus::AccessDenied},
                RefusedChange{"classesThroughMachine",
                              RegistryChange::deleteKey(RegistryHive::LocalMachine,
                                                        u"Software\\Classes\\TypeLib"),
                              RegistryStatus::AccessDenied},
                RefusedChange{"defaultUserTop",
                              RegistryChange::deleteKey(RegistryHive::Users, u".Default"),
                              RegistryStatus::AccessDenied},
                RefusedChange{"userEnvironment",
                              RegistryChange::deleteKey(RegistryHive::Users,
                                                        u"S-1-5-21-0-0-0-1000\\Environment"),
                              RegistryStatus::AccessDenied},
                RefusedChange{"throughLink",
                              RegistryChange::deleteKey(RegistryHive::LocalMachine,
                                                        u"Software\\ToUser\\Inner"),
                              RegistryStatus::AccessDenied},
                RefusedChange{
                        "holdingLinks",
                        RegistryChange::deleteKey(RegistryHive::LocalMachine, u"Software\\Loop"),
                        RegistryStatus::AccessDenied},
                RefusedChange{"valueThroughLink",
                              RegistryChange::deleteValue(RegistryHive::LocalMachine,
                                                          u"Software\\ToUser\\Inner", u"x"),
                              RegistryStatus::AccessDenied},
                RefusedChange{"danglingLink",
                              RegistryChange::setValue(RegistryHive::LocalMachine,
                                                       u"Software\\Dangling\\Below", u"v",
                                                       registryString(u"1")),
                              RegistryStatus::AccessDenied},
                RefusedChange{"nameTooLong",
                              RegistryChange::createKey(RegistryHive::CurrentUser,
                                                        std::u16string(256, u'k')),
                              RegistryStatus::InvalidParameter}),
        [](const testing::TestParamInfo<RefusedChange> &info) { return info.param.label; });

// The machine's new value alone is as many characters as the whole original file, so its rewrite
// exceeds the limit while the user's small change fits. Even so, neither file is replaced and the
// user's value is not kept in memory.
TEST_F(PrefixRegistryTest, aBatchCutShortLeavesEveryFileWhole)
{
    const std::vector<RegistryChange> batch{
            RegistryChange::setValue(RegistryHive::CurrentUser, u"Software\\Vendor", u"v",
                                     registryString(u"1")),
            RegistryChange::setValue(RegistryHive::LocalMachine, u"Software\\Vendor", u"v",
                                     registryString(std::u16string(machineFile.size(), u'x'))),
    };
    {
        // The limit allows the original size plus 64 bytes.
        const FileSizeLimit limit(machineFile.size() + 64);
        EXPECT_EQ(m_registry->apply(batch).status, RegistryStatus::RegistryIoFailed);
    }
    EXPECT_EQ(readHostFile(topFile("system.reg")), machineFile);
    EXPECT_EQ(readHostFile(topFile("user.reg")), userFile);
    EXPECT_EQ(filesIn(m_prefix.path()),
              (std::vector<std::string>{"dosdevices", "drive_c", "system.reg", "user.reg",
                                        "userdef.reg", "wineserver"}));
    EXPECT_EQ(text(RegistryHive::CurrentUser, u"Software\\Vendor", u"v"), u"<none>");
}

namespace {

// The crash hook is given the number of files renamed into place so far; this one returns true
// once the first rename is done.
bool stopAfterFirstRename(std::size_t renamed)
{
    return renamed == 1;
}

std::vector<std::string> ownTemporaryFiles(const std::string &folder)
{
    std::vector<std::string> names;
    for (const std::string &name : filesIn(folder)) {
        if (name.find(".tmp-") != std::string::npos || name.find(".old-") != std::string::npos ||
            name.starts_with(".nimbra-registry-batch"))
            names.push_back(name);
    }
    return names;
}

} // namespace

// A batch stopped after its first rename is finished by the next PrefixRegistry that opens the
// prefix, which also removes every leftover temporary file.
TEST_F(PrefixRegistryTest, aBatchStoppedBetweenTwoRenamesIsCompletedByTheNextStore)
{
    const std::vector<RegistryChange> batch{
            RegistryChange::setValue(RegistryHive::LocalMachine, u"Software\\Vendor", u"m",
                                     registryString(u"machine")),
            RegistryChange::setValue(RegistryHive::CurrentUser, u"Software\\Vendor", u"u",
                                     registryString(u"user")),
    };
    // The hook is global to the store, so it is cleared right after this one apply and later tests
    // run without it.
    PrefixRegistryStore::setCrashHookForTests(stopAfterFirstRename);
    const RegistryBatchResult stopped = m_registry->apply(batch);
    PrefixRegistryStore::setCrashHookForTests(nullptr);
    ASSERT_EQ(stopped.status, RegistryStatus::RegistryIoFailed);
    // As the process left it: one file new, one old, the new one waiting beside it.
    EXPECT_NE(readHostFile(topFile("system.reg")).find("\"m\"=\"machine\""), std::string::npos);
    EXPECT_EQ(readHostFile(topFile("user.reg")), userFile);
    EXPECT_FALSE(ownTemporaryFiles(m_prefix.path()).empty());
    // A stray file of an earlier write that ended too.
    m_prefix.writeTopFile("userdef.reg.tmp-Xy12Zq", "partial");

    // The waiting user.reg is installed by the new store, so the value is found and both files
    // hold their changes.
    PrefixRegistry next(m_prefix.path(), m_serverRoot);
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(next.open(RegistryHive::CurrentUser, u"Software\\Vendor", key),
              RegistryStatus::Success);
    RegistryValue value;
    ASSERT_EQ(key->value(u"u", value), RegistryStatus::Success);
    EXPECT_EQ(registryText(value), u"user");
    EXPECT_NE(readHostFile(topFile("user.reg")).find("\"u\"=\"user\""), std::string::npos);
    EXPECT_NE(readHostFile(topFile("system.reg")).find("\"m\"=\"machine\""), std::string::npos);
    EXPECT_EQ(readHostFile(topFile("userdef.reg")), defaultUserFile);
    EXPECT_EQ(ownTemporaryFiles(m_prefix.path()), std::vector<std::string>());
}

// When another writer saved user.reg after the batch stopped, the waiting copy is dropped: that
// writer's file stays, nothing is reported damaged, and the leftovers go.
TEST_F(PrefixRegistryTest, aBatchStoppedAfterSomeoneElseReplacedAFileLeavesThatFile)
{
    const std::vector<RegistryChange> batch{
            RegistryChange::setValue(RegistryHive::LocalMachine, u"Software\\Vendor", u"m",
                                     registryString(u"machine")),
            RegistryChange::setValue(RegistryHive::CurrentUser, u"Software\\Vendor", u"u",
                                     registryString(u"user")),
    };
    PrefixRegistryStore::setCrashHookForTests(stopAfterFirstRename);
    ASSERT_EQ(m_registry->apply(batch).status, RegistryStatus::RegistryIoFailed);
    PrefixRegistryStore::setCrashHookForTests(nullptr);
    // Wine ran meanwhile and saved user.reg anew: its file is not overwritten with ours.
    const std::string winesOwn = userFile + "\n[Software\\\\FromWine] 1\n\"w\"=\"1\"\n";
    replaceFile(topFile("user.reg"), winesOwn);

    PrefixRegistry next(m_prefix.path(), m_serverRoot);
    EXPECT_FALSE(next.damage().damaged());
    EXPECT_EQ(readHostFile(topFile("user.reg")), winesOwn);
    EXPECT_EQ(ownTemporaryFiles(m_prefix.path()), std::vector<std::string>());
}

// Runs the write in a child process so that a SIGXFSZ at its default action can end the child
// without ending the tests.
TEST_F(PrefixRegistryTest, aFileSizeLimitFailsTheWriteWithAMessageInsteadOfEndingTheProcess)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As after "ulimit -f": the limit, and the signal's default action, which ends a process.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to half the original file size.
        limit.rlim_cur = machineFile.size() / 2;
        setrlimit(RLIMIT_FSIZE, &limit);
        PrefixRegistry registry(m_prefix.path(), m_serverRoot);
        const std::vector<RegistryChange> batch{RegistryChange::setValue(
                RegistryHive::LocalMachine, u"Software\\Vendor", u"v", registryString(u"1"))};
        const RegistryBatchResult result = registry.apply(batch);
        // The failure text must name the temporary file and include "File too large", the system's
        // message for a write beyond the size limit.
        const bool told = result.status == RegistryStatus::RegistryIoFailed &&
                          result.failure.find("system.reg.tmp-") != std::string::npos &&
                          result.failure.find("File too large") != std::string::npos;
        // _exit skips atexit handlers and static destructors, so the child does not run the test
        // framework's shutdown; 3 marks a wrong result.
        _exit(told ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The limit applied only in the child; the real file stays as it was and no temporary file
    // remains.
    EXPECT_EQ(readHostFile(topFile("system.reg")), machineFile);
    EXPECT_EQ(ownTemporaryFiles(m_prefix.path()), std::vector<std::string>());
}

// RegistryServerGuard holds Wine's lock in both possible server folders at once, so a server
// started from either layout finds it taken.
TEST_F(PrefixRegistryTest, aChangeHoldsWinesLockInBothServerFolders)
{
    // Without Debian's name file one is made, as Debian's Wine makes it, so a server starting
    // later uses the folder held here.
    ASSERT_FALSE(fs::exists(topFile("wineserver")));
    // A guard is made directly here, without a PrefixRegistry.
    RegistryServerGuard guard(m_prefix.path(), m_serverRoot);
    RegistryServerLock held;
    ASSERT_EQ(guard.lock(held).outcome, RegistryServerGuard::LockOutcome::Held);
    // The name written to "wineserver" begins "wine-" and is readable by its owner only.
    const std::string name = readHostFile(topFile("wineserver"));
    ASSERT_TRUE(name.starts_with("wine-")) << name;
    EXPECT_EQ(fs::status(topFile("wineserver")).permissions(), fs::perms::owner_read);
    const std::string folder = FakeWineServer::folderName(m_prefix.path());
    for (const std::string &base : {name, ".wine-" + std::to_string(getuid())}) {
        const std::string serverFolder = m_serverRoot + "/" + base + "/" + folder;
        // Each server folder is created with owner-only permissions.
        EXPECT_EQ(fs::status(serverFolder).permissions(), fs::perms::owner_all) << serverFolder;
        // A server starting now finds the lock taken.
        EXPECT_THROW(FakeWineServer{serverFolder}, std::runtime_error) << serverFolder;
    }
    // Once the lock is released, a server can start in the named folder.
    held.release();
    EXPECT_NO_THROW(FakeWineServer{m_serverRoot + "/" + name + "/" + folder});
    // The name stands for every later change.
    RegistryServerLock again;
    // A second lock keeps the existing name, so every change uses the same folder.
    ASSERT_EQ(guard.lock(again).outcome, RegistryServerGuard::LockOutcome::Held);
    EXPECT_EQ(readHostFile(topFile("wineserver")), name);
}
