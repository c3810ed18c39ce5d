// One fix finishes: what a fix leaves behind that a scan would report goes with it, in the same
// backup, and the backup gives the whole state back.

#include "RegistryTestPrefix.h"

#include <RegistryCategory.h>
#include <RegistryCleaner.h>
#include <TemporaryDataHome.h>

#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>
#include <reg_file/RegFileApply.h>

#include <platform/Machine.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = RegistryTestPrefix;

const QString classes = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\");
const QString uninstall = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

// Any status other than NoError counts as absent, so a key that fails to open for another reason
// would also read as gone.
bool keyExists(const QString &path)
{
    return reference_checks::RegistryKey(path).status() == reference_checks::RegistryKey::NoError;
}

// Keeps the records' order, which matters because the scan after the restore is compared to the
// first scan as an ordered list.
QStringList keysOf(const QList<ProblemRecord> &records)
{
    QStringList keys;
    for (const ProblemRecord &record : records)
        keys.append(record.registryKey);
    return keys;
}

// Exports the whole subtree and zeroes each operation's line field, so two snapshots compare equal
// when their content matches, whatever their positions in the exported file.
QList<RegFileOperation> snapshot(const QString &path)
{
    RegFile file;
    exportRegistryKey(platform::Machine::current().registry(), parseRegistryPath(path), file);
    QList<RegFileOperation> operations = file.operations();
    for (RegFileOperation &operation : operations)
        operation.line = 0;
    return operations;
}

// build fills the prefix before install; after the fix every goneKeys entry must be absent and
// every keptKeys entry present.
struct CascadeCase
{
    const char *name;
    void (*build)(RegistryTestPrefix &);
    std::vector<const char *> goneKeys; // below HKEY_LOCAL_MACHINE\SOFTWARE\Classes or full paths
    // Same path convention as goneKeys: ".both" becomes HKEY_LOCAL_MACHINE\SOFTWARE\Classes\.both,
    // while an entry starting with HKEY_ is used as written.
    std::vector<const char *> keptKeys;
};

// Gives gtest the case name when it prints a parameter, instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const CascadeCase &cascadeCase)
{
    return out << cascadeCase.name;
}

// "Kept.Class\\DefaultIcon" becomes the classes prefix plus that text;
// "HKEY_CURRENT_USER\\SOFTWARE\\Classes\\Both.Class" is returned unchanged.
QString fullPath(const char *key)
{
    const QString path = QString::fromUtf8(key);
    return path.startsWith(QLatin1StringView("HKEY_")) ? path : classes + path;
}

const CascadeCase cascadeCases[] = {
        {"classEmptiedByItsClassId",
         [](T &p) {
             // The class's only content is a CLSID subkey; the scan reports just that subkey, and
             // the fix must also take the emptied class and then the extension that named it.
             p.machineKey("Software\\Classes\\.ghost", {{"", T::text("GhostProg.Class")}});
             p.machineKey("Software\\Classes\\GhostProg.Class\\CLSID",
                          {{"", T::text("{00000000-1111-2222-3333-444444444444}")}});
         },
         {"GhostProg.Class", ".ghost"},
         {}},
        {"classEmptiedByItsIcon",
         [](T &p) {
             // The extension carries a Content Type value besides its default, yet this case still
             // expects it removed along with the emptied class.
             p.machineKey("Software\\Classes\\.gicon",
                          {{"", T::text("GhostIcon.Class")}, {"Content Type", T::text("a/b")}});
             p.machineKey("Software\\Classes\\GhostIcon.Class\\DefaultIcon",
                          {{"", T::text("C:\\gone\\g.ico,0")}});
         },
         {"GhostIcon.Class", ".gicon"},
         {}},
        {"classKeptByItsOtherContent",
         [](T &p) {
             // The class has its own default value, so removing DefaultIcon leaves it non-empty;
             // only the icon key may go, and the class and extension stay.
             p.machineKey("Software\\Classes\\.kept", {{"", T::text("Kept.Class")}});
             p.machineKey("Software\\Classes\\Kept.Class", {{"", T::text("Kept")}});
             p.machineKey("Software\\Classes\\Kept.Class\\DefaultIcon",
                          {{"", T::text("C:\\gone\\k.ico")}});
         },
         {"Kept.Class\\DefaultIcon"},
         {"Kept.Class", ".kept"}},
        {"classKeptByTheOtherStore",
         [](T &p) {
             // The machine copy of the class holds only the bad icon, but the same class with a
             // value exists under HKEY_CURRENT_USER; the machine class goes while the extension
             // and the user class stay.
             p.machineKey("Software\\Classes\\.both", {{"", T::text("Both.Class")}});
             p.machineKey("Software\\Classes\\Both.Class\\DefaultIcon",
                          {{"", T::text("C:\\gone\\b.ico")}});
             p.userKey("Software\\Classes\\Both.Class", {{"", T::text("Both")}});
         },
         {"Both.Class"},
         {".both", "HKEY_CURRENT_USER\\SOFTWARE\\Classes\\Both.Class"}},
        {"verbOfAGoneProgram",
         [](T &p) {
             p.machineKey("Software\\Classes\\.xyzdoc", {{"", T::text("XyzDoc.Document")}});
             p.machineKey("Software\\Classes\\XyzDoc.Document\\shell\\open\\command",
                          {{"", T::text("\"C:\\Program Files\\Xyz\\xyz.exe\" \"%1\"")}});
         },
         {"XyzDoc.Document", ".xyzdoc"},
         {}},
        {"uninstallEntryOfAGoneProgram",
         [](T &p) {
             // The uninstall entry and the user's ARPCache entry share the name Xyz; both are
             // expected gone after one fix.
             p.machineKey("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Xyz",
                          {{"DisplayName", T::text("Xyz")},
                           {"UninstallString", T::text("C:\\Program Files\\Xyz\\uninstall.exe")}});
             p.userKey(
                     "Software\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\Xyz",
                     {{"SlowInfoCache", "hex:00"}});
         },
         {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Xyz",
          "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
          "Management\\ARPCache\\Xyz"},
         {}},
};

class FixCascade : public testing::TestWithParam<CascadeCase>
{
protected:
    TemporaryDataHome m_data;
    RegistryTestPrefix m_prefix;
};

TEST_P(FixCascade, OneFixLeavesNothingForTheNextScan)
{
    const CascadeCase &cascadeCase = GetParam();
    cascadeCase.build(m_prefix);
    m_prefix.install();
    // Taken after install and before any scan, as the exact state the backup restore must bring
    // back.
    const QList<RegFileOperation> machineBefore = snapshot("HKEY_LOCAL_MACHINE\\Software");
    const QList<RegFileOperation> userBefore = snapshot("HKEY_CURRENT_USER\\Software");

    RegistryCleaner cleaner;
    cleaner.scan();
    const QStringList found = keysOf(cleaner.problems());
    // ASSERT so a case whose setup yields no problem fails instead of passing with nothing to
    // check.
    ASSERT_FALSE(found.isEmpty());
    const RegistryFixOutcome outcome = cleaner.fix();
    ASSERT_TRUE(outcome.refusal.isEmpty()) << outcome.refusal.toStdString();
    EXPECT_TRUE(outcome.failed.isEmpty());
    // Fixed counts only the scanned problems, so keys removed along with them must not add to it.
    EXPECT_EQ(outcome.fixed.size(), found.size());

    // The second scan must find nothing.
    cleaner.scan();
    EXPECT_TRUE(cleaner.problems().isEmpty()) << keysOf(cleaner.problems()).join(' ').toStdString();
    for (const char *key : cascadeCase.goneKeys)
        EXPECT_FALSE(keyExists(fullPath(key))) << key;
    for (const char *key : cascadeCase.keptKeys)
        EXPECT_TRUE(keyExists(fullPath(key))) << key;

    // The one backup holds all of it.
    const reference_checks::RegistryRestoreOutcome restored =
            reference_checks::restoreRegistryBackup(outcome.backupFile);
    EXPECT_TRUE(restored.failure.isEmpty()) << restored.failure.toStdString();
    // The one backup must rebuild both hives exactly, including keys that were removed only
    // because a fix emptied them.
    EXPECT_EQ(snapshot("HKEY_LOCAL_MACHINE\\Software"), machineBefore);
    EXPECT_EQ(snapshot("HKEY_CURRENT_USER\\Software"), userBefore);
    // After the restore, the same problems come back in the same order.
    cleaner.scan();
    EXPECT_EQ(keysOf(cleaner.problems()), found);
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(RegistryCleaner, FixCascade, testing::ValuesIn(cascadeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FixCascadeReport, NamesWhatWentWithTheFixedProblems)
{
    TemporaryDataHome data;
    RegistryTestPrefix prefix;
    prefix.machineKey("Software\\Classes\\.ghost", {{"", T::text("GhostProg.Class")}});
    prefix.machineKey("Software\\Classes\\GhostProg.Class\\CLSID",
                      {{"", T::text("{00000000-1111-2222-3333-444444444444}")}});
    prefix.install();
    RegistryCleaner cleaner;
    cleaner.scan();
    // Only the CLSID key is a problem; the class and the extension are not reported.
    ASSERT_EQ(keysOf(cleaner.problems()),
              QStringList({"HKEY_CLASSES_ROOT\\GhostProg.Class\\CLSID"}));
    const RegistryFixOutcome outcome = cleaner.fix();
    QStringList leftovers;
    for (const reference_checks::RegistryDeletion &deletion : outcome.leftoversRemoved)
        leftovers.append(deletion.keyPath);
    // Leftovers are listed under their HKEY_LOCAL_MACHINE paths, the emptied class before the
    // extension that pointed to it.
    EXPECT_EQ(leftovers, QStringList({classes + "GhostProg.Class", classes + ".ghost"}));
}

} // namespace
