// The Disk page driven as a user drives it, on small test prefixes: the catalogue, analyses and
// cleans on the worker thread, the result list, the questions, stopping and closing.
#include "DiskWidgetPage.h"
#include "DiskJob.h"
#include "NimbraCommand.h"
#include "TemporaryDataHome.h"
#include "TestPrefix.h"

#include <disk_cleaner/Catalogue.h>
#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/firefox_base.h>

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// Upper bound in milliseconds, two minutes, for every wait on the worker thread. The QTRY macros
// poll the condition while processing events until it holds or this time runs out.
constexpr int workTimeoutMs = 120000;

// The plug-in files beside the test program: three linked to checked Applications entries, one
// to an unchecked System entry and one linked to nothing.
struct PlugInFile
{
    // Name of the .dct file written into the plug-ins folder beside the test program.
    const char *fileName;
    // Written as the plug-in's Title. The tests expect the first four to appear as the entries
    // 7zip, ACDSee, Acrobat Reader and WinImp History.
    const char *title;
    // Subfolder under %appdata%\NimbraTest that the plug-in's single file pattern covers.
    // writeJunk and plugInFolder put test files into the same folder.
    const char *folder;
};

const PlugInFile plugInFiles[] = {
        {"7zip_history.dct", "7-Zip History", "SevenZip"},
        {"acdsee.dct", "ACDSee", "AcdSee"},
        {"acrobat_reader.dct", "Acrobat Reader", "Acrobat"},
        {"winimp_history.dct", "WinImp History", "WinImp"},
        {"zz_unlinked.dct", "Nothing Links Here", "Unlinked"},
};

// The page looks for its pictures here. initTestCase fills the folder, and
// missingSkinLeavesThePictureEmpty moves it away for one test.
QString skinFolder()
{
    return QCoreApplication::applicationDirPath() + "/skin";
}

// Index 0 is the picture shown when idle, and 1 to 3 are the frames that take turns while a worker
// runs. Each is saved filled with pictureColour(index).
const char *const skinPictures[] = {"scaning_pre.png", "scaning_1.png", "scaning_2.png",
                                    "scaning_3.png"};

// A solid colour per index, so one pixel tells which picture is shown: 0 gives (30, 220, 100), 1
// gives (80, 180, 100), 2 gives (130, 140, 100) and 3 gives (180, 100, 100).
QRgb pictureColour(int index)
{
    return qRgb(30 + 50 * index, 220 - 40 * index, 100);
}

// Which skin picture a pixmap shows, by its colour; -1 for none.
int pictureShown(const QLabel *label)
{
    const QImage image = label->pixmap().toImage();
    if (image.isNull())
        return -1;
    // Forces the alpha byte to 0xff, which qRgb always sets, so only red, green and blue decide
    // the match.
    const QRgb colour = image.pixel(0, 0) | 0xff000000u;
    for (int index = 0; index < 4; ++index) {
        if (colour == pictureColour(index))
            return index;
    }
    // -2 means a picture is shown but its colour is none of the four.
    return -2;
}

// One line of the result list: the texts of its three columns and whether column 0 is checked.
struct Row
{
    QString name;
    QString number;
    QString size;
    bool checked;
};

// Stands for a person answering the page's questions; answers Yes unless told otherwise.
struct Answers
{
    QStringList asked;
    QList<bool> next;
    // Runs while the question is open, as the event loop of a message box runs.
    std::function<void()> whileOpen;

    // The returned function keeps a pointer to this Answers. Since m_answers = {} assigns new
    // contents to the same object, a page made earlier still reaches the fresh queue.
    DiskWidgetPage::Question function()
    {
        return [this](const QString &text) {
            asked.append(text);
            if (whileOpen)
                whileOpen();
            // Answers are used up in order; once the queue is empty, every question gets Yes.
            return next.isEmpty() ? true : next.takeFirst();
        };
    }
};

// Every test word of a translation in both contexts that name a text, as a real translation has
// it; the source text otherwise.
class GermanTranslator final : public QTranslator
{
public:
    // Looks up the context and the source text joined by "|", ignoring disambiguation and plural.
    // The same source text can therefore have a word in one context and none in another, as
    // Analyze has in DiskWidget but not in DiskWidgetPage.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString key = QString::fromLatin1(context) + '|' + QString::fromUtf8(sourceText);
        static const QHash<QString, QString> words{
                {"DiskWidget|Analyze", "Analysieren"},
                {"DiskWidget|Run Clean", "Bereinigen"},
                {"DiskWidget|Name", "Name (de)"},
                {"DiskWidget|Applications", "Anwendungen"},
                {"DiskWidget|Temporary Files", "Temporäre Dateien"},
                {"DiskWidgetPage|Temporary Files", "Temporäre Dateien"},
                {"DiskWidgetPage|7zip", "7-Zip-Verlauf"},
                {"DiskWidgetPage|Scan", "Prüfen"},
                {"DiskWidgetPage|Stop", "Anhalten"},
        };
        return words.value(key);
    }
    // A QTranslator with no file loaded counts as empty; this one holds its words in code, so it
    // reports that it is not.
    bool isEmpty() const override { return false; }
};

// A places database with the given number of visits, as Firefox keeps its history.
void writePlaces(const std::string &path, int visits)
{
    // Builds both tables and one place, then one moz_historyvisits row per visit pointing at that
    // place, all in one sqlite3_exec batch.
    sqlite3 *database = nullptr;
    QVERIFY(sqlite3_open(path.c_str(), &database) == SQLITE_OK);
    std::string sql = "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR);"
                      "CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, place_id INTEGER,"
                      " visit_date INTEGER);"
                      "INSERT INTO moz_places (id, url) VALUES (1, 'https://example.com/');";
    for (int visit = 0; visit < visits; ++visit)
        sql += "INSERT INTO moz_historyvisits (place_id, visit_date) VALUES (1, " +
               std::to_string(1700000000000000LL + visit) + ");";
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    // The database is closed before QCOMPARE, because QCOMPARE returns from this function on
    // failure and would otherwise leave the handle open.
    sqlite3_close(database);
    QCOMPARE(result, SQLITE_OK);
}

// Returns the number of rows in moz_historyvisits, or -1 if the file cannot be opened read-only or
// the query fails.
std::int64_t countVisits(const std::string &path)
{
    sqlite3 *database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle to release, and closing a null handle does
        // nothing.
        sqlite3_close(database);
        return -1;
    }
    sqlite3_stmt *statement = nullptr;
    std::int64_t count = -1;
    if (sqlite3_prepare_v2(database, "SELECT COUNT(*) FROM moz_historyvisits", -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    // Finalizing a null statement does nothing, so this works whether or not prepare succeeded.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return count;
}

} // namespace

// QtTest runs the private slots in declared order: initTestCase once, init before each test, and
// each _data slot supplies the rows for the slot of the same name without the suffix.
class DiskWidgetPageTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsWithTheDefaultCatalogue();
    void categoryBoxSetsEveryEntry_data();
    void categoryBoxSetsEveryEntry();
    void entryAndPartialCategoryLeaveTheRestAlone();
    void analysisMakesRowsForCheckedEntries();
    void analysisWithoutFindingsLeavesCleanDisabled();
    void rowSizesAndCounts_data();
    void rowSizesAndCounts();
    void historyVisitsWithoutBytesAreCleanable();
    void cleanRemovesExactlyTheCheckedRows_data();
    void cleanRemovesExactlyTheCheckedRows();
    void questionsAndTheirAnswers();
    void sortingByColumn_data();
    void sortingByColumn();
    void sortingByName();
    void stoppingAnAnalysis_data();
    void stoppingAnAnalysis();
    void closingDuringARun_data();
    void closingDuringARun();
    void jobStartsAfterThePreviousReturned();
    void jobStoppedBeforeItsTurnDoesNothing();
    void animationFrames();
    void missingSkinLeavesThePictureEmpty();
    void translateSetsTextsInTheirContexts();
    void pageAndCommandLineSelectTheSameItems_data();
    void pageAndCommandLineSelectTheSameItems();

private:
    std::unique_ptr<DiskWidgetPage> makePage();
    void analyse(DiskWidgetPage &page);
    void cleanRows(DiskWidgetPage &page);
    std::string plugInFolder(const char *folder) const;
    std::string temp() const;
    void writeJunk(const char *folder, int files, int size) const;

    static QTreeWidget *catalogue(const DiskWidgetPage &page);
    static QTreeWidget *results(const DiskWidgetPage &page);
    static QPushButton *button(const DiskWidgetPage &page, const char *name);
    static QTreeWidgetItem *category(const DiskWidgetPage &page, const QString &text);
    static QTreeWidgetItem *entry(QTreeWidgetItem *category, const QString &text);
    static QList<Row> rows(const DiskWidgetPage &page);
    static QStringList rowNames(const DiskWidgetPage &page);
    static void clickCheckBox(QTreeWidget *tree, QTreeWidgetItem *item);
    static void clickHeader(const DiskWidgetPage &page, int column);

    // Set up with the fixture and kept for every test; see initTestCase.
    TemporaryDataHome m_dataHome;
    // Made anew by init for each test.
    std::unique_ptr<TestPrefix> m_prefix;
    // The answers given to the questions of every page the current test makes.
    Answers m_answers;
};

// Runs once, before any page exists, because the plug-in files and skin pictures must be in place
// when a page is made. Both folders are emptied first, so files left by another run add no entries
// or pictures.
void DiskWidgetPageTest::initTestCase()
{
    // The recycle bin item looks at the home trash: m_dataHome keeps it away from the real one.
    const QString folder = QCoreApplication::applicationDirPath() + "/plug-ins";
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    for (const PlugInFile &plugIn : plugInFiles) {
        QFile file(folder + '/' + plugIn.fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each plug-in has a Title and one files line, %appdata%\NimbraTest\<folder>\*.*, so it
        // covers every file of its folder.
        file.write(QStringLiteral("[Info]\nTitle=%1\nDescription=Test files\n\n[files]\n"
                                  "%appdata%\\NimbraTest\\%2\\*.*\n")
                           .arg(plugIn.title, plugIn.folder)
                           .toUtf8());
    }

    QDir(skinFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(skinFolder()));
    for (int index = 0; index < 4; ++index) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(pictureColour(index));
        QVERIFY(image.save(skinFolder() + '/' + skinPictures[index]));
    }
}

void DiskWidgetPageTest::init()
{
    // Each test has a prefix of its own, and a page made on it has items of its own.
    m_prefix = std::make_unique<TestPrefix>();
    m_prefix->install();
    // Clears earlier answers, queued No replies and any whileOpen hook.
    m_answers = {};
}

std::unique_ptr<DiskWidgetPage> DiskWidgetPageTest::makePage()
{
    // The page has no parent, so the unique_ptr alone owns it. The question hook is set before any
    // run, so every question the page asks goes to m_answers.
    auto page = std::make_unique<DiskWidgetPage>(nullptr);
    page->setQuestion(m_answers.function());
    return page;
}

void DiskWidgetPageTest::analyse(DiskWidgetPage &page)
{
    page.on_scan();
    // Both conditions are needed: the page can report Analysed before its worker thread has ended,
    // as a stopped analysis shows, and the next step must not find a worker still running.
    QTRY_VERIFY_WITH_TIMEOUT(page.runState() == DiskWidgetPage::Analysed && !page.workerRunning(),
                             workTimeoutMs);
}

void DiskWidgetPageTest::cleanRows(DiskWidgetPage &page)
{
    // on_fix asks the remove question first; with default answers it gets Yes and the clean
    // starts.
    page.on_fix();
    QTRY_VERIFY_WITH_TIMEOUT(page.runState() == DiskWidgetPage::Cleaned && !page.workerRunning(),
                             workTimeoutMs);
}

std::string DiskWidgetPageTest::plugInFolder(const char *folder) const
{
    // Prefix-relative path of a plug-in's folder, where the test expects
    // %appdata%\NimbraTest\<folder> to lead for the prefix's user.
    return "users/" + m_prefix->userName() + "/AppData/Roaming/NimbraTest/" + folder;
}

std::string DiskWidgetPageTest::temp() const
{
    // The user's temporary folder. Only files directly in it count for Temporary Files.
    return "users/" + m_prefix->userName() + "/Temp";
}

// Files of the given size in the folder of a test plug-in.
void DiskWidgetPageTest::writeJunk(const char *folder, int files, int size) const
{
    // Files are named junk0.txt, junk1.txt and so on, each holding size bytes;
    // writeJunk("SevenZip", 2, 15) gives a row of 2 files and 30 B.
    for (int file = 0; file < files; ++file)
        m_prefix->writeFile(plugInFolder(folder) + "/junk" + std::to_string(file) + ".txt",
                            std::string(static_cast<std::size_t>(size), 'j'));
}

QTreeWidget *DiskWidgetPageTest::catalogue(const DiskWidgetPage &page)
{
    // Children are found by object name; a name that is missing gives null.
    return page.findChild<QTreeWidget *>("treeWidgetLeft");
}

QTreeWidget *DiskWidgetPageTest::results(const DiskWidgetPage &page)
{
    return page.findChild<QTreeWidget *>("treeWidgetRight");
}

QPushButton *DiskWidgetPageTest::button(const DiskWidgetPage &page, const char *name)
{
    return page.findChild<QPushButton *>(name);
}

QTreeWidgetItem *DiskWidgetPageTest::category(const DiskWidgetPage &page, const QString &text)
{
    // Searches top-level items only, since MatchRecursive is not given, and the text must match
    // exactly, case included.
    const QList<QTreeWidgetItem *> found =
            catalogue(page)->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return found.isEmpty() ? nullptr : found.first();
}

QTreeWidgetItem *DiskWidgetPageTest::entry(QTreeWidgetItem *category, const QString &text)
{
    // A null category gives null, since the loop never runs.
    for (int index = 0; category && index < category->childCount(); ++index) {
        if (category->child(index)->text(0) == text)
            return category->child(index);
    }
    return nullptr;
}

QList<Row> DiskWidgetPageTest::rows(const DiskWidgetPage &page)
{
    QList<Row> list;
    const QTreeWidget *tree = results(page);
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem *row = tree->topLevelItem(index);
        list.append({row->text(0), row->text(1), row->text(2), row->checkState(0) == Qt::Checked});
    }
    return list;
}

QStringList DiskWidgetPageTest::rowNames(const DiskWidgetPage &page)
{
    QStringList names;
    for (const Row &row : rows(page))
        names.append(row.name);
    return names;
}

// A left click on the item's check box, where a person clicks.
void DiskWidgetPageTest::clickCheckBox(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // Asks the tree's style where it draws the check indicator within the item's row. The click
    // then lands on the box and goes through the same mouse handling as a person's click.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    const QRect box =
            tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
}

void DiskWidgetPageTest::clickHeader(const DiskWidgetPage &page, int column)
{
    QHeaderView *header = results(page)->header();
    // The middle of the section, in the header viewport's coordinates, which
    // sectionViewportPosition already uses.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// Checks the catalogue tree against CompletedCatalogue() item by item, then a few fixed facts of a
// fresh page.
void DiskWidgetPageTest::startsWithTheDefaultCatalogue()
{
    const auto page = makePage();
    const QTreeWidget *tree = catalogue(*page);

    // The tree shows the completed catalogue, every category partially checked and expanded.
    const std::vector<diskcleaner::CatalogueSection> expected = diskcleaner::CompletedCatalogue();
    QCOMPARE(tree->topLevelItemCount(), static_cast<int>(expected.size()));
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem *categoryRow = tree->topLevelItem(index);
        const diskcleaner::CatalogueSection &section = expected[static_cast<std::size_t>(index)];
        QCOMPARE(categoryRow->text(0), QString::fromStdU16String(section.text));
        QCOMPARE(categoryRow->checkState(0), Qt::PartiallyChecked);
        QVERIFY(categoryRow->isExpanded());
        QCOMPARE(categoryRow->childCount(), static_cast<int>(section.entries.size()));
        for (int child = 0; child < categoryRow->childCount(); ++child) {
            const diskcleaner::CatalogueChoice &choice =
                    section.entries[static_cast<std::size_t>(child)];
            QCOMPARE(categoryRow->child(child)->text(0), QString::fromStdU16String(choice.text));
            QCOMPARE(categoryRow->child(child)->checkState(0),
                     choice.checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    const QTreeWidgetItem *applications = category(*page, "Applications");
    // For this catalogue, the third Applications entry is 7zip and starts checked, while WinImp
    // History sits unchecked under System.
    QCOMPARE(applications->childCount(), 77);
    QCOMPARE(applications->child(2)->text(0), QString("7zip"));
    QCOMPARE(applications->child(2)->checkState(0), Qt::Checked);
    QCOMPARE(entry(category(*page, "System"), "WinImp History")->checkState(0), Qt::Unchecked);

    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Analyze"));
    QCOMPARE(button(*page, "pushButtonClean")->text(), QString("Run Clean"));
    QVERIFY(!button(*page, "pushButtonClean")->isEnabled());
    QVERIFY(page->findChild<QLabel *>("processBar")->isHidden());
    QCOMPARE(page->runState(), DiskWidgetPage::Idle);
    const QTreeWidget *list = results(*page);
    QCOMPARE(list->headerItem()->text(0), QString("Name"));
    QCOMPARE(list->headerItem()->text(1), QString("Number"));
    QCOMPARE(list->headerItem()->text(2), QString("Size"));
    QCOMPARE(list->columnWidth(0), 260);
    QCOMPARE(list->columnWidth(1), 50);
    QCOMPARE(list->columnWidth(2), 70);
    // Sorting stays off in the widget while the indicator is shown, because the page orders the
    // rows itself on header clicks, as the sorting tests check.
    QVERIFY(!list->isSortingEnabled());
    QVERIFY(list->header()->isSortIndicatorShown());
    QCOMPARE(tree->headerItem()->text(0), QString("Setting"));
}

void DiskWidgetPageTest::categoryBoxSetsEveryEntry_data()
{
    QTest::addColumn<QString>("categoryText");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<Qt::CheckState>("state");

    // A partial box becomes checked on the first click (the toolkit's rule), then toggles.
    QTest::newRow("Advanced once") << "Advanced" << 1 << Qt::Checked;
    QTest::newRow("Advanced twice") << "Advanced" << 2 << Qt::Unchecked;
    // Three clicks go checked, unchecked, then checked again.
    QTest::newRow("Advanced three times") << "Advanced" << 3 << Qt::Checked;
    QTest::newRow("System twice") << "System" << 2 << Qt::Unchecked;
    QTest::newRow("Applications twice") << "Applications" << 2 << Qt::Unchecked;
}

// The page must be shown and exposed, and the category scrolled into view, because clickCheckBox
// clicks at drawn positions.
void DiskWidgetPageTest::categoryBoxSetsEveryEntry()
{
    QFETCH(QString, categoryText);
    QFETCH(int, clicks);
    QFETCH(Qt::CheckState, state);

    const auto page = makePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QTreeWidgetItem *categoryRow = category(*page, categoryText);
    QVERIFY(categoryRow);
    catalogue(*page)->scrollToItem(categoryRow);

    for (int click = 0; click < clicks; ++click)
        clickCheckBox(catalogue(*page), categoryRow);

    QCOMPARE(categoryRow->checkState(0), state);
    // Every entry follows a category that is fully checked or fully unchecked.
    for (int child = 0; child < categoryRow->childCount(); ++child)
        QCOMPARE(categoryRow->child(child)->checkState(0), state);
    // The other categories keep their defaults.
    QCOMPARE(entry(category(*page, "Firefox"), "Firefox Cache")->checkState(0), Qt::Checked);
    QCOMPARE(entry(category(*page, "Firefox"), "Saved Passwords")->checkState(0), Qt::Unchecked);
}

// Unchecking one entry leaves its category partially checked and its siblings as they were.
void DiskWidgetPageTest::entryAndPartialCategoryLeaveTheRestAlone()
{
    const auto page = makePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QTreeWidgetItem *firefox = category(*page, "Firefox");
    QTreeWidgetItem *cache = entry(firefox, "Firefox Cache");
    catalogue(*page)->scrollToItem(cache);

    clickCheckBox(catalogue(*page), cache);

    QCOMPARE(cache->checkState(0), Qt::Unchecked);
    QCOMPARE(firefox->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(entry(firefox, "Firefox History")->checkState(0), Qt::Checked);

    // A partially checked category passes nothing on, nor does a click beside the box.
    page->updateSettingList(firefox, 0);
    QCOMPARE(cache->checkState(0), Qt::Unchecked);
    QCOMPARE(entry(firefox, "Firefox History")->checkState(0), Qt::Checked);
    // The category is now fully checked, but column 1 is not the check box column, so the entries
    // keep their states.
    firefox->setCheckState(0, Qt::Checked);
    page->updateSettingList(firefox, 1);
    QCOMPARE(cache->checkState(0), Qt::Unchecked);
}

void DiskWidgetPageTest::analysisMakesRowsForCheckedEntries()
{
    m_prefix->writeFile(temp() + "/a.tmp", std::string(100, 'a'));
    m_prefix->writeFile(temp() + "/b.tmp", std::string(2000, 'b'));
    // Only the files directly in the temporary folder count.
    m_prefix->writeFile(temp() + "/setup/c.tmp", std::string(500, 'c'));
    writeJunk("SevenZip", 2, 15);
    writeJunk("WinImp", 3, 10);   // its entry starts unchecked
    writeJunk("Unlinked", 4, 10); // its title leads to no entry
    const auto page = makePage();

    // These are checked straight after on_scan: while analysing, the button reads Stop, the
    // catalogue is disabled and processBar is visible.
    page->on_scan();
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Stop"));
    QVERIFY(catalogue(*page)->topLevelItem(0)->isDisabled());
    QVERIFY(catalogue(*page)->topLevelItem(0)->child(0)->isDisabled());
    QVERIFY(!page->findChild<QLabel *>("processBar")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(page->runState() == DiskWidgetPage::Analysed, workTimeoutMs);

    QCOMPARE(rowNames(*page), QStringList({"Temporary Files", "7zip"}));
    const QList<Row> found = rows(*page);
    QCOMPARE(found[0].number, QString("2"));
    QCOMPARE(found[0].size, QString("2.05078 KB"));
    QCOMPARE(found[1].number, QString("2"));
    QCOMPARE(found[1].size, QString("30 B"));
    QVERIFY(found[0].checked && found[1].checked);
    // After the run the button reads Scan, not its first text, Analyze.
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Scan"));
    QVERIFY(button(*page, "pushButtonClean")->isEnabled());
    QVERIFY(page->findChild<QLabel *>("processBar")->isHidden());
    QVERIFY(!catalogue(*page)->topLevelItem(0)->child(0)->isDisabled());

    // Checking the entry brings its item in; a new analysis starts from an empty list.
    entry(category(*page, "System"), "WinImp History")->setCheckState(0, Qt::Checked);
    entry(category(*page, "Applications"), "7zip")->setCheckState(0, Qt::Unchecked);
    // WinImp History now yields 3 files, and 7zip is gone because its entry is unchecked.
    analyse(*page);
    QCOMPARE(rowNames(*page), QStringList({"Temporary Files", "WinImp History"}));
    QCOMPARE(rows(*page)[1].number, QString("3"));
}

void DiskWidgetPageTest::analysisWithoutFindingsLeavesCleanDisabled()
{
    const auto page = makePage();
    analyse(*page);
    QVERIFY(rows(*page).isEmpty());
    QVERIFY(!button(*page, "pushButtonClean")->isEnabled());
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Scan"));
}

void DiskWidgetPageTest::rowSizesAndCounts_data()
{
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("size");

    // An empty number and size mark the case where no row may appear.
    QTest::newRow("nothing found") << QList<quint64>{} << QString() << QString();
    QTest::newRow("one empty file") << QList<quint64>{0} << "1"
                                    << "0 B";
    QTest::newRow("two empty files and a byte") << QList<quint64>{0, 0, 1} << "3"
                                                << "1 B";
    // 2 GiB and more: sizes are 64-bit from the item to the row.
    QTest::newRow("2.5 GiB") << QList<quint64>{2684354560ULL} << "1"
                             << "2.5 GB";
    // 2684354560 is 2.5 × 1073741824, and 2147483648 + 2684354560 = 4831838208 is 4.5 of the same
    // unit, so a total above 4 GiB must add up in full.
    QTest::newRow("4.5 GiB in two files") << QList<quint64>{2147483648ULL, 2684354560ULL} << "2"
                                          << "4.5 GB";
}

void DiskWidgetPageTest::rowSizesAndCounts()
{
    QFETCH(QList<quint64>, sizes);
    QFETCH(QString, number);
    QFETCH(QString, size);

    for (int index = 0; index < sizes.size(); ++index)
        m_prefix->writeSparseFile(temp() + "/file" + std::to_string(index) + ".tmp", sizes[index]);
    const auto page = makePage();
    analyse(*page);

    const QList<Row> found = rows(*page);
    // With no files, the analysis must make no row at all.
    if (number.isEmpty()) {
        QVERIFY(found.isEmpty());
        return;
    }
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].name, QString("Temporary Files"));
    QCOMPARE(found[0].number, number);
    QCOMPARE(found[0].size, size);
    QVERIFY(button(*page, "pushButtonClean")->isEnabled());
}

// Builds a Firefox profile that the analysis finds through profiles.ini, with a places database of
// 4 visits. The row counts the visits but shows 0 B, and a clean must still act on it and empty
// moz_historyvisits.
void DiskWidgetPageTest::historyVisitsWithoutBytesAreCleanable()
{
    const std::string roaming = "users/" + m_prefix->userName() + "/AppData/Roaming";
    m_prefix->writeFile(roaming + "/Mozilla/Firefox/profiles.ini",
                        "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\n"
                        "IsRelative=1\nPath=Profiles/test.default\nDefault=1\n");
    const std::string profile = roaming + "/Mozilla/Firefox/Profiles/test.default";
    m_prefix->makeFolder(profile);
    // The database is written at the host path, because sqlite opens real files.
    const std::string places = m_prefix->hostPath(profile + "/places.sqlite");
    writePlaces(places, 4);
    const auto page = makePage();

    analyse(*page);
    const QList<Row> found = rows(*page);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].name, QString("Firefox History"));
    QCOMPARE(found[0].number, QString("4"));
    QCOMPARE(found[0].size, QString("0 B"));

    cleanRows(*page);
    QVERIFY(rows(*page).isEmpty());
    QCOMPARE(countVisits(places), 0);
}

void DiskWidgetPageTest::cleanRemovesExactlyTheCheckedRows_data()
{
    QTest::addColumn<QStringList>("unchecked");

    QTest::newRow("every row checked") << QStringList();
    QTest::newRow("one row unchecked") << QStringList{"7zip"};
    QTest::newRow("two rows unchecked") << QStringList{"Temporary Files", "ACDSee"};
    QTest::newRow("no row checked") << QStringList{"Temporary Files", "7zip", "ACDSee"};
}

// Writes files for three rows and some files no checked item covers, unchecks the named rows, then
// cleans. A file must survive exactly when its row was unchecked, and the bystanders must always
// survive.
void DiskWidgetPageTest::cleanRemovesExactlyTheCheckedRows()
{
    QFETCH(QStringList, unchecked);

    const QStringList names{"Temporary Files", "7zip", "ACDSee"};
    const QMap<QString, QList<std::string>> filesOf{
            {"Temporary Files", {temp() + "/one.tmp", temp() + "/two.tmp"}},
            {"7zip",
             {plugInFolder("SevenZip") + "/junk0.txt", plugInFolder("SevenZip") + "/junk1.txt"}},
            {"ACDSee", {plugInFolder("AcdSee") + "/junk0.txt"}},
    };
    // QMap walks in key order; the order of writing does not matter here.
    for (const QList<std::string> &files : filesOf) {
        for (const std::string &file : files)
            m_prefix->writeFile(file, "junk");
    }
    // Files no checked item covers.
    const QList<std::string> bystanders{temp() + "/folder/three.tmp",
                                        plugInFolder("WinImp") + "/junk0.txt",
                                        plugInFolder("Unlinked") + "/junk0.txt"};
    for (const std::string &file : bystanders)
        m_prefix->writeFile(file, "keep");
    const auto page = makePage();
    analyse(*page);
    QCOMPARE(rowNames(*page), names);

    QTreeWidget *list = results(*page);
    for (int index = 0; index < list->topLevelItemCount(); ++index) {
        // Rows are matched by their column-0 text, so a row's name decides whether it is
        // unchecked.
        if (unchecked.contains(list->topLevelItem(index)->text(0)))
            list->topLevelItem(index)->setCheckState(0, Qt::Unchecked);
    }
    cleanRows(*page);

    for (const QString &name : names) {
        for (const std::string &file : filesOf[name])
            QCOMPARE(TestPrefix::exists(m_prefix->hostPath(file)), unchecked.contains(name));
    }
    for (const std::string &file : bystanders)
        QVERIFY2(TestPrefix::exists(m_prefix->hostPath(file)), file.c_str());
    QStringList left = names;
    // Cleaned rows leave the list; the unchecked ones stay in their order, still unchecked.
    left.removeIf([&](const QString &name) { return !unchecked.contains(name); });
    QCOMPARE(rowNames(*page), left);
    for (const Row &row : rows(*page))
        QVERIFY(!row.checked);
    // Run Clean stays enabled only while rows are left.
    QCOMPARE(button(*page, "pushButtonClean")->isEnabled(), !left.isEmpty());
    QVERIFY(button(*page, "pushButtonAnalyze")->isEnabled());
    QVERIFY(list->isEnabled());
    QVERIFY(page->findChild<QLabel *>("processBar")->isHidden());
}

// Walks through the page's questions: the browser question before an analysis, the abort question
// during one, and the remove question before a clean. Each block starts from fresh answers.
void DiskWidgetPageTest::questionsAndTheirAnswers()
{
    m_prefix->writeFile(temp() + "/a.tmp", "a");
    const auto page = makePage();
    const QString browserQuestion =
            "<p style=\"color:rgb(70,113,156)\">Make sure had close your web browser(Firefox, "
            "Chrome, IE, Opera) ?<br/><br/><br/><br/></p>";
    const QString removeQuestion =
            "<p style=\"color:rgb(70,113,156)\">Remove the select files?<br/><br/><br/><br/></p>";

    // No to the browser question starts nothing.
    m_answers.next = {false};
    page->on_scan();
    QCOMPARE(m_answers.asked, QStringList{browserQuestion});
    QCOMPARE(page->runState(), DiskWidgetPage::Idle);
    QVERIFY(!page->workerRunning());
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Analyze"));

    // While analysing, the button asks whether to abort; No lets the analysis go on.
    m_answers = {};
    // Yes to the browser question starts the run; No goes to the abort question that follows.
    m_answers.next = {true, false};
    page->on_scan();
    QCOMPARE(page->runState(), DiskWidgetPage::Analysing);
    // The worker does not wait for the answer: it finishes while the question is open.
    m_answers.whileOpen = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(page->runState() == DiskWidgetPage::Analysed, workTimeoutMs);
    };
    page->on_scan();
    QCOMPARE(m_answers.asked,
             QStringList({browserQuestion, QString("Aborted scanning the select files?")}));
    QCOMPARE(page->runState(), DiskWidgetPage::Analysed);
    QCOMPARE(rowNames(*page), QStringList{"Temporary Files"});

    // No to the browser question keeps the result list.
    m_answers = {};
    m_answers.next = {false};
    page->on_scan();
    QCOMPARE(rowNames(*page), QStringList{"Temporary Files"});
    QCOMPARE(page->runState(), DiskWidgetPage::Analysed);

    // No to the remove question removes nothing.
    m_answers = {};
    m_answers.next = {false};
    page->on_fix();
    QCOMPARE(m_answers.asked, QStringList{removeQuestion});
    QCOMPARE(page->runState(), DiskWidgetPage::Analysed);
    QVERIFY(TestPrefix::exists(m_prefix->hostPath(temp() + "/a.tmp")));

    // Yes to it cleans; the analysis button keeps its text.
    m_answers = {};
    cleanRows(*page);
    QCOMPARE(m_answers.asked, QStringList{removeQuestion});
    QVERIFY(!TestPrefix::exists(m_prefix->hostPath(temp() + "/a.tmp")));
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Scan"));
}

void DiskWidgetPageTest::sortingByColumn_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("order");

    // Found in item order: Temporary Files 3 files of 6000 bytes, 7zip 1 of 5,000,000,
    // ACDSee 5 of 50, Acrobat Reader 2 of 3000.
    const QStringList byNumber{"7zip", "Acrobat Reader", "Temporary Files", "ACDSee"};
    // Ascending by bytes: ACDSee 5 × 10 = 50, Acrobat Reader 2 × 1500 = 3000, Temporary Files 3 ×
    // 2000 = 6000, then 7zip with 5000000.
    const QStringList bySize{"ACDSee", "Acrobat Reader", "Temporary Files", "7zip"};
    const auto reversed = [](QStringList list) {
        std::reverse(list.begin(), list.end());
        return list;
    };
    // A first click on a column sorts ascending, a second click on it reverses, a third restores
    // ascending, and a click on another column starts that one ascending.
    QTest::newRow("Number") << QList<int>{1} << byNumber;
    QTest::newRow("Number twice") << QList<int>{1, 1} << reversed(byNumber);
    QTest::newRow("Number three times") << QList<int>{1, 1, 1} << byNumber;
    QTest::newRow("Size") << QList<int>{2} << bySize;
    QTest::newRow("Size twice") << QList<int>{2, 2} << reversed(bySize);
    QTest::newRow("Number, then Size") << QList<int>{1, 2} << bySize;
    QTest::newRow("Size, then Number") << QList<int>{2, 1} << byNumber;
}

void DiskWidgetPageTest::sortingByColumn()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, order);

    for (const char *name : {"a.tmp", "b.tmp", "c.tmp"})
        m_prefix->writeFile(temp() + '/' + name, std::string(2000, 't'));
    // 5000000 bytes show as 5000000 / 1048576 = 4.76837 MB, and the three temporary files make
    // 6000 bytes, shown as 5.85938 KB.
    m_prefix->writeSparseFile(plugInFolder("SevenZip") + "/big.7z", 5000000);
    writeJunk("AcdSee", 5, 10);
    writeJunk("Acrobat", 2, 1500);
    const auto page = makePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    analyse(*page);
    QCOMPARE(rowNames(*page), QStringList({"Temporary Files", "7zip", "ACDSee", "Acrobat Reader"}));
    // One unchecked row shows that the check box moves with its row.
    results(*page)->topLevelItem(0)->setCheckState(0, Qt::Unchecked);

    for (const int column : clicks)
        clickHeader(*page, column);

    QCOMPARE(rowNames(*page), order);
    // Each row keeps its cells and its check box together.
    for (const Row &row : rows(*page)) {
        if (row.name == "Temporary Files") {
            QCOMPARE(row.number, QString("3"));
            QCOMPARE(row.size, QString("5.85938 KB"));
            QVERIFY(!row.checked);
        } else if (row.name == "7zip") {
            QCOMPARE(row.number, QString("1"));
            QCOMPARE(row.size, QString("4.76837 MB"));
            QVERIFY(row.checked);
        }
    }
}

// The first direction of the Name column is not fixed here; the test reads it from the indicator
// and expects the next click to reverse it.
void DiskWidgetPageTest::sortingByName()
{
    m_prefix->writeFile(temp() + "/a.tmp", "a");
    writeJunk("SevenZip", 1, 1);
    writeJunk("AcdSee", 1, 1);
    writeJunk("Acrobat", 1, 1);
    const auto page = makePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    analyse(*page);
    const QStringList ascending{"7zip", "ACDSee", "Acrobat Reader", "Temporary Files"};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());

    // The header's indicator tells the order, and each click turns it round.
    QHeaderView *header = results(*page)->header();
    clickHeader(*page, 0);
    const Qt::SortOrder first = header->sortIndicatorOrder();
    QCOMPARE(rowNames(*page), first == Qt::AscendingOrder ? ascending : descending);
    clickHeader(*page, 0);
    QVERIFY(header->sortIndicatorOrder() != first);
    QCOMPARE(rowNames(*page), first == Qt::AscendingOrder ? descending : ascending);

    // A column beyond the three, or a list of one row, is left as it is.
    page->treeWidgetRightOnClickColumn(3);
    QCOMPARE(rowNames(*page), first == Qt::AscendingOrder ? descending : ascending);
    // With the three plug-in entries unchecked, only Temporary Files is found, and header clicks
    // leave the single row alone.
    for (const char *unchecked : {"7zip", "ACDSee", "Acrobat Reader"})
        entry(category(*page, "Applications"), unchecked)->setCheckState(0, Qt::Unchecked);
    analyse(*page);
    QCOMPARE(rowNames(*page), QStringList{"Temporary Files"});
    clickHeader(*page, 1);
    clickHeader(*page, 0);
    QCOMPARE(rowNames(*page), QStringList{"Temporary Files"});
}

void DiskWidgetPageTest::stoppingAnAnalysis_data()
{
    QTest::addColumn<bool>("afterFirstRow");

    QTest::newRow("at once") << false;
    QTest::newRow("after the first row") << true;
}

void DiskWidgetPageTest::stoppingAnAnalysis()
{
    QFETCH(bool, afterFirstRow);

    // Enough files in one folder to keep the analysis busy until the stop arrives.
    constexpr int manyFiles = 20000;
    m_prefix->writeFile(temp() + "/a.tmp", "a");
    for (int file = 0; file < manyFiles; ++file)
        m_prefix->writeFile(plugInFolder("SevenZip") + "/f" + std::to_string(file), "");
    const auto page = makePage();

    // The second on_scan, made while analysing, asks the abort question, and the default Yes stops
    // the run.
    page->on_scan();
    // The stop comes either before any row or after rows have come in; rowsBefore records how many
    // were there.
    if (afterFirstRow)
        QTRY_VERIFY_WITH_TIMEOUT(!rows(*page).isEmpty(), workTimeoutMs);
    const int rowsBefore = static_cast<int>(rows(*page).size());
    page->on_scan();
    QCOMPARE(m_answers.asked.last(), QString("Aborted scanning the select files?"));

    // The end of an analysis is carried out at once.
    QCOMPARE(page->runState(), DiskWidgetPage::Analysed);
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Scan"));
    QVERIFY(!catalogue(*page)->topLevelItem(0)->isDisabled());
    QVERIFY(page->findChild<QLabel *>("processBar")->isHidden());

    // Nothing the stopped worker still had in the pipe shows up later.
    QTRY_VERIFY_WITH_TIMEOUT(!page->workerRunning(), workTimeoutMs);
    // Delivers anything the worker had queued for the page before it ended; the row count must not
    // change.
    QCoreApplication::processEvents();
    QCOMPARE(static_cast<int>(rows(*page).size()), rowsBefore);
    for (const Row &row : rows(*page))
        QVERIFY(!row.name.isEmpty() && !row.number.isEmpty() && !row.size.isEmpty());
    QVERIFY(page->findChild<QLabel *>("processBar")->isHidden());
    QCOMPARE(page->runState(), DiskWidgetPage::Analysed);

    // A new analysis runs whole, as if nothing had been stopped.
    analyse(*page);
    const QList<Row> found = rows(*page);
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[1].name, QString("7zip"));
    QCOMPARE(found[1].number, QString::number(manyFiles));
}

void DiskWidgetPageTest::closingDuringARun_data()
{
    QTest::addColumn<bool>("cleaning");

    QTest::newRow("analysis") << false;
    QTest::newRow("clean") << true;
}

void DiskWidgetPageTest::closingDuringARun()
{
    QFETCH(bool, cleaning);

    // In the clean case the files must still be there when the page goes, so the clean has 20000
    // files to work through.
    constexpr int manyFiles = 20000;
    for (int file = 0; file < manyFiles; ++file)
        m_prefix->writeFile(plugInFolder("SevenZip") + "/f" + std::to_string(file), "");
    auto page = makePage();
    if (cleaning) {
        analyse(*page);
        page->on_fix();
        QCOMPARE(page->runState(), DiskWidgetPage::Cleaning);
    } else {
        page->on_scan();
        QCOMPARE(page->runState(), DiskWidgetPage::Analysing);
    }

    // The page goes while its worker runs: it stops and waits for it, and what the worker had
    // asked for goes with the page.
    page.reset();
    QCoreApplication::processEvents();
    // Twenty more milliseconds for anything late to happen before the files are counted.
    QTest::qWait(20);
    const QDir folder(QString::fromStdString(m_prefix->hostPath(plugInFolder("SevenZip"))));
    const auto filesLeft = [&folder] {
        return static_cast<int>(folder.entryList(QDir::Files | QDir::Hidden).size());
    };
    const int left = filesLeft();
    // A clean is stopped, not waited for to its end.
    QVERIFY(left > 0);

    // The next page works as usual and finds what was left; nothing went after the page had gone.
    page = makePage();
    analyse(*page);
    // The new analysis deletes nothing, and the count it finds equals what is on disk.
    QCOMPARE(filesLeft(), left);
    const QList<Row> found = rows(*page);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].number, QString::number(left));
}

// DiskJob takes the previous job and a function to run on its own thread. The first job runs until
// asked to stop and then about 50 ms more.
void DiskWidgetPageTest::jobStartsAfterThePreviousReturned()
{
    // Atomic because the job bodies write these on their own threads while the test thread reads
    // them.
    std::atomic<bool> firstReturned{false};
    std::atomic<bool> firstRunning{false};
    std::atomic<bool> secondSawFirstReturned{false};
    // Starts true, so a second job whose body never ran fails the check.
    std::atomic<bool> secondSawStopRequest{true};

    auto first = std::make_unique<DiskJob>(nullptr, [&](const DiskJob &job) {
        firstRunning = true;
        while (!job.stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Still busy a little after the stop, as an item finishing a file would be.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        firstReturned = true;
    });
    // QTRY_VERIFY polls, with its default timeout, until the first job's body has begun.
    QTRY_VERIFY(firstRunning);
    first->requestStop();
    // requestStop on a job sets the engine-wide stop request that the walks read.
    QVERIFY(diskcleaner::StopRequested());

    // Built from the first job, so its body must wait for the first to return and must find the
    // global stop request cleared.
    DiskJob second(std::move(first), [&](const DiskJob &) {
        secondSawFirstReturned = firstReturned.load();
        secondSawStopRequest = diskcleaner::StopRequested();
    });
    // Blocks until the second job is done.
    second.wait();
    QVERIFY(second.finished());
    QVERIFY(secondSawFirstReturned);
    // The stop left by the first job does not reach the second.
    QVERIFY(!secondSawStopRequest);
}

// A job stopped while still waiting for the previous one skips its body.
void DiskWidgetPageTest::jobStoppedBeforeItsTurnDoesNothing()
{
    std::atomic<bool> release{false};
    std::atomic<bool> secondRan{false};
    auto first = std::make_unique<DiskJob>(nullptr, [&](const DiskJob &) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    DiskJob second(std::move(first), [&](const DiskJob &) { secondRan = true; });
    second.requestStop();
    release = true;
    second.wait();
    QVERIFY(!secondRan);
    // Its stop still holds for the engine's walks.
    QVERIFY(diskcleaner::StopRequested());
    // Cleared here so the stop request left by this test does not reach the tests after it.
    diskcleaner::ClearStopRequest();
}

// slotShowFlash is called directly, one frame step per call.
void DiskWidgetPageTest::animationFrames()
{
    const auto page = makePage();
    const auto *label = page->findChild<QLabel *>("labelImage");
    // The idle picture is shown from the start.
    QCOMPARE(pictureShown(label), 0);

    // Idle: the start picture stays.
    page->slotShowFlash();
    QCOMPARE(pictureShown(label), 0);

    // While a worker runs, the three frames take turns.
    page->on_scan();
    for (const int frame : {1, 2, 3, 1, 2}) {
        page->slotShowFlash();
        QCOMPARE(pictureShown(label), frame);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page->runState() == DiskWidgetPage::Analysed, workTimeoutMs);
    // After the run the frame stops changing, whichever frame it was.
    const int last = pictureShown(label);
    page->slotShowFlash();
    QCOMPARE(pictureShown(label), last);
}

void DiskWidgetPageTest::missingSkinLeavesThePictureEmpty()
{
    // The skin folder is moved aside, and the scope guard moves it back when the test ends, even
    // after a failed check.
    const QString hidden = skinFolder() + ".away";
    QDir().rename(skinFolder(), hidden);
    const auto restore = qScopeGuard([&] { QDir().rename(hidden, skinFolder()); });

    const auto page = makePage();
    const auto *label = page->findChild<QLabel *>("labelImage");
    // -1 means no pixmap at all.
    QCOMPARE(pictureShown(label), -1);
    page->on_scan();
    // Even while a worker runs, no picture appears without the skin.
    page->slotShowFlash();
    QCOMPARE(pictureShown(label), -1);
    // Waits for the analysis to end before the page goes.
    QTRY_VERIFY_WITH_TIMEOUT(page->runState() == DiskWidgetPage::Analysed, workTimeoutMs);
}

void DiskWidgetPageTest::translateSetsTextsInTheirContexts()
{
    m_prefix->writeFile(temp() + "/a.tmp", "a");
    writeJunk("SevenZip", 1, 1);
    const auto page = makePage();
    analyse(*page);
    QCOMPARE(rowNames(*page), QStringList({"Temporary Files", "7zip"}));

    GermanTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Removes the translator if a failed check ends the test early; removeTranslator on a
    // translator no longer installed just returns false.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The texts change only once translate is called.
    page->translate();

    // Form texts in "DiskWidget", texts of the page's own code in "DiskWidgetPage".
    QCOMPARE(button(*page, "pushButtonClean")->text(), QString("Bereinigen"));
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Prüfen"));
    QCOMPARE(results(*page)->headerItem()->text(0), QString("Name (de)"));
    QVERIFY(category(*page, "Anwendungen"));
    QVERIFY(entry(category(*page, "System"), "Temporäre Dateien"));
    // An entry made from the link table keeps the text it was made with.
    QVERIFY(entry(category(*page, "Anwendungen"), "7zip"));
    // The rows follow the language.
    QCOMPARE(rowNames(*page), QStringList({"Temporäre Dateien", "7-Zip-Verlauf"}));

    page->on_scan();
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Anhalten"));
    QTRY_VERIFY_WITH_TIMEOUT(page->runState() == DiskWidgetPage::Analysed && !page->workerRunning(),
                             workTimeoutMs);
    // The selection goes by the source texts, whatever the language shows.
    QCOMPARE(rowNames(*page), QStringList({"Temporäre Dateien", "7-Zip-Verlauf"}));

    // Back in English, the rows are found and cleaned by their items as before.
    QCoreApplication::removeTranslator(&translator);
    page->translate();
    // Without the translator the button shows Scan again, its source text in the page's context.
    QCOMPARE(button(*page, "pushButtonAnalyze")->text(), QString("Scan"));
    QCOMPARE(rowNames(*page), QStringList({"Temporary Files", "7zip"}));
    cleanRows(*page);
    QVERIFY(rows(*page).isEmpty());
    QVERIFY(!TestPrefix::exists(m_prefix->hostPath(temp() + "/a.tmp")));
}

void DiskWidgetPageTest::pageAndCommandLineSelectTheSameItems_data()
{
    QTest::addColumn<QStringList>("toggled"); // entries whose box is clicked, in English
    QTest::addColumn<bool>("german");

    QTest::newRow("defaults") << QStringList{} << false;
    QTest::newRow("defaults in German") << QStringList{} << true;
    QTest::newRow("some off, one on") << QStringList{"7zip", "ACDSee", "WinImp History"} << false;
    // In German, Temporary Files is toggled too, so its translated display must not change what is
    // selected.
    QTest::newRow("some off, one on, in German")
            << QStringList{"7zip", "Temporary Files", "WinImp History"} << true;
}

void DiskWidgetPageTest::pageAndCommandLineSelectTheSameItems()
{
    QFETCH(QStringList, toggled);
    QFETCH(bool, german);
    m_prefix->writeFile(temp() + "/a.tmp", "a");
    for (const PlugInFile &plugIn : plugInFiles)
        writeJunk(plugIn.folder, 1, 3);

    const auto page = makePage();
    QTreeWidget *tree = catalogue(*page);
    // Entries are found by their English text anywhere in the tree and clicked before any
    // translation.
    for (const QString &text : toggled) {
        const QList<QTreeWidgetItem *> found =
                tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        clickCheckBox(tree, found.first());
    }
    // The texts of the checked entries, read in English, become the command line's --entry
    // arguments.
    QStringList checked;
    for (int category = 0; category < tree->topLevelItemCount(); ++category) {
        for (int child = 0; child < tree->topLevelItem(category)->childCount(); ++child) {
            const QTreeWidgetItem *row = tree->topLevelItem(category)->child(child);
            if (row->checkState(0) == Qt::Checked)
                checked.append(row->text(0));
        }
    }

    GermanTranslator translator;
    // The page is analysed in German when asked and turned back to English afterwards, so its row
    // names compare with the command's English entry names.
    if (german) {
        QCoreApplication::installTranslator(&translator);
        page->translate();
    }
    analyse(*page);
    if (german) {
        QCoreApplication::removeTranslator(&translator);
        page->translate();
    }
    QStringList pageEntries = rowNames(*page);
    pageEntries.sort();

    // The command line with the same checked entries; it opens the prefix as its own machine.
    QStringList arguments{"--json", "disk", "analyze"};
    for (const QString &text : checked)
        arguments << "--entry" << text;
    const CommandResult command = runNimbra(*m_prefix, arguments);
    QCOMPARE(command.status, 0);
    QStringList commandEntries;
    for (const QJsonValue &item :
         QJsonDocument::fromJson(command.out.toUtf8()).object().value("items").toArray()) {
        // Only items that found something count, since the page makes rows only for those.
        if (item.toObject().value("found").toDouble() > 0)
            commandEntries.append(item.toObject().value("entry").toString());
    }
    commandEntries.sort();
    m_prefix->install();

    QCOMPARE(pageEntries, commandEntries);
    // Temporary Files starts checked and a.tmp exists, so it is found exactly when it was not
    // toggled.
    QVERIFY(pageEntries.contains("Temporary Files") != toggled.contains("Temporary Files"));
}

QTEST_MAIN(DiskWidgetPageTest)
#include "DiskWidgetPageTest.moc"
