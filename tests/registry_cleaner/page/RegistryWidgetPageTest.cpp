// The Registry page driven as a user drives it, on small test prefixes: categories, scans on the
// worker thread, stopping, the result list, the fix and its report, the detail dialog and
// translation.
#include "RegistryWidgetPage.h"
#include "FakeWineServer.h"
#include "RegDetailDialog.h"
#include "RegistryFiles.h"
#include "TemporaryDataHome.h"
#include "TestPrefix.h"

#include <reference_checks/RegistryKey.h>

#include <reference_checks/Sleep.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Generous ceiling for every wait on a scan. The stop and language tests deliberately slow the
// worker to several seconds, and a busy machine must not turn that into a failure.
constexpr int scanTimeoutMs = 60000;

const QString appPaths = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
const QString helpList = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\Help");

// Two programs whose files are gone (listed under "Application Paths") and the given number of
// help files that are gone (under "Help Files"), which come later in a scan.
std::string danglingEntries(int helpFiles)
{
    // Builds the machine hive body with two App Paths subkeys whose default value names a program
    // that is absent from the prefix, then one Help key. For example, danglingEntries(3) yields 2
    // + 3 = 5 problems, which is the "5" the scan test expects. Backslashes are doubled twice:
    // once for C++ and once for the registry file's own escaping.
    std::string body =
            "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\gone.exe] "
            "1700000000\n@=\"C:\\\\Gone\\\\gone.exe\"\n"
            "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\lost.exe] "
            "1700000000\n@=\"C:\\\\Lost\\\\lost.exe\"\n"
            "\n[Software\\\\Microsoft\\\\Windows\\\\Help] 1700000000\n";
    // Each pass adds one value named goneN.hlp under the Help key, numbered from 0, so the last
    // row of a three-file hive is gone2.hlp.
    for (int index = 0; index < helpFiles; ++index)
        body += "\"gone" + std::to_string(index) + ".hlp\"=\"C:\\\\NoHelp\"\n";
    return machineRegistryFile(body);
}

// A few words of a translation in the contexts the page uses.
class GermanTranslator final : public QTranslator
{
public:
    // Looks words up by "context|source text". A miss returns a null QString, which Qt takes as
    // "not translated" and so falls back to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Only four strings are known. Anything else, such as the category titles already listed
        // in the result tree, keeps its English text, and the language test checks exactly that.
        static const QHash<QString, QString> words{
                {"RegistryWidget|Fix Error", "Fehler beheben"},
                {"RegistryWidgetPage|Abort", "Abbrechen"},
                {"RegistryWidgetPage|Help Files", "Hilfedateien"},
                {"RegistryWidgetPage|Application Paths", "Anwendungspfade"},
        };
        return words.value(QString::fromLatin1(context) + '|' + QString::fromUtf8(sourceText));
    }
    // Nothing is loaded into this translator from a file, so it reports itself as non-empty
    // itself.
    bool isEmpty() const override { return false; }
};

} // namespace

// Drives one RegistryWidgetPage per test function on a fresh test prefix. Yes/no questions and
// notices are caught by callbacks rather than dialogs, so the tests never block on a message box.
class RegistryWidgetPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsIdle();
    void settingItemChecksEveryCategory();
    void scanWithNoCategoryFindsNothing();
    void scanListsCategoriesInScanOrder();
    void categoryClickChecksItsRows();
    void stopQuestion_data();
    void stopQuestion();
    void fixKeepsUncheckedRowsAndReportsFixed();
    void fixOnReadOnlyRegistryDeletesNothing();
    void damagedRegistryIsToldOnceAndNotScanned_data();
    void damagedRegistryIsToldOnceAndNotScanned();
    void detailDialogShowsTheRowsRecord();
    void languageChangeDuringScan();
    void scanWhileWineRunsSaysSo();
    void detailTextBreaksLines_data();
    void detailTextBreaksLines();

private:
    // Must run before makePage. The page reads the hive when it is made, as the damaged-registry
    // test shows by getting its notice without any click.
    void writeRegistry(int helpFiles) const
    {
        m_prefix->writeTopFile("system.reg", danglingEntries(helpFiles));
    }
    void makePage();
    void click(QPushButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }
    void waitForScanEnd() const;
    // Widgets are looked up by object name, so renaming one in the form turns these into null
    // pointers and crashes the test.
    QTreeWidget *results() const { return m_page->findChild<QTreeWidget *>("treeWidgetRight"); }
    QTreeWidget *categories() const { return m_page->findChild<QTreeWidget *>("treeWidgetLeft"); }
    QPushButton *scanButton() const { return m_page->findChild<QPushButton *>("pushButtonScan"); }
    QPushButton *fixButton() const { return m_page->findChild<QPushButton *>("pushButtonFix"); }
    // Text of a QLabel found by object name. Same null risk as the lookups above.
    QString label(const char *name) const { return m_page->findChild<QLabel *>(name)->text(); }
    int rowCount() const;

    TemporaryDataHome m_dataHome; // backups of the fixes go to a folder of the test's own
    // Replaced in init before each test function and each data row, so no test sees another's
    // hive.
    std::unique_ptr<TestPrefix> m_prefix;
    // Parent of the page. Resetting it deletes the page through Qt's parent ownership.
    std::unique_ptr<QWidget> m_window;
    // Non-owning. Cleared in cleanup together with the window that owns it.
    RegistryWidgetPage *m_page = nullptr;
    // Every text passed to the question callback, in order. Tests count it to prove a question was
    // asked exactly once.
    QStringList m_questions;
    // The answer the question callback gives. It is true unless a test changes it, so fixes
    // proceed without being told.
    bool m_answer = true;
    // Every text passed to the notice callback, used to check that errors are told once and only
    // when expected.
    QStringList m_notices;
};

// QtTest calls this before each test function and before each row of a data-driven one. Every run
// therefore starts with an installed prefix and empty records.
void RegistryWidgetPageTest::init()
{
    m_prefix = std::make_unique<TestPrefix>();
    m_prefix->install();
    m_questions.clear();
    m_notices.clear();
    m_answer = true;
}

// The window, and with it the page, goes before the prefix, so the page never outlives the files
// it was made on.
void RegistryWidgetPageTest::cleanup()
{
    m_window.reset();
    m_page = nullptr;
    m_prefix.reset();
}

// The callbacks stand in for the page's dialogs. show() is needed because several checks ask
// isVisible(), which is false for a widget that was never shown.
void RegistryWidgetPageTest::makePage()
{
    m_window = std::make_unique<QWidget>();
    m_page = new RegistryWidgetPage(m_window.get());
    // Records the question and answers with m_answer. Tests that want "No" set m_answer just
    // before the click that asks.
    m_page->setQuestion([this](const QString &text) {
        m_questions.append(text);
        return m_answer;
    });
    m_page->setNotice([this](const QString &text) { m_notices.append(text); });
    m_window->show();
}

// Waits for both the state and the end of the worker thread. ScanDone alone could be reached while
// the thread is still winding down. QTRY also spins the event loop, which lets the worker's queued
// results reach the tree.
void RegistryWidgetPageTest::waitForScanEnd() const
{
    QTRY_VERIFY_WITH_TIMEOUT(m_page->state() == ScanState::ScanDone && !m_page->workerRunning(),
                             scanTimeoutMs);
}

// Counts only problem rows, the children of the category nodes. With App Paths holding 2 and Help
// holding 3, the result is 5 rather than 7.
int RegistryWidgetPageTest::rowCount() const
{
    int rows = 0;
    for (int position = 0; position < results()->topLevelItemCount(); ++position)
        rows += results()->topLevelItem(position)->childCount();
    return rows;
}

// A fresh page with no scan run: Fix is off, the labels show the idle text, the progress labels
// are hidden, and "Setting" lists 14 categories.
void RegistryWidgetPageTest::startsIdle()
{
    makePage();
    QCOMPARE(m_page->state(), ScanState::Idle);
    QVERIFY(!fixButton()->isEnabled());
    QCOMPARE(scanButton()->text(), QString("Scan"));
    QVERIFY(label("group_label_1").contains("fantastic system"));
    QVERIFY(label("group_label_2").isEmpty());
    QVERIFY(label("group_label_3").isEmpty());
    QVERIFY(!m_page->findChild<QLabel *>("processBar")->isVisible());
    QVERIFY(!m_page->findChild<QLabel *>("currentItem")->isVisible());
    const QTreeWidgetItem *setting = categories()->topLevelItem(0);
    QCOMPARE(setting->text(0), QString("Setting"));
    QCOMPARE(setting->childCount(), 14);
    QCOMPARE(setting->child(0)->text(0), QString("ActiveX and COM"));
    QCOMPARE(setting->child(13)->text(0), QString("Windows Services"));
    // The user asks for the extensions and services.
    for (int index = 0; index < 14; ++index)
        QCOMPARE(setting->child(index)->checkState(0),
                 index == 11 || index == 13 ? Qt::Unchecked : Qt::Checked);
}

// Checking or unchecking the parent "Setting" and then clicking it is what pushes the state down.
// setCheckState alone does not, so every test emits itemClicked after changing a check.
void RegistryWidgetPageTest::settingItemChecksEveryCategory()
{
    makePage();
    QTreeWidgetItem *setting = categories()->topLevelItem(0);
    setting->setCheckState(0, Qt::Unchecked);
    emit categories()->itemClicked(setting, 0);
    for (int index = 0; index < 14; ++index)
        QCOMPARE(setting->child(index)->checkState(0), Qt::Unchecked);
    // A click on a category never changes "Setting", and a partly checked item changes nothing.
    setting->child(3)->setCheckState(0, Qt::Checked);
    emit categories()->itemClicked(setting->child(3), 0);
    QCOMPARE(setting->checkState(0), Qt::Unchecked);
    // PartiallyChecked is neither state, so the click leaves child 3 checked and child 4
    // unchecked.
    setting->setCheckState(0, Qt::PartiallyChecked);
    emit categories()->itemClicked(setting, 0);
    QCOMPARE(setting->child(3)->checkState(0), Qt::Checked);
    QCOMPARE(setting->child(4)->checkState(0), Qt::Unchecked);
}

// With no category chosen the scan still runs to ScanDone. It lists nothing, reports "0" under the
// found heading, and leaves Fix disabled.
void RegistryWidgetPageTest::scanWithNoCategoryFindsNothing()
{
    writeRegistry(3);
    makePage();
    QTreeWidgetItem *setting = categories()->topLevelItem(0);
    setting->setCheckState(0, Qt::Unchecked);
    emit categories()->itemClicked(setting, 0);
    click(scanButton());
    waitForScanEnd();
    QCOMPARE(results()->topLevelItemCount(), 0);
    QVERIFY(!fixButton()->isEnabled());
    QCOMPARE(label("group_label_2"), QString("Total Errors Found"));
    QCOMPARE(label("group_label_3"), QString("0"));
}

// A full scan of three help files, checking the page while scanning and after it ends.
void RegistryWidgetPageTest::scanListsCategoriesInScanOrder()
{
    writeRegistry(3);
    makePage();
    click(scanButton());
    // The scan runs on a worker thread, so the click returns at once with the page already
    // Scanning and the button turned into Abort.
    QCOMPARE(m_page->state(), ScanState::Scanning);
    QCOMPARE(scanButton()->text(), QString("Abort"));
    QVERIFY(!categories()->isEnabled());
    QVERIFY(!m_page->findChild<QGroupBox *>("groupBox_regHeadInfo")->isVisible());
    waitForScanEnd();

    // Categories appear in the order the scan reaches them, App Paths before Help. Category nodes
    // are listed only when they hold a problem.
    QCOMPARE(results()->topLevelItemCount(), 2);
    const QTreeWidgetItem *paths = results()->topLevelItem(0);
    const QTreeWidgetItem *help = results()->topLevelItem(1);
    QCOMPARE(paths->text(0), QString("Application Paths"));
    QCOMPARE(help->text(0), QString("Help Files"));
    QCOMPARE(paths->childCount(), 2);
    QCOMPARE(help->childCount(), 3);
    QCOMPARE(paths->child(0)->text(0), QString("Invalid File"));
    // Column 1 holds the full key path and column 2 the value data, as the help row below shows.
    QCOMPARE(paths->child(0)->text(1), appPaths + "\\gone.exe");
    QCOMPARE(help->child(2)->text(1), helpList + "\\gone2.hlp");
    QCOMPARE(help->child(2)->text(2), QString("C:\\NoHelp"));
    for (const QTreeWidgetItem *node : {paths, help}) {
        QCOMPARE(node->checkState(0), Qt::Checked);
        QVERIFY(node->isExpanded());
        for (int row = 0; row < node->childCount(); ++row)
            QCOMPARE(node->child(row)->checkState(0), Qt::Checked);
    }
    QVERIFY(fixButton()->isEnabled());
    QCOMPARE(scanButton()->text(), QString("Scan"));
    QVERIFY(label("group_label_1").contains("dangerous"));
    QCOMPARE(label("group_label_3"), QString("5"));
    QVERIFY(m_page->findChild<QGroupBox *>("groupBox_regHeadInfo")->isVisible());
}

// Clicking a result category pushes its check state to its rows, the same rule as the category
// list on the left.
void RegistryWidgetPageTest::categoryClickChecksItsRows()
{
    writeRegistry(3);
    makePage();
    click(scanButton());
    waitForScanEnd();
    QTreeWidgetItem *help = results()->topLevelItem(1);
    // Only the emitted click makes the page copy the state to the children. The other category's
    // rows must stay checked.
    help->setCheckState(0, Qt::Unchecked);
    emit results()->itemClicked(help, 0);
    for (int row = 0; row < help->childCount(); ++row)
        QCOMPARE(help->child(row)->checkState(0), Qt::Unchecked);
    // Clicking a row leaves its category alone.
    help->child(0)->setCheckState(0, Qt::Checked);
    emit results()->itemClicked(help->child(0), 0);
    QCOMPARE(help->checkState(0), Qt::Unchecked);
    QCOMPARE(results()->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
}

// Both answers to "stop scanning?": No lets the scan finish, Yes ends it on the spot.
void RegistryWidgetPageTest::stopQuestion_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No goes on") << false;
    QTest::newRow("Yes stops") << true;
}

void RegistryWidgetPageTest::stopQuestion()
{
    QFETCH(bool, answer);
    // Each help entry takes at least 3 ms: time enough to stop in the middle.
    constexpr int helpFiles = 1500;
    // 1,500 help files at 3 ms each keep the scan running for at least 4.5 s, long enough for the
    // stop request to land mid-scan.
    writeRegistry(helpFiles);
    makePage();
    m_page->setWorkerPace([] { reference_checks::sleepMs(3); });
    click(scanButton());
    // Waits until some rows have arrived, so the stop comes after the worker has delivered
    // results.
    QTRY_VERIFY_WITH_TIMEOUT(rowCount() > 10, scanTimeoutMs);
    m_answer = answer;
    // The second click on the same button asks the question instead of starting a scan.
    click(scanButton());
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions.first().contains("Are you sure to stop scanning?"));
    if (!answer) {
        QCOMPARE(m_page->state(), ScanState::Scanning);
        waitForScanEnd();
        // When the answer is No, every entry is still listed: 1,500 help rows plus the 2 App Paths
        // rows.
        QCOMPARE(rowCount(), helpFiles + 2);
        return;
    }
    // The problems found so far stay, each with its row, and can be fixed.
    QCOMPARE(m_page->state(), ScanState::ScanDone);
    QVERIFY(!m_page->workerRunning());
    const int rows = rowCount();
    QVERIFY(rows < helpFiles + 2);
    // Tree and engine agree row for row, so a fix after a stop acts on exactly the rows shown.
    QCOMPARE(rows, static_cast<int>(m_page->engine().problems().size()));
    QCOMPARE(label("group_label_3"), QString::number(rows));
    QVERIFY(fixButton()->isEnabled());
    QCOMPARE(scanButton()->text(), QString("Scan"));
    // Nothing of the stopped scan arrives later.
    QTest::qWait(100);
    QCOMPARE(rowCount(), rows);
}

// Unchecks one help row and fixes the other four, then checks the tree, the registry and the
// backup.
void RegistryWidgetPageTest::fixKeepsUncheckedRowsAndReportsFixed()
{
    writeRegistry(3);
    makePage();
    click(scanButton());
    waitForScanEnd();
    // Second help row, gone1.hlp in a three-file hive. Its key is kept to compare after the fix.
    QTreeWidgetItem *keptRow = results()->topLevelItem(1)->child(1);
    const QString keptKey = keptRow->text(1);
    keptRow->setCheckState(0, Qt::Unchecked);

    click(fixButton());
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions.first().contains("Are you sure to fix selected problems?"));
    // The fix runs within the click: one question, state FixDone, and no notice because nothing
    // failed.
    QCOMPARE(m_page->state(), ScanState::FixDone);
    QVERIFY(m_notices.isEmpty());

    // "Application Paths" emptied and went; the unchecked row stays under its category.
    QCOMPARE(results()->topLevelItemCount(), 1);
    QCOMPARE(results()->topLevelItem(0)->text(0), QString("Help Files"));
    QCOMPARE(rowCount(), 1);
    QCOMPARE(results()->topLevelItem(0)->child(0)->text(1), keptKey);
    QCOMPARE(results()->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(label("group_label_2"), QString("Total Fixed Numbers"));
    // Five rows minus the one unchecked gives 4 fixed.
    QCOMPARE(label("group_label_3"), QString("4"));
    QVERIFY(fixButton()->isEnabled());

    // What the fixed rows named is gone; what the unchecked one named is still there.
    QCOMPARE(reference_checks::RegistryKey(appPaths + "\\gone.exe").status(),
             reference_checks::RegistryKey::AccessError);
    const reference_checks::RegistryKey help(helpList);
    // Only the kept entry's last path part is left under the Help key.
    QCOMPARE(help.childKeys(), QStringList{keptKey.section('\\', -1)});

    // The report names the backup of what went.
    const QString tip = m_page->findChild<QGroupBox *>("groupBox_regHeadInfo")->toolTip();
    // The tooltip names the backup after ": ". Taking field 1 keeps only the text up to any later
    // ": ".
    const QString backup = tip.section(": ", 1);
    QVERIFY2(QFile::exists(backup), qPrintable(tip));
    QFile file(backup);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The backup is read as UTF-16, two bytes per code unit, and only searched for a program name.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                                            bytes.size() / 2);
    QVERIFY(text.contains("gone.exe"));
}

// Fixing when the hive file cannot be replaced: nothing changes, and the user is told once.
void RegistryWidgetPageTest::fixOnReadOnlyRegistryDeletesNothing()
{
    writeRegistry(2);
    // A second name of the machine's hive: the store will not replace the file, so nothing can
    // be changed, as while a Wine server runs.
    const std::string hive = m_prefix->path() + "/system.reg";
    std::filesystem::create_hard_link(hive, hive + ".second-name");
    makePage();
    click(scanButton());
    waitForScanEnd();
    const int rows = rowCount();
    // Two App Paths rows plus two help rows.
    QCOMPARE(rows, 4);

    click(fixButton());
    // One notice starting "Nothing was fixed". The rows stay, the fixed count is "0", and the App
    // Paths key still opens.
    QCOMPARE(m_notices.size(), 1);
    QVERIFY(m_notices.first().startsWith("Nothing was fixed"));
    QCOMPARE(rowCount(), rows);
    QCOMPARE(label("group_label_3"), QString("0"));
    QCOMPARE(reference_checks::RegistryKey(appPaths + "\\gone.exe").status(),
             reference_checks::RegistryKey::NoError);
}

// Each row is a hive the page must reject, with the line its notice has to name.
void RegistryWidgetPageTest::damagedRegistryIsToldOnceAndNotScanned_data()
{
    QTest::addColumn<QByteArray>("hive");
    QTest::addColumn<int>("line");
    const QByteArray whole = QByteArray::fromStdString(danglingEntries(2));
    // The hive is cut short before the second App Paths key name, leaving a key line unfinished.
    QTest::newRow("cutInAKeyLine") << whole.left(whole.indexOf("App Paths\\\\lost")) << 9;
    // The hive is cut inside the second key's value, before its data string.
    QTest::newRow("cutAtAValue") << whole.left(whole.indexOf("C:\\\\Lost")) << 10;
    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 17) << 1;
    QTest::newRow("byteOrderMark") << "\xef\xbb\xbf" + whole << 1;
}

// The page reads the hive as soon as it is made, tells of damage once, refuses to scan, and never
// writes to the file.
void RegistryWidgetPageTest::damagedRegistryIsToldOnceAndNotScanned()
{
    QFETCH(QByteArray, hive);
    QFETCH(int, line);
    m_prefix->writeTopFile("system.reg", hive.toStdString());
    makePage();
    // QTRY because the notice may arrive through the event loop after makePage returns.
    QTRY_COMPARE(m_notices.size(), 1);
    QVERIFY2(m_notices.first().contains(QString("The registry is damaged: %1/system.reg, line %2:")
                                                .arg(QString::fromStdString(m_prefix->path()))
                                                .arg(line)),
             qPrintable(m_notices.first()));
    // Gives any second notice time to arrive. None must.
    QTest::qWait(50);
    QCOMPARE(m_notices.size(), 1);

    // Pressing Scan tells the damage again and stays Idle with no worker. The hive must still
    // match the written bytes exactly.
    click(scanButton());
    QCOMPARE(m_notices.size(), 2);
    QCOMPARE(m_page->state(), ScanState::Idle);
    QVERIFY(!m_page->workerRunning());
    QCOMPARE(rowCount(), 0);
    QCOMPARE(QByteArray::fromStdString(m_prefix->readTopFile("system.reg")), hive);
}

// Opens the detail dialog from a problem row and from a category node, and reads the labels it
// shows.
void RegistryWidgetPageTest::detailDialogShowsTheRowsRecord()
{
    writeRegistry(1);
    makePage();
    click(scanButton());
    waitForScanEnd();

    struct Shown
    {
        QString title;
        QStringList values;
    };
    // The zero timer fires inside the dialog's own event loop while itemDoubleClicked is still
    // being handled. It reads the title and five labels, then closes the dialog. If no
    // RegDetailDialog is the active modal widget, shown stays empty.
    const auto openDetail = [this](QTreeWidgetItem *item) {
        Shown shown;
        QTimer::singleShot(0, [&shown] {
            auto *dialog = qobject_cast<RegDetailDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown.title = dialog->windowTitle();
            for (const char *name : {"label01", "label11", "label21", "label31", "label41"})
                shown.values.append(dialog->findChild<QLabel *>(name)->text());
            dialog->close();
        });
        emit results()->itemDoubleClicked(item, 1);
        return shown;
    };

    // Help is category 1. Its only row in a one-file hive is gone0.hlp, shown with category, error
    // kind, key, value name and data.
    const Shown row = openDetail(results()->topLevelItem(1)->child(0));
    QCOMPARE(row.title, QString("Help Files"));
    QCOMPARE(row.values,
             (QStringList{"Help Files", "Invalid File", helpList, "gone0.hlp", "C:\\NoHelp"}));

    // A category node also opens the dialog, but with an empty title and five empty fields, which
    // differs from getting no dialog at all.
    const Shown category = openDetail(results()->topLevelItem(0));
    QCOMPARE(category.title, QString());
    QCOMPARE(category.values, (QStringList{"", "", "", "", ""}));
}

// Switches language in the middle of a slowed scan, then stops it.
void RegistryWidgetPageTest::languageChangeDuringScan()
{
    writeRegistry(1500);
    makePage();
    m_page->setWorkerPace([] { reference_checks::sleepMs(3); });
    click(scanButton());
    // Both categories listed means the worker is well into the 1,500 help entries.
    QTRY_VERIFY_WITH_TIMEOUT(results()->topLevelItemCount() == 2, scanTimeoutMs);

    GermanTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // Retranslating while scanning must keep the scan button in its Abort role.
    m_page->translate();
    // The form follows the language; the scan button still stops; listed categories stay.
    QCOMPARE(fixButton()->text(), QString("Fehler beheben"));
    QCOMPARE(scanButton()->text(), QString("Abbrechen"));
    // Child 10 of "Setting" is the Help Files category in the left list, which is retranslated.
    QCOMPARE(categories()->topLevelItem(0)->child(10)->text(0), QString("Hilfedateien"));
    // Result categories keep the text they were listed with, both before and after the stop.
    QCOMPARE(results()->topLevelItem(1)->text(0), QString("Help Files"));

    m_answer = true;
    // m_answer is true, so this stops the scan, and the state is ScanDone as the click returns.
    click(scanButton());
    QCOMPARE(m_page->state(), ScanState::ScanDone);
    QCOMPARE(results()->topLevelItem(1)->text(0), QString("Help Files"));
}

// A running Wine server for this prefix makes the scan show a notice. The scan still runs and asks
// nothing. Once the server is gone, the next scan clears the notice.
void RegistryWidgetPageTest::scanWhileWineRunsSaysSo()
{
    writeRegistry(2);
    makePage();
    const QLabel *notice = m_page->findChild<QLabel *>("labelWineNotice");
    QVERIFY(notice);
    {
        // Scoped: the fake server disappears at the closing brace, before the second scan.
        const FakeWineServer server("/tmp/.wine-" + std::to_string(getuid()) + "/" +
                                    FakeWineServer::folderName(m_prefix->path()));
        click(scanButton());
        waitForScanEnd();
        QVERIFY(rowCount() > 0);
        QVERIFY(notice->isVisible());
        QVERIFY(m_page->wineNotice().contains("wineserver -w"));
        QVERIFY(m_page->wineNotice().contains("last saved at"));
    }
    // Never in the way: the scan listed what it read, and asked nothing.
    QVERIFY(m_questions.isEmpty());
    // No server now, so the notice is hidden and its text is empty.
    click(scanButton());
    waitForScanEnd();
    QVERIFY(!notice->isVisible());
    QVERIFY(m_page->wineNotice().isEmpty());
}

// Lines of at most 60 characters, with a sixth line taking whatever is left.
void RegistryWidgetPageTest::detailTextBreaksLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("exactly one line") << 60 << QList<int>{60};
    // 130 = 60 + 60 + 10.
    QTest::newRow("130 characters") << 130 << QList<int>{60, 60, 10};
    // 400 = 5 × 60 + 100, so the sixth line runs past 60.
    QTest::newRow("the sixth line takes the rest") << 400 << QList<int>{60, 60, 60, 60, 60, 100};
}

void RegistryWidgetPageTest::detailTextBreaksLines()
{
    QFETCH(int, length);
    QFETCH(QList<int>, lines);
    // Lines are separated by "\r\n". Splitting on it gives each line's length.
    const QString broken = RegDetailDialog::lineBrokenText(QString(length, QChar('x')));
    QList<int> lengths;
    for (const QString &line : broken.split("\r\n"))
        lengths.append(static_cast<int>(line.size()));
    QCOMPARE(lengths, lines);
}

QTEST_MAIN(RegistryWidgetPageTest)
#include "RegistryWidgetPageTest.moc"
