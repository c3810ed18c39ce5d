#pragma once

#include <platform/Registry.h>

#include <QDateTime>
#include <QList>
#include <QString>

namespace reference_checks {

// Deleting what the user chose from the registry, never without a backup: before anything goes, a
// registration file (version 5.00) of everything that will be deleted is written, flushed to disk,
// read back and compared; when any of that fails, nothing is deleted. Restoring is importing that
// file. The registry fix, Remove Entry and the removal of startup entries all delete this way.
//
// Backups lie in $XDG_DATA_HOME/nimbra-cleaner/backups (~/.local/share when the variable is not
// set), in one folder per machine (prefix), one file per deletion run, named after the time and
// the purpose: "20261212-215503-123-registry-fix.reg".

// One thing to delete: a key with everything below it, or one value of a key.
struct RegistryDeletion
{
    enum class Kind {
        Key,   // the key at keyPath, its values and every subkey below it
        Value, // the value valueName of the key at keyPath ("" names the default value)
    };

    Kind kind = Kind::Key;
    QString keyPath; // a key path as RegistryKey takes it, from the hive's long name down
    QString valueName;

    static RegistryDeletion key(const QString &keyPath) { return {Kind::Key, keyPath, {}}; }
    static RegistryDeletion value(const QString &keyPath, const QString &valueName)
    {
        return {Kind::Value, keyPath, valueName};
    }

    bool operator==(const RegistryDeletion &) const = default;
};

// What became of one deletion.
struct RegistryDeletionResult
{
    RegistryDeletion deletion;
    bool existed = false; // it was there when the backup was made
    bool gone = false;    // it is not there afterwards (also true when it never was)
    QString problem;      // when it stays: why, as the registry answered
};

// What deleteWithBackup() did. When failure is not empty, nothing was deleted and it says why in
// a sentence for the user (the registry is read-only because a Wine server runs, the backup could
// not be written or did not read back the same, ...); the results then report what is there.
struct RegistryDeletionOutcome
{
    QList<RegistryDeletionResult> results; // one per deletion asked for, in the same order
    QString backupFile; // the backup's path; empty when nothing existed, so nothing was backed up
    QString failure;

    // True when there was no failure and everything asked for is gone.
    bool allGone() const;
};

// Backs up and deletes, in this order: checks that the registry can be changed, reads everything
// the deletions name (a key with all below it; a value with its type and data), writes the backup
// and verifies it, then deletes. Deletions that name nothing present are reported gone and need
// no backup. purpose is a short word for the file name ("registry-fix", "remove-entry",
// "startup"). Works on the current machine's registry.
RegistryDeletionOutcome deleteWithBackup(const QList<RegistryDeletion> &deletions,
                                         const QString &purpose);

// A registry status as a few words for the user ("not found", "access denied", ...).
QString registryStatusText(platform::RegistryStatus status);

// A failed batch's status with what failed and why, when the registry said.
QString registryFailureText(const platform::RegistryBatchResult &result);

// A damaged registry file, where and why, and what the user may do, as a sentence.
QString registryDamageText(const platform::RegistryDamage &damage);

// Why the registry cannot be changed now, as a sentence for the user; empty when it can.
QString registryReadOnlyReason(const platform::Registry &registry);
// The same for a writability already asked for.
QString registryReadOnlyReason(const platform::Registry &registry,
                               const platform::RegistryWritability &writability);

// The folder that holds the current machine's backups (it may not exist yet).
QString registryBackupFolder();

// One backup file.
struct RegistryBackupFile
{
    QString path;
    QDateTime written; // the file's last-write time
    qint64 bytes = 0;
    QString purpose; // from the file name; empty when the name does not carry one
};

// The backups of the current machine, newest first.
QList<RegistryBackupFile> listRegistryBackups();

// What restoreRegistryBackup() did.
struct RegistryRestoreOutcome
{
    int changes = 0; // keys made and values stored
    QString failure; // empty on success; otherwise why (nothing was changed then)
};

// Imports a backup file (any version 5.00 or REGEDIT4 registration file) into the current
// machine's registry, whole or not at all: the file is read and checked whole before the first
// change, and applied as one change batch of the registry.
RegistryRestoreOutcome restoreRegistryBackup(const QString &filePath);

} // namespace reference_checks
