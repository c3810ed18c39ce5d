/*
 * Runs the nimbra command line against a fake home folder and checks three things: the prefixes
 * command, the --prefix and --all-prefixes selectors built on its ids, and removal of orphaned
 * prefixes. The fixture writes a Steam manifest for app 1091500 only. Its compatdata prefix
 * therefore counts as installed, while the one for 570, which holds a save file, counts as
 * orphaned. A Bottles bottle named Office is the third prefix. Each test calls runNimbra and
 * compares the exit status, the standard output or JSON, and what is left on disk.
 */
#include <FakeWineServer.h>
#include <ManagerHome.h>
#include <NimbraCommand.h>
#include <ScopedHostVariable.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Relative to the fake home; every Steam path in the fixture and the tests is built from it.
const std::string steam = ".local/share/Steam";

// Measures a folder's disk usage with du, giving the tests a figure that does not come from nimbra
// itself. The -s option sums the tree into one line and -B1 counts in one-byte blocks, so fscanf
// reads the total from the first field.
std::uint64_t duBytes(const std::string &folder)
{
    FILE *pipe = ::popen(("du -s -B1 --one-file-system '" + folder + "'").c_str(), "r");
    unsigned long long bytes = 0;
    // A failed popen, or output that does not start with a number, both yield 0; pclose runs only
    // for a pipe that was opened.
    if (!pipe || std::fscanf(pipe, "%llu", &bytes) != 1)
        bytes = 0;
    if (pipe)
        ::pclose(pipe);
    return bytes;
}

// A home folder with an installed Steam game, an orphaned one holding a save, and a bottle, made
// the environment's home for the test.
class PrefixesCommandTest : public testing::Test
{
protected:
    PrefixesCommandTest()
    {
        // Only app 1091500 gets a manifest; 570 has none, which is what makes its prefix orphaned
        // in the tests below.
        m_home.write(steam + "/steamapps/appmanifest_1091500.acf",
                     "\"AppState\"\n{\n\t\"appid\"\t\t\"1091500\"\n\t\"name\"\t\t\"Test Game\"\n"
                     "\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"Test Game\"\n}\n");
        m_home.makePrefix(steam + "/steamapps/compatdata/1091500/pfx");
        m_home.makePrefix(steam + "/steamapps/compatdata/570/pfx");
        // The 200000-byte save is the only user file in any prefix, and it makes 570 the largest
        // prefix, so it sorts first in the JSON list.
        m_home.write(steam + "/steamapps/compatdata/570/pfx/drive_c/users/steamuser/Saved "
                             "Games/Slot1.sav",
                     std::string(200000, 's'));
        m_home.makePrefix(".local/share/bottles/bottles/Office");
    }

    // Absolute path of an app's compatdata folder inside the fake home; the prefix itself is its
    // pfx subfolder.
    std::string compatdata(const std::string &appId) const
    {
        return m_home.path(steam + "/steamapps/compatdata/" + appId);
    }

    ManagerHome m_home;
    // HOME points at the fake home and the variables below are given no value, so prefixes are
    // looked for only in the default places under that home.
    ScopedHostVariable m_homeVariable{"HOME", m_home.home()};
    ScopedHostVariable m_data{"XDG_DATA_HOME", std::nullopt};
    ScopedHostVariable m_config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedHostVariable m_winePrefix{"WINEPREFIX", std::nullopt};
    ScopedHostVariable m_winePrefixes{"WINE_PREFIXES", std::nullopt};
    ScopedHostVariable m_bottlePath{"CX_BOTTLE_PATH", std::nullopt};
};

TEST_F(PrefixesCommandTest, JsonListsEveryPrefixLargestFirstWithItsFacts)
{
    const CommandResult result = runNimbra({QStringLiteral("--json"), QStringLiteral("prefixes")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonArray prefixes =
            QJsonDocument::fromJson(result.out.toUtf8()).object().value("prefixes").toArray();
    // Three prefixes: both Steam ones, orphaned or not, and the bottle.
    ASSERT_EQ(prefixes.size(), 3);

    const QJsonObject orphan = prefixes.at(0).toObject();
    EXPECT_EQ(orphan.value("id").toString(), "steam:570");
    EXPECT_EQ(orphan.value("source").toString(), "Steam");
    EXPECT_EQ(orphan.value("path").toString().toStdString(), compatdata("570") + "/pfx");
    EXPECT_EQ(orphan.value("arch").toString(), "win64");
    EXPECT_EQ(orphan.value("windowsVersion").toString(), "Windows 7");
    // The size is compared against du on the whole compatdata folder, not only its pfx subfolder.
    EXPECT_EQ(orphan.value("sizeBytes").toDouble(), double(duBytes(compatdata("570"))));
    EXPECT_TRUE(orphan.value("cleanableBytes").isDouble());
    EXPECT_FALSE(orphan.value("lastUsed").toString().isEmpty());
    EXPECT_EQ(orphan.value("running"), QJsonValue(false));
    EXPECT_EQ(orphan.value("installed"), QJsonValue(false));
    EXPECT_EQ(orphan.value("orphaned"), QJsonValue(true));
    // userFiles gives paths relative to drive_c with each file's size; here the single save
    // written by the fixture.
    const QJsonArray userFiles = orphan.value("userFiles").toArray();
    ASSERT_EQ(userFiles.size(), 1);
    EXPECT_EQ(userFiles.at(0).toObject().value("path").toString(),
              "users/steamuser/Saved Games/Slot1.sav");
    EXPECT_EQ(userFiles.at(0).toObject().value("bytes").toDouble(), 200000);

    // The remaining entries must keep the largest-first order and, being neither orphaned, list no
    // user files.
    for (qsizetype i = 1; i < prefixes.size(); ++i) {
        const QJsonObject prefix = prefixes.at(i).toObject();
        EXPECT_LE(prefix.value("sizeBytes").toDouble(),
                  prefixes.at(i - 1).toObject().value("sizeBytes").toDouble());
        EXPECT_EQ(prefix.value("orphaned"), QJsonValue(false));
        EXPECT_TRUE(prefix.value("userFiles").toArray().isEmpty());
    }
}

TEST_F(PrefixesCommandTest, IdsAreListedForCompletionAndAcceptedByPrefix)
{
    const CommandResult ids = runNimbra({QStringLiteral("prefixes"), QStringLiteral("--ids")});
    // Ids come one per line as source, colon and name, in this order rather than by size.
    EXPECT_EQ(ids.out, "steam:1091500\nsteam:570\nbottles:Office\n");

    // An id from that list selects its prefix for other commands: a Steam prefix for machine, and
    // a bottle for disk analyze.
    const CommandResult opened =
            runNimbra({QStringLiteral("--prefix"), QStringLiteral("steam:1091500"),
                       QStringLiteral("--json"), QStringLiteral("machine")});
    EXPECT_EQ(opened.status, 0) << opened.err.toStdString();
    EXPECT_TRUE(opened.out.contains(QString::fromStdString(compatdata("1091500") + "/pfx")))
            << opened.out.toStdString();
    const CommandResult analyzed =
            runNimbra({QStringLiteral("--prefix"), QStringLiteral("bottles:Office"),
                       QStringLiteral("disk"), QStringLiteral("analyze")});
    EXPECT_EQ(analyzed.status, 0) << analyzed.err.toStdString();

    // An id that matches no prefix fails with status 1 and names the id on standard error.
    const CommandResult unknown = runNimbra(
            {QStringLiteral("--prefix"), QStringLiteral("steam:42"), QStringLiteral("machine")});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains("no prefix has the id steam:42")) << unknown.err.toStdString();
}

TEST_F(PrefixesCommandTest, RemoveMovesOnlyAnOrphanToTheTrashAndOnlyWithYes)
{
    // Without --yes, removal is a usage error with status 2, and the prefix stays in place.
    const CommandResult withoutYes = runNimbra(
            {QStringLiteral("prefixes"), QStringLiteral("remove"), QStringLiteral("steam:570")});
    EXPECT_EQ(withoutYes.status, 2);
    EXPECT_TRUE(fs::exists(compatdata("570")));

    // A prefix whose game is installed is refused with status 1, even with --yes.
    const CommandResult installed =
            runNimbra({QStringLiteral("prefixes"), QStringLiteral("remove"),
                       QStringLiteral("steam:1091500"), QStringLiteral("--yes")});
    EXPECT_EQ(installed.status, 1);
    EXPECT_TRUE(installed.err.contains("not orphaned")) << installed.err.toStdString();
    EXPECT_TRUE(fs::exists(compatdata("1091500")));

    const CommandResult removed = runNimbra({QStringLiteral("prefixes"), QStringLiteral("remove"),
                                             QStringLiteral("steam:570"), QStringLiteral("--yes")});
    ASSERT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_FALSE(fs::exists(compatdata("570")));
    // The orphan goes into the trash under the fake home: its tree lands in files/570 and a
    // 570.trashinfo record in info.
    EXPECT_TRUE(fs::exists(m_home.path(".local/share/Trash/files/570/pfx/system.reg")));
    EXPECT_TRUE(fs::exists(m_home.path(".local/share/Trash/info/570.trashinfo")));
    // The output names the save file that went to the trash with the prefix.
    EXPECT_TRUE(removed.out.contains("Saved Games/Slot1.sav")) << removed.out.toStdString();
}

TEST_F(PrefixesCommandTest, AllPrefixesAnalyzesEachPrefixButTheRunningOneAndTotals)
{
    // 5000 bytes in the bottle's Temp folder make the analyzed total reach at least 5000.
    m_home.write(".local/share/bottles/bottles/Office/drive_c/users/" + ManagerHome::windowsUser() +
                         "/Temp/a.tmp",
                 std::string(5000, 'a'));
    // A fake Wine server in the per-user /tmp folder for the installed game's prefix makes nimbra
    // treat that prefix as running, so the analysis must skip it.
    const FakeWineServer server("/tmp/.wine-" + std::to_string(::getuid()) + "/" +
                                FakeWineServer::folderName(compatdata("1091500") + "/pfx"));
    const CommandResult result =
            runNimbra({QStringLiteral("--all-prefixes"), QStringLiteral("--json"),
                       QStringLiteral("disk"), QStringLiteral("analyze")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(result.out.toUtf8()).object();
    const QJsonArray blocks = document.value("prefixes").toArray();
    ASSERT_EQ(blocks.size(), 3);
    double total = 0;
    for (const QJsonValue &value : blocks) {
        const QJsonObject block = value.toObject();
        // The running prefix gets a skip reason and no result, and its bytes stay out of the sum.
        if (block.value("id") == QJsonValue("steam:1091500")) {
            EXPECT_TRUE(block.value("skipped").toString().contains("Wine server runs"));
            EXPECT_FALSE(block.contains("result"));
            continue;
        }
        EXPECT_TRUE(block.value("result").toObject().value("items").isArray());
        total += block.value("bytes").toDouble();
    }
    // totalBytes must equal the sum over the analyzed prefixes only.
    EXPECT_EQ(document.value("totalBytes").toDouble(), total);
    EXPECT_GE(total, 5000);

    const CommandResult text = runNimbra(
            {QStringLiteral("--all-prefixes"), QStringLiteral("disk"), QStringLiteral("analyze")});
    // The text form counts two prefixes because the server is still alive, so one of the three is
    // still skipped.
    EXPECT_TRUE(text.out.contains("== total over 2 prefixes")) << text.out.toStdString();
    const CommandResult wrongCommand =
            runNimbra({QStringLiteral("--all-prefixes"), QStringLiteral("machine")});
    // --all-prefixes combined with machine is refused as a usage error with status 2.
    EXPECT_EQ(wrongCommand.status, 2);
}

} // namespace
