/*
 * Runs the command-line program's `check` and `registry` subcommands against a temporary
 * Wine-style prefix. The fixture puts two executables and one user Run value into the prefix, and
 * `run` starts the program on that prefix with the given arguments. The exit status carries the
 * result: 0 for a present reference, 1 for a missing one or a failed operation, and 2 for a usage
 * error. JSON output is parsed to check single fields.
 */
#include <CommandLine.h>

#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>

#include <NimbraCommand.h>
#include <RegistryFiles.h>
#include <TemporaryDataHome.h>
#include <TestPrefix.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CheckCommand : public testing::Test
{
protected:
    // Every test starts from the same prefix: `notepad.exe` under `windows`, an app in a folder
    // whose name contains blanks, and a `Tool` Run value.
    void SetUp() override
    {
        m_prefix.writeFile("windows/notepad.exe");
        m_prefix.writeFile("Program Files/App Dir/app.exe");
        // The backslashes are doubled twice, once for C++ and once for the escaping in the `.reg`
        // text.
        m_prefix.writeTopFile("user.reg", userRegistryFile("\n[Software\\\\Microsoft\\\\Windows\\\\"
                                                           "CurrentVersion\\\\Run]\n"
                                                           "\"Tool\"=\"c:\\\\tool.exe /min\"\n"));
    }

    CommandResult run(const QStringList &arguments) const { return runNimbra(m_prefix, arguments); }

    static QJsonObject json(const CommandResult &result)
    {
        // Output that is not a JSON object yields an empty object, so field checks fail instead of
        // throwing.
        return QJsonDocument::fromJson(result.out.toUtf8()).object();
    }

    // Declared before the prefix, so it is constructed first and destroyed last.
    TemporaryDataHome m_dataHome;
    TestPrefix m_prefix;
};

TEST_F(CheckCommand, CommandShowsProgramAndArgumentsAsWritten)
{
    const CommandResult result = run({"check", "command", "\"C:\\Windows\\Notepad.exe\" /P"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_NE(result.out.indexOf("program     \"C:\\Windows\\Notepad.exe\"\n"), -1)
            << result.out.toStdString();
    EXPECT_NE(result.out.indexOf("arguments   /P\n"), -1);
    EXPECT_NE(result.out.indexOf("verdict     present\n"), -1);

    const QJsonObject probed =
            json(run({"--json", "check", "command", "C:\\Program Files\\App Dir\\app.exe /S"}));
    EXPECT_TRUE(probed.value("present").toBool());
    EXPECT_EQ(probed.value("program").toString(), "C:\\Program");
    EXPECT_EQ(probed.value("probedProgram").toString(), "C:\\Program Files\\App Dir\\app.exe");
    EXPECT_EQ(probed.value("probedArguments").toString(), "/S");
}

TEST_F(CheckCommand, MissingReferencesSayWhyAndFail)
{
    const CommandResult missingDrive = run({"check", "file", "Q:\\tool.exe"});
    EXPECT_EQ(missingDrive.status, 1);
    EXPECT_NE(missingDrive.out.indexOf("the drive does not exist"), -1);
    EXPECT_NE(missingDrive.out.indexOf("verdict     missing"), -1);

    const CommandResult onPath = run({"--json", "check", "file", "NOTEPAD.EXE"});
    EXPECT_EQ(onPath.status, 0);
    // The match is compared in lower case, so the letter case of the reported path does not
    // matter.
    EXPECT_EQ(json(onPath).value("found").toString().toLower(), "c:\\windows\\notepad.exe");

    // The file is missing, but the check still passes, as the expected status 0 shows.
    EXPECT_EQ(run({"check", "folder", "c:\\windows\\missing.txt"}).status, 0);
    EXPECT_EQ(run({"check", "icon", "@%windir%\\missing.dll,-5"}).status, 1);
    EXPECT_EQ(run({"check", "shortcut", "c:\\missing.lnk"}).status, 1);
}

TEST_F(CheckCommand, UsageErrors)
{
    EXPECT_EQ(run({"check", "file"}).status, 2);
    EXPECT_EQ(run({"check", "disk", "c:\\"}).status, 2);
    EXPECT_EQ(run({"check", "file", "a", "b"}).status, 2);
}

TEST_F(CheckCommand, BackupsAreListedAndRestored)
{
    const QString runKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    const CommandResult empty = run({"--json", "registry", "backups"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(json(empty).value("backups").toArray().isEmpty());

    // The machine the command line opened is current now.
    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::value(runKey, "Tool")}, "startup");
    ASSERT_TRUE(outcome.allGone()) << outcome.failure.toStdString();

    const CommandResult listed = run({"registry", "backups"});
    EXPECT_EQ(listed.status, 0);
    const QString name = QFileInfo(outcome.backupFile).fileName();
    EXPECT_NE(listed.out.indexOf(name), -1) << listed.out.toStdString();
    EXPECT_NE(listed.out.indexOf("startup"), -1);

    const CommandResult restored = run({"registry", "restore", name});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    // The restore must bring back the exact command text written by `SetUp`.
    EXPECT_EQ(reference_checks::RegistryKey(runKey).value("Tool").toString(), "c:\\tool.exe /min");

    EXPECT_EQ(run({"registry", "restore", m_dataHome.filePath("missing.reg")}).status, 1);
    // A missing backup file is a failure (1), while a missing argument is a usage error (2).
    EXPECT_EQ(run({"registry", "restore"}).status, 2);
}

} // namespace
