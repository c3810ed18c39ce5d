// Checks every plug-in definition file shipped in plug-ins/: it reads, its title leads to the
// catalogue, and what it names stays inside a program's own traces.

#include <disk_cleaner/TitleLinks.h>

#include <platform/IniFile.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using platform::IniFile;
using platform::toUtf8;

namespace {

// The default that titleOf returns when [Info] has no Title. A shipped file must never carry this
// text as its real title, which TitlesAreLinkedAndNeverBuiltIn checks.
const std::u16string missingTitle = u"Error: No title given";

// Titles of the items that are built into the program, not made from plug-in files.
const std::set<std::string> builtInTitles = {
        "Temporary files",          "Recycle Bin",
        "Recent Documents",         "Firefox Cache",
        "Firefox Cookies",          "Firefox History",
        "Internet Explorer Cache",  "Internet Explorer History",
        "Internet Explorer Cookies"};

// Macros an entry may start with.
const std::set<std::u16string> knownMacros = {
        u"%windir%",        u"%sysdir%",          u"%appdata%",
        u"%programfiles%",  u"%desktop%",         u"%commonappdata%",
        u"%commondesktop%", u"%commondocs%",      u"%commonprogramfiles%",
        u"%localappdata%",  u"%localappdatalow%", u"%drive%"};

// Environment variables an entry may start with, folded.
const std::set<std::u16string> knownVariables = {
        u"%temp%",        u"%tmp%",         u"%userprofile%",        u"%allusersprofile%",
        u"%programdata%", u"%systemroot%",  u"%commonprogramfiles%", u"%localappdata%",
        u"%appdata%",     u"%programfiles%"};

// Macros that lead to the user's own documents and desktop: shipped files leave them alone.
const std::set<std::u16string> documentMacros = {u"%desktop%", u"%commondesktop%", u"%commondocs%"};

// A recursive entry must walk a folder that holds traces only: some folder below its macro
// carries one of these words in its name.
const std::vector<std::u16string> traceFolderWords = {
        u"cache",    u"temp", u"tmp",    u"log",     u"histor",
        u"download", u"dump", u"report", u"session", u"sharedobjects"};

// One shipped file: its bare name, used for sorting and in failure messages, and its parsed
// contents.
struct PluginFile
{
    std::string fileName;
    IniFile ini;
};

// Collects the .dct files that sit directly in NIMBRA_PLUGINS_SOURCE_DIR, not in its subfolders,
// and loads each one. A folder that cannot be read ends the loop with whatever was gathered so
// far, and AreFoundWithReadableNames fails if that is nothing.
std::vector<PluginFile> shippedPlugins()
{
    std::vector<PluginFile> plugins;
    std::error_code error;
    // The error_code overloads of construction and increment never throw, so the loop condition
    // checks the error after each step.
    for (std::filesystem::directory_iterator it(NIMBRA_PLUGINS_SOURCE_DIR, error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".dct")
            plugins.push_back({it->path().filename().string(), IniFile::load(it->path().string())});
    }
    // directory_iterator yields entries in no set order. Sorting by name keeps the runs and the
    // order of their failure messages the same.
    std::sort(plugins.begin(), plugins.end(),
              [](const PluginFile &a, const PluginFile &b) { return a.fileName < b.fileName; });
    return plugins;
}

// Loaded on first use and shared by every test in the process. The function-local static is
// initialised only once, even across threads.
const std::vector<PluginFile> &plugins()
{
    static const std::vector<PluginFile> all = shippedPlugins();
    return all;
}

// The title as the cleaning item reads it: a buffer of 261 characters and a default.
std::u16string titleOf(const IniFile &ini)
{
    // With the same default missingTitle, a file that has no title reads as that text here.
    return ini.string(u"Info", u"Title", missingTitle, 261);
}

// Splits at every separator and keeps empty parts: "a||b" gives "a", "", "b", a trailing separator
// gives a trailing empty part, and "" gives one empty part. The result is never empty, so callers
// may use back() and [0] without a check.
std::vector<std::u16string> split(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
                text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos)
            return parts;
        start = end + 1;
    }
}

// True for patterns made only of '*', '?' and '.', such as "*.*" or "*". It is also true for an
// empty pattern.
bool onlyWildcards(std::u16string_view pattern)
{
    return pattern.find_first_not_of(u"*?.") == std::u16string_view::npos;
}

// --- The folder and its titles --------------------------------------------------------------

TEST(PluginFiles, AreFoundWithReadableNames)
{
    // Without this check, every test below would pass with nothing to loop over.
    ASSERT_FALSE(plugins().empty()) << "no plug-in files in " << NIMBRA_PLUGINS_SOURCE_DIR;
    for (const PluginFile &plugin : plugins()) {
        // Drops the four characters of ".dct". shippedPlugins keeps only names with that
        // extension, so the size is at least 4. "foo_bar2.dct" passes, while "Foo-Bar.dct" fails
        // on the capital letters and the dash.
        const std::string stem = plugin.fileName.substr(0, plugin.fileName.size() - 4);
        EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::string::npos)
                << plugin.fileName;
    }
}

TEST(PluginFiles, ParseWithAnInfoSectionAndADescription)
{
    for (const PluginFile &plugin : plugins()) {
        SCOPED_TRACE(plugin.fileName);
        const IniFile &ini = plugin.ini;
        // A file that fails to load yields no sections, so the checks that follow would also fail
        // for it.
        EXPECT_EQ(ini.status(), IniFile::LoadStatus::Loaded);
        EXPECT_TRUE(ini.hasSection(u"Info"));
        // Read the way the title is read, with a 261-character buffer and an empty default.
        const std::u16string description = ini.string(u"Info", u"Description", u"", 261);
        EXPECT_GT(description.size(), 20U);
        EXPECT_EQ(description.back(), u'.');
        // Process is optional. When present, it must be a name ending in ".exe" in any case,
        // longer than the suffix alone, and it must come with a non-empty Application.
        if (const auto process = ini.value(u"Info", u"Process")) {
            EXPECT_GT(process->size(), 4U);
            EXPECT_TRUE(platform::equalsIgnoreCase(
                    std::u16string_view(*process).substr(process->size() - 4), u".exe"));
            EXPECT_FALSE(ini.string(u"Info", u"Application", u"", 261).empty());
        }
        // At least one of [files] and [registry] must hold lines.
        EXPECT_FALSE(ini.section(u"files").empty() && ini.section(u"registry").empty())
                << "names nothing to clean";
    }
}

TEST(PluginFiles, TitlesAreLinkedAndNeverBuiltIn)
{
    for (const PluginFile &plugin : plugins()) {
        SCOPED_TRACE(plugin.fileName);
        // The raw value, with no default and no buffer cut, so a missing title shows up as nullopt
        // rather than as missingTitle.
        const std::optional<std::u16string> title = plugin.ini.value(u"Info", u"Title");
        // A file without a title makes no item.
        ASSERT_TRUE(title);
        EXPECT_NE(*title, missingTitle);
        // The title, read as the item reads it, must map to a non-empty display text. The test
        // treats an empty text as a title missing from the catalogue.
        EXPECT_STRNE(diskcleaner::displayTextForTitle(titleOf(plugin.ini)), "");
        // Converted to UTF-8 because builtInTitles holds narrow strings.
        EXPECT_EQ(builtInTitles.count(toUtf8(*title)), 0U);
    }
}

TEST(PluginFiles, EveryLinkedTitleButTheBuiltInOnesHasExactlyOneFile)
{
    // Titles are keyed as the item reads them. In the loop below, operator[] creates an empty list
    // for a linked title that no file has, which gives a count of 0.
    std::map<std::string, std::vector<std::string>> filesByTitle;
    for (const PluginFile &plugin : plugins())
        filesByTitle[toUtf8(titleOf(plugin.ini))].push_back(plugin.fileName);
    for (const diskcleaner::TitleLink &link : diskcleaner::TitleLinks) {
        // A built-in title must have no file, and every other linked title exactly one, so both a
        // missing file and a duplicate fail. Titles that no link names are left to
        // TitlesAreLinkedAndNeverBuiltIn.
        const std::size_t expected = builtInTitles.count(link.title) ? 0 : 1;
        EXPECT_EQ(filesByTitle[link.title].size(), expected) << link.title;
    }
}

// --- [registry] -----------------------------------------------------------------------------

TEST(PluginFiles, RegistryLinesNameAFullHiveAndANarrowKey)
{
    for (const PluginFile &plugin : plugins()) {
        for (const std::u16string &line : plugin.ini.section(u"registry")) {
            SCOPED_TRACE(plugin.fileName + ": " + toUtf8(line));
            // Accepted forms are hive|key and hive|key|value. split cuts at every "|", so in
            // shipped files a value name holding "|" would give four parts and fail here.
            const std::vector<std::u16string> parts = split(line, u'|');
            ASSERT_TRUE(parts.size() == 2 || parts.size() == 3);
            const std::u16string &hive = parts[0];
            const std::u16string &key = parts[1];
            // Only the two full hive names are accepted; HKEY_USERS, HKEY_CLASSES_ROOT and short
            // forms are not.
            EXPECT_TRUE(hive == u"HKEY_CURRENT_USER" || hive == u"HKEY_LOCAL_MACHINE");
            ASSERT_FALSE(key.empty());
            // A leading, trailing or doubled backslash yields an empty component, which the loop
            // below rejects.
            const std::vector<std::u16string> components = split(key, u'\\');
            for (const std::u16string &component : components)
                EXPECT_FALSE(component.empty()) << "empty key name";
            if (parts.size() == 2) {
                // A whole key goes with all its subkeys: only a user's own lists, never a
                // vendor's or a product's whole branch.
                EXPECT_EQ(hive, u"HKEY_CURRENT_USER");
                // "Software\Vendor\List" has three components and passes; "Software\Vendor" has
                // two and fails.
                EXPECT_GE(components.size(), 3U);
            }
        }
    }
}

// --- [files] --------------------------------------------------------------------------------

TEST(PluginFiles, FileEntriesStayInsideAProgramsOwnTraces)
{
    for (const PluginFile &plugin : plugins()) {
        for (const std::u16string &line : plugin.ini.section(u"files")) {
            SCOPED_TRACE(plugin.fileName + ": " + toUtf8(line));

            // Options: "/S", "/SF", "/SI" or "/SO", in any case, one after another.
            const std::size_t slash = line.find(u'/');
            // Everything before the first '/', or the whole line when there is none, since
            // substr(0, npos) takes it all.
            const std::u16string entry = line.substr(0, slash);
            bool recursive = false;
            if (slash != std::u16string::npos) {
                // "%temp%\Foo\*.tmp/S/SF" yields the options "S" and "SF". A trailing "/" yields
                // an empty option, which fails the check below.
                for (const std::u16string &option : split(line.substr(slash + 1), u'/')) {
                    const std::u16string folded = platform::foldCase(option);
                    EXPECT_TRUE(folded == u"s" || folded == u"sf" || folded == u"si" ||
                                folded == u"so")
                            << "unknown option /" << toUtf8(option);
                    // Any option at all marks the entry as recursive, so it is held to the rules
                    // for walks further down.
                    recursive = true;
                }
            }

            // Windows ignores blanks at the end of a pattern; these files never rely on it.
            ASSERT_FALSE(entry.empty());
            // Leading, doubled or trailing "\" in the path are caught later as empty names.
            EXPECT_NE(entry.back(), u' ');

            // A known macro or environment reference first.
            ASSERT_EQ(entry.front(), u'%');
            // The search starts at index 1 so the opening '%' is skipped. For
            // "%AppData%\Foo\*.log", close is 8 and token is "%appdata%".
            const std::size_t close = entry.find(u'%', 1);
            ASSERT_NE(close, std::u16string::npos);
            const std::u16string token = platform::foldCase(entry.substr(0, close + 1));
            // The two sets share several names; a token needs to be in only one of them.
            EXPECT_TRUE(knownMacros.count(token) || knownVariables.count(token))
                    << "unknown macro " << toUtf8(token);
            // The desktop and document macros are known, yet shipped files may not use them.
            EXPECT_EQ(documentMacros.count(token), 0U) << "reaches the user's documents";

            // Then "\", folders, "\" and one pattern (the drive macro brings its own "\").
            std::u16string rest = entry.substr(close + 1);
            // For "%drive%*.tmp", rest is "*.tmp" and is taken as is. Every other token must be
            // followed by "\", which is removed here.
            if (token != u"%drive%") {
                ASSERT_FALSE(rest.empty());
                EXPECT_EQ(rest.front(), u'\\');
                rest.erase(0, 1);
            }
            // "Foo\Cache\*.tmp" gives the folders "Foo" and "Cache" and the pattern "*.tmp". split
            // never returns an empty list, so back() is always valid.
            std::vector<std::u16string> components = split(rest, u'\\');
            const std::u16string pattern = components.back();
            components.pop_back();
            EXPECT_FALSE(pattern.empty()) << "no pattern";
            // A colon in the pattern could name a drive or a stream, so it is rejected.
            EXPECT_EQ(pattern.find(u':'), std::u16string::npos);
            for (const std::u16string &folder : components) {
                EXPECT_FALSE(folder.empty()) << "empty folder name";
                EXPECT_NE(folder, u".");
                EXPECT_NE(folder, u"..");
                // Wildcards are allowed only in the last part. No folder name may hold '*', '?' or
                // ':'.
                EXPECT_EQ(folder.find_first_of(u"*?:"), std::u16string::npos);
            }

            // With no folder between the macro and the pattern, the entry acts on the macro's own
            // folder. "%temp%\*.log" passes, while "%appdata%\*.*" and "%appdata%\x.log/S" fail.
            if (components.empty()) {
                EXPECT_FALSE(recursive) << "walks a whole macro folder";
                EXPECT_FALSE(onlyWildcards(pattern)) << "empties a whole macro folder";
            }
            if (recursive) {
                const bool traceFolder =
                        std::any_of(components.begin(), components.end(), [](const auto &folder) {
                            const std::u16string name = platform::foldCase(folder);
                            return std::any_of(traceFolderWords.begin(), traceFolderWords.end(),
                                               [&](const std::u16string &word) {
                                                   return name.find(word) != std::u16string::npos;
                                               });
                        });
                EXPECT_TRUE(traceFolder) << "walks a folder that is no cache, log or temp folder";
            }
        }
    }
}

} // namespace
