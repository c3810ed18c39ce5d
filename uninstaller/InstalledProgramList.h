#pragma once

#include <reference_checks/InstalledProgram.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace platform {
class Machine;
}

// What became of running an entry's uninstaller or removing an entry.
struct ProgramActionOutcome
{
    // The uninstaller was started and has ended, or the entry is gone.
    bool done = false;
    // An uninstaller was started; exitCode is what it returned.
    bool started = false;
    int exitCode = 0;
    // The uninstaller ended and the entry is still there: cancelled or failed.
    bool stillInstalled = false;
    // The entry was deleted (removed, or cleared for want of an uninstall command).
    bool entryDeleted = false;
    // The backup written before the entry was deleted; empty when nothing was deleted.
    QString backupFile;
    // For the user: why nothing was started or deleted; empty when all went well.
    QString failure;
};

// The programs installed on the current machine, as their uninstall entries describe them. The
// entries lie in three places: the machine's in the native registry view, the machine's in the
// 32-bit view, and the current user's own. Each record keeps the full key path of its entry, so
// that two programs of one name stay apart and an entry is removed from exactly its own place.
//
// The list owns its records. Without widgets, so the Uninstaller page and `nimbra programs` share
// it.
class InstalledProgramList final
{
public:
    using Programs = std::vector<std::unique_ptr<reference_checks::InstalledProgram>>;

    // The keys whose subkeys are uninstall entries, in the order they are read.
    static QStringList uninstallKeyPaths();

    // Reads every entry anew; the records read before are deleted. Places that do not exist are
    // skipped.
    void load();

    // Deletes every record.
    void clear() { m_programs.clear(); }

    // Every record, in reading order: the places in the order of uninstallKeyPaths(), within a
    // place its subkeys in the registry's order.
    const Programs &programs() const { return m_programs; }

    // The records a list shows for a search text, in reading order: those with a display name
    // that contains the text in any letter case (every one with a display name for an empty
    // text). Entries without a display name are never shown, whatever else they hold.
    std::vector<reference_checks::InstalledProgram *> listed(const QString &filter) const;
    static bool isListed(const reference_checks::InstalledProgram &program, const QString &filter);

    enum class Match { Found, NotFound, Ambiguous };
    // The record of an entry named by its full key path (in any letter case, short hive names
    // allowed) or by its key name where only one entry has that name.
    Match find(const QString &keyOrName, reference_checks::InstalledProgram *&program) const;

    // The program's estimated size in bytes; 0 when unknown. 64-bit, so sizes of 2 GB and more
    // are right.
    static qint64 sizeInBytes(const reference_checks::InstalledProgram &program);
    // The size text of a list row: empty when the size is unknown.
    static QString sizeText(const reference_checks::InstalledProgram &program);

    // Runs the entry's uninstaller through Wine and waits, with no time limit, until it and every
    // process it started have ended, then reads the entry again: done only when it is gone;
    // otherwise stillInstalled, with the exit code in failure. A Windows Installer product is
    // removed with "msiexec /x". An entry without an uninstall command is cleared instead (after
    // a backup). A command that cannot be started leaves the entry as it is and says why. Blocks
    // the calling thread; safe on a worker thread while nothing else uses the record.
    static ProgramActionOutcome uninstall(const reference_checks::InstalledProgram &program);

    // Deletes the entry's key with everything below it, after a verified backup.
    static ProgramActionOutcome removeEntry(const reference_checks::InstalledProgram &program);

private:
    // Whether the entry's key still exists, asked of Wine while a Wine server runs.
    static bool entryStillThere(const platform::Machine &machine,
                                const reference_checks::InstalledProgram &program);

    Programs m_programs;
};
