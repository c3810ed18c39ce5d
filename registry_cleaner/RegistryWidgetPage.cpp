/*
 * Shows the registry cleaner as a page: a category tree to tick, an animated picture, progress
 * labels, a result tree of problems grouped by category, and Scan and Fix buttons. A scan copies
 * the ticks into the engine and runs runScan() on a std::thread. The engine's sink calls arrive on
 * that thread and are stored under m_handOverMutex, then handed to the user-interface thread by at
 * most one queued handOver() at a time. Every queued change carries a run number and is dropped
 * once m_run has moved on. A fix runs on the user-interface thread, rebuilds the result tree from
 * the engine's list and marks the rows that failed.
 */
#include "RegistryWidgetPage.h"

#include "RegDetailDialog.h"
#include "RegistryCategory.h"
#include "ui_RegistryWidget.h"

#include <reference_checks/WineServerNotice.h>

#include <platform/Machine.h>
#include <platform/Registry.h>

#include <QCoreApplication>
#include <QHash>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// Rows keep the position of their problem in the engine's list here.
constexpr int problemIndexRole = Qt::UserRole;
// Category items of the result list keep their category's index here.
constexpr int categoryRole = Qt::UserRole + 1;

// Period of the scanning animation. The timer runs for the page's whole life, and slotShowFlash
// changes the picture only while scanning or fixing.
constexpr int flashIntervalMs = 200;
// Widths of the problem, key and data columns that makeProblemRow fills.
constexpr std::array<int, 3> resultColumnWidths{180, 270, 100};

QString skinFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/skin/");
}

// An unknown index gives a null icon. A known one loads the category's icon name from the skin
// folder beside the executable.
QIcon categoryIcon(int index)
{
    const RegistryCategory *category = RegistryCategories::at(index);
    if (!category)
        return {};
    return QIcon(skinFolder() + QString::fromUtf8(category->icon));
}

} // namespace

// The engine is built with this page as its sink, so every progress call of a scan lands in the
// sink methods below.
RegistryWidgetPage::RegistryWidgetPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::RegistryWidget>())
    , m_engine(this)
{
    m_ui->setupUi(this);
    buildCategoryTree();
    m_ui->treeWidgetLeft->expandAll();
    m_ui->pushButtonFix->setEnabled(false);

    // Missing pictures stay null, and the label then shows nothing.
    const QString skin = skinFolder();
    m_startPicture = QPixmap(skin + QStringLiteral("scaning_pre.png"));
    m_donePicture = QPixmap(skin + QStringLiteral("scaning_done.png"));
    // Frame files are numbered from 1, so frame 0 loads scaning_1.png.
    for (std::size_t frame = 0; frame < m_frames.size(); ++frame)
        m_frames[frame] = QPixmap(skin + QStringLiteral("scaning_%1.png").arg(frame + 1));
    m_ui->labelImage->setPixmap(m_startPicture);

    m_flashTimer = new QTimer(this);
    m_flashTimer->start(flashIntervalMs);

    for (int column = 0; column < static_cast<int>(resultColumnWidths.size()); ++column)
        m_ui->treeWidgetRight->setColumnWidth(column, resultColumnWidths[column]);
    m_ui->processBar->setText(QString());
    m_ui->currentItem->setText(QString());

    connect(m_ui->pushButtonScan, &QPushButton::clicked, this, &RegistryWidgetPage::on_scan);
    connect(m_ui->pushButtonFix, &QPushButton::clicked, this, &RegistryWidgetPage::on_fix);
    connect(m_flashTimer, &QTimer::timeout, this, &RegistryWidgetPage::slotShowFlash);
    connect(m_ui->treeWidgetLeft, &QTreeWidget::itemClicked, this,
            &RegistryWidgetPage::updateRightTreeNodeCheck);
    connect(m_ui->treeWidgetRight, &QTreeWidget::itemClicked, this,
            &RegistryWidgetPage::updateRightTreeNodeCheck);
    connect(m_ui->treeWidgetRight, &QTreeWidget::itemDoubleClicked, this,
            &RegistryWidgetPage::showRightTreeItemDetail);
    // Connected by name: the page knows nothing of the window's class.
    if (parent && parent->metaObject()->indexOfSignal("sig_translate()") >= 0)
        connect(parent, SIGNAL(sig_translate()), this, SLOT(translate()));

    // Below the animation, where nothing else is: shown only while a Wine server runs.
    m_wineNotice = new QLabel(this);
    m_wineNotice->setObjectName(QStringLiteral("labelWineNotice"));
    m_wineNotice->setGeometry(10, 96, 231, 32);
    m_wineNotice->setWordWrap(true);
    m_wineNotice->setStyleSheet(QStringLiteral("color: rgb(178, 34, 34);"));
    m_wineNotice->hide();

    // setUIString chooses its texts by m_state, so the state is set before it is called.
    m_state = ScanState::Idle;
    setUIString();
    m_ui->processBar->hide();
    m_ui->currentItem->hide();
    // Once the window is up, and once only: a damaged registry is read nowhere.
    QTimer::singleShot(0, this, [this] { tellDamage(); });
}

// Returns true only after telling the user the registry is damaged, so that callers refuse to
// scan. Without a current machine there is nothing to check and it returns false.
bool RegistryWidgetPage::tellDamage()
{
    if (!platform::Machine::hasCurrent())
        return false;
    const platform::RegistryDamage damage = platform::Machine::current().registry().damage();
    if (!damage.damaged())
        return false;
    tell(tr("<p style=\"color:rgb(70,113,156)\">The registry is damaged: %1, line %2: %3.<br/>"
            "Nothing is scanned or fixed while a registry file is damaged. Put back a copy of the "
            "file, then start again.<br/><br/></p>")
                 .arg(QString::fromStdString(damage.file).toHtmlEscaped())
                 .arg(damage.line)
                 .arg(QString::fromStdString(damage.reason).toHtmlEscaped()));
    return true;
}

RegistryWidgetPage::~RegistryWidgetPage()
{
    // The worker reports to this page until it returns; what it still asked for goes with it.
    m_engine.requestStop();
    // The stop request comes first, so the worker returns at its next stop test instead of walking
    // every category while the destructor waits.
    joinWorker();
}

void RegistryWidgetPage::setQuestion(Question question)
{
    m_question = std::move(question);
}

void RegistryWidgetPage::setNotice(Notice notice)
{
    m_notice = std::move(notice);
}

// A finished worker whose final post has not run yet has not been joined, so it still counts as
// running.
bool RegistryWidgetPage::workerRunning() const
{
    return m_worker.joinable();
}

QString RegistryWidgetPage::wineNotice() const
{
    // The full notice is kept in the tooltip; the label shows only a short hint.
    return m_wineNotice->isHidden() ? QString() : m_wineNotice->toolTip();
}

void RegistryWidgetPage::showWineNotice(const QString &notice)
{
    m_wineNotice->setToolTip(notice);
    m_wineNotice->setText(notice.isEmpty() ? QString()
                                           : tr("Wine is running: the registry may have changed "
                                                "since it was read (details on hover)."));
    m_wineNotice->setVisible(!notice.isEmpty());
}

void RegistryWidgetPage::buildCategoryTree()
{
    QTreeWidget *tree = m_ui->treeWidgetLeft;
    auto *setting = new QTreeWidgetItem(tree);
    // The root starts partly checked because only some categories are ticked by default.
    setting->setCheckState(0, Qt::PartiallyChecked);
    for (const RegistryCategory &category : RegistryCategories::all()) {
        auto *item = new QTreeWidgetItem(setting);
        // The user asks for the categories whose findings are harmless more often than not.
        item->setCheckState(0, RegistryCategories::isCheckedByDefault(category.index)
                                       ? Qt::Checked
                                       : Qt::Unchecked);
        item->setIcon(0, categoryIcon(category.index));
    }
    retranslateCategoryTree();
}

void RegistryWidgetPage::retranslateCategoryTree()
{
    // Children are named by position, so the nth child takes the name of category index n,
    // matching the order in which buildCategoryTree added them.
    QTreeWidgetItem *setting = m_ui->treeWidgetLeft->topLevelItem(0);
    if (!setting)
        return;
    setting->setText(0, QCoreApplication::translate("RegistryWidget", "Setting"));
    for (int index = 0; index < setting->childCount(); ++index)
        setting->child(index)->setText(0, RegistryCategories::translatedName(index));
}

bool RegistryWidgetPage::ask(const QString &text)
{
    // An installed callback answers in place of the modal message box.
    if (m_question)
        return m_question(text);
    QMessageBox box(QMessageBox::Warning, tr("Registry Clean"), text,
                    QMessageBox::Yes | QMessageBox::No, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    return box.exec() == QMessageBox::Yes;
}

void RegistryWidgetPage::tell(const QString &text)
{
    if (m_notice) {
        m_notice(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Registry Clean"), text, QMessageBox::Ok, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}

void RegistryWidgetPage::on_scan()
{
    // The Scan button doubles as Abort: during a scan it only offers to stop.
    if (m_state == ScanState::Scanning) {
        if (ask(tr("<p style=\"color:rgb(70,113,156)\">Warning: Scanning in Process! Stop will "
                   "miss some errors!<br/>Are you sure to stop scanning?<br/><br/><br/><br/></p>")))
            stopScan();
        return;
    }
    // During a fix, or with a damaged registry, a click starts nothing.
    if (m_state == ScanState::Fixing || tellDamage())
        return;
    startScan();
}

void RegistryWidgetPage::startScan()
{
    // A worker may still be unjoined, for example when its final post was dropped. Assigning to a
    // joinable std::thread would call std::terminate.
    joinWorker();
    m_ui->treeWidgetRight->clear();
    m_categoryNodes.fill(nullptr);

    // The check states are read here, once: the category tree stays disabled until the end, and
    // the worker never reads a widget. A partly checked category counts as unchecked.
    const QTreeWidgetItem *setting = m_ui->treeWidgetLeft->topLevelItem(0);
    // A missing root or child counts as unchecked, so the engine gets a value for every index from
    // 0 to count - 1.
    for (int index = 0; index < RegistryCategories::count; ++index) {
        const QTreeWidgetItem *item = setting ? setting->child(index) : nullptr;
        m_engine.setCategoryChecked(index, item && item->checkState(0) == Qt::Checked);
    }
    // Runs on the user-interface thread before the worker exists, so the emptied list and the
    // cleared stop request are in place when runScan starts.
    m_engine.prepareScan();

    m_ui->pushButtonScan->setText(tr("Abort"));
    m_ui->pushButtonFix->setEnabled(false);
    setTreesEnabled(false);
    m_ui->groupBox_regHeadInfo->hide();
    m_ui->processBar->show();
    m_ui->currentItem->show();
    m_state = ScanState::Scanning;

    {
        // Leftovers of an earlier run are cleared, so the new run's first sink call finds no
        // hand-over pending and queues one.
        const std::lock_guard lock(m_handOverMutex);
        m_handOverPending = false;
        m_pendingCategoryText.clear();
        m_pendingItemText.clear();
        m_pendingRows.clear();
    }
    // m_workerRun is set before the thread is constructed, so requestHandOver on the worker thread
    // posts with this run's number.
    const unsigned run = ++m_run;
    m_workerRun = run;
    m_worker = std::thread([this, run] {
        m_engine.runScan();
        const QString notice =
                reference_checks::wineServerNotice(reference_checks::wineServerState());
        // The final post joins the worker, which is just leaving its lambda. It then shows the
        // last texts and rows before finishing, so nothing found at the end is lost.
        post(run, [this, notice] {
            joinWorker();
            handOver();
            showWineNotice(notice);
            finishScan();
        });
    });
}

void RegistryWidgetPage::stopScan()
{
    // Stopping is synchronous: the page finishes the scan here rather than waiting for the
    // worker's final post.
    m_engine.requestStop();
    // Whatever the stopped worker asked for and has not happened yet is dropped; the engine
    // stops before its next registry read, so the wait is short.
    ++m_run;
    joinWorker();
    {
        const std::lock_guard lock(m_handOverMutex);
        m_handOverPending = false;
        // Rows not yet handed over are dropped, and the tree is rebuilt from the engine's list
        // instead, which keeps everything found before the stop in the categories' shown order.
        m_pendingRows.clear();
    }
    rebuildResults(shownCategoryOrder());
    finishScan();
}

void RegistryWidgetPage::finishScan()
{
    m_ui->pushButtonScan->setText(tr("Scan"));
    m_ui->processBar->setText(QString());
    m_ui->currentItem->setText(QString());
    setTreesEnabled(true);
    m_state = ScanState::ScanDone;
    // Fix is offered only when at least one category item, and so at least one problem, is shown.
    m_ui->pushButtonFix->setEnabled(m_ui->treeWidgetRight->topLevelItemCount() > 0);
    m_ui->treeWidgetRight->expandAll();
    m_ui->labelImage->setPixmap(m_startPicture);
    m_ui->groupBox_regHeadInfo->show();
    m_ui->processBar->hide();
    m_ui->currentItem->hide();
    update();
    setUIString();
}

void RegistryWidgetPage::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

// The change runs on the page's thread, and run is compared with m_run at delivery, not at
// posting. So once a scan is stopped or a new one starts, anything queued by the earlier worker
// does nothing.
void RegistryWidgetPage::post(unsigned run, std::function<void()> change)
{
    QMetaObject::invokeMethod(
            this,
            [this, run, change = std::move(change)] {
                if (run == m_run)
                    change();
            },
            Qt::QueuedConnection);
}

void RegistryWidgetPage::categoryStarted(int /*index*/, const QString &text)
{
    // Runs on the worker thread. Only the latest text is kept, so texts replaced before the
    // hand-over are never shown.
    const std::lock_guard lock(m_handOverMutex);
    m_pendingCategoryText = text;
    requestHandOver();
}

void RegistryWidgetPage::currentItemChanged(const QString &text)
{
    const std::lock_guard lock(m_handOverMutex);
    m_pendingItemText = text;
    requestHandOver();
}

void RegistryWidgetPage::repaintRequested()
{
    // The labels repaint when a hand-over changes them; the worker does not wait for the screen.
    if (m_pace && !m_engine.stopRequested())
        m_pace();
}

void RegistryWidgetPage::problemAdded(qsizetype index, const ProblemRecord &record)
{
    const std::lock_guard lock(m_handOverMutex);
    // Rows accumulate in the order found until the next hand-over, so no problem is lost even when
    // texts are skipped.
    m_pendingRows.append({index, record});
    requestHandOver();
}

// Called with m_handOverMutex held. At most one hand-over is queued at a time. handOver clears the
// flag under the same lock before taking the data, so a call that comes after it queues the next
// one.
void RegistryWidgetPage::requestHandOver()
{
    if (m_handOverPending)
        return;
    m_handOverPending = true;
    post(m_workerRun, [this] { handOver(); });
}

void RegistryWidgetPage::handOver()
{
    QString categoryText;
    QString itemText;
    QList<std::pair<qsizetype, ProblemRecord>> rows;
    {
        const std::lock_guard lock(m_handOverMutex);
        m_handOverPending = false;
        categoryText.swap(m_pendingCategoryText);
        itemText.swap(m_pendingItemText);
        rows.swap(m_pendingRows);
    }
    // An empty text means nothing new arrived, so the label keeps its last text.
    if (!categoryText.isEmpty())
        m_ui->processBar->setText(categoryText);
    if (!itemText.isEmpty())
        m_ui->currentItem->setText(itemText);
    if (rows.isEmpty())
        return;
    // One insertion per category: the tree lays itself out once for the batch, not per row.
    QHash<QTreeWidgetItem *, QList<QTreeWidgetItem *>> batches;
    QList<QTreeWidgetItem *> order;
    for (const auto &[index, record] : rows) {
        QTreeWidgetItem *node = categoryNode(record.category);
        // Rows for which categoryNode gives no item are dropped.
        if (!node)
            continue;
        // order keeps the nodes in the order of their first new row, because QHash iteration order
        // is arbitrary.
        if (!batches.contains(node))
            order.append(node);
        batches[node].append(makeProblemRow(index, record));
    }
    for (QTreeWidgetItem *node : order)
        node->addChildren(batches.value(node));
}

// The category's top-level item is made on first use, so categories appear in the order their
// first problem arrives. A category outside the node array yields null.
QTreeWidgetItem *RegistryWidgetPage::categoryNode(int category)
{
    if (category < 0 || category >= static_cast<int>(m_categoryNodes.size()))
        return nullptr;
    QTreeWidgetItem *&node = m_categoryNodes[static_cast<std::size_t>(category)];
    if (!node) {
        node = new QTreeWidgetItem(m_ui->treeWidgetRight);
        node->setText(0, RegistryCategories::translatedName(category));
        node->setIcon(0, categoryIcon(category));
        node->setData(0, categoryRole, category);
        node->setCheckState(0, Qt::Checked);
        node->setExpanded(true);
    }
    return node;
}

QTreeWidgetItem *RegistryWidgetPage::makeProblemRow(qsizetype index, const ProblemRecord &record)
{
    auto *row = new QTreeWidgetItem;
    row->setText(0, record.problem);
    row->setText(1, record.registryKey);
    row->setText(2, record.data);
    // The stored index ties the row to exactly one problem for syncing ticks and for the detail
    // dialog. It is valid until the engine's list changes, after which rebuildResults renumbers
    // every row.
    row->setData(0, problemIndexRole, QVariant::fromValue<qlonglong>(index));
    row->setCheckState(0, record.checked ? Qt::Checked : Qt::Unchecked);
    return row;
}

QList<int> RegistryWidgetPage::shownCategoryOrder() const
{
    QList<int> order;
    for (int position = 0; position < m_ui->treeWidgetRight->topLevelItemCount(); ++position)
        order.append(m_ui->treeWidgetRight->topLevelItem(position)->data(0, categoryRole).toInt());
    return order;
}

// Categories named in categoryOrder that still have problems come first, in that order, then the
// others in the order of their first problem. For example, order [4, 0] with problems in
// categories 0, 2, 0 gives items 0 then 2, because 4 has no problem left.
void RegistryWidgetPage::rebuildResults(const QList<int> &categoryOrder)
{
    // Category items keep their check state and their text (in the language of their making).
    QHash<int, QPair<QString, Qt::CheckState>> kept;
    for (int position = 0; position < m_ui->treeWidgetRight->topLevelItemCount(); ++position) {
        const QTreeWidgetItem *node = m_ui->treeWidgetRight->topLevelItem(position);
        kept.insert(node->data(0, categoryRole).toInt(), {node->text(0), node->checkState(0)});
    }
    // The kept texts and ticks are read before the clear, because clear deletes the items they
    // come from.
    m_ui->treeWidgetRight->clear();
    m_categoryNodes.fill(nullptr);

    const QList<ProblemRecord> &problems = m_engine.problems();
    QList<int> order;
    for (const int category : categoryOrder) {
        for (const ProblemRecord &record : problems) {
            if (record.category == category) {
                order.append(category);
                break;
            }
        }
    }
    for (const ProblemRecord &record : problems) {
        if (!order.contains(record.category))
            order.append(record.category);
    }
    for (const int category : order) {
        QTreeWidgetItem *node = categoryNode(category);
        if (node && kept.contains(category)) {
            node->setText(0, kept.value(category).first);
            node->setCheckState(0, kept.value(category).second);
        }
    }
    // The hash order no longer matters here: the category items already exist in their order, and
    // each gets its rows in list order.
    QHash<QTreeWidgetItem *, QList<QTreeWidgetItem *>> rows;
    for (qsizetype index = 0; index < problems.size(); ++index) {
        if (QTreeWidgetItem *node = categoryNode(problems.at(index).category))
            rows[node].append(makeProblemRow(index, problems.at(index)));
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        it.key()->addChildren(it.value());
    m_ui->treeWidgetRight->expandAll();
}

void RegistryWidgetPage::syncProblemChecks()
{
    // Only rows are read; a category item's own tick reaches the engine only through the ticks it
    // spread to its rows.
    for (int position = 0; position < m_ui->treeWidgetRight->topLevelItemCount(); ++position) {
        const QTreeWidgetItem *node = m_ui->treeWidgetRight->topLevelItem(position);
        for (int child = 0; child < node->childCount(); ++child) {
            const QTreeWidgetItem *row = node->child(child);
            m_engine.setProblemChecked(row->data(0, problemIndexRole).toLongLong(),
                                       row->checkState(0) == Qt::Checked);
        }
    }
}

// Failures are matched to rows by registry key, ignoring case. Every row naming a failed key is
// marked, including an unchecked one, and when two failures share a key the later reason is shown.
void RegistryWidgetPage::markFailures(const RegistryFixOutcome &outcome)
{
    QHash<QString, QString> reasons;
    for (const RegistryFixFailure &failure : outcome.failed)
        reasons.insert(failure.record.registryKey.toCaseFolded(), failure.reason);
    if (reasons.isEmpty())
        return;
    for (int position = 0; position < m_ui->treeWidgetRight->topLevelItemCount(); ++position) {
        QTreeWidgetItem *node = m_ui->treeWidgetRight->topLevelItem(position);
        for (int child = 0; child < node->childCount(); ++child) {
            QTreeWidgetItem *row = node->child(child);
            const auto reason = reasons.constFind(row->text(1).toCaseFolded());
            if (reason == reasons.constEnd())
                continue;
            const QString text = tr("Not fixed: %1").arg(reason.value());
            for (int column = 0; column < 3; ++column) {
                row->setToolTip(column, text);
                row->setForeground(column, QColor(178, 34, 34));
            }
        }
    }
}

void RegistryWidgetPage::setTreesEnabled(bool enabled)
{
    m_ui->treeWidgetLeft->setEnabled(enabled);
    m_ui->treeWidgetRight->setEnabled(enabled);
}

void RegistryWidgetPage::on_fix()
{
    // A second click during a scan or a fix is ignored.
    if (m_state == ScanState::Scanning || m_state == ScanState::Fixing)
        return;
    if (!ask(tr("<p style=\"color:rgb(70,113,156)\">Are you sure to fix selected problems?"
                "<br/><br/><br/><br/></p>")))
        return;

    setTreesEnabled(false);
    m_ui->pushButtonScan->setEnabled(false);
    m_ui->pushButtonFix->setEnabled(false);
    m_state = ScanState::Fixing;

    // The ticks are copied and the shown order saved before fix(), because the fix removes
    // problems and renumbers the list, and rebuildResults then redraws it in the saved order.
    syncProblemChecks();
    const QList<int> order = shownCategoryOrder();
    const RegistryFixOutcome outcome = m_engine.fix();
    // A fix that deleted nothing leaves the previous backup's path in the tooltip.
    if (!outcome.backupFile.isEmpty())
        m_lastBackup = outcome.backupFile;
    rebuildResults(order);
    markFailures(outcome);

    m_ui->pushButtonScan->setEnabled(true);
    m_ui->pushButtonFix->setEnabled(m_ui->treeWidgetRight->topLevelItemCount() > 0);
    m_ui->labelImage->setPixmap(m_donePicture);
    setTreesEnabled(true);
    m_state = ScanState::FixDone;
    setUIString();

    // A refusal means nothing was deleted, so it is reported instead of the failure count.
    if (!outcome.refusal.isEmpty())
        tell(tr("Nothing was fixed: %1").arg(outcome.refusal));
    else if (!outcome.failed.isEmpty())
        tell(tr("%n problem(s) could not be fixed; they stay in the list.", nullptr,
                static_cast<int>(outcome.failed.size())));
}

void RegistryWidgetPage::slotShowFlash()
{
    if (m_state != ScanState::Scanning && m_state != ScanState::Fixing)
        return;
    // The counter wraps through the frames, so the animation continues where it stopped at the
    // next scan or fix.
    m_ui->labelImage->setPixmap(m_frames[m_frameCounter % m_frames.size()]);
    ++m_frameCounter;
}

void RegistryWidgetPage::updateRightTreeNodeCheck(QTreeWidgetItem *item, int column)
{
    // Clicks on rows, which have no children, change nothing else. Clicking the left tree's root
    // spreads its tick to every category.
    if (!item || item->childCount() == 0 || column != 0)
        return;
    const Qt::CheckState state = item->checkState(0);
    // The partly checked state is not spread to the children, and a changed row does not update
    // its parent's state.
    if (state == Qt::PartiallyChecked)
        return;
    for (int child = 0; child < item->childCount(); ++child)
        item->child(child)->setCheckState(0, state);
}

void RegistryWidgetPage::showRightTreeItemDetail(QTreeWidgetItem *item, int /*column*/)
{
    // A row shows its own problem, even where two problems name the same key; a category item
    // has none and shows an empty record.
    ProblemRecord record;
    if (item && item->parent()) {
        const qsizetype index = item->data(0, problemIndexRole).toLongLong();
        // An index outside the current list falls back to the first problem with the row's key.
        if (index >= 0 && index < m_engine.problems().size())
            record = m_engine.problems().at(index);
        else
            record = m_engine.findProblem(item->text(1));
    }
    RegDetailDialog dialog(record.categoryName, record.problem, record.fixPath, record.fixName,
                           record.data, this);
    dialog.exec();
}

void RegistryWidgetPage::translate()
{
    // retranslateUi resets the widgets to their designed texts, so the category names, the Abort
    // caption and the headline are set again afterwards.
    m_ui->retranslateUi(this);
    retranslateCategoryTree();
    // The scan button stops a running scan, and says so in every language.
    if (m_state == ScanState::Scanning)
        m_ui->pushButtonScan->setText(tr("Abort"));
    setUIString();
}

void RegistryWidgetPage::setUIString()
{
    QLabel *headline = m_ui->group_label_1;
    // While scanning or fixing the headline keeps what it had; the backup tooltip below is
    // refreshed in every state.
    switch (m_state) {
    case ScanState::Idle:
        headline->setGeometry(150, 40, 221, 51);
        headline->setText(tr("<p>You could enjoy fantastic system <br/>speed after deep scan, "
                             "comprehensive <br/>diagnosis and safe repair.</p>"));
        m_ui->group_label_2->setText(QString());
        m_ui->group_label_3->setText(QString());
        break;
    case ScanState::ScanDone:
        headline->setGeometry(150, 30, 221, 41);
        headline->setText(tr("<p>Warning: some errors are dangerous, <br/>please fix them "
                             "immediately for <br/>better system performance.</p>"));
        m_ui->group_label_2->setText(tr("Total Errors Found"));
        // Counts every problem in the list, including those of categories that have no row.
        m_ui->group_label_3->setText(QStringLiteral("%1").arg(m_engine.problems().size()));
        break;
    case ScanState::FixDone:
        headline->setGeometry(150, 30, 221, 41);
        headline->setText(tr("<p>Result Reports: <br/>Show the errors found and fixed "
                             "number.</p>"));
        m_ui->group_label_2->setText(tr("Total Fixed Numbers"));
        m_ui->group_label_3->setText(QStringLiteral("%1").arg(m_engine.fixedCount()));
        break;
    case ScanState::Scanning:
    case ScanState::Fixing:
        break;
    }
    m_ui->groupBox_regHeadInfo->setToolTip(
            m_lastBackup.isEmpty()
                    ? QString()
                    : tr("Backup of what the last fix deleted: %1").arg(m_lastBackup));
}
