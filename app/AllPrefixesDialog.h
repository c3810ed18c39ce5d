#pragma once

#include <platform/PrefixDiscovery.h>

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QProcess;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Every Wine prefix on the computer, one row each: name, manager, a bar of its size, what the disk
// cleaner's default items would free, last use and state, largest first. The rows fill in the
// background (finding, sizing, reading; then what cleaning frees, one prefix at a time through
// the `nimbra` program beside this one, so the window's own machine stays untouched), with a
// progress bar. From a row: open it in the window, clean it, or move an orphan to the Trash.
class AllPrefixesDialog final : public QDialog
{
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        SourceColumn,
        SizeColumn,
        CleanableColumn,
        LastUseColumn,
        StateColumn
    };

    explicit AllPrefixesDialog(QWidget *parent = nullptr);
    // Stops the background work and waits for it.
    ~AllPrefixesDialog() override;

    // How the dialog asks yes or no, and how it tells; message boxes unless set (tests set them).
    using Question = std::function<bool(const QString &text)>;
    void setQuestion(Question question) { m_question = std::move(question); }
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice) { m_notice = std::move(notice); }
    // True while the window may not change or clean a prefix (a page's job runs).
    void setBusyCheck(std::function<bool()> busy) { m_busy = std::move(busy); }

    QTreeWidget *list() const { return m_list; }
    // True until every row has its size, facts and cleanable bytes.
    bool filling() const;

signals:
    // The user asked to open this prefix in the window.
    void openRequested(const QString &path);

private:
    struct Row
    {
        platform::FoundPrefix prefix;
        std::optional<std::uint64_t> size;
        std::optional<platform::PrefixFacts> facts;
        std::optional<std::uint64_t> cleanable;
        bool cleanableDone = false;
        QTreeWidgetItem *item = nullptr;
    };

    void startFill();
    void addRows(platform::PrefixDiscovery found);
    void setSizes(const std::vector<std::uint64_t> &sizes);
    void setFacts(std::size_t row, const platform::PrefixFacts &facts);
    void nextCleanable();
    void updateRow(Row &row);
    void updateProgress();
    Row *selectedRow();
    void openSelected();
    void cleanSelected();
    void trashSelected();
    bool ask(const QString &text);
    void tell(const QString &text);

    QTreeWidget *m_list = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_cleanButton = nullptr;
    QPushButton *m_trashButton = nullptr;
    std::vector<std::unique_ptr<Row>> m_rows;
    std::size_t m_nextCleanable = 0;
    QProcess *m_process = nullptr;
    Question m_question;
    Notice m_notice;
    std::function<bool()> m_busy;
    bool m_found = false;
    std::jthread m_worker;
};
