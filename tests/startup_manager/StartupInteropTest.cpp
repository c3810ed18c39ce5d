// Runs the built `nimbra startup` on copies of a prefix that Wine's own wineboot made: entries that
// Wine's `reg add` wrote and links that Wine's IShellLinkW saved are listed, what `add` writes
// reads back through `wine reg query`, and `run` starts a Windows program with the arguments of
// its entry.
//
// NIMBRA_PROGRAM names the program, NIMBRA_INTEROP_PREFIX the fresh prefix and
// NIMBRA_STARTUP_PROGRAMS the folder of the cross-compiled MakeLink.exe and ArgsProbe.exe.

#include "../support/WineProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The HKCU Run key as `reg` and `nimbra` take it; it is also the exact section text that the JSON
// listing must report for entries of this key.
const QString userRun =
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
// The folder name holds a space, so a command line naming the probe unquoted splits differently
// from a quoted one, which is what the Quoted and Unquoted entries tell apart.
const QString probeFolder = QStringLiteral("C:\\Program Files\\Probe Dir");
// SetUp copies ArgsProbe.exe to this path in every prefix copy, so entries that point here are
// listed as present, not missing.
const QString probe = probeFolder + QStringLiteral("\\ArgsProbe.exe");

class StartupInterop : public testing::Test
{
protected:
    // Reads the three variables once for the whole suite and makes one temporary folder beside the
    // fresh prefix, where QTemporaryDir replaces the XXXXXX. The checks on these values are in
    // SetUp, so a missing variable fails each test instead of the suite setup.
    static void SetUpTestSuite()
    {
        s_program = qEnvironmentVariable("NIMBRA_PROGRAM");
        s_freshPrefix = qEnvironmentVariable("NIMBRA_INTEROP_PREFIX");
        s_programs = qEnvironmentVariable("NIMBRA_STARTUP_PROGRAMS");
        s_copies = std::make_unique<QTemporaryDir>(QFileInfo(s_freshPrefix).absolutePath() +
                                                   "/startup-copies-XXXXXX");
    }

    // Destroying the QTemporaryDir removes its folder and, with it, every prefix copy and its
    // `-data` folder.
    static void TearDownTestSuite() { s_copies.reset(); }

    // Each test gets its own copy named after the test, so registry and link changes made by one
    // test never reach another; a failed ASSERT here stops the test before its body runs.
    void SetUp() override
    {
        ASSERT_FALSE(s_program.isEmpty()) << "NIMBRA_PROGRAM is not set";
        ASSERT_TRUE(QFileInfo(s_freshPrefix + "/system.reg").isFile())
                << "no fresh prefix at NIMBRA_INTEROP_PREFIX=" << s_freshPrefix.toStdString();
        ASSERT_TRUE(s_copies && s_copies->isValid());
        const QString name =
                QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        m_prefix = s_copies->filePath(name);
        ASSERT_TRUE(copyWinePrefix(s_freshPrefix, m_prefix));
        // Backups and the trash go beside the copy, never into the user's own folders.
        m_environment.insert("XDG_DATA_HOME", m_prefix + "-data");
        // The host folder that `probeFolder` names inside the copy's C: drive.
        const QString probeHost = m_prefix + "/drive_c/Program Files/Probe Dir";
        ASSERT_TRUE(QDir().mkpath(probeHost));
        ASSERT_TRUE(QFile::copy(s_programs + "/ArgsProbe.exe", probeHost + "/ArgsProbe.exe"));
    }

    ProcessOutput wine(const QStringList &arguments) const
    {
        return runWine(m_prefix, arguments, m_environment);
    }

    // Passes the copy with `--prefix` and also runs inside that prefix's environment, with the
    // XDG_DATA_HOME that SetUp set.
    ProcessOutput nimbra(const QStringList &arguments) const
    {
        return runInPrefix(m_prefix, s_program, QStringList{"--prefix", m_prefix} + arguments,
                           m_environment);
    }

    // Saves a link through Wine's IShellLinkW and returns its Windows path.
    QString makeLink(const QString &folder, const QString &name, const QString &target,
                     const QString &args) const
    {
        // MakeLink.exe takes a folder keyword such as "startup" or "common-startup", the link
        // name, the target and the arguments, and prints the link's Windows path; trimming drops
        // the line ending. EXPECT is used because an ASSERT cannot return from a function that
        // returns a value.
        const ProcessOutput output =
                wine({s_programs + "/MakeLink.exe", folder, name, target, args});
        EXPECT_EQ(output.status, 0) << output.err.toStdString();
        return output.out.trimmed();
    }

    QJsonArray listed() const
    {
        // If the output is not a JSON array, `array()` is empty and every later `contains` check
        // fails.
        const ProcessOutput output = nimbra({"--json", "startup", "list"});
        EXPECT_EQ(output.status, 0) << output.err.toStdString();
        return QJsonDocument::fromJson(output.out.toUtf8()).array();
    }

    // `contains` compares whole objects, so each listed entry must have exactly these five keys
    // and values to match.
    static QJsonObject entry(const QString &section, const QString &name, const QString &path,
                             const QString &args, bool missing = false)
    {
        return {{"section", section},
                {"name", name},
                {"path", path},
                {"args", args},
                {"missing", missing}};
    }

    static inline QString s_program;
    static inline QString s_freshPrefix;
    static inline QString s_programs;
    static inline std::unique_ptr<QTemporaryDir> s_copies;
    QString m_prefix;
    QProcessEnvironment m_environment;
};

TEST_F(StartupInterop, listsWhatWineWrote)
{
    ASSERT_EQ(wine({"reg", "add", userRun, "/v", "Quoted", "/t", "REG_SZ", "/d",
                    "\"" + probe + "\" /Start \"x y\"", "/f"})
                      .status,
              0);
    ASSERT_EQ(wine({"reg", "add", userRun, "/v", "Unquoted", "/t", "REG_SZ", "/d", probe + " /Tray",
                    "/f"})
                      .status,
              0);
    ASSERT_EQ(wine({"reg", "add", userRun, "/v", "Missing", "/t", "REG_SZ", "/d",
                    "C:\\nothere\\x.exe /s", "/f"})
                      .status,
              0);
    const QString link = makeLink("startup", "Probe.lnk", probe, "-a \"b c\"");
    makeLink("common-startup", "Dead.lnk", "C:\\nothere\\dead.exe", "");
    // The Startup folder is the link path cut at its last backslash, e.g. "X:\A\B\Probe.lnk" gives
    // "X:\A\B"; the listing names the section by this folder.
    const QString userStartup = link.left(link.lastIndexOf('\\'));

    const QJsonArray entries = listed();
    // A quoted command line keeps its quotes in `path`, while the unquoted one below is split
    // after the .exe and has none.
    EXPECT_TRUE(entries.contains(entry(userRun, "Quoted", "\"" + probe + "\"", "/Start \"x y\"")))
            << QJsonDocument(entries).toJson().toStdString();
    EXPECT_TRUE(entries.contains(entry(userRun, "Unquoted", probe, "/Tray")));
    EXPECT_TRUE(entries.contains(entry(userStartup, "Probe.lnk", probe, "-a \"b c\"")))
            << QJsonDocument(entries).toJson().toStdString();
    // Entries whose program is gone are listed, marked, so that they can be removed.
    EXPECT_TRUE(entries.contains(entry(userRun, "Missing", "C:\\nothere\\x.exe", "/s", true)))
            << QJsonDocument(entries).toJson().toStdString();
    // Dead.lnk is found by name alone because its folder, the common Startup folder, is not known
    // to the test; the flag ends true only if that entry is marked missing.
    bool deadListed = false;
    for (const QJsonValue &value : entries) {
        const QJsonObject object = value.toObject();
        if (object.value("name").toString() == "Dead.lnk")
            deadListed = object.value("missing").toBool();
    }
    EXPECT_TRUE(deadListed) << QJsonDocument(entries).toJson().toStdString();
}

TEST_F(StartupInterop, addedEntryReadsBackThroughWine)
{
    // "Bare" has no arguments; the query below expects its stored value to be the quoted path
    // followed by one space.
    ProcessOutput added = nimbra({"startup", "add", userRun, "Added", probe, "/A b"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    added = nimbra({"startup", "add", userRun, "Bare", probe});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();

    const ProcessOutput query = wine({"reg", "query", userRun});
    ASSERT_EQ(query.status, 0) << query.err.toStdString();
    // Wine's `reg` ends lines with CR LF; dropping the CRs lets whole lines be compared.
    const QStringList lines = QString(query.out).remove('\r').split('\n');
    EXPECT_TRUE(lines.contains("    Added    REG_SZ    \"" + probe + "\" /A b"))
            << query.out.toStdString();
    EXPECT_TRUE(lines.contains("    Bare    REG_SZ    \"" + probe + "\" "))
            << query.out.toStdString();

    // Aimed at a key that does not exist, add changes nothing and says so.
    const QString system = m_prefix + "/system.reg";
    // The bytes of system.reg before the refused add, so the test can prove that the file was not
    // rewritten at all.
    QFile before(system);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    const ProcessOutput refused =
            nimbra({"startup", "add",
                    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunEx", "X",
                    probe});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("does not exist")) << refused.err.toStdString();
    QFile after(system);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(StartupInterop, runStartsTheProgramWithItsArguments)
{
    ASSERT_EQ(wine({"reg", "add", userRun, "/v", "Probe", "/t", "REG_SZ", "/d",
                    "\"" + probe + "\" /Start \"x y\" z\\", "/f"})
                      .status,
              0);
    // The key and the name are given in other case than they were written, so `run` must find the
    // entry without regard to case.
    const ProcessOutput started = nimbra({"startup", "run", userRun.toLower(), "probe"});
    ASSERT_EQ(started.status, 0) << started.err.toStdString();

    // ArgsProbe writes this file after `run` has returned, so the test polls every 200 ms for up
    // to two minutes; `wineserver -w` then waits until the prefix's Wine processes have ended, so
    // the file is complete before it is read.
    const QString written = m_prefix + "/drive_c/argsprobe.txt";
    QDeadlineTimer deadline(120000);
    while (!QFile::exists(written) && !deadline.hasExpired())
        QThread::msleep(200);
    runInPrefix(m_prefix, "wineserver", {"-w"}, m_environment);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the program wrote nothing";
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    ASSERT_GE(lines.size(), 4) << lines.join('|').toStdString();
    // The first line of the file is not compared; the next three must be the arguments split as
    // Windows splits them, with the trailing backslash of "z\" kept.
    EXPECT_EQ(lines.mid(1, 3), (QStringList{"/Start", "x y", "z\\"}));
}

TEST_F(StartupInterop, removeTakesTheValueAndTheLinkAway)
{
    ASSERT_EQ(wine({"reg", "add", userRun, "/v", "Gone", "/t", "REG_SZ", "/d", "\"" + probe + "\"",
                    "/f"})
                      .status,
              0);
    const QString link = makeLink("startup", "Gone.lnk", probe, "");
    const QString userStartup = link.left(link.lastIndexOf('\\'));

    // Without --yes, remove exits with status 2 and, as the later checks show, the value is still
    // there for the run with --yes to remove.
    EXPECT_EQ(nimbra({"startup", "remove", userRun, "Gone"}).status, 2); // no --yes
    ProcessOutput removed = nimbra({"startup", "remove", userRun, "Gone", "--yes"});
    ASSERT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_TRUE(removed.out.contains("backup:")) << removed.out.toStdString();
    // The link is removed through its folder as section and its file name as entry name.
    removed = nimbra({"startup", "remove", userStartup, "Gone.lnk", "--yes"});
    ASSERT_EQ(removed.status, 0) << removed.err.toStdString();

    // Wine runs and finds neither (status 1 alone would also be Wine failing to start).
    const ProcessOutput value = wine({"reg", "query", userRun, "/v", "Gone"});
    EXPECT_EQ(value.status, 1) << value.err.toStdString();
    EXPECT_EQ(value.out, "\r\nreg: Unable to find the specified registry value\r\n");
    // The removed link is moved into the trash below the XDG_DATA_HOME that SetUp set beside the
    // copy.
    EXPECT_TRUE(QFile::exists(m_prefix + "-data/Trash/files/Gone.lnk"));
    const ProcessOutput listing = wine({"cmd", "/c", "dir", link});
    // `dir` fails on the missing link but still prints the folder header, which shows that the
    // folder exists and Wine ran, so the missing name is a real absence.
    EXPECT_EQ(listing.status, 1) << listing.err.toStdString();
    EXPECT_TRUE(listing.out.contains("Directory of " + userStartup, Qt::CaseInsensitive))
            << listing.out.toStdString();
    EXPECT_FALSE(listing.out.contains("Gone.lnk", Qt::CaseInsensitive));
}

} // namespace
