/*
 * Tests reading, removing and launching uninstall entries, and the class key lookups, against
 * registry files placed in a test prefix. SetUp writes a machine and a user registry file, then
 * installs the prefix so that registry paths resolve into them. "Shared" exists under the machine,
 * WOW64 and user uninstall keys, which shows that each path is read and removed on its own. Launch
 * tests build the entry in memory and set command fields by hand instead of reading them from the
 * files.
 */
#include <reference_checks/ClassKeys.h>
#include <reference_checks/InstalledProgram.h>
#include <reference_checks/RegistryKey.h>

#include <RegistryFiles.h>
#include <TemporaryDataHome.h>
#include <TestPrefix.h>

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Each constant ends in a backslash so that a key name can be appended directly.
const QString machineEntries =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const QString userEntries =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const QString wow64Entries = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\"
                             "CurrentVersion\\Uninstall\\";

// Uninstall entries in three places, the same key name "Shared" in each, and class keys split
// between the machine and the user.
class InstalledProgramTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Doubled backslashes in the file text stand for single separators in the key path.
        const std::string uninstall = "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\"
                                      "Uninstall\\\\";
        // "Full" sets every field the reader takes, and "Empty" has only a publisher and no
        // command. The key lines carry no time, and the files are still expected to load.
        m_prefix.writeTopFile(
                "system.reg",
                machineRegistryFile(
                        "\n[" + uninstall +
                        "Full]\n"
                        "\"Comments\"=\"c\"\n\"Contact\"=\"ct\"\n\"DisplayIcon\"=\"i.exe,0\"\n"
                        "\"DisplayName\"=\"Full App\"\n\"DisplayVersion\"=\"1.2\"\n"
                        "\"EstimatedSize\"=dword:00000400\n\"HelpLink\"=\"h\"\n"
                        "\"HelpTelephone\"=\"t\"\n\"InstallLocation\"=\"c:\\\\app\"\n"
                        "\"InstallSource\"=\"d:\\\\\"\n\"NoModify\"=dword:00000001\n"
                        "\"NoRepair\"=dword:00000002\n\"ParentKeyName\"=\"p\"\n"
                        "\"Publisher\"=\"Maker\"\n\"QuietDisplayName\"=\"q\"\n"
                        "\"QuietUninstallString\"=\"c:\\\\app\\\\u.exe /quiet\"\n"
                        "\"Readme\"=\"r\"\n\"SystemComponent\"=dword:00000002\n"
                        "\"UninstallString\"=\"\\\"c:\\\\app\\\\u.exe\\\" /S\"\n"
                        "\"URLInfoAbout\"=\"u\"\n\"WindowsInstaller\"=dword:00000000\n"
                        "\n[" +
                        uninstall +
                        "Shared]\n\"DisplayName\"=\"Machine copy\"\n"
                        "\n[" +
                        uninstall +
                        "Empty]\n\"Publisher\"=\"Nobody\"\n"
                        "\n[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\"
                        "Uninstall\\\\Shared]\n\"DisplayName\"=\"32-bit copy\"\n"
                        "\n[Software\\\\Classes\\\\CLSID\\\\{11111111-0000-0000-0000-"
                        "000000000001}]\n@=\"machine class\"\n"
                        "\n[Software\\\\Classes\\\\Vendor.Doc]\n@=\"doc\"\n"));
        // The user's "Shared" has a subkey, so removing it must take a key that is not a leaf. The
        // AppID exists only in the user's classes.
        m_prefix.writeTopFile(
                "user.reg",
                userRegistryFile("\n[" + uninstall +
                                 "Shared]\n\"DisplayName\"=\"User copy\"\n"
                                 "\"SubKeyHolder\"=\"x\"\n"
                                 "\n[" +
                                 uninstall +
                                 "Shared\\\\Sub]\n\"v\"=\"1\"\n"
                                 "\n[Software\\\\Classes\\\\AppID\\\\user.exe]\n"
                                 "\"AppID\"=\"{22222222-0000-0000-0000-000000000002}\"\n"));
        // Must run after both files are written, since the registry reads them from the prefix.
        m_prefix.install();
    }

    static bool keyExists(const QString &path)
    {
        // A key counts as present only when opening it reports NoError.
        return reference_checks::RegistryKey(path).status() ==
               reference_checks::RegistryKey::NoError;
    }

    // Declared before m_prefix, so it is constructed first and destroyed last.
    TemporaryDataHome m_dataHome;
    TestPrefix m_prefix;
};

TEST_F(InstalledProgramTest, ReadsEveryFieldOfAnEntry)
{
    const std::unique_ptr<reference_checks::InstalledProgram> program =
            reference_checks::readInstalledProgram(machineEntries + "Full");
    EXPECT_EQ(program->keyName, "Full");
    EXPECT_EQ(program->keyPath, machineEntries + "Full");
    EXPECT_EQ(program->displayName, "Full App");
    EXPECT_EQ(program->uninstallString, "\"c:\\app\\u.exe\" /S");
    EXPECT_EQ(program->quietDisplayName, "q");
    EXPECT_EQ(program->quietUninstallString, "c:\\app\\u.exe /quiet");
    EXPECT_EQ(program->displayVersion, "1.2");
    EXPECT_EQ(program->publisher, "Maker");
    EXPECT_EQ(program->urlInfoAbout, "u");
    EXPECT_EQ(program->helpLink, "h");
    EXPECT_EQ(program->helpTelephone, "t");
    EXPECT_EQ(program->contact, "ct");
    EXPECT_EQ(program->comments, "c");
    EXPECT_EQ(program->readme, "r");
    EXPECT_EQ(program->displayIcon, "i.exe,0");
    EXPECT_EQ(program->parentKeyName, "p");
    EXPECT_EQ(program->installLocation, "c:\\app");
    EXPECT_EQ(program->installSource, "d:\\");
    EXPECT_EQ(program->noModify, 1);
    EXPECT_EQ(program->noRepair, 2);
    // dword 0x400 gives 1024.
    EXPECT_EQ(program->estimatedSize, 1024);
    EXPECT_FALSE(program->systemComponent); // 2 is not 1
    EXPECT_EQ(program->windowsInstaller, 0);
    EXPECT_TRUE(program->hasUninstallCommand());
    EXPECT_FALSE(program->usesWindowsInstaller());

    const reference_checks::InstalledProgram empty(machineEntries + "Empty");
    EXPECT_EQ(empty.displayName, "");
    EXPECT_EQ(empty.publisher, "Nobody");
    EXPECT_FALSE(empty.hasUninstallCommand());

    // A key that does not exist still yields its name, with empty texts and zero numbers.
    const reference_checks::InstalledProgram missing(machineEntries + "Missing");
    EXPECT_EQ(missing.keyName, "Missing");
    EXPECT_EQ(missing.displayName, "");
    EXPECT_EQ(missing.estimatedSize, 0);

    // The same key name gives each location's own entry.
    EXPECT_EQ(reference_checks::InstalledProgram(userEntries + "Shared").displayName, "User copy");
    EXPECT_EQ(reference_checks::InstalledProgram(wow64Entries + "Shared").displayName,
              "32-bit copy");
}

TEST_F(InstalledProgramTest, RemovesExactlyItsOwnKeyAfterABackup)
{
    const reference_checks::InstalledProgram user(userEntries + "Shared");
    reference_checks::RegistryDeletionOutcome outcome;
    // Removal reports a backup file that must exist on disk.
    EXPECT_TRUE(user.removeUninstallEntry(&outcome));
    EXPECT_TRUE(QFileInfo(outcome.backupFile).isFile());
    EXPECT_FALSE(keyExists(userEntries + "Shared"));
    EXPECT_TRUE(keyExists(machineEntries + "Shared"));
    EXPECT_TRUE(keyExists(wow64Entries + "Shared"));

    // Removing the 32-bit entry leaves the 64-bit one, so the two views are removed separately.
    EXPECT_TRUE(reference_checks::InstalledProgram(wow64Entries + "Shared").removeUninstallEntry());
    EXPECT_FALSE(keyExists(wow64Entries + "Shared"));
    EXPECT_TRUE(keyExists(machineEntries + "Shared"));

    // Gone already: nothing to remove.
    EXPECT_FALSE(user.removeUninstallEntry());
    // Two backups in all, one for each successful removal.
    EXPECT_EQ(reference_checks::listRegistryBackups().size(), 2);
}

TEST_F(InstalledProgramTest, AnEntryWithoutCommandsIsRemovedInsteadOfRun)
{
    const reference_checks::InstalledProgram empty(machineEntries + "Empty");
    // Without any command nothing runs and false is returned, but the entry is still deleted after
    // one backup.
    EXPECT_FALSE(empty.runUninstaller());
    EXPECT_FALSE(keyExists(machineEntries + "Empty"));
    EXPECT_EQ(reference_checks::listRegistryBackups().size(), 1);
}

// One launch expectation: the entry fields to set, whether Windows Installer is detected, and the
// program and argument list expected.
struct LaunchCase
{
    QString uninstallString;
    QString quietUninstallString;
    int windowsInstaller;
    bool usesInstaller;
    QString program;
    QStringList arguments;
};

TEST_F(InstalledProgramTest, LaunchesAsWindowsWould)
{
    const QString msiexec = "C:\\windows\\system32\\msiexec.exe";
    // Traced: a leading msiexec in UninstallString counts as Windows Installer even with the flag
    // at 0, and is resolved to the system path with the rest kept as one argument. A quiet string
    // used alone is taken as written and is not treated as Windows Installer. A quoted program is
    // split into arguments, with \" giving a literal quote and the quiet string ignored. Runs of
    // spaces between the program and its arguments are dropped.
    const LaunchCase cases[] = {
            {"MsiExec.exe /X{11111111-2222-3333-4444-555555555555}",
             "",
             1,
             true,
             msiexec,
             {"/X{11111111-2222-3333-4444-555555555555}"}},
            {"msiexec /x {GUID} /qn", "", 0, true, msiexec, {"/x {GUID} /qn"}},
            {"", "MSIEXEC.EXE /X{GUID}", 0, false, "MSIEXEC.EXE", {"/X{GUID}"}},
            {"\"C:\\Program Files\\X\\u.exe\" /S \"/D=C:\\a b\" q\\\"r",
             "c:\\ignored.exe",
             0,
             false,
             "C:\\Program Files\\X\\u.exe",
             {"/S", "/D=C:\\a b", "q\"r"}},
            {"", "c:\\app\\u.exe   /quiet", 0, false, "c:\\app\\u.exe", {"/quiet"}},
    };
    for (const LaunchCase &test : cases) {
        reference_checks::InstalledProgram program(machineEntries + "Missing");
        program.uninstallString = test.uninstallString;
        program.quietUninstallString = test.quietUninstallString;
        program.windowsInstaller = test.windowsInstaller;
        EXPECT_EQ(program.usesWindowsInstaller(), test.usesInstaller)
                << test.uninstallString.toStdString();
        reference_checks::UninstallLaunch launch;
        ASSERT_TRUE(program.uninstallLaunch(launch));
        // Programs are compared in lowercase, so only the spelling, not the case, is checked.
        EXPECT_EQ(launch.program.toLower(), test.program.toLower())
                << test.uninstallString.toStdString();
        EXPECT_EQ(launch.arguments, test.arguments) << test.uninstallString.toStdString();
    }
}

// The entry of a product says "/I{code}", which repairs it; Windows removes a product by its code.
TEST_F(InstalledProgramTest, AWindowsInstallerProductIsRemovedByItsCode)
{
    const QString code = "{11111111-2222-3333-4444-55555555555A}";
    struct Case
    {
        QString keyName;
        int windowsInstaller;
        QString commandLine;
    };
    // Only a flag of 1 with a key name in the full braced code form turns /I into /x with the
    // key's code. "Product" and the short braced name keep the /I command. In both those cases,
    // and unlike the flag-0 row, the command line still comes out with the quoted system path to
    // msiexec.
    const Case cases[] = {
            {code, 1, "\"C:\\windows\\system32\\msiexec.exe\" /x " + code},
            // Without the flag, or under a key that is no product code, the command is used.
            {code, 0, "MsiExec.exe /I" + code},
            {"Product", 1, "\"C:\\windows\\system32\\msiexec.exe\" /I" + code},
            {"{1111-2222}", 1, "\"C:\\windows\\system32\\msiexec.exe\" /I" + code},
    };
    for (const Case &test : cases) {
        reference_checks::InstalledProgram program(machineEntries + test.keyName);
        program.uninstallString = "MsiExec.exe /I" + code;
        program.windowsInstaller = test.windowsInstaller;
        reference_checks::UninstallLaunch launch;
        ASSERT_TRUE(program.uninstallLaunch(launch)) << test.keyName.toStdString();
        EXPECT_EQ(launch.commandLine.toLower(), test.commandLine.toLower())
                << test.keyName.toStdString();
    }
}

TEST_F(InstalledProgramTest, ClassKeysAreFoundInAnyOfTheThreeViews)
{
    EXPECT_TRUE(reference_checks::clsidKeyExists("{11111111-0000-0000-0000-000000000001}"));
    // The lowercase code finds the class key stored in uppercase.
    EXPECT_TRUE(reference_checks::clsidKeyExists(
            QString("{11111111-0000-0000-0000-000000000001}").toLower()));
    EXPECT_FALSE(reference_checks::clsidKeyExists("{11111111-0000-0000-0000-000000000009}"));
    // ProgID lookup ignores case as well.
    EXPECT_TRUE(reference_checks::progIdKeyExists("vendor.doc"));
    EXPECT_FALSE(reference_checks::progIdKeyExists("Vendor.Missing"));
    EXPECT_TRUE(reference_checks::appIdKeyExists(
            "USER.EXE")); // only under HKEY_CURRENT_USER\Software\Classes
    EXPECT_FALSE(reference_checks::appIdKeyExists("other.exe"));
}

} // namespace
