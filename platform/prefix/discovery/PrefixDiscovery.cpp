/*
 * Finds the Wine prefixes that game launchers and Wine managers create. Each prefix is reported
 * with a source, an id and a display name, plus whether its program is installed or the prefix
 * orphaned, where that can be told. discoverPrefixes builds a Collector over the DiscoveryPlaces,
 * and run() sends it through one scanner per source in a fixed order. Each scanner reads that
 * source's files (Valve text and binary, YAML, JSON, SQLite) and hands candidates to add(), which
 * drops any whose real folder was already claimed, so earlier sources win. Read and parse failures
 * become text in problems instead of stopping the scan. uniqueIds then numbers repeated ids, and
 * PrefixDiscovery::find and resolvePrefixArgument map an id or folder back to a prefix.
 */
#include "DiscoveryFiles.h"
#include "ValveData.h"

#include <platform/PrefixDiscovery.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <yaml-cpp/yaml.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace platform {

using namespace discovery;

// Maps each PrefixSource to the word shown to users; a value outside the listed enumerators falls
// through to the empty string at the end.
const char *prefixSourceName(PrefixSource source)
{
    switch (source) {
    case PrefixSource::Wine:
        return "Wine";
    case PrefixSource::Winetricks:
        return "winetricks";
    case PrefixSource::Steam:
        return "Steam";
    case PrefixSource::Bottles:
        return "Bottles";
    case PrefixSource::Lutris:
        return "Lutris";
    case PrefixSource::Heroic:
        return "Heroic";
    case PrefixSource::PlayOnLinux:
        return "PlayOnLinux";
    case PrefixSource::Phoenicis:
        return "Phoenicis";
    case PrefixSource::CrossOver:
        return "CrossOver";
    }
    return "";
}

// A folder counts as a prefix when it has a drive_c folder and at least one of system.reg or
// user.reg; every scanner applies this test before listing anything.
bool isWinePrefix(const std::string &folder)
{
    return isFolder(joinPath(folder, "drive_c")) &&
           (exists(joinPath(folder, "system.reg")) || exists(joinPath(folder, "user.reg")));
}

// Unset variables read as empty. The XDG homes fall back to ~/.local/share and ~/.config unless
// they start with '/', so XDG_DATA_HOME=data gives $HOME/.local/share. WINEPREFIX, WINE_PREFIXES
// and CX_BOTTLE_PATH are kept as given, empty when unset.
DiscoveryPlaces DiscoveryPlaces::fromEnvironment()
{
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    };
    DiscoveryPlaces places;
    places.home = variable("HOME");
    places.dataHome = variable("XDG_DATA_HOME");
    if (places.dataHome.empty() || places.dataHome.front() != '/')
        places.dataHome = joinPath(places.home, ".local/share");
    places.configHome = variable("XDG_CONFIG_HOME");
    if (places.configHome.empty() || places.configHome.front() != '/')
        places.configHome = joinPath(places.home, ".config");
    places.winePrefix = variable("WINEPREFIX");
    places.winePrefixes = variable("WINE_PREFIXES");
    places.bottlePaths = variable("CX_BOTTLE_PATH");
    return places;
}

namespace {

// addSteamPrefix treats app ids at or above this value as non-Steam shortcuts, and readShortcuts
// sets this bit on every id it computes, so computed ids always land in that range.
constexpr std::uint64_t firstShortcutId = 0x80000000u;

// Parses a whole string as an unsigned decimal: "42" gives 42, while "", "42a", "-1" and a value
// past 64 bits give nullopt. It both selects numbered keys and reads ids from names.
std::optional<std::uint64_t> decimal(const std::string &text)
{
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Drops only the last extension: "game.yml" gives "game", "a.b.json" gives "a.b", and a name
// without a dot comes back whole.
std::string stem(const std::string &name)
{
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Trailing slashes are stripped before taking the last component: "/x/Prefixes/game/" gives
// "game"; a name with no slash comes back unchanged.
std::string baseName(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The Wine prefix of a manager's folder: the folder itself, else its pfx/ (Proton's layout).
std::optional<std::string> prefixIn(const std::string &folder)
{
    if (isWinePrefix(folder))
        return folder;
    const std::string inner = joinPath(folder, "pfx");
    if (isWinePrefix(inner))
        return inner;
    // Neither layout matched: the add* callers then list nothing for this folder and report no
    // problem.
    return std::nullopt;
}

// Returns only a scalar value as text. A non-map node, an absent key, or a sequence or map under
// the key all give empty, which callers treat as not set.
std::string yamlText(const YAML::Node &node, const char *key)
{
    if (!node.IsMap())
        return {};
    const YAML::Node value = node[key];
    return value && value.IsScalar() ? value.as<std::string>() : std::string();
}

// Only a string value is returned, so a number or null under key also reads as empty, as does a
// document that is not an object.
std::string jsonText(const nlohmann::json &object, const char *key)
{
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Collects prefixes from every source into m_result. m_seen and m_heroicConfigs persist across
// calls and run() moves m_result out, so each instance serves one run, as discoverPrefixes uses
// it.
class Collector
{
public:
    explicit Collector(const DiscoveryPlaces &places)
        : m_places(places)
    {}

    // The order decides which source keeps a folder claimed by two, because add keeps the first.
    // Steam comes before Bottles, Lutris and Heroic, and ~/.wine and WINEPREFIX come last.
    // uniqueIds must follow every scanner, since ids are only final once all entries are listed.
    PrefixDiscovery run()
    {
        steam();
        bottles();
        lutris();
        heroic();
        playOnLinux();
        phoenicis();
        crossOver();
        winetricks();
        wine();
        uniqueIds();
        return std::move(m_result);
    }

private:
    // Problems are collected, not thrown, so a bad file only loses the entries it would have
    // contributed.
    void problem(const std::string &text) { m_result.problems.push_back(text); }

    // Adds a prefix unless its folder was listed already; true when added.
    bool add(FoundPrefix prefix)
    {
        // Sources that set no folder use the prefix path, so the duplicate test and find() always
        // have a folder to compare.
        if (prefix.folder.empty())
            prefix.folder = prefix.path;
        // Both path and folder are resolved through realFolder, so a link or another spelling of a
        // known prefix is caught. For example, a Steam entry claims both compatdata/620 and
        // compatdata/620/pfx, and a later entry naming either is dropped.
        const std::string pathKey = realFolder(prefix.path);
        const std::string folderKey = realFolder(prefix.folder);
        if (m_seen.count(pathKey) || m_seen.count(folderKey))
            return false;
        m_seen.insert(pathKey);
        m_seen.insert(folderKey);
        m_result.prefixes.push_back(std::move(prefix));
        return true;
    }

    // A failed read and a YAML parse error are both reported as problems and give nullopt, so
    // callers only ever see parsed documents.
    std::optional<YAML::Node> readYaml(const std::string &path)
    {
        std::string error;
        const std::optional<std::string> text = readWholeFile(path, &error);
        if (!text) {
            problem(error);
            return std::nullopt;
        }
        try {
            return YAML::Load(*text);
        } catch (const YAML::Exception &exception) {
            problem(path + ": " + exception.what());
            return std::nullopt;
        }
    }

    // With reportMissing false, a file that does not exist is skipped silently, but one that
    // exists and still cannot be read is reported. parse runs without exceptions (third argument
    // false), and is_discarded marks invalid text.
    std::optional<nlohmann::json> readJson(const std::string &path, bool reportMissing)
    {
        std::string error;
        const std::optional<std::string> text = readWholeFile(path, &error);
        if (!text) {
            if (reportMissing || exists(path))
                problem(error);
            return std::nullopt;
        }
        nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
        if (document.is_discarded()) {
            problem(path + ": not valid JSON");
            return std::nullopt;
        }
        return document;
    }

    // Reads Valve's text format through parseValveText; a parse error message gets the path in
    // front of it before being reported.
    std::optional<ValveNode> readValve(const std::string &path)
    {
        std::string error;
        const std::optional<std::string> text = readWholeFile(path, &error);
        if (!text) {
            problem(error);
            return std::nullopt;
        }
        std::optional<ValveNode> root = parseValveText(*text, &error);
        if (!root)
            problem(path + ": " + error);
        return root;
    }

    // ---- Steam ----

    struct SteamRoot
    {
        std::string path;
        std::string flatpakHome; // the home folder the Flatpak's Steam sees, empty when native
    };

    struct SteamApp
    {
        std::string name;
        // True unless the manifest's StateFlags has its lowest bit set; readManifest sets it.
        bool installed = false;
        // Set when the app's install folder holds toolmanifest.vdf; an uninstalled tool's prefix
        // is then not called orphaned.
        bool tool = false;
        // False when the manifest could not be read or had no AppState; such apps get an Unknown
        // orphan answer.
        bool readable = true;
    };

    // Both spellings are tried; when they lead to one real folder, as through a link, the set
    // keeps only the first.
    std::vector<std::string> steamAppsFolders(const std::string &library)
    {
        std::vector<std::string> folders;
        std::set<std::string> real;
        for (const char *name : {"steamapps", "SteamApps"}) {
            const std::string folder = joinPath(library, name);
            if (isFolder(folder) && real.insert(realFolder(folder)).second)
                folders.push_back(folder);
        }
        return folders;
    }

    // Scans every Steam install in passes: first the libraries listed by each root's
    // libraryfolders.vdf, then the app manifests of all libraries, then each user's non-Steam
    // shortcuts. Only after these is each compatdata/<id> folder judged, because its installed and
    // orphaned answers depend on all three. Whenever a file or library cannot be read, the answers
    // fall back to Unknown.
    void steam()
    {
        const std::string &home = m_places.home;
        // The home the Flatpak build of Steam sees; roots under it carry it, so that library paths
        // they wrote can be mapped back.
        const std::string flatpakHome = joinPath(home, ".var/app/com.valvesoftware.Steam");
        // Several candidates may lead to one install through links; comparing real folders keeps
        // each install once.
        const std::vector<SteamRoot> candidates = {
                {joinPath(m_places.dataHome, "Steam"), {}},
                {joinPath(home, ".local/share/Steam"), {}},
                {joinPath(home, ".steam/steam"), {}},
                {joinPath(home, ".steam/root"), {}},
                {joinPath(home, ".steam/debian-installation"), {}},
                {joinPath(flatpakHome, ".local/share/Steam"), flatpakHome},
                {joinPath(flatpakHome, "data/Steam"), flatpakHome},
                {joinPath(home, "snap/steam/common/.local/share/Steam"), {}},
        };
        std::vector<SteamRoot> roots;
        std::set<std::string> realRoots;
        for (const SteamRoot &root : candidates) {
            if (isFolder(root.path) && realRoots.insert(realFolder(root.path)).second)
                roots.push_back(root);
        }
        if (roots.empty())
            return;

        // Every library once; the root is one whether its files list it or not.
        std::vector<std::string> libraries;
        std::set<std::string> realLibraries;
        // Turns false when a listed library folder is missing, or when a root's library files
        // exist but none parse. While false, no app prefix is called orphaned; shortcut prefixes
        // use their own flag.
        bool librariesKnown = true;
        const auto addLibrary = [&](const std::string &path) {
            if (!isFolder(path)) {
                // An unmounted drive: its games may be installed, so nothing is an orphan.
                librariesKnown = false;
                return;
            }
            if (realLibraries.insert(realFolder(path)).second)
                libraries.push_back(path);
        };
        for (const SteamRoot &root : roots) {
            // The root goes first, so it counts as a library even when no libraryfolders.vdf lists
            // it.
            addLibrary(root.path);
            std::vector<std::string> files;
            for (const std::string &apps : steamAppsFolders(root.path))
                files.push_back(joinPath(apps, "libraryfolders.vdf"));
            // The copies under each steamapps folder and the one under config/ are all read; a
            // library listed in several of them is merged by addLibrary.
            files.push_back(joinPath(root.path, "config/libraryfolders.vdf"));
            bool anyRead = false;
            bool anyPresent = false;
            for (const std::string &file : files) {
                if (!exists(file))
                    continue;
                anyPresent = true;
                const std::optional<ValveNode> document = readValve(file);
                if (!document)
                    continue;
                anyRead = true;
                // Libraries sit under numbered keys of each top-level object ("0", "1", ...), and
                // other keys are skipped. An entry is either an object with path and maybe
                // mounted, or a bare path string; both are handled.
                for (const auto &[topKey, top] : document->children) {
                    if (!top.isObject)
                        continue;
                    for (const auto &[key, entry] : top.children) {
                        if (!decimal(key))
                            continue;
                        std::string path;
                        if (entry.isObject) {
                            const ValveNode *mounted = entry.child("mounted");
                            // A mounted value other than "1" skips the entry without touching
                            // librariesKnown; an entry with no mounted key is used.
                            if (mounted && mounted->value != "1")
                                continue;
                            path = entry.text("path");
                        } else {
                            path = entry.value;
                        }
                        if (path.empty())
                            continue;
                        addLibrary(steamLibraryPath(path, root));
                    }
                }
            }
            // Library files exist but none could be parsed, so the library list may be incomplete
            // and orphans become Unknown.
            if (anyPresent && !anyRead)
                librariesKnown = false;
        }

        // The app manifests of every library: a game counts as installed in any of them.
        std::map<std::uint64_t, SteamApp> apps;
        for (const std::string &library : libraries) {
            for (const std::string &folder : steamAppsFolders(library)) {
                for (const std::string &name : folderNames(folder)) {
                    // rfind at position 0 is a starts-with test.
                    if (name.rfind("appmanifest_", 0) != 0 || !endsWith(name, ".acf"))
                        continue;
                    // The 12-character "appmanifest_" and 4-character ".acf" are cut off:
                    // "appmanifest_620.acf" (19 characters) gives substr(12, 3) = "620".
                    const std::optional<std::uint64_t> fileId =
                            decimal(name.substr(12, name.size() - 16));
                    if (!fileId)
                        continue;
                    readManifest(folder, name, *fileId, apps);
                }
            }
        }

        // Non-Steam shortcuts of every Steam user.
        std::map<std::uint64_t, std::string> shortcuts;
        // shortcutsComplete falls when any shortcuts.vdf fails. Shortcut prefixes are judged as
        // orphans only when at least one file was read and none failed.
        bool shortcutsComplete = true;
        bool anyShortcutFile = false;
        for (const SteamRoot &root : roots) {
            const std::string userdata = joinPath(root.path, "userdata");
            for (const std::string &user : folderNames(userdata)) {
                const std::string file = joinPath(userdata, user + "/config/shortcuts.vdf");
                if (!exists(file))
                    continue;
                anyShortcutFile = true;
                if (!readShortcuts(file, shortcuts))
                    shortcutsComplete = false;
            }
        }

        for (const std::string &library : libraries) {
            for (const std::string &folder : steamAppsFolders(library)) {
                const std::string compatdata = joinPath(folder, "compatdata");
                for (const std::string &name : folderNames(compatdata)) {
                    // Only numerically named entries are considered. Links are let through here,
                    // and addSteamPrefix marks them as not holding their prefix.
                    const std::optional<std::uint64_t> appId = decimal(name);
                    const std::string appFolder = joinPath(compatdata, name);
                    if (!appId || !(isFolder(appFolder) || isLink(appFolder)))
                        continue;
                    addSteamPrefix(*appId, appFolder, apps, shortcuts, librariesKnown,
                                   anyShortcutFile && shortcutsComplete);
                }
            }
        }
    }

    // A library path as the Steam that wrote it sees it: the Flatpak's Steam writes paths in its
    // own home folder, which is a folder of the real one.
    static std::string steamLibraryPath(const std::string &written, const SteamRoot &root)
    {
        // A native Steam writes paths as they are on disk, so they are used unchanged.
        if (root.flatpakHome.empty())
            return written;
        // The Flatpak writes its root as ~/.local/share/Steam of its own home.
        const std::string marker = "/.local/share/Steam";
        // Everything from .local/share/Steam on is moved under flatpakHome: the Flatpak writing
        // "/home/u/.local/share/Steam/x" maps to flatpakHome + "/.local/share/Steam/x". If that
        // folder is absent, the written path is returned, and addLibrary clears librariesKnown if
        // it is missing too.
        const std::size_t at = written.find(marker);
        if (at != std::string::npos) {
            const std::string mapped = joinPath(root.flatpakHome, written.substr(at + 1));
            if (isFolder(mapped))
                return mapped;
        }
        return written;
    }

    // Records one manifest in apps, keyed by the appid inside it when present and numeric, else by
    // the id taken from the file name.
    void readManifest(const std::string &folder, const std::string &name, std::uint64_t fileId,
                      std::map<std::uint64_t, SteamApp> &apps)
    {
        const std::string path = joinPath(folder, name);
        const std::optional<ValveNode> document = readValve(path);
        SteamApp app;
        std::uint64_t appId = fileId;
        // readValve already reported a read or parse failure; only a parsed file without AppState
        // adds a problem here.
        const ValveNode *state = document ? document->child("AppState") : nullptr;
        if (!state) {
            if (document)
                problem(path + ": no AppState");
            app.readable = false;
        } else {
            if (const std::optional<std::uint64_t> id = decimal(state->text("appid")))
                appId = *id;
            app.name = state->text("name");
            if (app.name.empty()) {
                if (const ValveNode *user = state->child("UserConfig"))
                    app.name = user->text("name");
            }
            const std::optional<std::uint64_t> flags = decimal(state->text("StateFlags"));
            // A set lowest bit means not installed, and a missing or non-numeric StateFlags means
            // installed: 4 gives installed, 5 gives not installed.
            app.installed = !flags || (*flags & 1) == 0;
            const std::string installDir = state->text("installdir");
            // The path is relative to this steamapps folder, so a tool is found only in the
            // library whose manifest names it.
            app.tool = !installDir.empty() &&
                       exists(joinPath(folder, "common/" + installDir + "/toolmanifest.vdf"));
        }
        // An installed copy in any library wins over an uninstalled or unreadable one.
        auto [found, inserted] = apps.try_emplace(appId, app);
        if (!inserted) {
            SteamApp &known = found->second;
            // A readable copy replaces an unreadable one, and an installed copy replaces an
            // uninstalled one; otherwise the first copy read stays.
            if (app.readable && (!known.readable || (app.installed && !known.installed)))
                known = app;
        }
    }

    // Fills shortcuts with id-to-name pairs from a binary shortcuts.vdf. It returns false only
    // when the file cannot be read or parsed, so a file without a shortcuts list still counts as
    // read.
    bool readShortcuts(const std::string &file, std::map<std::uint64_t, std::string> &shortcuts)
    {
        std::string error;
        const std::optional<std::string> data = readWholeFile(file, &error);
        if (!data) {
            problem(error);
            return false;
        }
        const std::optional<ValveNode> root = parseValveBinary(*data, &error);
        if (!root) {
            problem(file + ": " + error);
            return false;
        }
        const ValveNode *list = root->child("shortcuts");
        if (!list)
            return true;
        for (const auto &[key, entry] : list->children) {
            if (!entry.isObject)
                continue;
            const std::string appName = entry.text("AppName");
            std::uint64_t id = 0;
            const ValveNode *stored = entry.child("appid");
            // A stored appid is used in its low 32 bits. Without one, the id is the CRC-32 of Exe
            // followed by AppName, with the firstShortcutId bit set and masked to 32 bits.
            if (stored && stored->number) {
                id = *stored->number & 0xffffffffu;
            } else {
                const std::string text = entry.text("Exe") + appName;
                id = (crc32(0, reinterpret_cast<const Bytef *>(text.data()),
                            static_cast<uInt>(text.size())) |
                      firstShortcutId) &
                     0xffffffffu;
            }
            // A later shortcut with the same id overwrites the earlier name.
            shortcuts[id] = appName;
        }
        return true;
    }

    // Builds one Steam entry with folder compatdata/<id> and path its pfx/. The id picks the case:
    // 0 is shared, ids at or above firstShortcutId are shortcuts, and the rest are looked up among
    // the manifests.
    void addSteamPrefix(std::uint64_t appId, const std::string &folder,
                        const std::map<std::uint64_t, SteamApp> &apps,
                        const std::map<std::uint64_t, std::string> &shortcuts, bool librariesKnown,
                        bool shortcutsKnown)
    {
        FoundPrefix prefix;
        prefix.source = PrefixSource::Steam;
        prefix.id = "steam:" + std::to_string(appId);
        prefix.folder = folder;
        prefix.path = joinPath(folder, "pfx");
        // A compatdata entry that is a link is still listed, but is marked as not holding its
        // prefix even when its target is one.
        prefix.holdsPrefix = !isLink(folder) && isWinePrefix(prefix.path);
        const auto app = apps.find(appId);
        const auto shortcut = shortcuts.find(appId);
        if (appId == 0) {
            // Steam makes it at every start to run its compatibility tools.
            prefix.name = "Steam compatibility tools";
            prefix.shared = true;
        } else if (appId >= firstShortcutId) {
            if (shortcut != shortcuts.end()) {
                prefix.name = shortcut->second;
                prefix.installed = Answer::Yes;
            } else {
                prefix.name = "Non-Steam game " + std::to_string(appId);
                // An unmatched shortcut id is an orphan only when every shortcuts file read
                // cleanly; one unreadable shortcuts.vdf keeps it Unknown.
                prefix.orphaned = shortcutsKnown ? Answer::Yes : Answer::Unknown;
                prefix.installed = shortcutsKnown ? Answer::No : Answer::Unknown;
            }
        } else if (app != apps.end() && !app->second.readable) {
            prefix.name = "Steam app " + std::to_string(appId);
            prefix.orphaned = Answer::Unknown;
        } else if (app != apps.end()) {
            prefix.name = app->second.name.empty() ? "Steam app " + std::to_string(appId)
                                                   : app->second.name;
            prefix.installed = app->second.installed ? Answer::Yes : Answer::No;
            // Uninstalled tools keep their prefix without being called orphans.
            if (!app->second.installed && !app->second.tool)
                prefix.orphaned = librariesKnown ? Answer::Yes : Answer::Unknown;
        } else {
            // No manifest in any library means the app is absent, unless a library was missing or
            // unreadable.
            prefix.name = "Steam app " + std::to_string(appId);
            prefix.installed = librariesKnown ? Answer::No : Answer::Unknown;
            prefix.orphaned = librariesKnown ? Answer::Yes : Answer::Unknown;
        }
        add(std::move(prefix));
    }

    // ---- Bottles ----

    void bottles()
    {
        // Three bases are tried. Each lists bottles in <base>/bottles, and also in the folder that
        // data.yml names as custom_bottles_path. realFolders keeps a folder from being scanned
        // twice when bases or custom paths overlap.
        std::set<std::string> realFolders;
        for (const std::string &base :
             {joinPath(m_places.dataHome, "bottles"),
              joinPath(m_places.home, ".local/share/bottles"),
              joinPath(m_places.home, ".var/app/com.usebottles.bottles/data/bottles")}) {
            if (!isFolder(base))
                continue;
            std::vector<std::string> folders{joinPath(base, "bottles")};
            const std::string settings = joinPath(base, "data.yml");
            if (exists(settings)) {
                if (const std::optional<YAML::Node> data = readYaml(settings)) {
                    const std::string custom = yamlText(*data, "custom_bottles_path");
                    if (!custom.empty())
                        folders.push_back(expandHome(custom, m_places.home));
                }
            }
            // <base>/steam holds Bottles' views of Steam's prefixes: not bottles.
            for (const std::string &folder : folders) {
                if (!isFolder(folder) || !realFolders.insert(realFolder(folder)).second)
                    continue;
                for (const std::string &name : folderNames(folder))
                    addBottle(joinPath(folder, name), name);
            }
        }
    }

    // An entry is either a bottle folder or a placeholder.yml whose Path names the real one; a
    // placeholder without Path is skipped. The id keeps the entry's name, while the display name
    // comes from bottle.yml's Name when set.
    void addBottle(const std::string &entry, const std::string &entryName)
    {
        if (!isFolder(entry))
            return;
        std::string bottle = entry;
        const std::string placeholder = joinPath(entry, "placeholder.yml");
        if (exists(placeholder)) {
            const std::optional<YAML::Node> data = readYaml(placeholder);
            const std::string target = data ? yamlText(*data, "Path") : std::string();
            if (target.empty())
                return;
            bottle = expandHome(target, m_places.home);
        }
        if (!isWinePrefix(bottle))
            return;
        FoundPrefix prefix;
        prefix.source = PrefixSource::Bottles;
        prefix.id = "bottles:" + entryName;
        prefix.path = bottle;
        prefix.name = entryName;
        const std::string settings = joinPath(bottle, "bottle.yml");
        if (exists(settings)) {
            if (const std::optional<YAML::Node> data = readYaml(settings)) {
                const std::string name = yamlText(*data, "Name");
                if (!name.empty())
                    prefix.name = name;
            }
        }
        // Bottles entries are always reported installed, and orphaned is left unset.
        prefix.installed = Answer::Yes;
        add(std::move(prefix));
    }

    // ---- Lutris ----

    struct LutrisGame
    {
        std::string name;
        std::string slug;
        std::string directory;
        // The stem of the game's file in games/, which joins YAML files to rows.
        std::string configPath;
        // Empty when pga.db has no installed column; the prefix then gets neither an installed nor
        // an orphaned answer.
        std::optional<bool> installed;
        // Set once a YAML file matched this row, so the second loop in lutrisInstall does not list
        // it again.
        bool joined = false;
    };

    // Reads every row of the games table, looking columns up by name. A missing column reads as
    // empty, or as unknown for installed. An open, prepare or step error becomes a problem and
    // nullopt.
    std::optional<std::vector<LutrisGame>> readLutrisDatabase(const std::string &path)
    {
        std::vector<LutrisGame> games;
        sqlite3 *database = nullptr;
        // sqlite3_open_v2 may hand back a handle even on failure, which is why the error branch
        // takes its message from it and closes it.
        int status = sqlite3_open_v2(path.c_str(), &database,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt *statement = nullptr;
        if (status == SQLITE_OK)
            status = sqlite3_prepare_v2(database, "SELECT * FROM games", -1, &statement, nullptr);
        if (status != SQLITE_OK) {
            problem(path + ": " + (database ? sqlite3_errmsg(database) : "cannot be opened"));
            sqlite3_close(database);
            return std::nullopt;
        }
        std::map<std::string, int> columns;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            columns[sqlite3_column_name(statement, column)] = column;
        const auto text = [&](const char *name) -> std::string {
            const auto found = columns.find(name);
            if (found == columns.end())
                return {};
            const unsigned char *value = sqlite3_column_text(statement, found->second);
            // A NULL column reads as an empty string.
            return value ? reinterpret_cast<const char *>(value) : "";
        };
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            LutrisGame game;
            game.name = text("name");
            game.slug = text("slug");
            game.directory = text("directory");
            game.configPath = text("configpath");
            if (columns.count("installed"))
                game.installed = sqlite3_column_int(statement, columns["installed"]) != 0;
            games.push_back(std::move(game));
        }
        if (status != SQLITE_DONE)
            problem(path + ": " + sqlite3_errmsg(database));
        sqlite3_finalize(statement);
        sqlite3_close(database);
        if (status != SQLITE_DONE)
            return std::nullopt;
        return games;
    }

    // Native and Flatpak Lutris are scanned separately. Each uses its config folder for games/
    // when present, else its data folder, while pga.db is always read from the data folder.
    void lutris()
    {
        const std::string flatpak = joinPath(m_places.home, ".var/app/net.lutris.Lutris");
        const std::string nativeConfig = joinPath(m_places.configHome, "lutris");
        const std::string nativeData = joinPath(m_places.dataHome, "lutris");
        const std::string flatpakConfig = joinPath(flatpak, "config/lutris");
        const std::string flatpakData = joinPath(flatpak, "data/lutris");
        lutrisInstall(isFolder(nativeConfig) ? nativeConfig : nativeData, nativeData);
        lutrisInstall(isFolder(flatpakConfig) ? flatpakConfig : flatpakData, flatpakData);
    }

    void lutrisInstall(const std::string &config, const std::string &data)
    {
        std::vector<LutrisGame> games;
        const std::string databasePath = joinPath(data, "pga.db");
        if (exists(databasePath)) {
            if (std::optional<std::vector<LutrisGame>> rows = readLutrisDatabase(databasePath))
                games = std::move(*rows);
        }
        const std::string gamesFolder = joinPath(config, "games");
        for (const std::string &file : folderNames(gamesFolder)) {
            if (!endsWith(file, ".yml") && !endsWith(file, ".yaml"))
                continue;
            const std::optional<YAML::Node> document = readYaml(joinPath(gamesFolder, file));
            if (!document)
                continue;
            const YAML::Node game = document->IsMap() ? (*document)["game"] : YAML::Node();
            const std::string written = yamlText(game, "prefix");
            if (written.empty())
                continue;
            LutrisGame *row = nullptr;
            // When several rows share one configpath, the last one wins.
            for (LutrisGame &candidate : games) {
                if (!candidate.configPath.empty() && candidate.configPath == stem(file))
                    row = &candidate;
            }
            std::string slug = row ? row->slug : yamlText(*document, "game_slug");
            // games/foo.yml with no row and no game_slug gets the slug "foo".
            if (slug.empty())
                slug = stem(file);
            std::string name = row && !row->name.empty() ? row->name : yamlText(*document, "name");
            if (row)
                row->joined = true;
            // Without a matching row, installed is unknown; with one, it follows the column, so a
            // file's prefix can still be marked not installed.
            const std::optional<bool> installed = row ? row->installed : std::optional<bool>();
            addLutris(expandHome(written, m_places.home), slug, name.empty() ? slug : name,
                      installed);
        }
        // Uninstalling deletes the game's configuration and keeps its files unless asked.
        for (const LutrisGame &game : games) {
            // Only rows known not installed qualify; rows lacking the column or already joined are
            // skipped.
            if (game.joined || !game.installed || *game.installed || game.directory.empty())
                continue;
            addLutris(expandHome(game.directory, m_places.home), game.slug,
                      game.name.empty() ? game.slug : game.name, false);
        }
    }

    void addLutris(const std::string &folder, const std::string &slug, const std::string &name,
                   std::optional<bool> installed)
    {
        const std::optional<std::string> path = prefixIn(folder);
        if (!path)
            return;
        FoundPrefix prefix;
        prefix.source = PrefixSource::Lutris;
        prefix.id = "lutris:" + slug;
        prefix.name = name;
        prefix.path = *path;
        // Installed and orphaned are set, as opposites, only when the answer is known.
        if (installed) {
            prefix.installed = *installed ? Answer::Yes : Answer::No;
            prefix.orphaned = *installed ? Answer::No : Answer::Yes;
        }
        add(std::move(prefix));
    }

    // ---- Heroic ----

    void heroic()
    {
        // Each config folder is read once, by real path, since the three candidates may coincide.
        // ~/Games/Heroic/Prefixes is scanned after all of them, so entries named in configs are
        // claimed first.
        for (const std::string &config :
             {joinPath(m_places.configHome, "heroic"), joinPath(m_places.home, ".config/heroic"),
              joinPath(m_places.home, ".var/app/com.heroicgameslauncher.hgl/config/heroic")}) {
            if (isFolder(config) && m_heroicConfigs.insert(realFolder(config)).second)
                heroicConfig(config);
        }
        // The default folders of every version: per-game prefixes and the shared ones, which
        // may hold per-game prefixes of their own.
        const std::string defaults = joinPath(m_places.home, "Games/Heroic/Prefixes");
        for (const std::string &name : folderNames(defaults)) {
            const std::string folder = joinPath(defaults, name);
            // A linked folder is skipped, so a prefix reached only through a link is not listed
            // from here.
            if (isLink(folder))
                continue;
            const bool shared = name == "default" || name == "shared";
            // The folders "default" and "shared" are listed as shared, and each of their
            // subfolders other than drive_c and dosdevices as a separate prefix with Unknown
            // install state.
            addHeroic(folder, "heroic:" + name, name, Answer::Unknown, shared);
            if (shared) {
                for (const std::string &inner : folderNames(folder)) {
                    if (inner == "drive_c" || inner == "dosdevices")
                        continue;
                    addHeroic(joinPath(folder, inner), "heroic:" + inner, inner, Answer::Unknown,
                              false);
                }
            }
        }
    }

    // Reads one Heroic config folder. The library caches give titles and installed flags,
    // gog_store/installed.json adds installed apps, each GamesConfig/<app>.json with a winePrefix
    // gives an entry, and config.json's default prefixes give shared entries.
    void heroicConfig(const std::string &config)
    {
        std::map<std::string, std::string> titles;
        std::set<std::string> installed;
        const auto readLibrary = [&](const std::string &file) {
            const std::optional<nlohmann::json> document = readJson(file, false);
            if (!document || !document->is_object())
                return;
            // Caches may hold their list under either key; both are read.
            for (const char *listKey : {"library", "games"}) {
                const auto list = document->find(listKey);
                if (list == document->end() || !list->is_array())
                    continue;
                for (const nlohmann::json &game : *list) {
                    const std::string app = jsonText(game, "app_name");
                    if (app.empty())
                        continue;
                    const std::string title = jsonText(game, "title");
                    if (!title.empty())
                        titles[app] = title;
                    const auto flag = game.find("is_installed");
                    // Only an explicit true counts; a missing or non-boolean is_installed adds
                    // nothing.
                    if (flag != game.end() && flag->is_boolean() && flag->get<bool>())
                        installed.insert(app);
                }
            }
        };
        for (const char *file :
             {"store_cache/legendary_library.json", "store_cache/gog_library.json",
              "store_cache/nile_library.json", "sideload_apps/library.json"})
            readLibrary(joinPath(config, file));
        if (const std::optional<nlohmann::json> gog =
                    readJson(joinPath(config, "gog_store/installed.json"), false)) {
            // A non-object document uses end(), so the array test below fails.
            const auto list = gog->is_object() ? gog->find("installed") : gog->end();
            if (list != gog->end() && list->is_array()) {
                for (const nlohmann::json &game : *list) {
                    const std::string app = jsonText(game, "appName");
                    if (!app.empty())
                        installed.insert(app);
                }
            }
        }

        const std::string gamesConfig = joinPath(config, "GamesConfig");
        for (const std::string &file : folderNames(gamesConfig)) {
            if (!endsWith(file, ".json"))
                continue;
            const std::string app = stem(file);
            const std::optional<nlohmann::json> document =
                    readJson(joinPath(gamesConfig, file), true);
            if (!document || !document->is_object())
                continue;
            // Settings sit under a key equal to the file's stem: GamesConfig/abc.json is read as
            // document["abc"].
            const auto settings = document->find(app);
            if (settings == document->end() || !settings->is_object())
                continue;
            const std::string written = jsonText(*settings, "winePrefix");
            if (written.empty())
                continue; // the global prefix applies: listed below with the defaults
            const auto title = titles.find(app);
            // Installed when any source lists the app as installed, No when a library gives it a
            // title but no installed flag, and Unknown when no library mentions it.
            const Answer isInstalled = installed.count(app) ? Answer::Yes
                                       : titles.count(app)  ? Answer::No
                                                            : Answer::Unknown;
            addHeroic(expandHome(written, m_places.home), "heroic:" + app,
                      title == titles.end() ? app : title->second, isInstalled, false);
        }

        if (const std::optional<nlohmann::json> settings =
                    readJson(joinPath(config, "config.json"), false)) {
            const auto defaults =
                    settings->is_object() ? settings->find("defaultSettings") : settings->end();
            if (defaults != settings->end()) {
                // Both key names are read; when both name one folder, add keeps the first.
                for (const char *key : {"winePrefix", "defaultWinePrefix"}) {
                    const std::string written = jsonText(*defaults, key);
                    if (!written.empty()) {
                        const std::string folder = expandHome(written, m_places.home);
                        // The id and name are the folder's last component: .../Prefixes/default
                        // becomes heroic:default, the same id the default-folder scan gives.
                        addHeroic(folder, "heroic:" + baseName(folder), baseName(folder),
                                  Answer::Unknown, true);
                    }
                }
            }
        }
    }

    // Keeps the configured folder apart from the prefix found in it, so a folder holding pfx/ is
    // claimed as a whole.
    void addHeroic(const std::string &folder, const std::string &id, const std::string &name,
                   Answer installed, bool shared)
    {
        const std::optional<std::string> path = prefixIn(folder);
        if (!path)
            return;
        FoundPrefix prefix;
        prefix.source = PrefixSource::Heroic;
        prefix.id = id;
        prefix.name = name;
        prefix.path = *path;
        prefix.folder = folder;
        prefix.installed = installed;
        prefix.shared = shared;
        add(std::move(prefix));
    }

    // ---- PlayOnLinux, Phoenicis, CrossOver, winetricks, Wine ----

    void playOnLinux()
    {
        // Names each prefix after the shortcut scripts that use it. The name runs from the first
        // "wineprefix/" in a script to the next quote, slash or newline, so
        // WINEPREFIX=".../wineprefix/Office/" gives "Office".
        const std::string base = joinPath(m_places.home, ".PlayOnLinux");
        // A shortcut is a script that exports WINEPREFIX=".../wineprefix/<name>".
        std::map<std::string, std::vector<std::string>> programs;
        const std::string shortcuts = joinPath(base, "shortcuts");
        for (const std::string &name : folderNames(shortcuts)) {
            const std::optional<std::string> script = readWholeFile(joinPath(shortcuts, name));
            if (!script)
                continue;
            const std::size_t at = script->find("wineprefix/");
            if (at == std::string::npos)
                continue;
            // 11 is the length of "wineprefix/".
            std::size_t end = at + 11;
            while (end < script->size() && (*script)[end] != '"' && (*script)[end] != '/' &&
                   (*script)[end] != '\'' && (*script)[end] != '\n')
                ++end;
            programs[script->substr(at + 11, end - at - 11)].push_back(name);
        }
        const std::string prefixes = joinPath(base, "wineprefix");
        for (const std::string &name : folderNames(prefixes)) {
            const std::string folder = joinPath(prefixes, name);
            if (isLink(folder) || !isWinePrefix(folder))
                continue;
            FoundPrefix prefix;
            prefix.source = PrefixSource::PlayOnLinux;
            prefix.id = "playonlinux:" + name;
            prefix.path = folder;
            prefix.name = name;
            if (const auto found = programs.find(name); found != programs.end()) {
                prefix.name.clear();
                // Several shortcuts using one prefix are joined with ", " in the order folderNames
                // returned them.
                for (const std::string &program : found->second)
                    prefix.name += (prefix.name.empty() ? "" : ", ") + program;
            }
            add(std::move(prefix));
        }
    }

    void simpleFolder(const std::string &folder, PrefixSource source, const std::string &idWord)
    {
        for (const std::string &name : folderNames(folder)) {
            const std::string path = joinPath(folder, name);
            // Only direct subfolders that are prefixes are listed, links skipped, each with the id
            // "<idWord>:<name>".
            if (isLink(path) || !isWinePrefix(path))
                continue;
            FoundPrefix prefix;
            prefix.source = source;
            prefix.id = idWord + ":" + name;
            prefix.name = name;
            prefix.path = path;
            add(std::move(prefix));
        }
    }

    void phoenicis()
    {
        simpleFolder(joinPath(m_places.home, ".Phoenicis/containers/wineprefix"),
                     PrefixSource::Phoenicis, "phoenicis");
    }

    void crossOver()
    {
        // "default" is a link to one of the bottles; links are never followed.
        simpleFolder(joinPath(m_places.home, ".cxoffice"), PrefixSource::CrossOver, "crossover");
        // CX_BOTTLE_PATH is split on colons and empty parts are skipped: "/x::/y:" scans /x, then
        // /y.
        std::size_t start = 0;
        const std::string &list = m_places.bottlePaths;
        while (start < list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start)
                simpleFolder(list.substr(start, end - start), PrefixSource::CrossOver, "crossover");
            start = end + 1;
        }
    }

    void winetricks()
    {
        // WINE_PREFIXES replaces the default folder instead of adding to it.
        const std::string folder = m_places.winePrefixes.empty()
                                           ? joinPath(m_places.dataHome, "wineprefixes")
                                           : m_places.winePrefixes;
        for (const std::string &name : folderNames(folder)) {
            const std::string path = joinPath(folder, name);
            if (isLink(path) || !isWinePrefix(path))
                continue;
            FoundPrefix prefix;
            prefix.source = PrefixSource::Winetricks;
            prefix.id = "winetricks:" + name;
            prefix.name = name;
            prefix.path = path;
            if (const std::optional<std::string> wrapper =
                        readWholeFile(joinPath(path, "wrapper.cfg"))) {
                // The value of ww_name="..." becomes the display name; 9 is the length of
                // ww_name=" and an empty value keeps the folder name.
                const std::size_t at = wrapper->find("ww_name=\"");
                if (at != std::string::npos) {
                    const std::size_t end = wrapper->find('"', at + 9);
                    if (end != std::string::npos && end > at + 9)
                        prefix.name = wrapper->substr(at + 9, end - at - 9);
                }
            }
            add(std::move(prefix));
        }
    }

    // Lists ~/.wine as a shared prefix with id "wine", and the WINEPREFIX folder under its own
    // path as id. Neither sets a source, so both keep FoundPrefix's default. Running last, either
    // is dropped when an earlier source already listed the same folder.
    void wine()
    {
        const std::string own = joinPath(m_places.home, ".wine");
        if (isWinePrefix(own)) {
            FoundPrefix prefix;
            prefix.id = "wine";
            prefix.name = "Wine";
            prefix.path = own;
            prefix.shared = true;
            add(std::move(prefix));
        }
        if (!m_places.winePrefix.empty() && isWinePrefix(m_places.winePrefix)) {
            FoundPrefix prefix;
            // The id is the path itself; looksLikeId rejects it as an id, so find matches it
            // through its exact-id loop or by folder.
            prefix.id = m_places.winePrefix;
            prefix.name = "WINEPREFIX";
            prefix.path = m_places.winePrefix;
            add(std::move(prefix));
        }
    }

    // Two folders may claim one id (the same app id in two libraries): later ones are numbered.
    void uniqueIds()
    {
        std::map<std::string, int> counts;
        for (FoundPrefix &prefix : m_result.prefixes) {
            // The first keeps its id and later ones get #2, #3 and so on, in listing order: two
            // steam:620 entries become steam:620 and steam:620#2.
            const int count = ++counts[prefix.id];
            if (count > 1)
                prefix.id += "#" + std::to_string(count);
        }
    }

    const DiscoveryPlaces &m_places;
    PrefixDiscovery m_result;
    std::set<std::string> m_seen;
    std::set<std::string> m_heroicConfigs;
};

// The words before the colon of ids as the scanners build them; "wine" is also accepted alone by
// looksLikeId.
const char *const idWords[] = {"wine",        "steam",     "bottles",   "lutris",    "heroic",
                               "playonlinux", "phoenicis", "crossover", "winetricks"};

// An id is "wine" alone, or a known word followed by a colon with no slash before it. "steam:620"
// and "heroic:a/b" pass; "./steam:620" and "games:1" do not.
bool looksLikeId(const std::string &argument)
{
    if (argument == "wine")
        return true;
    const std::size_t colon = argument.find(':');
    if (colon == std::string::npos || argument.find('/') < colon)
        return false;
    const std::string word = argument.substr(0, colon);
    return std::find(std::begin(idWords), std::end(idWords), word) != std::end(idWords);
}

} // namespace

PrefixDiscovery discoverPrefixes(const DiscoveryPlaces &places)
{
    // Each call reads the disk again; nothing is cached between calls.
    return Collector(places).run();
}

// Exact id matches come first. When none matches, an argument shaped like an id stops there;
// anything else is compared by real folder with each prefix's path and folder. The returned
// pointer points into prefixes.
const FoundPrefix *PrefixDiscovery::find(const std::string &idOrPath) const
{
    for (const FoundPrefix &prefix : prefixes) {
        if (prefix.id == idOrPath)
            return &prefix;
    }
    if (idOrPath.empty() || looksLikeId(idOrPath))
        return nullptr;
    const std::string real = realFolder(idOrPath);
    for (const FoundPrefix &prefix : prefixes) {
        if (realFolder(prefix.path) == real || realFolder(prefix.folder) == real)
            return &prefix;
    }
    return nullptr;
}

std::optional<std::string> resolvePrefixArgument(const std::string &argument, std::string *error)
{
    // A path is returned unchanged without scanning anything; only id-shaped arguments run a full
    // discovery from the environment.
    if (!looksLikeId(argument))
        return argument;
    const PrefixDiscovery found = discoverPrefixes(DiscoveryPlaces::fromEnvironment());
    if (const FoundPrefix *prefix = found.find(argument))
        return prefix->path;
    // A folder of that name beside us is what the user meant ("wine" without ~/.wine).
    if (isFolder(argument))
        return argument;
    // error may be null when the caller only needs the nullopt.
    if (error)
        *error = "no prefix has the id " + argument + " (nimbra prefixes --ids lists them)";
    return std::nullopt;
}

} // namespace platform
