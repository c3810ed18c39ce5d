#pragma once

#include "ProblemRecord.h"
#include "RegistryCategory.h"
#include "RegistryFixOutcome.h"
#include "RegistryScanContext.h"

#include <QList>
#include <QString>

#include <array>
#include <atomic>

class RegistryScanSink;

// Where the registry cleaner stands.
enum class ScanState {
    Idle = 0,     // never scanned
    Scanning = 1, // a scan runs
    ScanDone = 2, // a scan ended, or was stopped
    Fixing = 3,   // a fix runs
    FixDone = 4,  // a fix ended
};

// The registry cleaner without its page: which categories to scan, the problems found, the scan
// driver that runs the category walks in their order, and the fix.
//
// A page owns one and drives it so: it sets the checked categories, calls prepareScan() on its
// user-interface thread, then runScan() on a worker thread, and hands the sink's calls on to its
// widgets. While runScan() runs, only requestStop() may be called from another thread; the list
// of problems belongs to the scan until it has returned. The command line calls scan().
class RegistryCleaner final : public RegistryScanContext
{
public:
    // The sink, when given, must outlive the engine or be replaced before it goes.
    explicit RegistryCleaner(RegistryScanSink *sink = nullptr);

    void setSink(RegistryScanSink *sink) { m_sink = sink; }

    // Which categories (0 to 13) the next scan walks. At construction, those checked by default
    // (RegistryCategories::isCheckedByDefault).
    void setCategoryChecked(int index, bool checked);
    bool isCategoryChecked(int index) const;
    void setAllCategoriesChecked(bool checked);

    // Empties the problem list, clears any stop request and enters Scanning.
    void prepareScan();

    // Runs the checked categories' steps in the scan order, then enters ScanDone. Returns early,
    // keeping what was found, once a stop is requested.
    void runScan();

    // prepareScan(), then runScan().
    void scan();

    // Asks a running scan to stop: it stops before its next registry read and records nothing
    // more. Safe from any thread.
    void requestStop();

    // The problems in the order they were found.
    const QList<ProblemRecord> &problems() const { return m_problems; }

    // Whether the fix handles the problem at an index. False when there is no such index.
    bool setProblemChecked(qsizetype index, bool checked);

    // The first problem whose registry key equals the text ignoring case; a record with all
    // texts empty when there is none.
    ProblemRecord findProblem(const QString &registryKey) const;

    // Deletes what the checked problems name, from the last to the first, together with what
    // that would leave behind for the next scan to report (FixLeftovers), after one verified
    // backup of all of it, and removes the problems that are gone afterwards from the list.
    // While the registry cannot be changed, nothing is deleted and the outcome says why.
    RegistryFixOutcome fix();

    // The number of problems the last fix mended.
    int fixedCount() const { return m_fixedCount; }

    ScanState state() const { return m_state.load(); }

    // A text broken into lines of lineLength characters with "\r\n": at most five breaks, the
    // rest stays on the sixth line. Current-item texts have lines of 65 characters.
    static QString lineBrokenText(const QString &text, qsizetype lineLength = 65);

    // RegistryScanContext, called by the walks on the scan's thread.
    bool beginCategory(int index) override;
    void showCurrentItem(const QString &text) override;
    void requestRepaint() override;
    void addProblem(const QString &problem, const QString &registryKey, const QString &fixPath,
                    const QString &fixName, const QString &data, int category,
                    bool removeKey) override;
    bool stopRequested() const override { return m_stop.load(std::memory_order_relaxed); }

private:
    RegistryScanSink *m_sink;
    std::array<bool, RegistryCategories::count> m_checked;
    QList<ProblemRecord> m_problems;
    int m_fixedCount = 0;
    std::atomic<ScanState> m_state{ScanState::Idle};
    std::atomic<bool> m_stop{false};
};
