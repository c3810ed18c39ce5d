/*
 * Runs the `backups` and `restore` subcommands that `nimbra registry` hands over. The dispatcher
 * checks the argument count and refuses --recursive, then either lists the backup files that
 * reference_checks reports, as JSON or as aligned text lines, or restores one file. restore turns
 * a bare name into a path inside the backup folder when no such file exists where the name points,
 * then reports either the failure text or the number of changes. Results go to context.out and
 * errors to context.err.
 */
#include "RegistryBackupCommands.h"

#include <reference_checks/RegistryBackup.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Backups are printed in the order listRegistryBackups returns them; the JSON form also names the
// folder, so a script can find the files.
int listBackups(CommandContext &context)
{
    const QList<reference_checks::RegistryBackupFile> backups =
            reference_checks::listRegistryBackups();
    if (context.json) {
        QJsonArray list;
        for (const reference_checks::RegistryBackupFile &backup : backups) {
            list.append(QJsonObject{
                    {QStringLiteral("file"), backup.path},
                    {QStringLiteral("written"), backup.written.toString(Qt::ISODateWithMs)},
                    {QStringLiteral("bytes"), backup.bytes},
                    {QStringLiteral("purpose"), backup.purpose}});
        }
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("folder"),
                                                  reference_checks::registryBackupFolder()},
                                                 {QStringLiteral("backups"), list}})
                               .toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }
    context.out << "Backups in " << reference_checks::registryBackupFolder() << ":\n";
    // An empty folder still prints its heading, followed by "(none)", so the text output is never
    // blank.
    if (backups.isEmpty())
        context.out << "  (none)\n";
    for (const reference_checks::RegistryBackupFile &backup : backups) {
        // Purpose is padded to 14 characters and the size to 9 so the columns line up;
        // leftJustified never cuts, so a longer purpose pushes the rest of that line right.
        context.out << "  " << backup.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    << "  " << backup.purpose.leftJustified(14) << ' '
                    << QString::number(backup.bytes).rightJustified(9) << " bytes  "
                    << QFileInfo(backup.path).fileName() << '\n';
    }
    return ExitSuccess;
}

int restoreBackup(CommandContext &context, const QString &file)
{
    QString path = file;
    // A bare name as `backups` lists it names a file of this prefix's backup folder.
    if (!QFileInfo::exists(path) && !file.contains(QLatin1Char('/'))) {
        // The folder is tried only for a name without a slash and only when the given text names
        // no existing file; otherwise the text is passed on unchanged, so a missing file gets
        // restoreRegistryBackup's own failure text.
        const QString inFolder = QDir(reference_checks::registryBackupFolder()).filePath(file);
        if (QFileInfo::exists(inFolder))
            path = inFolder;
    }
    const reference_checks::RegistryRestoreOutcome outcome =
            reference_checks::restoreRegistryBackup(path);
    // A non-empty failure text is the only error signal; the change count is then not reported.
    if (!outcome.failure.isEmpty()) {
        context.err << "nimbra: " << outcome.failure << '\n';
        return ExitFailure;
    }
    if (context.json) {
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("file"), path},
                                                 {QStringLiteral("changes"), outcome.changes}})
                               .toJson(QJsonDocument::Indented);
    } else {
        context.out << "Restored " << path << " (" << outcome.changes
                    << (outcome.changes == 1 ? " change)\n" : " changes)\n");
    }
    return ExitSuccess;
}

} // namespace

bool isRegistryBackupSubcommand(const QString &subcommand)
{
    return subcommand == QLatin1StringView("backups") || subcommand == QLatin1StringView("restore");
}

int runRegistryBackupSubcommand(CommandContext &context, const QString &subcommand,
                                const QStringList &arguments)
{
    const bool restore = subcommand == QLatin1StringView("restore");
    // restore takes exactly one argument and backups none; e.g. "restore a b" is a usage error.
    if (arguments.size() != (restore ? 1 : 0)) {
        context.err << "nimbra: registry " << subcommand << ": wrong number of arguments\n"
                    << "Try 'nimbra registry --help'.\n";
        return ExitUsage;
    }
    // --recursive is declared for the whole registry command, so the parser accepts it here and it
    // must be refused by hand.
    if (context.parser.optionNames().contains(QLatin1StringView("recursive"))) {
        context.err << "nimbra: --recursive goes with query only\n"
                    << "Try 'nimbra registry --help'.\n";
        return ExitUsage;
    }
    return restore ? restoreBackup(context, arguments.first()) : listBackups(context);
}
