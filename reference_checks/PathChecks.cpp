/*
 * Decides whether file, folder, command, shortcut and icon references taken from the registry
 * point at something on the current machine. It follows the Windows shell path functions and their
 * buffer sizes. Most checks first normalize the text: lower case, trimmed, unquoted and with
 * environment strings expanded. They then refuse invalid characters and sort the drive. A missing
 * drive fails, while a removable, network or CD-ROM drive counts as present without looking. Only
 * after that is the file system asked, then the search path for names without a drive. Texts that
 * do not fit the buffers give empty results rather than cut ones.
 */
#include "reference_checks/PathChecks.h"

#include <platform/Environment.h>
#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/PathNames.h>
#include <platform/SearchPath.h>
#include <platform/ShellFolders.h>
#include <platform/ShellLinks.h>

#include <QStringList>

#include <optional>

namespace reference_checks {

namespace {

// Windows' buffers: a text of 1,024 units for most steps, one path of 260 for search results and
// icon locations. Longer texts are refused, never cut: a cut path would name something else.
constexpr qsizetype textBuffer = 1024;
constexpr qsizetype pathBuffer = 260;

// Folder parts may hold separators and a drive's colon. The last name may not, so "c:\dir\a:b" is
// refused for its name alone.
const QString folderInvalid = QStringLiteral("*?<>|");
const QString nameInvalid = QStringLiteral("\\/:*?<>|");

// Every lookup below goes through the current machine's file system.
const platform::FileSystem &fileSystem()
{
    return platform::Machine::current().fileSystem();
}

bool entryExists(const QString &path)
{
    // An empty path is false without asking the file system.
    return !path.isEmpty() && fileSystem().entry(path.toStdU16String()).has_value();
}

bool isFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const std::optional<platform::DirectoryEntry> entry = fileSystem().entry(path.toStdU16String());
    return entry && entry->isDirectory();
}

bool isFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const std::optional<platform::DirectoryEntry> entry = fileSystem().entry(path.toStdU16String());
    // Anything the file system lists that is not a directory counts as a file.
    return entry && !entry->isDirectory();
}

bool isSeparator(QChar character)
{
    return character == QLatin1Char('\\') || character == QLatin1Char('/');
}

bool isAsciiLetter(QChar character)
{
    return (character >= QLatin1Char('a') && character <= QLatin1Char('z')) ||
           (character >= QLatin1Char('A') && character <= QLatin1Char('Z'));
}

// A path from a drive letter: SearchPathW would only test it again as it stands.
bool hasDrive(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':');
}

// The lower-cased, trimmed, unquoted and expanded form every check tests.
QString normalize(const QString &ref, bool lower = true)
{
    // Lowering happens before trimming, and the quotes come off before expansion. When expansion
    // does not fit the buffer the result is empty, which ends each check early.
    const QString trimmed = lower ? ref.toLower().trimmed() : ref.trimmed();
    return expandEnvStrings(unquotePath(trimmed));
}

// PathGetArgsW: the text after the first blank outside double quotes; empty when there is none.
qsizetype argumentsStart(const QString &text)
{
    // Only a space ends the program here, not a tab. For "c:\p f\a.exe" /s the quoted blank is
    // skipped, and the result is the index of the slash.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (text.at(i) == QLatin1Char(' ') && !quoted)
            return i + 1;
    }
    return text.size();
}

} // namespace

QString unquotePath(const QString &text)
{
    // A lone quote both starts and ends the text, so it unquotes to an empty string.
    if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.size() >= 2 ? text.mid(1, text.size() - 2) : QString();
    return text;
}

QString expandEnvStrings(const QString &text)
{
    // Without a % nothing is expanded, but the length limit still holds: at most 1,023 units,
    // leaving room for the terminating NUL.
    if (!text.contains(QLatin1Char('%')))
        return text.size() < textBuffer ? text : QString();
    const QString expanded = QString::fromStdU16String(
            platform::Machine::current().environment().expand(text.toStdU16String()));
    return expanded.size() < textBuffer ? expanded : QString();
}

QString longPathName(const QString &path)
{
    if (path.isEmpty() || path.size() >= textBuffer)
        return {};
    const std::optional<std::u16string> longPath =
            platform::Machine::current().pathNames().longPathName(path.toStdU16String());
    // A path with no long form gives an empty string, as does one too long for the buffer.
    if (!longPath || longPath->size() >= static_cast<std::size_t>(textBuffer))
        return {};
    return QString::fromStdU16String(*longPath);
}

QString specialFolderPath(int csidl)
{
    const std::optional<std::u16string> folder =
            platform::Machine::current().shellFolders().folder(csidl);
    if (!folder || folder->size() >= pathBuffer)
        return {};
    return QString::fromStdU16String(*folder);
}

bool searchPathFor(const QString &name, const QString &folders, QString &found)
{
    // found is cleared first, so every false return leaves it empty. isOnSearchPath passes no
    // folders.
    found.clear();
    if (name.isEmpty() || name.size() >= pathBuffer || folders.size() >= textBuffer)
        return false;
    const std::optional<std::u16string> path = platform::Machine::current().searchPath().find(
            name.toStdU16String(), folders.toStdU16String());
    if (!path || path->size() >= static_cast<std::size_t>(pathBuffer))
        return false;
    found = QString::fromStdU16String(*path);
    return true;
}

bool isOnSearchPath(const QString &name)
{
    QString found;
    return searchPathFor(name, QString(), found);
}

bool isInFolders(const QString &name, const QString &folders)
{
    QString found;
    return searchPathFor(name, folders, found);
}

DriveClass classifyDrive(const QString &path)
{
    // Only the colon's position marks a drive path. "1:\x" has no letter and so counts as missing.
    // Fixed and RAM drives fall through to checkable.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) {
        if (!isAsciiLetter(path.at(0)))
            return DriveClass::DriveMissing;
        switch (fileSystem().driveType(path.at(0).toUpper().unicode())) {
        case platform::DriveType::Unknown:
        case platform::DriveType::NoRootDirectory:
            return DriveClass::DriveMissing;
        case platform::DriveType::Removable:
        case platform::DriveType::Remote:
        case platform::DriveType::CdRom:
            return DriveClass::DriveUncheckable;
        case platform::DriveType::Fixed:
        case platform::DriveType::RamDisk:
            break;
        }
        return DriveClass::DriveCheckable;
    }
    // A share, \\server\share: a network drive.
    if (path.size() > 2 && path.startsWith(QLatin1StringView("\\\\")) && !isSeparator(path.at(2)))
        return DriveClass::DriveUncheckable;
    return DriveClass::DriveCheckable;
}

int findInvalidFolderChar(const QString &text)
{
    // The first invalid character in the set's order wins, not the earliest in the text. "a|b*"
    // gives 3, the '*', because '*' is tried before '|'.
    for (const QChar character : folderInvalid) {
        const qsizetype position = text.indexOf(character);
        if (position >= 0)
            return static_cast<int>(position);
    }
    return -1;
}

int findInvalidNameChar(const QString &text)
{
    for (const QChar character : nameInvalid) {
        const qsizetype position = text.indexOf(character);
        if (position >= 0)
            return static_cast<int>(position);
    }
    return -1;
}

bool hasInvalidPathChars(const QString &path)
{
    // Only the last backslash splits the folder from the name. A text without one is treated as
    // all folder, so "c:/windows/x.exe" passes the colon and slashes.
    const qsizetype separator = path.lastIndexOf(QLatin1Char('\\'));
    const QString folder = separator >= 0 ? path.left(separator) : path;
    const QString name = separator >= 0 ? path.mid(separator + 1) : QString();
    if (findInvalidFolderChar(folder) != -1)
        return true;
    return !name.isEmpty() && findInvalidNameChar(name) != -1;
}

bool isAllDigits(const QString &text)
{
    // An empty text has no non-digit and gives true. isDigit also accepts non-ASCII digits.
    for (const QChar character : text) {
        if (!character.isDigit())
            return false;
    }
    return true;
}

FileRefFinding findFileRef(const QString &ref)
{
    FileRefFinding finding;
    if (ref.isEmpty())
        return finding;
    // When the input or its normalized form is empty, the finding keeps its initial verdict.
    finding.normalized = normalize(ref);
    const QString &text = finding.normalized;
    if (text.isEmpty())
        return finding;
    if (hasInvalidPathChars(text)) {
        finding.verdict = FileRefFinding::InvalidCharacters;
        return finding;
    }
    switch (classifyDrive(text)) {
    case DriveClass::DriveMissing:
        finding.verdict = FileRefFinding::DriveMissing;
        return finding;
    case DriveClass::DriveUncheckable:
        finding.verdict = FileRefFinding::DriveUncheckable;
        return finding;
    case DriveClass::DriveCheckable:
        break;
    }
    // The length test comes before the lookup, so a text too long for the buffer is never looked
    // up and falls to the search path or NotFound.
    if (text.size() < textBuffer && entryExists(text)) {
        finding.verdict = FileRefFinding::Found;
        finding.found = text;
        return finding;
    }
    // Only a name without a drive letter is searched for, such as notepad.exe. c:\x.exe is not
    // searched again.
    if (!hasDrive(text) && searchPathFor(text, QString(), finding.found)) {
        finding.verdict = FileRefFinding::FoundOnSearchPath;
        return finding;
    }
    finding.verdict = FileRefFinding::NotFound;
    return finding;
}

QString fileRefVerdictText(FileRefFinding::Verdict verdict)
{
    switch (verdict) {
    case FileRefFinding::Empty:
        return QStringLiteral("the reference is empty");
    case FileRefFinding::InvalidCharacters:
        return QStringLiteral("the reference holds characters no file name can have");
    case FileRefFinding::DriveMissing:
        return QStringLiteral("the drive does not exist");
    case FileRefFinding::DriveUncheckable:
        return QStringLiteral("the drive is removable, a network drive or a CD-ROM drive, so it "
                              "counts as present without looking");
    case FileRefFinding::Found:
        return QStringLiteral("found");
    case FileRefFinding::FoundOnSearchPath:
        return QStringLiteral("found on the search path");
    case FileRefFinding::NotFound:
        return QStringLiteral("not found");
    }
    return {};
}

bool fileRefExists(const QString &ref)
{
    return findFileRef(ref).present();
}

bool folderRefExists(const QString &ref)
{
    if (ref.isEmpty())
        return false;
    const QString text = normalize(ref);
    if (text.isEmpty())
        return false;
    // Unlike findFileRef, the drive is sorted before characters are checked. A network folder with
    // odd characters therefore still counts as present.
    switch (classifyDrive(text)) {
    case DriveClass::DriveMissing:
        return false;
    case DriveClass::DriveUncheckable:
        return true;
    case DriveClass::DriveCheckable:
        break;
    }
    if (hasInvalidPathChars(text) || text.size() >= textBuffer)
        return false;
    if (isFolder(text))
        return true;
    // PathRemoveFileSpecW: the text before the last separator, keeping a root's own.
    qsizetype separator = -1;
    // A file reference whose parent folder exists also passes. "c:\games\x.exe" is true when
    // c:\games is a folder.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (isSeparator(text.at(i))) {
            separator = i;
            break;
        }
    }
    if (separator < 0)
        return false;
    QString parent = text.left(separator);
    // "c:\x" gives the parent "c:", which becomes the root "c:\". For text "c:\" the parent equals
    // the text, and the comparison stops the root from proving itself.
    if (parent.size() == 2 && parent.at(1) == QLatin1Char(':'))
        parent += QLatin1Char('\\');
    return parent != text && isFolder(parent);
}

bool commandTargetExists(const QString &cmd, QString &file, QString &args)
{
    return commandTargetExists(cmd, file, args, ResultCase::Lower);
}

bool commandTargetExists(const QString &cmd, QString &file, QString &args, ResultCase resultCase)
{
    file.clear();
    args.clear();
    const QString text = resultCase == ResultCase::Lower ? cmd.toLower().trimmed() : cmd.trimmed();
    if (text.isEmpty())
        return false;
    // Nothing is expanded or unquoted before the split. For "c:\p f\a.exe" /s, file keeps its
    // quotes and args is /s; fileRefExists unquotes the file later.
    const qsizetype start = argumentsStart(text);
    args = text.mid(start);
    // PathRemoveArgsW: the program part without the blank that ends it.
    file = start < text.size() ? text.left(start - 1) : text;
    if (file.isEmpty())
        return false;
    // Only the program is tested, so long arguments do not matter. A program text too long for
    // the buffer cannot be tested: unknown, which must never read as missing.
    if (file.size() >= textBuffer)
        return true;
    return fileRefExists(file);
}

bool splitCommandLine(const QString &cmd, QString &file, QString &args)
{
    return splitCommandLine(cmd, file, args, ResultCase::Lower);
}

bool splitCommandLine(const QString &cmd, QString &file, QString &args, ResultCase resultCase)
{
    file.clear();
    args.clear();
    const QString trimmed =
            resultCase == ResultCase::Lower ? cmd.toLower().trimmed() : cmd.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Unlike commandTargetExists, expansion and unquoting happen before the split. This handles
    // unquoted programs with blanks that are followed by switches.
    const QString text = expandEnvStrings(unquotePath(trimmed));
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return false;
    // The program path before the blank in front of the switch.
    const QString candidate = text.left(slash - 1);
    if (isFile(candidate)) {
        file = candidate;
        args = text.mid(slash);
        return true;
    }
    // Longer prefixes that take the "/" and the characters after it in, one at a time. Only a file
    // can be the program: a folder on the way ("c:/windows/" of "c:/windows/x.exe -y") is not.
    for (qsizetype length = slash + 1; length <= text.size(); ++length) {
        const QString prefix = text.left(length);
        if (isFile(prefix)) {
            file = prefix;
            args = text.mid(length).trimmed();
            return true;
        }
    }
    return false;
}

bool shortcutTargetExists(const QString &link, QString &target, QString &args)
{
    // On these early returns target and args are not cleared, so they keep what the caller passed
    // in.
    if (link.isEmpty() || link.size() >= pathBuffer)
        return false;
    const std::optional<platform::ShellLink> read =
            platform::Machine::current().shellLinks().read(link.toStdU16String());
    if (!read)
        return false;
    const QString path = expandEnvStrings(unquotePath(QString::fromStdU16String(read->targetPath)));
    // A missing target has no long form; the link's own text then shows what it points to.
    const QString longPath = longPathName(path);
    // target is set even when the check then fails. The caller can show what a broken link points
    // to.
    target = longPath.isEmpty() ? path : longPath;
    args = QString::fromStdU16String(read->arguments);
    return fileRefExists(target);
}

bool iconRefExists(const QString &ref)
{
    QString text = unquotePath(ref.trimmed().toLower());
    // A leading '@' is dropped, and "%1" stands for the file the icon belongs to, so it always
    // passes.
    if (text.startsWith(QLatin1Char('@')))
        text.remove(0, 1);
    if (text == QLatin1StringView("%1"))
        return true;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Only the part before the comma is tested. With "c:\a.exe",0 the first unquote does nothing
    // because the text ends in 0; fileRefExists later normalizes away the quotes.
    if (comma >= 0)
        return fileRefExists(text.left(comma));
    // PathParseIconLocationW: with no "," only its quotes go.
    if (text.size() >= pathBuffer)
        return false;
    // This second unquote handles a quoted path that sat behind an '@'.
    text = unquotePath(text);
    return !text.isEmpty() && fileRefExists(text);
}

} // namespace reference_checks
