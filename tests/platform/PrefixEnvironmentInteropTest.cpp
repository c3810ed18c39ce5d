// Compares the environment and the special folders read from a prefix that Wine's own wineboot
// made with what Windows programs started by Wine in that prefix print. The prefix is made once
// for the program, or copied from NIMBRA_WINE_PREFIX when the test run made one already.

#include "PrefixEnvironment.h"
#include "PrefixRegistry.h"
#include "PrefixShellFolders.h"

#include <HostFiles.h>
#include <WinePrefixCopy.h>
#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

using namespace platform;

namespace {

// The special folders a Windows script asks the shell for, by CSIDL number.
constexpr int askedFolders[] = {7, 8, 16, 20, 24, 25, 26, 28, 35, 36, 37, 38, 40, 41, 42, 43, 46};

// Must list the same ids as askedFolders, since the test looks up each of those ids in the output.
// Each printed line is id=path, with an empty path when NameSpace gives no folder.
constexpr std::string_view folderScript = R"js(var shell = new ActiveXObject("Shell.Application");
var ids = [7, 8, 16, 20, 24, 25, 26, 28, 35, 36, 37, 38, 40, 41, 42, 43, 46];
for (var i = 0; i < ids.length; i++) {
    var folder = shell.NameSpace(ids[i]);
    WScript.Echo(ids[i] + "=" + (folder ? folder.Self.Path : ""));
}
)js";

// "name=value" lines, with Windows line ends, as a map.
std::map<std::string, std::string> assignments(const std::string &text)
{
    // Splits at the first '=', so values may themselves contain '='. A line without '=', or
    // starting with one, is skipped, and emplace keeps the first value of a repeated name.
    // Example: "PATH=C:\a=b\r" gives key PATH and value C:\a=b.
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the \r of a Windows line end, which would otherwise end up in every
        // value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0)
            values.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return values;
}

// One prefix for the whole program: wineboot takes a while.
class WinePrefixInterop : public testing::Test
{
protected:
    // Runs once for all tests, since wineboot is slow. When the copy is not ready, it returns
    // early and leaves the strings empty, and SetUp then skips or fails through the copy's own
    // skip reason or failure.
    static void SetUpTestSuite()
    {
        s_copy = new WinePrefixCopy;
        if (!s_copy->ready())
            return;
        s_folder = s_copy->folder();
        s_prefix = s_copy->path();
        const std::string wine = s_copy->environment();
        // Written into drive_c so that Wine's programs see it as C:\folders.js.
        std::ofstream(s_prefix + "/drive_c/folders.js") << folderScript;
        // The string from environment() is prefixed to each command line; output goes to files in
        // s_folder, and stderr is dropped.
        const int setStatus =
                std::system((wine + "wine cmd /c set >" +
                             WinePrefixCopy::shellQuoted(s_folder + "/set.txt") + " 2>/dev/null")
                                    .c_str());
        const int scriptStatus = std::system(
                (wine + "wine cscript //nologo 'C:\\folders.js' >" +
                 WinePrefixCopy::shellQuoted(s_folder + "/folders.txt") + " 2>/dev/null")
                        .c_str());
        // Wait for the server to write the registry and go, so that the prefix is at rest.
        const int serverStatus = std::system((wine + "wineserver -w").c_str());
        // A non-zero status from any of the three commands is only recorded here; SetUp then fails
        // every test with it.
        if (setStatus != 0 || scriptStatus != 0 || serverStatus != 0)
            s_failure = "Wine could not run cmd and cscript in the prefix";
    }

    static void TearDownTestSuite()
    {
        delete s_copy;
        s_copy = nullptr;
    }

    // The copy's skip reason and both failure strings are checked first, so no test opens a prefix
    // that did not come up. The machine supplies the user name, and the environment and shell
    // folders are built from the registry and from each other, so this order is required.
    void SetUp() override
    {
        if (!s_copy->skipReason().empty())
            GTEST_SKIP() << s_copy->skipReason();
        ASSERT_TRUE(s_copy->failure().empty()) << s_copy->failure();
        ASSERT_TRUE(s_failure.empty()) << s_failure;
        std::string error;
        m_machine = openPrefixMachine(s_prefix, &error);
        ASSERT_NE(m_machine, nullptr) << error;
        m_registry = openPrefixRegistry(s_prefix);
        m_environment = openPrefixEnvironment(*m_registry, m_machine->userName());
        m_shellFolders = openPrefixShellFolders(*m_registry, *m_environment, m_machine->userName());
    }

    // Shared by every test in the suite: the copy, the folder holding the output files, the prefix
    // path and any failure from running Wine.
    static inline WinePrefixCopy *s_copy = nullptr;
    static inline std::string s_folder;
    static inline std::string s_prefix;
    static inline std::string s_failure;

    std::unique_ptr<Machine> m_machine;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<Environment> m_environment;
    std::unique_ptr<ShellFolders> m_shellFolders;
};

TEST_F(WinePrefixInterop, EnvironmentMatchesWhatCmdPrints)
{
    const std::map<std::string, std::string> printed =
            assignments(readHostFile(s_folder + "/set.txt"));
    // An empty map means cmd printed nothing usable; the loop below would then only report each
    // name as missing.
    ASSERT_FALSE(printed.empty());
    for (const char *name : {"USERPROFILE",
                             "APPDATA",
                             "LOCALAPPDATA",
                             "TEMP",
                             "TMP",
                             "ProgramFiles",
                             "ProgramFiles(x86)",
                             "ProgramW6432",
                             "CommonProgramFiles",
                             "CommonProgramFiles(x86)",
                             "CommonProgramW6432",
                             "ProgramData",
                             "ALLUSERSPROFILE",
                             "PUBLIC",
                             "SystemRoot",
                             "windir",
                             "SystemDrive",
                             "COMPUTERNAME",
                             "USERNAME",
                             "PATH",
                             "ComSpec",
                             "HOMEDRIVE",
                             "HOMEPATH",
                             "LOGONSERVER",
                             "USERDOMAIN",
                             "OS",
                             "PATHEXT",
                             "winsysdir",
                             "NUMBER_OF_PROCESSORS",
                             "PROCESSOR_ARCHITECTURE",
                             "CLIENTNAME",
                             "SESSIONNAME"}) {
        const auto found = printed.find(name);
        ASSERT_NE(found, printed.end()) << name << " is missing from Wine's environment";
        // Names are compared as Wine printed them, converted to UTF-16; a missing name stops the
        // test at the ASSERT above.
        EXPECT_EQ(m_environment->get(fromUtf8(name)), fromUtf8(found->second)) << name;
    }
    // Host variables that Wine keeps from Windows programs.
    for (const char *name : {"HOME", "PWD", "WINEPATH"}) {
        EXPECT_EQ(printed.count(name), 0u) << name;
        EXPECT_EQ(m_environment->get(fromUtf8(name)), std::nullopt) << name;
    }
}

TEST_F(WinePrefixInterop, SpecialFoldersMatchWhatTheShellReports)
{
    const std::map<std::string, std::string> reported =
            assignments(readHostFile(s_folder + "/folders.txt"));
    // Every asked id is asserted present, and 36 and 37 are among them, so the at calls below find
    // their keys.
    for (const int id : askedFolders) {
        const auto found = reported.find(std::to_string(id));
        ASSERT_NE(found, reported.end()) << "CSIDL " << id << " is missing from Wine's answer";
        EXPECT_EQ(m_shellFolders->folder(id), fromUtf8(found->second)) << "CSIDL " << id;
    }
    // windowsDirectory and systemDirectory must equal the paths the shell reported for ids 36 and
    // 37.
    EXPECT_EQ(m_shellFolders->windowsDirectory(), fromUtf8(reported.at("36")));
    EXPECT_EQ(m_shellFolders->systemDirectory(), fromUtf8(reported.at("37")));
}

TEST_F(WinePrefixInterop, LocalAppDataLowIsTheFolderWineMade)
{
    // The known folder must exist as a directory in the prefix's file system and equal USERPROFILE
    // followed by \AppData\LocalLow.
    const std::optional<std::u16string> folder =
            m_shellFolders->knownFolder(folderIdLocalAppDataLow);
    ASSERT_TRUE(folder.has_value());
    const std::optional<DirectoryEntry> entry = m_machine->fileSystem().entry(*folder);
    ASSERT_TRUE(entry.has_value()) << toUtf8(*folder);
    EXPECT_TRUE(entry->isDirectory());
    EXPECT_EQ(folder, *m_environment->get(u"USERPROFILE") + u"\\AppData\\LocalLow");
}

} // namespace
