// The Uninstaller page driven as a user drives it, on small test prefixes: the form, the rows, the
// live filter, sorting by a clicked header, the questions, Uninstall and Remove Entry on exactly
// the selected entry, and translation.
#include "UninstallWidgetPage.h"
#include "FakeWine.h"
#include "TemporaryDataHome.h"
#include "UninstallEntries.h"

#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <cstdlib>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Upper limit for the QTRY waits that follow an Uninstall click, since the page may finish its run
// only after control returns to the event loop.
constexpr int runTimeoutMs = 60000;

// The search picture is looked for beside the test executable; tests that need it write it here,
// and cleanup removes it so the next test starts without one.
QString skinPicture()
{
    return QCoreApplication::applicationDirPath() + "/skin/search.png";
}

// Only a NoError status counts as present; any other status, whether a missing key or a failed
// read, reads as absent.
bool keyExists(const std::string &path)
{
    return reference_checks::RegistryKey(QString::fromStdString(path)).status() ==
           reference_checks::RegistryKey::NoError;
}

// Stands for a person answering the page's questions and reading its reports.
struct Person
{
    // Every question the page put, in the order asked.
    QStringList asked;
    // Answers are taken from the front, one per question; once the list is empty every further
    // question gets yes, so tests that never set it accept everything.
    QList<bool> answers; // Yes when none is left
    QStringList reports;

    // The lambda keeps a pointer to this Person, so it must outlive the page; m_person is a member
    // and init assigns a new value into the same object, so its address never changes between
    // tests.
    UninstallWidgetPage::Question question()
    {
        return [this](const QString &text) {
            asked.append(text);
            return answers.isEmpty() ? true : answers.takeFirst();
        };
    }
    // Reports are only collected, never answered, so tests can count them and check their words.
    UninstallWidgetPage::Report report()
    {
        return [this](const QString &text) {
            reports.append(text);
        };
    }
};

// Translates by an exact "context|source" key and ignores the disambiguation and count arguments.
class GermanTranslator final : public QTranslator
{
public:
    // Unknown keys give a null QString, which tells Qt there is no translation here, so those
    // texts keep their English source.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString key = QString::fromLatin1(context) + '|' + QString::fromUtf8(sourceText);
        static const QHash<QString, QString> words{
                {"UninstallWidget|Program", "Programm"},
                {"UninstallWidget|Publisher", "Hersteller"},
                {"UninstallWidget|Size", "Größe"},
                {"UninstallWidget|Version", "Version (de)"},
                {"UninstallWidget|Uninstall", "Deinstallieren"},
                {"UninstallWidget|Remove Entry", "Eintrag entfernen"},
        };
        // "Version" maps to "Version (de)" so that a translated column title differs visibly even
        // where the German word equals the English one.
        return words.value(key);
    }
    // Reports itself as non-empty so that installing it is not treated as installing an empty
    // translator.
    bool isEmpty() const override { return false; }
};

// Entries in the registry's order A..F, with sizes that do not ascend.
const std::vector<UninstallEntry> sampleEntries = {
        {UninstallPlace::Machine,
         "A",
         {{"DisplayName", regString("Zeta Viewer")},
          {"Publisher", regString("Zeta Soft")},
          {"DisplayVersion", regString("2.0")},
          {"EstimatedSize", regDword(1536)}}},
        {UninstallPlace::Machine, "B", {{"UninstallString", regString("C:\\nameless.exe")}}},
        {UninstallPlace::Machine,
         "C",
         {{"DisplayName", regString("alpha tool")}, {"EstimatedSize", regDword(3000000)}}},
        {UninstallPlace::Machine,
         "D",
         {{"DisplayName", regString("Mid VIEWER")}, {"EstimatedSize", regDword(20)}}},
        {UninstallPlace::User, "E", {{"DisplayName", regString("Unsized")}}},
};

// Stands for the main window, which tells its pages to translate their texts.
class Window final : public QWidget
{
    Q_OBJECT

signals:
    // Emitted by translateKeepsThePicture after the translator is installed; the page, built with
    // this window as its parent, is expected to set its texts again on it.
    void sig_translate();
};

} // namespace

// Each test gets its own data home, test prefix and Person from init, and cleanup undoes what init
// and the tests changed, so no test sees another's registry, PATH or answers.
class UninstallWidgetPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row of a data-driven test.
    void init();
    void cleanup();

    void formHasItsObjectsTextsAndPicture();
    void rowsShowTheListedEntries();
    void filterFollowsTheSearchTextInAnyCase();
    void namesSortForTheLanguage_data();
    void namesSortForTheLanguage();
    void versionsSortPartByPart_data();
    void versionsSortPartByPart();
    void f5ReadsTheListAgain();
    void headerClicksDoNothingWithFewerThanTwoRows_data();
    void headerClicksDoNothingWithFewerThanTwoRows();
    void sizeSortsByBytesAndAlternates();
    void textColumnsSortInTheIndicatorsDirection();
    void buttonsFollowTheSelection();
    void twoEntriesOfOneNameStayApart();
    void questionsAnsweredNoChangeNothing();
    void aRemovalThatFailsIsReportedAndKeepsTheEntry();
    void uninstallWithoutCommandClearsTheEntry();
    void thePageWaitsForTheUninstallerWithoutFreezing();
    void anUninstallerThatCannotStartIsReported_data();
    void anUninstallerThatCannotStartIsReported();
    void translateKeepsThePicture();

private:
    std::unique_ptr<UninstallWidgetPage> makePage(const std::vector<UninstallEntry> &entries);
    static QTreeWidget *tree(const UninstallWidgetPage &page);
    static QStringList column(const UninstallWidgetPage &page, int column);
    static void clickHeader(const UninstallWidgetPage &page, int column);
    static void selectRow(const UninstallWidgetPage &page, int row);
    static void click(const UninstallWidgetPage &page, const char *button);
    QString makeFakeWine() const;

    std::unique_ptr<TemporaryDataHome> m_dataHome;
    QByteArray m_path;
    std::unique_ptr<TestPrefix> m_prefix;
    Person m_person;
};

void UninstallWidgetPageTest::init()
{
    // Names sort as English does without a language ("C"), whatever the host's language is.
    QLocale::setDefault(QLocale::c());
    // Built before the prefix and, in cleanup, destroyed after it.
    m_dataHome = std::make_unique<TemporaryDataHome>();
    m_prefix = std::make_unique<TestPrefix>();
    // Clears questions, answers and reports left by the previous test.
    m_person = Person();
    // Saved so that tests pointing PATH at the fake wine folder can be undone in cleanup.
    m_path = qgetenv("PATH");
}

// Removes the picture whether or not the test wrote it, and releases prefix and data home in the
// reverse order of init.
void UninstallWidgetPageTest::cleanup()
{
    QFile::remove(skinPicture());
    qputenv("PATH", m_path);
    m_prefix.reset();
    m_dataHome.reset();
}

// Entries must be written and the prefix installed before the page is built: the page reads the
// list while it is constructed, and f5ReadsTheListAgain shows that later writes stay unseen until
// a reload.
std::unique_ptr<UninstallWidgetPage>
UninstallWidgetPageTest::makePage(const std::vector<UninstallEntry> &entries)
{
    writeUninstallEntries(*m_prefix, entries);
    m_prefix->install();
    // Built with no parent, so the returned unique_ptr alone owns the page.
    auto page = std::make_unique<UninstallWidgetPage>(nullptr);
    // Questions and reports go to m_person, so each test decides the answers and can read what was
    // asked.
    page->setQuestion(m_person.question());
    page->setReport(m_person.report());
    // Shown so that item and header rectangles are laid out and mouse clicks at computed positions
    // land on them.
    page->show();
    return page;
}

QTreeWidget *UninstallWidgetPageTest::tree(const UninstallWidgetPage &page)
{
    // Looked up by object name; a null result means the form lacks that object.
    return page.findChild<QTreeWidget *>("treeWidget");
}

// Reads the rows in their displayed order. topLevelItemCount counts hidden items too, so a
// shrinking list after filtering shows that the page removes filtered rows rather than hiding
// them.
QStringList UninstallWidgetPageTest::column(const UninstallWidgetPage &page, int column)
{
    QStringList texts;
    const QTreeWidget *list = tree(page);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts.append(list->topLevelItem(row)->text(column));
    return texts;
}

// Clicks the middle of a section in viewport coordinates; with a first section at 0 and 360 wide,
// the click falls at x = 180 and half the header's height.
void UninstallWidgetPageTest::clickHeader(const UninstallWidgetPage &page, int column)
{
    QHeaderView *header = tree(page)->header();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// Clicks the centre of the row as a user would, so the selection changes through the view and the
// page's reactions to it run.
void UninstallWidgetPageTest::selectRow(const UninstallWidgetPage &page, int row)
{
    QTreeWidget *list = tree(page);
    const QRect box = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// The button must exist and be enabled; a missing or disabled button fails the check instead of
// being clicked.
void UninstallWidgetPageTest::click(const UninstallWidgetPage &page, const char *button)
{
    QPushButton *pushButton = page.findChild<QPushButton *>(button);
    QVERIFY(pushButton && pushButton->isEnabled());
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// A folder holding a stand-in for the host's "wine" (see writeFakeWine): it writes the request
// of the program starter to "request.txt" beside itself and returns once a file "release" lies
// there.
QString UninstallWidgetPageTest::makeFakeWine() const
{
    // Under the data home that init creates afresh, so each test gets its own folder and no
    // request or release file is left from an earlier test.
    const QString folder = m_dataHome->filePath("bin");
    QDir().mkpath(folder);
    writeFakeWine(folder.toStdString());
    return folder;
}

// The picture has to exist before the page is built, since the page is checked for it right after
// construction; the bare page later is built after the file is gone.
void UninstallWidgetPageTest::formHasItsObjectsTextsAndPicture()
{
    QDir().mkpath(QFileInfo(skinPicture()).path());
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(skinPicture()));

    const auto page = makePage(sampleEntries);
    // The form's own size, checked with the page shown.
    QCOMPARE(page->size(), QSize(827, 454));
    QVERIFY(!page->findChild<QLabel *>("labelSearch")->pixmap().isNull());
    QVERIFY(page->findChild<QLineEdit *>("lineEdit"));
    const QTreeWidget *list = tree(*page);
    // Four columns, of which the first three keep their exact widths.
    QCOMPARE(list->columnCount(), 4);
    const QStringList headers{"Program", "Publisher", "Size", "Version"};
    const int widths[] = {360, 150, 80, 150};
    for (int index = 0; index < 4; ++index) {
        QCOMPARE(list->headerItem()->text(index), headers[index]);
        // The last section stretches over the rest of the tree.
        if (index < 3)
            QCOMPARE(list->columnWidth(index), widths[index]);
        else
            QVERIFY(list->columnWidth(index) >= widths[index]);
    }
    // Sorting on the tree itself is off, yet the header shows an indicator and takes clicks, so
    // the page orders the rows on its own when a header is clicked.
    QVERIFY(!list->isSortingEnabled());
    QVERIFY(list->header()->isSortIndicatorShown());
    QVERIFY(list->header()->sectionsClickable());
    QCOMPARE(page->findChild<QPushButton *>("pushButtonUninstall")->text(), QString("Uninstall"));
    QCOMPARE(page->findChild<QPushButton *>("pushButtonRemove")->text(), QString("Remove Entry"));

    // Without the picture the label stays empty.
    QFile::remove(skinPicture());
    // Built without makePage and never shown; only the label's pixmap is of interest.
    const UninstallWidgetPage bare(nullptr);
    QVERIFY(bare.findChild<QLabel *>("labelSearch")->pixmap().isNull());
}

void UninstallWidgetPageTest::rowsShowTheListedEntries()
{
    // Five entries give four rows: entry B has no DisplayName and is not listed, while E from the
    // user place is.
    const auto page = makePage(sampleEntries);
    // Sorted by Program from the start, and the indicator says so.
    QCOMPARE(column(*page, 0), QStringList({"alpha tool", "Mid VIEWER", "Unsized", "Zeta Viewer"}));
    QCOMPARE(column(*page, 1), QStringList({"", "", "", "Zeta Soft"}));
    // Sizes are derived from EstimatedSize: 20 shows as "20 KB", 1536 as "1.5 MB" (1536 / 1024),
    // 3000000 as "2.86102 GB" (3000000 / 1024 / 1024 ≈ 2.861022); E has no size and shows nothing.
    QCOMPARE(column(*page, 2), QStringList({"2.86102 GB", "20 KB", "", "1.5 MB"}));
    QCOMPARE(column(*page, 3), QStringList({"", "", "", "2.0"}));
    QCOMPARE(tree(*page)->header()->sortIndicatorSection(), 0);
    QCOMPARE(tree(*page)->header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

void UninstallWidgetPageTest::filterFollowsTheSearchTextInAnyCase()
{
    const auto page = makePage(sampleEntries);
    auto *search = page->findChild<QLineEdit *>("lineEdit");
    // "VIEW" matches "Mid VIEWER" and "Zeta Viewer" in any case.
    QTest::keyClicks(search, "VIEW");
    QCOMPARE(column(*page, 0), QStringList({"Mid VIEWER", "Zeta Viewer"}));
    // Backspace leaves "VIE", and typing adds "wer", giving "VIEwer", which still matches both
    // names.
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClicks(search, "wer");
    QCOMPARE(column(*page, 0), QStringList({"Mid VIEWER", "Zeta Viewer"}));
    // The publisher is searched too.
    search->clear();
    // "soft" appears in no name, only in the publisher "Zeta Soft".
    QTest::keyClicks(search, "soft");
    QCOMPARE(column(*page, 0), QStringList({"Zeta Viewer"}));
    search->clear();
    QCOMPARE(column(*page, 0).size(), 4);

    // The order the header shows holds for the rows a new filter brings.
    clickHeader(*page, 0);
    QCOMPARE(tree(*page)->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // "e" matches every name except "alpha tool", and the rows come back in the descending order
    // the header now shows.
    QTest::keyClicks(search, "e");
    QCOMPARE(column(*page, 0), QStringList({"Zeta Viewer", "Unsized", "Mid VIEWER"}));
    search->clear();
    QCOMPARE(column(*page, 0), QStringList({"Zeta Viewer", "Unsized", "Mid VIEWER", "alpha tool"}));
    // A second click turns the order back to ascending before the reload part.
    clickHeader(*page, 0);

    // The filter stays across a reload.
    QTest::keyClicks(search, "ALPHA");
    // With only "alpha tool" left, row 0 is that entry; the Person answers yes by default, so the
    // entry is removed and the list read again.
    selectRow(*page, 0);
    click(*page, "pushButtonRemove");
    // The reloaded list is still filtered by "ALPHA", which now matches nothing.
    QCOMPARE(column(*page, 0), QStringList());
    search->clear();
    QCOMPARE(column(*page, 0), QStringList({"Mid VIEWER", "Unsized", "Zeta Viewer"}));
}

void UninstallWidgetPageTest::namesSortForTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    // Names that start with umlauts, so German and Swedish order them differently.
    const QStringList names{"Zebra", "Örtliche", "apple", "Äpfel", "Bär"};
    // German sorts Ä as A: "Äpfel" against "apple" ties on "a" and "p" and is decided by "f"
    // before "p".
    QTest::newRow("German") << "de_DE" << names
                            << QStringList{"Äpfel", "apple", "Bär", "Örtliche", "Zebra"};
    // Swedish puts Ä and Ö after Z.
    QTest::newRow("Swedish") << "sv_SE" << names
                             << QStringList{"apple", "Bär", "Zebra", "Äpfel", "Örtliche"};
}

// One entry per name, each under its own key K0, K1 and so on.
void UninstallWidgetPageTest::namesSortForTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    std::vector<UninstallEntry> entries;
    for (const QString &name : names)
        entries.push_back({UninstallPlace::Machine,
                           "K" + std::to_string(entries.size()),
                           {{"DisplayName", regString(name.toStdString())}}});
    const QLocale before;
    // The default locale is set only while the page is built and restored at once; the rows read
    // afterwards still show that language's order, so the page sorted them during construction.
    QLocale::setDefault(QLocale(language));
    const auto page = makePage(entries);
    QLocale::setDefault(before);
    QCOMPARE(column(*page, 0), sorted);
}

void UninstallWidgetPageTest::versionsSortPartByPart_data()
{
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QStringList>("ascending");
    // Parts are compared as numbers: 2 < 9 < 10, whereas text order would put "10.2" first.
    QTest::newRow("numbers, not texts")
            << QStringList{"10.2", "2.4.1", "9.10.3"} << QStringList{"2.4.1", "9.10.3", "10.2"};
    // "1.9" is a start of "1.9.1" and sorts before it; 9 < 10 puts both before "1.10".
    QTest::newRow("a longer version after its start")
            << QStringList{"1.10", "1.9.1", "1.9"} << QStringList{"1.9", "1.9.1", "1.10"};
    // "007" counts as 7 and ties with the first part of "7.1", and being shorter it comes first.
    QTest::newRow("leading zeros")
            << QStringList{"7.1", "007", "6"} << QStringList{"6", "007", "7.1"};
    QTest::newRow("empty first, numbers before words")
            << QStringList{"1.0 beta", "1.0.2", "", "1.0rc1"}
            << QStringList{"", "1.0.2", "1.0 beta", "1.0rc1"};
    // Both values exceed the largest 64-bit unsigned integer (about 1.8 × 10^19), yet they must
    // still order by size.
    QTest::newRow("beyond 64 bits") << QStringList{"100000000000000000000", "99999999999999999999"}
                                    << QStringList{"99999999999999999999", "100000000000000000000"};
}

// Every entry has the same name, so only the version column tells the rows apart.
void UninstallWidgetPageTest::versionsSortPartByPart()
{
    QFETCH(QStringList, versions);
    QFETCH(QStringList, ascending);
    std::vector<UninstallEntry> entries;
    for (const QString &version : versions)
        entries.push_back({UninstallPlace::Machine,
                           "K" + std::to_string(entries.size()),
                           {{"DisplayName", regString("Program")},
                            {"DisplayVersion", regString(version.toStdString())}}});
    const auto page = makePage(entries);
    QHeaderView *header = tree(*page)->header();
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // Each round is checked against the order the indicator shows, so the test does not assume
    // which direction the first click gives.
    for (int round = 0; round < 2; ++round) {
        clickHeader(*page, 3);
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(column(*page, 3),
                 header->sortIndicatorOrder() == Qt::AscendingOrder ? ascending : descending);
    }
}

void UninstallWidgetPageTest::f5ReadsTheListAgain()
{
    // The page reads one entry; the second is written after the page exists.
    const auto page = makePage({sampleEntries[0]});
    std::vector<UninstallEntry> more = {sampleEntries[0], sampleEntries[2]};
    writeUninstallEntries(*m_prefix, more);
    QCOMPARE(column(*page, 0), QStringList({"Zeta Viewer"}));
    // The window is made active and the tree focused so that F5 reaches the page as a user's key
    // press would.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    tree(*page)->setFocus();
    QTest::keyClick(tree(*page), Qt::Key_F5);
    QCOMPARE(column(*page, 0), QStringList({"alpha tool", "Zeta Viewer"}));
}

void UninstallWidgetPageTest::headerClicksDoNothingWithFewerThanTwoRows_data()
{
    QTest::addColumn<QString>("filter");
    // "zeta" matches one row, by name and publisher alike; "nothing" matches none.
    QTest::newRow("one row") << "zeta";
    QTest::newRow("no row") << "nothing";
}

void UninstallWidgetPageTest::headerClicksDoNothingWithFewerThanTwoRows()
{
    QFETCH(QString, filter);
    const auto page = makePage(sampleEntries);
    page->findChild<QLineEdit *>("lineEdit")->setText(filter);
    const QStringList before = column(*page, 0);
    for (int index = 0; index < 4; ++index) {
        // Clicking any of the four sections leaves the rows as they were.
        clickHeader(*page, index);
        QCOMPARE(column(*page, 0), before);
    }
}

void UninstallWidgetPageTest::sizeSortsByBytesAndAlternates()
{
    const auto page = makePage(sampleEntries);
    // Not ascending at first: the first click sorts ascending, the empty size as 0.
    clickHeader(*page, 2);
    // Ordered by the stored size: 20 < 1536 < 3000000, while text order would put "1.5 MB" first.
    QCOMPARE(column(*page, 2), QStringList({"", "20 KB", "1.5 MB", "2.86102 GB"}));
    // The name column moves with the sizes, so whole rows are sorted, not one column.
    QCOMPARE(column(*page, 0), QStringList({"Unsized", "Mid VIEWER", "Zeta Viewer", "alpha tool"}));
    clickHeader(*page, 2);
    QCOMPARE(column(*page, 2), QStringList({"2.86102 GB", "1.5 MB", "20 KB", ""}));
    QCOMPARE(tree(*page)->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(*page, 2);
    QCOMPARE(column(*page, 2), QStringList({"", "20 KB", "1.5 MB", "2.86102 GB"}));
    QCOMPARE(tree(*page)->header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

void UninstallWidgetPageTest::textColumnsSortInTheIndicatorsDirection()
{
    const auto page = makePage(sampleEntries);
    QHeaderView *header = tree(*page)->header();
    // The expected order comes from the page's own column sorted with an English collator, so only
    // the order is checked, never the texts.
    const QCollator collator{QLocale(QLocale::English)};
    // Column 1 holds three empty publishers and one name, so it checks how empty texts sort.
    for (const int index : {0, 1}) {
        for (int round = 0; round < 2; ++round) {
            clickHeader(*page, index);
            QCOMPARE(header->sortIndicatorSection(), index);
            QStringList expected = column(*page, index);
            std::sort(expected.begin(), expected.end(), collator);
            if (header->sortIndicatorOrder() == Qt::DescendingOrder)
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(column(*page, index), expected);
        }
    }
    // Each click on a section turns the order round.
    clickHeader(*page, 0);
    const Qt::SortOrder first = header->sortIndicatorOrder();
    const QStringList firstOrder = column(*page, 0);
    clickHeader(*page, 0);
    QVERIFY(header->sortIndicatorOrder() != first);
    QStringList reversed = firstOrder;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(column(*page, 0), reversed);
}

void UninstallWidgetPageTest::buttonsFollowTheSelection()
{
    const auto page = makePage(sampleEntries);
    auto *uninstall = page->findChild<QPushButton *>("pushButtonUninstall");
    auto *remove = page->findChild<QPushButton *>("pushButtonRemove");
    QVERIFY(!uninstall->isEnabled() && !remove->isEnabled());
    // No row is selected after construction, so both buttons start disabled.
    QCOMPARE(page->selectedProgram(), nullptr);
    // In name order row 1 is "Mid VIEWER".
    selectRow(*page, 1);
    QVERIFY(uninstall->isEnabled() && remove->isEnabled());
    QCOMPARE(page->selectedProgram()->displayName, QString("Mid VIEWER"));
    tree(*page)->clearSelection();
    QVERIFY(!uninstall->isEnabled() && !remove->isEnabled());
    // A filter that hides the selected row leaves nothing selected.
    selectRow(*page, 3);
    page->findChild<QLineEdit *>("lineEdit")->setText("alpha");
    QCOMPARE(page->selectedProgram(), nullptr);
    QVERIFY(!uninstall->isEnabled());
}

void UninstallWidgetPageTest::twoEntriesOfOneNameStayApart()
{
    // The two names differ only by case, and the key name Twin1 appears under both the machine and
    // the user place.
    const std::vector<UninstallEntry> twins = {
            {UninstallPlace::Machine,
             "Twin1",
             {{"DisplayName", regString("Twin")}, {"DisplayVersion", regString("1")}}},
            {UninstallPlace::Machine,
             "Twin2",
             {{"DisplayName", regString("Twin")}, {"DisplayVersion", regString("2")}}},
            {UninstallPlace::User,
             "Twin1",
             {{"DisplayName", regString("TWIN")}, {"DisplayVersion", regString("3")}}},
    };
    const auto page = makePage(twins);
    // The names tie, and the rows stay in the order the entries were read.
    QCOMPARE(column(*page, 3), QStringList({"1", "2", "3"}));
    // Sorted, each row still stands for its own entry.
    clickHeader(*page, 3);
    clickHeader(*page, 3);
    QCOMPARE(column(*page, 3), QStringList({"3", "2", "1"}));
    selectRow(*page, 2);
    // The key path tells the twins apart where the names cannot.
    QCOMPARE(page->selectedProgram()->keyPath, QString::fromStdString(entryKeyPath(twins[0])));
    click(*page, "pushButtonRemove");
    QCOMPARE(m_person.asked.size(), 1);
    QVERIFY(m_person.asked[0].contains("Are you sure you want to remove the registry info of "
                                       "Twin?"));
    QVERIFY(m_person.reports.isEmpty());
    // Only the machine's Twin1 goes; the user's Twin1 with the same key name stays.
    QVERIFY(!keyExists(entryKeyPath(twins[0])));
    QVERIFY(keyExists(entryKeyPath(twins[1])));
    QVERIFY(keyExists(entryKeyPath(twins[2])));
    QCOMPARE(column(*page, 3), QStringList({"3", "2"}));
    // The removal leaves exactly one backup file, in a folder under this test's data home.
    QCOMPARE(QDir(reference_checks::registryBackupFolder()).entryList(QDir::Files).size(), 1);
    QVERIFY(reference_checks::registryBackupFolder().startsWith(m_dataHome->path()));
}

void UninstallWidgetPageTest::questionsAnsweredNoChangeNothing()
{
    std::vector<UninstallEntry> entries = sampleEntries;
    // A name made of markup checks that the questions show it as text.
    entries.push_back({UninstallPlace::User, "Tags", {{"DisplayName", regString("<b>&Co</b>")}}});
    const auto page = makePage(entries);
    // '<' sorts before letters, so the tagged entry is row 0.
    selectRow(*page, 0);
    QCOMPARE(page->selectedProgram()->displayName, QString("<b>&Co</b>"));
    // Both questions are answered no, so neither the uninstaller nor the removal proceeds.
    m_person.answers = {false, false};
    click(*page, "pushButtonUninstall");
    click(*page, "pushButtonRemove");
    // The questions name the program, its name shown as written.
    QCOMPARE(m_person.asked.size(), 2);
    // The name is escaped: "<" becomes "&lt;", ">" "&gt;" and "&" "&amp;".
    QCOMPARE(m_person.asked[0],
             QString("<p style=\"color:rgb(70,113,156)\">Are you sure you want to uninstall "
                     "&lt;b&gt;&amp;Co&lt;/b&gt;?<br/><br/><br/><br/></p>"));
    QCOMPARE(m_person.asked[1],
             QString("<p style=\"color:rgb(70,113,156)\">Are you sure you want to remove the "
                     "registry info of &lt;b&gt;&amp;Co&lt;/b&gt;?<br/><br/><br/><br/></p>"));
    QVERIFY(!page->uninstallerRunning());
    QVERIFY(keyExists(entryKeyPath(entries.back())));
    // Five rows remain and the selection is kept.
    QCOMPARE(column(*page, 0).size(), 5);
    QVERIFY(page->selectedProgram());
}

void UninstallWidgetPageTest::aRemovalThatFailsIsReportedAndKeepsTheEntry()
{
    const auto page = makePage(sampleEntries);
    // A registry file with a second name cannot be replaced safely, so nothing is written.
    const std::string systemReg = m_prefix->path() + "/system.reg";
    // A hard link gives system.reg a second name.
    QCOMPARE(::link(systemReg.c_str(), (systemReg + ".second").c_str()), 0);
    selectRow(*page, 0);
    click(*page, "pushButtonRemove");
    QCOMPARE(m_person.reports.size(), 1);
    // The report names the file that could not be written.
    QVERIFY2(m_person.reports[0].contains("system.reg"), qPrintable(m_person.reports[0]));
    // Row 0 was "alpha tool", sampleEntries[2]; its key is still there, and so are the four rows.
    QVERIFY(keyExists(entryKeyPath(sampleEntries[2])));
    QCOMPARE(column(*page, 0).size(), 4);
}

void UninstallWidgetPageTest::uninstallWithoutCommandClearsTheEntry()
{
    // "alpha tool" has no UninstallString.
    const auto page = makePage(sampleEntries);
    selectRow(*page, 0);
    QCOMPARE(page->selectedProgram()->displayName, QString("alpha tool"));
    click(*page, "pushButtonUninstall");
    // With no command to run, Uninstall removes the entry; the wait covers a run that ends only
    // once the event loop turns.
    QTRY_VERIFY_WITH_TIMEOUT(!page->uninstallerRunning(), runTimeoutMs);
    QVERIFY(page->isEnabled());
    QVERIFY(m_person.reports.isEmpty());
    QVERIFY(!keyExists(entryKeyPath(sampleEntries[2])));
    // The reloaded list has no selection, so Uninstall is disabled again.
    QCOMPARE(column(*page, 0), QStringList({"Mid VIEWER", "Unsized", "Zeta Viewer"}));
    QVERIFY(!page->findChild<QPushButton *>("pushButtonUninstall")->isEnabled());
}

void UninstallWidgetPageTest::thePageWaitsForTheUninstallerWithoutFreezing()
{
    const QString wineFolder = makeFakeWine();
    // PATH holds only the fake wine folder, so the page can find no other "wine".
    qputenv("PATH", wineFolder.toLocal8Bit());
    m_prefix->writeFile("Program Files/Tool/uninst.exe");
    const std::vector<UninstallEntry> entries = {
            {UninstallPlace::Machine,
             "Tool",
             {{"DisplayName", regString("Tool")},
              {"UninstallString", regString("\"C:\\Program Files\\Tool\\uninst.exe\" /S")}}},
            {UninstallPlace::Machine, "Other", {{"DisplayName", regString("Other")}}},
    };
    const auto page = makePage(entries);
    // Names sort to "Other" then "Tool", so row 1 is "Tool".
    selectRow(*page, 1);
    QCOMPARE(page->selectedProgram()->displayName, QString("Tool"));
    click(*page, "pushButtonUninstall");

    QVERIFY(page->uninstallerRunning());
    QVERIFY(!page->isEnabled());
    QCOMPARE(page->cursor().shape(), Qt::WaitCursor);
    // The event loop goes on while the uninstaller runs; the page takes no input.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(wineFolder + "/request.txt"), runTimeoutMs);
    // At least three 10 ms ticks arrive while the uninstaller waits, so the event loop was not
    // blocked.
    QTRY_VERIFY(ticks >= 3);
    QVERIFY(page->uninstallerRunning());
    QVERIFY(!page->isEnabled());
    // A click on a button of the disabled page reaches nothing, so no second question is asked.
    QTest::mouseClick(page->findChild<QPushButton *>("pushButtonRemove"), Qt::LeftButton);
    QCOMPARE(m_person.asked.size(), 1);

    // Creating "release" lets the fake wine return.
    QFile release(wineFolder + "/release");
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QTRY_VERIFY_WITH_TIMEOUT(!page->uninstallerRunning(), runTimeoutMs);
    QVERIFY(page->isEnabled());
    QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
    // This stand-in left its entry in place, so the program counts as still installed.
    QCOMPARE(m_person.reports.size(), 1);
    // The fake wine ends with code 42 and leaves the entry in place, and the report gives both.
    QVERIFY2(m_person.reports[0].contains("the program is still installed (exit code 42)"),
             qPrintable(m_person.reports[0]));
    QFile request(wineFolder + "/request.txt");
    QVERIFY(request.open(QIODevice::ReadOnly));
    // The request holds four lines: "wait", the program's Windows path, its folder, and the
    // command line exactly as stored.
    QCOMPARE(QString::fromUtf8(request.readAll()),
             QString("wait\nC:\\Program Files\\Tool\\uninst.exe\nC:\\Program Files\\Tool\n"
                     "\"C:\\Program Files\\Tool\\uninst.exe\" /S"));
    // The list is read again: this stand-in left its entry in place.
    QCOMPARE(column(*page, 0), QStringList({"Other", "Tool"}));
}

void UninstallWidgetPageTest::anUninstallerThatCannotStartIsReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("withWine");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing program")
            << "\"C:\\Program Files\\Gone\\uninst.exe\" /S" << true << "was not found";
    // In this row PATH is set to the data home itself, whose "bin" subfolder holds the fake wine,
    // so no "wine" is found.
    QTest::newRow("no wine") << "\"C:\\Program Files\\Tool\\uninst.exe\"" << false
                             << "Wine is not installed";
}

void UninstallWidgetPageTest::anUninstallerThatCannotStartIsReported()
{
    QFETCH(QString, command);
    QFETCH(bool, withWine);
    QFETCH(QString, reason);
    const QString wineFolder = makeFakeWine();
    // The fake wine is made in both rows, so the check of request.txt below shows that it was
    // never started.
    qputenv("PATH", withWine ? wineFolder.toLocal8Bit() : m_dataHome->path().toLocal8Bit());
    m_prefix->writeFile("Program Files/Tool/uninst.exe");
    const std::vector<UninstallEntry> entries = {
            {UninstallPlace::User,
             "Tool",
             {{"DisplayName", regString("Tool")},
              {"UninstallString", regString(command.toStdString())}}},
    };
    const auto page = makePage(entries);
    selectRow(*page, 0);
    click(*page, "pushButtonUninstall");
    QTRY_VERIFY_WITH_TIMEOUT(!page->uninstallerRunning(), runTimeoutMs);
    QVERIFY(page->isEnabled());
    QCOMPARE(m_person.reports.size(), 1);
    QVERIFY2(m_person.reports[0].contains(reason), qPrintable(m_person.reports[0]));
    QVERIFY(!QFile::exists(wineFolder + "/request.txt"));
    // Neither failure removes the entry, and the list still shows it.
    QVERIFY(keyExists(entryKeyPath(entries[0])));
    QCOMPARE(column(*page, 0), QStringList({"Tool"}));
}

void UninstallWidgetPageTest::translateKeepsThePicture()
{
    QDir().mkpath(QFileInfo(skinPicture()).path());
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(skinPicture()));

    // Built without makePage: the page has the window as its parent, which owns and deletes it,
    // and no Person is attached.
    writeUninstallEntries(*m_prefix, sampleEntries);
    m_prefix->install();
    Window window;
    auto *page = new UninstallWidgetPage(&window);
    GermanTranslator german;
    // The translator is installed only around the emit; the German texts checked after its removal
    // must have been set while the signal ran.
    QCoreApplication::installTranslator(&german);
    emit window.sig_translate();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(tree(*page)->headerItem()->text(0), QString("Programm"));
    QCOMPARE(tree(*page)->headerItem()->text(2), QString("Größe"));
    QCOMPARE(page->findChild<QPushButton *>("pushButtonRemove")->text(),
             QString("Eintrag entfernen"));
    // The search picture survives the texts being set again.
    QVERIFY(!page->findChild<QLabel *>("labelSearch")->pixmap().isNull());
    // The rows keep their texts.
    QCOMPARE(column(*page, 0).size(), 4);
}

// The widget tests need an application object; skinPicture also uses its applicationDirPath.
QTEST_MAIN(UninstallWidgetPageTest)
#include "UninstallWidgetPageTest.moc"
