#include "StartupWidgetPage.h"

#include "StartupAddDialog.h"
#include "StartupEditDialog.h"
#include "ui_StartupWidget.h"

#include <StartupCatalogue.h>

#include <reference_checks/WineServerNotice.h>

#include <QBrush>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>

#include <array>
#include <optional>

namespace {

constexpr std::array<int, 3> columnWidths{220, 410, 80};

// An entry row keeps its program as the catalogue gave it, whatever the row shows, and whether
// that program is missing.
constexpr int programRole = Qt::UserRole;
constexpr int missingRole = Qt::UserRole + 1;

// A row for an entry; one whose program is missing is greyed and says so.
void addEntryRow(QTreeWidgetItem *sectionRow, const StartupEntry &entry)
{
    QString program = entry.path;
    if (entry.missing)
        program +=
                QStringLiteral("  (") + StartupWidgetPage::tr("program missing") + QLatin1Char(')');
    auto *row = new QTreeWidgetItem(sectionRow, QStringList{entry.name, program, entry.args});
    row->setData(1, programRole, entry.path);
    row->setData(1, missingRole, entry.missing);
    if (entry.missing) {
        for (int column = 0; column < row->columnCount(); ++column) {
            row->setForeground(column, QBrush(Qt::gray));
            row->setToolTip(column, StartupWidgetPage::tr("The program %1 is missing; the "
                                                          "entry starts nothing.")
                                            .arg(entry.path));
        }
    }
}

QString questionText(const QString &question)
{
    return QStringLiteral("<p style=\"color:rgb(70,113,156)\">") + question +
           QStringLiteral("<br/><br/><br/><br/></p>");
}

void addSectionRows(QTreeWidget *tree, const StartupSection &section)
{
    auto *sectionRow = new QTreeWidgetItem(tree, QStringList{section.text});
    for (const StartupEntry &entry : section.entries)
        addEntryRow(sectionRow, entry);
}

} // namespace

StartupWidgetPage::StartupWidgetPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::StartupWidget>())
{
    m_ui->setupUi(this);
    m_wineNotice = new QLabel(this);
    m_wineNotice->setObjectName(QStringLiteral("labelWineNotice"));
    m_wineNotice->setGeometry(414, 406, 308, 44);
    m_wineNotice->setWordWrap(true);
    m_wineNotice->setStyleSheet(QStringLiteral("color: rgb(178, 34, 34);"));
    m_wineNotice->hide();
    for (int column = 0; column < static_cast<int>(columnWidths.size()); ++column)
        m_ui->treeWidget->setColumnWidth(column, columnWidths[column]);

    connect(m_ui->treeWidget, &QTreeWidget::itemSelectionChanged, this,
            &StartupWidgetPage::updateBtnState);
    connect(m_ui->pushButtonAdd, &QPushButton::clicked, this, &StartupWidgetPage::on_add);
    connect(m_ui->pushButtonEdit, &QPushButton::clicked, this, &StartupWidgetPage::on_edit);
    connect(m_ui->pushButtonDelete, &QPushButton::clicked, this, &StartupWidgetPage::on_remove);
    connect(m_ui->pushButtonRun, &QPushButton::clicked, this, &StartupWidgetPage::on_run);
    connect(m_ui->pushButtonRefresh, &QPushButton::clicked, this, &StartupWidgetPage::loadData);
    // Connected by name: the page knows nothing of the window's class.
    if (parent && parent->metaObject()->indexOfSignal("sig_translate()") >= 0)
        connect(parent, SIGNAL(sig_translate()), this, SLOT(translate()));
    updateBtnState();
}

StartupWidgetPage::~StartupWidgetPage() = default;

void StartupWidgetPage::setQuestion(Question question)
{
    m_question = std::move(question);
}

void StartupWidgetPage::setNotice(Notice notice)
{
    m_notice = std::move(notice);
}

QTreeWidgetItem *StartupWidgetPage::selectedEntry() const
{
    const QTreeWidget *tree = m_ui->treeWidget;
    for (int section = 0; section < tree->topLevelItemCount(); ++section) {
        const QTreeWidgetItem *sectionRow = tree->topLevelItem(section);
        for (int entry = 0; entry < sectionRow->childCount(); ++entry) {
            if (sectionRow->child(entry)->isSelected())
                return sectionRow->child(entry);
        }
    }
    return nullptr;
}

void StartupWidgetPage::loadRunKeySection(const QString &keyPath)
{
    const StartupSection section = StartupCatalogue::loadRunKeySection(keyPath);
    if (!section.entries.isEmpty())
        addSectionRows(m_ui->treeWidget, section);
}

void StartupWidgetPage::loadFolderSection(const QString &folderPath)
{
    addSectionRows(m_ui->treeWidget, StartupCatalogue::loadFolderSection(folderPath));
}

void StartupWidgetPage::loadData()
{
    const QString wineNotice =
            reference_checks::wineServerNotice(reference_checks::wineServerState());
    m_wineNotice->setText(wineNotice);
    m_wineNotice->setVisible(!wineNotice.isEmpty());
    ++m_loadCount;
    m_ui->treeWidget->clear();
    for (const QString &keyPath : StartupCatalogue::runKeySections())
        loadRunKeySection(keyPath);
    for (const QString &folderPath : StartupCatalogue::folderSections())
        loadFolderSection(folderPath);
    m_ui->treeWidget->expandAll();
    updateBtnState();
}

void StartupWidgetPage::updateBtnState()
{
    const bool entrySelected = selectedEntry() != nullptr;
    m_ui->pushButtonAdd->setEnabled(true);
    m_ui->pushButtonRefresh->setEnabled(true);
    m_ui->pushButtonEdit->setEnabled(entrySelected);
    m_ui->pushButtonDelete->setEnabled(entrySelected);
    // A missing program cannot be started.
    m_ui->pushButtonRun->setEnabled(entrySelected &&
                                    !selectedEntry()->data(1, missingRole).toBool());
}

void StartupWidgetPage::on_add()
{
    StartupAddDialog dialog(this);
    // The section the user is looking at, when it is a run key.
    const QList<QTreeWidgetItem *> selected = m_ui->treeWidget->selectedItems();
    if (!selected.isEmpty()) {
        const QTreeWidgetItem *row = selected.first();
        dialog.setSection(row->parent() ? row->parent()->text(0) : row->text(0));
    }
    dialog.exec();
}

void StartupWidgetPage::on_edit()
{
    const QTreeWidgetItem *entry = selectedEntry();
    if (!entry)
        return;
    StartupEditDialog dialog(entry->data(1, programRole).toString(), entry->text(2), this);
    dialog.exec();
}

void StartupWidgetPage::on_remove()
{
    const QTreeWidgetItem *entry = selectedEntry();
    if (!entry ||
        !ask(QMessageBox::Warning, tr("Are you sure you want to remove the start program?")))
        return;
    // The row goes with the reload; keep its texts.
    const QString section = entry->parent()->text(0);
    const QString name = entry->text(0);
    const StartupOutcome outcome = StartupCatalogue::remove(section, name);
    loadData();
    tell(outcome);
}

void StartupWidgetPage::on_run()
{
    const QTreeWidgetItem *entry = selectedEntry();
    if (!entry || !ask(QMessageBox::Information, tr("Are you sure you want to run the program?")))
        return;
    tell(StartupCatalogue::runEntry(entry->parent()->text(0), entry->text(0)));
}

void StartupWidgetPage::slot_add_save(QString section, QString name, QString path, QString args)
{
    // A value of that name may be one the list shows or not (a hidden name): the user decides
    // whether it goes, knowing what it starts.
    bool replace = false;
    if (const std::optional<QString> current = StartupCatalogue::storedCommand(section, name)) {
        if (!ask(QMessageBox::Question,
                 tr("An entry named %1 already starts %2. Replace it?")
                         .arg(name.toHtmlEscaped(), current->toHtmlEscaped())))
            return;
        replace = true;
    }
    const StartupOutcome outcome = StartupCatalogue::add(section, name, path, args, replace);
    // A vanished entry is reported after the list has been read again, as the notice says.
    if (outcome.done() || outcome.status == StartupOutcome::Status::NoSuchEntry)
        loadData();
    tell(outcome);
}

void StartupWidgetPage::slot_edit_save(QString path, QString args)
{
    const QTreeWidgetItem *entry = selectedEntry();
    if (!entry)
        return;
    const StartupOutcome outcome =
            StartupCatalogue::edit(entry->parent()->text(0), entry->text(0), path, args);
    if (outcome.done() || outcome.status == StartupOutcome::Status::NoSuchEntry)
        loadData();
    tell(outcome);
}

void StartupWidgetPage::translate()
{
    m_ui->retranslateUi(this);
}

bool StartupWidgetPage::ask(int icon, const QString &question)
{
    const QString text = questionText(question);
    if (m_question)
        return m_question(icon, text);
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), tr("Startup Manager"), text,
                    QMessageBox::Yes | QMessageBox::No, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTextFormat(Qt::RichText);
    return box.exec() == QMessageBox::Yes;
}

void StartupWidgetPage::tell(const StartupOutcome &outcome)
{
    using Status = StartupOutcome::Status;
    QString text;
    switch (outcome.status) {
    case Status::Done:
        return;
    case Status::UnknownSection:
        text = tr("The entry's section is not one the startup list knows.");
        break;
    case Status::NoSuchKey:
        text = tr("The registry key %1 does not exist, so nothing was written.");
        break;
    case Status::NoSuchEntry:
        text = tr("The entry is no longer there; the list has been read again.");
        break;
    case Status::ReadOnly:
        text = tr("The registry cannot be changed now: %1");
        break;
    case Status::BackupFailed:
        text = tr("The entry was not removed, because its backup could not be written: %1");
        break;
    case Status::Failed:
        text = tr("The change could not be made: %1");
        break;
    case Status::NotStarted:
        text = tr("The program could not be started: %1");
        break;
    }
    if (text.contains(QLatin1String("%1")))
        text = text.arg(outcome.detail);
    if (m_notice) {
        m_notice(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Startup Manager"), text, QMessageBox::Ok, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}
