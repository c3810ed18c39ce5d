#pragma once

#include <reference_checks/RegistryKey.h>

#include <QString>
#include <QStringList>

// Reading helpers shared by the category walks.
namespace RegistryWalkSupport {

// A value read as text: the text of a string value (the first string of a list); "" when the
// value is missing or holds no text.
QString textValue(const reference_checks::RegistryKey &key, const QString &name);

// A value read as a number: the number of a DWORD or QWORD value, or of a string that reads as
// one; 0 otherwise.
int numberValue(const reference_checks::RegistryKey &key, const QString &name);

// The text with which a value's data begins, up to its first NUL: string values as textValue(),
// binary data read as UTF-16 (the recent-documents lists keep the document's name so, followed by
// a shell item).
QString leadingText(const reference_checks::RegistryKey &key, const QString &name);

// True when the key has neither subkeys nor values (a default value that is set is a value).
bool isEmptyKey(const reference_checks::RegistryKey &key);

// Whether a file or folder is at a Windows path of the machine (no search, no expansion).
bool pathExists(const QString &windowsPath);

// Whether a folder is at a Windows path of the machine.
bool folderExists(const QString &windowsPath);

// Whether a command line starts a program that is present: the command as a file, as a program
// followed by arguments, or as an unquoted program path with blanks followed by switches. The
// program file itself must exist; its folder alone is not enough.
bool commandStartsSomething(const QString &command);

// Whether a stored command names a program that is missing. A command that begins with a
// placeholder ("%1", the document itself) names no program of its own and is never missing.
bool commandProgramMissing(const QString &command);

// Whether a folder named by an entry (quotes and the environment taken care of) is present
// itself; a missing folder inside an existing one counts as missing here.
bool folderItselfExists(const QString &folder);

// The two Software keys whose vendor subkeys the application walks examine.
extern const QStringList softwareRoots;

// Vendor keys below them that are never examined (so never reported empty), compared exactly.
// "Registered Applications" is the system's list of programs with registered capabilities, which
// a fresh system keeps empty.
extern const QStringList vendorKeysNotExamined;

// parent + "\" + name.
inline QString joinKey(const QString &parent, const QString &name)
{
    return parent + QLatin1Char('\\') + name;
}

} // namespace RegistryWalkSupport
