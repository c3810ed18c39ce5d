/*
 * Checks that registry keys and values are deleted only after a backup file has been written, and
 * that such a backup can be restored. The fixture writes a machine registry file and a user
 * registry file into a test prefix, then installs the prefix, and backups go to a temporary data
 * home. snapshot exports a key with everything below it to .reg bytes, so a test can compare the
 * state before deletion with the state after a restore. The tests follow each request's result,
 * the location and listing of the backup file, the refusal paths, and restores that must change
 * nothing when the file cannot be read or a change is refused.
 */
#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>
#include <reg_file/RegFileApply.h>

#include <platform/Machine.h>

#include <RegistryFiles.h>
#include <TemporaryDataHome.h>
#include <TestPrefix.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A machine key with every kind of value and a subkey, a user key beside it, and backups going to
// a temporary data folder.
class RegistryBackupTest : public testing::Test
{
protected:
    // The App key holds one value of each data form: default, quoted text with escapes, str(2),
    // str(7), dword, hex and a hex type with a number. A backup of App must bring all of them back
    // exactly. Other sits beside App so a test can see that deleting App leaves its sibling in
    // place.
    void SetUp() override
    {
        m_prefix.writeTopFile("system.reg",
                              machineRegistryFile("\n[Software\\\\Vendor\\\\App]\n"
                                                  "@=\"default\"\n"
                                                  "\"Text\"=\"a \\\"quoted\\\" \\\\ text\"\n"
                                                  "\"Expand\"=str(2):\"%windir%\\\\x\"\n"
                                                  "\"Multi\"=str(7):\"one\\0two\\0\"\n"
                                                  "\"Number\"=dword:0000002a\n"
                                                  "\"Bytes\"=hex:00,ff,10\n"
                                                  "\"Odd\"=hex(ffff0007):03,00\n"
                                                  "\n[Software\\\\Vendor\\\\App\\\\Sub]\n"
                                                  "\"Inner\"=\"x\"\n"
                                                  "\n[Software\\\\Vendor\\\\Other]\n"
                                                  "\"Keep\"=\"y\"\n"));
        // The Run key has two values so that deleting Tool can be seen not to touch Other.
        m_prefix.writeTopFile("user.reg", userRegistryFile("\n[Software\\\\Microsoft\\\\Windows\\\\"
                                                           "CurrentVersion\\\\Run]\n"
                                                           "\"Tool\"=\"c:\\\\tool.exe /min\"\n"
                                                           "\"Other\"=\"c:\\\\other.exe\"\n"));
        m_prefix.install();
    }

    // Returns an empty array whenever the export fails. An absent key and a failed export
    // therefore look the same, which is why the first test asserts that the first snapshot is not
    // empty.
    static QByteArray snapshot(const QString &path)
    {
        RegFile file;
        if (exportRegistryKey(platform::Machine::current().registry(), parseRegistryPath(path),
                              file) != platform::RegistryStatus::Success)
            return {};
        return file.toBytes();
    }

    // True only when RegistryKey reports NoError for the path. Any other status counts as absent.
    static bool keyExists(const QString &path)
    {
        return reference_checks::RegistryKey(path).status() ==
               reference_checks::RegistryKey::NoError;
    }

    static const QString appKey;
    static const QString runKey;

    // Declared before m_prefix, so it is constructed first and destroyed last.
    TemporaryDataHome m_dataHome;
    TestPrefix m_prefix;
};

const QString RegistryBackupTest::appKey = "HKEY_LOCAL_MACHINE\\Software\\Vendor\\App";
const QString RegistryBackupTest::runKey =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The four requests mix an existing key, an existing value, a missing value and a missing key, in
// that order. The results list follows the same order.
TEST_F(RegistryBackupTest, DeletesAfterAVerifiedBackupThatRestoresEverything)
{
    const QByteArray appBefore = snapshot(appKey);
    const QByteArray runBefore = snapshot(runKey);
    ASSERT_FALSE(appBefore.isEmpty());

    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::key(appKey),
             reference_checks::RegistryDeletion::value(runKey, "Tool"),
             reference_checks::RegistryDeletion::value(runKey, "Missing"),
             reference_checks::RegistryDeletion::key("HKEY_CURRENT_USER\\Software\\Missing")},
            "registry-fix");

    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    // Requests for things that were never there have existed false but still count toward allGone.
    EXPECT_TRUE(outcome.allGone());
    ASSERT_EQ(outcome.results.size(), 4);
    EXPECT_TRUE(outcome.results.at(0).existed);
    EXPECT_TRUE(outcome.results.at(1).existed);
    EXPECT_FALSE(outcome.results.at(2).existed);
    EXPECT_FALSE(outcome.results.at(3).existed);
    EXPECT_FALSE(keyExists(appKey));
    // Deleting App must not reach its sibling Other.
    EXPECT_TRUE(keyExists("HKEY_LOCAL_MACHINE\\Software\\Vendor\\Other"));
    EXPECT_TRUE(reference_checks::RegistryKey(runKey).value("Tool").isNull());
    EXPECT_EQ(reference_checks::RegistryKey(runKey).value("Other").toString(), "c:\\other.exe");

    // The backup is a real file under the data home, and listRegistryBackups finds exactly that
    // one file, tagged with the purpose that was passed in.
    ASSERT_TRUE(QFileInfo(outcome.backupFile).isFile());
    EXPECT_TRUE(outcome.backupFile.startsWith(m_dataHome.path() + "/nimbra-cleaner/backups/"));
    const QList<reference_checks::RegistryBackupFile> backups =
            reference_checks::listRegistryBackups();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(backups.first().path, outcome.backupFile);
    EXPECT_EQ(backups.first().purpose, "registry-fix");

    // The restored export must match the one taken before deletion byte for byte. That covers the
    // Sub subkey, every value form of App and the Tool value of Run.
    const reference_checks::RegistryRestoreOutcome restored =
            reference_checks::restoreRegistryBackup(outcome.backupFile);
    EXPECT_TRUE(restored.failure.isEmpty()) << restored.failure.toStdString();
    EXPECT_EQ(snapshot(appKey), appBefore);
    EXPECT_EQ(snapshot(runKey), runBefore);
}

TEST_F(RegistryBackupTest, NothingPresentNeedsNoBackup)
{
    // Neither request names anything that exists: the value belongs to an existing key but is
    // itself missing. So no backup file is written, none is listed, and App stays.
    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::key("HKEY_LOCAL_MACHINE\\Software\\Nothing"),
             reference_checks::RegistryDeletion::value(appKey, "NoSuchValue")},
            "startup");
    EXPECT_TRUE(outcome.allGone());
    EXPECT_TRUE(outcome.backupFile.isEmpty());
    EXPECT_TRUE(reference_checks::listRegistryBackups().isEmpty());
    EXPECT_TRUE(keyExists(appKey));
}

TEST_F(RegistryBackupTest, NothingIsDeletedWhenTheBackupCannotBeWritten)
{
    // The data folder is a file, so the backup folder cannot be made below it.
    QFile blocker(m_dataHome.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Points the data home at a plain file, so the backup folder under it cannot be created. The
    // deletion must then be refused as a whole, with failure text, allGone false and no backup
    // path.
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());

    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::key(appKey)}, "registry-fix");
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_FALSE(outcome.allGone());
    EXPECT_TRUE(outcome.backupFile.isEmpty());
    EXPECT_TRUE(keyExists(appKey));
}

TEST_F(RegistryBackupTest, NothingIsDeletedWhileTheRegistryIsReadOnly)
{
    // A second name of the user file makes the whole store read-only; the machine's keys still
    // read.
    m_prefix.install();
    const std::string user = m_prefix.path() + "/user.reg";
    if (!std::filesystem::exists(user))
        m_prefix.writeTopFile("user.reg", userRegistryFile(""));
    std::filesystem::create_hard_link(user, user + ".second-name");
    ASSERT_TRUE(keyExists(appKey));

    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::key(appKey)}, "registry-fix");
    // The failure text must say the registry cannot be changed. No backup is written or listed,
    // since nothing could have been deleted.
    EXPECT_NE(outcome.failure.indexOf("cannot be changed"), -1) << outcome.failure.toStdString();
    EXPECT_TRUE(outcome.backupFile.isEmpty());
    EXPECT_TRUE(keyExists(appKey));
    EXPECT_TRUE(reference_checks::listRegistryBackups().isEmpty());
}

TEST_F(RegistryBackupTest, RootKeysNeverGo)
{
    // A hive top as a deletion target gives one result that is not gone and carries a problem
    // message. The Run key below HKEY_CURRENT_USER must survive.
    const reference_checks::RegistryDeletionOutcome outcome = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::key("HKEY_CURRENT_USER")}, "registry-fix");
    ASSERT_EQ(outcome.results.size(), 1);
    EXPECT_FALSE(outcome.results.first().gone);
    EXPECT_FALSE(outcome.results.first().problem.isEmpty());
    EXPECT_TRUE(keyExists(runKey));
}

TEST_F(RegistryBackupTest, RestoringAFileThatDoesNotReadChangesNothing)
{
    const QString path = m_dataHome.filePath("broken.reg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The dword:zz line does not read, so the whole file is refused before any change. The New key
    // named on its third line must not exist afterwards.
    file.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\New]\r\n"
               "\"a\"=\"1\"\r\n\"b\"=dword:zz\r\n");
    file.close();
    const reference_checks::RegistryRestoreOutcome outcome =
            reference_checks::restoreRegistryBackup(path);
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_EQ(outcome.changes, 0);
    EXPECT_FALSE(keyExists("HKEY_CURRENT_USER\\Software\\New"));
    // Restoring a path that does not exist must also fail.
    EXPECT_FALSE(reference_checks::restoreRegistryBackup(m_dataHome.filePath("missing.reg"))
                         .failure.isEmpty());
}

// A file that reads well but asks for a change the registry refuses (deleting a key the registry
// is built on) changes nothing, not even what comes before that line, and says so.
TEST_F(RegistryBackupTest, RestoringAFileWithARefusedChangeChangesNothing)
{
    const QString path = m_dataHome.filePath("refused.reg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines are 1 header, 2 blank, 3 the New key, 4 value a, 5 blank, 6 the key deletion. That
    // is why the failure must name ":6: ".
    file.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\New]\r\n"
               "\"a\"=\"1\"\r\n\r\n[-HKEY_LOCAL_MACHINE\\Software]\r\n");
    file.close();
    const QByteArray before = snapshot(appKey);
    const reference_checks::RegistryRestoreOutcome outcome =
            reference_checks::restoreRegistryBackup(path);
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral(":6: "))) << outcome.failure.toStdString();
    EXPECT_TRUE(outcome.failure.endsWith(QStringLiteral("nothing was changed")))
            << outcome.failure.toStdString();
    // changes stays 0 and New is absent, so the earlier lines were not applied before the refusal
    // was found. The App snapshot shows the machine branch is untouched.
    EXPECT_EQ(outcome.changes, 0);
    EXPECT_FALSE(keyExists("HKEY_CURRENT_USER\\Software\\New"));
    EXPECT_EQ(snapshot(appKey), before);
}

} // namespace
