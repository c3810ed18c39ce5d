/*
 * Parses nimbra's command line and runs one command. runCommandLine finds the command word and
 * parses the global and command options together. It answers --version and --help itself;
 * otherwise it opens the prefix's machine and installs it as the current one. It then refuses a
 * damaged registry and runs the command with a CommandContext. A hidden `--complete LINE` call
 * goes instead to shell completion, which may itself run `prefixes --ids` through runCommandLine.
 * A command that reads the registry while a Wine server runs gets a notice, either on standard
 * error or inside its JSON object.
 */
#include "CommandLine.h"

#include "CheckCommand.h"
#include "Command.h"
#include "Completion.h"
#include "DiskCommand.h"
#include "InfoCommand.h"
#include "MachineCommand.h"
#include "PrefixesCommand.h"
#include "ProgramsCommand.h"
#include "ProgressLine.h"
#include "RegistryCommand.h"
#include "StartupCommand.h"

#include <RegistryCategory.h>

#include <platform/DefaultMachine.h>
#include <platform/Machine.h>
#include <platform/Registry.h>
#include <reference_checks/RegistryBackup.h>
#include <reference_checks/WineServerNotice.h>

#include <nimbra/Version.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString programName = QStringLiteral("nimbra");
const QString versionLine = QStringLiteral("Nimbra Cleaner " NIMBRA_VERSION);
// The hidden first argument of the completion script's calls: `nimbra --complete LINE`.
const QString completeArgument = QStringLiteral("--complete");

// A fresh set is built on each call; this order is the order of the general help's command list.
std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<DiskCommand>());
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<MachineCommand>());
    commands.push_back(std::make_unique<PrefixesCommand>());
    commands.push_back(std::make_unique<ProgramsCommand>());
    commands.push_back(std::make_unique<RegistryCommand>());
    commands.push_back(std::make_unique<StartupCommand>());
    return commands;
}

struct GlobalOptions
{
    // Its value, a folder or a prefix id, is handed unchanged to openMachine.
    QCommandLineOption prefix{
            QStringLiteral("prefix"),
            QStringLiteral("The Wine prefix, a folder or an id of `nimbra prefixes` (default: "
                           "WINEPREFIX, else ~/.wine)."),
            QStringLiteral("DIR|ID")};
    QCommandLineOption allPrefixes{QStringLiteral("all-prefixes"),
                                   QStringLiteral("Run on every found prefix (disk analyze, disk "
                                                  "clean).")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Machine-readable output.")};
    QCommandLineOption quiet{QStringLiteral("quiet"),
                             QStringLiteral("No progress line on the terminal.")};
    QCommandLineOption help{QStringLiteral("help"), QStringLiteral("Show this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Show the version.")};

    // The global options in the order the parser and completion receive them.
    QList<QCommandLineOption> all() const
    {
        return {prefix, allPrefixes, json, quiet, help, version};
    }
};

// The first argument that is not an option, skipping the value of --prefix; -1 when none.
qsizetype commandIndex(const QStringList &arguments)
{
    // Starts at 1 because index 0 is the program name. For example, in [nimbra, --prefix, /p,
    // disk], the value /p is skipped and index 3 is returned. `--prefix=/p` starts with a dash and
    // is passed over as one word.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--prefix")) {
            ++i;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')))
            return i;
    }
    return -1;
}

QString generalHelp(const std::vector<std::unique_ptr<Command>> &commands)
{
    QString text =
            QStringLiteral("Usage: %1 [--prefix DIR|ID | --all-prefixes] [--json] [--quiet] "
                           "COMMAND [ARGUMENTS]\n\n"
                           "%2 on the command line: the engines of the window, for scripts.\n\n"
                           "Commands:\n")
                    .arg(programName, versionLine);
    // Names are padded to 10 columns so that the summaries line up.
    for (const auto &command : commands)
        text += QStringLiteral("  %1  %2\n")
                        .arg(command->name().leftJustified(10), command->summary());
    text += QStringLiteral(
            "\nGlobal options:\n"
            "  --prefix DIR|ID  The Wine prefix: a folder, or an id that 'prefixes'\n"
            "                   lists (default: WINEPREFIX, else ~/.wine).\n"
            "  --all-prefixes   Each found prefix no Wine server runs for (disk).\n"
            "  --json           Machine-readable output.\n"
            "  --quiet          No progress line: long commands otherwise show one\n"
            "                   on standard error when it is a terminal.\n"
            "  --help           Show help; after a command, that command's help.\n"
            "  --version        Show the version.\n"
            "\nExit status:\n"
            "  0  Success.\n"
            "  1  The prefix cannot be used, or an operation failed.\n"
            "  2  The command line is wrong.\n");
    return text;
}

// The commands that read the registry; while Wine runs for the prefix, what they read may be old.
bool readsRegistry(const Command &command)
{
    // Matched by the command's name word, so a new command that reads the registry gets the Wine
    // notice only once its name is listed here.
    static const QStringList names = {QStringLiteral("registry"), QStringLiteral("programs"),
                                      QStringLiteral("startup")};
    return names.contains(command.name());
}

// Runs a command that reads the registry while a Wine server runs: says so on the error stream,
// or adds "wineRunning": true and the notice to a JSON object.
int runWhileWineRuns(const Command &command, CommandContext &context, QTextStream &out,
                     QTextStream &err)
{
    // The notice text is built from the Wine server's state as read at this moment.
    const QString notice = reference_checks::wineServerNotice(reference_checks::wineServerState());
    if (!context.json) {
        err << "nimbra: " << notice << '\n';
        err.flush();
        return command.run(context);
    }
    QString text;
    QTextStream buffer(&text);
    // The command writes its JSON into a string rather than to out, so that the object can be
    // extended before it reaches out. Its errors and progress still go to the real streams.
    CommandContext captured{context.parser, context.arguments, true,
                            buffer,         context.err,       context.progress};
    const int status = command.run(captured);
    buffer.flush();
    QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Only an object can take the two extra fields. For example, a JSON array or text that does
    // not parse is passed on unchanged, with the notice on standard error.
    if (document.isObject()) {
        QJsonObject object = document.object();
        object.insert(QStringLiteral("wineRunning"), true);
        object.insert(QStringLiteral("wineNotice"), notice);
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
    } else {
        // A list keeps its shape; the notice goes where a script's reader sees it.
        out << text;
        err << "nimbra: " << notice << '\n';
        err.flush();
    }
    return status;
}

int usageError(QTextStream &err, const QString &message)
{
    // For example, with message "no command given" it prints "nimbra: no command given" and then
    // the --help hint.
    err << programName << ": " << message << '\n' << "Try '" << programName << " --help'.\n";
    err.flush();
    return ExitUsage;
}

// The machine of the prefix that --prefix names, else the default one. Null, with the reason in
// `error`, when it cannot be used.
std::unique_ptr<platform::Machine> openMachine(const QString &prefixOption, std::string &prefix,
                                               std::string &error)
{
    // An empty --prefix value means the default location. prefix returns the location actually
    // tried, so the caller can name it in its error.
    prefix = prefixOption.isEmpty() ? platform::defaultMachineLocation()
                                    : prefixOption.toStdString();
    return platform::openDefaultMachine(prefix, &error);
}

// The ids of the prefixes that `nimbra prefixes` lists, when this build has that command.
QStringList prefixIds(const std::vector<std::unique_ptr<Command>> &commands)
{
    const QString prefixesCommand = QStringLiteral("prefixes");
    // Completion offers ids only when a command named prefixes is in the list; otherwise it offers
    // nothing.
    if (std::none_of(commands.begin(), commands.end(),
                     [&](const auto &command) { return command->name() == prefixesCommand; }))
        return {};
    QString text;
    QString ignored;
    QTextStream out(&text);
    QTextStream err(&ignored);
    // The ids alone: sizing every prefix would keep the shell waiting.
    if (runCommandLine({programName, prefixesCommand, QStringLiteral("--ids")}, out, err) !=
        ExitSuccess)
        return {};
    out.flush();
    QStringList ids = text.split(QLatin1Char('\n'));
    ids.removeAll(QString());
    return ids;
}

// Answers `nimbra --complete LINE`: one candidate word a line. Nothing on standard error: a
// completion that knows nothing leaves the shell to offer file names.
int complete(const QString &line, const std::vector<std::unique_ptr<Command>> &commands,
             const GlobalOptions &global, QTextStream &out)
{
    // Maps the option whose value is being completed, plus the words of the line, to its candidate
    // values. An option it does not know gets none.
    const auto values = [&](const QString &option, const QStringList &words) -> QStringList {
        if (option == global.prefix.names().first())
            return prefixIds(commands);
        if (option == QLatin1String("category")) {
            QStringList names;
            for (const RegistryCategory &category : RegistryCategories::all())
                names.append(QString::fromLatin1(category.name));
            return names;
        }
        if (option == QLatin1String("entry"))
            return diskEntryTexts();
        if (option != QLatin1String("item"))
            return {};
        // Item titles come from the prefix's machine: the one the line names, if any.
        QString prefixOption;
        // Scans every word but the last one, which is the word being completed. Both `--prefix
        // DIR` and `--prefix=DIR` count, and a later one wins. A `--prefix` whose value would be
        // the last word is ignored.
        for (qsizetype i = 1; i + 1 < words.size(); ++i) {
            if (words.at(i) == QLatin1String("--prefix") && i + 2 < words.size())
                prefixOption = words.at(i + 1);
            else if (words.at(i).startsWith(QLatin1String("--prefix=")))
                prefixOption = words.at(i).section(QLatin1Char('='), 1);
        }
        std::string prefix;
        std::string error;
        // Installed as the process's current machine because diskItemTitles reads from it. A
        // prefix that cannot be opened offers no titles.
        std::unique_ptr<platform::Machine> machine = openMachine(prefixOption, prefix, error);
        if (!machine)
            return {};
        platform::Machine::install(std::move(machine));
        return diskItemTitles();
    };
    // completeLine calls values back for option values and decides the candidate words; each is
    // written on its own line.
    for (const QString &word : completeLine(line, commands, global.all(), values))
        out << word << '\n';
    out.flush();
    return ExitSuccess;
}

QString commandHelp(const Command &command)
{
    // The usage line shows only --prefix DIR, while the general help also shows ids and
    // --all-prefixes.
    QString text = QStringLiteral("Usage: %1 [--prefix DIR] [--json] [--quiet] %2")
                           .arg(programName, command.name());
    if (!command.synopsis().isEmpty())
        text += QLatin1Char(' ') + command.synopsis();
    text += QStringLiteral("\n\n%1.\n").arg(command.summary());
    if (!command.options().isEmpty())
        text += QStringLiteral("\nOptions:\n");
    for (const QCommandLineOption &option : command.options()) {
        // An option named a and b is shown as "--a, --b", followed by its value name when it has
        // one.
        QString names = QStringLiteral("--") + option.names().join(QStringLiteral(", --"));
        if (!option.valueName().isEmpty())
            names += QLatin1Char(' ') + option.valueName();
        text += QStringLiteral("  %1 %2\n").arg(names.leftJustified(20), option.description());
    }
    return text;
}

} // namespace

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   int errTerminalColumns)
{
    const std::vector<std::unique_ptr<Command>> commands = allCommands();
    const GlobalOptions global;

    // Only the exact shape `nimbra --complete LINE` is a completion call. Any other use of
    // --complete reaches the parser, which rejects it as an unknown option.
    if (arguments.size() == 3 && arguments.at(1) == completeArgument)
        return complete(arguments.at(2), commands, global, out);

    // The command is looked up before parsing so that its own options can be added to the parser.
    // An unknown word fails here, before any option is checked.
    const qsizetype index = commandIndex(arguments);
    const Command *command = nullptr;
    if (index >= 0) {
        for (const auto &candidate : commands) {
            if (candidate->name() == arguments.at(index))
                command = candidate.get();
        }
        if (!command)
            return usageError(err, QStringLiteral("unknown command '%1'").arg(arguments.at(index)));
    }

    QCommandLineParser parser;
    // A single-dash word such as "-json" is read like "--json".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(global.all());
    if (command)
        parser.addOptions(command->options());
    if (!parser.parse(arguments))
        return usageError(err, parser.errorText());

    // --version is answered first, even when a command or --help is also given.
    if (parser.isSet(global.version)) {
        out << versionLine << '\n';
        return ExitSuccess;
    }
    if (!command) {
        if (parser.isSet(global.help)) {
            out << generalHelp(commands);
            return ExitSuccess;
        }
        return usageError(err, QStringLiteral("no command given"));
    }

    QStringList positional = parser.positionalArguments();
    // The parser's positional list starts with the command word that commandIndex found, so
    // dropping it leaves just the command's arguments.
    positional.removeFirst(); // the command's own name
    if (parser.isSet(global.help)) {
        out << commandHelp(*command);
        return ExitSuccess;
    }

    const bool json = parser.isSet(global.json);
    ProgressLine progress(err, errTerminalColumns);
    // The line is for a person watching a terminal; JSON output is for a program.
    if (json || parser.isSet(global.quiet))
        progress.turnOff();
    CommandContext context{parser, positional, json, out, err, progress};
    // Runs over all prefixes, or a command that needs no machine, skip opening a machine and the
    // registry damage check.
    if (parser.isSet(global.allPrefixes) || !command->needsMachine()) {
        // Checked only in this branch, which --all-prefixes always enters, so the two options
        // together are refused here.
        if (parser.isSet(global.allPrefixes) && parser.isSet(global.prefix))
            return usageError(err,
                              QStringLiteral("--prefix and --all-prefixes do not go together"));
        const int status = parser.isSet(global.allPrefixes) ? runOnAllPrefixes(*command, context)
                                                            : command->run(context);
        progress.clear();
        out.flush();
        err.flush();
        return status;
    }

    std::string prefix;
    std::string error;
    std::unique_ptr<platform::Machine> machine =
            openMachine(parser.value(global.prefix), prefix, error);
    if (!machine) {
        err << programName << ": cannot use the Wine prefix " << QString::fromStdString(prefix)
            << ": " << QString::fromStdString(error) << '\n';
        err.flush();
        return ExitFailure;
    }
    // Installed before the damage check and the command, both of which reach it through
    // Machine::current().
    platform::Machine::install(std::move(machine));

    // Every command but the machine's description reads the registry; none may act on part of it.
    if (command->name() != QLatin1StringView("machine")) {
        if (const platform::RegistryDamage damage =
                    platform::Machine::current().registry().damage();
            damage.damaged()) {
            err << programName << ": " << reference_checks::registryDamageText(damage) << ".\n";
            err.flush();
            return ExitFailure;
        }
    }

    // The Wine server state is asked for only when a registry-reading command runs. For example,
    // `nimbra registry scan` with a server running goes through runWhileWineRuns.
    const int status = readsRegistry(*command) && reference_checks::wineServerState().running
                               ? runWhileWineRuns(*command, context, out, err)
                               : command->run(context);
    // The progress line is cleared before the final flushes, so it does not remain on the terminal
    // after the command's output.
    progress.clear();
    out.flush();
    err.flush();
    return status;
}
