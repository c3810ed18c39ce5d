#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class StartupAddDialogUI;
}

// Collects a new run-key entry: the section, the value name, the program and its arguments. It
// changes nothing itself; Save hands the input to the page through signal_add_save().
class StartupAddDialog final : public QDialog
{
    Q_OBJECT

public:
    // The parent is the Startup page, whose slot_add_save() receives the input.
    explicit StartupAddDialog(QWidget *parent);
    ~StartupAddDialog() override;

    // Chooses a program file and returns its host path, empty when cancelled. By default the
    // open-file dialog in the machine's "C:\Program Files"; tests choose in its place. The
    // program field then takes the file's Windows path; a cancelled choice leaves it as it was.
    using FileChooser = std::function<QString()>;
    void setFileChooser(FileChooser chooser);

    // Tells the user why a chosen file was refused. By default a warning message box; tests read
    // it.
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice);

    // Preselects a run-key section, matched without regard to case; other texts change nothing.
    void setSection(const QString &section);

signals:
    void signal_add_save(QString section, QString name, QString path, QString args);

public slots:
    void slotchange(QString str);
    void on_selectFile();
    void on_save();

private:
    std::unique_ptr<Ui::StartupAddDialogUI> m_ui;
    FileChooser m_fileChooser;
    Notice m_notice;
};
