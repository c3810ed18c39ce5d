// bench_registry_page: the Registry page's scan against `nimbra registry scan` on the same
// registry, in the same run.
//
//   bench_registry_page NIMBRA [FRESH_PREFIX] [--rounds N]
//
// Two registries: a prefix made here whose registry holds 6,000 problems (class keys naming
// missing classes, program paths and run values naming missing files), and, when given, a copy of
// a fresh wineboot prefix. For each it times, from the click to the end shown on the page:
//   - the page's scan (worker, hand-overs to the widgets, rows added), on Qt's offscreen platform;
//   - `nimbra --prefix P registry scan`, the whole process;
//   - the engine's scan on this thread, without page.
// Each figure is the median of the rounds (default 3). Prints figures; asserts nothing.

#include "RegistryWidgetPage.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char machineHeader[] = "WINE REGISTRY Version 2\n"
                             ";; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
const char userHeader[] = "WINE REGISTRY Version 2\n"
                          ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                          "#arch=win64\n";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray key(const QByteArray &path, const QByteArray &values = {})
{
    return "\n[" + path + "] 1700000000\n#time=1da1b2c3d4e5f60\n" + values;
}

bool writePrefix(const QString &folder, const QByteArray &machine, const QByteArray &user)
{
    QDir(folder).mkpath("drive_c/windows/system32");
    QDir(folder).mkpath("dosdevices");
    QFile::link("../drive_c", folder + "/dosdevices/c:");
    for (const auto &[name, text] : {std::pair{"/system.reg", machine}, {"/user.reg", user}}) {
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
    }
    return true;
}

// 6,000 problems: 2,000 each of class keys naming a missing class, program paths naming a
// missing file, and run values naming a missing program.
QByteArray manyProblems()
{
    QByteArray machine = machineHeader;
    for (int i = 0; i < 2000; ++i) {
        const QByteArray n = QByteArray::number(i);
        machine += key("Software\\\\Classes\\\\Gone.Class" + n + "\\\\CLSID",
                       "@=\"{00000000-0000-0000-0000-000000000001}\"\n");
        machine += key("Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\gone" +
                               n + ".exe",
                       "@=\"C:\\\\gone\\\\gone" + n + ".exe\"\n");
    }
    QByteArray run = "";
    for (int i = 0; i < 2000; ++i)
        run += "\"gone" + QByteArray::number(i) + "\"=\"C:\\\\gone\\\\run" + QByteArray::number(i) +
               ".exe /x\"\n";
    machine += key("Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Run", run);
    return machine;
}

bool openMachine(const QString &folder)
{
    std::string error;
    auto opened = platform::openPrefixMachine(folder.toStdString(), &error);
    if (!opened) {
        std::fprintf(stderr, "cannot open the prefix %s: %s\n", qPrintable(folder), error.c_str());
        return false;
    }
    platform::Machine::install(std::move(opened));
    return true;
}

double nimbraScan(const QString &nimbra, const QString &prefix, qsizetype &found)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEDEBUG", "-all");
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(nimbra, {"--prefix", prefix, "registry", "scan"});
    process.waitForFinished(600000);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    found = lines.isEmpty() ? -1 : lines.last().split(' ').first().toLongLong();
    return seconds;
}

double pageScan(qsizetype &found)
{
    RegistryWidgetPage page(nullptr);
    page.resize(831, 463);
    page.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    page.on_scan();
    while (page.state() != ScanState::ScanDone)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    found = page.engine().problems().size();
    return seconds;
}

double engineScan(qsizetype &found)
{
    RegistryCleaner cleaner;
    QElapsedTimer timer;
    timer.start();
    cleaner.scan();
    found = cleaner.problems().size();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void compare(const char *title, const QString &nimbra, const QString &prefix, int rounds)
{
    if (!openMachine(prefix))
        return;
    std::vector<double> page;
    std::vector<double> command;
    std::vector<double> engine;
    qsizetype pageFound = 0;
    qsizetype commandFound = 0;
    qsizetype engineFound = 0;
    for (int round = 0; round < rounds; ++round) {
        page.push_back(pageScan(pageFound));
        command.push_back(nimbraScan(nimbra, prefix, commandFound));
        engine.push_back(engineScan(engineFound));
    }
    const double pageSeconds = median(page);
    const double commandSeconds = median(command);
    std::printf("%s\n  page scan            %8.3f s  (%lld problems)\n"
                "  nimbra registry scan %8.3f s  (%lld problems)\n"
                "  engine alone         %8.3f s  (%lld problems)\n"
                "  page / (1.5 x nimbra + 0.3 s) = %.2f\n",
                title, pageSeconds, static_cast<long long>(pageFound), commandSeconds,
                static_cast<long long>(commandFound), median(engine),
                static_cast<long long>(engineFound), pageSeconds / (1.5 * commandSeconds + 0.3));
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    int rounds = 3;
    if (const qsizetype at = arguments.indexOf("--rounds"); at >= 0 && at + 1 < arguments.size()) {
        rounds = std::max(1, arguments.at(at + 1).toInt());
        arguments.remove(at, 2);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: bench_registry_page NIMBRA [FRESH_PREFIX] [--rounds N]\n");
        return 2;
    }
    const QString nimbra = arguments.at(0);

    QTemporaryDir many;
    if (!writePrefix(many.path(), manyProblems(), userHeader))
        return 1;
    compare("6,000 problems:", nimbra, many.path(), rounds);

    if (arguments.size() > 1) {
        QTemporaryDir copy;
        const QString fresh = arguments.at(1);
        // A copy, so that nothing of the given prefix changes and no Wine server of it counts.
        QProcess::execute("cp",
                          {"-a", fresh + "/system.reg", fresh + "/user.reg", fresh + "/userdef.reg",
                           fresh + "/drive_c", fresh + "/dosdevices", copy.path()});
        compare("fresh wineboot prefix:", nimbra, copy.path(), rounds);
    }
    return 0;
}
