#pragma once

#include "SystemInfo.h"

#include <platform/SystemInfo.h>

#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;

namespace Ui {
class OptionWidget;
}

// The Computer Info page: the computer's name, operating system, processor and its load, memory,
// fixed disks, network addresses and times in six boxes. The disk box grows and shrinks with the
// number of fixed disks, one row each. A refresh reads every figure afresh and never waits: the
// processor load is the change of the processor times since the previous refresh.
class OptionWidgetPage final : public QWidget
{
    Q_OBJECT

public:
    // The parent is the main window; its sig_translate() re-sets this page's texts. The figures
    // come from the current machine; without one the values stay empty.
    explicit OptionWidgetPage(QWidget *parent);
    // The same with the figures of the given facts, which must outlive the page.
    OptionWidgetPage(QWidget *parent, const platform::SystemInfo *facts);
    ~OptionWidgetPage() override;

    // The number of refreshes so far, the one of construction included.
    int refreshCount() const { return m_refreshCount; }

signals:
    void sig_translate();

public slots:
    // Refreshes every shown value; the main window calls it on every tick of its timer while this
    // page is current.
    void setLabelText();
    void translate();

private:
    // Makes the disk box hold one row per disk and shows the disks in them.
    void updateDisks(const std::vector<DiskInfo> &disks);

    std::unique_ptr<Ui::OptionWidget> m_ui;
    const platform::SystemInfo *m_facts = nullptr;
    // The rows of the disk box in row order: a label and a bar each.
    QVector<QLabel *> m_diskLabels;
    QVector<QProgressBar *> m_diskBars;
    platform::ProcessorTimes m_previousCpuTimes;
    int m_refreshCount = 0;
};
