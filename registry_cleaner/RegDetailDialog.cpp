/*
 * A fixed-size dialog that shows one registry problem's fields, breaking the long key path and
 * data into lines of lineLength characters.
 */
#include "RegDetailDialog.h"

#include "RegistryCleaner.h"
#include "ui_RegDetailDialog.h"

namespace {

// Characters per line in the dialog's path and value labels.
constexpr qsizetype lineLength = 60;

} // namespace

RegDetailDialog::RegDetailDialog(const QString &type, const QString &problem, const QString &path,
                                 const QString &name, const QString &value, QWidget *parent)
    : QDialog(parent, Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::registryDetailDialogUI>())
{
    m_ui->setupUi(this);
    m_ui->label01->setText(type);
    m_ui->label11->setText(problem);
    // Only the path and the value can run long enough to need breaking.
    m_ui->label21->setText(lineBrokenText(path));
    m_ui->label31->setText(name);
    m_ui->label41->setText(lineBrokenText(value));
    setWindowTitle(type);
}

RegDetailDialog::~RegDetailDialog() = default;

QString RegDetailDialog::lineBrokenText(const QString &text)
{
    return RegistryCleaner::lineBrokenText(text, lineLength);
}
