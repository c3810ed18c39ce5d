#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every Wine prefix the known prefix managers keep in their known places. Nothing here searches
// the home folder at large: each manager's own files say where its prefixes are.
namespace platform {

enum class PrefixSource {
    Wine,
    Winetricks,
    Steam,
    Bottles,
    Lutris,
    Heroic,
    PlayOnLinux,
    Phoenicis,
    CrossOver,
};

// The manager's name as users know it ("Steam").
const char *prefixSourceName(PrefixSource source);

// A manager's answer that may be missing: "unknown" is neither yes nor no.
enum class Answer { No, Yes, Unknown };

struct FoundPrefix
{
    std::string id;   // what a user types after --prefix ("steam:440"); unique in one discovery
    std::string name; // the game's, bottle's or program's name
    PrefixSource source = PrefixSource::Wine;
    std::string path;        // the Wine prefix folder (a Proton prefix's pfx/)
    std::string folder;      // what removing it takes away: compatdata/<appid> for Steam, else path
    bool holdsPrefix = true; // false for a Steam compatdata folder left as a shell
    Answer installed = Answer::Unknown;
    Answer orphaned = Answer::No; // its manager says the program it was made for is gone
    bool shared = false;          // a manager's shared or default prefix (holds others, or may)
};

// Where the managers look, taken from the environment by fromEnvironment(); tests fill it in.
struct DiscoveryPlaces
{
    std::string home;
    std::string dataHome;     // XDG_DATA_HOME, else <home>/.local/share
    std::string configHome;   // XDG_CONFIG_HOME, else <home>/.config
    std::string winePrefix;   // WINEPREFIX, empty when unset
    std::string winePrefixes; // WINE_PREFIXES (winetricks), empty when unset
    std::string bottlePaths;  // CX_BOTTLE_PATH (CrossOver), ':'-separated, empty when unset

    static DiscoveryPlaces fromEnvironment();
};

struct PrefixDiscovery
{
    std::vector<FoundPrefix> prefixes;
    // One sentence per manager file that could not be read (the file and what is wrong); the
    // prefixes that do not depend on it are listed all the same.
    std::vector<std::string> problems;

    // The prefix an id or a folder names: an id exactly, a path by its real folder (either the
    // Wine prefix or, for Steam, its compatdata folder). Null when neither matches.
    const FoundPrefix *find(const std::string &idOrPath) const;
};

// Reads every manager's files. Each folder is listed once, however many ways lead to it.
PrefixDiscovery discoverPrefixes(const DiscoveryPlaces &places);

// True when the folder holds a Wine prefix: drive_c/ and system.reg or user.reg.
bool isWinePrefix(const std::string &folder);

// Resolves what --prefix names: a known id gives its prefix's folder, anything else is taken as a
// path. An argument that looks like an id ("steam:12") and names no prefix gives nullopt and sets
// error.
std::optional<std::string> resolvePrefixArgument(const std::string &argument, std::string *error);

struct UserFile
{
    std::string path; // below drive_c, with '/'
    std::uint64_t bytes = 0;
};

// What is known about one prefix without the engines above the platform.
struct PrefixFacts
{
    std::string arch;                     // "win32" or "win64"; empty when there is no system.reg
    std::string windowsVersion;           // "Windows 10"; empty when the registry does not say
    std::optional<std::int64_t> lastUsed; // the newest hive's time, seconds since 1970
    long runningServer = 0;               // the Wine server's process id, 0 when none runs
    std::vector<UserFile> userFiles;      // the user's own files (filled for orphans only)
};

PrefixFacts readPrefixFacts(const FoundPrefix &prefix);

// The files below the Windows users' Documents, Saved Games and AppData folders: a fresh prefix
// holds none there (its Documents and the like are links, which are not followed).
std::vector<UserFile> prefixUserFiles(const std::string &prefixPath);

// The space each folder takes on disk, as `du -s -B1 --one-file-system` counts it: allocated
// blocks of every entry, each hard-linked file once per folder, links not followed, no other
// file system entered. A folder that lies inside another of the list is counted only on its own.
// Folders are walked in parallel by up to `threads` workers (0: one per processor). A folder
// that cannot be read counts what could be read.
std::vector<std::uint64_t> folderSizes(const std::vector<std::string> &folders,
                                       unsigned threads = 0);

struct TrashOutcome
{
    bool moved = false;
    std::string reason;    // why nothing was moved
    std::string trashPath; // where the folder now is
    std::string infoPath;  // its .trashinfo
};

// Moves an orphaned prefix's folder (the whole compatdata/<appid> for Steam) to the freedesktop
// Trash of its file system by one rename, writing the .trashinfo a file manager restores it by.
// Refuses, with the reason, a prefix that is not orphaned, a manager's shared prefix, one a Wine
// server runs for, a folder that is a link or a mount point, and a file system without a usable
// Trash. dataHome is where the home Trash lives (<dataHome>/Trash).
TrashOutcome movePrefixToTrash(const FoundPrefix &prefix, const std::string &dataHome);

} // namespace platform
