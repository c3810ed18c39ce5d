/*
 * Reads registry values and probes the current machine's file system for the category walks. The
 * value readers turn the QVariant a key returns into text or a number, and fall back to an empty
 * text or zero. leadingText decodes binary data as little-endian UTF-16 up to the first NUL. The
 * path and command checks all go through platform::Machine::current(). commandProgramMissing
 * builds on commandStartsSomething, which tries three readings of a command in turn.
 */
#include "RegistryWalkSupport.h"

#include <reference_checks/PathChecks.h>

#include <platform/FileSystem.h>
#include <platform/Machine.h>

#include <QByteArray>
#include <QStringList>
#include <QVariant>

namespace RegistryWalkSupport {

const QStringList softwareRoots = {
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"),
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE"),
};

const QStringList vendorKeysNotExamined = {
        QStringLiteral("Microsoft"),
        QStringLiteral("Policies"),
        QStringLiteral("Classes"),
        QStringLiteral("Printers"),
        QStringLiteral("Wow6432Node"),
        QStringLiteral("Registered Applications"),
        QStringLiteral("RegisteredApplications"),
};

// Any other type, such as a number or binary data, gives an empty text rather than a converted
// one.
QString textValue(const reference_checks::RegistryKey &key, const QString &name)
{
    const QVariant value = key.value(name);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList strings = value.toStringList();
        return strings.isEmpty() ? QString() : strings.first();
    }
    return {};
}

int numberValue(const reference_checks::RegistryKey &key, const QString &name)
{
    return key.value(name, 0).toInt();
}

QString leadingText(const reference_checks::RegistryKey &key, const QString &name)
{
    const QVariant value = key.value(name);
    // Data that is not binary, including a missing value, is read as text, so string values and
    // binary values share one caller.
    if (value.typeId() != QMetaType::QByteArray)
        return textValue(key, name);
    const QByteArray bytes = value.toByteArray();
    QString text;
    // Bytes are taken in pairs, low byte first, so 0x41 0x00 0x42 0x00 gives "AB". A trailing odd
    // byte is ignored, and data without a NUL is read to its end.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes.at(i)) |
                                                static_cast<unsigned char>(bytes.at(i + 1)) << 8);
        if (unit == u'\0')
            break;
        text.append(QChar(unit));
    }
    return text;
}

bool isEmptyKey(const reference_checks::RegistryKey &key)
{
    return key.childGroups().isEmpty() && key.childKeys().isEmpty();
}

bool pathExists(const QString &windowsPath)
{
    // An empty path never reaches the file system and counts as absent.
    if (windowsPath.isEmpty())
        return false;
    return platform::Machine::current()
            .fileSystem()
            .entry(windowsPath.toStdU16String())
            .has_value();
}

bool folderExists(const QString &windowsPath)
{
    if (windowsPath.isEmpty())
        return false;
    const auto entry =
            platform::Machine::current().fileSystem().entry(windowsPath.toStdU16String());
    return entry && entry->isDirectory();
}

bool commandStartsSomething(const QString &command)
{
    QString file;
    QString arguments;
    // The three tests run in order and stop at the first that succeeds. file and arguments are
    // only output slots, and their contents are discarded.
    return reference_checks::fileRefExists(command) ||
           reference_checks::commandTargetExists(command, file, arguments) ||
           reference_checks::splitCommandLine(command, file, arguments);
}

bool commandProgramMissing(const QString &command)
{
    const QString trimmed = command.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Only an opening quote is skipped, and only for this first-character test. So "%1" and a
    // quoted "%1" with switches count as placeholders, while %SystemRoot%\x.exe (no digit after %)
    // goes on to the existence test.
    const QString unquoted = trimmed.startsWith(QLatin1Char('"')) ? trimmed.mid(1) : trimmed;
    if (unquoted.startsWith(QLatin1Char('%')) && unquoted.size() > 1 && unquoted.at(1).isDigit())
        return false;
    return !commandStartsSomething(trimmed);
}

bool folderItselfExists(const QString &folder)
{
    QString path =
            reference_checks::expandEnvStrings(reference_checks::unquotePath(folder.trimmed()));
    while (path.size() > 3 && (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'))))
        path.chop(1);
    return folderExists(path);
}

} // namespace RegistryWalkSupport
