#include "PreferenceDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <platform/DefaultMachine.h>
#include <platform/Machine.h>

#include <functional>
#include <memory>

int main(int argc, char *argv[])
{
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
    parser.addHelpOption();
    parser.process(application);
    const std::string prefix = parser.isSet(prefixOption) ? parser.value(prefixOption).toStdString()
                                                          : platform::defaultMachineLocation();

    // The machine the pages look at: the Wine prefix. Without a usable one every page would find
    // nothing to work on, so the user learns once what is missing and how to make it.
    std::string error;
    auto machine = platform::openDefaultMachine(prefix, &error);
    if (!machine) {
        const QString path = QString::fromStdString(prefix);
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
