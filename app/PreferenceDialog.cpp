/*
 * Builds the frameless main window. It has a title bar that also serves as the drag area, a prefix
 * chooser, a language box, window buttons, a row of navigation buttons and a stack of seven pages.
 * pageRows ties each stack index to its button's name, text and icons, and the page constants,
 * navigationButtons and showPage all depend on that order. A background thread finds prefixes and
 * posts them to fillPrefixChooser. Choosing a prefix goes through requestPrefix, which refuses
 * while a page job runs. A language change saves the code, reloads both translators and
 * re-translates the texts.
 */
#include "PreferenceDialog.h"

#include "AllPrefixesDialog.h"
#include "AppConstants.h"
#include "Languages.h"
#include "Skin.h"

#include "DiskWidgetPage.h"
#include "HelpAddresses.h"
#include "HelpWidgetPage.h"
#include "OptionWidgetPage.h"
#include "RegistryWidgetPage.h"
#include "StartupWidgetPage.h"
#include "ToolsWidgetPage.h"
#include "UninstallWidgetPage.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <platform/Machine.h>
#include <platform/PrefixDiscovery.h>

#include <algorithm>

namespace {

// One row per page, in page order: the index in the stack is the row number.
struct PageRow
{
    const char *buttonName;
    const char *buttonText;
    const char *windowIcon;
    const char *titleIcon;
};

// The button texts are marked in the PreferenceDialog context, so tr() translates them at run time
// in addPage and translate(). The icon paths are appended to skinDir().
constexpr std::array<PageRow, 7> pageRows{{
        {"Info", QT_TRANSLATE_NOOP("PreferenceDialog", "Computer Info"), "/info.png",
         "/sys_info.png"},
        {"Disk", QT_TRANSLATE_NOOP("PreferenceDialog", "Disk Cleaner"), "/disk.png",
         "/sys_disk.png"},
        {"Registry", QT_TRANSLATE_NOOP("PreferenceDialog", "Registry Cleaner"), "/registry.png",
         "/sys_registry.png"},
        {"Startup", QT_TRANSLATE_NOOP("PreferenceDialog", "Startup Manager"), "/startup.png",
         "/sys_startup.png"},
        {"Uninstall", QT_TRANSLATE_NOOP("PreferenceDialog", "Uninstaller"), "/uninstall.png",
         "/sys_uninstall.png"},
        {"Tools", QT_TRANSLATE_NOOP("PreferenceDialog", "System Tools"), "/tools.png",
         "/sys_tools.png"},
        {"Help", QT_TRANSLATE_NOOP("PreferenceDialog", "Help"), "/help.png", "/sys_help.png"},
}};

// Stack indices. They must match the pageRows order and the order in which the constructor adds
// pages.
constexpr int infoPage = 0;
constexpr int diskPage = 1;
constexpr int registryPage = 2;
constexpr int startupPage = 3;
constexpr int uninstallPage = 4;
constexpr int toolsPage = 5;
constexpr int helpPage = 6;

// The info page is refreshed at this period, but only while it is shown.
constexpr int sysInfoPeriodMs = 400;

} // namespace

PreferenceDialog::PreferenceDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    // Read before the widgets are built and applied at the end, once the language box exists.
    const QString savedLanguage = languages::readSavedLanguage();
    setObjectName("MainWindow");
    // Applies to the whole application, which is how the object names set below get their looks.
    qApp->setStyleSheet(skinStyleSheet(skinDir()));

    m_stackedLayout = new QStackedLayout;
    auto *navigationLayout = new QHBoxLayout;

    // Adds a page at the next index of the stack and creates its navigation button.
    const auto addPage = [&](QWidget *page) {
        // The row is chosen by how many pages the stack already holds, so pages must be added in
        // pageRows order.
        const PageRow &row = pageRows[m_stackedLayout->count()];
        m_stackedLayout->addWidget(page);
        auto *button = new QToolButton(this);
        button->setObjectName(row.buttonName);
        button->setText(tr(row.buttonText));
        navigationLayout->addWidget(button);
        return button;
    };
    m_optionPage = new OptionWidgetPage(this);
    m_infoButton = addPage(m_optionPage);
    m_diskPage = new DiskWidgetPage(this);
    m_diskButton = addPage(m_diskPage);
    m_registryPage = new RegistryWidgetPage(this);
    m_registryButton = addPage(m_registryPage);
    m_startupPage = new StartupWidgetPage(this);
    m_startupButton = addPage(m_startupPage);
    m_uninstallPage = new UninstallWidgetPage(this);
    m_uninstallButton = addPage(m_uninstallPage);
    m_toolsPage = new ToolsWidgetPage(this);
    m_toolsButton = addPage(m_toolsPage);
    m_helpPage = new HelpWidgetPage(this);
    m_helpButton = addPage(m_helpPage);

    connect(m_infoButton, &QToolButton::clicked, this, &PreferenceDialog::setStackedLayoutInfo);
    connect(m_diskButton, &QToolButton::clicked, this, &PreferenceDialog::setStackedLayoutDisk);
    connect(m_registryButton, &QToolButton::clicked, this,
            &PreferenceDialog::setStackedLayoutRegistry);
    connect(m_startupButton, &QToolButton::clicked, this,
            &PreferenceDialog::setStackedLayoutStartup);
    connect(m_uninstallButton, &QToolButton::clicked, this,
            &PreferenceDialog::setStackedLayoutUninstall);
    connect(m_toolsButton, &QToolButton::clicked, this, &PreferenceDialog::setStackedLayoutTools);
    connect(m_helpButton, &QToolButton::clicked, this, &PreferenceDialog::setStackedLayoutHelp);
    navigationLayout->setSpacing(0);

    auto *titleLayout = new QHBoxLayout;
    titleLayout->setSpacing(0);
    titleLayout->setAlignment(Qt::AlignTop);
    m_langComboBox = new QComboBox(this);
    m_langComboBox->setObjectName("langComboBox");
    // The first two entries always show their own names; the others are translated.
    m_langComboBox->addItem(QStringLiteral("English"));
    m_langComboBox->addItem(QStringLiteral("Deutsch"));
    m_langComboBox->addItem(tr("Japanese"));
    m_langComboBox->addItem(tr("Italiano"));
    m_langComboBox->addItem(tr("French"));
    m_langComboBox->addItem(tr("Spanish"));
    m_langComboBox->addItem(tr("Portuguese"));
    m_langComboBox->addItem(tr("Simplified Chinese"));
    m_langComboBox->addItem(tr("Traditional Chinese"));
    // The three title-bar buttons get their look from the style sheet, by object name.
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName("Close");
    m_minButton = new QToolButton(this);
    m_minButton->setObjectName("Min");
    m_homepageButton = new QToolButton(this);
    m_homepageButton->setObjectName("Homepage");
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("Title");
    // The title names the prefix shown, since the pages look at one prefix among several.
    if (platform::Machine::hasCurrent()) {
        m_titleLabel->setToolTip(QString::fromStdString(platform::Machine::current().location()));
    }
    m_prefixComboBox = new QComboBox(this);
    m_prefixComboBox->setObjectName("prefixComboBox");
    m_prefixComboBox->setMaximumWidth(260);
    // Starts with only the current prefix and the "All prefixes..." entry. Discovery replaces the
    // list later.
    fillPrefixChooser({});
    connect(m_prefixComboBox, &QComboBox::activated, this, &PreferenceDialog::prefixChosen);
    // Keeps only folders that hold a prefix and labels each "name (source)" with its path as data.
    // fillPrefixChooser then runs on the GUI thread through the queued call.
    m_prefixFinder = std::jthread([this] {
        const platform::PrefixDiscovery found =
                platform::discoverPrefixes(platform::DiscoveryPlaces::fromEnvironment());
        QList<QPair<QString, QString>> others;
        for (const platform::FoundPrefix &prefix : found.prefixes) {
            if (!prefix.holdsPrefix)
                continue;
            others.append({QStringLiteral("%1 (%2)").arg(
                                   QString::fromStdString(prefix.name),
                                   QString::fromLatin1(platform::prefixSourceName(prefix.source))),
                           QString::fromStdString(prefix.path)});
        }
        // Queued on the window: dropped when it is gone before.
        QMetaObject::invokeMethod(
                this, [this, others] { fillPrefixChooser(others); }, Qt::QueuedConnection);
    });
    m_titleIconLabel = new QLabel(this);
    m_titleIconLabel->setObjectName("TitleIcon");
    m_titleIconLabel->setFixedSize(30, 27);

    titleLayout->addWidget(m_titleIconLabel);
    titleLayout->addWidget(m_titleLabel, 1);
    titleLayout->addWidget(m_prefixComboBox);
    titleLayout->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    titleLayout->addWidget(m_langComboBox);
    titleLayout->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    titleLayout->addWidget(m_homepageButton);
    titleLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    titleLayout->addWidget(m_minButton);
    titleLayout->addWidget(m_closeButton);
    titleLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto *mainLayout = new QVBoxLayout;
    mainLayout->addLayout(titleLayout, 0);
    mainLayout->addLayout(navigationLayout, 0);
    mainLayout->addLayout(m_stackedLayout, 1);
    setLayout(mainLayout);

    updateTitleTxt();

    connect(m_closeButton, &QToolButton::clicked, this, &PreferenceDialog::slotOnClose);
    connect(m_minButton, &QToolButton::clicked, this, &PreferenceDialog::showMinimized);

    // The disk page is shown first, and its button is disabled to mark it current, as showPage
    // does.
    m_stackedLayout->setCurrentIndex(diskPage);
    for (QToolButton *button : navigationButtons())
        button->setEnabled(true);
    m_diskButton->setEnabled(false);

    m_sysInfoTimer = new QTimer(this);
    m_sysInfoTimer->setObjectName("sysInfoTimer");
    connect(m_sysInfoTimer, &QTimer::timeout, this, &PreferenceDialog::slotUpdateSysInfo);
    m_sysInfoTimer->start(sysInfoPeriodMs);

    setFixedSize(853, 600);

    setWindowIcon(QIcon(skinDir() + pageRows[diskPage].windowIcon));
    setWindowTitle(productWord + appName);
    m_titleIconLabel->setPixmap(QPixmap(skinDir() + pageRows[diskPage].titleIcon));

    connect(m_homepageButton, &QToolButton::clicked, this, &PreferenceDialog::on_openHomepage);
    connect(m_langComboBox, &QComboBox::currentIndexChanged, this, &PreferenceDialog::setLang);

    const int savedIndex = languages::indexOfCode(savedLanguage);
    // Index 0 is already current, so only a higher index is set. Setting it fires setLang, which
    // saves the table's spelling of the code. An unknown code gives -1 and leaves English shown.
    if (savedIndex > 0)
        m_langComboBox->setCurrentIndex(savedIndex);
    // The file named as the code was read, even when the box shows another spelling of it.
    loadTranslation(savedLanguage);

    show();
}

void PreferenceDialog::keyPressEvent(QKeyEvent *event)
{
    // Plain Escape is swallowed so it does not close the dialog. Escape with modifiers goes on to
    // QDialog as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PreferenceDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint windowPos = event->position().toPoint();
    // The cursor must be inside the title label at each move, not only at the press, for the
    // window to follow.
    if (!isInDragArea(windowPos)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    // Keeps the point grabbed at the press under the cursor.
    move(event->globalPosition().toPoint() + m_dragWindowPos - m_dragPressPos);
}

void PreferenceDialog::mousePressEvent(QMouseEvent *event)
{
    const QPoint windowPos = event->position().toPoint();
    if (!isInDragArea(windowPos)) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_dragPressPos = event->globalPosition().toPoint();
    // The window's top-left on screen at the press. Press at global (500,300), local (100,10):
    // this is (400,290). A later move to (520,310) moves the window to (420,300).
    m_dragWindowPos = m_dragPressPos - windowPos;
}

void PreferenceDialog::setStackedLayoutInfo()
{
    showPage(infoPage);
}

void PreferenceDialog::setStackedLayoutDisk()
{
    showPage(diskPage);
}

void PreferenceDialog::setStackedLayoutRegistry()
{
    showPage(registryPage);
}

void PreferenceDialog::setStackedLayoutStartup()
{
    showPage(startupPage);
}

void PreferenceDialog::setStackedLayoutUninstall()
{
    showPage(uninstallPage);
}

void PreferenceDialog::setStackedLayoutTools()
{
    showPage(toolsPage);
}

void PreferenceDialog::setStackedLayoutHelp()
{
    showPage(helpPage);
}

void PreferenceDialog::slotUpdateSysInfo()
{
    // Called by the timer; only a visible info page is refreshed.
    if (m_stackedLayout->currentIndex() == infoPage)
        m_optionPage->setLabelText();
}

// True while the disk or registry page's worker or the uninstaller runs. The all-prefixes dialog
// also uses this as its busy check.
bool PreferenceDialog::pageJobRunning() const
{
    return m_diskPage->workerRunning() || m_registryPage->workerRunning() ||
           m_uninstallPage->uninstallerRunning();
}

void PreferenceDialog::requestPrefix(const QString &path)
{
    // Uses the notice callback when one is set, otherwise a message box. The switch is emitted
    // only when no page job runs.
    if (pageJobRunning()) {
        const QString text = tr("A page is still working. Stop it or let it finish, then choose "
                                "another prefix.");
        if (m_notice)
            m_notice(text);
        else
            QMessageBox::information(this, windowTitle(), text);
        return;
    }
    emit prefixSwitchRequested(path);
}

AllPrefixesDialog *PreferenceDialog::showAllPrefixes()
{
    // Created once as a child of this window. Later calls show and raise the same dialog.
    if (!m_allPrefixes) {
        m_allPrefixes = new AllPrefixesDialog(this);
        m_allPrefixes->setBusyCheck([this] { return pageJobRunning(); });
        connect(m_allPrefixes, &AllPrefixesDialog::openRequested, this,
                &PreferenceDialog::requestPrefix);
    }
    m_allPrefixes->show();
    m_allPrefixes->raise();
    return m_allPrefixes;
}

void PreferenceDialog::fillPrefixChooser(const QList<QPair<QString, QString>> &found)
{
    // Entry 0 is always the current prefix, with its path as data. A found prefix whose canonical
    // path equals the current one gives entry 0 its "name (source)" label instead of appearing
    // twice. The rest follow, sorted by name in the user's locale. Without a current prefix, entry
    // 0 has an empty label and path.
    const QString current =
            platform::Machine::hasCurrent()
                    ? QString::fromStdString(platform::Machine::current().location())
                    : QString();
    const QString currentReal = QFileInfo(current).canonicalFilePath();
    QString currentName = QFileInfo(current).fileName();
    QList<QPair<QString, QString>> others;
    for (const auto &[name, path] : found) {
        if (!currentReal.isEmpty() && QFileInfo(path).canonicalFilePath() == currentReal)
            currentName = name;
        else
            others.append({name, path});
    }
    std::sort(others.begin(), others.end(),
              [](const auto &a, const auto &b) { return a.first.localeAwareCompare(b.first) < 0; });
    m_prefixComboBox->clear();
    m_prefixComboBox->addItem(currentName, current);
    m_prefixComboBox->setItemData(0, current, Qt::ToolTipRole);
    for (const auto &[name, path] : others) {
        m_prefixComboBox->addItem(name, path);
        m_prefixComboBox->setItemData(m_prefixComboBox->count() - 1, path, Qt::ToolTipRole);
    }
    // The last entry opens the list of all prefixes; it has no folder.
    m_prefixComboBox->addItem(tr("All prefixes..."));
    m_prefixComboBox->setCurrentIndex(0);
}

void PreferenceDialog::prefixChosen(int index)
{
    // Read before the box is reset. The box goes straight back to entry 0, so it always shows the
    // current prefix; any switch comes later through prefixSwitchRequested. The last entry opens
    // the dialog, and entry 0 or an entry without a path does nothing.
    const QString path = m_prefixComboBox->itemData(index).toString();
    m_prefixComboBox->setCurrentIndex(0);
    if (index == m_prefixComboBox->count() - 1) {
        showAllPrefixes();
        return;
    }
    if (index > 0 && !path.isEmpty())
        requestPrefix(path);
}

void PreferenceDialog::slotOnClose()
{
    // Quits the whole application rather than only hiding the window.
    QCoreApplication::quit();
}

void PreferenceDialog::updateTitleTxt()
{
    m_titleLabel->setText(productWord + ' ' + tr("Cleaner") + ' ' + versionText);
}

void PreferenceDialog::on_openHomepage()
{
    // Whether a browser could be started is of no consequence to the program.
    QDesktopServices::openUrl(HelpAddresses::homePage());
}

void PreferenceDialog::setLang(int index)
{
    // Out-of-range indices, such as -1 when the box is cleared, are ignored.
    if (index < 0 || index >= languages::languageCodes().size())
        return;
    const QString &code = languages::languageCodes()[index];
    languages::saveLanguage(code);
    loadTranslation(code);
}

void PreferenceDialog::loadTranslation(const QString &code)
{
    // A file that does not load leaves the translator empty: every text is then English.
    (void)m_translator.load(languages::translationFile(
            QCoreApplication::applicationDirPath() + QStringLiteral("/lang"), code));
    (void)m_qtTranslator.load(languages::qtTranslationFile(code));
    // Removing before installing keeps each translator in the application's list only once across
    // repeated language changes.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::installTranslator(&m_qtTranslator);
    // Installed once, on top of any other translator.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    translate();
}

void PreferenceDialog::translate()
{
    // Entries 0 and 1 keep their fixed names. The others and the navigation buttons are translated
    // again from pageRows, and sig_translate tells other widgets to re-translate themselves.
    m_langComboBox->setItemText(2, tr("Japanese"));
    m_langComboBox->setItemText(3, tr("Italiano"));
    m_langComboBox->setItemText(4, tr("French"));
    m_langComboBox->setItemText(5, tr("Spanish"));
    m_langComboBox->setItemText(6, tr("Portuguese"));
    m_langComboBox->setItemText(7, tr("Simplified Chinese"));
    m_langComboBox->setItemText(8, tr("Traditional Chinese"));

    const auto buttons = navigationButtons();
    for (std::size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->setText(tr(pageRows[index].buttonText));

    updateTitleTxt();
    emit sig_translate();
}

void PreferenceDialog::showPage(int index)
{
    // Enables every navigation button except the current one, which stays disabled to mark it.
    // Also swaps the window and title icons for the page's own.
    m_stackedLayout->setCurrentIndex(index);
    const auto buttons = navigationButtons();
    for (QToolButton *button : buttons)
        button->setEnabled(true);
    buttons[index]->setEnabled(false);

    // The list of startup entries may have changed outside the program while it was hidden.
    if (index == startupPage)
        m_startupPage->loadData();

    const PageRow &row = pageRows[index];
    setWindowIcon(QIcon(skinDir() + row.windowIcon));
    m_titleIconLabel->setPixmap(QPixmap(skinDir() + row.titleIcon));
}

std::array<QToolButton *, 7> PreferenceDialog::navigationButtons() const
{
    // Same order as pageRows and the page constants, so one index serves all three.
    return {m_infoButton,      m_diskButton,  m_registryButton, m_startupButton,
            m_uninstallButton, m_toolsButton, m_helpButton};
}

bool PreferenceDialog::isInDragArea(const QPoint &windowPos) const
{
    // Strict on both sides: the label's first column and first row are outside.
    const QRect area = m_titleLabel->geometry();
    // The label's geometry and the event position are both in this dialog's coordinates, because
    // the label is a direct child of the dialog.
    return area.x() < windowPos.x() && windowPos.x() < area.x() + area.width() &&
           area.y() < windowPos.y() && windowPos.y() < area.y() + area.height();
}
