/*
 * Qt tests of the tools and help pages. Fakes replace the program starter, the desktop's address
 * opener and the translator, and each test clicks page buttons and checks what was started, opened
 * or reported. RecordingPrograms resolves only the names in present and logs each detached start,
 * or fails every start when startFails is set; the pages' notices come back through the setNotice
 * callback. The data functions pair each button's object name with the command line or address it
 * must produce.
 */
#include "HelpAddresses.h"
#include "HelpWidgetPage.h"
#include "ToolsWidgetPage.h"

#include <platform/Programs.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <set>

namespace {

// Starts nothing: remembers every command line it was asked to start, and knows only the
// programs it was given.
class RecordingPrograms final : public platform::Programs
{
public:
    // find takes the command line up to its first space as the program, so these are the names it
    // resolves; a test erases one to make a tool missing.
    std::set<std::u16string> present{u"mmc", u"C:\\WINDOWS\\system32\\wuapp.exe", u"rundll32.exe"};
    bool startFails = false;
    mutable QStringList started;

    // Splits at the first space: "mmc c:\x.msc" gives program mmc and arguments c:\x.msc; a line
    // without a space gives empty arguments, because the substr start is clamped to the line's
    // size.
    std::optional<platform::ProgramCommand> find(std::u16string_view commandLine) const override
    {
        const std::u16string line(commandLine);
        const std::u16string program = line.substr(0, line.find(u' '));
        if (!present.count(program))
            return std::nullopt;
        return platform::ProgramCommand{program,
                                        line.substr(std::min(line.size(), program.size() + 1))};
    }
    // Returns a default ProgramRun without running anything.
    platform::ProgramRun run(std::u16string_view, std::u16string_view) const override { return {}; }
    platform::ProgramRun startDetached(std::u16string_view commandLine,
                                       std::u16string_view workingFolder) const override
    {
        // This failure text is what toolFailureIsReported expects after the page's own prefix.
        if (startFails)
            return {false, -1, u"the program ended at once."};
        // A working folder adds a suffix, so an expected list without it also proves that none was
        // given.
        started.append(QString::fromStdU16String(std::u16string(commandLine)) +
                       (workingFolder.empty() ? QString() : QStringLiteral(" in a folder")));
        return {true, -1, {}};
    }
};

// Receives the addresses the desktop would open.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Must be a slot: QDesktopServices calls it by the name "open" passed to setUrlHandler.
    void open(const QUrl &url) { opened.append(url); }
};

// Translates the captions of both pages into marked texts.
class MarkingTranslator final : public QTranslator
{
public:
    // Only the two pages' contexts are marked; the empty result for any other context means no
    // translation.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString context8(context);
        if (context8 == "ToolsWidgetPage" || context8 == "HelpWidgetPage")
            return QStringLiteral("[T] ") + QString::fromUtf8(sourceText);
        return {};
    }
    // Reports false, as this translator holds no loaded messages of its own.
    bool isEmpty() const override { return false; }
};

// Null when no button has that object name.
QPushButton *button(const QWidget &page, const QString &name)
{
    return page.findChild<QPushButton *>(name);
}

} // namespace

class ToolsHelpPagesTest final : public QObject
{
    Q_OBJECT

private slots:
    void toolsStartTheirCommandLines_data();
    void toolsStartTheirCommandLines();
    void missingToolIsNamed_data();
    void missingToolIsNamed();
    void toolFailureIsReported();
    void captionsAreTranslated();
    void helpOpensItsAddresses_data();
    void helpOpensItsAddresses();
    void addressesLieOnTheProductHost();
};

// Each row pairs a button's object name with the exact command line its click must start.
void ToolsHelpPagesTest::toolsStartTheirCommandLines_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("Computer Management") << "pushButtonTool"
                                         << "mmc c:\\Windows\\System32\\compmgmt.msc";
    QTest::newRow("Disk Defragmenter") << "pushButtonTool_2"
                                       << "mmc c:\\Windows\\System32\\diskmgmt.msc";
    QTest::newRow("Windows Update") << "pushButtonTool_3"
                                    << "C:\\WINDOWS\\system32\\wuapp.exe";
    QTest::newRow("Control Panel") << "pushButtonTool_4"
                                   << "rundll32.exe shell32.dll,Control_RunDLL";
    QTest::newRow("User Manager") << "pushButtonTool_5"
                                  << "mmc c:\\Windows\\System32\\lusrmgr.msc";
}

void ToolsHelpPagesTest::toolsStartTheirCommandLines()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, commandLine);
    RecordingPrograms programs;
    ToolsWidgetPage page(nullptr, &programs);
    QStringList notices;
    page.setNotice([&](const QString &text) { notices.append(text); });

    // Clicking twice checks that every click starts the tool again, not just the first.
    QTest::mouseClick(button(page, buttonName), Qt::LeftButton);
    QCOMPARE(programs.started, QStringList{commandLine});
    QTest::mouseClick(button(page, buttonName), Qt::LeftButton);
    QCOMPARE(programs.started, QStringList({commandLine, commandLine}));
    // A successful start reports no notice.
    QVERIFY(notices.isEmpty());
}

void ToolsHelpPagesTest::missingToolIsNamed_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("program");
    // missing is the name erased from present; program is the executable the notice must name,
    // e.g. the mmc row expects mmc.exe.
    QTest::newRow("mmc") << "pushButtonTool_5"
                         << "mmc"
                         << "mmc.exe";
    QTest::newRow("wuapp") << "pushButtonTool_3"
                           << "C:\\WINDOWS\\system32\\wuapp.exe"
                           << "wuapp.exe";
}

void ToolsHelpPagesTest::missingToolIsNamed()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, missing);
    QFETCH(QString, program);
    RecordingPrograms programs;
    programs.present.erase(missing.toStdU16String());
    ToolsWidgetPage page(nullptr, &programs);
    QStringList notices;
    page.setNotice([&](const QString &text) { notices.append(text); });

    QTest::mouseClick(button(page, buttonName), Qt::LeftButton);

    QVERIFY(programs.started.isEmpty());
    // A missing program is named in exactly one notice, and nothing is started.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].contains(program), qPrintable(notices[0]));
}

void ToolsHelpPagesTest::toolFailureIsReported()
{
    RecordingPrograms programs;
    programs.startFails = true;
    ToolsWidgetPage page(nullptr, &programs);
    QStringList notices;
    page.setNotice([&](const QString &text) { notices.append(text); });
    QTest::mouseClick(button(page, "pushButtonTool_4"), Qt::LeftButton);
    // The notice joins the program name with the failure text RecordingPrograms returns.
    QCOMPARE(notices, QStringList{"rundll32.exe cannot be started: the program ended at once."});

    // Without a machine nothing can start, and the user is told.
    ToolsWidgetPage alone(nullptr, nullptr);
    alone.setNotice([&](const QString &text) { notices.append(text); });
    QTest::mouseClick(button(alone, "pushButtonTool"), Qt::LeftButton);
    QCOMPARE(notices.size(), 2);
    // The first tool's notice still names mmc.exe although no program list exists.
    QVERIFY(notices[1].startsWith("mmc.exe"));
}

void ToolsHelpPagesTest::captionsAreTranslated()
{
    QWidget window;
    // The pages connect to their parent's sig_translate() by name; a plain widget has none, so
    // translate() is called as the window's signal would.
    RecordingPrograms programs;
    ToolsWidgetPage tools(&window, &programs);
    HelpWidgetPage help(&window);
    // Before translate() runs, the labels hold their untranslated rich text.
    QCOMPARE(tools.findChild<QLabel *>("label")->text(),
             "<span><strong>Computer Management</strong><br/>Manage and administer all "
             "<br/>system components</span>");
    QCOMPARE(help.findChild<QLabel *>("label_4")->text(),
             "<span><strong>Check Update</strong><br/>Upgrade to the latest <br/>Version</span>");

    MarkingTranslator translator;
    // The translator is removed right after the two calls so that it cannot change later tests.
    QCoreApplication::installTranslator(&translator);
    tools.translate();
    help.translate();
    QCoreApplication::removeTranslator(&translator);

    // All five tools labels and three help labels carry the marker, so each caption went through
    // translate with its page's context.
    for (const char *name : {"label", "label_2", "label_3", "label_4", "label_5"})
        QVERIFY(tools.findChild<QLabel *>(name)->text().startsWith("[T] <span><strong>"));
    for (const char *name : {"label", "label_2", "label_4"})
        QVERIFY(help.findChild<QLabel *>(name)->text().startsWith("[T] <span><strong>"));
    // Buttons must keep empty texts after translation, so only labels carry captions.
    for (QPushButton *each : tools.findChildren<QPushButton *>())
        QVERIFY(each->text().isEmpty());
    for (QPushButton *each : help.findChildren<QPushButton *>())
        QVERIFY(each->text().isEmpty());
}

void ToolsHelpPagesTest::helpOpensItsAddresses_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("Email") << "pushButtonHelp" << QUrl("mailto:support@nimbra-cleaner.example");
    QTest::newRow("Handbook") << "pushButtonHelp_2"
                              << QUrl("http://www.nimbra-cleaner.example/guide.html");
    QTest::newRow("Check Update")
            << "pushButtonHelp_4"
            << QUrl("http://www.nimbra-cleaner.example/update.php?version=6.6");
}

void ToolsHelpPagesTest::helpOpensItsAddresses()
{
    QFETCH(QString, buttonName);
    QFETCH(QUrl, address);
    // The expected addresses assume the default product host; a build with another one skips
    // rather than fails.
    if (HelpAddresses::productHost() != "www.nimbra-cleaner.example")
        QSKIP("the build sets another product host");
    UrlRecorder recorder;
    // Both schemes are routed to the recorder, so the clicks open nothing on the desktop.
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    HelpWidgetPage page(nullptr);

    QTest::mouseClick(button(page, buttonName), Qt::LeftButton);
    QTest::mouseClick(button(page, buttonName), Qt::LeftButton);

    // Handlers are unset before the comparison because a failing QCOMPARE leaves the test at once.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(recorder.opened, QList<QUrl>({address, address}));
}

// Compares the addresses with each other rather than with fixed values, so it holds for any
// product host.
void ToolsHelpPagesTest::addressesLieOnTheProductHost()
{
    const QString host = HelpAddresses::productHost();
    QVERIFY(!host.isEmpty());
    QCOMPARE(HelpAddresses::handbook().host(), host);
    QCOMPARE(HelpAddresses::updateCheck().host(), host);
    QCOMPARE(HelpAddresses::updateCheck().scheme(), "http");
    QCOMPARE(HelpAddresses::updateCheck().query(), "version=6.6");
    QVERIFY(HelpAddresses::supportMail().toString().startsWith("mailto:support@"));
    QVERIFY(host.endsWith(HelpAddresses::supportMail().toString().section('@', 1)));
}

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// classes here use Q_OBJECT.
QTEST_MAIN(ToolsHelpPagesTest)
#include "ToolsHelpPagesTest.moc"
