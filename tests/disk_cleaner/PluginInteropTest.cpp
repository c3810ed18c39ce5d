// Every plug-in file shipped in plug-ins/, scanned on a prefix that Wine's own wineboot made: each
// [files] entry resolves to a folder below one that Wine's cmd names, and the safety net lets every
// entry through, while it guards the folders Wine names as the system's. Scans change nothing, so
// the prefix of the test run (NIMBRA_WINE_PREFIX) is used as it is.

#include "PluginTestSupport.h"

#include <WinePrefixCopy.h>

#include <disk_cleaner/SafetyNet.h>
#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/TextPlugInfo.h>

#include <platform/IniFile.h>
#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace diskcleaner;
using platform::fromUtf8;
using platform::toUtf8;
using plugintest::HostFolder;
using plugintest::TraceRecorder;

namespace {

// Each test installs the Machine for the prefix named by NIMBRA_WINE_PREFIX as the current one and
// removes it again in TearDown. SafetyNet::forMachine and TextPlugInfo both read that current
// Machine.
class ShippedPluginsOnWinePrefix : public testing::Test
{
protected:
    void SetUp() override
    {
        // When the variable is unset or its folder holds no system.reg, the test is skipped rather
        // than failed.
        const char *prefix = std::getenv("NIMBRA_WINE_PREFIX");
        std::error_code error;
        if (!prefix ||
            !std::filesystem::exists(std::filesystem::path(prefix) / "system.reg", error))
            GTEST_SKIP() << "NIMBRA_WINE_PREFIX names no prefix made by wineboot";
        std::string message;
        std::unique_ptr<platform::Machine> machine = platform::openPrefixMachine(prefix, &message);
        ASSERT_TRUE(machine) << message;
        platform::Machine::install(std::move(machine));
        // Clears any stop request left over from an earlier test in the same process before scans
        // start.
        ClearStopRequest();
        // wineFolders() is nullopt when the batch produced no output. Both tests dereference it,
        // so this assert guards them.
        ASSERT_TRUE(wineFolders()) << "Wine's cmd did not run";
    }

    // The folders Wine's cmd names, fold-cased: "guarded" the system's own (the root of C:, the
    // Windows and system folders, Program Files, the users' folder), "variable" those behind the
    // variables the plug-in files use. Asked once, in a copy: Wine never runs in the prefix other
    // tests copy.
    static const std::optional<std::multimap<std::string, std::u16string>> &wineFolders()
    {
        // An immediately invoked lambda that initialises a static, so the batch runs once per
        // process and all tests share its result.
        static const std::optional<std::multimap<std::string, std::u16string>> folders = [] {
            const WinePrefixCopy copy;
            // Each loop prints "kind=path", and %%~fI expands every quoted path to a full path, so
            // "%USERPROFILE%\.." becomes the users' folder. That makes five guarded lines and
            // seven variable lines, the counts the tests assert.
            const std::optional<std::string> printed = copy.runBatch(
                    "@for %%I in (\"%SystemDrive%\\\" \"%windir%\" \"%windir%\\system32\" "
                    "\"%ProgramFiles%\" \"%USERPROFILE%\\..\") do @echo guarded=%%~fI\n"
                    "@for %%I in (\"%TEMP%\" \"%APPDATA%\" \"%LOCALAPPDATA%\" "
                    "\"%USERPROFILE%\\AppData\\LocalLow\" \"%ProgramData%\" \"%ProgramFiles%\" "
                    "\"%windir%\") do @echo variable=%%~fI\n");
            if (!printed)
                return std::optional<std::multimap<std::string, std::u16string>>();
            std::multimap<std::string, std::u16string> found;
            std::istringstream lines(*printed);
            // Lines without '=' are dropped. The text after the first '=' is converted to UTF-16
            // and folded, so later comparisons ignore case.
            for (std::string line; std::getline(lines, line);) {
                const std::size_t equals = line.find('=');
                if (equals != std::string::npos)
                    found.emplace(line.substr(0, equals),
                                  platform::foldCase(fromUtf8(line.substr(equals + 1))));
            }
            // A multimap, because %ProgramFiles% and %windir% appear under both kinds. equal_range
            // picks them out by kind.
            return std::optional(found);
        }();
        return folders;
    }

    static std::vector<std::u16string> wineFolders(const std::string &kind)
    {
        std::vector<std::u16string> folders;
        // Relies on SetUp having asserted that the optional holds a value.
        const auto [first, last] = wineFolders()->equal_range(kind);
        for (auto it = first; it != last; ++it)
            folders.push_back(it->second);
        return folders;
    }

    void TearDown() override { platform::Machine::install(nullptr); }

    // The same folder scan as in PluginFilesTest, but it keeps full paths as strings, sorted.
    static std::vector<std::string> shippedFiles()
    {
        std::vector<std::string> files;
        std::error_code error;
        for (std::filesystem::directory_iterator it(NIMBRA_PLUGINS_SOURCE_DIR, error), end;
             !error && it != end; it.increment(error)) {
            if (it->path().extension() == ".dct")
                files.push_back(it->path().string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};

// The net is not idle on this prefix: it knows Wine's folders and stops walks of them.
TEST_F(ShippedPluginsOnWinePrefix, theSafetyNetGuardsWinesFolders)
{
    const SafetyNet net = SafetyNet::forMachine(&platform::Machine::current());
    std::vector<std::u16string> guarded;
    for (const SafetyNet::GuardedFolder &folder : net.guardedFolders())
        guarded.push_back(platform::foldCase(folder.path));
    const std::vector<std::u16string> wineGuarded = wineFolders("guarded");
    // Exactly the five folders that the first loop of the batch prints.
    ASSERT_EQ(wineGuarded.size(), 5u);
    for (const std::u16string &folder : wineGuarded)
        EXPECT_NE(std::find(guarded.begin(), guarded.end(), folder), guarded.end())
                << toUtf8(folder);

    // A made-up plug-in in which every entry walks a guarded folder recursively. "%appdata%\..\.."
    // climbs from AppData\Roaming up to the profile, and "%drive%*.*" names the root of the drive.
    HostFolder plugins;
    TextPlugInfo item(platform::Machine::current(),
                      fromUtf8(plugins.write("guarded.dct", "[files]\n"
                                                            "%windir%\\*.*/S\n"
                                                            "%sysdir%\\*.*/S\n"
                                                            "%programfiles%\\*.*/S\n"
                                                            "%USERPROFILE%\\*.*/S\n"
                                                            "%appdata%\\..\\..\\*.*/S\n"
                                                            "%drive%*.*/S\n")));
    TraceRecorder trace;
    item.Scan();
    // For each of the five reasons, the trace must hold a "not walking" record naming it.
    for (const std::u16string_view why :
         {u"the Windows folder", u"the system folder", u"a program files folder",
          u"a user's profile folder", u"the root of drive C:"})
        EXPECT_TRUE(trace.has({u"not walking", why})) << toUtf8(why);
    // Every walk is refused, so nothing is found.
    EXPECT_EQ(item.GetItemsFound(), 0u);
}

TEST_F(ShippedPluginsOnWinePrefix, everyFilesEntryResolvesAndPassesTheSafetyNet)
{
    const std::vector<std::string> files = shippedFiles();
    ASSERT_FALSE(files.empty());
    const std::vector<std::u16string> variables = wineFolders("variable");
    ASSERT_EQ(variables.size(), 7u);
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        const platform::IniFile ini = platform::IniFile::load(file);
        const std::vector<std::u16string> lines = ini.section(u"files");

        TextPlugInfo item(platform::Machine::current(), fromUtf8(file));
        TraceRecorder trace;
        item.Scan();
        // The item must have resolved at least as many folders as the file has [files] lines.
        EXPECT_GE(item.folderList().size(), lines.size()) << "an entry resolved to no folder";
        for (const std::u16string &entry : item.folderList()) {
            std::u16string text = entry;
            // The entry is copied before GetScanOptions receives it, and the checks below use the
            // copy, not the entry, as the path.
            const ScanOptions options = GetScanOptions(text);
            const std::u16string folded = platform::foldCase(text);
            EXPECT_TRUE(std::any_of(variables.begin(), variables.end(),
                                    [&folded](const std::u16string &folder) {
                                        // rfind(x, 0) == 0 tests whether folded starts with x. The
                                        // appended "\" requires a folder strictly below:
                                        // "c:\windows\temp\" matches "c:\windows", but
                                        // "c:\windowsold" does not.
                                        return folded.rfind(folder + u"\\", 0) == 0;
                                    }))
                    << "not below a folder Wine names: " << toUtf8(entry);
            if (options.Recursive) {
                // The folder part with its trailing backslash, e.g. "...\Temp\*.tmp" gives
                // "...\Temp\". No refusal may name it.
                EXPECT_FALSE(trace.has({u"not walking", text.substr(0, text.rfind(u'\\') + 1)}))
                        << toUtf8(entry);
            }
        }
        // For shipped files, no entry may be refused or skipped in any way.
        EXPECT_FALSE(trace.has({u"not walking"}));
        EXPECT_FALSE(trace.has({u"skipping"}));
    }
}

} // namespace
