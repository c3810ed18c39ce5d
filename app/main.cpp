#include "PreferenceDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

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
                                                          : platform::defaultPrefixPath();

    // The machine the pages look at: the Wine prefix. Without a usable one the pages find
    // nothing to work on.
    if (auto machine = platform::openPrefixMachine(prefix, nullptr))
        platform::Machine::install(std::move(machine));

    // Destroyed before the application object; its constructor shows it.
    PreferenceDialog window(nullptr);
    return QApplication::exec();
}
