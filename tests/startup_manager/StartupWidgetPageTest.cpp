// The Startup page and its dialogs on a small prefix: the tree the catalogue gives, the buttons'
// states, the questions, the dialogs' Save rules and file choice, and what reaches the registry.

#include "StartupTestSupport.h"

#include <StartupAddDialog.h>
#include <StartupEditDialog.h>
#include <StartupFileChoice.h>
#include <StartupWidgetPage.h>

#include <reference_checks/RegistryKey.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The section text of the first top-level row of the tree and the key that the tests write to and
// read back.
const QString userRun =
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

// A user.reg body with one unquoted Run value whose program, Tools/Tool.EXE, the fixture creates,
// so the entry is listed as present with path and "/Quiet" as its arguments.
const std::string runValues =
        "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Run] 1700000000\n"
        "\"Tool\"=\"C:\\\\Tools\\\\Tool.EXE /Quiet\"\n";

// Aborts the whole test run with the missing name instead of handing back null, which the tests
// would otherwise dereference.
template<typename T>
T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace

class StartupWidgetPageTest final : public QObject
{
    Q_OBJECT

private:
    // A prefix with one run-key entry, and a page on it that records questions and notices.
    struct Fixture
    {
        // The program file is written before user.reg, and reopen makes the prefix current before
        // any page reads it. The question callback records the icon and text and returns `answer`,
        // read at call time, so a test can set the reply after construction and no message box
        // opens.
        Fixture()
        {
            prefix.prefix().writeFile("Tools/Tool.EXE");
            prefix.writeUser(runValues);
            prefix.reopen();
            page.setQuestion([this](int icon, const QString &text) {
                questions.append({icon, text});
                return answer;
            });
            page.setNotice([this](const QString &text) { notices.append(text); });
        }

        QTreeWidget *tree() const { return child<QTreeWidget>(&page, "treeWidget"); }
        QPushButton *button(const char *name) const { return child<QPushButton>(&page, name); }
        // Valid only after loadData and while the run key's section is the first top-level row and
        // has at least one entry.
        QTreeWidgetItem *entryRow() const { return tree()->topLevelItem(0)->child(0); }

        // Declared before the page, so the prefix exists when the page is built and outlives it.
        StartupPrefix prefix;
        StartupWidgetPage page{nullptr};
        QList<QPair<int, QString>> questions;
        QStringList notices;
        bool answer = false;
    };

private slots:
    void formHasItsObjectsAndTexts()
    {
        Fixture fixture;
        // The form keeps the sizes, header texts and column width that the tests pin here.
        QCOMPARE(fixture.page.size(), QSize(833, 455));
        QCOMPARE(fixture.tree()->headerItem()->text(0), QStringLiteral("Section"));
        QCOMPARE(fixture.tree()->headerItem()->text(2), QStringLiteral("Arguments"));
        QCOMPARE(fixture.tree()->columnWidth(1), 410);
        QCOMPARE(fixture.button("pushButtonRun")->text(), QStringLiteral("Run "));
        // Nothing is read before the main window shows the page.
        QCOMPARE(fixture.tree()->topLevelItemCount(), 0);
        QCOMPARE(fixture.page.loadCount(), 0);
    }

    void loadDataShowsSectionsAndEntriesExpanded()
    {
        Fixture fixture;
        fixture.page.loadData();
        QTreeWidget *tree = fixture.tree();
        // The run key appears because it has an entry; the two Startup folders are listed even
        // though they hold no links.
        QCOMPARE(tree->topLevelItemCount(), 3); // the run key and the two Startup folders
        QCOMPARE(tree->topLevelItem(0)->text(0), userRun);
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        QTreeWidgetItem *entry = fixture.entryRow();
        QCOMPARE(entry->text(0), QStringLiteral("Tool"));
        QCOMPARE(entry->text(1), QStringLiteral("C:\\Tools\\Tool.EXE"));
        QCOMPARE(entry->text(2), QStringLiteral("/Quiet"));
    }

    // Edit, Delete and Run need an entry row; a section row gives no selected entry, while Add and
    // Refresh stay enabled.
    void entryButtonsFollowTheSelectedEntryRow()
    {
        Fixture fixture;
        fixture.page.loadData();
        const auto entryButtonsEnabled = [&] {
            return fixture.button("pushButtonEdit")->isEnabled() &&
                   fixture.button("pushButtonDelete")->isEnabled() &&
                   fixture.button("pushButtonRun")->isEnabled();
        };
        QVERIFY(!entryButtonsEnabled());
        fixture.tree()->topLevelItem(0)->setSelected(true);
        QVERIFY(!fixture.button("pushButtonEdit")->isEnabled());
        QVERIFY(fixture.page.selectedEntry() == nullptr);
        fixture.entryRow()->setSelected(true);
        QVERIFY(entryButtonsEnabled());
        QCOMPARE(fixture.page.selectedEntry(), fixture.entryRow());
        QVERIFY(fixture.button("pushButtonAdd")->isEnabled());
        QVERIFY(fixture.button("pushButtonRefresh")->isEnabled());
        // A reload empties the selection.
        QTest::mouseClick(fixture.button("pushButtonRefresh"), Qt::LeftButton);
        // One load from loadData and one from Refresh.
        QCOMPARE(fixture.page.loadCount(), 2);
        QVERIFY(!entryButtonsEnabled());
    }

    // With `answer` false, both Delete and Run ask first and then do nothing: no reload, no write
    // to user.reg and no notice.
    void answeringNoChangesNothing()
    {
        Fixture fixture;
        fixture.page.loadData();
        fixture.entryRow()->setSelected(true);
        const std::string before = fixture.prefix.topFile("user.reg");
        QTest::mouseClick(fixture.button("pushButtonDelete"), Qt::LeftButton);
        QTest::mouseClick(fixture.button("pushButtonRun"), Qt::LeftButton);
        QCOMPARE(fixture.questions.size(), 2);
        QCOMPARE(fixture.questions.at(0).first, int(QMessageBox::Warning));
        QCOMPARE(
                fixture.questions.at(0).second,
                QStringLiteral("<p style=\"color:rgb(70,113,156)\">Are you sure you want to remove "
                               "the start program?<br/><br/><br/><br/></p>"));
        QCOMPARE(fixture.questions.at(1).first, int(QMessageBox::Information));
        QVERIFY(fixture.questions.at(1).second.contains("run the program?"));
        QCOMPARE(fixture.page.loadCount(), 1);
        QCOMPARE(fixture.prefix.topFile("user.reg"), before);
        QVERIFY(fixture.notices.isEmpty());
    }

    // With `answer` true, Delete rewrites user.reg and reloads; the run key's section is gone once
    // it has no entries, leaving two top-level rows.
    void answeringYesRemovesTheEntry()
    {
        Fixture fixture;
        fixture.answer = true;
        fixture.page.loadData();
        fixture.entryRow()->setSelected(true);
        QTest::mouseClick(fixture.button("pushButtonDelete"), Qt::LeftButton);
        QCOMPARE(fixture.page.loadCount(), 2);
        QCOMPARE(fixture.tree()->topLevelItemCount(), 2); // the run key has nothing left
        // Opened again so that RegistryKey reads the rewritten file.
        fixture.prefix.reopen();
        QVERIFY(reference_checks::RegistryKey(userRun).value("Tool").isNull());
    }

    // Called on the slot directly: the RunOnce key does not exist, so the only result is one
    // notice naming the key, with no reload and no write.
    void addToAMissingKeyTellsWhyAndWritesNothing()
    {
        Fixture fixture;
        fixture.page.loadData();
        const std::string before = fixture.prefix.topFile("user.reg");
        const QString runOnce = QString(userRun) + "Once";
        fixture.page.slot_add_save(runOnce, "New", "C:\\Tools\\Tool.EXE", "");
        QCOMPARE(fixture.notices.size(), 1);
        QVERIFY(fixture.notices.first().contains(runOnce));
        QCOMPARE(fixture.page.loadCount(), 1);
        QCOMPARE(fixture.prefix.topFile("user.reg"), before);
    }

    void addDialogThroughThePageWritesTheEntry()
    {
        Fixture fixture;
        fixture.page.loadData();
        // A zero timer fires once the Add dialog's modal loop is running, since the click below
        // does not return until the dialog closes.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<StartupAddDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->size(), QSize(619, 270));
            auto *sections = child<QComboBox>(dialog, "comboBoxSection");
            QCOMPARE(sections->count(), 16);
            QCOMPARE(sections->currentIndex(), 0);
            // Choosing the last of the 16 sections puts the new entry under the first top-level
            // row, as the checks after the click expect.
            sections->setCurrentIndex(15);
            child<QLineEdit>(dialog, "lineEditName")->setText("Added");
            child<QLineEdit>(dialog, "lineEditPath")->setText("c:\\tools\\tool.exe");
            child<QLineEdit>(dialog, "lineEditAgrs")->setText("/x");
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonSave"), Qt::LeftButton);
        });
        QTest::mouseClick(fixture.button("pushButtonAdd"), Qt::LeftButton);
        // Save closes the dialog, and the page reloads once.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(fixture.page.loadCount(), 2);
        QTreeWidgetItem *added =
                fixture.tree()->topLevelItem(0)->child(0); // names in registry order
        QVERIFY(added);
        QCOMPARE(added->text(0), QStringLiteral("Added"));
        // The path is stored quoted with the case it was typed in, and the tree shows it with its
        // quotes.
        QCOMPARE(added->text(1), QStringLiteral("\"c:\\tools\\tool.exe\""));
        QCOMPARE(added->text(2), QStringLiteral("/x"));
    }

    void editDialogThroughThePageRewritesTheEntry()
    {
        Fixture fixture;
        fixture.page.loadData();
        fixture.entryRow()->setSelected(true);
        // The Edit dialog opens filled from the selected row; only the arguments are changed here.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<StartupEditDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(child<QLineEdit>(dialog, "lineEditPath")->text(),
                     QStringLiteral("C:\\Tools\\Tool.EXE"));
            QCOMPARE(child<QLineEdit>(dialog, "lineEditAgrs")->text(), QStringLiteral("/Quiet"));
            child<QLineEdit>(dialog, "lineEditAgrs")->setText("/Loud");
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonSave"), Qt::LeftButton);
        });
        QTest::mouseClick(fixture.button("pushButtonEdit"), Qt::LeftButton);
        fixture.prefix.reopen();
        // The rewritten value quotes the path and appends the new arguments.
        QCOMPARE(reference_checks::RegistryKey(userRun).value("Tool").toString(),
                 QStringLiteral("\"C:\\Tools\\Tool.EXE\" /Loud"));
    }

    // Save is enabled only when both the name and the path are filled.
    void addDialogSaveNeedsNameAndPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("neither") << ""
                                 << "" << false;
        QTest::newRow("name only") << "n"
                                   << "" << false;
        QTest::newRow("path only") << ""
                                   << "c:\\x.exe" << false;
        QTest::newRow("both") << "n"
                              << "c:\\x.exe" << true;
    }

    void addDialogSaveNeedsNameAndPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, enabled);
        StartupAddDialog dialog(nullptr);
        auto *save = child<QPushButton>(&dialog, "pushButtonSave");
        QVERIFY(!save->isEnabled());
        // Setting other text first makes the fields change even in rows whose values are empty, so
        // the enabled state checked below follows the last edit.
        child<QLineEdit>(&dialog, "lineEditName")->setText("first");
        child<QLineEdit>(&dialog, "lineEditPath")->setText("first");
        child<QLineEdit>(&dialog, "lineEditName")->setText(name);
        child<QLineEdit>(&dialog, "lineEditPath")->setText(path);
        QCOMPARE(save->isEnabled(), enabled);
    }

    // The Edit dialog needs only a path: Save follows that field, both when it is filled at
    // construction and when it is cleared later.
    void editDialogSaveNeedsAPath()
    {
        StartupEditDialog filled("C:\\a.exe", "", nullptr);
        QCOMPARE(filled.size(), QSize(579, 186));
        auto *save = child<QPushButton>(&filled, "pushButtonSave");
        QVERIFY(save->isEnabled());
        child<QLineEdit>(&filled, "lineEditPath")->clear();
        QVERIFY(!save->isEnabled());
        StartupEditDialog empty("", "/s", nullptr);
        QVERIFY(!child<QPushButton>(&empty, "pushButtonSave")->isEnabled());
    }

    // The second value points at a program that does not exist and sorts before Tool, so it is the
    // first row of the section.
    void aMissingProgramIsShownGreyedAndCanOnlyBeRemoved()
    {
        Fixture fixture;
        fixture.prefix.writeUser(runValues + "\"Gone\"=\"\\\"C:\\\\Gone\\\\Gone.exe\\\" /tray\"\n");
        fixture.prefix.reopen();
        fixture.page.loadData();
        QTreeWidgetItem *gone = fixture.tree()->topLevelItem(0)->child(0);
        QCOMPARE(gone->text(0), QStringLiteral("Gone"));
        // The row keeps the quoted path and marks the missing program after two spaces; it is
        // drawn grey and can be deleted but not run.
        QCOMPARE(gone->text(1), QStringLiteral("\"C:\\Gone\\Gone.exe\"  (program missing)"));
        QCOMPARE(gone->foreground(0).color(), QColor(Qt::gray));
        gone->setSelected(true);
        QVERIFY(!fixture.button("pushButtonRun")->isEnabled());
        QVERIFY(fixture.button("pushButtonDelete")->isEnabled());
        fixture.answer = true;
        QTest::mouseClick(fixture.button("pushButtonDelete"), Qt::LeftButton);
        QVERIFY(fixture.notices.isEmpty());
        // After the delete, Tool is the only entry left and no notice was given.
        QCOMPARE(fixture.tree()->topLevelItem(0)->childCount(), 1);
        QCOMPARE(fixture.entryRow()->text(0), QStringLiteral("Tool"));
    }

    // "tool" matches the existing Tool in other case, and "Gone" is an entry whose program is
    // missing; in both cases the add asks first and replaces the value only if the answer is yes.
    void addOverAnExistingNameAsksFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("stored");
        const QString added = "\"C:\\Tools\\Tool.EXE\" /new";
        QTest::newRow("listed, replaced") << "tool" << true << added;
        QTest::newRow("listed, kept") << "Tool" << false << "C:\\Tools\\Tool.EXE /Quiet";
        QTest::newRow("broken, replaced") << "Gone" << true << added;
        QTest::newRow("broken, kept") << "Gone" << false << "C:\\Gone\\Gone.exe /tray";
    }

    void addOverAnExistingNameAsksFirst()
    {
        QFETCH(QString, name);
        QFETCH(bool, answer);
        QFETCH(QString, stored);
        Fixture fixture;
        fixture.prefix.writeUser(runValues + "\"Gone\"=\"C:\\\\Gone\\\\Gone.exe /tray\"\n");
        fixture.prefix.reopen();
        fixture.answer = answer;
        // No loadData: the slot checks the key for an entry of the same name by itself.
        fixture.page.slot_add_save(userRun, name, "C:\\Tools\\Tool.EXE", "/new");
        QCOMPARE(fixture.questions.size(), 1);
        // The question names what the entry starts now.
        const QString current =
                name == "Gone" ? "C:\\Gone\\Gone.exe /tray" : "C:\\Tools\\Tool.EXE /Quiet";
        QVERIFY2(fixture.questions[0].second.contains(current),
                 qPrintable(fixture.questions[0].second));
        QVERIFY(fixture.notices.isEmpty());
        // The stored value is the new quoted command line if replaced, else the old one unchanged;
        // RegistryKey finds the value for "tool" even though it was stored as Tool.
        QCOMPARE(reference_checks::RegistryKey(userRun).value(name).toString(), stored);
    }

    void addPreselectsTheSelectedRowsSection()
    {
        Fixture fixture;
        fixture.page.loadData();
        fixture.entryRow()->setSelected(true);
        QString offered;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<StartupAddDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offered = child<QComboBox>(dialog, "comboBoxSection")->currentText();
            // Closing the dialog without saving ends the modal loop, so the click below returns.
            dialog->close();
        });
        QTest::mouseClick(fixture.button("pushButtonAdd"), Qt::LeftButton);
        // Upper-cased on both sides because the combo box's text may spell the key in other case.
        QCOMPARE(offered.toUpper(), userRun.toUpper());
    }

    // The registry is emptied after the list was loaded, so the selected row names an entry that
    // no longer exists; saving the edit gives a notice and reloads instead of writing.
    void anEditOfAVanishedEntryReadsTheListAgain()
    {
        Fixture fixture;
        fixture.page.loadData();
        fixture.entryRow()->setSelected(true);
        fixture.prefix.writeUser("");
        fixture.prefix.reopen();
        fixture.page.slot_edit_save("C:\\Tools\\Tool.EXE", "");
        QCOMPARE(fixture.notices.size(), 1);
        QVERIFY(fixture.notices[0].contains("read again"));
        QCOMPARE(fixture.page.loadCount(), 2);
        // Only the two Startup folders are left.
        QCOMPARE(fixture.tree()->topLevelItemCount(), 2);
    }

    // How a chosen host file maps to a Windows path: through drive C:, through the D: drive linked
    // below, to OffDrives when no drive covers it, and to Cancelled for an empty choice.
    void chosenFileIsNamedThroughTheDrives_data()
    {
        QTest::addColumn<QString>("below");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("windowsPath");
        using Kind = ProgramFileChoice::Kind;
        QTest::newRow("in drive_c")
                << "drive_c/Program Files/App/app.exe" << static_cast<int>(Kind::Chosen)
                << "C:\\Program Files\\App\\app.exe";
        QTest::newRow("on another drive")
                << "other/Tools/run.bat" << static_cast<int>(Kind::Chosen) << "D:\\Tools\\run.bat";
        QTest::newRow("outside every drive")
                << "../outside.exe" << static_cast<int>(Kind::OffDrives) << "";
        QTest::newRow("cancel") << "" << static_cast<int>(Kind::Cancelled) << "";
    }

    void chosenFileIsNamedThroughTheDrives()
    {
        QFETCH(QString, below);
        QFETCH(int, kind);
        QFETCH(QString, windowsPath);
        StartupPrefix prefix;
        const std::string root = prefix.prefix().path();
        QVERIFY(QDir().mkpath(QString::fromStdString(root + "/other/Tools")));
        // Drive D: is linked to the `other` folder of the prefix, so "other/Tools/run.bat" becomes
        // "D:\Tools\run.bat".
        prefix.prefix().linkDrive('d', root + "/other");
        // No z: drive, so that the host's files lie on no drive.
        QVERIFY(QFile::remove(QString::fromStdString(root + "/dosdevices/z:")));
        prefix.reopen();
        // An empty `below` stands for a cancelled file dialog, which returns an empty path.
        const QString hostPath =
                below.isEmpty() ? QString() : QString::fromStdString(root + "/") + below;
        const ProgramFileChoice choice = programFileChoice(hostPath);
        QCOMPARE(static_cast<int>(choice.kind), kind);
        QCOMPARE(choice.windowsPath, windowsPath);
    }

    // The file chooser and notice are injected, so no file dialog or message box opens. Add takes
    // a chosen file as a Windows path and keeps the field when the choice is cancelled; Edit
    // refuses a file on no drive with a notice and keeps the old path.
    void dialogsTakeTheWindowsPathAndRefuseFilesOffTheDrives()
    {
        StartupPrefix prefix;
        const QString root = QString::fromStdString(prefix.prefix().path());
        QVERIFY(QFile::remove(root + "/dosdevices/z:"));
        prefix.reopen();

        StartupAddDialog add(nullptr);
        QStringList notices;
        add.setNotice([&](const QString &text) { notices.append(text); });
        QString chosen = root + "/drive_c/Program Files/App/app.exe";
        add.setFileChooser([&] { return chosen; });
        child<QLineEdit>(&add, "lineEditName")->setText("n");
        auto *path = child<QLineEdit>(&add, "lineEditPath");
        QTest::mouseClick(child<QPushButton>(&add, "pushButtonSelect"), Qt::LeftButton);
        QCOMPARE(path->text(), QStringLiteral("C:\\Program Files\\App\\app.exe"));
        QVERIFY(child<QPushButton>(&add, "pushButtonSave")->isEnabled());
        // A cancelled choice keeps what the field held.
        chosen.clear();
        QTest::mouseClick(child<QPushButton>(&add, "pushButtonSelect"), Qt::LeftButton);
        QCOMPARE(path->text(), QStringLiteral("C:\\Program Files\\App\\app.exe"));
        QVERIFY(notices.isEmpty());

        StartupEditDialog edit("C:\\old.exe", "", nullptr);
        edit.setNotice([&](const QString &text) { notices.append(text); });
        edit.setFileChooser([&] { return root + "/../x.exe"; });
        QTest::mouseClick(child<QPushButton>(&edit, "pushButtonSelect"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(&edit, "lineEditPath")->text(), QStringLiteral("C:\\old.exe"));
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("x.exe") && notices[0].contains("no drive"),
                 qPrintable(notices[0]));
    }

    // Cancel hides the dialog without emitting; Save emits the path and arguments once and hides
    // it.
    void saveEmitsTheInputAndCancelDiscardsIt()
    {
        StartupEditDialog dialog("C:\\a.exe", "/s", nullptr);
        QSignalSpy saved(&dialog, &StartupEditDialog::signal_edit_save);
        dialog.show();
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonCancel"), Qt::LeftButton);
        QVERIFY(saved.isEmpty());
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonSave"), Qt::LeftButton);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first(), (QVariantList{"C:\\a.exe", "/s"}));
        QVERIFY(!dialog.isVisible());
    }
};

// Makes the QApplication the widgets need and runs each private slot as a test.
QTEST_MAIN(StartupWidgetPageTest)
#include "StartupWidgetPageTest.moc"
