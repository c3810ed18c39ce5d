#include "RegistryBackupCommands.h"

#include <reference_checks/RegistryBackup.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int listRegistryBackupsCommand(CommandContext &context)
{
    const QList<RegistryBackupFile> backups = listRegistryBackups();
    if (context.json) {
        QJsonArray list;
        for (const RegistryBackupFile &backup : backups) {
            list.append(QJsonObject{
                    {QStringLiteral("file"), backup.path},
                    {QStringLiteral("written"), backup.written.toString(Qt::ISODateWithMs)},
                    {QStringLiteral("bytes"), backup.bytes},
                    {QStringLiteral("purpose"), backup.purpose}});
        }
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("folder"), registryBackupFolder()},
                                                 {QStringLiteral("backups"), list}})
                               .toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }
    context.out << "Backups in " << registryBackupFolder() << ":\n";
    if (backups.isEmpty())
        context.out << "  (none)\n";
    for (const RegistryBackupFile &backup : backups) {
        context.out << "  " << backup.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    << "  " << backup.purpose.leftJustified(14) << ' '
                    << QString::number(backup.bytes).rightJustified(9) << " bytes  "
                    << QFileInfo(backup.path).fileName() << '\n';
    }
    return ExitSuccess;
}

int restoreRegistryBackupCommand(CommandContext &context, const QString &file)
{
    QString path = file;
    // A bare name as `backups` lists it names a file of this prefix's backup folder.
    if (!QFileInfo::exists(path) && !file.contains(QLatin1Char('/'))) {
        const QString inFolder = QDir(registryBackupFolder()).filePath(file);
        if (QFileInfo::exists(inFolder))
            path = inFolder;
    }
    const RegistryRestoreOutcome outcome = restoreRegistryBackup(path);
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
