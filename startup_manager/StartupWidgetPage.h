#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTreeWidgetItem;
struct StartupOutcome;

namespace Ui {
class StartupWidget;
}

// The Startup Manager page: the startup catalogue as a two-level tree (a row per section, a child
// row per entry with its name, program and arguments) and the buttons that add, edit, remove, run
// and reload entries. The catalogue engine does every reading and writing; the tree is rebuilt
// from it after each change.
class StartupWidgetPage final : public QWidget
{
    Q_OBJECT

public:
    // The parent is the main window; its sig_translate() re-sets this page's texts. The page
    // reads nothing until loadData().
    explicit StartupWidgetPage(QWidget *parent);
    ~StartupWidgetPage() override;

    // Asks the user a question (rich text) with the given icon and says whether the answer was
    // Yes. By default a message box with Yes and No; tests answer in its place.
    using Question = std::function<bool(int icon, const QString &text)>;
    void setQuestion(Question question);

    // Tells the user why a change was not made. By default a warning message box; tests read it.
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice);

    // The first selected entry row, section rows in tree order and their children in order;
    // section rows are never returned. Null when no entry row is selected.
    QTreeWidgetItem *selectedEntry() const;

    // Adds one section's rows at the end of the tree: a run key only when it lists an entry, a
    // folder always.
    void loadRunKeySection(const QString &keyPath);
    void loadFolderSection(const QString &folderPath);

    // How many times the catalogue was rebuilt.
    int loadCount() const { return m_loadCount; }

public slots:
    void updateBtnState();
    void on_add();
    void on_edit();
    void on_remove();
    void on_run();
    // Rebuilds the whole catalogue; the main window calls it on every switch to this page.
    void loadData();
    void slot_edit_save(QString path, QString args);
    void slot_add_save(QString section, QString name, QString path, QString args);
    void translate();

private:
    bool ask(int icon, const QString &question);
    void tell(const StartupOutcome &outcome);

    std::unique_ptr<Ui::StartupWidget> m_ui;
    // Says, while a Wine server runs, that the list may be older than what Wine holds.
    QLabel *m_wineNotice = nullptr;
    Question m_question;
    Notice m_notice;
    int m_loadCount = 0;
};
