/*
 * Tests the dialog that lists every Wine prefix in a home, and the prefix chooser of the main
 * window, each against a throwaway home built by Home. Every test builds its own Home, which
 * points HOME at a fresh directory and gives the other prefix-search variables no value, so that
 * only its three prefixes are found. The list fills after the dialog is built, so the tests wait
 * up to a minute for filling() to end before reading it. Questions and notices go through
 * callbacks the tests set, so no message box blocks. The chooser test installs a machine for the
 * Office bottle before it builds the main window, which then shows that bottle as the current
 * prefix.
 */
#include "AllPrefixesDialog.h"
#include "PreferenceDialog.h"

#include <ManagerHome.h>
#include <ScopedHostVariable.h>

#include <platform/DefaultMachine.h>
#include <platform/Machine.h>

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Steam's data folder, relative to the home; every Steam path below is built on it.
const std::string steam = ".local/share/Steam";

// A home with an installed Steam game holding a temporary file, an orphaned one holding a saved
// game, and a bottle; made the environment's home for the life of the object.
struct Home
{
    Home()
    {
        // The manifest names app 1091500 "Test Game", so that prefix is listed under that name as
        // installed. App 570 gets a prefix but no manifest, and is listed as orphaned.
        home.write(steam + "/steamapps/appmanifest_1091500.acf",
                   "\"AppState\"\n{\n\t\"appid\"\t\t\"1091500\"\n\t\"name\"\t\t\"Test Game\"\n"
                   "\t\"StateFlags\"\t\t\"4\"\n}\n");
        home.makePrefix(steam + "/steamapps/compatdata/1091500/pfx");
        // A 40000-byte file in the Windows user's Temp folder gives the game's prefix something
        // for the cleaner's checked entries to find.
        home.write(steam + "/steamapps/compatdata/1091500/pfx/drive_c/users/" +
                           ManagerHome::windowsUser() + "/Temp/a.tmp",
                   std::string(40000, 't'));
        home.makePrefix(steam + "/steamapps/compatdata/570/pfx");
        // The orphan's 300000-byte save puts it first in the largest-first list, and it is the
        // user file the trash question must name.
        home.write(steam + "/steamapps/compatdata/570/pfx/drive_c/users/steamuser/Saved Games/"
                           "Slot1.sav",
                   std::string(300000, 's'));
        // A bottle with no files of its own, listed with the source Bottles.
        home.makePrefix(".local/share/bottles/bottles/Office");
    }

    // The app's compatdata folder; its pfx subfolder is the prefix itself.
    std::string compatdata(const std::string &appId) const
    {
        return home.path(steam + "/steamapps/compatdata/" + appId);
    }

    // Declared before the variables, so the home exists when HOME is set to it, and it outlives
    // them when they are destroyed in reverse order.
    ManagerHome home;
    // HOME points at the fresh home, and the variables after it take no value, so the prefix
    // search sees only this home.
    ScopedHostVariable homeVariable{"HOME", home.home()};
    ScopedHostVariable data{"XDG_DATA_HOME", std::nullopt};
    ScopedHostVariable config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedHostVariable winePrefix{"WINEPREFIX", std::nullopt};
    ScopedHostVariable winePrefixes{"WINE_PREFIXES", std::nullopt};
    ScopedHostVariable bottlePath{"CX_BOTTLE_PATH", std::nullopt};
};

// The texts of one column for each top-level row, in list order, so that a comparison checks order
// as well as content.
QStringList column(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

// The first row whose first column matches exactly, or null when there is none.
QTreeWidgetItem *rowNamed(const QTreeWidget *list, const QString &name)
{
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class AllPrefixesTest final : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryPrefixLargestFirstWithItsState();
    void movesAnOrphanToTheTrashOnlyAfterAQuestionNamingItsUserFiles();
    void chooserShowsTheCurrentPrefixFirstAndAsksForTheChosenOne();
};

void AllPrefixesTest::listsEveryPrefixLargestFirstWithItsState()
{
    const Home home;
    AllPrefixesDialog dialog;
    dialog.show();
    // Sizes are measured after the dialog shows; up to a minute is allowed for that to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.filling(), 60000);
    const QTreeWidget *list = dialog.list();
    // Largest first: the orphan with its save leads, and the empty bottle comes last.
    QCOMPARE(column(list, AllPrefixesDialog::NameColumn),
             QStringList({"Steam app 570", "Test Game", "Office"}));
    QCOMPARE(column(list, AllPrefixesDialog::SourceColumn),
             QStringList({"Steam", "Steam", "Bottles"}));
    // Only the prefix without a manifest is marked orphaned.
    QCOMPARE(column(list, AllPrefixesDialog::StateColumn), QStringList({"orphaned", "", ""}));
    // The temporary file is what the disk cleaner's checked entries find in the game's prefix.
    const QString cleanable = rowNamed(list, "Test Game")->text(AllPrefixesDialog::CleanableColumn);
    // The size text depends on formatting, so the test only checks that something was found: not
    // empty, not "-" and not "0 B".
    QVERIFY2(!cleanable.isEmpty() && cleanable != "-" && cleanable != "0 B", qPrintable(cleanable));
    const auto *bar = dialog.findChild<QProgressBar *>("progress");
    // A full bar shows that the fill has finished.
    QCOMPARE(bar->value(), bar->maximum());
}

void AllPrefixesTest::movesAnOrphanToTheTrashOnlyAfterAQuestionNamingItsUserFiles()
{
    const Home home;
    AllPrefixesDialog dialog;
    QStringList questions;
    bool answer = false;
    // Every question is recorded and answered with the current value of answer, so the first click
    // refuses and the second accepts.
    dialog.setQuestion([&](const QString &text) {
        questions << text;
        return answer;
    });
    // Any notice fails the test.
    dialog.setNotice([](const QString &text) { QFAIL(qPrintable(text)); });
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.filling(), 60000);
    auto *trash = dialog.findChild<QPushButton *>("trashButton");
    // An installed game's prefix cannot be trashed, so the button stays disabled for it.
    rowNamed(dialog.list(), "Test Game")->setSelected(true);
    QVERIFY(!trash->isEnabled());
    dialog.list()->clearSelection();
    rowNamed(dialog.list(), "Steam app 570")->setSelected(true);
    QVERIFY(trash->isEnabled());

    // Refused: the question is asked once, names the save by its path inside the prefix, and the
    // folder stays.
    trash->click();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains("users/steamuser/Saved Games/Slot1.sav"),
             qPrintable(questions.first()));
    QVERIFY(fs::exists(home.compatdata("570")));

    answer = true;
    // Accepted: the whole compatdata folder goes to the home's trash under its own name, and its
    // row leaves the list.
    trash->click();
    QVERIFY(!fs::exists(home.compatdata("570")));
    QVERIFY(fs::exists(home.home.path(".local/share/Trash/files/570/pfx/system.reg")));
    QCOMPARE(column(dialog.list(), AllPrefixesDialog::NameColumn),
             QStringList({"Test Game", "Office"}));
}

void AllPrefixesTest::chooserShowsTheCurrentPrefixFirstAndAsksForTheChosenOne()
{
    const Home home;
    std::string error;
    // Opens the Office bottle as the machine the window treats as current.
    std::unique_ptr<platform::Machine> machine =
            platform::openDefaultMachine("bottles:Office", &error);
    QVERIFY2(machine, error.c_str());
    platform::Machine::install(std::move(machine));
    PreferenceDialog window;
    auto *chooser = window.findChild<QComboBox *>("prefixComboBox");
    QVERIFY(chooser);
    // The chooser may fill after the window is built, so its count is awaited.
    QTRY_COMPARE(chooser->count(), 4);
    QCOMPARE(chooser->itemText(0), "Office (Bottles)");
    QCOMPARE(chooser->itemText(1), "Steam app 570 (Steam)");
    QCOMPARE(chooser->itemText(2), "Test Game (Steam)");
    QCOMPARE(chooser->itemText(3), "All prefixes...");

    QSignalSpy switched(&window, &PreferenceDialog::prefixSwitchRequested);
    window.setNotice([](const QString &text) { QFAIL(qPrintable(text)); });
    // Choosing the game asks for a switch to its pfx folder, but the chooser shows the current
    // prefix again until the switch happens.
    emit chooser->activated(2);
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched.first().first().toString().toStdString(),
             home.compatdata("1091500") + "/pfx");
    QCOMPARE(chooser->currentIndex(), 0);

    // The last entry opens the list dialog as a child of the window and asks for no switch.
    emit chooser->activated(3);
    QVERIFY(window.findChild<AllPrefixesDialog *>());
    QCOMPARE(switched.size(), 1);
}

QTEST_MAIN(AllPrefixesTest)
#include "AllPrefixesTest.moc"
