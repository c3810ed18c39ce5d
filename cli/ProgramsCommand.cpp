/*
 * Lists the programs that InstalledProgramList loads, runs one entry's uninstaller, or removes an
 * entry. run first checks the action, its argument count and the options each action allows, and
 * only then loads the list once. uninstall and remove first resolve KEY through findEntry. Each
 * helper writes either an indented JSON object or plain lines, and returns an exit status that run
 * passes on.
 */
#include "ProgramsCommand.h"

#include <InstalledProgramList.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString filterOption = QStringLiteral("filter");
const QString yesOption = QStringLiteral("yes");

const QString listAction = QStringLiteral("list");
const QString uninstallAction = QStringLiteral("uninstall");
const QString removeAction = QStringLiteral("remove");

int usageError(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n' << "Try 'nimbra programs --help'.\n";
    return ExitUsage;
}

// Unlike usageError, this adds no help pointer and returns ExitFailure, for a well-formed request
// that could not be carried out.
int failure(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n';
    return ExitFailure;
}

void writeJson(CommandContext &context, const QJsonObject &object)
{
    context.out << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

int list(CommandContext &context, const InstalledProgramList &programs, const QString &filter)
{
    // The listing holds pointers, so programs must stay alive while it is written; run keeps it on
    // its stack for that time.
    const std::vector<reference_checks::InstalledProgram *> listed = programs.listed(filter);
    if (context.json) {
        QJsonArray entries;
        for (const reference_checks::InstalledProgram *program : listed) {
            // estimatedSize is the byte size divided by 1024, so 5242880 bytes give 5120, while
            // size keeps the text the listing shows.
            entries.append(QJsonObject{
                    {QStringLiteral("key"), program->keyPath},
                    {QStringLiteral("displayName"), program->displayName},
                    {QStringLiteral("publisher"), program->publisher},
                    {QStringLiteral("displayVersion"), program->displayVersion},
                    {QStringLiteral("estimatedSize"),
                     InstalledProgramList::sizeInBytes(*program) / 1024},
                    {QStringLiteral("size"), InstalledProgramList::sizeText(*program)},
                    {QStringLiteral("uninstallString"), program->uninstallString},
            });
        }
        writeJson(context, QJsonObject{{QStringLiteral("programs"), entries},
                                       {QStringLiteral("count"), entries.size()}});
        return ExitSuccess;
    }
    // Prints a labelled line only when its value is not empty, with labels padded to 11 characters
    // so the values align.
    const auto field = [&](const char *label, const QString &text) {
        if (!text.isEmpty())
            context.out << "    " << QString::fromLatin1(label).leftJustified(11) << text << '\n';
    };
    for (const reference_checks::InstalledProgram *program : listed) {
        context.out << program->displayName << '\n';
        field("key", program->keyPath);
        field("publisher", program->publisher);
        field("version", program->displayVersion);
        field("size", InstalledProgramList::sizeText(*program));
        field("uninstall", program->uninstallString);
    }
    // For example, one entry ends the listing with 1 program, and none ends it with 0 programs.
    context.out << listed.size() << (listed.size() == 1 ? " program\n" : " programs\n");
    return ExitSuccess;
}

// The record KEY names, or the exit status when it names none or several.
int findEntry(CommandContext &context, const InstalledProgramList &programs, const QString &key,
              reference_checks::InstalledProgram *&program)
{
    // Found leaves program set and returns ExitSuccess, so run goes on only in that case.
    switch (programs.find(key, program)) {
    case InstalledProgramList::Match::Found:
        return ExitSuccess;
    case InstalledProgramList::Match::NotFound:
        // A name that matches nothing is a failure, while an ambiguous name is a usage error
        // because a more exact KEY can fix it.
        return failure(context, QStringLiteral("no uninstall entry is named '%1'").arg(key));
    case InstalledProgramList::Match::Ambiguous:
        break;
    }
    QStringList paths;
    // Collects the full key path of each record whose key name equals KEY regardless of case, so
    // the message offers paths that each pick exactly one record.
    for (const auto &candidate : programs.programs()) {
        if (candidate->keyName.compare(key, Qt::CaseInsensitive) == 0)
            paths.append(candidate->keyPath);
    }
    return usageError(context, QStringLiteral("several uninstall entries are named '%1'; give "
                                              "the full key path: %2")
                                       .arg(key, paths.join(QStringLiteral(", "))));
}

int uninstall(CommandContext &context, const reference_checks::InstalledProgram &program)
{
    reference_checks::UninstallLaunch launch;
    // Checks for an uninstall command before running anything, so an entry without one is refused
    // and pointed to programs remove.
    if (!program.uninstallLaunch(launch))
        return failure(context, QStringLiteral("%1 has no uninstall command: nothing to run; use "
                                               "programs remove")
                                        .arg(program.keyPath));
    const ProgramActionOutcome outcome = InstalledProgramList::uninstall(program);
    if (!outcome.failure.isEmpty())
        return failure(
                context,
                QStringLiteral("%1 was not uninstalled: %2").arg(program.keyPath, outcome.failure));
    if (context.json) {
        writeJson(context, QJsonObject{
                                   {QStringLiteral("key"), program.keyPath},
                                   {QStringLiteral("displayName"), program.displayName},
                                   {QStringLiteral("uninstalled"), true},
                                   {QStringLiteral("exitCode"), outcome.exitCode},
                           });
        return ExitSuccess;
    }
    // The command succeeds whatever code the uninstaller ended with; that code is only reported.
    context.out << program.keyPath << " uninstalled (the uninstaller ended with exit code "
                << outcome.exitCode << ").\n";
    return ExitSuccess;
}

int remove(CommandContext &context, const reference_checks::InstalledProgram &program)
{
    const ProgramActionOutcome outcome = InstalledProgramList::removeEntry(program);
    if (!outcome.failure.isEmpty())
        return failure(
                context,
                QStringLiteral("%1 was not removed: %2").arg(program.keyPath, outcome.failure));
    // The JSON always carries backup, empty when no backup was written; the text names the backup
    // only when there is one.
    if (context.json) {
        writeJson(context, QJsonObject{
                                   {QStringLiteral("key"), program.keyPath},
                                   {QStringLiteral("displayName"), program.displayName},
                                   {QStringLiteral("removed"), true},
                                   {QStringLiteral("backup"), outcome.backupFile},
                           });
        return ExitSuccess;
    }
    context.out << "Removed " << program.keyPath << '\n';
    if (!outcome.backupFile.isEmpty())
        context.out << "Backup: " << outcome.backupFile << '\n';
    return ExitSuccess;
}

} // namespace

QString ProgramsCommand::synopsis() const
{
    return QStringLiteral("list [--filter TEXT] | uninstall KEY --yes | remove KEY --yes");
}

QList<QCommandLineOption> ProgramsCommand::options() const
{
    return {
            QCommandLineOption(filterOption,
                               QStringLiteral("Only programs whose name contains TEXT (list)."),
                               QStringLiteral("TEXT")),
            QCommandLineOption(yesOption,
                               QStringLiteral("Really run the uninstaller or remove the entry.")),
    };
}

int ProgramsCommand::run(CommandContext &context) const
{
    // An action is required; there is no default listing.
    if (context.arguments.isEmpty())
        return usageError(context,
                          QStringLiteral("programs needs an action: list, uninstall or remove"));
    const QString action = context.arguments.first();
    const bool confirmed = context.parser.isSet(yesOption);
    const bool filtered = context.parser.isSet(filterOption);
    // Each branch rejects the argument counts and options its action does not take, all before the
    // list is loaded, so a usage error reads nothing.
    if (action == listAction) {
        if (context.arguments.size() != 1)
            return usageError(context, QStringLiteral("list takes no arguments"));
        if (confirmed)
            return usageError(context, QStringLiteral("--yes goes with uninstall and remove"));
    } else if (action == uninstallAction || action == removeAction) {
        if (context.arguments.size() != 2)
            return usageError(context, QStringLiteral("%1 needs one KEY").arg(action));
        if (filtered)
            return usageError(context, QStringLiteral("--filter goes with list"));
        // uninstall and remove both change the system, so without --yes they stop here.
        if (!confirmed) {
            return usageError(
                    context,
                    QStringLiteral("programs %1 changes nothing without --yes").arg(action));
        }
    } else {
        return usageError(context, QStringLiteral("unknown programs action '%1'").arg(action));
    }

    // Loaded only after validation. The list action then filters with the --filter value, which is
    // empty when the option is absent.
    InstalledProgramList programs;
    programs.load();
    if (action == listAction)
        return list(context, programs, context.parser.value(filterOption));

    reference_checks::InstalledProgram *program = nullptr;
    // A nonzero status from findEntry ends run with that status; otherwise program points at the
    // matched record.
    if (const int status = findEntry(context, programs, context.arguments.at(1), program))
        return status;
    return action == uninstallAction ? uninstall(context, *program) : remove(context, *program);
}
