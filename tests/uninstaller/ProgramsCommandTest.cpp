// `nimbra programs` on small test prefixes: the listing and its JSON fields, the filter, naming an
// entry by key path or key name, and removal with its backup.
#include "UninstallEntries.h"

#include <CommandLine.h>
#include <NimbraCommand.h>
#include <TemporaryDataHome.h>

#include <reference_checks/RegistryKey.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// "Big" holds every listed field. "Nameless" has no DisplayName and so is never listed. The two
// "Twin" keys share a key name in Machine32 and User, and their display names differ only in case.
const std::vector<UninstallEntry> entries = {
        {UninstallPlace::Machine,
         "Big",
         {{"DisplayName", regString("Big Suite")},
          {"Publisher", regString("Maker")},
          {"DisplayVersion", regString("10.1")},
          {"EstimatedSize", regDword(3000000)},
          {"UninstallString", regString("\"C:\\Program Files\\Big\\uninst.exe\" /S")}}},
        {UninstallPlace::Machine, "Nameless", {{"Publisher", regString("Nobody")}}},
        {UninstallPlace::Machine32, "Twin", {{"DisplayName", regString("small tool")}}},
        {UninstallPlace::User, "Twin", {{"DisplayName", regString("Small Tool")}}},
};

class ProgramsCommand : public testing::Test
{
protected:
    // Runs before each test, so every case starts from these four entries.
    void SetUp() override { writeUninstallEntries(m_prefix, entries); }

    CommandResult run(const QStringList &arguments) const { return runNimbra(m_prefix, arguments); }

    // Whether the entry's key is there, read through a fresh machine.
    bool exists(const UninstallEntry &entry) const
    {
        // Installs the prefix again before each check, so the registry read reflects what the last
        // command left.
        m_prefix.install();
        return reference_checks::RegistryKey(QString::fromStdString(entryKeyPath(entry)))
                       .status() == reference_checks::RegistryKey::NoError;
    }

    TemporaryDataHome m_dataHome;
    TestPrefix m_prefix;
};

TEST_F(ProgramsCommand, ListsTheEntriesWithTheirRecordFields)
{
    const CommandResult result = run({"--json", "programs", "list"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonArray programs =
            QJsonDocument::fromJson(result.out.toUtf8()).object().value("programs").toArray();
    // Nameless is not listed, so three of the four entries appear. The count field must agree with
    // this.
    ASSERT_EQ(programs.size(), 3);
    EXPECT_EQ(QJsonDocument::fromJson(result.out.toUtf8()).object().value("count").toInteger(), 3);
    const QJsonObject big = programs[0].toObject();
    EXPECT_EQ(big.value("key").toString().toStdString(), entryKeyPath(entries[0]));
    EXPECT_EQ(big.value("displayName").toString(), "Big Suite");
    EXPECT_EQ(big.value("publisher").toString(), "Maker");
    EXPECT_EQ(big.value("displayVersion").toString(), "10.1");
    EXPECT_EQ(big.value("estimatedSize").toInteger(), 3000000);
    // 3000000 KB is shown as 3072000000 / 1024^3 ≈ 2.86102 GB.
    EXPECT_EQ(big.value("size").toString(), "2.86102 GB");
    EXPECT_EQ(big.value("uninstallString").toString(), "\"C:\\Program Files\\Big\\uninst.exe\" /S");
    // The listing order is Big, then the Machine32 twin, then the User twin.
    EXPECT_EQ(programs[1].toObject().value("key").toString().toStdString(),
              entryKeyPath(entries[2]));
    EXPECT_EQ(programs[2].toObject().value("key").toString().toStdString(),
              entryKeyPath(entries[3]));

    // "SMALL" matches both twins regardless of case. Plain output gives each display name, then an
    // indented key line, then a final count line.
    const CommandResult plain = run({"programs", "list", "--filter", "SMALL"});
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.toStdString(), "small tool\n    key        " + entryKeyPath(entries[2]) +
                                               "\nSmall Tool\n    key        " +
                                               entryKeyPath(entries[3]) + "\n2 programs\n");
}

TEST_F(ProgramsCommand, RemovesTheNamedEntryAndNamesTheBackup)
{
    // The lowercase "big" names the "Big" key, because its key name is unique.
    const CommandResult result = run({"--json", "programs", "remove", "big", "--yes"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(object.value("key").toString().toStdString(), entryKeyPath(entries[0]));
    const QString backup = object.value("backup").toString();
    EXPECT_TRUE(backup.startsWith(m_dataHome.path())) << backup.toStdString();
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_FALSE(exists(entries[0]));

    // A full key path (short hive name, any case) names one of two entries of one key name.
    const CommandResult twin = run({"programs", "remove",
                                    "hkcu\\SOFTWARE\\Microsoft\\Windows\\"
                                    "CurrentVersion\\Uninstall\\twin",
                                    "--yes"});
    // The path names the User twin, entries[3]. The Machine32 twin, entries[2], must survive.
    ASSERT_EQ(twin.status, 0) << twin.err.toStdString();
    EXPECT_TRUE(twin.out.startsWith("Removed " + QString::fromStdString(entryKeyPath(entries[3]))))
            << twin.out.toStdString();
    EXPECT_TRUE(twin.out.contains("Backup: "));
    EXPECT_FALSE(exists(entries[3]));
    EXPECT_TRUE(exists(entries[2]));
}

TEST_F(ProgramsCommand, RefusesWhatIsNotClearlyAsked)
{
    struct Case
    {
        QStringList arguments;
        int status;
        const char *message;
    };
    // Usage mistakes, such as a missing --yes, an ambiguous name, a misplaced option or an unknown
    // action, give status 2. A name that matches nothing and an entry with nothing to run give
    // status 1.
    const Case cases[] = {
            {{"programs", "remove", "Big"}, 2, "without --yes"},
            {{"programs", "uninstall", "Big"}, 2, "without --yes"},
            {{"programs", "remove", "Twin", "--yes"}, 2, "several uninstall entries"},
            {{"programs", "remove", "Missing", "--yes"}, 1, "no uninstall entry"},
            {{"programs", "uninstall", "Nameless", "--yes"},
             1,
             "nothing to run; use programs remove"},
            {{"programs", "list", "--yes"}, 2, "--yes goes with"},
            {{"programs", "remove", "Big", "--filter", "x", "--yes"}, 2, "--filter goes with"},
            {{"programs"}, 2, "needs an action"},
            {{"programs", "purge"}, 2, "unknown programs action"},
    };
    for (const Case &testCase : cases) {
        const CommandResult result = run(testCase.arguments);
        EXPECT_EQ(result.status, testCase.status) << testCase.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(testCase.message)) << result.err.toStdString();
    }
    // None of the refused commands may have removed any entry.
    for (const UninstallEntry &entry : entries)
        EXPECT_TRUE(exists(entry)) << entryKeyPath(entry);
}

} // namespace
