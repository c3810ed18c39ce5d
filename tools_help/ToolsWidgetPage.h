#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace platform {
class Programs;
}

namespace Ui {
class ToolsWidget;
}

// The System Tools page: five picture buttons that start Windows administration tools on the
// machine. Each click starts its tool's command line as it is written, detached, and returns at
// once; a tool whose program the machine lacks is reported in a message that names the program.
class ToolsWidgetPage final : public QWidget
{
    Q_OBJECT

public:
    // The parent is the main window; its sig_translate() re-sets this page's texts. The tools
    // start on the current machine; without one every click reports that nothing can start.
    explicit ToolsWidgetPage(QWidget *parent);
    // The same with the given program starter, which must outlive the page.
    ToolsWidgetPage(QWidget *parent, const platform::Programs *programs);
    ~ToolsWidgetPage() override;

    // The command lines of the five tools, in the order of on_btn1() to on_btn5().
    static const std::array<QString, 5> &commandLines();

    // Shows a failure to the user; by default in a message box. Tests answer it themselves.
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice);

signals:
    void sig_translate();

public slots:
    void on_btn1();
    void on_btn2();
    void on_btn3();
    void on_btn4();
    void on_btn5();
    void translate();

private:
    // Starts one command line and reports why when it cannot.
    void startTool(const QString &commandLine);

    std::unique_ptr<Ui::ToolsWidget> m_ui;
    const platform::Programs *m_programs = nullptr;
    Notice m_notice;
};
