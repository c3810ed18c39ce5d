// The registry cleaner's scan and fix, timed:
//   1. `nimbra registry scan` on a prefix against `wine reg query HKCR /s` on the same prefix
//      (only when a nimbra program and a prefix are given: bench_registry_cleaner NIMBRA PREFIX);
//   2. the "ActiveX and COM" walk over a made-up registry of 20,000 class keys;
//   3. a fix of 1,000 problems on disk, backup included.
// Prints figures; asserts nothing.

#include <RegistryCategory.h>
#include <RegistryCleaner.h>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// Key paths in these texts double each backslash, as the header's own path does, and the key
// helper below expects names written the same way.
const char machineHeader[] = "WINE REGISTRY Version 2\n"
                             ";; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
const char userHeader[] = "WINE REGISTRY Version 2\n"
                          ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                          "#arch=win64\n";

// Starts the timer before the process, so launch time counts; waits at most 600,000 ms and returns
// the elapsed seconds whether the program finished, failed or never started.
double runProgram(const QString &prefix, const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    environment.remove("DISPLAY");
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(600000);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// A prefix in a temporary folder with the given registry text, made the current machine.
bool makePrefix(const QTemporaryDir &folder, const QByteArray &machine, const QByteArray &user)
{
    // The c: drive link is relative, so it resolves inside this temporary folder wherever it sits.
    QDir(folder.path()).mkpath("drive_c/windows/system32");
    QDir(folder.path()).mkpath("dosdevices");
    QFile::link("../drive_c", folder.filePath("dosdevices/c:"));
    for (const auto &[name, text] : {std::pair{"system.reg", machine}, {"user.reg", user}}) {
        QFile file(folder.filePath(name));
        // A short write of either registry file fails the whole setup before the prefix is opened.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
    }
    std::string error;
    auto opened = platform::openPrefixMachine(folder.path().toStdString(), &error);
    if (!opened) {
        std::fprintf(stderr, "cannot open the prefix: %s\n", error.c_str());
        return false;
    }
    // Each call installs the newly opened machine, so the cleaner made next works on this prefix.
    platform::Machine::install(std::move(opened));
    return true;
}

// Builds one key block: a blank line, the bracketed path with a stamp, the #time line, then the
// given value lines.
QByteArray key(const QByteArray &path, const QByteArray &values = {})
{
    return "\n[" + path + "] 1700000000\n#time=1da1b2c3d4e5f60\n" + values;
}

void classKeys()
{
    QByteArray machine = machineHeader;
    // Of the 20,000 classes, those with i % 10 == 0 (0, 10, ...) get a missing icon file and those
    // with i % 10 == 5 (5, 15, ...) a CLSID subkey, 2,000 of each.
    for (int i = 0; i < 20000; ++i) {
        const QByteArray name = "Software\\\\Classes\\\\Class" + QByteArray::number(i);
        // Every tenth names a missing icon, every tenth another a missing class.
        machine += key(name, "@=\"Class\"\n");
        machine += key(name + "\\\\DefaultIcon",
                       i % 10 == 0 ? "@=\"C:\\\\gone\\\\x.ico,0\"\n" : "@=\"%1\"\n");
        if (i % 10 == 5)
            machine += key(name + "\\\\CLSID", "@=\"{00000000-0000-0000-0000-000000000001}\"\n");
    }
    QTemporaryDir folder;
    if (!makePrefix(folder, machine, userHeader))
        return;
    RegistryCleaner cleaner;
    // Only this category is checked, so the timed scan covers its walk alone.
    cleaner.setAllCategoriesChecked(false);
    cleaner.setCategoryChecked(RegistryCategories::ActiveXAndCom, true);
    QElapsedTimer timer;
    timer.start();
    cleaner.scan();
    std::printf("ActiveX and COM over 20,000 class keys (two class roots): %.3f s, %lld problems\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e9,
                static_cast<long long>(cleaner.problems().size()));
}

void fixThousand(const QString &freshPrefix)
{
    // A registry of the fresh prefix's size when one is given, with 1,000 empty vendor keys.
    QByteArray machine = machineHeader;
    QByteArray user = userHeader;
    if (!freshPrefix.isEmpty()) {
        QFile system(freshPrefix + "/system.reg");
        QFile userFile(freshPrefix + "/user.reg");
        // Both files must open; otherwise the minimal headers stay.
        if (system.open(QIODevice::ReadOnly) && userFile.open(QIODevice::ReadOnly)) {
            machine = system.readAll();
            user = userFile.readAll();
        }
    }
    // Adds 1,000 keys Software\Gone0 to Software\Gone999 with no values or subkeys.
    for (int i = 0; i < 1000; ++i)
        machine += key("Software\\\\Gone" + QByteArray::number(i));
    QTemporaryDir data;
    // Per-user data written during the run goes to a temporary folder that is removed when the
    // function returns.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir folder;
    if (!makePrefix(folder, machine, user))
        return;
    RegistryCleaner cleaner;
    cleaner.setAllCategoriesChecked(false);
    cleaner.setCategoryChecked(RegistryCategories::SoftwareSetting, true);
    // The scan is not timed; the timer covers fix alone.
    cleaner.scan();
    QElapsedTimer timer;
    timer.start();
    const RegistryFixOutcome outcome = cleaner.fix();
    std::printf("fix of %lld problems in a %.1f MB system.reg, backup included: %.3f s "
                "(%lld fixed, %lld failed)\n",
                static_cast<long long>(outcome.fixed.size() + outcome.failed.size()),
                static_cast<double>(machine.size()) / 1e6,
                static_cast<double>(timer.nsecsElapsed()) / 1e9,
                static_cast<long long>(outcome.fixed.size()),
                static_cast<long long>(outcome.failed.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString program = arguments.value(1);
    const QString prefix = arguments.value(2);
    // The external comparison runs only when both a program and a prefix are given as the first
    // two arguments.
    if (!program.isEmpty() && !prefix.isEmpty()) {
        std::printf("nimbra registry scan: %.3f s\n",
                    runProgram(prefix, program, {"--prefix", prefix, "registry", "scan"}));
        // Stopping the prefix's server first means the reg query time includes starting it; the
        // wait afterwards lets that server exit before the next steps.
        runProgram(prefix, "wineserver", {"-k"});
        std::printf("wine reg query HKCR /s, starting its server: %.3f s\n",
                    runProgram(prefix, "wine", {"reg", "query", "HKCR", "/s"}));
        runProgram(prefix, "wineserver", {"-w"});
    }
    classKeys();
    fixThousand(prefix);
    return 0;
}
