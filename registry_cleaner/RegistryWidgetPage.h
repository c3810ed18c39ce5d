#pragma once

#include "RegistryCleaner.h"
#include "RegistryScanSink.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <QList>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QLabel;
class QTimer;
class QTreeWidgetItem;

namespace Ui {
class RegistryWidget;
}

// The Registry Cleaner page: the categories to scan, the scan on a worker thread, the problems
// found, their details and the fix.
//
// The page owns the engine. The worker runs the engine's scan at its own pace and never touches a
// widget: the progress texts and the problems found wait in a small hand-over, and one queued
// call at a time carries them to the user-interface thread, which shows the latest texts and adds
// the new rows in one batch. Calls of a scan that was stopped are dropped, and the result list is
// then laid out again from what the engine kept, so no half-made row stays behind.
class RegistryWidgetPage final : public QWidget, private RegistryScanSink
{
    Q_OBJECT

public:
    // The parent is the main window; its sig_translate() re-sets this page's texts.
    explicit RegistryWidgetPage(QWidget *parent);
    // Stops a running scan and waits for it.
    ~RegistryWidgetPage() override;

    // Asks the user a question (a rich text) and says whether the answer was Yes. The page asks
    // every question through it; by default it is a warning message box with Yes and No.
    using Question = std::function<bool(const QString &text)>;
    void setQuestion(Question question);
    // Tells the user something that went wrong (a plain text); by default a message box.
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice);

    // Called on the worker after each progress text, before the scan goes on; none by default.
    // Lets a test slow a scan down enough to act in its middle.
    using Pace = std::function<void()>;
    void setWorkerPace(Pace pace) { m_pace = std::move(pace); }

    ScanState state() const { return m_state; }
    const RegistryCleaner &engine() const { return m_engine; }
    // True while a scan's worker has not returned yet.
    bool workerRunning() const;
    // What the page says about a running Wine server after its last scan; empty when none ran.
    QString wineNotice() const;

signals:
    void sig_translate();

public slots:
    void on_scan();
    void on_fix();
    void slotShowFlash();
    void updateRightTreeNodeCheck(QTreeWidgetItem *item, int column);
    void showRightTreeItemDetail(QTreeWidgetItem *item, int column);
    void translate();
    void setUIString();

private:
    // RegistryScanSink, called on the worker thread.
    void categoryStarted(int index, const QString &text) override;
    void currentItemChanged(const QString &text) override;
    void repaintRequested() override;
    void problemAdded(qsizetype index, const ProblemRecord &record) override;

    void buildCategoryTree();
    void retranslateCategoryTree();
    bool ask(const QString &text);
    void tell(const QString &text);
    // Tells that the registry is damaged, when it is, and then true: nothing is scanned then.
    bool tellDamage();

    void startScan();
    void stopScan();
    void finishScan();
    void joinWorker();
    // Runs change on the user-interface thread, after every earlier request, unless the scan it
    // belongs to has been stopped by then.
    void post(unsigned run, std::function<void()> change);
    // Asks for one hand-over of the worker's progress unless one is already on its way
    // (m_handOverMutex held).
    void requestHandOver();
    // Shows the latest progress texts and adds the rows found since the last hand-over.
    void handOver();
    void showWineNotice(const QString &notice);

    // The result list (user-interface thread).
    QTreeWidgetItem *categoryNode(int category);
    static QTreeWidgetItem *makeProblemRow(qsizetype index, const ProblemRecord &record);
    // Lays the result list out again from the engine's problems, categories in the order given
    // first and the others in the order of their first problem; check states follow the records.
    void rebuildResults(const QList<int> &categoryOrder);
    QList<int> shownCategoryOrder() const;
    // Hands the rows' check states to the engine.
    void syncProblemChecks();
    void markFailures(const RegistryFixOutcome &outcome);
    void setTreesEnabled(bool enabled);

    std::unique_ptr<Ui::RegistryWidget> m_ui;
    Question m_question;
    Notice m_notice;
    Pace m_pace;
    RegistryCleaner m_engine;
    ScanState m_state = ScanState::Idle;
    // Names the current scan; the worker's requests carry the number of the scan they belong to.
    unsigned m_run = 0;
    // The scan the worker runs; written before the worker starts and constant while it runs.
    unsigned m_workerRun = 0;
    std::thread m_worker;
    // One top-level item of the result list per result category that has problems.
    std::array<QTreeWidgetItem *, RegistryCategories::count> m_categoryNodes{};
    // What the worker has for the user-interface thread and no hand-over has taken yet.
    std::mutex m_handOverMutex;
    bool m_handOverPending = false;
    QString m_pendingCategoryText;
    QString m_pendingItemText;
    QList<std::pair<qsizetype, ProblemRecord>> m_pendingRows;
    QLabel *m_wineNotice = nullptr;
    QString m_lastBackup;
    QPixmap m_startPicture;
    QPixmap m_donePicture;
    std::array<QPixmap, 3> m_frames;
    unsigned m_frameCounter = 0;
    QTimer *m_flashTimer = nullptr;
};
