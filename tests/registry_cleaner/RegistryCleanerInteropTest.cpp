// The registry cleaner against a prefix that Wine's own wineboot made: what it finds there, and
// that after fixing everything it finds Wine still starts its programs and reads the rest of the
// registry. Runs the built `nimbra` (NIMBRA_PROGRAM) on copies of the fresh prefix
// (NIMBRA_INTEROP_PREFIX).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/WineProcess.h"

#include <memory>

namespace {

const QString fontList = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");

// Wine's defaults for the code page pair: bare raster font files that a prefix without Wine's
// own font package has nowhere (C:\windows\Fonts and Wine's data folder are empty).
const QStringList missingDefaultFonts = {"Courier", "MS Sans Serif", "MS Serif", "Small Fonts"};

class RegistryCleanerInterop : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_program = qEnvironmentVariable("NIMBRA_PROGRAM");
        s_freshPrefix = qEnvironmentVariable("NIMBRA_INTEROP_PREFIX");
        s_copies = std::make_unique<QTemporaryDir>(QFileInfo(s_freshPrefix).absolutePath() +
                                                   "/cleaner-copies-XXXXXX");
    }
    static void TearDownTestSuite() { s_copies.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(s_program.isEmpty()) << "NIMBRA_PROGRAM is not set";
        ASSERT_TRUE(QFileInfo(s_freshPrefix + "/system.reg").isFile())
                << "no fresh prefix at NIMBRA_INTEROP_PREFIX=" << s_freshPrefix.toStdString();
        ASSERT_TRUE(s_copies && s_copies->isValid());
    }

    static QString copyPrefix(const QString &name)
    {
        const QString copy = s_copies->filePath(name);
        EXPECT_TRUE(copyWinePrefix(s_freshPrefix, copy));
        return copy;
    }

    static ProcessOutput wine(const QString &prefix, const QStringList &arguments)
    {
        return runWine(prefix, arguments);
    }

    // Runs nimbra with its backups kept beside the copies.
    static ProcessOutput nimbra(const QString &prefix, const QStringList &arguments)
    {
        QProcessEnvironment extra;
        extra.insert("XDG_DATA_HOME", s_copies->filePath("data"));
        return runInPrefix(prefix, s_program, QStringList{"--prefix", prefix} + arguments, extra);
    }

    static QJsonObject json(const ProcessOutput &output)
    {
        return QJsonDocument::fromJson(output.out.toUtf8()).object();
    }

    // The value names Wine lists directly in a key; empty when it cannot read the key.
    static QStringList wineValueNames(const QString &prefix, const QString &key)
    {
        const ProcessOutput output = wine(prefix, {"reg", "query", key});
        QStringList names;
        if (output.status != 0)
            return names;
        for (const QString &line : output.out.split('\n')) {
            if (line.startsWith("    "))
                names.append(line.trimmed().section("    ", 0, 0));
        }
        return names;
    }

    static inline QString s_program;
    static inline QString s_freshPrefix;
    static inline std::unique_ptr<QTemporaryDir> s_copies;
};

// Wine registers raster fonts for its code page that a prefix without Wine's font package has
// nowhere; they are Wine's own, so the scan leaves them out while Wine still lists them.
TEST_F(RegistryCleanerInterop, WinesOwnFontsWithoutTheirFilesAreNotReported)
{
    const QString prefix = copyPrefix("fresh-fonts");
    const QStringList registered = wineValueNames(prefix, fontList);
    for (const QString &font : missingDefaultFonts)
        EXPECT_TRUE(registered.contains(font)) << font.toStdString();

    const ProcessOutput output = nimbra(prefix, {"--json", "registry", "scan"});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();
    EXPECT_TRUE(json(output).value("problems").toArray().isEmpty()) << output.out.toStdString();
}

TEST_F(RegistryCleanerInterop, AfterFixingEverythingWineStillRunsAndReadsTheRest)
{
    const QString prefix = copyPrefix("fix-all");
    const QString run = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    // Leftovers of a program that is gone.
    const QString appPath =
            "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gone.exe";
    ASSERT_EQ(wine(prefix, {"reg", "add", appPath, "/ve", "/d", "C:\\gone\\gone.exe", "/f"}).status,
              0);
    ASSERT_EQ(wine(prefix, {"reg", "add", run, "/v", "gone", "/d", "C:\\gone\\gone.exe", "/f"})
                      .status,
              0);
    ASSERT_EQ(
            wine(prefix, {"reg", "add", run, "/v", "kept", "/d", "C:\\windows\\notepad.exe", "/f"})
                    .status,
            0);
    const QStringList fontsBefore = wineValueNames(prefix, fontList);
    ASSERT_FALSE(fontsBefore.isEmpty());

    const ProcessOutput fixed = nimbra(prefix, {"--json", "registry", "fix", "--yes"});
    ASSERT_EQ(fixed.status, 0) << fixed.out.toStdString() << fixed.err.toStdString();
    const QJsonObject outcome = json(fixed);
    QStringList fixedKeys;
    for (const QJsonValue &value : outcome.value("fixed").toArray())
        fixedKeys.append(value.toObject().value("registryKey").toString());
    EXPECT_TRUE(fixedKeys.contains("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\"
                                   "CurrentVersion\\App Paths\\gone.exe"));
    EXPECT_TRUE(
            fixedKeys.contains("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
                               "Run\\gone"));
    EXPECT_TRUE(outcome.value("failed").toArray().isEmpty());
    EXPECT_TRUE(QFileInfo(outcome.value("backup").toString()).isFile());

    // A second scan finds nothing left.
    const ProcessOutput again = nimbra(prefix, {"--json", "registry", "scan"});
    EXPECT_TRUE(json(again).value("problems").toArray().isEmpty()) << again.out.toStdString();

    // Wine reads what the fix did not name, and not what it did.
    EXPECT_EQ(wineValueNames(prefix, run), QStringList({"kept"}));
    QStringList fontsLeft = fontsBefore;
    for (const QString &key : fixedKeys) {
        if (key.startsWith(fontList + "\\"))
            fontsLeft.removeAll(key.mid(fontList.size() + 1));
    }
    EXPECT_EQ(wineValueNames(prefix, fontList), fontsLeft);
    const ProcessOutput gone = wine(prefix, {"reg", "query", appPath});
    EXPECT_EQ(gone.status, 1) << gone.err.toStdString();
    EXPECT_EQ(gone.out, "reg: Unable to find the specified registry key\r\n");

    // Wine's own programs still start.
    const ProcessOutput cmd = wine(prefix, {"cmd", "/c", "echo", "alive"});
    EXPECT_EQ(cmd.status, 0);
    EXPECT_TRUE(cmd.out.contains("alive"));
    const ProcessOutput winecfg = wine(prefix, {"winecfg", "/v"});
    EXPECT_EQ(winecfg.status, 0);
    EXPECT_FALSE(winecfg.out.trimmed().isEmpty());
    const QString exported = s_copies->filePath("fix-all-export.reg");
    const QString exportedWindows = "Z:" + QString(exported).replace('/', '\\');
    EXPECT_EQ(
            wine(prefix, {"regedit", "/E", exportedWindows, "HKEY_CURRENT_USER\\Software"}).status,
            0);
    EXPECT_GT(QFileInfo(exported).size(), 0);
    // A window program keeps running until it is ended: notepad on a virtual display, still
    // there when the time-out ends it.
    const ProcessOutput notepad =
            runInPrefix(prefix, "xvfb-run", {"-a", "timeout", "10", "wine", "notepad.exe"});
    runInPrefix(prefix, "wineserver", {"-k"});
    EXPECT_EQ(notepad.status, 124) << notepad.err.toStdString();
}

TEST_F(RegistryCleanerInterop, WhileAWineServerRunsTheFixDeletesNothing)
{
    const QString prefix = copyPrefix("server-running");
    ASSERT_EQ(
            wine(prefix, {"reg", "add",
                          "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gone.exe",
                          "/ve", "/d", "C:\\gone\\gone.exe", "/f"})
                    .status,
            0);
    QFile system(prefix + "/system.reg");
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    const QByteArray before = system.readAll();
    system.close();

    // A persistent server owns the registry until it is told to end.
    ASSERT_EQ(runInPrefix(prefix, "wineserver", {"-p"}).status, 0);
    const ProcessOutput fixed = nimbra(prefix, {"--json", "registry", "fix", "--yes"});
    runInPrefix(prefix, "wineserver", {"-k"});
    runInPrefix(prefix, "wineserver", {"-w"});

    EXPECT_EQ(fixed.status, 1);
    const QJsonObject outcome = json(fixed);
    EXPECT_TRUE(outcome.value("refusal").toString().contains("Wine server"))
            << fixed.out.toStdString();
    EXPECT_TRUE(outcome.value("fixed").toArray().isEmpty());
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    EXPECT_EQ(system.readAll(), before);
}

} // namespace
