#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class StartupEditDialogUI;
}

// Changes the program and arguments of an entry. It changes nothing itself; Save hands the input
// to the page through signal_edit_save().
class StartupEditDialog final : public QDialog
{
    Q_OBJECT

public:
    // Shows the entry's program and arguments. The parent is the Startup page, whose
    // slot_edit_save() receives the input.
    StartupEditDialog(QString path, QString args, QWidget *parent);
    ~StartupEditDialog() override;

    // Chooses a program file and returns its host path, empty when cancelled. By default the
    // open-file dialog in the machine's "C:\Program Files"; tests choose in its place. The
    // program field then takes the file's Windows path; a cancelled choice leaves it as it was.
    using FileChooser = std::function<QString()>;
    void setFileChooser(FileChooser chooser);

    // Tells the user why a chosen file was refused. By default a warning message box; tests read
    // it.
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice);

signals:
    void signal_edit_save(QString path, QString args);

public slots:
    void slotchange(QString str);
    void on_selectFile();
    void on_save();

private:
    std::unique_ptr<Ui::StartupEditDialogUI> m_ui;
    FileChooser m_fileChooser;
    Notice m_notice;
};
