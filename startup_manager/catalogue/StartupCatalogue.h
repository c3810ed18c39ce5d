#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One startup entry as the catalogue lists it: a run-key value or a link of a Startup folder.
// The texts keep the letter case the registry or the link holds.
struct StartupEntry
{
    QString name; // the value name, or the link's file name with its ".lnk" extension
    QString path; // the program, with the quotes the command line gave it
    QString args; // the argument text after the program
    // The program is not found. Such an entry is listed so that it can be seen and removed; it is
    // never started.
    bool missing = false;

    bool operator==(const StartupEntry &) const = default;
};

// One place that holds startup entries: a run key, named by its key path, or a Startup folder,
// named by its Windows path.
struct StartupSection
{
    enum class Kind { RunKey, Folder };

    Kind kind = Kind::RunKey;
    QString text;
    QList<StartupEntry> entries;
};

// How a change or a start went. Everything but Done leaves the registry and the folders as they
// were.
struct StartupOutcome
{
    enum class Status {
        Done,
        UnknownSection, // the text names no section of the catalogue
        NoSuchKey,      // the run key does not exist; it is never created
        NoSuchEntry,    // no listed entry of that name in the section
        ReadOnly,       // the registry cannot be changed now (detail says why)
        BackupFailed,   // the backup of what was to be removed could not be written
        Failed,         // the change could not be made
        NotStarted,     // the program could not be started
    };

    Status status = Status::Done;
    QString detail; // for the user: why, or where the backup went

    bool done() const { return status == Status::Done; }
};

// The programs the machine starts at log-on: the values of sixteen run keys and the links of the
// two Startup folders. Every entry is listed, those whose program is not found marked missing,
// except one named "qupdate". The catalogue holds nothing between calls: every call reads the
// current machine.
class StartupCatalogue final
{
public:
    // The run-key sections, in the order they are read and offered for new entries.
    static QStringList runKeySections();

    // The user's Startup folder, then that of all users (empty texts when the machine has none).
    static QStringList folderSections();

    // Every section in catalogue order: run keys that have at least one listed entry, then the two
    // folder sections, which are always there.
    static QList<StartupSection> load();

    // The listed entries of one run key; none when the key cannot be opened.
    static StartupSection loadRunKeySection(const QString &keyPath);

    // The listed links of one folder, not recursive, in the order of the folder's listing.
    static StartupSection loadFolderSection(const QString &folderPath);

    // Which section a text names: a run key's path, matched without regard to case, or a Startup
    // folder. Empty for anything else.
    static std::optional<StartupSection> findSection(const QString &text);

    // Whether an entry of that name is never listed: "qupdate", or a link "qupdate.lnk".
    static bool isHiddenName(const QString &name, StartupSection::Kind kind);

    // The command text stored for a program and its arguments: the program in double quotes
    // unless it already begins with one, one blank, then the arguments (the blank also when they
    // are empty).
    static QString commandText(const QString &path, const QString &args);

    // Why a program path cannot be stored; empty when it can. It must be a full Windows path (from
    // a drive letter, a share or an environment variable), quoted or not, without '"', '*', '?',
    // '<', '>', '|' or control characters: a quote inside would make part of it arguments.
    static QString programPathProblem(const QString &path);

    // The command text a run key stores under a name, whatever the list shows of it; empty when
    // the section is no run key or holds no string value of that name.
    static std::optional<QString> storedCommand(const QString &section, const QString &name);

    // Stores a new run-key value. The key must already exist; a value of that name is replaced
    // only when asked to.
    static StartupOutcome add(const QString &section, const QString &name, const QString &path,
                              const QString &args, bool replace = false);

    // Rewrites an entry's program and arguments: the run-key value, or the link's target and
    // arguments.
    static StartupOutcome edit(const QString &section, const QString &name, const QString &path,
                               const QString &args);

    // Removes an entry: a run-key value after a backup of it, or a link, which goes to the trash
    // as the shell deletes it.
    static StartupOutcome remove(const QString &section, const QString &name);

    // Starts a program with its argument text, detached, as Windows starts the command line.
    static StartupOutcome run(const QString &path, const QString &args);

    // Starts a listed entry, detached: a run-key value's command line exactly as it is stored, a
    // link's target with its arguments.
    static StartupOutcome runEntry(const QString &section, const QString &name);

private:
    static StartupOutcome startDetached(const QString &commandLine);
};
