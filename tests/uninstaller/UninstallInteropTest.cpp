// The Uninstaller page against Wine: a stand-in uninstaller, cross-compiled for Windows, lies in a
// copy of the test run's wineboot prefix with an uninstall entry naming it. Uninstall on the page
// starts it through Wine; it records the command line it got and waits until the test lets it go,
// so the test sees the page waiting while the window goes on running. It then deletes its own
// entry, as real uninstallers do, and the page lists the entries again.
//
// NIMBRA_INTEROP_PREFIX names the fresh prefix, NIMBRA_STAND_IN the stand-in program.
#include "UninstallWidgetPage.h"

#include "../support/WineProcess.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/Registry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int runTimeoutMs = 240000;

const char16_t standInKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                              u"NimbraStandIn";
const char16_t missingKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                              u"NimbraMissing";

// A command line with a quoted program, a quoted switch with blanks, a switch with quotes inside
// (which wine alone would quote otherwise) and a plain switch.
const QString standInCommand = QStringLiteral(
        R"("C:\Program Files\Nimbra Stand In\uninst.exe" /S "/D=C:\Program Files\a b" /X="q r" /removeentry)");

} // namespace

class UninstallInteropTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void uninstallRunsTheCommandThroughWineWhileThePageWaits();
    void anUninstallerThatCannotStartIsReported();

private:
    void addEntry(const char16_t *key, const QString &name, const QString &command);
    int rowOf(const UninstallWidgetPage &page, const QString &name) const;
    void selectAndUninstall(UninstallWidgetPage &page, const QString &name);

    std::unique_ptr<QTemporaryDir> m_work;
    QString m_prefix;
    QString m_standInFolder;
    QStringList m_reports;
};

void UninstallInteropTest::initTestCase()
{
    const QString fresh = qEnvironmentVariable("NIMBRA_INTEROP_PREFIX");
    const QString standIn = qEnvironmentVariable("NIMBRA_STAND_IN");
    QVERIFY2(QFileInfo(fresh + "/system.reg").isFile(), "no fresh prefix");
    QVERIFY2(QFileInfo(standIn).isFile(), "no stand-in uninstaller");
    m_work = std::make_unique<QTemporaryDir>(QFileInfo(fresh).absolutePath() + "/uninstall-XXXXXX");
    QVERIFY(m_work->isValid());
    m_prefix = m_work->filePath("prefix");
    QVERIFY(copyWinePrefix(fresh, m_prefix));
    m_standInFolder = m_prefix + "/drive_c/Program Files/Nimbra Stand In";
    QVERIFY(QDir().mkpath(m_standInFolder));
    QVERIFY(QFile::copy(standIn, m_standInFolder + "/uninst.exe"));

    // The programs the page starts run on this prefix, quietly and without a display.
    qputenv("WINEPREFIX", m_prefix.toLocal8Bit());
    qputenv("WINEDEBUG", "-all");
    qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_DATA_HOME", m_work->filePath("data").toLocal8Bit());

    std::string error;
    auto machine = platform::openPrefixMachine(m_prefix.toStdString(), &error);
    QVERIFY2(machine, error.c_str());
    platform::Machine::install(std::move(machine));
    addEntry(standInKey, "Nimbra Stand In", standInCommand);
    addEntry(missingKey, "Nimbra Missing", R"("C:\Program Files\Nimbra Missing\uninst.exe" /S)");
}

void UninstallInteropTest::cleanupTestCase()
{
    if (!m_prefix.isEmpty())
        runInPrefix(m_prefix, "wineserver", {"-w"});
}

void UninstallInteropTest::addEntry(const char16_t *key, const QString &name,
                                    const QString &command)
{
    std::unique_ptr<platform::RegistryKey> entry;
    platform::Registry &registry = platform::Machine::current().registry();
    QCOMPARE(registry.create(platform::RegistryHive::LocalMachine, key, entry),
             platform::RegistryStatus::Success);
    QCOMPARE(entry->setString(u"DisplayName", name.toStdU16String()),
             platform::RegistryStatus::Success);
    QCOMPARE(entry->setString(u"UninstallString", command.toStdU16String()),
             platform::RegistryStatus::Success);
}

int UninstallInteropTest::rowOf(const UninstallWidgetPage &page, const QString &name) const
{
    const auto *tree = page.findChild<QTreeWidget *>("treeWidget");
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->text(0) == name)
            return row;
    }
    return -1;
}

void UninstallInteropTest::selectAndUninstall(UninstallWidgetPage &page, const QString &name)
{
    auto *tree = page.findChild<QTreeWidget *>("treeWidget");
    const int row = rowOf(page, name);
    QVERIFY2(row >= 0, qPrintable(name + " is not listed"));
    tree->setCurrentItem(tree->topLevelItem(row));
    auto *button = page.findChild<QPushButton *>("pushButtonUninstall");
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void UninstallInteropTest::uninstallRunsTheCommandThroughWineWhileThePageWaits()
{
    UninstallWidgetPage page(nullptr);
    page.setQuestion([](const QString &) { return true; });
    page.setReport([this](const QString &text) { m_reports.append(text); });
    page.show();
    QFile hold(m_standInFolder + "/hold");
    QVERIFY(hold.open(QIODevice::WriteOnly));
    hold.close();

    selectAndUninstall(page, "Nimbra Stand In");
    QVERIFY(page.uninstallerRunning());
    QVERIFY(!page.isEnabled());
    QCOMPARE(page.cursor().shape(), Qt::WaitCursor);

    // The window's event loop runs on while the uninstaller does.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_standInFolder + "/commandline.txt"), runTimeoutMs);
    QVERIFY(page.uninstallerRunning());
    QVERIFY(!page.isEnabled());
    QVERIFY(ticks > 0);
    QVERIFY(hold.remove());

    QTRY_VERIFY_WITH_TIMEOUT(!page.uninstallerRunning(), runTimeoutMs);
    QVERIFY(page.isEnabled());
    QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
    QVERIFY2(m_reports.isEmpty(), qPrintable(m_reports.join('\n')));
    QFile recorded(m_standInFolder + "/commandline.txt");
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(recorded.readAll()), standInCommand);
    // The stand-in deleted its entry through Wine; the list read afterwards no longer has it.
    QCOMPARE(rowOf(page, "Nimbra Stand In"), -1);
    QVERIFY(rowOf(page, "Nimbra Missing") >= 0);
}

void UninstallInteropTest::anUninstallerThatCannotStartIsReported()
{
    UninstallWidgetPage page(nullptr);
    page.setQuestion([](const QString &) { return true; });
    page.setReport([this](const QString &text) { m_reports.append(text); });
    m_reports.clear();
    selectAndUninstall(page, "Nimbra Missing");
    QTRY_VERIFY_WITH_TIMEOUT(!page.uninstallerRunning(), runTimeoutMs);
    QCOMPARE(m_reports.size(), 1);
    QVERIFY(rowOf(page, "Nimbra Missing") >= 0);
    QVERIFY(page.isEnabled());
}

QTEST_MAIN(UninstallInteropTest)
#include "UninstallInteropTest.moc"
