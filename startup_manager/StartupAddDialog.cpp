/*
 * Lets the user enter a new run-key entry and passes it on to the parent page without changing
 * anything itself. The section list is filled from the catalogue with its first section selected,
 * and every edit of the three fields re-checks whether Save may be pressed. Save emits the section
 * and the three texts and then closes. A parent without slot_add_save gets no connection, so Save
 * then only closes.
 */
#include "StartupAddDialog.h"

#include "ui_StartupAddDialogUI.h"

#include <StartupCatalogue.h>

#include "StartupFileChoice.h"

#include <QMessageBox>

StartupAddDialog::StartupAddDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::StartupAddDialogUI>())
{
    m_ui->setupUi(this);
    m_ui->comboBoxSection->addItems(StartupCatalogue::runKeySections());
    m_ui->comboBoxSection->setCurrentIndex(0);

    connect(m_ui->pushButtonSelect, &QPushButton::clicked, this, &StartupAddDialog::on_selectFile);
    connect(m_ui->pushButtonSave, &QPushButton::clicked, this, &StartupAddDialog::on_save);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->lineEditName, &QLineEdit::textChanged, this, &StartupAddDialog::slotchange);
    connect(m_ui->lineEditPath, &QLineEdit::textChanged, this, &StartupAddDialog::slotchange);
    connect(m_ui->lineEditAgrs, &QLineEdit::textChanged, this, &StartupAddDialog::slotchange);
    // Connected by name: the dialog knows nothing of the page's class.
    if (parent &&
        parent->metaObject()->indexOfSlot("slot_add_save(QString,QString,QString,QString)") >= 0)
        connect(this, SIGNAL(signal_add_save(QString, QString, QString, QString)), parent,
                SLOT(slot_add_save(QString, QString, QString, QString)));
    // Sets Save's first state: with both fields empty it starts disabled.
    slotchange(QString());
}

StartupAddDialog::~StartupAddDialog() = default;

void StartupAddDialog::setFileChooser(FileChooser chooser)
{
    m_fileChooser = std::move(chooser);
}

void StartupAddDialog::slotchange(QString)
{
    // The name and the program are required; the arguments may stay empty.
    m_ui->pushButtonSave->setEnabled(!m_ui->lineEditPath->text().isEmpty() &&
                                     !m_ui->lineEditName->text().isEmpty());
}

void StartupAddDialog::on_selectFile()
{
    // chooseProgramFile gives no path when nothing usable was chosen, and the field then keeps its
    // text.
    if (const std::optional<QString> path = chooseProgramFile(this, m_fileChooser, m_notice))
        m_ui->lineEditPath->setText(*path);
}

void StartupAddDialog::setSection(const QString &section)
{
    // MatchFixedString compares the whole text without regard to case; a text not found gives -1
    // and leaves the selection as it was.
    const int index = m_ui->comboBoxSection->findText(section, Qt::MatchFixedString);
    if (index >= 0)
        m_ui->comboBoxSection->setCurrentIndex(index);
}

void StartupAddDialog::setNotice(Notice notice)
{
    m_notice = std::move(notice);
}

void StartupAddDialog::on_save()
{
    // Emitted before close() so the page gets the texts while the dialog is still open; the
    // section is the combo box's current text.
    emit signal_add_save(m_ui->comboBoxSection->currentText(), m_ui->lineEditName->text(),
                         m_ui->lineEditPath->text(), m_ui->lineEditAgrs->text());
    close();
}
