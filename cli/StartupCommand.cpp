/*
 * Carries out the startup command. run takes the first argument as the action, checks the argument
 * count and the --yes flag, then calls the matching StartupCatalogue function. Each catalogue call
 * returns a StartupOutcome, and finish turns it into a line on out or err plus an exit code. list
 * reads the catalogue itself and prints it as JSON or as indented text. Wrong command lines end in
 * usageError, which adds the help hint and returns ExitUsage.
 */
#include "StartupCommand.h"

#include <StartupCatalogue.h>

#include <platform/Text.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The same name registers the flag in options() and is tested with parser.isSet in run, so both
// places must use this one string.
const QString yesOption = QStringLiteral("yes");

// Every command-line mistake ends here, as does an unknown section reported by the catalogue: the
// message and a pointer to the help go to err.
int usageError(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n' << "Try 'nimbra startup --help'.\n";
    return ExitUsage;
}

// Puts outcome.detail into a sentence chosen by status; the empty return after the switch is
// reached only by a value that none of the cases name.
QString statusText(const StartupOutcome &outcome)
{
    using Status = StartupOutcome::Status;
    switch (outcome.status) {
    case Status::Done:
        return QStringLiteral("done");
    case Status::UnknownSection:
        return QStringLiteral("no such section: %1").arg(outcome.detail);
    case Status::NoSuchKey:
        return QStringLiteral("the key %1 does not exist; nothing was written").arg(outcome.detail);
    case Status::NoSuchEntry:
        return QStringLiteral("no listed entry named '%1' in that section").arg(outcome.detail);
    case Status::ReadOnly:
        return QStringLiteral("the registry cannot be changed now: %1").arg(outcome.detail);
    case Status::BackupFailed:
        return QStringLiteral("nothing was removed, because the backup failed: %1")
                .arg(outcome.detail);
    case Status::Failed:
        return QStringLiteral("the change could not be made: %1").arg(outcome.detail);
    case Status::NotStarted:
        return QStringLiteral("the program could not be started: %1").arg(outcome.detail);
    }
    return {};
}

// Reports an outcome; a section the catalogue does not know is a wrong command line.
int finish(CommandContext &context, const StartupOutcome &outcome, const QString &doneText)
{
    if (outcome.done()) {
        context.out << doneText << '\n';
        return ExitSuccess;
    }
    // Other failures print the sentence without the help hint and exit with ExitFailure.
    if (outcome.status == StartupOutcome::Status::UnknownSection)
        return usageError(context, statusText(outcome));
    context.err << "nimbra: " << statusText(outcome) << '\n';
    return ExitFailure;
}

int list(CommandContext &context)
{
    // In JSON the sections are flattened: each entry object repeats its section's text, so a
    // section without entries leaves no trace there, while the text form still prints its heading.
    const QList<StartupSection> sections = StartupCatalogue::load();
    if (context.json) {
        QJsonArray entries;
        for (const StartupSection &section : sections) {
            for (const StartupEntry &entry : section.entries)
                entries.append(QJsonObject{{QStringLiteral("section"), section.text},
                                           {QStringLiteral("name"), entry.name},
                                           {QStringLiteral("path"), entry.path},
                                           {QStringLiteral("args"), entry.args},
                                           {QStringLiteral("missing"), entry.missing}});
        }
        context.out << QJsonDocument(entries).toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }
    // One line per text, whatever it holds: control characters are written escaped.
    const auto line = [](const QString &text) {
        return QString::fromStdU16String(platform::printableName(text.toStdU16String()));
    };
    for (const StartupSection &section : sections) {
        context.out << line(section.text) << '\n';
        for (const StartupEntry &entry : section.entries) {
            context.out << "  " << line(entry.name) << '\n'
                        << "    path: " << line(entry.path)
                        << (entry.missing ? " (program missing)" : "") << '\n';
            // The text form leaves out the args line when it is empty, while the JSON form always
            // carries the args key.
            if (!entry.args.isEmpty())
                context.out << "    args: " << line(entry.args) << '\n';
        }
    }
    return ExitSuccess;
}

} // namespace

QString StartupCommand::synopsis() const
{
    return QStringLiteral("list | add SECTION NAME PATH [ARGS] | edit SECTION NAME PATH [ARGS] | "
                          "remove SECTION NAME --yes | run SECTION NAME");
}

QList<QCommandLineOption> StartupCommand::options() const
{
    // --yes is the only option, and run rejects it with any action but remove.
    return {QCommandLineOption(yesOption, QStringLiteral("Really remove (remove)."))};
}

int StartupCommand::run(CommandContext &context) const
{
    const QStringList &arguments = context.arguments;
    if (arguments.isEmpty())
        return usageError(context, QStringLiteral("no action given"));
    const QString action = arguments.first();
    // count leaves out the action itself: for add SECTION NAME PATH the list holds four strings
    // and count is 3.
    const qsizetype count = arguments.size() - 1;
    // This is checked before dispatch, so list --yes fails here rather than at list's own argument
    // check.
    if (context.parser.isSet(yesOption) && action != QLatin1String("remove"))
        return usageError(context, QStringLiteral("--yes goes with remove"));

    if (action == QLatin1String("list")) {
        if (count != 0)
            return usageError(context, QStringLiteral("list takes no arguments"));
        return list(context);
    }
    if (action == QLatin1String("add") || action == QLatin1String("edit")) {
        if (count < 3 || count > 4)
            return usageError(context,
                              QStringLiteral("%1 takes SECTION NAME PATH [ARGS]").arg(action));
        // arguments.at(1) is SECTION, 2 is NAME, 3 is PATH and 4 is the optional ARGS, which
        // becomes an empty string when absent.
        const QString &name = arguments.at(2);
        const QString &path = arguments.at(3);
        const QString args = count == 4 ? arguments.at(4) : QString();
        // An empty NAME or PATH is refused before the catalogue is touched; SECTION is passed on
        // as given.
        if (name.isEmpty() || path.isEmpty())
            return usageError(context, QStringLiteral("NAME and PATH must not be empty"));
        const StartupOutcome outcome =
                action == QLatin1String("add")
                        ? StartupCatalogue::add(arguments.at(1), name, path, args)
                        : StartupCatalogue::edit(arguments.at(1), name, path, args);
        // The success line shows the name and the command text that the catalogue builds from path
        // and args.
        return finish(
                context, outcome,
                QStringLiteral("%1: %2").arg(name, StartupCatalogue::commandText(path, args)));
    }
    if (action == QLatin1String("remove")) {
        if (count != 2)
            return usageError(context, QStringLiteral("remove takes SECTION NAME"));
        if (!context.parser.isSet(yesOption))
            return usageError(context, QStringLiteral("remove changes nothing without --yes"));
        const StartupOutcome outcome = StartupCatalogue::remove(arguments.at(1), arguments.at(2));
        // The text is built before the outcome is checked, but finish prints it only on success; a
        // non-empty detail is shown as the backup.
        QString doneText = QStringLiteral("removed %1").arg(arguments.at(2));
        if (!outcome.detail.isEmpty())
            doneText += QStringLiteral(" (backup: %1)").arg(outcome.detail);
        return finish(context, outcome, doneText);
    }
    if (action == QLatin1String("run")) {
        if (count != 2)
            return usageError(context, QStringLiteral("run takes SECTION NAME"));
        return finish(context, StartupCatalogue::runEntry(arguments.at(1), arguments.at(2)),
                      QStringLiteral("started %1").arg(arguments.at(2)));
    }
    // Any other first argument, including a misspelt action, is a usage error.
    return usageError(context, QStringLiteral("unknown action '%1'").arg(action));
}
