/*
 * Deletes registry keys and values only after a backup of everything they hold has been written as
 * a registration file and has read back identically, and restores such backups later.
 * deleteWithBackup sorts each request into protected structural keys, links and ordinary entries.
 * It exports the ordinary ones into one operation list, stops if the registry is read-only, writes
 * and verifies the backup, then sends all deletions as one batch and re-checks each entry
 * afterwards. Backups sit in a per-machine folder that listRegistryBackups reads and
 * restoreRegistryBackup applies from. The remaining functions turn platform statuses and read-only
 * reasons into messages.
 */
#include "reference_checks/RegistryBackup.h"

#include "reference_checks/RegistryKey.h"
#include <reg_file/RegFileApply.h>

#include <platform/Machine.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace reference_checks {

namespace {

using platform::RegistryStatus;
using Kind = RegistryDeletion::Kind;

// Every backup file this code writes ends with this suffix.
const QLatin1StringView backupSuffix(".reg");

// Builds a folder name from the machine location. It keeps the last path part with characters
// outside [A-Za-z0-9_.-] turned into '_', and strips leading dots so the name is never hidden, "."
// or "..". It falls back to "prefix" when nothing is left. Example: "/home/u/.wine" gives "wine-"
// plus 12 hex digits, and "/home/u/.wine/" has an empty file name, so it gives "prefix-" plus the
// hash.
QString machineFolderName()
{
    const QString location = QString::fromStdString(platform::Machine::current().location());
    QString base = QFileInfo(location).fileName();
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("prefix");
    // The hash of the whole location keeps two prefixes of the same name apart.
    const QByteArray hash =
            QCryptographicHash::hash(location.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return base + QLatin1Char('-') + QString::fromLatin1(hash);
}

// Whether what a deletion names is there now.
bool isPresent(const platform::Registry &registry, const RegistryDeletion &deletion)
{
    // Any failure to open the key, not only "not found", counts as absent.
    const RegistryPath path = parseRegistryPath(deletion.keyPath);
    std::unique_ptr<platform::RegistryKey> key;
    if (registry.open(path.hive, path.subPath().toStdU16String(), key) != RegistryStatus::Success)
        return false;
    // For a whole key, opening it is proof enough; a value must also be read.
    if (deletion.kind == Kind::Key)
        return true;
    platform::RegistryValue value;
    return key->value(deletion.valueName.toStdU16String(), value) == RegistryStatus::Success;
}

// Whether a key is a link or is reached through one: such keys are never deleted, and backing one
// up would copy what the link leads to.
bool isOrBehindLink(const platform::Registry &registry, const RegistryPath &path)
{
    std::unique_ptr<platform::RegistryKey> key;
    // Walks from the hive's top one name at a time, testing each name for a link before entering
    // it, so a link anywhere on the path is caught.
    if (registry.open(path.hive, u"", key) != RegistryStatus::Success)
        return false;
    for (const QString &name : path.names) {
        if (key->subkeyIsLink(name.toStdU16String()))
            return true;
        std::unique_ptr<platform::RegistryKey> subkey;
        // A step that cannot be opened ends the walk as "no link found"; the caller then backs up
        // or deletes as usual.
        if (key->open(name.toStdU16String(), subkey) != RegistryStatus::Success)
            return false;
        key = std::move(subkey);
    }
    return false;
}

// Appends the key at a path with everything below it; false when it does not exist.
bool appendKey(const platform::Registry &registry, const RegistryPath &path,
               QList<RegFileOperation> &operations)
{
    RegFile file;
    // The export covers the key's values and every subkey below it.
    if (exportRegistryKey(registry, path, file) != RegistryStatus::Success)
        return false;
    operations.append(file.operations());
    return true;
}

// Appends what the deletion would remove, as registration-file operations. False when it names
// nothing present.
bool appendBackup(const platform::Registry &registry, const RegistryDeletion &deletion,
                  QList<RegFileOperation> &operations)
{
    const RegistryPath path = parseRegistryPath(deletion.keyPath);
    if (deletion.kind == Kind::Key) {
        // Keys outside the classes view are exported from where they lie.
        if (path.hive != platform::RegistryHive::ClassesRoot)
            return appendKey(registry, path, operations);
        // A class key goes from the user's and the machine's classes alike; each part is backed
        // up where it lies, so that restoring puts every value back in its own part.
        bool found = false;
        for (const platform::RegistryHive hive :
             {platform::RegistryHive::LocalMachine, platform::RegistryHive::CurrentUser}) {
            RegistryPath part{hive,
                              QStringList{QStringLiteral("Software"), QStringLiteral("Classes")}};
            part.names.append(path.names);
            // appendKey is called before "|| found" so both hives are exported even after the
            // first one found something.
            found = appendKey(registry, part, operations) || found;
        }
        return found;
    }
    std::unique_ptr<platform::RegistryKey> key;
    platform::RegistryValue value;
    // A value is backed up only if both its key and the value itself can be read now.
    if (registry.open(path.hive, path.subPath().toStdU16String(), key) != RegistryStatus::Success ||
        key->value(deletion.valueName.toStdU16String(), value) != RegistryStatus::Success)
        return false;
    // The key is created before the value is set, so restoring works even when the key is gone by
    // then; 0 stands for "no line".
    operations.append({RegFileOperation::Kind::CreateKey, path, {}, {}, 0});
    operations.append({RegFileOperation::Kind::SetValue, path, deletion.valueName, value, 0});
    return true;
}

// The same operations, line numbers aside.
bool sameOperations(const QList<RegFileOperation> &written, const QList<RegFileOperation> &read)
{
    if (written.size() != read.size())
        return false;
    for (qsizetype i = 0; i < written.size(); ++i) {
        // The copy takes the written line number, so only the content of each operation is
        // compared.
        RegFileOperation readBack = read.at(i);
        readBack.line = written.at(i).line;
        // Paths compare by their spelling; the hive and names must come back exactly.
        if (!(readBack == written.at(i)))
            return false;
    }
    return true;
}

// A name not used yet in the folder: the time, then the purpose.
QString newBackupPath(const QDir &folder, const QString &purpose)
{
    // Characters outside [A-Za-z0-9-] become '-'. "old apps" gives "old-apps" and the name
    // "<yyyyMMdd-HHmmss-zzz>-old-apps.reg". If that name is taken, "-2", "-3" and so on are tried.
    // An empty purpose adds no suffix at all.
    QString word = purpose;
    word.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    const QString stem =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
            (word.isEmpty() ? QString() : QLatin1Char('-') + word);
    QString name = stem + backupSuffix;
    for (int number = 2; folder.exists(name); ++number)
        name = stem + QStringLiteral("-%1").arg(number) + backupSuffix;
    return folder.filePath(name);
}

// Writes the backup, flushed to disk, then reads it back and compares it with what was meant.
// Empty on success, otherwise why not; a file that did not verify is removed.
QString writeVerifiedBackup(const QList<RegFileOperation> &operations, QString &filePath,
                            const QString &purpose)
{
    const QString folderPath = registryBackupFolder();
    QDir folder(folderPath);
    // mkpath(".") creates the folder along with any missing parents and succeeds if it already
    // exists.
    if (!folder.mkpath(QStringLiteral(".")))
        return QStringLiteral("the backup folder %1 cannot be made").arg(folderPath);
    // The path goes back to the caller before anything is written, so the caller knows which file
    // to remove or clear.
    filePath = newBackupPath(folder, purpose);

    RegFile file;
    file.setOperations(operations);
    const QByteArray bytes = file.toBytes();
    // QSaveFile writes beside the name and renames after flushing to disk, so a backup is either
    // whole on disk or not there.
    if (const QString problem = RegFile::writeBytes(filePath, bytes); !problem.isEmpty())
        return QStringLiteral("the backup cannot be written: %1").arg(problem);

    QByteArray readBack;
    (void)RegFile::readBytes(filePath, readBack);
    RegFile reread;
    // Three checks in turn: identical bytes, a file that parses, and parsed operations equal to
    // the ones meant.
    if (readBack != bytes || !reread.read(readBack) ||
        !sameOperations(operations, reread.operations())) {
        QFile::remove(filePath);
        return QStringLiteral("the backup %1 did not read back as written").arg(filePath);
    }
    return {};
}

// A Key deletion removes the whole key; a Value deletion removes only the named value from its
// key.
platform::RegistryChange changeOf(const RegistryDeletion &deletion)
{
    const RegistryPath path = parseRegistryPath(deletion.keyPath);
    const std::u16string subPath = path.subPath().toStdU16String();
    if (deletion.kind == Kind::Key)
        return platform::RegistryChange::deleteKey(path.hive, subPath);
    return platform::RegistryChange::deleteValue(path.hive, subPath,
                                                 deletion.valueName.toStdU16String());
}

// When the batch names a read-only reason, that reason is reported instead of the bare status.
QString batchFailure(const platform::Registry &registry,
                     const platform::RegistryBatchResult &result)
{
    if (result.writability.reason != platform::RegistryReadOnlyReason::None)
        return QStringLiteral("the registry cannot be changed: %1")
                .arg(registryReadOnlyReason(registry, result.writability));
    return registryFailureText(result);
}

} // namespace

// True only when nothing failed and every entry is gone. An empty result list with no failure
// counts as all gone.
bool RegistryDeletionOutcome::allGone() const
{
    return failure.isEmpty() &&
           std::all_of(results.cbegin(), results.cend(),
                       [](const RegistryDeletionResult &result) { return result.gone; });
}

QString registryStatusText(platform::RegistryStatus status)
{
    // No default case: any status not listed falls through to the numeric message below.
    switch (status) {
    case RegistryStatus::Success:
        return QStringLiteral("success");
    case RegistryStatus::FileNotFound:
        return QStringLiteral("not found");
    case RegistryStatus::AccessDenied:
        return QStringLiteral("access denied");
    case RegistryStatus::InvalidHandle:
        return QStringLiteral("the key is no longer open");
    case RegistryStatus::InvalidParameter:
        return QStringLiteral("a name is too long or the key lies too deep");
    case RegistryStatus::MoreData:
        return QStringLiteral("a name or value is longer than the room given for it");
    case RegistryStatus::NoMoreItems:
        return QStringLiteral("there are no more entries");
    case RegistryStatus::RegistryCorrupt:
        return QStringLiteral("a registry file is damaged, so nothing of the registry is read");
    case RegistryStatus::RegistryIoFailed:
        return QStringLiteral("a registry file could not be written, so nothing was changed");
    case RegistryStatus::KeyDeleted:
        return QStringLiteral("the key was deleted meanwhile");
    }
    return QStringLiteral("the registry gave Windows error %1, which this program does not know")
            .arg(static_cast<int>(status));
}

// Adds the batch's own failure detail in parentheses when it gives one.
QString registryFailureText(const platform::RegistryBatchResult &result)
{
    const QString text = registryStatusText(result.status);
    if (result.failure.empty())
        return text;
    return text + QStringLiteral(" (%1)").arg(QString::fromStdString(result.failure));
}

QString registryDamageText(const platform::RegistryDamage &damage)
{
    return QStringLiteral("the registry is damaged: %1, line %2: %3. Nothing of the registry is "
                          "read or changed while a file of it is damaged; put back a copy of the "
                          "file (a backup of the prefix)")
            .arg(QString::fromStdString(damage.file))
            .arg(damage.line)
            .arg(QString::fromStdString(damage.reason));
}

// Uses the registry's current writability.
QString registryReadOnlyReason(const platform::Registry &registry)
{
    return registryReadOnlyReason(registry, registry.writability());
}

// Returns an empty string when the registry is writable; callers treat empty as "go ahead".
QString registryReadOnlyReason(const platform::Registry &registry,
                               const platform::RegistryWritability &writability)
{
    const QString detail = QString::fromStdString(writability.detail);
    switch (writability.reason) {
    case platform::RegistryReadOnlyReason::None:
        break;
    case platform::RegistryReadOnlyReason::ServerRunning:
        return QStringLiteral("a Wine server (process %1) is running for this prefix and owns its "
                              "registry until it exits; close the Windows programs or wait for it "
                              "(wineserver -w)")
                .arg(detail);
    case platform::RegistryReadOnlyReason::DamagedFile:
        // The damage report, with its file, line and reason, is preferred; without one only the
        // file name from the detail is known.
        if (const platform::RegistryDamage damage = registry.damage(); damage.damaged())
            return registryDamageText(damage);
        return QStringLiteral("the registry file %1 cannot be read, so it is left alone")
                .arg(detail);
    case platform::RegistryReadOnlyReason::UnsafeFile:
        return QStringLiteral("the registry file %1 is a link, has several names or cannot be "
                              "replaced safely")
                .arg(detail);
    }
    return {};
}

// The folder is <data home>/<program folder>/backups/<machine folder>, so each prefix keeps its
// backups apart.
QString registryBackupFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The variable must hold an absolute path to count; otherwise the default applies.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/nimbra-cleaner/backups/") + machineFolderName();
}

// One result per requested deletion, in the same order as the requests.
RegistryDeletionOutcome deleteWithBackup(const QList<RegistryDeletion> &deletions,
                                         const QString &purpose)
{
    RegistryDeletionOutcome outcome;
    platform::Registry &registry = platform::Machine::current().registry();
    QList<RegFileOperation> operations;
    for (const RegistryDeletion &deletion : deletions) {
        // Starts as neither existed nor gone, with no problem.
        RegistryDeletionResult result{deletion, false, false, {}};
        const RegistryPath path = parseRegistryPath(deletion.keyPath);
        // Only whole keys are checked against the protected list; a value inside such a key takes
        // the ordinary path.
        if (deletion.kind == Kind::Key &&
            platform::isProtectedRegistryKey(path.hive, path.subPath().toStdU16String())) {
            // Tops and structural keys ("Software", "CLSID", ...) are always there and never go.
            result.existed = isPresent(registry, deletion);
            // A protected key that is absent counts as gone, with no problem reported.
            result.gone = !result.existed;
            if (result.existed)
                result.problem = QStringLiteral("a root or structural key is never deleted");
        } else if (deletion.kind == Kind::Key && isOrBehindLink(registry, path)) {
            // Presence is not checked here: a link is reported as existing and kept, and nothing
            // of it is backed up.
            result.existed = true;
            result.problem = QStringLiteral("the key is a registry link, or lies behind one; links "
                                            "and what they lead to are never deleted");
        } else {
            // An entry exists exactly when its backup added operations, and an absent entry
            // already counts as gone.
            result.existed = appendBackup(registry, deletion, operations);
            result.gone = !result.existed;
        }
        outcome.results.append(result);
    }
    // Nothing present means no backup file and no change, and the outcome carries no failure.
    if (operations.isEmpty())
        return outcome;
    // Read-only is checked before writing, so a registry that cannot change leaves no backup file
    // behind.
    if (const QString reason = registryReadOnlyReason(registry); !reason.isEmpty()) {
        outcome.failure = QStringLiteral("the registry cannot be changed: %1; nothing was deleted")
                                  .arg(reason);
        return outcome;
    }
    if (const QString problem = writeVerifiedBackup(operations, outcome.backupFile, purpose);
        !problem.isEmpty()) {
        outcome.backupFile.clear();
        outcome.failure = problem + QStringLiteral("; nothing was deleted");
        return outcome;
    }

    // One batch: every file changes once, atomically, and all of it or none.
    std::vector<platform::RegistryChange> changes;
    // resultOfChange[k] is the index in outcome.results of changes[k], so a failing change can be
    // traced back to its request.
    std::vector<qsizetype> resultOfChange;
    for (qsizetype i = 0; i < outcome.results.size(); ++i) {
        const RegistryDeletionResult &result = outcome.results.at(i);
        // Only entries that exist and have no problem are sent; protected keys and links never
        // reach the batch.
        if (result.existed && result.problem.isEmpty()) {
            changes.push_back(changeOf(result.deletion));
            resultOfChange.push_back(i);
        }
    }
    const platform::RegistryBatchResult batch = registry.apply(changes);
    if (!batch.succeeded()) {
        QString reason = batchFailure(registry, batch);
        // The failing index is bounds-checked before use. The refused entry gets the reason, and
        // the message names it as "key" or "key\value".
        if (batch.failedChange && *batch.failedChange < resultOfChange.size()) {
            RegistryDeletionResult &refused = outcome.results[resultOfChange[*batch.failedChange]];
            refused.problem = reason;
            reason = QStringLiteral("%1 could not be deleted (%2)")
                             .arg(refused.deletion.kind == Kind::Key
                                          ? refused.deletion.keyPath
                                          : refused.deletion.keyPath + QLatin1Char('\\') +
                                                    refused.deletion.valueName,
                                  reason);
        }
        outcome.failure = reason + QStringLiteral("; nothing was deleted");
        // Nothing changed, so there is nothing to restore.
        QFile::remove(outcome.backupFile);
        // Cleared so the outcome names no backup for a deletion that did not happen.
        outcome.backupFile.clear();
    }
    // Presence is checked again after the batch, whether it succeeded or not, so gone reflects the
    // registry as it now is.
    for (const qsizetype index : resultOfChange) {
        RegistryDeletionResult &result = outcome.results[index];
        result.gone = !isPresent(registry, result.deletion);
        // After a failed batch, entries still present keep an empty problem; the outcome's failure
        // explains them instead.
        if (!result.gone && result.problem.isEmpty() && batch.succeeded())
            result.problem = QStringLiteral("it is still there after the deletion");
    }
    return outcome;
}

QList<RegistryBackupFile> listRegistryBackups()
{
    QList<RegistryBackupFile> backups;
    const QDir folder(registryBackupFolder());
    const QFileInfoList entries =
            folder.entryInfoList({QStringLiteral("*.reg")}, QDir::Files, QDir::Time);
    static const QRegularExpression namePattern(
            QStringLiteral("^\\d{8}-\\d{6}-\\d{3}-(.*?)(?:-\\d+)?$"));
    for (const QFileInfo &entry : entries) {
        RegistryBackupFile backup;
        backup.path = entry.absoluteFilePath();
        backup.written = entry.lastModified();
        backup.bytes = entry.size();
        const QRegularExpressionMatch match = namePattern.match(entry.completeBaseName());
        if (match.hasMatch())
            backup.purpose = match.captured(1);
        backups.append(backup);
    }
    return backups;
}

// Nothing is changed unless the file reads, parses, checks against the registry and the registry
// is writable, in that order.
RegistryRestoreOutcome restoreRegistryBackup(const QString &filePath)
{
    RegistryRestoreOutcome outcome;
    QByteArray bytes;
    if (const QString problem = RegFile::readBytes(filePath, bytes); !problem.isEmpty()) {
        outcome.failure = problem;
        return outcome;
    }
    platform::Registry &registry = platform::Machine::current().registry();
    RegFile file;
    RegFileError error;
    // error receives the line and message from whichever of the read or the check fails.
    if (!file.read(bytes, &error) || !checkRegFile(file, registry, &error)) {
        outcome.failure = QStringLiteral("%1:%2: %3; nothing was changed")
                                  .arg(filePath)
                                  .arg(error.line)
                                  .arg(error.message);
        return outcome;
    }
    if (const QString reason = registryReadOnlyReason(registry); !reason.isEmpty()) {
        outcome.failure = QStringLiteral("the registry cannot be changed: %1; nothing was changed")
                                  .arg(reason);
        return outcome;
    }
    // One change batch: a refused change leaves the registry as it was, so there is no part of
    // the file to report as made.
    const RegFileOutcome applied = applyRegFile(file, registry);
    // The count of applied changes is reported even when the apply fails.
    outcome.changes = applied.applied;
    if (applied.status == RegistryStatus::Success)
        return outcome;
    // A refusal from read-only state is worded as such; any other failure points at the file line,
    // using the apply's own text when it gives one.
    if (!applied.writability.writable())
        outcome.failure = QStringLiteral("the registry cannot be changed: %1; nothing was changed")
                                  .arg(registryReadOnlyReason(registry));
    else
        outcome.failure =
                QStringLiteral("%1:%2: %3; nothing was changed")
                        .arg(filePath)
                        .arg(applied.line)
                        .arg(applied.failure.isEmpty() ? registryStatusText(applied.status)
                                                       : applied.failure);
    return outcome;
}

} // namespace reference_checks
