/*
 * Builds fake home folders for several Wine prefix managers and checks what
 * platform::discoverPrefixes finds in them. Helpers write Steam library lists, app manifests and
 * Proton compatdata folders through a ManagerHome. Each Layout pairs a function that fills a fresh
 * home with the sorted summary lines and the problem count that discovery must yield. The
 * parameterized test runs make, then discovery on home.places(), then compares summary() output
 * and the number of problems. Two single tests read the sample shortcuts file and exercise
 * PrefixDiscovery::find by id and by folder.
 */
#include "ManagerHome.h"

#include <platform/PrefixDiscovery.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using platform::Answer;
using platform::FoundPrefix;

namespace {

// Steam root below the test home, used as the first library in most Steam layouts.
const std::string steam = ".local/share/Steam";

// Writes a libraryfolders.vdf body in the current nested form. Each path becomes a block keyed by
// its index, so two paths give keys "0" and "1". The label, contentid and apps values are fixed so
// that the file looks complete.
std::string libraryFolders(const std::vector<std::string> &paths)
{
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + paths[i] +
                "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"2467261419635368266\"\n"
                "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"602853009\"\n\t\t}\n\t}\n";
    }
    return text + "}\n";
}

// An app manifest in the current form; flags "4" is installed, "1" uninstalled.
void manifest(const ManagerHome &home, const std::string &library, const std::string &appId,
              const std::string &name, const std::string &flags = "4",
              const std::string &installDir = "Game")
{
    // The manifest goes to <library>/steamapps/appmanifest_<appId>.acf; only appid, name,
    // StateFlags and installdir vary, and installdir defaults to Game.
    home.write(library + "/steamapps/appmanifest_" + appId + ".acf",
               "\"AppState\"\n{\n\t\"appid\"\t\t\"" + appId +
                       "\"\n\t\"Universe\"\t\t\"1\"\n"
                       "\t\"name\"\t\t\"" +
                       name + "\"\n\t\"StateFlags\"\t\t\"" + flags + "\"\n\t\"installdir\"\t\t\"" +
                       installDir + "\"\n\t\"LastUpdated\"\t\t\"1700000000\"\n}\n");
}

// Lays out a Proton compatdata folder for appId inside library, with the Wine prefix in pfx and
// version and pfx.lock files beside it. Discovery is expected to report the pfx path, not the
// compatdata folder.
void protonPrefix(const ManagerHome &home, const std::string &library, const std::string &appId)
{
    home.makePrefix(library + "/steamapps/compatdata/" + appId + "/pfx");
    home.write(library + "/steamapps/compatdata/" + appId + "/version", "9.0-203");
    home.write(library + "/steamapps/compatdata/" + appId + "/pfx.lock", "");
}

char answerLetter(Answer answer)
{
    // Turns the orphan answer into one letter for summary lines: Yes is y, No is n, and any other
    // Answer value is ?, which the damaged layouts expect.
    return answer == Answer::Yes ? 'y' : answer == Answer::No ? 'n' : '?';
}

// "id | path below home | orphaned | name", sorted.
std::vector<std::string> summary(const platform::PrefixDiscovery &found, const std::string &home)
{
    std::vector<std::string> lines;
    for (const FoundPrefix &prefix : found.prefixes) {
        std::string path = prefix.path;
        // rfind at position 0 only matches at the start, so this is a prefix test. The home and
        // its slash are cut so that expectations can be written relative to home, while paths
        // outside home stay whole.
        if (path.rfind(home + "/", 0) == 0)
            path.erase(0, home.size() + 1);
        lines.push_back(prefix.id + " | " + path + " | " + answerLetter(prefix.orphaned) + " | " +
                        prefix.name);
    }
    // Sorted so that the order in which discovery reports prefixes does not matter; each layout
    // writes its expected lines in this sorted order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// One parameter of the layout test. name also becomes the test name, and make fills a fresh
// ManagerHome. expected holds the summary lines, and problems is the number of problem messages
// discovery must report, zero unless given.
struct Layout
{
    const char *name;
    std::function<void(const ManagerHome &)> make;
    std::vector<std::string> expected;
    std::size_t problems = 0;
};

// gtest calls this to print a Layout parameter, so failures show the layout's name instead of its
// raw bytes.
void PrintTo(const Layout &layout, std::ostream *out)
{
    *out << layout.name;
}

const Layout layouts[] = {
        {"wine_and_winetricks",
         [](const ManagerHome &home) {
             // A plain .wine prefix is reported with id wine and name Wine.
             home.makePrefix(".wine");
             // A winetricks prefix takes its id from the folder name and its display name from
             // ww_name in wrapper.cfg.
             home.makePrefix(".local/share/wineprefixes/steam", "win32");
             home.write(".local/share/wineprefixes/steam/wrapper.cfg", "ww_name=\"Steam\"\n");
             // A folder holding only drive_c is absent from the expected list, so it is not taken
             // as a prefix.
             home.makeFolder(".local/share/wineprefixes/empty/drive_c");
         },
         {"wine | .wine | n | Wine",
          "winetricks:steam | .local/share/wineprefixes/steam | n | Steam"}},

        {"steam_current_form_two_libraries_tools_and_shells",
         [](const ManagerHome &home) {
             // Both libraries appear in the current-form list; @HOME stands for the test home, as
             // the expected paths below home show.
             home.write(steam + "/steamapps/libraryfolders.vdf",
                        libraryFolders({"@HOME/" + steam, "@HOME/Library2"}));
             // ~/.steam/steam and ~/.steam/root lead to the same root.
             home.link(".steam/steam", steam);
             // With both links leading to the same root, each prefix must still appear only once.
             home.link(".steam/root", steam);
             manifest(home, steam, "1091500", "Test Game");
             protonPrefix(home, steam, "1091500");
             // A game in the second library whose prefix stayed in the first.
             manifest(home, "Library2", "440", "Team Game");
             protonPrefix(home, steam, "440");
             // Steam's own prefix and a compatibility tool's.
             protonPrefix(home, steam, "0");
             manifest(home, steam, "1628350", "Steam Linux Runtime 3.0 (sniper)", "4",
                      "SteamLinuxRuntime_sniper");
             // A tool with toolmanifest.vdf in steamapps/common keeps its manifest name and is not
             // orphaned.
             home.write(steam + "/steamapps/common/SteamLinuxRuntime_sniper/toolmanifest.vdf",
                        "\"manifest\"\n{\n}\n");
             protonPrefix(home, steam, "1628350");
             // Uninstalled: a full prefix left behind, and a shell of only pfx/dosdevices.
             protonPrefix(home, "Library2", "570");
             // Even a compatdata entry holding only pfx/dosdevices is listed, orphaned and given
             // the fallback name.
             home.makeFolder(steam + "/steamapps/compatdata/220/pfx/dosdevices");
             // StateFlags 1 marks 730 as uninstalled: its prefix is orphaned yet keeps the
             // manifest's name.
             manifest(home, "Library2", "730", "Gone Game", "1");
             protonPrefix(home, "Library2", "730");
         },
         {"steam:0 | .local/share/Steam/steamapps/compatdata/0/pfx | n | Steam compatibility tools",
          "steam:1091500 | .local/share/Steam/steamapps/compatdata/1091500/pfx | n | Test Game",
          "steam:1628350 | .local/share/Steam/steamapps/compatdata/1628350/pfx | n | Steam Linux "
          "Runtime 3.0 (sniper)",
          "steam:220 | .local/share/Steam/steamapps/compatdata/220/pfx | y | Steam app 220",
          "steam:440 | .local/share/Steam/steamapps/compatdata/440/pfx | n | Team Game",
          "steam:570 | Library2/steamapps/compatdata/570/pfx | y | Steam app 570",
          "steam:730 | Library2/steamapps/compatdata/730/pfx | y | Gone Game"}},

        {"steam_2021_form_in_config_skips_unmounted",
         [](const ManagerHome &home) {
             // The 2021 form lives in config/ and adds a mounted flag. Unplugged has mounted 0, so
             // its prefix 99 is absent from the expected list.
             home.write(steam + "/config/libraryfolders.vdf",
                        "\"libraryfolders\"\n{\n\t\"contentstatsid\"\t\t\"74416093390690613\"\n"
                        "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"@HOME/extras/SteamLibrary\"\n"
                        "\t\t\"label\"\t\t\"\"\n\t\t\"mounted\"\t\t\"1\"\n\t}\n"
                        "\t\"2\"\n\t{\n\t\t\"path\"\t\t\"@HOME/Unplugged\"\n"
                        "\t\t\"mounted\"\t\t\"0\"\n\t}\n}\n");
             // steamapps exists at the root without a library file, so the library list comes only
             // from config.
             home.makeFolder(steam + "/steamapps");
             manifest(home, "extras/SteamLibrary", "1091500", "Test Game");
             protonPrefix(home, "extras/SteamLibrary", "1091500");
             protonPrefix(home, "Unplugged", "99");
         },
         {"steam:1091500 | extras/SteamLibrary/steamapps/compatdata/1091500/pfx | n | Test "
          "Game"}},

        {"steam_old_form_old_manifest_escapes_and_key_case",
         [](const ManagerHome &home) {
             // The old form spells SteamApps with capitals, starts with a // comment and writes
             // the key LibraryFolders in other case. Each numbered key holds the path string
             // directly instead of a block.
             home.write(steam + "/SteamApps/libraryfolders.vdf",
                        "// written by an old client\n\"LibraryFolders\"\n{\n"
                        "\t\"TimeNextStatsReport\"\t\t\"1513211018\"\n"
                        "\t\"ContentStatsID\"\t\t\"8390577854283445701\"\n"
                        "\t\"1\"\t\t\"@HOME/Old Library\"\n}\n");
             // An old manifest uses spaces instead of tabs, appID in other case and StateFlags 66,
             // and puts the name inside UserConfig with escaped quotes. The expected line shows
             // the name unescaped and the game not orphaned.
             home.write("Old Library/steamapps/appmanifest_220.acf",
                        "\"AppState\"\n{\n    \"appID\"     \"220\"\n    \"StateFlags\"   "
                        "     \"66\"\n    \"installdir\"        \"Half-Life 2\"\n"
                        "    \"UserConfig\"\n    {\n        \"name\"      \"Half-Life 2 "
                        "\\\"Beta\\\"\"\n    }\n}\n");
             protonPrefix(home, "Old Library", "220");
         },
         {"steam:220 | Old Library/steamapps/compatdata/220/pfx | n | Half-Life 2 \"Beta\""}},

        {"steam_library_listed_twice_and_through_a_link",
         [](const ManagerHome &home) {
             // LinkToLibrary leads to Library2, and each list file names the library one way. The
             // single expected line shows the link is resolved, the duplicate dropped and the path
             // reported as Library2.
             home.link("LinkToLibrary", "Library2");
             home.write(steam + "/steamapps/libraryfolders.vdf",
                        libraryFolders({"@HOME/" + steam, "@HOME/Library2"}));
             home.write(steam + "/config/libraryfolders.vdf",
                        libraryFolders({"@HOME/" + steam, "@HOME/LinkToLibrary"}));
             manifest(home, "Library2", "440", "Team Game");
             protonPrefix(home, "Library2", "440");
         },
         {"steam:440 | Library2/steamapps/compatdata/440/pfx | n | Team Game"}},

        {"steam_damaged_library_list_is_reported_and_orphans_become_unknown",
         [](const ManagerHome &home) {
             // The list file stops mid-string; this layout expects one problem for it.
             home.write(steam + "/steamapps/libraryfolders.vdf",
                        "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/unfinished");
             // With the library list unreadable, the orphan answer for 570 is unknown (?) rather
             // than yes.
             protonPrefix(home, steam, "570");
             // The Bottles prefix is still found, so damage in Steam's files does not stop other
             // managers from being searched.
             home.makePrefix(".local/share/bottles/bottles/Office");
         },
         {"bottles:Office | .local/share/bottles/bottles/Office | n | Office",
          "steam:570 | .local/share/Steam/steamapps/compatdata/570/pfx | ? | Steam app 570"},
         1},

        {"steam_flatpak_maps_its_home_and_old_data_link",
         [](const ManagerHome &home) {
             const std::string root = ".var/app/com.valvesoftware.Steam/.local/share/Steam";
             // data/Steam inside the Flatpak's folder leads to the same root, and the prefix is
             // still expected only once.
             home.link(".var/app/com.valvesoftware.Steam/data/Steam", root);
             // The Flatpak's Steam writes its root in its own home's terms.
             home.write(root + "/steamapps/libraryfolders.vdf",
                        libraryFolders({"@HOME/.local/share/Steam"}));
             manifest(home, root, "1091500", "Test Game");
             protonPrefix(home, root, "1091500");
         },
         {"steam:1091500 | .var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
          "compatdata/1091500/pfx | n | Test Game"}},

        {"steam_shortcuts_listed_not_listed_and_by_checksum",
         [](const ManagerHome &home) {
             // The root needs only steamapps here; shortcuts come from each
             // userdata/<user>/config/shortcuts.vdf.
             home.makeFolder(steam + "/steamapps");
             // The first shortcut stores app id -1128804119, which read as an unsigned 32-bit
             // number is 3166163177 (4294967296 - 1128804119), the prefix expected under Listed
             // Game. The second stores 0, yet prefix 4149337689 is expected under fakegame.exe, so
             // discovery must work out that id from the shortcut itself.
             home.writeShortcuts(steam + "/userdata/1234/config/shortcuts.vdf",
                                 {{true, -1128804119, "\"/games/a.exe\"", "Listed Game"},
                                  {false, 0, "fake/path/fakegame.exe", "fakegame.exe"}});
             // An empty shortcuts file for a second user adds nothing and reports no problem.
             home.writeShortcuts(steam + "/userdata/5678/config/shortcuts.vdf", {});
             protonPrefix(home, steam, "3166163177");
             protonPrefix(home, steam, "4149337689");
             // 3000000000 matches no shortcut, so it is orphaned and named Non-Steam game
             // 3000000000.
             protonPrefix(home, steam, "3000000000");
         },
         {"steam:3000000000 | .local/share/Steam/steamapps/compatdata/3000000000/pfx | y | "
          "Non-Steam game 3000000000",
          "steam:3166163177 | .local/share/Steam/steamapps/compatdata/3166163177/pfx | n | "
          "Listed Game",
          "steam:4149337689 | .local/share/Steam/steamapps/compatdata/4149337689/pfx | n | "
          "fakegame.exe"}},

        {"steam_shortcut_unknown_when_a_users_file_is_damaged",
         [](const ManagerHome &home) {
             home.makeFolder(steam + "/steamapps");
             home.writeShortcuts(steam + "/userdata/1234/config/shortcuts.vdf", {});
             // The explicit length of 26 keeps the embedded NUL bytes that the plain const char*
             // constructor would stop at.
             home.write(steam + "/userdata/5678/config/shortcuts.vdf",
                        std::string("\0shortcuts\0\0000\0\x01"
                                    "AppName\0cut",
                                    26));
             // Because one user's file could not be read, the unmatched 3000000000 is unknown
             // rather than orphaned, and one problem is expected.
             protonPrefix(home, steam, "3000000000");
         },
         {"steam:3000000000 | .local/share/Steam/steamapps/compatdata/3000000000/pfx | ? | "
          "Non-Steam game 3000000000"},
         1},

        {"bottles_native_custom_placeholder_and_steam_mirror",
         [](const ManagerHome &home) {
             const std::string base = ".local/share/bottles";
             // A native bottle takes its id from the folder name My-Games and its display name
             // from Name in bottle.yml.
             home.makePrefix(base + "/bottles/My-Games");
             home.write(base + "/bottles/My-Games/bottle.yml",
                        "Arch: win64\nCreation_Date: '2024-05-01 10:00:00.000000'\n"
                        "Custom_Path: false\nEnvironment: Gaming\nName: My Games\n"
                        "Path: My-Games\nRunner: build-wine-tkg-staging-10.20\nWindows: win10\n");
             // custom_bottles_path in data.yml points at a further folder of bottles, so Work is
             // found there; with no bottle.yml, its name is its folder name.
             home.write(base + "/data.yml", "custom_bottles_path: @HOME/Data/Bottles\n"
                                            "funding_dialog_dismissed: false\n"
                                            "personal_repositories: {}\n");
             home.makePrefix("Data/Bottles/Work");
             home.makePrefix("Elsewhere/Kept");
             // A placeholder.yml in the bottles folder points at a bottle kept elsewhere. That
             // bottle is reported with the placeholder's folder name as id, at the path the
             // placeholder names.
             home.write(base + "/bottles/Kept/placeholder.yml", "Path: @HOME/Elsewhere/Kept\n");
             // Bottles' view of a Steam prefix is no bottle.
             home.makePrefix(base + "/steam/1091500");
             home.write(base + "/steam/1091500/bottle.yml", "Name: Test Game\nPath: 1091500\n");
         },
         {"bottles:Kept | Elsewhere/Kept | n | Kept",
          "bottles:My-Games | .local/share/bottles/bottles/My-Games | n | My Games",
          "bottles:Work | Data/Bottles/Work | n | Work"}},

        {"bottles_flatpak",
         [](const ManagerHome &home) {
             // The Flatpak data folder is searched like the native one.
             home.makePrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/Games");
         },
         {"bottles:Games | .var/app/com.usebottles.bottles/data/bottles/bottles/Games | n | "
          "Games"}},

        {"lutris_yaml_joined_to_rows_uninstalled_leftover_and_missing_folder",
         [](const ManagerHome &home) {
             // A Lutris game yml names its prefix under game:. Database row 1 joins it through
             // configpath, which equals the yml's file name without .yml.
             home.write(".config/lutris/games/test-game-gog-1700000000.yml",
                        "game:\n  exe: @HOME/Games/gog/test-game/drive_c/game.exe\n"
                        "  prefix: @HOME/Games/gog/test-game\ngame_slug: test-game\n"
                        "name: Test Game\nslug: test-game-gog\nsystem: {}\nwine:\n"
                        "  version: lutris-7.2-2-x86_64\n");
             home.makePrefix("Games/gog/test-game");
             // This yml's prefix folder is never made, and the game is absent from the expected
             // list.
             home.write(".config/lutris/games/moved-1700000001.yml",
                        "game:\n  prefix: ~/Games/moved\nname: Moved\n");
             // Row 2 is uninstalled (installed 0) with directory Games/old-game. Its leftover
             // prefix in the pfx folder below is listed as orphaned, with id and name from the
             // row.
             home.makePrefix("Games/old-game/pfx");
             // With a database, ids come from the rows' slug, so the first game is
             // lutris:test-game rather than its yml name.
             home.makeDatabase(
                     ".local/share/lutris/pga.db",
                     "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, "
                     "installer_slug TEXT, runner TEXT, directory TEXT, installed INTEGER, "
                     "configpath TEXT);"
                     "INSERT INTO games (id, name, slug, installer_slug, runner, directory, "
                     "installed, configpath) VALUES (1, 'Test Game', 'test-game', "
                     "'test-game-gog', 'wine', '@HOME/Games/gog/test-game', 1, "
                     "'test-game-gog-1700000000');"
                     "INSERT INTO games (id, name, slug, runner, directory, installed, "
                     "configpath) VALUES (2, 'Old Game', 'old-game', '', "
                     "'@HOME/Games/old-game', 0, '');");
         },
         {"lutris:old-game | Games/old-game/pfx | y | Old Game",
          "lutris:test-game | Games/gog/test-game | n | Test Game"}},

        {"lutris_flatpak_data_folder_without_database",
         [](const ManagerHome &home) {
             // Without a database, the id is the yml file name without .yml (app-1) and the name
             // comes from the yml.
             home.write(".var/app/net.lutris.Lutris/data/lutris/games/app-1.yml",
                        "game:\n  prefix: @HOME/Games/app\nname: App\n");
             home.makePrefix("Games/app");
         },
         {"lutris:app-1 | Games/app | n | App"}},

        {"heroic_games_config_proton_shared_default_and_flatpak",
         [](const ManagerHome &home) {
             const std::string config = ".config/heroic";
             // A winePrefix starting with ~ is taken relative to home. The display name Trackmania
             // comes from the title in legendary_library.json for app_name Pigeon.
             home.write(config + "/GamesConfig/Pigeon.json",
                        "{\n  \"Pigeon\": {\n    \"wineVersion\": { \"bin\": \"/usr/bin/wine\", "
                        "\"name\": \"Wine - wine-ge-7.0\", \"type\": \"wine\" },\n"
                        "    \"winePrefix\": \"~/Games/Heroic/Prefixes/TrackmaniaNext\"\n  },\n"
                        "  \"version\": \"v0\",\n  \"explicit\": true\n}\n");
             // Only one problem is expected for this layout, though both Pigeon.log and
             // broken.json hold text that is not valid JSON.
             home.write(config + "/GamesConfig/Pigeon.log", "not json");
             home.write(config + "/store_cache/legendary_library.json",
                        "{ \"library\": [ { \"app_name\": \"Pigeon\", \"title\": \"Trackmania\","
                        " \"runner\": \"legendary\", \"is_installed\": true } ] }");
             home.makePrefix("Games/Heroic/Prefixes/TrackmaniaNext");
             // The shared prefix of 2.8 to 2.20 holds a per-game prefix of its own.
             home.makePrefix("Games/Heroic/Prefixes/default");
             // The shared default prefix named in config.json's defaultSettings is listed as
             // heroic:default. The prefix nested inside it is listed as heroic:Quake, each once.
             home.makePrefix("Games/Heroic/Prefixes/default/Quake");
             home.write(config + "/config.json",
                        "{ \"defaultSettings\": { \"winePrefix\": "
                        "\"@HOME/Games/Heroic/Prefixes/default\" }, \"version\": \"v0\" }");
             const std::string flatpak = ".var/app/com.heroicgameslauncher.hgl/config/heroic";
             // This Flatpak config has a proton wineVersion, so the prefix is expected in the pfx
             // folder below winePrefix. With no library entry, its name is the app name.
             home.write(flatpak + "/GamesConfig/app-1.json",
                        "{ \"app-1\": { \"winePrefix\": \"@HOME/Proton/app-1\", "
                        "\"wineVersion\": { \"type\": \"proton\" } } }");
             home.makePrefix("Proton/app-1/pfx");
             home.write(flatpak + "/GamesConfig/broken.json", "{ \"broken\": ");
         },
         {"heroic:Pigeon | Games/Heroic/Prefixes/TrackmaniaNext | n | Trackmania",
          "heroic:Quake | Games/Heroic/Prefixes/default/Quake | n | Quake",
          "heroic:app-1 | Proton/app-1/pfx | n | app-1",
          "heroic:default | Games/Heroic/Prefixes/default | n | default"},
         1},

        {"playonlinux_phoenicis_crossover",
         [](const ManagerHome &home) {
             // The PlayOnLinux prefix takes its name from the shortcut script whose WINEPREFIX
             // names it, and the doubled slash in that path still matches.
             home.makePrefix(".PlayOnLinux/wineprefix/Office_2007", "win32");
             home.write(".PlayOnLinux/wineprefix/Office_2007/playonlinux.cfg",
                        "ARCH=x86\nVERSION=1.6.2\n");
             home.write(".PlayOnLinux/shortcuts/Microsoft Word 2007",
                        "#!/usr/bin/env playonlinux-bash\n[ \"$PLAYONLINUX\" = \"\" ] && exit 0\n"
                        "source \"$PLAYONLINUX/lib/sources\"\n"
                        "export WINEPREFIX=\"$HOME/.PlayOnLinux//wineprefix/Office_2007\"\n"
                        "export WINEDEBUG=\"-all\"\ncd \"$WINEPREFIX/drive_c/Program Files\"\n"
                        "POL_Wine \"WINWORD.EXE\" \"$@\"\n");
             // Phoenicis and CrossOver prefixes are named after their folders.
             home.makePrefix(".Phoenicis/containers/wineprefix/Paint");
             home.makePrefix(".cxoffice/MyBottle");
             home.write(".cxoffice/MyBottle/cxbottle.conf", "[Bottle]\n\"Template\" = \"winxp\"\n");
             // default leads to MyBottle, and the expected list holds that bottle only once.
             home.link(".cxoffice/default", ".cxoffice/MyBottle");
         },
         {"crossover:MyBottle | .cxoffice/MyBottle | n | MyBottle",
          "phoenicis:Paint | .Phoenicis/containers/wineprefix/Paint | n | Paint",
          "playonlinux:Office_2007 | .PlayOnLinux/wineprefix/Office_2007 | n | Microsoft Word "
          "2007"}},
};

class PrefixDiscoveryLayout : public testing::TestWithParam<Layout>
{};

// Each layout starts from a fresh ManagerHome. Problems are joined one per line into the failure
// message, so a wrong count shows what was reported.
TEST_P(PrefixDiscoveryLayout, ListsEachPrefixOnceWithItsIdNameAndOrphanAnswer)
{
    const ManagerHome home;
    GetParam().make(home);
    const platform::PrefixDiscovery found = platform::discoverPrefixes(home.places());
    EXPECT_EQ(summary(found, home.home()), GetParam().expected);
    std::ostringstream problems;
    for (const std::string &problem : found.problems)
        problems << problem << '\n';
    EXPECT_EQ(found.problems.size(), GetParam().problems) << problems.str();
}

// The generator turns each layout's name into its test name, which gtest accepts only when made of
// letters, digits and underscores; the layout names keep to that.
INSTANTIATE_TEST_SUITE_P(Managers, PrefixDiscoveryLayout, testing::ValuesIn(layouts),
                         [](const testing::TestParamInfo<Layout> &info) {
                             return std::string(info.param.name);
                         });

TEST(PrefixDiscovery, ReadsTheSampleShortcutsFileOfSteam)
{
    const ManagerHome home;
    // The sample is read in binary mode so its bytes reach the fake home unchanged. The one
    // compatdata prefix must then be named from it and not orphaned.
    std::ifstream sample(std::string(PREFIX_MANAGER_SAMPLES) + "/shortcuts.vdf", std::ios::binary);
    std::ostringstream bytes;
    bytes << sample.rdbuf();
    home.write(steam + "/userdata/1/config/shortcuts.vdf", bytes.str());
    home.makeFolder(steam + "/steamapps");
    protonPrefix(home, steam, "3166163177");
    const platform::PrefixDiscovery found = platform::discoverPrefixes(home.places());
    ASSERT_EQ(found.prefixes.size(), 1u);
    EXPECT_EQ(found.prefixes[0].name, "Test Game");
    EXPECT_EQ(found.prefixes[0].orphaned, Answer::No);
}

TEST(PrefixDiscovery, FindsByIdAndByEitherFolderOfASteamPrefix)
{
    const ManagerHome home;
    home.makeFolder(steam + "/steamapps");
    protonPrefix(home, steam, "570");
    home.makePrefix(".wine");
    const platform::PrefixDiscovery found = platform::discoverPrefixes(home.places());
    const std::string compatdata = home.path(steam + "/steamapps/compatdata/570");
    // ASSERT stops the test before the dereference below if the id is not found. find accepts an
    // id, the compatdata folder or its pfx folder with a trailing slash, and all three give the
    // same entry. An unknown id, or a folder with no prefix, gives nullptr.
    ASSERT_NE(found.find("steam:570"), nullptr);
    EXPECT_EQ(found.find("steam:570")->path, compatdata + "/pfx");
    EXPECT_EQ(found.find(compatdata), found.find("steam:570"));
    EXPECT_EQ(found.find(compatdata + "/pfx/"), found.find("steam:570"));
    EXPECT_EQ(found.find("wine")->path, home.path(".wine"));
    EXPECT_EQ(found.find("steam:571"), nullptr);
    EXPECT_EQ(found.find(home.path("elsewhere")), nullptr);
}

} // namespace
