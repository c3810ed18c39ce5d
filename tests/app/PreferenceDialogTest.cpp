#include "PreferenceDialog.h"
#include "AppConstants.h"
#include "HelpAddresses.h"
#include "OptionWidgetPage.h"
#include "StartupWidgetPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Object names of the navigation buttons, in the order of the pages they open.
const QStringList buttonNames{"Info", "Disk", "Registry", "Startup", "Uninstall", "Tools", "Help"};

// The class of each page in the stack, index for index with buttonNames.
const QStringList pageClasses{"OptionWidgetPage",  "DiskWidgetPage",      "RegistryWidgetPage",
                              "StartupWidgetPage", "UninstallWidgetPage", "ToolsWidgetPage",
                              "HelpWidgetPage"};

// The skin files the window loads: one window icon per page, then one title icon per page in the
// same order.
const QStringList skinImages{"/info.png",         "/disk.png",        "/registry.png",
                             "/startup.png",      "/uninstall.png",   "/tools.png",
                             "/help.png",         "/sys_info.png",    "/sys_disk.png",
                             "/sys_registry.png", "/sys_startup.png", "/sys_uninstall.png",
                             "/sys_tools.png",    "/sys_help.png"};

QString testSkinFolder()
{
    return QCoreApplication::applicationDirPath() + "/skin";
}

// Every skin image is a plain square of its own colour, so a shown image tells its file name.
QRgb colourOfImage(int index)
{
    // Each channel moves by a fixed step per index and stays within 0 to 255 for all 14 images.
    // Index 13 gives 209, 57 and 181, and no two indexes give the same colour.
    return qRgb(40 + 13 * index, 200 - 11 * index, 90 + 7 * index);
}

QString imageNameOf(const QImage &image)
{
    if (image.isNull())
        return "(none)";
    // The alpha byte is forced to opaque because qRgb always sets it, so the comparison depends
    // only on the colour.
    const QRgb colour = image.pixel(image.width() / 2, image.height() / 2) | 0xff000000u;
    for (int index = 0; index < skinImages.size(); ++index) {
        if (colour == colourOfImage(index))
            return skinImages[index];
    }
    // A null image gives "(none)" and any other colour gives this text, so a failure says what was
    // shown.
    return "(unknown image)";
}

QString windowIconName(const QWidget &window)
{
    // Read at 16 by 16, the size the images are written at.
    return imageNameOf(window.windowIcon().pixmap(16, 16).toImage());
}

QString titleIconName(const PreferenceDialog &dialog)
{
    const auto *label = dialog.findChild<QLabel *>("TitleIcon");
    return label ? imageNameOf(label->pixmap().toImage()) : "(no label)";
}

QToolButton *button(const PreferenceDialog &dialog, const QString &name)
{
    return dialog.findChild<QToolButton *>(name);
}

// Names of the disabled navigation buttons. Only the button of the shown page is expected here.
QStringList disabledNavigationButtons(const PreferenceDialog &dialog)
{
    QStringList disabled;
    for (const QString &name : buttonNames) {
        if (!button(dialog, name)->isEnabled())
            disabled << name;
    }
    return disabled;
}

void sendMouse(QWidget *receiver, QEvent::Type type, QPoint local, QPoint global)
{
    // A move reports no button of its own but the left button held, as in a drag.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), button, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
}

// Translates every text to its context and source text, so a test sees which texts were re-set
// and in which context.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Ignores disambiguation and plural count and returns "context:source", so each re-set
        // text shows its context.
        return QString::fromLatin1(context) + ':' + QString::fromUtf8(sourceText);
    }
    // Reports itself as not empty, so that Qt uses it.
    bool isEmpty() const override { return false; }
};

} // namespace

class PreferenceDialogTest final : public QObject
{
    Q_OBJECT

public slots:
    // Registered below as the handler for http and https, so an opened address is recorded instead
    // of reaching a browser.
    void recordOpenedUrl(const QUrl &url) { m_openedUrls << url; }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startsOnDiskPage();
    void hasFixedFramelessShape();
    void switchesPages_data();
    void switchesPages();
    void reloadsStartupPageOnEverySwitch();
    void refreshesOnlyTheInfoPage_data();
    void refreshesOnlyTheInfoPage();
    void refreshTimerRunsOnInfoPage();
    void dragStartsOnlyStrictlyInsideTitle_data();
    void dragStartsOnlyStrictlyInsideTitle();
    void dragIgnoresMovesOutsideTitle();
    void pressOnTitleLabelStartsDrag();
    void translateReachesWindowAndPages();
    void homepageOpensProductSite();
    void minimises();
    void opensWithoutSkinImages_data();
    void opensWithoutSkinImages();
    void escapeKeepsTheWindowOpen();
    // Runs the event loop to its end, so it comes last.
    void closeQuits();

private:
    QList<QUrl> m_openedUrls;
};

void PreferenceDialogTest::initTestCase()
{
    // The window saves the language it starts in; keep that out of the user's settings.
    QStandardPaths::setTestModeEnabled(true);
}

void PreferenceDialogTest::init()
{
    // English whatever the desktop's language, so that the texts below are the source texts.
    QSettings(productWord, appName).setValue("Settings/Language", "en_US");
    // Every test starts with a full skin. The folder and its 14 images are written again, which
    // also brings them back after opensWithoutSkinImages removes them.
    QDir().mkpath(testSkinFolder());
    for (int index = 0; index < skinImages.size(); ++index) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colourOfImage(index));
        QVERIFY(image.save(testSkinFolder() + skinImages[index]));
    }
}

void PreferenceDialogTest::cleanupTestCase()
{
    QDir(testSkinFolder()).removeRecursively();
}

void PreferenceDialogTest::startsOnDiskPage()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *stack = dialog.findChild<QStackedLayout *>();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 7);
    for (int index = 0; index < stack->count(); ++index)
        QCOMPARE(stack->widget(index)->metaObject()->className(), pageClasses[index]);
    // The window opens on the Disk page at index 1.
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(stack->currentWidget()->isVisible());
    QCOMPARE(disabledNavigationButtons(dialog), QStringList{"Disk"});
    QCOMPARE(windowIconName(dialog), QString("/disk.png"));
    QCOMPARE(titleIconName(dialog), QString("/sys_disk.png"));
    // The Startup page loads only when it is switched to, so nothing has loaded yet.
    QCOMPARE(dialog.findChild<StartupWidgetPage *>()->loadCount(), 0);
}

void PreferenceDialogTest::hasFixedFramelessShape()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.objectName(), QString("MainWindow"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.size(), QSize(853, 600));
    // Minimum and maximum equal the size, so the window cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(853, 600));
    QCOMPARE(dialog.maximumSize(), QSize(853, 600));
    QCOMPARE(dialog.windowTitle(), QString("NimbraCleaner"));
    QCOMPARE(dialog.findChild<QLabel *>("Title")->text(), QString("Nimbra Cleaner 6.6"));
    QCOMPARE(dialog.findChild<QLabel *>("TitleIcon")->size(), QSize(30, 27));

    auto *languages = dialog.findChild<QComboBox *>("langComboBox");
    QVERIFY(languages);
    QStringList entries;
    for (int index = 0; index < languages->count(); ++index)
        entries << languages->itemText(index);
    // Deutsch is listed in its own name and the others in English.
    QCOMPARE(entries,
             (QStringList{"English", "Deutsch", "Japanese", "Italiano", "French", "Spanish",
                          "Portuguese", "Simplified Chinese", "Traditional Chinese"}));

    // Navigation buttons sit left to right in page order, each with its text.
    const QStringList texts{
            "Computer Info", "Disk Cleaner", "Registry Cleaner", "Startup Manager", "Uninstaller",
            "System Tools",  "Help"};
    int lastX = -1;
    for (int index = 0; index < buttonNames.size(); ++index) {
        QToolButton *navigation = button(dialog, buttonNames[index]);
        QCOMPARE(navigation->text(), texts[index]);
        QVERIFY(navigation->x() > lastX);
        lastX = navigation->x();
    }
    // The window buttons show icons only.
    for (const char *name : {"Homepage", "Min", "Close"})
        QVERIFY(button(dialog, name)->text().isEmpty());
}

void PreferenceDialogTest::switchesPages_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("windowIcon");
    QTest::addColumn<QString>("titleIcon");

    QTest::newRow("Info") << "Info" << 0 << "/info.png"
                          << "/sys_info.png";
    QTest::newRow("Disk") << "Disk" << 1 << "/disk.png"
                          << "/sys_disk.png";
    QTest::newRow("Registry") << "Registry" << 2 << "/registry.png"
                              << "/sys_registry.png";
    QTest::newRow("Startup") << "Startup" << 3 << "/startup.png"
                             << "/sys_startup.png";
    QTest::newRow("Uninstall") << "Uninstall" << 4 << "/uninstall.png"
                               << "/sys_uninstall.png";
    QTest::newRow("Tools") << "Tools" << 5 << "/tools.png"
                           << "/sys_tools.png";
    QTest::newRow("Help") << "Help" << 6 << "/help.png"
                          << "/sys_help.png";
}

void PreferenceDialogTest::switchesPages()
{
    QFETCH(QString, buttonName);
    QFETCH(int, index);
    QFETCH(QString, windowIcon);
    QFETCH(QString, titleIcon);

    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *stack = dialog.findChild<QStackedLayout *>();

    // Leave the start page first, so that the switch under test also re-enables a button.
    const QString other = buttonName == "Help" ? "Info" : "Help";
    QTest::mouseClick(button(dialog, other), Qt::LeftButton);
    QCOMPARE(disabledNavigationButtons(dialog), QStringList{other});

    QTest::mouseClick(button(dialog, buttonName), Qt::LeftButton);

    QCOMPARE(stack->currentIndex(), index);
    QCOMPARE(stack->currentWidget()->metaObject()->className(), pageClasses[index]);
    QVERIFY(stack->currentWidget()->isVisible());
    // Every page except the chosen one is hidden.
    for (int page = 0; page < stack->count(); ++page) {
        if (page != index)
            QVERIFY(!stack->widget(page)->isVisible());
    }
    QCOMPARE(disabledNavigationButtons(dialog), QStringList{buttonName});
    QCOMPARE(windowIconName(dialog), windowIcon);
    QCOMPARE(titleIconName(dialog), titleIcon);
}

void PreferenceDialogTest::reloadsStartupPageOnEverySwitch()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto *startup = dialog.findChild<StartupWidgetPage *>();

    const struct
    {
        const char *click;
        int loads;
    } steps[] = {{"Startup", 1},   {"Disk", 1},  {"Registry", 1}, {"Startup", 2}, {"Info", 2},
                 {"Uninstall", 2}, {"Tools", 2}, {"Help", 2},     {"Startup", 3}};
    // Each click on Startup loads that page again and no other click does, so its count climbs 1,
    // 2, 3.
    for (const auto &step : steps) {
        QTest::mouseClick(button(dialog, step.click), Qt::LeftButton);
        QCOMPARE(startup->loadCount(), step.loads);
    }
}

void PreferenceDialogTest::refreshesOnlyTheInfoPage_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("refreshes");
    // Only the Info button expects a refresh.
    for (const QString &name : buttonNames)
        QTest::newRow(qPrintable(name)) << name << (name == "Info" ? 1 : 0);
}

void PreferenceDialogTest::refreshesOnlyTheInfoPage()
{
    QFETCH(QString, buttonName);
    QFETCH(int, refreshes);

    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The tick is driven by hand here; the real timer is checked separately.
    dialog.findChild<QTimer *>("sysInfoTimer")->stop();
    const auto *info = dialog.findChild<OptionWidgetPage *>();
    // Disk is the shown page at start, and its disabled button needs no click.
    if (button(dialog, buttonName)->isEnabled())
        QTest::mouseClick(button(dialog, buttonName), Qt::LeftButton);
    const int before = info->refreshCount();

    // One tick of the slot, called by hand, refreshes the Info page only while it is shown.
    dialog.slotUpdateSysInfo();

    QCOMPARE(info->refreshCount() - before, refreshes);
}

void PreferenceDialogTest::refreshTimerRunsOnInfoPage()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto *timer = dialog.findChild<QTimer *>("sysInfoTimer");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 400);
    const auto *info = dialog.findChild<OptionWidgetPage *>();

    // The page fills its values when it is built and translated, and not again while hidden.
    const int built = info->refreshCount();
    // 900 ms spans two 400 ms ticks; neither may refresh the hidden page.
    QTest::qWait(900);
    QCOMPARE(info->refreshCount(), built);

    QTest::mouseClick(button(dialog, "Info"), Qt::LeftButton);
    // Once shown, at least two refreshes within three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(info->refreshCount() >= built + 2, 3000);

    QTest::mouseClick(button(dialog, "Tools"), Qt::LeftButton);
    const int shown = info->refreshCount();
    // After leaving the page, two more ticks pass without a refresh.
    QTest::qWait(900);
    QCOMPARE(info->refreshCount(), shown);
}

void PreferenceDialogTest::dragStartsOnlyStrictlyInsideTitle_data()
{
    // The press point is the title label's left or top edge, plus a fraction of its width or
    // height, plus a pixel offset.
    QTest::addColumn<double>("fractionX");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<double>("fractionY");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<bool>("starts");

    // The label's first column and row start no drag, and the second ones do. The last column and
    // row inside the label do, and the pixel just past them does not.
    QTest::newRow("first column") << 0.0 << 0 << 0.5 << 0 << false;
    QTest::newRow("second column") << 0.0 << 1 << 0.5 << 0 << true;
    QTest::newRow("first row") << 0.5 << 0 << 0.0 << 0 << false;
    QTest::newRow("second row") << 0.5 << 0 << 0.0 << 1 << true;
    QTest::newRow("top-left corner") << 0.0 << 0 << 0.0 << 0 << false;
    QTest::newRow("last column") << 1.0 << -1 << 0.5 << 0 << true;
    QTest::newRow("right of label") << 1.0 << 0 << 0.5 << 0 << false;
    QTest::newRow("last row") << 0.5 << 0 << 1.0 << -1 << true;
    QTest::newRow("below label") << 0.5 << 0 << 1.0 << 0 << false;
    QTest::newRow("left of label") << 0.0 << -2 << 0.5 << 0 << false;
    QTest::newRow("centre") << 0.5 << 0 << 0.5 << 0 << true;
    // Ten pixels below the label, over the navigation bar.
    QTest::newRow("navigation bar") << 0.5 << 0 << 1.0 << 10 << false;
}

void PreferenceDialogTest::dragStartsOnlyStrictlyInsideTitle()
{
    QFETCH(double, fractionX);
    QFETCH(int, offsetX);
    QFETCH(double, fractionY);
    QFETCH(int, offsetY);
    QFETCH(bool, starts);

    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start(120, 70);
    dialog.move(start);
    QTRY_COMPARE(dialog.pos(), start);
    const QRect title = dialog.findChild<QLabel *>("Title")->geometry();
    QVERIFY(title.width() > 20 && title.height() > 4);
    // For example, for a label at x 10 that is 200 wide, fraction 1.0 with offset -1 presses at
    // 209, its last column.
    const QPoint press(title.x() + qRound(fractionX * title.width()) + offsetX,
                       title.y() + qRound(fractionY * title.height()) + offsetY);

    // The global point is the window's position plus the local point.
    sendMouse(&dialog, QEvent::MouseButtonPress, press, start + press);
    // The cursor, still over the window where it was, moves to the label's centre.
    const QPoint centre = title.center();
    sendMouse(&dialog, QEvent::MouseMove, centre, start + centre);

    if (!starts) {
        // Without a press inside the label the anchor is still zero: the window jumps to the
        // cursor.
        QTRY_COMPARE(dialog.pos(), start + centre);
        return;
    }
    // The point grabbed at the press stays under the cursor.
    QTRY_COMPARE(dialog.pos() + press, start + centre);

    const QPoint moved = dialog.pos();
    const QPoint next = centre + QPoint(9, 2);
    // A second move keeps the same anchor: the window follows the cursor by 9 and 2 pixels.
    sendMouse(&dialog, QEvent::MouseMove, next, moved + next);
    QTRY_COMPARE(dialog.pos() + press, moved + next);
}

void PreferenceDialogTest::dragIgnoresMovesOutsideTitle()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start(60, 40);
    dialog.move(start);
    QTRY_COMPARE(dialog.pos(), start);
    const QRect title = dialog.findChild<QLabel *>("Title")->geometry();

    const QPoint press = title.center();
    sendMouse(&dialog, QEvent::MouseButtonPress, press, start + press);
    // After a press inside the label, moves whose local point lies outside it leave the window in
    // place, even one at the label's left edge.
    for (const QPoint outside :
         {QPoint(title.x(), title.center().y()), QPoint(title.center().x(), title.bottom() + 20),
          QPoint(400, 400)}) {
        sendMouse(&dialog, QEvent::MouseMove, outside, start + outside + QPoint(30, 30));
        QCoreApplication::processEvents();
        QCOMPARE(dialog.pos(), start);
    }

    // A later press outside the label keeps the anchor of the last press inside it.
    const QPoint elsewhere(400, 400);
    sendMouse(&dialog, QEvent::MouseButtonPress, elsewhere, start + elsewhere);
    const QPoint target = press + QPoint(-5, 3);
    sendMouse(&dialog, QEvent::MouseMove, target, start + target);
    QTRY_COMPARE(dialog.pos() + press, start + target);
}

void PreferenceDialogTest::pressOnTitleLabelStartsDrag()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start(30, 20);
    dialog.move(start);
    QTRY_COMPARE(dialog.pos(), start);
    auto *title = dialog.findChild<QLabel *>("Title");

    // Delivered to the label as a real click would be; the label passes it on to the window.
    const QPoint grabbed(10, title->height() / 2);
    QTest::mousePress(title, Qt::LeftButton, {}, grabbed);
    const QPoint target = grabbed + QPoint(25, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(title->mapToGlobal(target)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &move);

    // The window moves by the cursor's offset from the grabbed point, 25 and 1.
    QTRY_COMPARE(dialog.pos(), start + QPoint(25, 1));
    // Releases the button so that the drag ends.
    QTest::mouseRelease(title, Qt::LeftButton, {}, target);
}

void PreferenceDialogTest::translateReachesWindowAndPages()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MarkingTranslator translator;
    // From here on every translate call returns "context:source".
    QCoreApplication::installTranslator(&translator);
    // The translator is removed when the test leaves, even on failure, so later tests see English
    // again.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // Choosing a language re-sets every text of the window and of every page.
    dialog.findChild<QComboBox *>("langComboBox")->setCurrentIndex(3);

    QCOMPARE(button(dialog, "Disk")->text(), QString("PreferenceDialog:Disk Cleaner"));
    QCOMPARE(button(dialog, "Info")->text(), QString("PreferenceDialog:Computer Info"));
    // Only "Cleaner" in the title is translated; the product word and the version stay as they
    // are.
    QCOMPARE(dialog.findChild<QLabel *>("Title")->text(),
             QString("Nimbra PreferenceDialog:Cleaner 6.6"));
    // The window title is not translated.
    QCOMPARE(dialog.windowTitle(), QString("NimbraCleaner"));
    auto *languages = dialog.findChild<QComboBox *>("langComboBox");
    // English and Deutsch are shown untranslated; the other names go through the dialog's context.
    QCOMPARE(languages->itemText(0), QString("English"));
    QCOMPARE(languages->itemText(1), QString("Deutsch"));
    QCOMPARE(languages->itemText(2), QString("PreferenceDialog:Japanese"));
    QCOMPARE(languages->itemText(8), QString("PreferenceDialog:Traditional Chinese"));

    auto *stack = dialog.findChild<QStackedLayout *>();
    // Every page re-sets its form texts, each in its form's context.
    const struct
    {
        int page;
        const char *button;
        const char *text;
    } pageButtons[] = {
            {1, "pushButtonAnalyze", "DiskWidget:Analyze"},
            {2, "pushButtonFix", "RegistryWidget:Fix Error"},
            {3, "pushButtonAdd", "StartupWidget:Add"},
            {4, "pushButtonRemove", "UninstallWidget:Remove Entry"},
    };
    for (const auto &expected : pageButtons) {
        const auto *pageButton =
                stack->widget(expected.page)->findChild<QPushButton *>(expected.button);
        QVERIFY2(pageButton, expected.button);
        QCOMPARE(pageButton->text(), QString(expected.text));
    }
    // The Info, Tools and Help pages: their first caption.
    for (const int index : {0, 5, 6}) {
        const auto *caption = stack->widget(index)->findChild<QLabel *>("label");
        QVERIFY2(caption, qPrintable(pageClasses[index]));
        // The caption's context must begin with a widget or widget-page class name.
        QVERIFY2(caption->text().contains(QRegularExpression("^\\w+Widget(Page)?:")),
                 qPrintable(caption->text()));
    }
}

void PreferenceDialogTest::homepageOpensProductSite()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Cleared so that only this click's address is counted.
    m_openedUrls.clear();
    // Qt hands the address to this handler instead of the desktop's browser.
    QDesktopServices::setUrlHandler("https", this, "recordOpenedUrl");
    QDesktopServices::setUrlHandler("http", this, "recordOpenedUrl");
    const auto unset = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    });

    QTest::mouseClick(button(dialog, "Homepage"), Qt::LeftButton);

    QCOMPARE(m_openedUrls.size(), 1);
    // Exactly one address is opened, the one HelpAddresses gives.
    QCOMPARE(m_openedUrls.first(), HelpAddresses::homePage());
    QVERIFY(m_openedUrls.first().isValid());
    QVERIFY(!m_openedUrls.first().host().isEmpty());
}

void PreferenceDialogTest::minimises()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.isMinimized());

    QTest::mouseClick(button(dialog, "Min"), Qt::LeftButton);

    // Minimising goes through the window system, so the state is awaited.
    QTRY_VERIFY(dialog.windowState().testFlag(Qt::WindowMinimized));
}

void PreferenceDialogTest::opensWithoutSkinImages_data()
{
    QTest::addColumn<bool>("keepFolder");
    QTest::newRow("empty skin folder") << true;
    QTest::newRow("no skin folder") << false;
}

void PreferenceDialogTest::opensWithoutSkinImages()
{
    QFETCH(bool, keepFolder);
    // Removes the images init() wrote. With keepFolder set, the folder is made again, empty.
    QVERIFY(QDir(testSkinFolder()).removeRecursively());
    if (keepFolder)
        QVERIFY(QDir().mkpath(testSkinFolder()));

    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(853, 600));
    // Without images the title icon shows nothing, and switching pages still works.
    QCOMPARE(titleIconName(dialog), QString("(none)"));

    auto *stack = dialog.findChild<QStackedLayout *>();
    QTest::mouseClick(button(dialog, "Registry"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 2);
    QCOMPARE(disabledNavigationButtons(dialog), QStringList{"Registry"});
    QCOMPARE(titleIconName(dialog), QString("(none)"));
}

void PreferenceDialogTest::escapeKeepsTheWindowOpen()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Escape, which would reject a plain QDialog, neither closes the window nor emits rejected.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
}

void PreferenceDialogTest::closeQuits()
{
    PreferenceDialog dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);

    // The click is queued so that it runs inside the loop that exec() starts below.
    QTimer::singleShot(0, &dialog,
                       [&] { QTest::mouseClick(button(dialog, "Close"), Qt::LeftButton); });
    // Ends the loop with another code if Close fails to.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);

    // Close must quit the application with code 0 and emit aboutToQuit once; 99 means the watchdog
    // ended the loop.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(aboutToQuit.count(), 1);
}

QTEST_MAIN(PreferenceDialogTest)
#include "PreferenceDialogTest.moc"
