#include "UninstallWidgetPage.h"

#include "ui_UninstallWidget.h"

#include <platform/Machine.h>

#include <reference_checks/WineServerNotice.h>

#include <QCollator>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QShortcut>
#include <QThread>
#include <QTreeWidgetItem>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A row keeps the position of its record in the list and the record's size in bytes.
constexpr int programIndexRole = Qt::UserRole;
constexpr int sizeBytesRole = Qt::UserRole + 1;

constexpr int nameColumn = 0;
constexpr int sizeColumn = 2;
constexpr int versionColumn = 3;
constexpr std::array<int, 4> columnWidths{360, 150, 80, 150};

// A row of the program list. The Size column sorts by the bytes the row keeps, the Version column
// part by part, the texts as the page's collator orders them; equal texts keep the order of the
// registry.
class ProgramRow final : public QTreeWidgetItem
{
public:
    ProgramRow(const QStringList &texts, const QCollator *collator)
        : QTreeWidgetItem(texts)
        , m_collator(collator)
    {}

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : nameColumn;
        if (column == sizeColumn)
            return data(0, sizeBytesRole).toLongLong() < other.data(0, sizeBytesRole).toLongLong();
        if (column == versionColumn)
            return UninstallWidgetPage::compareVersions(text(column), other.text(column)) < 0;
        return m_collator->compare(text(column), other.text(column)) < 0;
    }

private:
    const QCollator *m_collator;
};

// The parts of a version: the runs of digits and the runs of anything else between separators.
QStringList versionParts(const QString &version)
{
    QStringList parts;
    QString part;
    const auto flush = [&parts, &part] {
        if (!part.isEmpty())
            parts.append(std::exchange(part, QString()));
    };
    for (const QChar character : version) {
        if (character == u'.' || character == u'-' || character == u'_' || character == u' ' ||
            character == u',') {
            flush();
            continue;
        }
        if (!part.isEmpty() && part.back().isDigit() != character.isDigit())
            flush();
        part.append(character);
    }
    flush();
    return parts;
}

bool isNumber(const QString &part)
{
    return std::all_of(part.begin(), part.end(),
                       [](QChar character) { return character.isDigit(); });
}

qint64 rowBytes(const QTreeWidgetItem *row)
{
    return row->data(0, sizeBytesRole).toLongLong();
}

} // namespace

QCollator UninstallWidgetPage::namesCollator()
{
    // The "C" locale orders by character codes, every capital before "a"; names then follow the
    // common order of English.
    const QLocale locale;
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

int UninstallWidgetPage::compareVersions(const QString &left, const QString &right)
{
    const QStringList leftParts = versionParts(left);
    const QStringList rightParts = versionParts(right);
    for (qsizetype index = 0; index < std::min(leftParts.size(), rightParts.size()); ++index) {
        QString a = leftParts[index];
        QString b = rightParts[index];
        if (isNumber(a) && isNumber(b)) {
            // Compared as numbers of any length: leading zeros dropped, then the longer is larger.
            const auto significant = [](const QString &digits) {
                qsizetype first = 0;
                while (first + 1 < digits.size() && digits[first] == u'0')
                    ++first;
                return digits.mid(first);
            };
            a = significant(a);
            b = significant(b);
            if (a.size() != b.size())
                return a.size() < b.size() ? -1 : 1;
        } else if (isNumber(a) != isNumber(b)) {
            // A number sorts before a word in the same place ("1.0" before "1.beta").
            return isNumber(a) ? -1 : 1;
        }
        const int order = a.compare(b, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    if (leftParts.size() != rightParts.size())
        return leftParts.size() < rightParts.size() ? -1 : 1;
    return 0;
}

UninstallWidgetPage::UninstallWidgetPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::UninstallWidget>())
{
    m_ui->setupUi(this);
    m_wineNotice = new QLabel(this);
    m_wineNotice->setObjectName(QStringLiteral("labelWineNotice"));
    m_wineNotice->setGeometry(10, 412, 606, 40);
    m_wineNotice->setWordWrap(true);
    m_wineNotice->setStyleSheet(QStringLiteral("color: rgb(178, 34, 34);"));
    m_wineNotice->hide();
    for (int column = 0; column < static_cast<int>(columnWidths.size()); ++column)
        m_ui->treeWidget->setColumnWidth(column, columnWidths[column]);
    // A missing picture leaves the label empty.
    m_ui->labelSearch->setPixmap(
            QPixmap(QCoreApplication::applicationDirPath() + QStringLiteral("/skin/search.png")));

    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, &UninstallWidgetPage::slotchange);
    connect(m_ui->pushButtonUninstall, &QPushButton::clicked, this,
            &UninstallWidgetPage::on_uninstall);
    connect(m_ui->pushButtonRemove, &QPushButton::clicked, this, &UninstallWidgetPage::on_remove);
    connect(m_ui->treeWidget, &QTreeWidget::itemSelectionChanged, this,
            &UninstallWidgetPage::updateBtnState);
    connect(m_ui->treeWidget->header(), &QHeaderView::sectionClicked, this,
            &UninstallWidgetPage::treeWidgetRightOnClickColumn);
    // F5 on every desktop, whatever the platform binds to "refresh".
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, &UninstallWidgetPage::refresh);
    // Connected by name: the page knows nothing of the window's class.
    if (parent && parent->metaObject()->indexOfSignal("sig_translate()") >= 0)
        connect(parent, SIGNAL(sig_translate()), this, SLOT(translate()));

    m_ui->treeWidget->setSortingEnabled(false);
    m_ui->treeWidget->header()->setSortIndicatorShown(true);
    m_ui->treeWidget->header()->setSectionsClickable(true);
    m_ui->treeWidget->header()->setSortIndicator(nameColumn, Qt::AscendingOrder);

    loadData();
    AddtoTreeByInfoList(QString());
    updateBtnState();
}

UninstallWidgetPage::~UninstallWidgetPage()
{
    // The worker reads its record until the uninstaller has ended.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void UninstallWidgetPage::setQuestion(Question question)
{
    m_question = std::move(question);
}

void UninstallWidgetPage::setReport(Report report)
{
    m_report = std::move(report);
}

void UninstallWidgetPage::loadData()
{
    const QString wineNotice =
            reference_checks::wineServerNotice(reference_checks::wineServerState());
    m_wineNotice->setText(wineNotice);
    m_wineNotice->setVisible(!wineNotice.isEmpty());
    m_ui->treeWidget->clear();
    if (platform::Machine::hasCurrent())
        m_programs.load();
    else
        m_programs.clear();
}

void UninstallWidgetPage::AddtoTreeByInfoList(const QString &strFilter)
{
    const InstalledProgramList::Programs &programs = m_programs.programs();
    QList<QTreeWidgetItem *> rows;
    for (std::size_t index = 0; index < programs.size(); ++index) {
        const reference_checks::InstalledProgram &program = *programs[index];
        // The search finds a program by its publisher too.
        if (!InstalledProgramList::isListed(program, strFilter) &&
            !(InstalledProgramList::isListed(program, QString()) &&
              program.publisher.contains(strFilter, Qt::CaseInsensitive)))
            continue;
        auto *row = new ProgramRow(QStringList{program.displayName, program.publisher,
                                               InstalledProgramList::sizeText(program),
                                               program.displayVersion},
                                   &m_collator);
        row->setData(0, programIndexRole, static_cast<qulonglong>(index));
        row->setData(0, sizeBytesRole, InstalledProgramList::sizeInBytes(program));
        rows.append(row);
    }
    m_ui->treeWidget->addTopLevelItems(rows);
    sortRows();
}

void UninstallWidgetPage::sortRows()
{
    QTreeWidget *tree = m_ui->treeWidget;
    const QHeaderView *header = tree->header();
    tree->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void UninstallWidgetPage::refresh()
{
    if (!m_worker)
        reload();
}

void UninstallWidgetPage::slotchange(const QString &str)
{
    m_ui->treeWidget->clear();
    AddtoTreeByInfoList(str);
}

reference_checks::InstalledProgram *UninstallWidgetPage::selectedProgram() const
{
    const QTreeWidget *tree = m_ui->treeWidget;
    for (int position = 0; position < tree->topLevelItemCount(); ++position) {
        const QTreeWidgetItem *row = tree->topLevelItem(position);
        if (!row->isSelected())
            continue;
        const auto index = static_cast<std::size_t>(row->data(0, programIndexRole).toULongLong());
        const InstalledProgramList::Programs &programs = m_programs.programs();
        return index < programs.size() ? programs[index].get() : nullptr;
    }
    return nullptr;
}

void UninstallWidgetPage::updateBtnState()
{
    const bool found = selectedProgram() != nullptr;
    m_ui->pushButtonUninstall->setEnabled(found);
    m_ui->pushButtonRemove->setEnabled(found);
}

void UninstallWidgetPage::on_uninstall()
{
    if (m_worker)
        return;
    const reference_checks::InstalledProgram *program = selectedProgram();
    if (!program)
        return;
    if (!ask(tr("<p style=\"color:rgb(70,113,156)\">Are you sure you want to uninstall "
                "%1?<br/><br/><br/><br/></p>")
                     .arg(program->displayName.toHtmlEscaped())))
        return;
    // The answer was awaited in an event loop: the row may have gone meanwhile.
    program = selectedProgram();
    if (!program)
        return;

    // The page waits for the uninstaller without blocking the window: it stays painted, while
    // the disabled page takes no input until the list has been read again.
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    auto outcome = std::make_shared<ProgramActionOutcome>();
    m_workerOutcome = outcome;
    // The worker has a copy of the record, so that nothing the page does meanwhile can take it
    // away.
    m_worker = QThread::create(
            [entry = *program, outcome] { *outcome = InstalledProgramList::uninstall(entry); });
    connect(m_worker, &QThread::finished, this, &UninstallWidgetPage::finishUninstall,
            Qt::QueuedConnection);
    m_worker->start();
}

void UninstallWidgetPage::finishUninstall()
{
    if (!m_worker)
        return;
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    const ProgramActionOutcome outcome = *std::exchange(m_workerOutcome, nullptr);

    unsetCursor();
    setEnabled(true);
    reload();
    if (!outcome.failure.isEmpty())
        report(tr("The program was not uninstalled: %1").arg(outcome.failure));
}

void UninstallWidgetPage::on_remove()
{
    if (m_worker)
        return;
    const reference_checks::InstalledProgram *program = selectedProgram();
    if (!program)
        return;
    if (!ask(tr("<p style=\"color:rgb(70,113,156)\">Are you sure you want to remove the registry "
                "info of %1?<br/><br/><br/><br/></p>")
                     .arg(program->displayName.toHtmlEscaped())))
        return;
    program = selectedProgram();
    if (!program)
        return;
    const ProgramActionOutcome outcome = InstalledProgramList::removeEntry(*program);
    reload();
    if (!outcome.failure.isEmpty())
        report(tr("The entry was not removed: %1").arg(outcome.failure));
}

void UninstallWidgetPage::reload()
{
    m_programs.clear();
    loadData();
    AddtoTreeByInfoList(m_ui->lineEdit->text());
    updateBtnState();
}

void UninstallWidgetPage::treeWidgetRightOnClickColumn(int column)
{
    QTreeWidget *tree = m_ui->treeWidget;
    if (tree->topLevelItemCount() < 2 || column < 0 || column > 3)
        return;
    if (column == sizeColumn)
        sortRowsBySize();
    else
        sortRows();
    update();
}

void UninstallWidgetPage::sortRowsBySize()
{
    // Rows already in ascending order of size go descending, any others ascending, so that
    // repeated clicks alternate.
    QTreeWidget *tree = m_ui->treeWidget;
    bool ascending = true;
    for (int position = 1; position < tree->topLevelItemCount() && ascending; ++position)
        ascending = rowBytes(tree->topLevelItem(position)) >=
                    rowBytes(tree->topLevelItem(position - 1));
    tree->sortItems(sizeColumn, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void UninstallWidgetPage::translate()
{
    m_ui->retranslateUi(this);
    // A new language may order names differently.
    m_collator = namesCollator();
    sortRows();
}

bool UninstallWidgetPage::ask(const QString &question)
{
    if (m_question)
        return m_question(question);
    QMessageBox box(QMessageBox::Warning, tr("Uninstaller"), question,
                    QMessageBox::Yes | QMessageBox::No, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTextFormat(Qt::RichText);
    return box.exec() == QMessageBox::Yes;
}

void UninstallWidgetPage::report(const QString &text)
{
    if (m_report) {
        m_report(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Uninstaller"), text, QMessageBox::Ok, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}
