#pragma once

#include "InstalledProgramList.h"

#include <QCollator>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QThread;

namespace Ui {
class UninstallWidget;
}

// The Uninstaller page: the installed programs with a live search filter on name and publisher,
// always sorted by the column the header's indicator shows (Program ascending at first), and an
// entry's uninstaller or the removal of its entry. F5 reads the list again.
//
// Each row keeps the record it shows, so the buttons act on exactly the entry selected. An
// uninstaller runs on a worker thread: meanwhile the page is disabled and shows a waiting
// cursor, while the window goes on painting; when it has ended the list is read again.
class UninstallWidgetPage final : public QWidget
{
    Q_OBJECT

public:
    // The parent is the main window; its sig_translate() re-sets this page's texts. Reads the
    // installed programs of the current machine (none without one).
    explicit UninstallWidgetPage(QWidget *parent);
    // Waits for a running uninstaller to end (the window closing while one runs waits for it).
    ~UninstallWidgetPage() override;

    // Asks the user a question (a rich text) and says whether the answer was Yes. By default a
    // warning message box with Yes and No; tests answer in its place.
    using Question = std::function<bool(const QString &text)>;
    void setQuestion(Question question);

    // Tells the user why something failed. By default a warning message box; tests read it.
    using Report = std::function<void(const QString &text)>;
    void setReport(Report report);

    // The record the selected row stands for; null when no row is selected.
    reference_checks::InstalledProgram *selectedProgram() const;

    // Orders two version texts part by part, numbers as numbers ("10.2" after "9.10.3"); less
    // than, equal to or greater than 0 as the first comes before, with or after the second.
    static int compareVersions(const QString &left, const QString &right);

    // True while an uninstaller started from the page has not ended.
    bool uninstallerRunning() const { return m_worker != nullptr; }

public slots:
    void loadData();
    void AddtoTreeByInfoList(const QString &strFilter = QString());
    void slotchange(const QString &str);
    void on_uninstall();
    void on_remove();
    void updateBtnState();
    void treeWidgetRightOnClickColumn(int column);
    void translate();

private:
    void reload();
    // Reads the list again unless an uninstaller runs (it reads it again when it has ended).
    void refresh();
    void sortRows();
    static QCollator namesCollator();
    void finishUninstall();
    void sortRowsBySize();
    bool ask(const QString &question);
    void report(const QString &text);

    std::unique_ptr<Ui::UninstallWidget> m_ui;
    // Says, while a Wine server runs, that the list may be older than what Wine holds.
    QLabel *m_wineNotice = nullptr;
    InstalledProgramList m_programs;
    // Orders names and publishers for the current language.
    QCollator m_collator = namesCollator();
    Question m_question;
    Report m_report;
    // The uninstaller's run and what became of it, read once the thread has ended.
    QThread *m_worker = nullptr;
    std::shared_ptr<ProgramActionOutcome> m_workerOutcome;
};
