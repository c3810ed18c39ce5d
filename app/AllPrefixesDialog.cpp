/*
 * Lists the prefixes found on the computer and fills in each row in stages while the dialog stays
 * responsive. startFill runs a background thread that finds the prefixes, measures their folders
 * and reads their facts. It hands each result back to the GUI thread through queued calls to
 * addRows, setSizes and setFacts. Once sizes arrive, nextCleanable measures what cleaning would
 * free by running the helper program for one prefix at a time, and each process's finished handler
 * starts the next one. Rows stay in m_rows in discovery order, and tree items keep that index
 * under rowRole. Measuring and cleaning share the single m_process slot.
 */
#include "AllPrefixesDialog.h"

#include <reference_checks/SizeText.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Custom item roles. sortRole holds a numeric sort key for cells whose text does not sort by
// value, such as sizes and dates. rowRole, set on the name column, holds the row's index in
// m_rows.
constexpr int sortRole = Qt::UserRole + 1;
constexpr int rowRole = Qt::UserRole + 2;

// Clamps the count to the largest qint64 before the signed cast the formatter needs, so a count
// above 2^63-1 cannot turn negative.
QString sizeText(std::uint64_t bytes)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    return reference_checks::formatSizeText(static_cast<qint64>(std::min(bytes, largest)));
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Sorts by the number kept under sortRole where there is one, else by the text.
class PrefixItem final : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // When either item has a sort key in the sorted column, both are compared as doubles, and a
    // missing key counts as 0. For example, 2 GiB and 300 MiB sort by bytes, not by their text.
    // Without keys, the text is compared in the user's locale.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // Column 0 when the item is not yet in a tree.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, sortRole);
        const QVariant theirs = other.data(column, sortRole);
        if (mine.isValid() || theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

// The helper is expected in the executable's own folder. nextCleanable checks that it is
// executable before using it.
QString nimbraProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/nimbra");
}

} // namespace

// Builds the list, the progress bar, the status line and the buttons, then starts filling at once.
AllPrefixesDialog::AllPrefixesDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AllPrefixesDialog"));
    setWindowTitle(tr("All prefixes"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("prefixList"));
    m_list->setHeaderLabels({tr("Name"), tr("Source"), tr("Size"), tr("Cleaning frees"),
                             tr("Last use"), tr("State")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSortingEnabled(true);
    // Largest first until the user picks another column. The size column sorts by the sortRole
    // value that updateRow sets.
    m_list->sortByColumn(SizeColumn, Qt::DescendingOrder);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // A 0..0 range makes the bar a busy indicator until discovery reports. updateProgress then
    // gives it a real range.
    m_progress->setRange(0, 0);
    m_status = new QLabel(tr("Looking for prefixes..."), this);
    m_openButton = new QPushButton(tr("Open"), this);
    m_openButton->setObjectName(QStringLiteral("openButton"));
    m_cleanButton = new QPushButton(tr("Clean"), this);
    m_cleanButton->setObjectName(QStringLiteral("cleanButton"));
    m_trashButton = new QPushButton(tr("Move to Trash"), this);
    m_trashButton->setObjectName(QStringLiteral("trashButton"));
    auto *closeButton = new QPushButton(tr("Close"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_cleanButton);
    buttons->addWidget(m_trashButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(820, 460);

    connect(m_openButton, &QPushButton::clicked, this, &AllPrefixesDialog::openSelected);
    connect(m_cleanButton, &QPushButton::clicked, this, &AllPrefixesDialog::cleanSelected);
    connect(m_trashButton, &QPushButton::clicked, this, &AllPrefixesDialog::trashSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Open and Clean need a folder that holds a prefix. Move to Trash is enabled only for a prefix
    // whose orphaned answer is Yes.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        const Row *row = selectedRow();
        m_openButton->setEnabled(row && row->prefix.holdsPrefix);
        m_cleanButton->setEnabled(row && row->prefix.holdsPrefix);
        m_trashButton->setEnabled(row && row->prefix.orphaned == platform::Answer::Yes);
    });
    // Runs the handler once while nothing is selected, so all three buttons start disabled.
    emit m_list->itemSelectionChanged();
    startFill();
}

// The process's signals are disconnected before it is killed, so its finished handler does not run
// against a dialog being destroyed. The dialog then waits up to 5000 ms for the process to end.
AllPrefixesDialog::~AllPrefixesDialog()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    // The worker checks the token between stages and between prefixes. The jthread member joins
    // the worker when it is destroyed.
    m_worker.request_stop();
}

// Before discovery reports there is nothing to judge, so the dialog counts as filling. Afterwards
// it is filling while any row still lacks its size, its facts or its cleaning measurement. Trashed
// rows are given all three, so they never hold it up.
bool AllPrefixesDialog::filling() const
{
    if (!m_found)
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(), [](const auto &row) {
        return !row->size || !row->facts || !row->cleanableDone;
    });
}

// The thread copies the folders and prefixes before moving the discovery result into the queued
// call, because the move empties found. All folders are sized in one call, then facts are read
// prefix by prefix and each result is posted as it comes. The index i matches the row index
// because addRows appends rows in discovery order.
void AllPrefixesDialog::startFill()
{
    // The worker reports through queued calls on this dialog: they are dropped once it is gone.
    m_worker = std::jthread([this](std::stop_token stop) {
        platform::PrefixDiscovery found =
                platform::discoverPrefixes(platform::DiscoveryPlaces::fromEnvironment());
        std::vector<std::string> folders;
        for (const platform::FoundPrefix &prefix : found.prefixes)
            folders.push_back(prefix.folder);
        const std::vector<platform::FoundPrefix> prefixes = found.prefixes;
        QMetaObject::invokeMethod(
                this, [this, found = std::move(found)]() mutable { addRows(std::move(found)); },
                Qt::QueuedConnection);
        // The discovery result is already posted at this point, so a stop skips only the slower
        // measuring.
        if (stop.stop_requested())
            return;
        const std::vector<std::uint64_t> sizes = platform::folderSizes(folders);
        QMetaObject::invokeMethod(
                this, [this, sizes] { setSizes(sizes); }, Qt::QueuedConnection);
        // The token is checked before each prefix, so a closing dialog waits for at most one
        // readPrefixFacts.
        for (std::size_t i = 0; i < prefixes.size() && !stop.stop_requested(); ++i) {
            const platform::PrefixFacts facts = platform::readPrefixFacts(prefixes[i]);
            QMetaObject::invokeMethod(
                    this, [this, i, facts] { setFacts(i, facts); }, Qt::QueuedConnection);
        }
    });
}

// Sorting is off while items are added, so the tree does not re-sort on every insertion. It is
// switched back on once all rows are in.
void AllPrefixesDialog::addRows(platform::PrefixDiscovery found)
{
    m_found = true;
    m_list->setSortingEnabled(false);
    for (platform::FoundPrefix &prefix : found.prefixes) {
        auto row = std::make_unique<Row>();
        row->prefix = std::move(prefix);
        row->item = new PrefixItem(m_list);
        // Stored before the push below, so m_rows.size() is exactly the index this row will get.
        row->item->setData(NameColumn, rowRole, QVariant::fromValue<qulonglong>(m_rows.size()));
        row->item->setToolTip(NameColumn, text(row->prefix.path));
        // Each size cell shows a bar on a 0..1000 scale relative to the largest prefix. It reads
        // "..." until setSizes fills it.
        auto *bar = new QProgressBar;
        bar->setRange(0, 1000);
        bar->setValue(0);
        bar->setFormat(QStringLiteral("..."));
        m_list->setItemWidget(row->item, SizeColumn, bar);
        updateRow(*row);
        m_rows.push_back(std::move(row));
    }
    m_list->setSortingEnabled(true);
    // Folders that discovery could not read are listed in the tree's tooltip, not as rows.
    if (!found.problems.empty()) {
        QStringList problems;
        for (const std::string &problem : found.problems)
            problems << text(problem);
        m_list->setToolTip(tr("Not read:") + QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
    }
    // m_found is now true, so the progress bar leaves busy mode.
    updateProgress();
}

// largest starts at 1, so the division below never divides by zero when every folder is empty.
// Each bar is set to size*1000/largest: 3 GB against a largest of 12 GB gives 250. Sizes beyond
// the number of rows are ignored.
void AllPrefixesDialog::setSizes(const std::vector<std::uint64_t> &sizes)
{
    std::uint64_t largest = 1;
    for (std::size_t i = 0; i < sizes.size() && i < m_rows.size(); ++i) {
        m_rows[i]->size = sizes[i];
        largest = std::max(largest, sizes[i]);
    }
    for (const auto &row : m_rows) {
        if (!row->item)
            continue;
        if (auto *bar = qobject_cast<QProgressBar *>(m_list->itemWidget(row->item, SizeColumn))) {
            bar->setValue(static_cast<int>(row->size.value_or(0) * 1000 / largest));
            bar->setFormat(sizeText(row->size.value_or(0)));
        }
        updateRow(*row);
    }
    // Sorts again by the current column and order so the new size keys take effect.
    m_list->sortByColumn(m_list->sortColumn(), m_list->header()->sortIndicatorOrder());
    updateProgress();
    // Measuring what cleaning frees begins only once sizes are known. cleanSelected's handler also
    // restarts it through here.
    nextCleanable();
}

// Ignores an index beyond the rows. The index is the discovery position the worker counted.
void AllPrefixesDialog::setFacts(std::size_t index, const platform::PrefixFacts &facts)
{
    if (index >= m_rows.size())
        return;
    m_rows[index]->facts = facts;
    updateRow(*m_rows[index]);
    updateProgress();
}

// What cleaning would free, one prefix after the other, each in a `nimbra` process of its own.
void AllPrefixesDialog::nextCleanable()
{
    // Only one helper process runs at a time. Its finished handler calls this again to go on.
    if (m_process)
        return;
    // A left-over shell has nothing to measure, so it is marked done and skipped.
    while (m_nextCleanable < m_rows.size() && !m_rows[m_nextCleanable]->prefix.holdsPrefix)
        m_rows[m_nextCleanable++]->cleanableDone = true;
    // With no prefix left, or no executable helper, every row is marked done so that filling() can
    // end.
    if (m_nextCleanable >= m_rows.size() || !QFileInfo(nimbraProgram()).isExecutable()) {
        for (const auto &row : m_rows)
            row->cleanableDone = true;
        updateProgress();
        return;
    }
    const std::size_t index = m_nextCleanable++;
    m_process = new QProcess(this);
    m_process->setProgram(nimbraProgram());
    // Runs the helper with --json disk analyze on that prefix. Its standard output is read as a
    // JSON object whose "items" array carries byte counts.
    m_process->setArguments({QStringLiteral("--prefix"), text(m_rows[index]->prefix.path),
                             QStringLiteral("--json"), QStringLiteral("disk"),
                             QStringLiteral("analyze")});
    // The handler captures the row index rather than a pointer and finds the row through m_rows.
    // Only exit code 0 records a sum; otherwise the row ends up done with no value. The bytes
    // arrive as JSON numbers and are summed: items of 1000 and 2500 give 3500.
    connect(m_process, &QProcess::finished, this, [this, index](int exitCode) {
        Row &row = *m_rows[index];
        const QJsonArray items = QJsonDocument::fromJson(m_process->readAllStandardOutput())
                                         .object()
                                         .value(QStringLiteral("items"))
                                         .toArray();
        if (exitCode == 0) {
            std::uint64_t bytes = 0;
            for (const QJsonValue &item : items)
                bytes += static_cast<std::uint64_t>(
                        item.toObject().value(QStringLiteral("bytes")).toDouble());
            row.cleanable = bytes;
        }
        row.cleanableDone = true;
        updateRow(row);
        // deleteLater, because this runs inside the process's own signal. Clearing m_process
        // before nextCleanable lets the next process start.
        m_process->deleteLater();
        m_process = nullptr;
        updateProgress();
        nextCleanable();
    });
    m_process->start();
}

// Rewrites every column from the Row record. It can run at any stage, because a missing value
// leaves its cell empty or its sort key at 0.
void AllPrefixesDialog::updateRow(Row &row)
{
    QTreeWidgetItem *item = row.item;
    if (!item)
        return; // moved to the Trash
    item->setText(NameColumn, text(row.prefix.name));
    item->setText(SourceColumn, QString::fromLatin1(platform::prefixSourceName(row.prefix.source)));
    item->setData(SizeColumn, sortRole, QVariant::fromValue<double>(double(row.size.value_or(0))));
    // An empty cleaning cell means still measuring. "-" means measured with no result.
    if (row.cleanable) {
        item->setText(CleanableColumn, sizeText(*row.cleanable));
        item->setData(CleanableColumn, sortRole, double(*row.cleanable));
    } else {
        item->setText(CleanableColumn, row.cleanableDone ? QStringLiteral("-") : QString());
    }
    QStringList state;
    if (row.facts) {
        if (row.facts->lastUsed) {
            // lastUsed is seconds since the epoch. It is shown as a local date and also kept as
            // the sort key.
            item->setText(LastUseColumn, QDateTime::fromSecsSinceEpoch(*row.facts->lastUsed)
                                                 .toString(QStringLiteral("yyyy-MM-dd")));
            item->setData(LastUseColumn, sortRole, double(*row.facts->lastUsed));
        }
        if (row.facts->runningServer)
            state << tr("running");
    }
    if (row.prefix.orphaned == platform::Answer::Yes)
        state << tr("orphaned");
    if (!row.prefix.holdsPrefix)
        state << tr("left-over shell");
    item->setText(StateColumn, state.join(QStringLiteral(", ")));
}

// Each row counts three steps: size, facts and cleaning measurement. For example, 4 rows with
// sizes and facts but no cleaning counts give 8 of 12. With no rows the range is 0..1 at value 1,
// so the bar shows full rather than busy.
void AllPrefixesDialog::updateProgress()
{
    const int total = static_cast<int>(m_rows.size()) * 3;
    int done = 0;
    for (const auto &row : m_rows)
        done += int(row->size.has_value()) + int(row->facts.has_value()) + int(row->cleanableDone);
    if (!m_found) {
        m_progress->setRange(0, 0);
        return;
    }
    m_progress->setRange(0, std::max(total, 1));
    m_progress->setValue(total == 0 ? 1 : done);
    // A prefix moved to the Trash keeps its row record but no longer counts.
    const auto shown = std::count_if(m_rows.begin(), m_rows.end(),
                                     [](const auto &row) { return row->item != nullptr; });
    m_status->setText(filling() ? tr("Measuring %1 prefixes...").arg(shown)
                                : tr("%1 prefixes").arg(shown));
}

// Maps the first selected item back to its Row through rowRole, which stays correct after sorting.
// Returns null when nothing is selected or the index is out of range.
AllPrefixesDialog::Row *AllPrefixesDialog::selectedRow()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const auto index = selected.first()->data(NameColumn, rowRole).toULongLong();
    return index < m_rows.size() ? m_rows[index].get() : nullptr;
}

// Uses the installed question callback when there is one, otherwise a Yes/No message box.
bool AllPrefixesDialog::ask(const QString &question)
{
    if (m_question)
        return m_question(question);
    return QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
}

void AllPrefixesDialog::tell(const QString &notice)
{
    if (m_notice)
        m_notice(notice);
    else
        QMessageBox::information(this, windowTitle(), notice);
}

// Refused while the busy check reports a page job. Otherwise the path goes out in openRequested
// for the window to act on.
void AllPrefixesDialog::openSelected()
{
    const Row *row = selectedRow();
    if (!row || !row->prefix.holdsPrefix)
        return;
    if (m_busy && m_busy()) {
        tell(tr("A page is still working. Stop it or let it finish, then open the prefix."));
        return;
    }
    emit openRequested(text(row->prefix.path));
}

// Checks in this order: the folder holds a prefix, no helper process is measuring or cleaning, no
// page job runs, no Wine server runs in the prefix (read fresh now), and the user agrees. Only
// then does it run the helper with disk clean --yes.
void AllPrefixesDialog::cleanSelected()
{
    Row *row = selectedRow();
    if (!row || !row->prefix.holdsPrefix)
        return;
    if (m_process) {
        tell(tr("Wait until every prefix is measured, then clean."));
        return;
    }
    if (m_busy && m_busy()) {
        tell(tr("A page is still working. Stop it or let it finish, then clean."));
        return;
    }
    if (platform::readPrefixFacts(row->prefix).runningServer) {
        tell(tr("Wine is running in %1. Close its programs first.").arg(text(row->prefix.name)));
        return;
    }
    if (!ask(tr("Remove what the Disk Cleaner's checked entries find in %1?")
                     .arg(text(row->prefix.name))))
        return;
    m_process = new QProcess(this);
    m_process->setProgram(nimbraProgram());
    m_process->setArguments({QStringLiteral("--prefix"), text(row->prefix.path),
                             QStringLiteral("disk"), QStringLiteral("clean"),
                             QStringLiteral("--yes")});
    // The index is read from the item so the finished handler can find the row again through
    // m_rows.
    const std::size_t index =
            static_cast<std::size_t>(row->item->data(NameColumn, rowRole).toULongLong());
    // Measures the folder again on the GUI thread and clears its cleaning value. It then moves
    // m_nextCleanable back to this row, so the nextCleanable call from setSizes measures it again.
    // For example, with m_nextCleanable at 7 and row 2 cleaned, measuring restarts at row 2 and
    // goes through rows 3 to 6 again too.
    connect(m_process, &QProcess::finished, this, [this, index] {
        m_process->deleteLater();
        m_process = nullptr;
        Row &cleaned = *m_rows[index];
        cleaned.size = platform::folderSizes({cleaned.prefix.folder}).front();
        cleaned.cleanable.reset();
        cleaned.cleanableDone = false;
        m_nextCleanable = std::min(m_nextCleanable, index);
        // setSizes gets every row's current size, so the bars are scaled again against the new
        // largest.
        setSizes([this] {
            std::vector<std::uint64_t> sizes;
            for (const auto &each : m_rows)
                sizes.push_back(each->size.value_or(0));
            return sizes;
        }());
    });
    m_process->start();
}

// Acts only on an orphaned prefix. The question lists up to 15 of the user's own files with their
// sizes and counts the rest: 20 files show 15 plus "and 5 more". If the move fails, the reason is
// shown and the row stays.
void AllPrefixesDialog::trashSelected()
{
    Row *row = selectedRow();
    if (!row || row->prefix.orphaned != platform::Answer::Yes)
        return;
    const std::vector<platform::UserFile> files = platform::prefixUserFiles(row->prefix.path);
    QString question =
            tr("Move %1 (%2) to the Trash?").arg(text(row->prefix.name), text(row->prefix.folder));
    if (files.empty()) {
        question += QLatin1Char('\n') + tr("It holds no files of the user's own.");
    } else {
        question += QLatin1Char('\n') + tr("It holds these files of the user's own, perhaps saved "
                                           "games without another copy:");
        constexpr std::size_t shown = 15;
        for (std::size_t i = 0; i < files.size() && i < shown; ++i)
            question += QStringLiteral("\n  %1 (%2)")
                                .arg(text(files[i].path), sizeText(files[i].bytes));
        if (files.size() > shown)
            question += QLatin1Char('\n') + tr("and %n more", nullptr, int(files.size() - shown));
    }
    if (!ask(question))
        return;
    // The Trash is located from the environment's data home.
    const platform::TrashOutcome outcome = platform::movePrefixToTrash(
            row->prefix, platform::DiscoveryPlaces::fromEnvironment().dataHome);
    if (!outcome.moved) {
        tell(tr("%1 stays where it is: %2").arg(text(row->prefix.name), text(outcome.reason)));
        return;
    }
    // The row stays in m_rows without an item, so the numbers of the others stay.
    delete row->item;
    // A null item marks the row as trashed: updateRow and setSizes skip it, and the status count
    // leaves it out. Size, facts and cleanableDone are set so that filling() and the progress
    // count treat it as complete.
    row->item = nullptr;
    row->size = 0;
    row->facts = platform::PrefixFacts();
    row->cleanableDone = true;
    updateProgress();
}
