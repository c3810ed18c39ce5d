#include "InstalledProgramList.h"

#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>
#include <reference_checks/SizeText.h>
#include <reference_checks/Sleep.h>

#include <platform/Machine.h>
#include <platform/Programs.h>
#include <platform/ShellFolders.h>

#include <QLatin1Char>

#include <chrono>

namespace {

const QString uninstallSubPath = QStringLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall");

// A Wine server saves the registry and exits a few seconds after its last program ended.
constexpr auto registryServerWait = std::chrono::seconds(20);
constexpr int registryServerPollMs = 100;

bool registryServerRunning(const platform::Machine &machine)
{
    return machine.registry().writability().reason ==
           platform::RegistryReadOnlyReason::ServerRunning;
}

void waitForRegistryServer(const platform::Machine &machine)
{
    const auto deadline = std::chrono::steady_clock::now() + registryServerWait;
    while (registryServerRunning(machine) && std::chrono::steady_clock::now() < deadline)
        reference_checks::sleepMs(registryServerPollMs);
}

// One argument as Windows programs split their command line back: in quotes, a quote inside
// escaped with a backslash and the backslashes before a quote (or the closing one) doubled.
QString quotedArgument(const QString &text)
{
    QString quoted(QLatin1Char('"'));
    qsizetype backslashes = 0;
    for (const QChar character : text) {
        if (character == QLatin1Char('\\')) {
            ++backslashes;
        } else {
            if (character == QLatin1Char('"'))
                quoted += QString(backslashes + 1, QLatin1Char('\\'));
            backslashes = 0;
        }
        quoted += character;
    }
    quoted += QString(backslashes, QLatin1Char('\\'));
    return quoted + QLatin1Char('"');
}

} // namespace

QStringList InstalledProgramList::uninstallKeyPaths()
{
    return {
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + uninstallSubPath,
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\") + uninstallSubPath,
            QStringLiteral("HKEY_CURRENT_USER\\Software\\") + uninstallSubPath,
    };
}

void InstalledProgramList::load()
{
    m_programs.clear();
    for (const QString &placePath : uninstallKeyPaths()) {
        const reference_checks::RegistryKey place(placePath);
        if (place.status() != reference_checks::RegistryKey::NoError)
            continue;
        for (const QString &name : place.childGroups()) {
            const QString keyPath = placePath + QLatin1Char('\\') + name;
            // An entry deleted since the listing is left out.
            if (reference_checks::RegistryKey(keyPath).status() !=
                reference_checks::RegistryKey::NoError)
                continue;
            m_programs.push_back(reference_checks::readInstalledProgram(keyPath));
        }
    }
}

bool InstalledProgramList::isListed(const reference_checks::InstalledProgram &program,
                                    const QString &filter)
{
    if (program.displayName.isEmpty())
        return false;
    return filter.isEmpty() || program.displayName.contains(filter, Qt::CaseInsensitive);
}

std::vector<reference_checks::InstalledProgram *>
InstalledProgramList::listed(const QString &filter) const
{
    std::vector<reference_checks::InstalledProgram *> result;
    for (const auto &program : m_programs) {
        if (isListed(*program, filter))
            result.push_back(program.get());
    }
    return result;
}

InstalledProgramList::Match
InstalledProgramList::find(const QString &keyOrName,
                           reference_checks::InstalledProgram *&program) const
{
    program = nullptr;
    if (keyOrName.contains(QLatin1Char('\\'))) {
        const RegistryPath wanted = parseRegistryPath(keyOrName, HiveNames::LongAndShort);
        for (const auto &candidate : m_programs) {
            const RegistryPath path = parseRegistryPath(candidate->keyPath);
            if (path.hive == wanted.hive &&
                path.subPath().compare(wanted.subPath(), Qt::CaseInsensitive) == 0) {
                program = candidate.get();
                return Match::Found;
            }
        }
        return Match::NotFound;
    }
    for (const auto &candidate : m_programs) {
        if (candidate->keyName.compare(keyOrName, Qt::CaseInsensitive) != 0)
            continue;
        if (program) {
            program = nullptr;
            return Match::Ambiguous;
        }
        program = candidate.get();
    }
    return program ? Match::Found : Match::NotFound;
}

qint64 InstalledProgramList::sizeInBytes(const reference_checks::InstalledProgram &program)
{
    // The registry keeps the size as an unsigned 32-bit count of kilobytes.
    return static_cast<qint64>(static_cast<quint32>(program.estimatedSize)) * 1024;
}

QString InstalledProgramList::sizeText(const reference_checks::InstalledProgram &program)
{
    const qint64 bytes = sizeInBytes(program);
    return bytes == 0 ? QString() : reference_checks::formatSizeText(bytes);
}

ProgramActionOutcome
InstalledProgramList::uninstall(const reference_checks::InstalledProgram &program)
{
    reference_checks::UninstallLaunch launch;
    ProgramActionOutcome outcome;
    if (!program.uninstallLaunch(launch)) {
        // Nothing to run: the entry is cleared instead.
        if (!program.hasUninstallCommand())
            return removeEntry(program);
        outcome.failure = QStringLiteral("the uninstall command names no program");
        return outcome;
    }
    if (!platform::Machine::hasCurrent()) {
        outcome.failure = QStringLiteral("no machine to run it on");
        return outcome;
    }
    const platform::Machine &machine = platform::Machine::current();
    const bool serverWasRunning = registryServerRunning(machine);
    // Returns when every process the uninstaller started has ended, also a copy of itself that it
    // started from the temporary folder.
    const platform::ProgramRun run = machine.programs().run(launch.commandLine.toStdU16String());
    outcome.started = run.started;
    outcome.exitCode = run.exitCode;
    if (!run.started) {
        outcome.failure = run.error.empty()
                                  ? QStringLiteral("%1 could not be started").arg(launch.program)
                                  : QString::fromStdU16String(run.error);
        return outcome;
    }
    // What the uninstaller changed in the registry reaches the files only when the Wine server
    // has saved it on exit; the entry is read again afterwards.
    if (!serverWasRunning)
        waitForRegistryServer(machine);
    outcome.stillInstalled = entryStillThere(machine, program);
    outcome.done = !outcome.stillInstalled;
    if (outcome.stillInstalled)
        outcome.failure = QStringLiteral("the uninstaller ended, but the program is still "
                                         "installed (exit code %1)")
                                  .arg(outcome.exitCode);
    return outcome;
}

bool InstalledProgramList::entryStillThere(const platform::Machine &machine,
                                           const reference_checks::InstalledProgram &program)
{
    // The files lag behind a Wine server that still runs (another program of the prefix keeps it
    // alive): then Wine itself is asked, its reg.exe answering 0 for a key that exists, 1 for
    // one that does not.
    if (registryServerRunning(machine)) {
        const platform::ProgramRun query = machine.programs().run(
                u"\"" + machine.shellFolders().systemDirectory() + u"\\reg.exe\" query " +
                quotedArgument(program.keyPath).toStdU16String());
        if (query.started && query.error.empty() && (query.exitCode == 0 || query.exitCode == 1))
            return query.exitCode == 0;
    }
    return reference_checks::RegistryKey(program.keyPath).status() ==
           reference_checks::RegistryKey::NoError;
}

ProgramActionOutcome
InstalledProgramList::removeEntry(const reference_checks::InstalledProgram &program)
{
    reference_checks::RegistryDeletionOutcome deletion;
    ProgramActionOutcome outcome;
    outcome.done = program.removeUninstallEntry(&deletion);
    outcome.entryDeleted = outcome.done;
    outcome.backupFile = deletion.backupFile;
    if (!outcome.done) {
        outcome.failure =
                deletion.failure.isEmpty()
                        ? QStringLiteral("the key %1 could not be deleted").arg(program.keyPath)
                        : deletion.failure;
    }
    return outcome;
}
