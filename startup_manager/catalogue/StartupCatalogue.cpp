#include "StartupCatalogue.h"

#include <reference_checks/PathChecks.h>
#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>
#include <reference_checks/RunKeys.h>

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/Programs.h>
#include <platform/Registry.h>
#include <platform/ShellFolders.h>
#include <platform/ShellLinks.h>

#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

using Kind = StartupSection::Kind;
using Status = StartupOutcome::Status;

const QString linkSuffix = QStringLiteral(".lnk");
const QString hiddenName = QStringLiteral("qupdate");

StartupOutcome outcome(Status status, const QString &detail = QString())
{
    return {status, detail};
}

std::u16string toU16(const QString &text)
{
    return text.toStdU16String();
}

QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('\\')) ? folder + name : folder + QLatin1Char('\\') + name;
}

const StartupEntry *findEntry(const StartupSection &section, const QString &name)
{
    const auto matches = [&](const StartupEntry &entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto found = std::find_if(section.entries.cbegin(), section.entries.cend(), matches);
    return found == section.entries.cend() ? nullptr : &*found;
}

QString readOnlyReason()
{
    return reference_checks::registryReadOnlyReason(platform::Machine::current().registry());
}

// Stores a command text in a value of an existing run key, keeping an expandable value
// expandable. Nothing is created: a missing key is reported.
// Whether the entry being written may replace a value of the same name. A new entry never does:
// the value there may be one the list hides (its program is missing), and it would be lost.
enum class Existing { Replace, Keep };

StartupOutcome writeRunValue(const QString &keyPath, const QString &name, const QString &text,
                             Existing existing)
{
    const QString reason = readOnlyReason();
    if (!reason.isEmpty())
        return outcome(Status::ReadOnly, reason);
    const RegistryPath path = parseRegistryPath(keyPath);
    std::unique_ptr<platform::RegistryKey> key;
    if (platform::Machine::current().registry().open(path.hive, toU16(path.subPath()), key) !=
        platform::RegistryStatus::Success)
        return outcome(Status::NoSuchKey, keyPath);
    platform::RegistryValue old;
    const bool exists = key->value(toU16(name), old) == platform::RegistryStatus::Success;
    if (exists && existing == Existing::Keep)
        return outcome(Status::Failed,
                       QStringLiteral("the key already holds a value named \"%1\"; edit that "
                                      "entry or choose another name")
                               .arg(name));
    const bool expandable = exists && old.type == platform::RegExpandSz;
    const platform::RegistryStatus status = key->setValue(
            toU16(name), platform::registryString(toU16(text), expandable ? platform::RegExpandSz
                                                                          : platform::RegSz));
    if (status != platform::RegistryStatus::Success)
        return outcome(Status::Failed, QStringLiteral("the registry answered with error %1")
                                               .arg(static_cast<int>(status)));
    return outcome(Status::Done);
}

// The program and arguments of a command line whose program is not found: a quoted program up to
// its closing quote, otherwise the text up to the first blank.
void splitMissingCommand(const QString &command, QString &path, QString &args)
{
    const QString text = command.trimmed();
    qsizetype end = -1;
    if (text.startsWith(QLatin1Char('"'))) {
        end = text.indexOf(QLatin1Char('"'), 1);
        end = end < 0 ? text.size() : end + 1;
    } else {
        end = text.indexOf(QLatin1Char(' '));
        end = end < 0 ? text.size() : end;
    }
    path = text.left(end);
    args = text.mid(end).trimmed();
}

bool isDriveLetter(QChar character)
{
    return (character >= QLatin1Char('a') && character <= QLatin1Char('z')) ||
           (character >= QLatin1Char('A') && character <= QLatin1Char('Z'));
}

} // namespace

QString StartupCatalogue::programPathProblem(const QString &path)
{
    const QString program = reference_checks::unquotePath(path.trimmed());
    if (program.isEmpty())
        return QStringLiteral("no program was given");
    // A quote inside would end the quoted program early and make the rest arguments.
    for (const QChar character : program) {
        if (QStringView(u"\"*?<>|").contains(character) || character.unicode() < 0x20)
            return QStringLiteral("the program path must not hold \" * ? < > | or control "
                                  "characters: %1")
                    .arg(path);
    }
    const bool onDrive = program.size() >= 3 && isDriveLetter(program.at(0)) &&
                         program.at(1) == QLatin1Char(':') &&
                         (program.at(2) == QLatin1Char('\\') || program.at(2) == QLatin1Char('/'));
    const bool onShare = program.startsWith(QLatin1StringView("\\\\"));
    // "%ProgramFiles%\..." names a full path once Windows has expanded it.
    const bool fromVariable =
            program.startsWith(QLatin1Char('%')) && program.indexOf(QLatin1Char('%'), 1) > 1;
    if (!onDrive && !onShare && !fromVariable)
        return QStringLiteral("the program must be a full Windows path such as "
                              "C:\\Folder\\Program.exe, not %1")
                .arg(path);
    return {};
}

QStringList StartupCatalogue::runKeySections()
{
    return reference_checks::startupRunKeys();
}

QStringList StartupCatalogue::folderSections()
{
    if (!platform::Machine::hasCurrent())
        return {QString(), QString()};
    return {reference_checks::specialFolderPath(platform::csidl::Startup),
            reference_checks::specialFolderPath(platform::csidl::CommonStartup)};
}

QList<StartupSection> StartupCatalogue::load()
{
    QList<StartupSection> sections;
    for (const QString &keyPath : runKeySections()) {
        StartupSection section = loadRunKeySection(keyPath);
        if (!section.entries.isEmpty())
            sections.append(std::move(section));
    }
    for (const QString &folderPath : folderSections())
        sections.append(loadFolderSection(folderPath));
    return sections;
}

StartupSection StartupCatalogue::loadRunKeySection(const QString &keyPath)
{
    StartupSection section{Kind::RunKey, keyPath, {}};
    if (keyPath.isEmpty() || !platform::Machine::hasCurrent())
        return section;
    const reference_checks::RegistryKey key(keyPath);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return section;
    for (const QString &name : key.childKeys()) {
        // Only string values hold command lines; the bytes of other types are no text.
        const QVariant value = key.value(name);
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString command = value.toString();
        if (command.isEmpty())
            continue;
        QString path;
        QString args;
        bool missing = false;
        if (!reference_checks::commandTargetExists(command, path, args,
                                                   reference_checks::ResultCase::AsWritten) &&
            !reference_checks::splitCommandLine(command, path, args,
                                                reference_checks::ResultCase::AsWritten)) {
            missing = true;
            splitMissingCommand(command, path, args);
        }
        if (isHiddenName(name, Kind::RunKey))
            continue;
        section.entries.append({name, path, args, missing});
    }
    return section;
}

StartupSection StartupCatalogue::loadFolderSection(const QString &folderPath)
{
    StartupSection section{Kind::Folder, folderPath, {}};
    if (folderPath.isEmpty() || !platform::Machine::hasCurrent())
        return section;
    const std::unique_ptr<platform::Folder> folder =
            platform::Machine::current().fileSystem().openFolder(toU16(folderPath));
    if (!folder)
        return section;
    for (const platform::DirectoryEntry &listed : folder->list(u"*")) {
        const QString name = QString::fromStdU16String(listed.name);
        if (listed.isDirectory() || !name.endsWith(linkSuffix, Qt::CaseInsensitive))
            continue;
        QString target;
        QString args;
        const bool found =
                reference_checks::shortcutTargetExists(joinPath(folderPath, name), target, args);
        if (isHiddenName(name, Kind::Folder))
            continue;
        section.entries.append({name, target, args, !found});
    }
    return section;
}

std::optional<StartupSection> StartupCatalogue::findSection(const QString &text)
{
    if (!platform::Machine::hasCurrent())
        return std::nullopt;
    QString wanted = text.trimmed();
    while (wanted.size() > 1 && wanted.endsWith(QLatin1Char('\\')))
        wanted.chop(1);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const QString &keyPath : runKeySections()) {
        if (keyPath.compare(wanted, Qt::CaseInsensitive) == 0)
            return loadRunKeySection(keyPath);
    }
    for (const QString &folderPath : folderSections()) {
        if (!folderPath.isEmpty() && folderPath.compare(wanted, Qt::CaseInsensitive) == 0)
            return loadFolderSection(folderPath);
    }
    return std::nullopt;
}

bool StartupCatalogue::isHiddenName(const QString &name, StartupSection::Kind kind)
{
    QString bareName = name;
    if (kind == Kind::Folder && bareName.endsWith(linkSuffix, Qt::CaseInsensitive))
        bareName.chop(linkSuffix.size());
    return bareName.compare(hiddenName, Qt::CaseInsensitive) == 0;
}

QString StartupCatalogue::commandText(const QString &path, const QString &args)
{
    const QString program =
            path.startsWith(QLatin1Char('"')) ? path : QLatin1Char('"') + path + QLatin1Char('"');
    return program + QLatin1Char(' ') + args;
}

std::optional<QString> StartupCatalogue::storedCommand(const QString &section, const QString &name)
{
    const std::optional<StartupSection> found = findSection(section);
    if (!found || found->kind != Kind::RunKey)
        return std::nullopt;
    const QVariant value = reference_checks::RegistryKey(found->text).value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

StartupOutcome StartupCatalogue::add(const QString &section, const QString &name,
                                     const QString &path, const QString &args, bool replace)
{
    const std::optional<StartupSection> found = findSection(section);
    if (!found)
        return outcome(Status::UnknownSection, section);
    if (found->kind != Kind::RunKey)
        return outcome(Status::Failed,
                       QStringLiteral("new entries go into run keys, not into Startup folders"));
    if (const QString problem = programPathProblem(path); !problem.isEmpty())
        return outcome(Status::Failed, problem);
    return writeRunValue(found->text, name, commandText(path, args),
                         replace ? Existing::Replace : Existing::Keep);
}

StartupOutcome StartupCatalogue::edit(const QString &section, const QString &name,
                                      const QString &path, const QString &args)
{
    const std::optional<StartupSection> found = findSection(section);
    if (!found)
        return outcome(Status::UnknownSection, section);
    const StartupEntry *entry = findEntry(*found, name);
    if (!entry)
        return outcome(Status::NoSuchEntry, name);
    if (const QString problem = programPathProblem(path); !problem.isEmpty())
        return outcome(Status::Failed, problem);
    if (found->kind == Kind::RunKey)
        return writeRunValue(found->text, entry->name, commandText(path, args), Existing::Replace);

    // A link keeps its working folder, icon and description; only what it starts changes.
    const platform::ShellLinks &links = platform::Machine::current().shellLinks();
    const std::u16string linkPath = toU16(joinPath(found->text, entry->name));
    std::optional<platform::ShellLink> link = links.read(linkPath);
    if (!link)
        return outcome(Status::Failed, QStringLiteral("the link cannot be read"));
    link->targetPath = toU16(reference_checks::unquotePath(path.trimmed()));
    link->arguments = toU16(args);
    if (!links.write(linkPath, *link))
        return outcome(Status::Failed,
                       QStringLiteral("the link cannot be written; its program must be a full "
                                      "Windows path such as C:\\Folder\\Program.exe"));
    return outcome(Status::Done);
}

StartupOutcome StartupCatalogue::remove(const QString &section, const QString &name)
{
    const std::optional<StartupSection> found = findSection(section);
    if (!found)
        return outcome(Status::UnknownSection, section);
    const StartupEntry *entry = findEntry(*found, name);
    if (!entry)
        return outcome(Status::NoSuchEntry, name);

    if (found->kind == Kind::Folder) {
        if (!platform::Machine::current().fileSystem().recycleFile(
                    toU16(joinPath(found->text, entry->name))))
            return outcome(Status::Failed,
                           QStringLiteral("the link could not be moved to the trash"));
        return outcome(Status::Done);
    }

    const QString reason = readOnlyReason();
    if (!reason.isEmpty())
        return outcome(Status::ReadOnly, reason);
    const reference_checks::RegistryDeletionOutcome deleted = reference_checks::deleteWithBackup(
            {reference_checks::RegistryDeletion::value(found->text, entry->name)},
            QStringLiteral("startup"));
    if (!deleted.failure.isEmpty())
        return outcome(Status::BackupFailed, deleted.failure);
    if (!deleted.allGone())
        return outcome(Status::Failed, QStringLiteral("the value could not be deleted"));
    return outcome(Status::Done, deleted.backupFile);
}

StartupOutcome StartupCatalogue::run(const QString &path, const QString &args)
{
    if (path.isEmpty())
        return outcome(Status::NotStarted, QStringLiteral("no program was given"));
    return startDetached(commandText(path, args));
}

StartupOutcome StartupCatalogue::runEntry(const QString &section, const QString &name)
{
    const std::optional<StartupSection> found = findSection(section);
    if (!found)
        return outcome(Status::UnknownSection, section);
    const StartupEntry *entry = findEntry(*found, name);
    if (!entry)
        return outcome(Status::NoSuchEntry, name);
    if (entry->missing)
        return outcome(Status::NotStarted,
                       QStringLiteral("the program %1 is missing").arg(entry->path));
    if (found->kind == Kind::Folder)
        return run(entry->path, entry->args);
    // The value as it is stored, so that the program gets exactly what Windows would give it.
    const QVariant value = reference_checks::RegistryKey(found->text).value(entry->name);
    if (value.typeId() != QMetaType::QString)
        return outcome(Status::NoSuchEntry, name);
    return startDetached(value.toString());
}

StartupOutcome StartupCatalogue::startDetached(const QString &commandLine)
{
    if (!platform::Machine::hasCurrent())
        return outcome(Status::NotStarted, QStringLiteral("no Wine prefix is open"));
    // The program takes its arguments apart from the command line itself, as on Windows.
    const platform::ProgramRun started =
            platform::Machine::current().programs().startDetached(toU16(commandLine));
    if (!started.started)
        return outcome(Status::NotStarted, QString::fromStdU16String(started.error));
    return outcome(Status::Done);
}
