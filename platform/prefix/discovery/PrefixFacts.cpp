/*
 * Gathers facts about a found Wine prefix: its architecture and Windows version, read as plain
 * text lines from the registry hive files, the newest modification time of three hive files, a
 * running registry server, and, for orphaned prefixes only, a sorted list of user files. A missing
 * hive, key or folder leaves the matching fact empty instead of failing. User folders are walked
 * with openat and O_NOFOLLOW at each step, and collectFiles uses fstatat without following, so
 * links at and below drive_c/users are not followed. readPrefixFacts is the entry point that calls
 * the other helpers.
 */
#include "DiscoveryFiles.h"

#include "../RegistryServerGuard.h"

#include <platform/PrefixDiscovery.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using namespace discovery;

namespace {

char lowerAscii(char c)
{
    // Lowercases ASCII letters only, the same in every locale; other bytes pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Registry key and value names ignore case, so "software\\\\wine" matches "Software\\\\Wine".
bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// A string value of one key of a hive, read line by line: `[Key\\Path] time` opens a key, a
// `"Name"="text"` line holds a value. Empty when the key or the value is not there.
std::string hiveString(const std::string &hive, std::string_view keyPath, std::string_view name)
{
    std::ifstream stream(hive, std::ios::binary);
    std::string line;
    bool inKey = false;
    while (std::getline(stream, line)) {
        // Strips a trailing CR so that files with CRLF line ends match like LF files.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            // The next header after the wanted key ends that key, so the value is not in it.
            if (inKey)
                return {};
            // Takes the text between '[' and ']': "[Software\\\\Wine] 1234" yields
            // "Software\\\\Wine". Callers pass key paths with doubled backslashes because the hive
            // stores them that way.
            inKey = close != std::string::npos &&
                    sameText(std::string_view(line).substr(1, close - 1), keyPath);
            continue;
        }
        // The shortest string line is quote, name, `"="` and a closing quote: for "Version" that
        // is 7 + 5 = 12 characters, `"Version"=""`.
        if (!inKey || line.size() < name.size() + 5 || line.front() != '"')
            continue;
        // The second check rejects longer names sharing the prefix, such as `"VersionX"=`, and
        // non-string values such as `"Version"=dword:...`.
        if (!sameText(std::string_view(line).substr(1, name.size()), name) ||
            line.compare(name.size() + 1, 3, "\"=\"") != 0)
            continue;
        std::string value;
        // The value starts right after `"="`; a backslash makes the next character literal, so
        // `\"` gives a quote and `\\` one backslash.
        for (std::size_t i = name.size() + 4; i < line.size(); ++i) {
            if (line[i] == '"')
                return value;
            if (line[i] == '\\' && i + 1 < line.size())
                ++i;
            value += line[i];
        }
        // A value whose closing quote is missing counts as absent.
        return {};
    }
    return {};
}

std::string architecture(const std::string &systemHive)
{
    std::ifstream stream(systemHive, std::ios::binary);
    if (!stream)
        return {};
    std::string line;
    // Only the first eight lines are searched for the "#arch=" marker; trailing CR and spaces are
    // trimmed from its value.
    for (int number = 0; number < 8 && std::getline(stream, line); ++number) {
        if (line.rfind("#arch=", 0) == 0) {
            std::string arch = line.substr(6);
            while (!arch.empty() && (arch.back() == '\r' || arch.back() == ' '))
                arch.pop_back();
            return arch;
        }
    }
    // Hives without the line are 32-bit.
    return "win32";
}

// The names Wine's configuration stores under HKCU\Software\Wine "Version".
std::string wineVersionName(const std::string &name)
{
    // Matches ignore case; both "winxp64" and "winxp" show as "Windows XP", and an unknown name is
    // returned as it is.
    static const std::pair<const char *, const char *> names[] = {
            {"win11", "Windows 11"},      {"win10", "Windows 10"},
            {"win81", "Windows 8.1"},     {"win8", "Windows 8"},
            {"win7", "Windows 7"},        {"win2008r2", "Windows 2008 R2"},
            {"win2008", "Windows 2008"},  {"vista", "Windows Vista"},
            {"win2003", "Windows 2003"},  {"winxp64", "Windows XP"},
            {"winxp", "Windows XP"},      {"win2k", "Windows 2000"},
            {"winme", "Windows ME"},      {"win98", "Windows 98"},
            {"win95", "Windows 95"},      {"nt40", "Windows NT 4.0"},
            {"nt351", "Windows NT 3.51"}, {"win31", "Windows 3.1"},
    };
    for (const auto &[key, text] : names) {
        if (sameText(name, key))
            return text;
    }
    return name;
}

std::string windowsVersion(const std::string &prefix)
{
    // The version chosen in Wine's own settings wins, e.g. "win10" becomes "Windows 10".
    const std::string chosen =
            hiveString(joinPath(prefix, "user.reg"), "Software\\\\Wine", "Version");
    if (!chosen.empty())
        return wineVersionName(chosen);
    std::string product =
            hiveString(joinPath(prefix, "system.reg"),
                       "Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion", "ProductName");
    // Otherwise the product name is shown without its vendor word: "Microsoft Windows 7" becomes
    // "Windows 7". Empty when neither hive has a value.
    if (product.rfind("Microsoft ", 0) == 0)
        product.erase(0, 10);
    return product;
}

// Opens name relative to the parent descriptor, refusing a link. Regular files are added with
// their sizes under relative; links and special files are skipped.
void collectFiles(int parent, const std::string &name, const std::string &relative,
                  std::vector<UserFile> &files)
{
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *folder = ::fdopendir(fd);
    // Only after fdopendir succeeds does the DIR own fd; until then it must be closed here.
    if (!folder) {
        ::close(fd);
        return;
    }
    // Subfolders are buffered and visited after the scan, while fd stays open as their parent;
    // closedir at the end also closes fd.
    std::vector<std::pair<std::string, bool>> entries;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string child = entry->d_name;
        if (child == "." || child == "..")
            continue;
        struct stat status
        {};
        if (::fstatat(fd, child.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            entries.emplace_back(child, true);
        else if (S_ISREG(status.st_mode))
            files.push_back({relative + "/" + child, static_cast<std::uint64_t>(status.st_size)});
    }
    for (const auto &[child, isFolderEntry] : entries)
        collectFiles(fd, child, relative + "/" + child, files);
    ::closedir(folder);
}

} // namespace

std::vector<UserFile> prefixUserFiles(const std::string &prefixPath)
{
    std::vector<UserFile> files;
    const std::string users = joinPath(prefixPath, "drive_c/users");
    // Serves as the anchor for every later openat, so user folders are opened relative to this one
    // descriptor.
    const int usersFd = ::open(users.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (usersFd < 0)
        return files;
    for (const std::string &user : folderNames(users)) {
        if (isLink(joinPath(users, user)))
            continue;
        for (const char *folder :
             {"Documents", "Saved Games", "AppData/Roaming", "AppData/Local", "AppData/LocalLow"}) {
            // Walk the path one link-refusing step at a time.
            const std::string relative = user + "/" + folder;
            // Multi-part folders are opened one component at a time: for "AppData/Roaming" the
            // loop opens "AppData" and leaves "Roaming" in last for collectFiles; for "Documents"
            // fd stays the user folder and last is "Documents".
            int fd = ::openat(usersFd, user.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            std::string rest = folder;
            std::string last;
            while (fd >= 0) {
                const std::size_t slash = rest.find('/');
                if (slash == std::string::npos) {
                    last = rest;
                    break;
                }
                const int next = ::openat(fd, rest.substr(0, slash).c_str(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                ::close(fd);
                fd = next;
                rest.erase(0, slash + 1);
            }
            // A missing step or a link on the way skips just this folder.
            if (fd < 0)
                continue;
            collectFiles(fd, last, "users/" + relative, files);
            ::close(fd);
        }
    }
    ::close(usersFd);
    // Sorting by path makes the list independent of readdir order.
    std::sort(files.begin(), files.end(),
              [](const UserFile &a, const UserFile &b) { return a.path < b.path; });
    return files;
}

PrefixFacts readPrefixFacts(const FoundPrefix &prefix)
{
    PrefixFacts facts;
    const std::string systemHive = joinPath(prefix.path, "system.reg");
    if (exists(systemHive))
        facts.arch = architecture(systemHive);
    facts.windowsVersion = windowsVersion(prefix.path);
    // lastUsed is the newest modification time in seconds among the three hives; it stays unset
    // when none of them can be statted.
    for (const char *hive : {"system.reg", "user.reg", "userdef.reg"}) {
        struct stat status
        {};
        if (::stat(joinPath(prefix.path, hive).c_str(), &status) == 0) {
            const std::int64_t time = status.st_mtim.tv_sec;
            if (!facts.lastUsed || time > *facts.lastUsed)
                facts.lastUsed = time;
        }
    }
    if (isFolder(prefix.path))
        facts.runningServer = RegistryServerGuard(prefix.path).runningServer();
    // The user file list, which may be large, is built only for prefixes known to be orphaned.
    if (prefix.orphaned == Answer::Yes)
        facts.userFiles = prefixUserFiles(prefix.path);
    return facts;
}

} // namespace platform
