/*
 * Fills the computer information page from a platform::SystemInfo snapshot. setLabelText reads the
 * name, system, processor, memory, network, times and fixed disks into the designed labels and
 * bars. updateDisks grows or shrinks the disk box to one row per disk and pushes the two boxes
 * below it by the same amount. The page keeps the previous processor times between refreshes, so
 * each load reading covers the time since the last one. translate re-applies the form's texts and
 * then refills the values, because retranslateUi overwrites them.
 */
#include "OptionWidgetPage.h"

#include "ui_OptionWidget.h"

#include <platform/Machine.h>

#include <QLabel>
#include <QProgressBar>

namespace {

// Rows of the disk box stand 20 pixels apart, but the box grows by 21 pixels per row.
constexpr int diskRowPitch = 20;
// rows in updateDisks is the box height divided by this growth, so the box height counts the disk
// rows it was sized for.
constexpr int diskBoxGrowth = 21;
constexpr int diskRowTop = 8;

const platform::SystemInfo *machineFacts()
{
    // This is null when no current machine exists, and the page then shows only the form's
    // designed texts.
    return platform::Machine::hasCurrent() ? &platform::Machine::current().systemInfo() : nullptr;
}

QString fromNarrow(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

OptionWidgetPage::OptionWidgetPage(QWidget *parent)
    : OptionWidgetPage(parent, machineFacts())
{}

// A null facts pointer is allowed; setLabelText then returns early on every refresh.
OptionWidgetPage::OptionWidgetPage(QWidget *parent, const platform::SystemInfo *facts)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::OptionWidget>())
    , m_facts(facts)
{
    m_ui->setupUi(this);
    setLabelText();

    // Connected by name: the page knows nothing of the window's class.
    if (parent && parent->metaObject()->indexOfSignal("sig_translate()") >= 0)
        connect(parent, SIGNAL(sig_translate()), this, SLOT(translate()));
}

OptionWidgetPage::~OptionWidgetPage() = default;

void OptionWidgetPage::setLabelText()
{
    // The count is taken before the null check, so every call counts, with or without facts.
    ++m_refreshCount;
    if (!m_facts)
        return;
    const SystemInfo info(*m_facts);

    m_ui->slabel_computerName->setText(QString::fromStdU16String(info.getComputerName()));
    std::string osText;
    info.getOsDisplayText(osText);
    m_ui->slabel_os->setText(fromNarrow(osText));
    // The longest descriptions do not fit the label; the whole text is one hover away.
    m_ui->slabel_os->setToolTip(m_ui->slabel_os->text());
    m_ui->slabel_cpu->setText(fromNarrow(info.getCpuName()));

    // The load since the previous refresh (since the computer started, on the first one), so a
    // refresh never waits for a second reading.
    const platform::ProcessorTimes cpuTimes = info.getCpuTimes();
    m_ui->progressBar_cpu->setValue(SystemInfo::cpuUsage(m_previousCpuTimes, cpuTimes));
    m_previousCpuTimes = cpuTimes;

    const MemoryInfo memory = info.getMemoryInfo();
    m_ui->slabel_memory->setText(QString::asprintf("%.2fM", memory.totalPhysMB));
    const int totalMB = static_cast<int>(memory.totalPhysMB);
    m_ui->progressBar_mem->setRange(0, totalMB);
    // The cast is applied to the product before dividing: 50 percent of 16000.0 MB gives 800000 /
    // 100 = 8000 on a bar that runs from 0 to 16000.
    m_ui->progressBar_mem->setValue(static_cast<int>(memory.memoryLoad * memory.totalPhysMB) / 100);

    m_ui->slabel_ip->setText(fromNarrow(info.getIpAddress()));
    m_ui->slabel_mac->setText(fromNarrow(info.getMacAddress()));
    m_ui->slabel_curTime->setText(fromNarrow(info.getCurrentTimeText()));
    m_ui->slabel_startTime->setText(fromNarrow(info.getStartTimeText()));

    updateDisks(info.getFixedDisks());
}

void OptionWidgetPage::translate()
{
    m_ui->retranslateUi(this);
    setLabelText();
}

void OptionWidgetPage::updateDisks(const std::vector<DiskInfo> &disks)
{
    QGroupBox *box = m_ui->groupBox_info4;
    const int wanted = static_cast<int>(disks.size());
    // A box 42 pixels high gives rows 2; the designed pair seeds the lists only while both lists
    // are still empty, which is the first call.
    const int rows = box->height() / diskBoxGrowth;
    if (rows > 0 && m_diskLabels.isEmpty() && m_diskBars.isEmpty()) {
        m_diskLabels = {m_ui->slabel_disk1, m_ui->slabel_disk2};
        m_diskBars = {m_ui->progressBar_disk1, m_ui->progressBar_disk2};
    }

    if (wanted != rows) {
        // Example: rows 2 and three disks give change 21, so the box grows 21 pixels and boxes 5
        // and 6 move down 21; a single disk gives -21.
        const int change = (wanted - rows) * diskBoxGrowth;
        box->resize(box->width(), box->height() + change);
        m_ui->groupBox_info5->move(m_ui->groupBox_info5->pos() + QPoint(0, change));
        m_ui->groupBox_info6->move(m_ui->groupBox_info6->pos() + QPoint(0, change));

        // New rows start after those already listed; the third row sits at y = 20 * 2 + 8 = 48.
        for (int row = static_cast<int>(m_diskLabels.size()); row < wanted; ++row) {
            const int y = diskRowPitch * row + diskRowTop;
            QLabel *label = nullptr;
            QProgressBar *bar = nullptr;
            // The designed rows come back instead of new ones, so the form's own texts can
            // always be re-applied to them.
            if (row == 0 || row == 1) {
                label = row == 0 ? m_ui->slabel_disk1 : m_ui->slabel_disk2;
                bar = row == 0 ? m_ui->progressBar_disk1 : m_ui->progressBar_disk2;
            } else {
                label = new QLabel(box);
                bar = new QProgressBar(box);
            }
            label->setGeometry(80, y, 151, 21);
            bar->setGeometry(280, y, 151, 17);
            label->show();
            bar->show();
            m_diskLabels.append(label);
            m_diskBars.append(bar);
        }
        while (m_diskLabels.size() > wanted) {
            QLabel *label = m_diskLabels.takeLast();
            QProgressBar *bar = m_diskBars.takeLast();
            // The designed pair is only hidden, because the form owns those widgets; rows made
            // here are deleted.
            if (label == m_ui->slabel_disk1 || label == m_ui->slabel_disk2) {
                label->hide();
                bar->hide();
            } else {
                delete label;
                delete bar;
            }
        }
    }

    for (int index = 0; index < wanted; ++index) {
        const DiskInfo &disk = disks[static_cast<std::size_t>(index)];
        // A disk without a drive name keeps its row, and its label and bar go on showing whatever
        // they showed before.
        if (disk.driveName.empty())
            continue;
        m_diskLabels[index]->setText(
                tr("Disk") + QLatin1Char(' ') + QString::fromStdU16String(disk.driveName) +
                QStringLiteral(": ") + QString::asprintf("%.2fGB", disk.totalGB));
        // The gigabytes are truncated: a 476.9 GB disk with 120.3 GB free gets the range 0 to 476
        // and the value 356.
        m_diskBars[index]->setRange(0, static_cast<int>(disk.totalGB));
        m_diskBars[index]->setValue(static_cast<int>(disk.totalGB - disk.freeGB));
    }
}
