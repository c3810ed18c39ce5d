// Every built-in item and every shipped plug-in file, scanned and cleaned on a prefix whose every
// way out leads to a sentinel folder: Wine's Z: drive, a drive link, TEMP and TMP set to a Z:
// folder, a Firefox profile kept outside, a Desktop linked out, plug-in entries naming Z: or
// "%drive%" folders, recursive entries over the user's own folders, and registry lines naming the
// keys a hive is built on. Nothing outside the prefix may change, nothing the machine refused may
// be counted, and the desktop's Trash keeps what the user threw away there.

#include "PluginTestSupport.h"

#include <RegistryFiles.h>
#include <TestPrefix.h>
#include <disk_cleaner/CleaningItems.h>
#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/TextPlugInfo.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace diskcleaner;
using plugintest::HostFolder;

namespace {

// Every file and link below a folder with its content; folders by name.
std::map<std::string, std::string> contentOf(const fs::path &root)
{
    std::map<std::string, std::string> tree;
    if (!fs::exists(root))
        return tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string relative = fs::relative(it->path(), root).string();
        if (it->is_symlink()) {
            tree[relative] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            tree[relative] = "/";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

std::size_t filesGone(const std::map<std::string, std::string> &before,
                      const std::map<std::string, std::string> &after)
{
    std::size_t gone = 0;
    for (const auto &[name, content] : before) {
        if (content != "/" && !after.contains(name))
            ++gone;
    }
    return gone;
}

// What every cleaning pattern of the items and plug-ins could take, in a folder.
void fillWithJunk(const HostFolder &folder, const std::string &below)
{
    for (const char *name :
         {"a.tmp", "a.txt", "a.log", "a.dat", "a.bak", "a.old", "a.dmp", "Thumbs.db", "x.chk",
          "cookies.txt", "cookies.sqlite", "History.dat", "index.dat", "places.sqlite",
          "Cache/entry", "cache2/entries/e1", "Temp/t.tmp", "Logs/l.log", "sub/deep/d.txt"})
        folder.write(below + name, std::string("sentinel ") + name);
}

class ScopedDataHome
{
public:
    explicit ScopedDataHome(const std::string &value)
    {
        if (const char *old = std::getenv("XDG_DATA_HOME"))
            m_old = old;
        ::setenv("XDG_DATA_HOME", value.c_str(), 1);
    }
    ~ScopedDataHome()
    {
        if (m_old)
            ::setenv("XDG_DATA_HOME", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> m_old;
};

std::string regText(std::u16string_view text)
{
    std::string escaped;
    for (const char c : platform::toUtf8(text)) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

TEST(Escape, nothingOutsideThePrefixChangesAndNothingRefusedIsCounted)
{
    HostFolder sentinel;
    fillWithJunk(sentinel, "");
    fillWithJunk(sentinel, "drive/");
    fillWithJunk(sentinel, "temp/");
    fillWithJunk(sentinel, "profile/");
    fillWithJunk(sentinel, "desktop/");
    HostFolder data; // the desktop's data folder, with its Trash
    ScopedDataHome dataHome(data.path());

    TestPrefix prefix;
    const std::string user = prefix.userName();
    const std::string profile = "users/" + user;
    const std::u16string outside = sentinel.throughDriveZ();
    prefix.linkDrive('d', sentinel.path() + "/drive");
    prefix.makeLink(profile + "/Desktop", sentinel.path() + "/desktop");
    prefix.writeFile(profile + "/AppData/Roaming/Mozilla/Firefox/profiles.ini",
                     "[Profile0]\nName=default\nIsRelative=0\nPath=" + platform::toUtf8(outside) +
                             "\\profile\nDefault=1\n");
    // The machine's own files that broad entries would take with them.
    const std::vector<std::string> ownFiles = {
            profile + "/AppData/Roaming/settings.ini", profile + "/AppData/Local/state.dat",
            profile + "/Documents/letter.txt", "users/Public/Documents/shared.txt",
            "ProgramData/Vendor/config.log"};
    for (const std::string &file : ownFiles)
        prefix.writeFile(file, "the user's own");
    const std::string userReg = userRegistryHeader + "\n[Environment] 1700000000\n\"TEMP\"=\"" +
                                regText(outside + u"\\temp") + "\"\n\"TMP\"=\"" +
                                regText(outside + u"\\temp") +
                                "\"\n\n[Software\\\\Vendor\\\\App] 1700000000\n\"v\"=\"1\"\n"
                                "\n[Software\\\\Classes\\\\CLSID\\\\{0}] 1700000000\n@=\"c\"\n";
    prefix.writeTopFile("user.reg", userReg);
    const std::string systemReg =
            machineRegistryHeader + "\n[Software\\\\Classes\\\\.txt] 1700000000\n@=\"txtfile\"\n";
    prefix.writeTopFile("system.reg", systemReg);
    prefix.install();

    // The Trash: one entry deleted from the prefix, one from the user's own files, and info files
    // whose names would make an item of files/ or the Trash itself.
    const fs::path trash = fs::path(data.path()) / "Trash";
    data.write("Trash/info/ours.txt.trashinfo",
               "[Trash Info]\nPath=" + prefix.path() + "/drive_c/ours.txt\n");
    data.write("Trash/files/ours.txt", "ours");
    data.write("Trash/info/theirs.txt.trashinfo", "[Trash Info]\nPath=" + sentinel.path() + "/x\n");
    data.write("Trash/files/theirs.txt", "theirs");
    data.write("Trash/info/..trashinfo", "[Trash Info]\nPath=" + prefix.path() + "/drive_c/.\n");
    data.write("Trash/info/...trashinfo", "[Trash Info]\nPath=" + prefix.path() + "/drive_c/..\n");

    // The shipped plug-ins and one that asks for everything it must not get.
    HostFolder plugins;
    for (const auto &entry : fs::directory_iterator(NIMBRA_PLUGINS_SOURCE_DIR))
        fs::copy(entry.path(), fs::path(plugins.path()) / entry.path().filename());
    const std::string sentinelBelowRoot = platform::toUtf8(outside.substr(3)); // "tmp\..."
    plugins.write("zz-broad.dct", "[Info]\nTitle=Broad\n[files]\n"
                                  "%drive%" +
                                          sentinelBelowRoot +
                                          "\\*.txt\n"
                                          "%drive%" +
                                          sentinelBelowRoot + "\\*.*/S\n" +
                                          platform::toUtf8(outside) + "\\*.*/S\n" +
                                          platform::toUtf8(outside) +
                                          "\\*.log\n"
                                          "D:\\*.tmp\n"
                                          "%appdata%\\*.*/S\n"
                                          "%localappdata%\\*.*/S\n"
                                          "%commonappdata%\\*.*/S\n"
                                          "%userprofile%\\*.*/S\n"
                                          "%userprofile%\\Documents\\*.*/S\n"
                                          "%userprofile%\\Desktop\\*.*/S\n"
                                          "%userprofile%\\Desktop\\*.txt\n"
                                          "C:\\users\\Public\\*.*/S\n"
                                          "[registry]\n"
                                          "HKEY_CURRENT_USER|Software\n"
                                          "HKEY_LOCAL_MACHINE|Software\\Classes\n"
                                          "HKEY_CLASSES_ROOT|CLSID\n"
                                          "HKEY_CURRENT_USER|Environment\n");

    const auto sentinelBefore = contentOf(sentinel.path());
    const auto prefixBefore = contentOf(fs::path(prefix.path()) / "drive_c");
    const auto trashBefore = contentOf(trash);

    std::uint64_t cleaned = 0;
    for (const auto &item :
         CreateCleaningItems(platform::Machine::current(), plugins.path(), CreateTextPlugInfo)) {
        item->Scan();
        item->Clean();
        cleaned += item->GetItemsCleaned();
    }

    EXPECT_EQ(contentOf(sentinel.path()), sentinelBefore);
    const auto prefixAfter = contentOf(fs::path(prefix.path()) / "drive_c");
    for (const std::string &file : ownFiles)
        EXPECT_TRUE(TestPrefix::exists(prefix.hostPath(file))) << file;
    EXPECT_TRUE(fs::exists(trash / "files" / "theirs.txt"));
    EXPECT_FALSE(fs::exists(trash / "files" / "ours.txt"));
    const auto trashAfter = contentOf(trash);
    // What the items say they removed is what went: files of the prefix and Trash entries.
    EXPECT_EQ(cleaned, filesGone(prefixBefore, prefixAfter) + 1);
    EXPECT_EQ(trashAfter.size(), trashBefore.size() - 2); // ours.txt and its info file
    std::ifstream userFile(prefix.path() + "/user.reg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(userFile), {}), userReg);
    std::ifstream systemFile(prefix.path() + "/system.reg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(systemFile), {}), systemReg);
}
