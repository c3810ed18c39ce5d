#include "PreferenceDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <platform/DefaultMachine.h>
#include <platform/Machine.h>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Serves every window without an icon of its own, message boxes included.
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + "/app.ico"));

    QCommandLineParser parser;
    const QCommandLineOption prefixOption(
            QStringLiteral("prefix"),
            QStringLiteral("The Wine prefix to work on (default: WINEPREFIX, else ~/.wine)."),
            QStringLiteral("DIR"));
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

    // Destroyed before the application object; its constructor shows it.
    PreferenceDialog window(nullptr);
    return QApplication::exec();
}
