#pragma once

#include <QString>

namespace reference_checks {

// Whether a reference that some program left behind (a file or folder path, a command line, a
// shortcut, an icon location) still points to something present on the current machine.
//
// A reference counts as present where its target cannot be examined (removable, network and
// CD-ROM drives) and as missing where the text cannot name a file at all (invalid characters, a
// drive that does not exist). The checks work on a lower-cased, trimmed copy of the reference with
// one pair of enclosing quotes removed and %VARIABLES% of the machine's Windows environment
// expanded; names are matched without regard to case, as Windows and Wine match them, whatever
// the host file system does. Free functions without state, safe on any thread.

// The text without one pair of enclosing double quotes; unchanged when it is not wholly enclosed.
QString unquotePath(const QString &text);

// The text with each %NAME% of a set variable of the machine's environment replaced by its value;
// empty when the result would not fit 1,023 characters.
QString expandEnvStrings(const QString &text);

// The long form of a path that may hold short (8.3) components, as the file system spells the
// components that exist; empty when the path does not exist.
QString longPathName(const QString &path);

// The path of a special folder by its CSIDL number (platform::csidl), without creating it; empty
// when the machine has none.
QString specialFolderPath(int csidl);

// Looks a name up as SearchPathW does with no default extension: in the ";"-separated folder list
// when it is not empty, otherwise in the system's search order (the system folder, the Windows
// folder, then the folders of the machine's PATH). An absolute path is looked up as it stands. On
// success found is the path and the result true; otherwise found is empty.
bool searchPathFor(const QString &name, const QString &folders, QString &found);
bool isOnSearchPath(const QString &name);
bool isInFolders(const QString &name, const QString &folders);

enum class DriveClass {
    DriveCheckable,   // a fixed drive or RAM disk, or the text has no recognisable root
    DriveMissing,     // the drive's type cannot be told or its root directory does not exist
    DriveUncheckable, // a removable, network or CD-ROM drive: its contents are not examined
};

// The class of the drive a path lies on ("c:\...", "c:", or a share "\\server\share\...").
DriveClass classifyDrive(const QString &path);

// The position of an invalid character of a folder part ("*", "?", "<", ">", "|"), or of a file
// name ("\", "/", ":" and the folder part's set); -1 when there is none. The position is that of
// the first invalid character of the set found, taken in that order, not always the leftmost:
// compare it with -1 only.
int findInvalidFolderChar(const QString &text);
int findInvalidNameChar(const QString &text);

// True when the folder part (before the last "\") has an invalid folder character or the name
// after it an invalid name character. A path written with "/" only is judged as a folder part.
bool hasInvalidPathChars(const QString &path);

// True when every character is a decimal digit; true for the empty text.
bool isAllDigits(const QString &text);

// Whether a file reference names something present: on an uncheckable drive, as a file or folder,
// or, for a name without a drive, on the system's search path.
bool fileRefExists(const QString &ref);

// Whether a folder reference names a folder present, or something inside one: a missing file or
// subfolder in an existing folder counts as present.
bool folderRefExists(const QString &ref);

// The case of the file and argument texts that the command-line checks give back.
enum class ResultCase {
    Lower,     // lower-cased, as the checks work (for the registry cleaner's comparisons)
    AsWritten, // as the command line holds it (for callers that show or write it back)
};

// Splits a command line the shell's way (the program ends at the first blank outside double
// quotes) and tests the program with fileRefExists. file is the program part with its quotes,
// args the text after the blank that ends it; both are set whatever the result, and are empty
// when the command line is. The arguments may be of any length; a program part too long for
// Windows' 1,024-unit buffer cannot be tested and counts as present, never as missing.
bool commandTargetExists(const QString &cmd, QString &file, QString &args);
bool commandTargetExists(const QString &cmd, QString &file, QString &args, ResultCase resultCase);

// Splits a command line whose program path is not quoted and may hold blanks, at the last "/" by
// probing the file system: the longest program path that exists before that switch (the quotes
// removed and the environment expanded) becomes file, the rest args. False, with both empty, when
// the text has no "/" after its first character or no probe finds a file.
bool splitCommandLine(const QString &cmd, QString &file, QString &args);
bool splitCommandLine(const QString &cmd, QString &file, QString &args, ResultCase resultCase);

// Reads a shell link (.lnk) and tests its target with fileRefExists. When the link reads, target
// is its path in the case the link holds (the long form when the target exists) and args its
// arguments; when it does not read, both keep the values passed in and the result is false.
bool shortcutTargetExists(const QString &link, QString &target, QString &args);

// Tests an icon location: a file, a file followed by "," and an icon index, a resource reference
// beginning with "@", or the placeholder "%1" (the file's own icon, always present).
bool iconRefExists(const QString &ref);

// How fileRefExists came to its verdict, for telling a user why a reference counts as missing.
struct FileRefFinding
{
    enum Verdict {
        Empty, // nothing to test (empty, blanks only, or the expansion was too long)
        InvalidCharacters,
        DriveMissing,
        DriveUncheckable, // present without looking
        Found,            // the file or folder exists at the path
        FoundOnSearchPath,
        NotFound,
    };

    Verdict verdict = Empty;
    QString normalized; // the reference lower-cased, trimmed, unquoted and expanded
    QString found;      // the path found: the normalized text, or where the search found it

    bool present() const
    {
        return verdict == DriveUncheckable || verdict == Found || verdict == FoundOnSearchPath;
    }
};

// Runs fileRefExists's steps and tells what each found.
FileRefFinding findFileRef(const QString &ref);

// A short English sentence for a verdict, for the command line ("the drive does not exist").
QString fileRefVerdictText(FileRefFinding::Verdict verdict);

} // namespace reference_checks
