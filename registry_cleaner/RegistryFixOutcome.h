#pragma once

#include "ProblemRecord.h"

#include <reference_checks/RegistryBackup.h>

#include <QList>
#include <QString>

// A problem the fix could not mend, and why.
struct RegistryFixFailure
{
    ProblemRecord record;
    QString reason;
};

// What one fix did. A problem counts as fixed only when what it names is gone afterwards; the
// others stay in the engine's list and are reported with their reason.
struct RegistryFixOutcome
{
    QList<ProblemRecord> fixed; // from the last checked problem to the first
    // Where the fixed problems stood in the list before the fix, in the same order, so that a
    // page can take out exactly their rows.
    QList<qsizetype> fixedIndices;
    QList<RegistryFixFailure> failed;
    // What the fixed problems left behind that a scan would report, deleted with them and backed
    // up in the same file: emptied class keys and uninstall entries, extensions naming a class
    // that went, cache entries of an entry that went.
    QList<reference_checks::RegistryDeletion> leftoversRemoved;
    QString backupFile; // the backup of everything deleted; empty when nothing was deleted
    // Why nothing was deleted (the registry cannot be changed, the backup failed); empty when
    // the deletions were carried out.
    QString refusal;
};
