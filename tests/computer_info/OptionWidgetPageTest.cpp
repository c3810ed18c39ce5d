/*
 * Builds the system information page on a FakeSystemInfo and checks what its labels and bars show,
 * how the disk box and the boxes below it grow, shrink and move as the number of disks changes,
 * and that translating the page keeps the figures. Each test changes the fake's fields and then
 * calls setLabelText, which makes the page read them again, so the fake must outlive the page.
 * Disk rows are found by diskRows, which pairs the visible labels and bars of the disk box by
 * height.
 */
#include "OptionWidgetPage.h"
#include "FakeSystemInfo.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

namespace {

constexpr std::uint64_t gibibyte = 1ULL << 30;

// Facts of a typical computer with the given number of fixed disks, C, D, ...
FakeSystemInfo computerWithDisks(int count)
{
    // Windows 6.1 build 7601 with Service Pack 1 on amd64; disk i has (i + 1) * 100 GiB in total
    // and (i + 1) * 10 GiB free, so C has 100 and 10 and D has 200 and 20.
    FakeSystemInfo facts;
    facts.version.major = 6;
    facts.version.minor = 1;
    facts.version.build = 7601;
    facts.version.servicePack = u"Service Pack 1";
    facts.version.architecture = platform::ProcessorArchitecture::Amd64;
    facts.memory.totalPhysical = 1599067915ULL; // 1524.99M
    facts.memory.memoryLoad = 40;
    for (int index = 0; index < count; ++index)
        facts.drives.push_back(FakeSystemInfo::fixedDrive(char16_t(u'C' + index), 100 * (index + 1),
                                                          10 * (index + 1)));
    facts.drives.push_back({u'Z', 5, true, gibibyte, 0}); // a CD-ROM never shows
    return facts;
}

// The disk rows of the page: the label and bar pairs of the disk box, top to bottom.
struct DiskRow
{
    QLabel *label;
    QProgressBar *bar;
};

QList<DiskRow> diskRows(const OptionWidgetPage &page)
{
    // The disk box; label_img4 and hidden widgets are left out, since rows that are put away stay
    // in the box hidden.
    const auto *box = page.findChild<QGroupBox *>("groupBox_info4");
    QList<QLabel *> labels;
    for (QLabel *label : box->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() != "label_img4" && !label->isHidden())
            labels.append(label);
    }
    QList<QProgressBar *> bars;
    for (QProgressBar *bar : box->findChildren<QProgressBar *>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isHidden())
            bars.append(bar);
    }
    const auto byY = [](const QWidget *a, const QWidget *b) {
        return a->y() < b->y();
    };
    // Both lists are sorted by height so the n-th label and n-th bar form a row; unequal counts
    // are cut to the shorter.
    std::sort(labels.begin(), labels.end(), byY);
    std::sort(bars.begin(), bars.end(), byY);
    QList<DiskRow> rows;
    for (qsizetype index = 0; index < std::min(labels.size(), bars.size()); ++index)
        rows.append({labels[index], bars[index]});
    return rows;
}

QGroupBox *box(const OptionWidgetPage &page, int number)
{
    return page.findChild<QGroupBox *>(QStringLiteral("groupBox_info%1").arg(number));
}

QString text(const OptionWidgetPage &page, const char *name)
{
    return page.findChild<QLabel *>(name)->text();
}

} // namespace

class OptionWidgetPageTest final : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFigures();
    void loadIsTheChangeBetweenRefreshes();
    void diskRowsFollowTheDisks_data();
    void diskRowsFollowTheDisks();
    void rowsComeBackWhenDisksReturn();
    void translationKeepsTheFigures();
};

void OptionWidgetPageTest::showsTheFigures()
{
    FakeSystemInfo facts = computerWithDisks(2);
    facts.network = {"192.0.2.2", {0x02, 0xfc, 0, 0, 0, 1}};
    facts.version.onWine = true;
    facts.version.wineVersion = "8.0";
    OptionWidgetPage page(nullptr, &facts);

    QCOMPARE(text(page, "slabel_computerName"), "DESK");
    // The version text is built from the fake's version fields and the Wine version, and the
    // tooltip holds the same full text.
    QCOMPARE(text(page, "slabel_os"),
             "Microsoft Windows 7 Service Pack 1 (build 7601), 64-bit, on Wine 8.0");
    QCOMPARE(page.findChild<QLabel *>("slabel_os")->toolTip(), text(page, "slabel_os"));
    QCOMPARE(text(page, "slabel_cpu"), "Test CPU 3.0GHz");
    QCOMPARE(text(page, "slabel_memory"), "1524.99M");
    const auto *memory = page.findChild<QProgressBar *>("progressBar_mem");
    // The memory bar counts whole MiB: 1599067915 bytes is 1524.99 MiB, truncated to 1524.
    QCOMPARE(memory->maximum(), 1524);
    QCOMPARE(memory->value(), 609); // 40 % of 1524.99M, truncated, then divided by 100
    QCOMPARE(text(page, "slabel_ip"), "192.0.2.2");
    // MAC bytes as two uppercase hex digits each, joined by dashes.
    QCOMPARE(text(page, "slabel_mac"), "02-FC-00-00-00-01");
    QCOMPARE(text(page, "slabel_curTime"), "2010-03-07  09:05:41");
    QCOMPARE(text(page, "slabel_startTime"), "2010-03-01  08:00:00");
    // The version text holds "64", and the disks are still shown.
    const QList<DiskRow> rows = diskRows(page);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].label->text(), "Disk C: 100.00GB");
    QCOMPARE(rows[0].bar->maximum(), 100);
    // Each bar's maximum is the disk's size in GiB and its value the used part: 100 - 10 = 90, and
    // for D 200 - 20 = 180.
    QCOMPARE(rows[0].bar->value(), 90);
    QCOMPARE(rows[1].label->text(), "Disk D: 200.00GB");
    QCOMPARE(rows[1].bar->value(), 180);
}

void OptionWidgetPageTest::loadIsTheChangeBetweenRefreshes()
{
    FakeSystemInfo facts = computerWithDisks(2);
    // The first refresh uses the times since start, which the fake puts at 60 % busy.
    facts.times = {8000000, 10000000, 10000000}; // since start: 60 % busy
    OptionWidgetPage page(nullptr, &facts);
    const auto *load = page.findChild<QProgressBar *>("progressBar_cpu");
    QCOMPARE(load->value(), 59);

    // A quarter of the next half second busy.
    facts.times = {8000000 + 3000000, 10000000 + 3500000, 10000000 + 500000};
    page.setLabelText();
    // Only the change since the last refresh counts: the 4,000,000 added in total, a quarter of it
    // busy.
    QCOMPARE(load->value(), 24);

    // Adding the same amount to kernel and idle makes the new interval all idle, so the load drops
    // to 0.
    facts.times.kernel += 5000000; // all idle
    facts.times.idle += 5000000;
    page.setLabelText();
    QCOMPARE(load->value(), 0);
}

void OptionWidgetPageTest::diskRowsFollowTheDisks_data()
{
    // Per row: the number of disks, the disk box height, 30 + 21 per disk beyond the first, and
    // the row tops, 8 + 20 per row.
    QTest::addColumn<int>("disks");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<QList<int>>("rowTops");
    QTest::newRow("one") << 1 << 30 << QList<int>{8};
    QTest::newRow("two") << 2 << 51 << QList<int>{8, 28};
    QTest::newRow("three") << 3 << 72 << QList<int>{8, 28, 48};
    QTest::newRow("four") << 4 << 93 << QList<int>{8, 28, 48, 68};
}

void OptionWidgetPageTest::diskRowsFollowTheDisks()
{
    QFETCH(int, disks);
    QFETCH(int, boxHeight);
    QFETCH(QList<int>, rowTops);

    FakeSystemInfo facts = computerWithDisks(disks);
    OptionWidgetPage page(nullptr, &facts);
    page.show();

    QCOMPARE(box(page, 4)->geometry(), QRect(30, 190, 771, boxHeight));
    // The boxes below the disk box move 21 down for each disk beyond two, e.g. 4 disks put box 5
    // at 292; box 3 above it never moves.
    const int shift = (disks - 2) * 21;
    QCOMPARE(box(page, 5)->pos(), QPoint(30, 250 + shift));
    QCOMPARE(box(page, 6)->pos(), QPoint(30, 310 + shift));
    QCOMPARE(box(page, 3)->pos(), QPoint(30, 130));

    const QList<DiskRow> rows = diskRows(page);
    QCOMPARE(rows.size(), disks);
    for (int index = 0; index < disks; ++index) {
        // Every label is 151 by 21 at x 80 and every bar 151 by 17 at x 280, at the row's top.
        QCOMPARE(rows[index].label->geometry(), QRect(80, rowTops[index], 151, 21));
        QCOMPARE(rows[index].bar->geometry(), QRect(280, rowTops[index], 151, 17));
        QVERIFY(rows[index].label->isVisible());
        QVERIFY(rows[index].bar->isVisible());
        QCOMPARE(rows[index].label->text(),
                 QStringLiteral("Disk %1: %2.00GB").arg(QChar('C' + index)).arg(100 * (index + 1)));
    }

    // Refreshes with the same disks create and move nothing.
    const QList<QWidget *> before = box(page, 4)->findChildren<QWidget *>();
    page.setLabelText();
    page.setLabelText();
    QCOMPARE(box(page, 4)->findChildren<QWidget *>(), before);
    QCOMPARE(box(page, 4)->height(), boxHeight);
}

void OptionWidgetPageTest::rowsComeBackWhenDisksReturn()
{
    FakeSystemInfo facts = computerWithDisks(4);
    OptionWidgetPage page(nullptr, &facts);
    page.show();
    QCOMPARE(diskRows(page).size(), 4);

    facts = computerWithDisks(1);
    page.setLabelText();
    QCOMPARE(diskRows(page).size(), 1);
    QCOMPARE(box(page, 4)->height(), 30);
    // With one disk the boxes below move up 21: 310 - 21 = 289.
    QCOMPARE(box(page, 6)->y(), 289);

    facts = computerWithDisks(0);
    page.setLabelText();
    QCOMPARE(diskRows(page).size(), 0);

    facts = computerWithDisks(3);
    page.setLabelText();
    const QList<DiskRow> rows = diskRows(page);
    QCOMPARE(rows.size(), 3);
    // After dropping to no disks, three disks bring rows back at their usual tops, the box back to
    // 72 and box 5 to 250 + 21 = 271.
    QCOMPARE(rows[1].label->y(), 28);
    QCOMPARE(rows[2].label->y(), 48);
    QCOMPARE(rows[2].label->text(), "Disk E: 300.00GB");
    QCOMPARE(box(page, 4)->height(), 72);
    QCOMPARE(box(page, 5)->y(), 271);
}

// The page is built with three disks and refreshed with one, so the later rows are hidden;
// translate must count as one refresh, set the captions again and keep both the figures and the
// single disk row.
void OptionWidgetPageTest::translationKeepsTheFigures()
{
    FakeSystemInfo facts = computerWithDisks(3);
    OptionWidgetPage page(nullptr, &facts);
    facts = computerWithDisks(1); // the designed second row is put away
    page.setLabelText();
    const int before = page.refreshCount();

    page.translate();

    QCOMPARE(page.refreshCount(), before + 1);
    QCOMPARE(text(page, "label"), "Computer Name:");
    QCOMPARE(text(page, "slabel_computerName"), "DESK");
    QCOMPARE(diskRows(page).size(), 1);
    QCOMPARE(diskRows(page)[0].label->text(), "Disk C: 100.00GB");
}

// QTEST_MAIN creates the application and runs every private slot in turn; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(OptionWidgetPageTest)
#include "OptionWidgetPageTest.moc"
