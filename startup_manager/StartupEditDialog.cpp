/*
 * Edits the program path and arguments of an existing startup entry and passes them to the parent
 * page. The fields start with the given values, and Save stays enabled only while the path is not
 * empty. Save emits the two texts and closes. A parent without slot_edit_save gets no connection,
 * so Save then only closes.
 */
#include "StartupEditDialog.h"

#include "ui_StartupEditDialogUI.h"

#include "StartupFileChoice.h"

#include <QMessageBox>

StartupEditDialog::StartupEditDialog(QString path, QString args, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::StartupEditDialogUI>())
{
    m_ui->setupUi(this);
    m_ui->lineEditPath->setText(path);
    m_ui->lineEditAgrs->setText(args);

    connect(m_ui->pushButtonSelect, &QPushButton::clicked, this, &StartupEditDialog::on_selectFile);
    connect(m_ui->pushButtonSave, &QPushButton::clicked, this, &StartupEditDialog::on_save);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->lineEditPath, &QLineEdit::textChanged, this, &StartupEditDialog::slotchange);
    connect(m_ui->lineEditAgrs, &QLineEdit::textChanged, this, &StartupEditDialog::slotchange);
    // Connected by name: the dialog knows nothing of the page's class.
    if (parent && parent->metaObject()->indexOfSlot("slot_edit_save(QString,QString)") >= 0)
        connect(this, SIGNAL(signal_edit_save(QString, QString)), parent,
                SLOT(slot_edit_save(QString, QString)));
    // Sets Save's state for the given path: an empty path leaves it disabled until one is typed or
    // chosen.
    slotchange(QString());
}

StartupEditDialog::~StartupEditDialog() = default;

void StartupEditDialog::setFileChooser(FileChooser chooser)
{
    m_fileChooser = std::move(chooser);
}

void StartupEditDialog::slotchange(QString)
{
    // Only the path is required; empty arguments are allowed.
    m_ui->pushButtonSave->setEnabled(!m_ui->lineEditPath->text().isEmpty());
}

void StartupEditDialog::on_selectFile()
{
    // No path comes back when nothing usable was chosen, and the field then keeps its text.
    if (const std::optional<QString> path = chooseProgramFile(this, m_fileChooser, m_notice))
        m_ui->lineEditPath->setText(*path);
}

void StartupEditDialog::setNotice(Notice notice)
{
    m_notice = std::move(notice);
}

void StartupEditDialog::on_save()
{
    // The entry's name and section are not part of this dialog, so only the path and arguments go
    // out.
    emit signal_edit_save(m_ui->lineEditPath->text(), m_ui->lineEditAgrs->text());
    close();
}
