/*
 * Tests that RegistryCleaner::fix deletes only the checked problems, works from the last problem
 * to the first, keeps any problem it could not delete, removes only the named parts of uninstall
 * entries, writes a backup that restores every key, and deletes nothing when nothing is checked.
 * Each test first builds keys in m_prefix, then calls install(), then scans, then fixes. Results
 * are checked in two places: the RegistryFixOutcome fields and the registry itself, read back
 * through reference_checks::RegistryKey or through exported snapshots.
 */
#include "RegistryTestPrefix.h"

#include <RegistryCategory.h>
#include <RegistryCleaner.h>
#include <TemporaryDataHome.h>

#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>
#include <reg_file/RegFileApply.h>

#include <platform/Machine.h>

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using T = RegistryTestPrefix;

// The cleaner reports keys under an upper-case SOFTWARE. A key created as "Software\\A" therefore
// comes back as software + "A".
const QString software = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\");
const QString uninstall = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

// A key counts as present only when opening it reports NoError. Every other status, including a
// missing key, counts as absent.
bool keyExists(const QString &path)
{
    return reference_checks::RegistryKey(path).status() == reference_checks::RegistryKey::NoError;
}

// Keeps the list order, so comparing the result also checks the order in which the cleaner
// reported or fixed the problems.
QStringList keysOf(const QList<ProblemRecord> &records)
{
    QStringList keys;
    for (const ProblemRecord &record : records)
        keys.append(record.registryKey);
    return keys;
}

// Everything below a key as registration-file operations, for comparing two states.
QList<RegFileOperation> snapshot(const QString &path)
{
    RegFile file;
    exportRegistryKey(platform::Machine::current().registry(), parseRegistryPath(path), file);
    QList<RegFileOperation> operations = file.operations();
    // Line numbers are cleared so that two exports compare equal by content alone, wherever each
    // operation sits in its file.
    for (RegFileOperation &operation : operations)
        operation.line = 0;
    return operations;
}

class RegistryFix : public testing::Test
{
protected:
    // Scans the given categories only.
    void scan(std::initializer_list<int> categories)
    {
        // Everything is unchecked first, so that only the listed categories run and problems from
        // other categories cannot shift the indices the tests use.
        m_cleaner.setAllCategoriesChecked(false);
        for (const int category : categories)
            m_cleaner.setCategoryChecked(category, true);
        m_cleaner.scan();
    }

    // Backups go to a folder of the test's own.
    TemporaryDataHome m_data;
    // Members are built in declaration order, so the temporary data home exists before the prefix
    // and the cleaner are created.
    RegistryTestPrefix m_prefix;
    RegistryCleaner m_cleaner;
};

// The problems A, B and C sit at indices 0, 1 and 2. Unchecking index 1 (B) leaves 0 and 2
// checked. Because fix works from the end, it deletes C before A, so both fixed and fixedIndices
// list them as C then A, or {2, 0}.
TEST_F(RegistryFix, GoesFromLastToFirstAndKeepsUncheckedProblems)
{
    m_prefix.machineKey("Software\\A");
    m_prefix.machineKey("Software\\B");
    m_prefix.machineKey("Software\\C");
    m_prefix.install();
    scan({RegistryCategories::SoftwareSetting});
    ASSERT_EQ(keysOf(m_cleaner.problems()),
              QStringList({software + "A", software + "B", software + "C"}));
    m_cleaner.setProblemChecked(1, false);

    const RegistryFixOutcome outcome = m_cleaner.fix();
    EXPECT_TRUE(outcome.refusal.isEmpty()) << outcome.refusal.toStdString();
    EXPECT_EQ(keysOf(outcome.fixed), QStringList({software + "C", software + "A"}));
    EXPECT_EQ(outcome.fixedIndices, QList<qsizetype>({2, 0}));
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_EQ(m_cleaner.fixedCount(), 2);
    EXPECT_EQ(m_cleaner.state(), ScanState::FixDone);
    EXPECT_EQ(keysOf(m_cleaner.problems()), QStringList({software + "B"}));
    EXPECT_FALSE(keyExists(software + "A"));
    EXPECT_TRUE(keyExists(software + "B"));
    EXPECT_FALSE(keyExists(software + "C"));

    // A second fix handles the problem once it is checked again.
    m_cleaner.setProblemChecked(0, true);
    EXPECT_EQ(m_cleaner.fix().fixed.size(), 1);
    EXPECT_TRUE(m_cleaner.problems().isEmpty());
    EXPECT_FALSE(keyExists(software + "B"));
}

TEST_F(RegistryFix, KeepsAProblemWhoseDeletionFails)
{
    // The store never deletes through a link: the empty vendor key seen through one stays.
    m_prefix.machineKey("Software\\Hidden\\Empty");
    // Software\\Linked is a link to the empty Hidden\\Empty key, so the scan reports Linked as an
    // empty vendor key.
    m_prefix.machineLink("Software\\Linked", "\\Registry\\Machine\\Software\\Hidden\\Empty");
    m_prefix.machineKey("Software\\Plain");
    m_prefix.install();
    scan({RegistryCategories::SoftwareSetting});
    ASSERT_EQ(keysOf(m_cleaner.problems()), QStringList({software + "Linked", software + "Plain"}));

    const RegistryFixOutcome outcome = m_cleaner.fix();
    EXPECT_EQ(keysOf(outcome.fixed), QStringList({software + "Plain"}));
    // The failed entry carries both the record and a reason that is not empty. The record also
    // stays in problems(), while fixedCount counts only the deletion that worked.
    ASSERT_EQ(outcome.failed.size(), 1);
    EXPECT_EQ(outcome.failed.first().record.registryKey, software + "Linked");
    EXPECT_FALSE(outcome.failed.first().reason.isEmpty());
    EXPECT_EQ(m_cleaner.fixedCount(), 1);
    EXPECT_EQ(keysOf(m_cleaner.problems()), QStringList({software + "Linked"}));
    EXPECT_TRUE(keyExists(software + "Linked"));
}

// The scan expects three problems: Moved's InstallLocation, which points to a folder that does not
// exist, and Nameless's missing DisplayName and missing UninstallString.
TEST_F(RegistryFix, UninstallEntriesLoseOnlyWhatTheProblemNames)
{
    const std::string u = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
    m_prefix.machineKey(u + "Moved", {{"DisplayName", T::text("Moved")},
                                      {"UninstallString", T::text("C:\\windows\\u.exe")},
                                      {"InstallLocation", T::text("C:\\gone\\moved")}});
    m_prefix.machineKey(u + "Nameless", {{"Publisher", T::text("p")}});
    // The uninstaller file exists, so Moved is not reported as a program that is gone as a whole.
    // Only its InstallLocation value is named.
    m_prefix.prefix().writeFile("windows/u.exe");
    m_prefix.install();
    scan({RegistryCategories::ApplicationInfo});
    ASSERT_EQ(m_cleaner.problems().size(), 3);

    const RegistryFixOutcome outcome = m_cleaner.fix();
    EXPECT_EQ(outcome.fixed.size(), 3);
    EXPECT_TRUE(outcome.failed.isEmpty());
    // The install folder goes, the entry stays.
    const reference_checks::RegistryKey moved(uninstall + "Moved");
    ASSERT_EQ(moved.status(), reference_checks::RegistryKey::NoError);
    EXPECT_EQ(moved.childKeys(), QStringList({"DisplayName", "UninstallString"}));
    // An entry with neither a name nor a command goes as a whole.
    EXPECT_FALSE(keyExists(uninstall + "Nameless"));
}

// The scan uses the default categories. Both snapshots are taken after install and before the fix,
// and they include a binary value, a dword value and a subkey, so the comparison after restoring
// covers more than text values.
TEST_F(RegistryFix, WritesABackupFromWhichEverythingComesBack)
{
    const std::string u = "Software\\Microsoft\\Windows\\CurrentVersion\\";
    m_prefix.machineKey("Software\\EmptyVendor");
    m_prefix.machineKey(u + "Run", {{"bad", T::text("C:\\gone\\bad.exe")},
                                    {"good", T::text("C:\\windows\\system32\\x.exe")}});
    m_prefix.machineKey(u + "Uninstall\\Moved", {{"DisplayName", T::text("Moved")},
                                                 {"DisplayIcon", T::text("C:\\gone\\m.ico")},
                                                 {"Size", "hex:01,02,03"}});
    m_prefix.machineKey(u + "Uninstall\\Moved\\Deeper", {{"n", T::dword(7)}});
    m_prefix.machineKey(u + "App Paths\\gone.exe", {{"", T::text("C:\\gone\\gone.exe")}});
    m_prefix.userKey("Software\\Keep", {{"k", T::text("v")}});
    m_prefix.prefix().writeFile("windows/system32/x.exe");
    m_prefix.install();
    const QList<RegFileOperation> machineBefore = snapshot("HKEY_LOCAL_MACHINE\\Software");
    // The fix does not name the user store, and this snapshot shows that restoring the backup
    // leaves it as it was.
    const QList<RegFileOperation> userBefore = snapshot("HKEY_CURRENT_USER\\Software");

    m_cleaner.scan();
    ASSERT_EQ(m_cleaner.problems().size(), 4);
    const RegistryFixOutcome outcome = m_cleaner.fix();
    ASSERT_EQ(outcome.fixed.size(), 4);
    ASSERT_FALSE(outcome.backupFile.isEmpty());
    EXPECT_TRUE(outcome.backupFile.startsWith(m_data.path()));
    EXPECT_TRUE(QFileInfo(outcome.backupFile).isFile());
    // This confirms that the fix really changed the machine store. Without it, the equality after
    // restoring would prove nothing.
    EXPECT_NE(snapshot("HKEY_LOCAL_MACHINE\\Software"), machineBefore);

    const reference_checks::RegistryRestoreOutcome restored =
            reference_checks::restoreRegistryBackup(outcome.backupFile);
    EXPECT_TRUE(restored.failure.isEmpty()) << restored.failure.toStdString();
    EXPECT_EQ(snapshot("HKEY_LOCAL_MACHINE\\Software"), machineBefore);
    EXPECT_EQ(snapshot("HKEY_CURRENT_USER\\Software"), userBefore);
}

TEST_F(RegistryFix, WithNothingCheckedDeletesNothing)
{
    m_prefix.machineKey("Software\\A");
    m_prefix.install();
    scan({RegistryCategories::SoftwareSetting});
    // setProblemChecked returns true here because index 0 is a valid problem.
    ASSERT_TRUE(m_cleaner.setProblemChecked(0, false));
    const RegistryFixOutcome outcome = m_cleaner.fix();
    EXPECT_TRUE(outcome.fixed.isEmpty());
    // When nothing is deleted, no backup file is written.
    EXPECT_TRUE(outcome.backupFile.isEmpty());
    EXPECT_EQ(m_cleaner.problems().size(), 1);
    EXPECT_TRUE(keyExists(software + "A"));
}

} // namespace
