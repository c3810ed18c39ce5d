#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QTranslator>

#include <array>
#include <functional>
#include <thread>

class AllPrefixesDialog;
class QComboBox;
class QLabel;
class QStackedLayout;
class QTimer;
class QToolButton;

class DiskWidgetPage;
class HelpWidgetPage;
class OptionWidgetPage;
class RegistryWidgetPage;
class StartupWidgetPage;
class ToolsWidgetPage;
class UninstallWidgetPage;

// The program's only top-level window: a frameless dialog of fixed size with its own title bar,
// a row of navigation buttons and a stack of seven pages. It owns the pages, which stay alive
// (and keep their state) for the whole run; only the current one is visible.
class PreferenceDialog final : public QDialog
{
    Q_OBJECT

public:
    // Builds the window and its pages and shows it. The parent is always none.
    explicit PreferenceDialog(QWidget *parent = nullptr);

    // True while a page's job runs: the prefix may then not change under it.
    bool pageJobRunning() const;

    // Asks for the prefix at that folder to be opened in a new window: refused (the user is told)
    // while a page's job runs, else prefixSwitchRequested is emitted.
    void requestPrefix(const QString &path);

    // How the window tells the user something; a message box unless set (tests set it).
    using Notice = std::function<void(const QString &text)>;
    void setNotice(Notice notice) { m_notice = std::move(notice); }

    // Opens (once) the list of every prefix on the computer.
    AllPrefixesDialog *showAllPrefixes();

signals:
    // Emitted after the window has re-set its own texts; every page re-sets its texts on it.
    void sig_translate();
    // The user chose another prefix; whoever owns the window opens it and a new window.
    void prefixSwitchRequested(const QString &path);

public slots:
    // A press and a move inside the title label drag the window (there is no system frame).
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void setStackedLayoutInfo();
    void setStackedLayoutDisk();
    void setStackedLayoutRegistry();
    void setStackedLayoutStartup();
    void setStackedLayoutUninstall();
    void setStackedLayoutTools();
    void setStackedLayoutHelp();
    // Refreshes the Computer Info page, but only while it is the current page.
    void slotUpdateSysInfo();
    void slotOnClose();
    void updateTitleTxt();
    void on_openHomepage();
    void setLang(int index);
    void translate();

protected:
    // Escape does not close the window: it is the program's only window, and a dialog would
    // otherwise end the whole program (and any running work) on that key.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Makes the page at index current and shows its icons.
    void showPage(int index);
    // The navigation buttons in page order.
    std::array<QToolButton *, 7> navigationButtons() const;
    bool isInDragArea(const QPoint &windowPos) const;
    // Loads the translation file of a language code, installs it and re-sets every text.
    void loadTranslation(const QString &code);

    QStackedLayout *m_stackedLayout = nullptr;

    OptionWidgetPage *m_optionPage = nullptr;
    DiskWidgetPage *m_diskPage = nullptr;
    RegistryWidgetPage *m_registryPage = nullptr;
    StartupWidgetPage *m_startupPage = nullptr;
    UninstallWidgetPage *m_uninstallPage = nullptr;
    ToolsWidgetPage *m_toolsPage = nullptr;
    HelpWidgetPage *m_helpPage = nullptr;

    QToolButton *m_diskButton = nullptr;
    QToolButton *m_registryButton = nullptr;
    QToolButton *m_startupButton = nullptr;
    QToolButton *m_uninstallButton = nullptr;
    QToolButton *m_toolsButton = nullptr;
    QToolButton *m_infoButton = nullptr;
    QToolButton *m_helpButton = nullptr;

    QToolButton *m_closeButton = nullptr;
    QToolButton *m_minButton = nullptr;
    QToolButton *m_homepageButton = nullptr;

    QLabel *m_titleIconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;

    QComboBox *m_langComboBox = nullptr;
    // The prefix chooser: the current prefix first, the others found by name, then the list of
    // all of them. Filled once the prefixes are found, off the user-interface thread.
    QComboBox *m_prefixComboBox = nullptr;
    void fillPrefixChooser(const QList<QPair<QString, QString>> &others);
    void prefixChosen(int index);
    AllPrefixesDialog *m_allPrefixes = nullptr;
    Notice m_notice;

    // The global cursor position of the last press inside the title label, and the window's
    // position at that moment; zero until the first such press.
    QPoint m_dragPressPos;
    QPoint m_dragWindowPos;

    QTimer *m_sysInfoTimer = nullptr;

    QTranslator m_translator;
    // Qt's own texts (message-box buttons) in the same language, below m_translator.
    QTranslator m_qtTranslator;

    // Finds the prefixes for the chooser; stopped and joined before the window's members go.
    std::jthread m_prefixFinder;
};
