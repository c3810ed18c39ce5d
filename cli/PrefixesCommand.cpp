/*
 * Finds the Wine prefixes kept on this computer and lists them, moves one to the Trash, or runs
 * the disk command on each. list discovers the prefixes and reads each one's facts and folder
 * size. For every full prefix it installs the prefix as the current machine to analyse what the
 * default disk items would free, then sorts the rows largest first. remove looks up one prefix by
 * the given text and moves it to the Trash. runOnAllPrefixes installs each prefix's machine before
 * running the command on it, so both paths leave the last opened prefix installed.
 */
#include "PrefixesCommand.h"

#include <disk_cleaner/Catalogue.h>
#include <disk_cleaner/CleaningItems.h>
#include <disk_cleaner/ItemRun.h>
#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/TextPlugInfo.h>

#include <reference_checks/SizeText.h>

#include <platform/DefaultMachine.h>
#include <platform/Machine.h>
#include <platform/PrefixDiscovery.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

const QString idsOption = QStringLiteral("ids");
const QString yesOption = QStringLiteral("yes");
const QString removeAction = QStringLiteral("remove");

// Writes the message and a pointer to this command's help on err, and returns ExitUsage so callers
// can return it directly.
int usageError(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n' << "Try 'nimbra prefixes --help'.\n";
    return ExitUsage;
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// formatSizeText takes a signed qint64, so sizes are clamped to its maximum before the cast
// instead of turning negative. For example, 2^64-1 bytes prints as 2^63-1.
QString sizeText(std::uint64_t bytes)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    return reference_checks::formatSizeText(static_cast<qint64>(std::min(bytes, largest)));
}

// Maps the three-valued answer onto JSON: Unknown becomes null, Yes becomes true and No becomes
// false.
QJsonValue answer(platform::Answer value)
{
    if (value == platform::Answer::Unknown)
        return QJsonValue(QJsonValue::Null);
    return value == platform::Answer::Yes;
}

// applicationDirPath needs a QCoreApplication; without one, the folder is an empty string instead
// of a plug-ins path beside the program.
std::string plugInFolder()
{
    if (!QCoreApplication::instance())
        return {};
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/plug-ins")).toStdString();
}

void reportProblems(CommandContext &context, const platform::PrefixDiscovery &found)
{
    for (const std::string &problem : found.problems)
        context.err << "nimbra: " << text(problem) << '\n';
}

// One line of the listing. prefix points into the PrefixDiscovery that list holds, so a Row must
// not outlive it. cleanable stays empty when the prefix is not a full prefix or its machine cannot
// be opened.
struct Row
{
    const platform::FoundPrefix *prefix = nullptr;
    platform::PrefixFacts facts;
    std::uint64_t size = 0;
    std::optional<std::uint64_t> cleanable;
};

// Makes the prefix the current machine: the disk items read its registry through the current one.
std::optional<std::uint64_t> cleanableOf(const platform::FoundPrefix &prefix)
{
    if (!prefix.holdsPrefix)
        return std::nullopt;
    // A null error pointer drops the reason an open failed; the listing then simply shows no
    // cleanable figure for that prefix.
    std::unique_ptr<platform::Machine> machine = platform::openDefaultMachine(prefix.path, nullptr);
    if (!machine)
        return std::nullopt;
    // install replaces the current machine, and the analysis reads the newly installed one. The
    // prefix stays installed after this returns.
    platform::Machine::install(std::move(machine));
    return defaultCleanableBytes(platform::Machine::current());
}

int list(CommandContext &context)
{
    const platform::PrefixDiscovery found =
            platform::discoverPrefixes(platform::DiscoveryPlaces::fromEnvironment());
    reportProblems(context, found);
    // --ids returns before the folder sizes, facts and cleaning analyses below are computed.
    if (context.parser.isSet(idsOption)) {
        for (const platform::FoundPrefix &prefix : found.prefixes)
            context.out << text(prefix.id) << '\n';
        return ExitSuccess;
    }

    std::vector<std::string> folders;
    for (const platform::FoundPrefix &prefix : found.prefixes)
        folders.push_back(prefix.folder);
    // The loop below reads sizes[i] for found.prefixes[i], so it relies on getting back one size
    // per folder in the same order.
    const std::vector<std::uint64_t> sizes = platform::folderSizes(folders);
    std::vector<Row> rows;
    for (std::size_t i = 0; i < found.prefixes.size(); ++i) {
        Row row;
        row.prefix = &found.prefixes[i];
        row.facts = platform::readPrefixFacts(found.prefixes[i]);
        row.size = sizes[i];
        row.cleanable = cleanableOf(found.prefixes[i]);
        rows.push_back(std::move(row));
    }
    // Sorts the rows largest first. stable_sort keeps the discovery order among prefixes of equal
    // size.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.size > b.size; });

    if (context.json) {
        QJsonArray list;
        for (const Row &row : rows) {
            const platform::FoundPrefix &prefix = *row.prefix;
            QJsonArray userFiles;
            for (const platform::UserFile &file : row.facts.userFiles)
                userFiles.append(QJsonObject{{QStringLiteral("path"), text(file.path)},
                                             {QStringLiteral("bytes"), double(file.bytes)}});
            // Byte counts go in as doubles, which hold integers exactly only up to 2^53. lastUsed
            // is written as an ISO date-time in UTC, and cleanableBytes and lastUsed are null when
            // unknown.
            list.append(QJsonObject{
                    {QStringLiteral("id"), text(prefix.id)},
                    {QStringLiteral("name"), text(prefix.name)},
                    {QStringLiteral("source"),
                     QString::fromLatin1(prefixSourceName(prefix.source))},
                    {QStringLiteral("path"), text(prefix.path)},
                    {QStringLiteral("arch"), text(row.facts.arch)},
                    {QStringLiteral("windowsVersion"), text(row.facts.windowsVersion)},
                    {QStringLiteral("sizeBytes"), double(row.size)},
                    {QStringLiteral("cleanableBytes"),
                     row.cleanable ? QJsonValue(double(*row.cleanable)) : QJsonValue()},
                    {QStringLiteral("lastUsed"),
                     row.facts.lastUsed ? QJsonValue(QDateTime::fromSecsSinceEpoch(
                                                             *row.facts.lastUsed, Qt::UTC)
                                                             .toString(Qt::ISODate))
                                        : QJsonValue()},
                    {QStringLiteral("running"), row.facts.runningServer != 0},
                    {QStringLiteral("installed"), answer(prefix.installed)},
                    {QStringLiteral("orphaned"), answer(prefix.orphaned)},
                    {QStringLiteral("userFiles"), userFiles},
            });
        }
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("prefixes"), list}})
                               .toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }

    for (const Row &row : rows) {
        const platform::FoundPrefix &prefix = *row.prefix;
        QStringList state;
        // The bracket holds the source name and then any states. orphaned? marks a prefix whose
        // orphan state is Unknown, and shell marks one that does not hold a full prefix.
        if (row.facts.runningServer)
            state << QStringLiteral("running");
        if (prefix.orphaned == platform::Answer::Yes)
            state << QStringLiteral("orphaned");
        else if (prefix.orphaned == platform::Answer::Unknown)
            state << QStringLiteral("orphaned?");
        if (!prefix.holdsPrefix)
            state << QStringLiteral("shell");
        // Sizes are right-justified to 12 characters. The 14-space indent of the following lines
        // equals those 12 plus the two separating spaces, so paths and details start under the id.
        context.out << sizeText(row.size).rightJustified(12) << "  " << text(prefix.id) << "  "
                    << text(prefix.name) << "  [" << prefixSourceName(prefix.source)
                    << (state.isEmpty() ? QString() : QStringLiteral(", ") + state.join(", "))
                    << "]\n";
        context.out << QString(14, QLatin1Char(' ')) << text(prefix.path) << '\n';
        QStringList details;
        if (!row.facts.arch.empty())
            details << text(row.facts.arch);
        if (!row.facts.windowsVersion.empty())
            details << text(row.facts.windowsVersion);
        if (row.cleanable)
            details << QStringLiteral("cleaning frees %1").arg(sizeText(*row.cleanable));
        // Without a time spec, fromSecsSinceEpoch gives local time, so this date can differ from
        // the UTC date in the JSON.
        if (row.facts.lastUsed)
            details << QStringLiteral("last used %1")
                               .arg(QDateTime::fromSecsSinceEpoch(*row.facts.lastUsed)
                                            .toString(QStringLiteral("yyyy-MM-dd")));
        if (!details.isEmpty())
            context.out << QString(14, QLatin1Char(' ')) << details.join(", ") << '\n';
        for (const platform::UserFile &file : row.facts.userFiles)
            context.out << QString(14, QLatin1Char(' ')) << "user file: " << text(file.path) << " ("
                        << sizeText(file.bytes) << ")\n";
    }
    return ExitSuccess;
}

int remove(CommandContext &context)
{
    // arguments holds the action and the prefix, so any count other than two is a usage error.
    // --yes is checked before discovery, so a refusal reads nothing.
    if (context.arguments.size() != 2)
        return usageError(context, QStringLiteral("prefixes remove needs one prefix id or path"));
    if (!context.parser.isSet(yesOption))
        return usageError(context, QStringLiteral("prefixes remove moves a prefix to the Trash "
                                                  "and changes nothing without --yes"));
    const platform::DiscoveryPlaces places = platform::DiscoveryPlaces::fromEnvironment();
    const platform::PrefixDiscovery found = platform::discoverPrefixes(places);
    reportProblems(context, found);
    const QString wanted = context.arguments.at(1);
    const platform::FoundPrefix *prefix = found.find(wanted.toStdString());
    if (!prefix) {
        context.err << "nimbra: no prefix is " << wanted << " (nimbra prefixes lists them)\n";
        return ExitFailure;
    }
    // User files are collected only for a prefix known to be orphaned. They are collected before
    // the move, while they are still under prefix->path, so the report after the move can name
    // them.
    const std::vector<platform::UserFile> userFiles =
            prefix->orphaned == platform::Answer::Yes ? platform::prefixUserFiles(prefix->path)
                                                      : std::vector<platform::UserFile>();
    // The move is given the data home from the same places used for discovery. On failure, reason
    // says why and the prefix is reported as staying.
    const platform::TrashOutcome outcome = platform::movePrefixToTrash(*prefix, places.dataHome);
    if (!outcome.moved) {
        context.err << "nimbra: " << text(prefix->id) << " stays: " << text(outcome.reason) << '\n';
        return ExitFailure;
    }
    context.out << "Moved " << text(prefix->folder) << " to the Trash (" << text(outcome.trashPath)
                << ")\n";
    for (const platform::UserFile &file : userFiles)
        context.out << "    with the user file " << text(file.path) << " (" << sizeText(file.bytes)
                    << ")\n";
    return ExitSuccess;
}

} // namespace

// Builds the disk cleaner's items for machine and keeps those that SelectedItems picks from the
// completed catalogue. It then sums the bytes each item found as AnalyseItems reports it finished.
// SelectedItems yields indices into items, which owns the objects that selected points to, so
// items must live until the analysis ends.
std::uint64_t defaultCleanableBytes(const platform::Machine &machine)
{
    const std::vector<std::unique_ptr<diskcleaner::PlugInfo>> items =
            diskcleaner::CreateCleaningItems(machine, plugInFolder(),
                                             diskcleaner::CreateTextPlugInfo);
    std::vector<diskcleaner::PlugInfo *> selected;
    for (const std::size_t index :
         diskcleaner::SelectedItems(items, diskcleaner::CompletedCatalogue()))
        selected.push_back(items[index].get());
    diskcleaner::ClearStopRequest();
    std::uint64_t bytes = 0;
    diskcleaner::ItemRun run;
    // finished receives a position in selected, not in items; only items reported as finished add
    // to the total.
    run.finished = [&](std::size_t position) {
        bytes += selected[position]->GetBytesFound();
    };
    diskcleaner::AnalyseItems(selected, run);
    return bytes;
}

QString PrefixesCommand::synopsis() const
{
    return QStringLiteral("[--ids] | remove ID --yes");
}

QList<QCommandLineOption> PrefixesCommand::options() const
{
    return {
            QCommandLineOption(idsOption, QStringLiteral("Only the ids, one a line.")),
            QCommandLineOption(yesOption, QStringLiteral("Really move it to the Trash (remove).")),
    };
}

int PrefixesCommand::run(CommandContext &context) const
{
    // remove is the only action; no argument means list, and any other first argument is a usage
    // error. --yes without remove is refused below rather than ignored.
    const bool removing = !context.arguments.isEmpty() && context.arguments.first() == removeAction;
    if (!context.arguments.isEmpty() && !removing)
        return usageError(
                context,
                QStringLiteral("unknown prefixes action '%1'").arg(context.arguments.first()));
    if (removing)
        return remove(context);
    if (context.parser.isSet(yesOption))
        return usageError(context, QStringLiteral("--yes goes with remove"));
    return list(context);
}

int runOnAllPrefixes(const Command &command, CommandContext &context)
{
    const QString action = context.arguments.value(0);
    // Only disk analyze and disk clean run per prefix; any other command or action is refused
    // before discovery.
    if (command.name() != QLatin1String("disk") ||
        (action != QLatin1String("analyze") && action != QLatin1String("clean")))
        return usageError(context, QStringLiteral("--all-prefixes goes with disk analyze and "
                                                  "disk clean"));
    const platform::PrefixDiscovery found =
            platform::discoverPrefixes(platform::DiscoveryPlaces::fromEnvironment());
    reportProblems(context, found);

    QJsonArray blocks;
    std::uint64_t total = 0;
    int status = ExitSuccess;
    int done = 0;
    for (const platform::FoundPrefix &prefix : found.prefixes) {
        // Prefixes that do not hold a full prefix get no block and are not counted.
        if (!prefix.holdsPrefix)
            continue;
        QJsonObject block{{QStringLiteral("id"), text(prefix.id)},
                          {QStringLiteral("name"), text(prefix.name)},
                          {QStringLiteral("path"), text(prefix.path)}};
        if (!context.json)
            context.out << "== " << text(prefix.id) << ": " << text(prefix.name) << " ("
                        << text(prefix.path) << ")\n";
        QString skipped;
        std::string error;
        std::unique_ptr<platform::Machine> machine;
        // Facts are read before the machine is opened, so a prefix a Wine server runs for is
        // skipped without being opened. When an open fails, its error text becomes the skip
        // reason.
        if (const long server = platform::readPrefixFacts(prefix).runningServer)
            skipped = QStringLiteral("a Wine server runs for it (process %1)").arg(server);
        else if (!(machine = platform::openDefaultMachine(prefix.path, &error)))
            skipped = text(error);
        if (!skipped.isEmpty()) {
            if (context.json)
                block.insert(QStringLiteral("skipped"), skipped);
            else
                context.out << "skipped: " << skipped << "\n\n";
            // Skipped prefixes still get a block in the JSON, but they add nothing to done or
            // total.
            blocks.append(block);
            continue;
        }
        platform::Machine::install(std::move(machine));
        QString output;
        QTextStream capture(&output);
        // The inner context shares parser, arguments, err and progress. In JSON mode its out is
        // the capture, so the inner command's document can be parsed and nested under result
        // instead of being written between blocks; if that text is not a JSON object, result is an
        // empty object.
        CommandContext inner{context.parser, context.arguments,
                             context.json,   context.json ? capture : context.out,
                             context.err,    context.progress};
        const int result = command.run(inner);
        capture.flush();
        // Any failing run sets the returned status, and a later failure overrides an earlier one;
        // the remaining prefixes still run.
        if (result != ExitSuccess)
            status = result;
        total += inner.bytes;
        ++done;
        block.insert(QStringLiteral("bytes"), double(inner.bytes));
        if (context.json)
            block.insert(QStringLiteral("result"),
                         QJsonDocument::fromJson(output.toUtf8()).object());
        else
            context.out << '\n';
        blocks.append(block);
    }
    if (context.json) {
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("prefixes"), blocks},
                                                 {QStringLiteral("totalBytes"), double(total)}})
                               .toJson(QJsonDocument::Indented);
    } else {
        // For example, with two prefixes analysed that found 1 MB and 2 MB and one skipped, this
        // prints a total over 2 prefixes of 3145728 bytes through sizeText, followed by found.
        context.out << "== total over " << done << " prefixes: " << sizeText(total)
                    << (action == QLatin1String("clean") ? " removed" : " found") << '\n';
    }
    return status;
}
