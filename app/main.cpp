#include "PreferenceDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <platform/DefaultMachine.h>
#include <platform/Machine.h>

#include <nimbra/Version.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const char helpText[] =
        "Usage: nimbra-cleaner [--prefix DIR|ID]\n"
        "\n"
        "Nimbra Cleaner " NIMBRA_VERSION
        ": the disk cleaner, registry cleaner, startup manager and\n"
        "uninstaller of a Wine prefix, in a window. The command line is nimbra.\n"
        "\n"
        "Options:\n"
        "  --prefix DIR|ID  The Wine prefix to work on: a folder, or an id that\n"
        "                   `nimbra prefixes` lists (default: WINEPREFIX, else ~/.wine).\n"
        "  --help           Show this help.\n"
        "  --version        Show the version.\n";

// --help and --version answer before the window system is reached, so they work without a
// display (in a terminal over ssh, or when the build makes the manual page). The value of
// --prefix is no option.
int answerWithoutWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--prefix") == 0) {
            ++i;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(helpText, stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("Nimbra Cleaner " NIMBRA_VERSION "\n", stdout);
            return 0;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int status = answerWithoutWindow(argc, argv); status >= 0)
        return status;
    QApplication application(argc, argv);
    // Serves every window without an icon of its own, message boxes included.
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + "/app.ico"));

    QCommandLineParser parser;
    const QCommandLineOption prefixOption(
            QStringLiteral("prefix"),
            QStringLiteral("The Wine prefix to work on: a folder, or an id that `nimbra prefixes` "
                           "lists (default: WINEPREFIX, else ~/.wine)."),
            QStringLiteral("DIR|ID"));
    parser.addOption(prefixOption);
    parser.process(application);
    const std::string prefix = parser.isSet(prefixOption) ? parser.value(prefixOption).toStdString()
                                                          : platform::defaultMachineLocation();

    // The machine the pages look at: the Wine prefix. Without a usable one every page would find
    // nothing to work on, so the user learns once what is missing and how to make it.
    std::string error;
    auto machine = platform::openDefaultMachine(prefix, &error);
    if (!machine) {
        const QString path = QString::fromStdString(prefix);
        // wineboot is advised only where it would make a prefix and touch nothing else: a folder
        // that does not exist yet or is empty. "/" or a home folder is no place for one.
        const QFileInfo folder(path);
        if (folder.exists() && !(folder.isDir() && QDir(path).isEmpty())) {
            QMessageBox::critical(
                    nullptr, QStringLiteral("Nimbra Cleaner"),
                    QStringLiteral(
                            "<p>Nimbra Cleaner works on a Wine prefix: the folder in which Wine "
                            "keeps a Windows computer's drive C:, its registry and its user's "
                            "settings.</p><p>%1 is not a Wine prefix (%2).</p><p>Start Nimbra "
                            "Cleaner with --prefix DIR or set WINEPREFIX to the folder of a "
                            "prefix.</p>")
                            .arg(path.toHtmlEscaped(),
                                 QString::fromStdString(error).toHtmlEscaped()));
            return 1;
        }
        QMessageBox::critical(
                nullptr, QStringLiteral("Nimbra Cleaner"),
                QStringLiteral(
                        "<p>Nimbra Cleaner works on a Wine prefix: the folder in which Wine "
                        "keeps a Windows computer's drive C:, its registry and its user's "
                        "settings.</p><p>There is no usable prefix at %1 (%2).</p>"
                        "<p>Make one with the command<br><tt>WINEPREFIX=%1 wineboot "
                        "--init</tt><br>then start Nimbra Cleaner again. To use another "
                        "prefix, start it with --prefix DIR or set WINEPREFIX to its folder.</p>")
                        .arg(path.toHtmlEscaped(), QString::fromStdString(error).toHtmlEscaped()));
        return 1;
    }
    platform::Machine::install(std::move(machine));

    // Destroyed before the application object; its constructor shows it. Choosing another prefix
    // replaces the window: its pages go (each waits for its worker), the new prefix becomes the
    // machine, and a new window starts every page afresh where the old one stood.
    std::unique_ptr<PreferenceDialog> window;
    std::function<void()> openWindow;
    const auto switchTo = [&](const QString &path) {
        std::string why;
        std::unique_ptr<platform::Machine> next =
                platform::openDefaultMachine(path.toStdString(), &why);
        if (!next) {
            QMessageBox::warning(window.get(), QStringLiteral("Nimbra Cleaner"),
                                 QStringLiteral("%1 cannot be opened: %2")
                                         .arg(path, QString::fromStdString(why)));
            return;
        }
        const QPoint position = window->pos();
        QApplication::setQuitOnLastWindowClosed(false);
        window.reset();
        platform::Machine::install(std::move(next));
        openWindow();
        window->move(position);
        QApplication::setQuitOnLastWindowClosed(true);
    };
    openWindow = [&] {
        window = std::make_unique<PreferenceDialog>(nullptr);
        // Queued: the window that asks is gone by the time the new one stands.
        QObject::connect(window.get(), &PreferenceDialog::prefixSwitchRequested, &application,
                         [&](const QString &path) {
                             QTimer::singleShot(0, &application, [&, path] { switchTo(path); });
                         });
    };
    openWindow();
    const int status = QApplication::exec();
    window.reset();
    return status;
}
