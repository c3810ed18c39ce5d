/*
 * Runs the nimbra command line against a prefix that holds two keys without values under Software
 * and an empty class, then checks the text and JSON output of registry scan. It also checks that
 * registry fix needs --yes and deletes only what the category and key filters pick, and the exit
 * codes for unknown filters. A last test checks the warning given when a wineserver seems to be
 * running for the prefix. The fixture gives each test its own data home and prefix, and SetUp
 * installs the keys before any command runs.
 */
#include "RegistryTestPrefix.h"

#include <CommandLine.h>
#include <FakeWineServer.h>
#include <NimbraCommand.h>
#include <TemporaryDataHome.h>

#include <reference_checks/RegistryKey.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

const QString software = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\");

class RegistryCleanerCommand : public testing::Test
{
protected:
    // Keys with no values: the scan reports A and B as No RegKey and EmptyClass as an Invalid
    // ProgID File.
    void SetUp() override
    {
        m_prefix.machineKey("Software\\A");
        m_prefix.machineKey("Software\\B");
        m_prefix.machineKey("Software\\Classes\\EmptyClass");
        m_prefix.install();
    }

    CommandResult run(const QStringList &arguments) const
    {
        return runNimbra(m_prefix.prefix(), arguments);
    }

    static bool keyExists(const QString &path)
    {
        return reference_checks::RegistryKey(path).status() ==
               reference_checks::RegistryKey::NoError;
    }

    TemporaryDataHome m_data;
    RegistryTestPrefix m_prefix;
};

TEST_F(RegistryCleanerCommand, ScanGroupsByCategoryInScanOrder)
{
    const CommandResult result = run({"registry", "scan"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // Categories follow scan order, each problem is indented under its category heading, and the
    // output ends with a total line.
    EXPECT_EQ(result.out.toStdString(), "Software Setting (2)\n"
                                        "  No RegKey: HKEY_LOCAL_MACHINE\\SOFTWARE\\A\n"
                                        "  No RegKey: HKEY_LOCAL_MACHINE\\SOFTWARE\\B\n"
                                        "ActiveX and COM (1)\n"
                                        "  Invalid ProgID File: HKEY_CLASSES_ROOT\\EmptyClass\n"
                                        "3 problems found\n");
}

TEST_F(RegistryCleanerCommand, ScanJsonCountsEachCategoryAndTheTotal)
{
    const CommandResult result = run({"--json", "registry", "scan"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(result.out.toUtf8()).object();
    // The categories array keeps the same order as the text output, and the total is an object
    // rather than a bare number.
    EXPECT_EQ(object.value("categories").toArray(),
              QJsonArray({QJsonObject{{"category", "Software Setting"}, {"problems", 2}},
                          QJsonObject{{"category", "ActiveX and COM"}, {"problems", 1}}}));
    EXPECT_EQ(object.value("total").toObject(), QJsonObject({{"problems", 3}}));
}

TEST_F(RegistryCleanerCommand, ScanJsonHasTheRecordsFields)
{
    // The category filter matches whatever the letter case, as "software setting" selects Software
    // Setting.
    const CommandResult result =
            run({"--json", "registry", "scan", "--category", "software setting"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonArray problems =
            QJsonDocument::fromJson(result.out.toUtf8()).object().value("problems").toArray();
    ASSERT_EQ(problems.size(), 2);
    // fixPath is the parent key and fixName the last path part, with removeKey true because the
    // whole key goes.
    EXPECT_EQ(problems.at(0).toObject(), QJsonObject({{"category", "Software Setting"},
                                                      {"problem", "No RegKey"},
                                                      {"registryKey", software + "A"},
                                                      {"fixPath", "HKEY_LOCAL_MACHINE\\SOFTWARE"},
                                                      {"fixName", "A"},
                                                      {"data", ""},
                                                      {"removeKey", true}}));
}

TEST_F(RegistryCleanerCommand, FixChangesNothingWithoutYes)
{
    // Exit status 2 without --yes, and both keys survive.
    const CommandResult result = run({"registry", "fix"});
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(keyExists(software + "A"));
    EXPECT_TRUE(keyExists(software + "B"));
}

TEST_F(RegistryCleanerCommand, FixDeletesTheChosenKeysAndNamesTheBackup)
{
    // The key filter is given in lower case and still matches HKEY_LOCAL_MACHINE\SOFTWARE\B.
    const CommandResult result = run({"--json", "registry", "fix", "--category", "Software Setting",
                                      "--key", "hkey_local_machine\\software\\b", "--yes"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(result.out.toUtf8()).object();
    const QJsonArray fixed = object.value("fixed").toArray();
    ASSERT_EQ(fixed.size(), 1);
    EXPECT_EQ(fixed.at(0).toObject().value("registryKey").toString(), software + "B");
    EXPECT_TRUE(object.value("failed").toArray().isEmpty());
    // The backup is written under the test's temporary data home.
    EXPECT_TRUE(object.value("backup").toString().startsWith(m_data.path()));
    EXPECT_TRUE(keyExists(software + "A"));
    EXPECT_FALSE(keyExists(software + "B"));
    EXPECT_TRUE(keyExists("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\EmptyClass"));
}

TEST_F(RegistryCleanerCommand, RefusesUnknownCategoriesAndKeys)
{
    // An unknown category or key on scan gives status 2. A fix naming a key that is not among the
    // problems gives status 1 and deletes nothing.
    EXPECT_EQ(run({"registry", "scan", "--category", "Nothing"}).status, 2);
    EXPECT_EQ(run({"registry", "scan", "--key", "X"}).status, 2);
    const CommandResult unknownKey = run({"registry", "fix", "--key", software + "Z", "--yes"});
    EXPECT_EQ(unknownKey.status, 1);
    EXPECT_TRUE(keyExists(software + "A"));
}

TEST_F(RegistryCleanerCommand, SaysWhenWineMayHoldNewerData)
{
    // With no server folder present, the JSON omits wineRunning and nothing is written to stderr.
    const CommandResult quiet = run({"--json", "registry", "scan"});
    EXPECT_FALSE(QJsonDocument::fromJson(quiet.out.toUtf8()).object().contains("wineRunning"));
    EXPECT_TRUE(quiet.err.isEmpty());

    // The folder is /tmp/.wine-<uid>/ plus a name derived from the prefix path. It lasts until the
    // end of the test, so both following runs see it.
    const std::string serverFolder = "/tmp/.wine-" + std::to_string(getuid()) + "/" +
                                     FakeWineServer::folderName(m_prefix.prefix().path());
    const FakeWineServer server(serverFolder);
    const CommandResult json = run({"--json", "registry", "scan"});
    EXPECT_EQ(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_TRUE(object.value("wineRunning").toBool());
    EXPECT_EQ(object.value("problems").toArray().size(), 3);
    const CommandResult text = run({"registry", "scan"});
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.endsWith("3 problems found\n")) << text.out.toStdString();
    // In text mode the scan still lists every problem, and the warning goes to stderr.
    EXPECT_TRUE(text.err.contains("wineserver -w")) << text.err.toStdString();
    EXPECT_TRUE(text.err.contains("last saved at")) << text.err.toStdString();
}

} // namespace
