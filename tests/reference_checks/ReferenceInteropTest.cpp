// The reference checks, uninstallers and registry backups on a copy of a prefix that Wine's own
// wineboot made. RecordCommandLine.exe stands in for an uninstaller and writes down the command
// line it was started with; Wine's `reg` tells what it sees of a deletion and its restoring, which
// the built `nimbra registry restore` does.

#include <reference_checks/InstalledProgram.h>
#include <reference_checks/PathChecks.h>
#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <CommandLineRecord.h>
#include <WinePrefixCopy.h>
#include <WineProcess.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The folder named by the build's NIMBRA_RECORD_PROGRAMS, which holds RecordCommandLine.exe.
const std::string programs = NIMBRA_RECORD_PROGRAMS;

class ReferenceInterop : public testing::Test
{
protected:
    // When the copy is not ready, nothing is copied and s_copied stays false. SetUp then skips or
    // fails each test separately.
    static void SetUpTestSuite()
    {
        s_prefix = new WinePrefixCopy;
        if (!s_prefix->ready())
            return;
        // The recorder goes in as uninst.exe, so uninstall strings that point there start it.
        s_copied = s_prefix->copyIn(programs + "/RecordCommandLine.exe",
                                    "Program Files/Probe App/uninst.exe");
    }

    static void TearDownTestSuite()
    {
        delete s_prefix;
        s_prefix = nullptr;
    }

    // A skip reason takes precedence over a failed setup. Each test gets its own empty
    // XDG_DATA_HOME before the machine is opened, and TearDown restores the old value.
    void SetUp() override
    {
        if (!s_prefix->skipReason().empty())
            GTEST_SKIP() << s_prefix->skipReason();
        ASSERT_TRUE(s_prefix->ready()) << s_prefix->failure();
        ASSERT_TRUE(s_copied);
        ASSERT_TRUE(m_dataHome.isValid());
        // qgetenv gives a null array when the variable is unset. TearDown uses this to unset it
        // again rather than set it empty.
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        openMachine();
    }

    void TearDown() override
    {
        if (m_oldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldDataHome);
    }

    // Opens the prefix afresh, after Wine's server has written its registry files.
    static void openMachine()
    {
        // An ASSERT in this void helper returns only from the helper; the calling test goes on
        // after a recorded fatal failure.
        s_prefix->waitForServer();
        std::string error;
        std::unique_ptr<platform::Machine> machine =
                platform::openPrefixMachine(s_prefix->path(), &error);
        ASSERT_TRUE(machine) << error;
        platform::Machine::install(std::move(machine));
    }

    // Wine's own reg, which sets up and reads back what the test checks.
    static ProcessOutput reg(const QStringList &arguments)
    {
        // Waiting for the server after each reg call lets a following openMachine read the changed
        // registry files.
        const ProcessOutput output = runInPrefix(QString::fromStdString(s_prefix->path()), "wine",
                                                 QStringList{"reg"} + arguments);
        s_prefix->waitForServer();
        return output;
    }

    // The host folder of uninst.exe, where the recorder leaves uninst.txt.
    static std::string programHostFolder()
    {
        return s_prefix->driveC() + "/Program Files/Probe App";
    }

    // Per-test folder used as XDG_DATA_HOME.
    QTemporaryDir m_dataHome;
    // The value XDG_DATA_HOME had before SetUp; null if it was unset.
    QByteArray m_oldDataHome;
    static WinePrefixCopy *s_prefix;
    static bool s_copied;
};

WinePrefixCopy *ReferenceInterop::s_prefix = nullptr;
bool ReferenceInterop::s_copied = false;

// Each check against Wine's cmd in the same prefix: "if exist" for paths, a search along PATH for
// bare names.
struct WineCheck
{
    const char *name;
    // Our check; its result is compared with Wine's answer.
    std::function<bool()> ours;
    const char *cmdLine; // prints "0" or "[]" in Wine's cmd when the thing is not there
};

TEST_F(ReferenceInterop, ChecksSeeWhatWineHas)
{
    // Shared by reference with the lambdas below; the checks after the loop reuse them.
    QString file;
    QString args;
    const WineCheck checks[] = {
            {"quoted command",
             [&] {
                 return reference_checks::commandTargetExists("\"C:\\windows\\notepad.exe\" /p",
                                                              file, args);
             },
             "if exist \"C:\\windows\\notepad.exe\" (echo 1) else (echo 0)"},
            // Wine's own run-at-start entry of a fresh prefix.
            {"command with arguments",
             [&] {
                 return reference_checks::commandTargetExists(
                         "C:\\windows\\system32\\winemenubuilder.exe -a -r", file, args);
             },
             "if exist \"C:\\windows\\system32\\winemenubuilder.exe\" (echo 1) else (echo 0)"},
            {"bare name", [] { return reference_checks::fileRefExists("notepad.exe"); },
             "for %%I in (notepad.exe) do @echo [%%~$PATH:I]"},
            {"variable",
             [] { return reference_checks::fileRefExists("%SystemRoot%\\System32\\MSIEXEC.EXE"); },
             "if exist \"%SystemRoot%\\System32\\MSIEXEC.EXE\" (echo 1) else (echo 0)"},
            {"system program", [] { return reference_checks::fileRefExists("rundll32.exe"); },
             "for %%I in (rundll32.exe) do @echo [%%~$PATH:I]"},
            {"missing library",
             [] { return reference_checks::fileRefExists("C:\\windows\\system32\\nothere.dll"); },
             "if exist \"C:\\windows\\system32\\nothere.dll\" (echo 1) else (echo 0)"},
            {"folder",
             [] { return reference_checks::folderRefExists("%ProgramFiles%\\Internet Explorer"); },
             "if exist \"%ProgramFiles%\\Internet Explorer\\\" (echo 1) else (echo 0)"},
            {"icon",
             [] {
                 return reference_checks::iconRefExists(
                         "C:\\windows\\system32\\shell32.dll,-21787");
             },
             "if exist \"C:\\windows\\system32\\shell32.dll\" (echo 1) else (echo 0)"},
            // The fresh prefix has no Q: drive, and Z: is the host's root, a fixed drive.
            {"missing drive",
             [] {
                 return reference_checks::classifyDrive("q:\\x") !=
                        reference_checks::DriveClass::DriveMissing;
             },
             "if exist q:\\ (echo 1) else (echo 0)"},
            {"host drive",
             [] {
                 return reference_checks::classifyDrive("z:\\tmp") ==
                        reference_checks::DriveClass::DriveCheckable;
             },
             "if exist z:\\tmp\\ (echo 1) else (echo 0)"},
    };
    std::string script;
    for (const WineCheck &check : checks)
        script += std::string("@") + check.cmdLine + "\n";
    // Empty when Wine's cmd could not be run at all.
    const std::optional<std::string> answers = s_prefix->runBatch(script);
    ASSERT_TRUE(answers) << "Wine's cmd did not run";
    std::istringstream lines(*answers);
    for (const WineCheck &check : checks) {
        std::string answer;
        ASSERT_TRUE(std::getline(lines, answer)) << *answers;
        // Any answer other than "0" or "[]" means present. "[]" is what the PATH search prints for
        // a name it cannot find.
        EXPECT_EQ(check.ours(), answer != "0" && answer != "[]") << check.name << ": " << answer;
    }

    EXPECT_TRUE(
            reference_checks::commandTargetExists("\"C:\\windows\\notepad.exe\" /p", file, args));
    // With no case mode given, the file part comes back lowered with its quotes kept, and the
    // arguments are split off.
    EXPECT_EQ(file, "\"c:\\windows\\notepad.exe\"");
    EXPECT_EQ(args, "/p");
    EXPECT_TRUE(reference_checks::splitCommandLine("C:\\Program Files\\Probe App\\uninst.exe /S",
                                                   file, args));
    EXPECT_EQ(file, "c:\\program files\\probe app\\uninst.exe");
    EXPECT_TRUE(reference_checks::iconRefExists("\"%1\""));
    // The drive letter stays as written while the rest takes the disk's case.
    EXPECT_EQ(reference_checks::longPathName("c:\\PROGRAM FILES\\probe app"),
              "c:\\Program Files\\Probe App");
}

TEST_F(ReferenceInterop, UninstallersReceiveTheirCommandLineAsWindowsWouldPassIt)
{
    const struct
    {
        QString uninstallString;
        std::string received;
    } cases[] = {
            {"\"C:\\Program Files\\Probe App\\uninst.exe\" /S \"/D=C:\\a b\" q\\\"r",
             "\"C:\\Program Files\\Probe App\\uninst.exe\" /S \"/D=C:\\a b\" q\\\"r"},
            // CreateProcess hands an unquoted path with blanks on as it is stored.
            {"C:\\Program Files\\Probe App\\uninst.exe /S",
             "C:\\Program Files\\Probe App\\uninst.exe /S"},
            {"\"C:\\Program Files\\Probe App\\uninst.exe\"",
             "\"C:\\Program Files\\Probe App\\uninst.exe\""},
    };
    for (const auto &test : cases) {
        // Only the uninstall string is set; the key path names the entry.
        reference_checks::InstalledProgram program(reference_checks::uninstallKeyPath + "\\Probe");
        program.uninstallString = test.uninstallString;
        QString problem;
        EXPECT_TRUE(program.runUninstaller(&problem)) << problem.toStdString();
        // takeRecord reads the command line that the recorder wrote for this run. Each case
        // compares the text that arrived, unchanged, with the stored string.
        EXPECT_EQ(takeRecord(programHostFolder(), "uninst.txt"), test.received)
                << test.uninstallString.toStdString();
    }

    // A Windows Installer entry starts the prefix's msiexec, which ends at once for an unknown
    // product: it was started, and nothing else happens.
    reference_checks::InstalledProgram installer(reference_checks::uninstallKeyPath +
                                                 "\\{11111111-2222-3333-4444-555555555555}");
    installer.uninstallString = "MsiExec.exe /X{11111111-2222-3333-4444-555555555555}";
    // Marks the entry as a Windows Installer one.
    installer.windowsInstaller = 1;
    QString problem;
    EXPECT_TRUE(installer.runUninstaller(&problem)) << problem.toStdString();

    reference_checks::InstalledProgram missing(reference_checks::uninstallKeyPath + "\\Missing");
    missing.uninstallString = "\"C:\\Program Files\\Gone\\uninst.exe\" /S";
    // A missing uninstaller fails and fills the problem text. The same variable from the installer
    // case is reused.
    EXPECT_FALSE(missing.runUninstaller(&problem));
    EXPECT_FALSE(problem.isEmpty());
}

TEST_F(ReferenceInterop, ABackupThatNimbraRestoresIsWhatWineSeesAgain)
{
    const QString program = NIMBRA_PROGRAM;
    const QString key = "HKCU\\Software\\Nimbra Backup Test";
    // The values cover a string with quotes, a DWORD, a multi-string split by reg's "\0", and a
    // subkey's default value.
    ASSERT_EQ(reg({"add", key, "/v", "Text", "/d", "a \"quoted\" text", "/f"}).status, 0);
    ASSERT_EQ(reg({"add", key, "/v", "Number", "/t", "REG_DWORD", "/d", "42", "/f"}).status, 0);
    ASSERT_EQ(reg({"add", key, "/v", "Paths", "/t", "REG_MULTI_SZ", "/d", "C:\\a\\0D:\\b", "/f"})
                      .status,
              0);
    ASSERT_EQ(reg({"add", key + "\\Sub", "/ve", "/d", "inner", "/f"}).status, 0);
    const ProcessOutput before = reg({"query", key, "/s"});
    ASSERT_EQ(before.status, 0) << before.err.toStdString();
    // The registry changed after SetUp opened the machine, so it is opened again to see the new
    // key.
    openMachine();

    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::key(
                    "HKEY_CURRENT_USER\\Software\\Nimbra Backup Test")},
            "registry-fix");
    // Exit status 1 and reg's message show that Wine no longer sees the key.
    ASSERT_TRUE(outcome.allGone()) << outcome.failure.toStdString();
    const ProcessOutput gone = reg({"query", key});
    EXPECT_EQ(gone.status, 1) << gone.err.toStdString();
    EXPECT_EQ(gone.out, "reg: Unable to find the specified registry key\r\n");

    // The restore command gets only the backup's file name, not its path.
    const ProcessOutput restored =
            runInPrefix(QString::fromStdString(s_prefix->path()), program,
                        {"--prefix", QString::fromStdString(s_prefix->path()), "registry",
                         "restore", QFileInfo(outcome.backupFile).fileName()});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    const ProcessOutput after = reg({"query", key, "/s"});
    EXPECT_EQ(after.status, 0);
    // Byte-equal query output before and after means every value, type and subkey came back as
    // Wine had them.
    EXPECT_EQ(after.out, before.out);
}

} // namespace
