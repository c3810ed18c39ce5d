// The registry cleaner on prefixes that Wine itself made and changed: a fresh prefix has nothing
// to report, a real installer's program whose folder was deleted is found everywhere it left a
// reference and goes in one fix, and reading while Wine runs says so. Runs the built `nimbra`
// (NIMBRA_PROGRAM) on copies of the fresh prefix (NIMBRA_INTEROP_PREFIX); the installer is built
// here with makensis.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/WineProcess.h"

#include <memory>
#include <string>

namespace {

// Every category, named, so that those scanned only on request are scanned too.
const QStringList allCategories = {
        "ActiveX and COM", "Application Info", "Application Paths",   "Software Setting",
        "Startup",         "System Drivers",   "Missing Shared DLLs", "Sound Events",
        "History List",    "Windows Fonts",    "Help Files",          "Unused File Extensions",
        "Installer",       "Windows Services",
};

// Repeats --category once for each of the 14 names, in list order.
QStringList categoryArguments()
{
    QStringList arguments;
    for (const QString &category : allCategories)
        arguments << "--category" << category;
    return arguments;
}

// The suite shares the program path, the path of the fresh prefix, and one temporary folder that
// holds every test's prefix copy and nimbra's data folder.
class RegistryWineInterop : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_program = qEnvironmentVariable("NIMBRA_PROGRAM");
        s_freshPrefix = qEnvironmentVariable("NIMBRA_INTEROP_PREFIX");
        // The copies go beside the fresh prefix, in its parent folder, and are removed with the
        // QTemporaryDir when TearDownTestSuite resets it.
        s_copies = std::make_unique<QTemporaryDir>(QFileInfo(s_freshPrefix).absolutePath() +
                                                   "/cleaner-wine-XXXXXX");
    }
    static void TearDownTestSuite() { s_copies.reset(); }

    // The environment is checked here rather than in SetUpTestSuite, so each test fails with its
    // own message when a variable or the fresh prefix is missing.
    void SetUp() override
    {
        ASSERT_FALSE(s_program.isEmpty()) << "NIMBRA_PROGRAM is not set";
        ASSERT_TRUE(QFileInfo(s_freshPrefix + "/system.reg").isFile())
                << "no fresh prefix at NIMBRA_INTEROP_PREFIX=" << s_freshPrefix.toStdString();
        ASSERT_TRUE(s_copies && s_copies->isValid());
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void; a failed copy still marks the test failed. Each test passes its own name, so
    // copies never share a folder.
    static QString copyPrefix(const QString &name)
    {
        const QString copy = s_copies->filePath(name);
        EXPECT_TRUE(copyWinePrefix(s_freshPrefix, copy));
        return copy;
    }

    // XDG_DATA_HOME points into the suite's temporary folder, so nimbra's data files stay out of
    // the user's home. All tests in the suite share that folder.
    static ProcessOutput nimbra(const QString &prefix, const QStringList &arguments)
    {
        QProcessEnvironment extra;
        extra.insert("XDG_DATA_HOME", s_copies->filePath("data"));
        return runInPrefix(prefix, s_program, QStringList{"--prefix", prefix} + arguments, extra);
    }

    // Output that is not a JSON object gives an empty object, which problemKeys reads as no
    // problems. For this reason the tests also check the exit status.
    static QJsonObject json(const ProcessOutput &output)
    {
        return QJsonDocument::fromJson(output.out.toUtf8()).object();
    }

    // Collects each problem's registryKey in report order; a problem without one contributes an
    // empty string.
    static QStringList problemKeys(const ProcessOutput &output)
    {
        QStringList keys;
        for (const QJsonValue &value : json(output).value("problems").toArray())
            keys.append(value.toObject().value("registryKey").toString());
        return keys;
    }

    static inline QString s_program;
    static inline QString s_freshPrefix;
    static inline std::unique_ptr<QTemporaryDir> s_copies;
};

// The fresh prefix as it is, and with Wine's raster fonts where Wine loads them from.
class FreshPrefix : public RegistryWineInterop, public testing::WithParamInterface<bool>
{};

// The parameter chooses both the copy's folder name and whether the raster font files are added
// first.
TEST_P(FreshPrefix, HasNothingToReport)
{
    const bool withWineFonts = GetParam();
    const QString prefix = copyPrefix(withWineFonts ? "fresh-fonts" : "fresh");
    if (withWineFonts) {
        const QString fonts = prefix + "/drive_c/windows/Fonts";
        ASSERT_TRUE(QDir().mkpath(fonts));
        // The files Wine's font package has for the code page's raster fonts.
        for (const char *name : {"coure.fon", "sserife.fon", "smalle.fon"}) {
            QFile file(fonts + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Each file holds only the two bytes MZ.
            file.write("MZ");
        }
    }
    // Naming every category also scans those that a plain scan leaves out.
    const ProcessOutput every =
            nimbra(prefix, QStringList{"--json", "registry", "scan"} + categoryArguments());
    ASSERT_EQ(every.status, 0) << every.err.toStdString();
    EXPECT_EQ(problemKeys(every), QStringList()) << every.out.toStdString();

    // Without --json the summary line is compared exactly.
    const ProcessOutput plain = nimbra(prefix, {"registry", "scan"});
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    EXPECT_EQ(plain.out.trimmed(), "0 problems found");
}

// Names the two instances after the parameter, so a failure shows which prefix was scanned.
INSTANTIATE_TEST_SUITE_P(RegistryCleaner, FreshPrefix, testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "WithWineFonts" : "WithoutWineFonts");
                         });

// A small installer as program vendors write them: its program, an uninstaller, an uninstall
// entry, a run value, a program path and a file type.
const char installerScript[] = R"(Unicode true
Target amd64-unicode
Name "XyzDoc Editor"
OutFile "setup.exe"
InstallDir "$PROGRAMFILES64\XyzDoc Editor"
RequestExecutionLevel admin
SilentInstall silent
Section
  SetRegView 64
  SetOutPath "$INSTDIR"
  File "xyzdoc.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\XyzDoc" "DisplayName" "XyzDoc Editor"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\XyzDoc" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\XyzDoc" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\XyzDoc" "DisplayIcon" "$INSTDIR\xyzdoc.exe,0"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Run" "XyzDoc" '"$INSTDIR\xyzdoc.exe" /tray'
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\App Paths\xyzdoc.exe" "" "$INSTDIR\xyzdoc.exe"
  WriteRegStr HKLM "Software\Classes\.xyzdoc" "" "XyzDoc.Document"
  WriteRegStr HKLM "Software\Classes\XyzDoc.Document" "" "XyzDoc Document"
  WriteRegStr HKLM "Software\Classes\XyzDoc.Document\DefaultIcon" "" "$INSTDIR\xyzdoc.exe,1"
  WriteRegStr HKLM "Software\Classes\XyzDoc.Document\shell\open\command" "" '"$INSTDIR\xyzdoc.exe" "%1"'
SectionEnd
Section "Uninstall"
  RMDir /r "$INSTDIR"
SectionEnd
)";

TEST_F(RegistryWineInterop, AProgramWhoseFolderWasDeletedGoesInOneFix)
{
    const QString makensis = QStandardPaths::findExecutable("makensis");
    // The installer is built during the test, so the test fails here when makensis is not on the
    // PATH.
    ASSERT_FALSE(makensis.isEmpty()) << "makensis (Debian's nsis) is not installed";
    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    QFile script(build.filePath("setup.nsi"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(installerScript);
    script.close();
    // Any file will do as the program: nothing starts it.
    ASSERT_TRUE(QFile::copy(script.fileName(), build.filePath("xyzdoc.exe")));
    const ProcessOutput made = runInPrefix(build.path(), makensis, {"-V2", script.fileName()});
    ASSERT_EQ(made.status, 0) << made.out.toStdString() << made.err.toStdString();

    const QString prefix = copyPrefix("installed");
    const ProcessOutput installed = runWine(prefix, {build.filePath("setup.exe"), "/S"});
    ASSERT_EQ(installed.status, 0) << installed.err.toStdString();
    const QString folder = prefix + "/drive_c/Program Files/XyzDoc Editor";
    // The uninstaller in the install folder shows the silent install finished.
    ASSERT_TRUE(QFileInfo(folder + "/uninstall.exe").isFile());

    // Before the folder is deleted, the program must be listed and the scan clean. This ties every
    // later problem to the deletion.
    const ProcessOutput before = nimbra(prefix, {"--json", "programs", "list"});
    ASSERT_TRUE(before.out.contains("XyzDoc Editor")) << before.out.toStdString();
    const ProcessOutput clean = nimbra(prefix, {"--json", "registry", "scan"});
    EXPECT_EQ(problemKeys(clean), QStringList()) << clean.out.toStdString();

    ASSERT_TRUE(QDir(folder).removeRecursively());
    const ProcessOutput found = nimbra(prefix, {"--json", "registry", "scan"});
    ASSERT_EQ(found.status, 0) << found.err.toStdString();
    // The installer wrote these under Software with the 64-bit view, so they appear under the
    // native SOFTWARE key.
    const QString hklm = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
    // Five keys are expected. The Run value is reported as Run\XyzDoc. The file type's keys appear
    // under HKEY_CLASSES_ROOT, and its open verb as shell\open rather than its command key. The
    // .xyzdoc extension key is not expected.
    const QStringList expected = {
            hklm + "Uninstall\\XyzDoc",
            hklm + "App Paths\\xyzdoc.exe",
            hklm + "Run\\XyzDoc",
            "HKEY_CLASSES_ROOT\\XyzDoc.Document\\DefaultIcon",
            "HKEY_CLASSES_ROOT\\XyzDoc.Document\\shell\\open",
    };
    // Both lists are sorted case-insensitively, so the comparison ignores report order and only
    // tests which keys were found.
    QStringList keys = problemKeys(found);
    keys.sort(Qt::CaseInsensitive);
    QStringList sortedExpected = expected;
    sortedExpected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(keys, sortedExpected) << found.out.toStdString();

    // --yes applies every reported fix without asking.
    const ProcessOutput fixed = nimbra(prefix, {"--json", "registry", "fix", "--yes"});
    ASSERT_EQ(fixed.status, 0) << fixed.out.toStdString() << fixed.err.toStdString();
    // A rescan and the programs list both confirm the fix. Wine's own reg query, which exits
    // nonzero for a missing key, then checks the registry directly.
    const ProcessOutput again = nimbra(prefix, {"--json", "registry", "scan"});
    EXPECT_EQ(problemKeys(again), QStringList()) << again.out.toStdString();
    const ProcessOutput after = nimbra(prefix, {"--json", "programs", "list"});
    ASSERT_EQ(after.status, 0) << after.err.toStdString();
    EXPECT_FALSE(after.out.contains("XyzDoc")) << after.out.toStdString();
    // Wine itself no longer finds the file type's verbs or icon; its description may stay.
    EXPECT_NE(runWine(prefix, {"reg", "query", "HKCR\\XyzDoc.Document\\shell"}).status, 0);
    EXPECT_NE(runWine(prefix, {"reg", "query", "HKCR\\XyzDoc.Document\\DefaultIcon"}).status, 0);
    EXPECT_NE(runWine(prefix,
                      {"reg", "query",
                       "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\XyzDoc"})
                      .status,
              0);
}

TEST_F(RegistryWineInterop, ReadingWhileWineRunsSaysSo)
{
    // A first scan with no wineserver running must carry no wineRunning field.
    const QString prefix = copyPrefix("running");
    const ProcessOutput quiet = nimbra(prefix, {"--json", "registry", "scan"});
    EXPECT_FALSE(json(quiet).contains("wineRunning"));

    // wineserver -p starts a server that stays up, so the three commands below all run while Wine
    // is running.
    ASSERT_EQ(runInPrefix(prefix, "wineserver", {"-p"}).status, 0);
    const ProcessOutput scanned = nimbra(prefix, {"--json", "registry", "scan"});
    const ProcessOutput listed = nimbra(prefix, {"programs", "list"});
    const ProcessOutput startup = nimbra(prefix, {"--json", "startup", "list"});
    // The server is killed and waited for before any assertion. A failing ASSERT would return
    // early and leave it running.
    runInPrefix(prefix, "wineserver", {"-k"});
    runInPrefix(prefix, "wineserver", {"-w"});

    EXPECT_EQ(scanned.status, 0);
    EXPECT_TRUE(json(scanned).value("wineRunning").toBool()) << scanned.out.toStdString();
    EXPECT_TRUE(json(scanned).contains("problems"));
    EXPECT_EQ(listed.status, 0);
    // The plain-text list must exit with 0 and still print the notice on the error stream.
    EXPECT_TRUE(listed.err.contains("wineserver -w")) << listed.err.toStdString();
    EXPECT_TRUE(listed.err.contains("last saved at")) << listed.err.toStdString();
    // A JSON list keeps its shape and the notice goes to the error stream.
    EXPECT_TRUE(QJsonDocument::fromJson(startup.out.toUtf8()).isArray());
    EXPECT_TRUE(startup.err.contains("wineserver -w")) << startup.err.toStdString();
}

} // namespace
