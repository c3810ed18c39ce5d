/*
 * Starts five fixed Windows administration command lines from the System Tools page and turns any
 * failure into one message that names the program. Each button slot passes its line to startTool,
 * which checks in turn for a program starter, for the program on the machine and for a successful
 * detached start. The first failing check picks the text, which goes to the notice callback when
 * one is set and otherwise to a modal box.
 */
#include "ToolsWidgetPage.h"

#include "ui_ToolsWidget.h"

#include <platform/Machine.h>
#include <platform/Programs.h>

#include <QMessageBox>

namespace {

// Called only when the page is built, so a machine opened later is not seen and the page keeps a
// null starter.
const platform::Programs *machinePrograms()
{
    return platform::Machine::hasCurrent() ? &platform::Machine::current().programs() : nullptr;
}

// The file name of a command line's program, as the user knows it: "mmc.exe" for "mmc ...".
QString programName(const QString &commandLine)
{
    // For "mmc c:\Windows\System32\compmgmt.msc" the first space-separated section is "mmc"; it
    // has no backslash and no dot, so the result is "mmc.exe". For "C:\WINDOWS\system32\wuapp.exe"
    // the last backslash section "wuapp.exe" is kept as it is.
    QString program = commandLine.section(QLatin1Char(' '), 0, 0);
    program = program.section(QLatin1Char('\\'), -1);
    if (!program.contains(QLatin1Char('.')))
        program += QStringLiteral(".exe");
    return program;
}

} // namespace

ToolsWidgetPage::ToolsWidgetPage(QWidget *parent)
    : ToolsWidgetPage(parent, machinePrograms())
{}

// The starter is only pointed to, not owned; a null one makes every click report that no Wine
// prefix is open.
ToolsWidgetPage::ToolsWidgetPage(QWidget *parent, const platform::Programs *programs)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ToolsWidget>())
    , m_programs(programs)
{
    m_ui->setupUi(this);
    translate();

    connect(m_ui->pushButtonTool, &QPushButton::clicked, this, &ToolsWidgetPage::on_btn1);
    connect(m_ui->pushButtonTool_2, &QPushButton::clicked, this, &ToolsWidgetPage::on_btn2);
    connect(m_ui->pushButtonTool_3, &QPushButton::clicked, this, &ToolsWidgetPage::on_btn3);
    connect(m_ui->pushButtonTool_4, &QPushButton::clicked, this, &ToolsWidgetPage::on_btn4);
    connect(m_ui->pushButtonTool_5, &QPushButton::clicked, this, &ToolsWidgetPage::on_btn5);

    // Connected by name: the page knows nothing of the window's class.
    if (parent && parent->metaObject()->indexOfSignal("sig_translate()") >= 0)
        connect(parent, SIGNAL(sig_translate()), this, SLOT(translate()));
}

ToolsWidgetPage::~ToolsWidgetPage() = default;

const std::array<QString, 5> &ToolsWidgetPage::commandLines()
{
    // Built on the first call and shared by every page. The lines keep the button order, so the
    // line at index n belongs to button n+1 and to the label text set at that place in
    // translate().
    static const std::array<QString, 5> lines{
            QStringLiteral("mmc c:\\Windows\\System32\\compmgmt.msc"),
            QStringLiteral("mmc c:\\Windows\\System32\\diskmgmt.msc"),
            QStringLiteral("C:\\WINDOWS\\system32\\wuapp.exe"),
            QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL"),
            QStringLiteral("mmc c:\\Windows\\System32\\lusrmgr.msc"),
    };
    return lines;
}

void ToolsWidgetPage::setNotice(Notice notice)
{
    // An empty function brings back the message box.
    m_notice = std::move(notice);
}

void ToolsWidgetPage::on_btn1()
{
    startTool(commandLines()[0]);
}

void ToolsWidgetPage::on_btn2()
{
    startTool(commandLines()[1]);
}

void ToolsWidgetPage::on_btn3()
{
    startTool(commandLines()[2]);
}

void ToolsWidgetPage::on_btn4()
{
    startTool(commandLines()[3]);
}

void ToolsWidgetPage::on_btn5()
{
    startTool(commandLines()[4]);
}

void ToolsWidgetPage::translate()
{
    m_ui->label->setText(tr("<span><strong>Computer Management</strong><br/>Manage and "
                            "administer all <br/>system components</span>"));
    m_ui->label_2->setText(tr("<span><strong>Disk Defragmenter</strong><br/>Reorganize files "
                              "and <br/>optimize hard disk space</span>"));
    m_ui->label_3->setText(
            tr("<span><strong>Windows Update</strong><br/>Settings of Windows <br/>Update</span>"));
    m_ui->label_4->setText(tr("<span><strong>Control Panel</strong><br/>Manage your "
                              "computer,<br/>hardware and software</span>"));
    m_ui->label_5->setText(tr("<span><strong>User Manager</strong><br/>Manage the "
                              "computer's<br/>users and groups</span>"));
}

void ToolsWidgetPage::startTool(const QString &commandLine)
{
    // The same UTF-16 line is used both for the lookup and for the start, so the program that was
    // checked is the one that gets started.
    const std::u16string line = commandLine.toStdU16String();
    const QString program = programName(commandLine);
    QString failure;
    if (!m_programs) {
        failure = tr("%1 cannot be started: no Wine prefix is open.").arg(program);
    } else if (!m_programs->find(line)) {
        failure = tr("%1 cannot be started: the program is not installed on this computer.")
                          .arg(program);
    } else {
        // The start returns without waiting for the tool to end; when the start fails, run.error
        // supplies the reason text.
        const platform::ProgramRun run = m_programs->startDetached(line);
        if (!run.started) {
            failure = tr("%1 cannot be started: %2")
                              .arg(program, QString::fromStdU16String(run.error));
        }
    }
    if (failure.isEmpty())
        return;
    // The callback takes the place of the box, so a caller sees the text without a modal event
    // loop.
    if (m_notice) {
        m_notice(failure);
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("System Tools"), failure, QMessageBox::Ok);
    box.exec();
}
