/*
 * Drives the registry cleaner's engine for `registry scan` and `registry fix`.
 * runRegistryCleanerCommand validates arguments and options, builds a RegistryCleaner, narrows its
 * checked categories from --category, then either scans while a ProgressSink feeds the progress
 * line, or scans, unchecks every problem whose key no --key names and asks the engine to fix the
 * rest. Results go to context.out as indented JSON or as text grouped by category; usage errors,
 * refusals and unmatched keys go to context.err. fix needs --yes and returns failure when the
 * engine refused or any problem stayed unfixed.
 */
#include "RegistryCleanerCommand.h"

#include "ProgressLine.h"

#include <RegistryCategory.h>
#include <RegistryCleaner.h>
#include <RegistryScanSink.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

namespace {

// These names both declare the options in registryCleanerOptions and read them back from the
// parser, so one spelling serves both.
const QString categoryOption = QStringLiteral("category");
const QString keyOption = QStringLiteral("key");
const QString yesOption = QStringLiteral("yes");
const QString scanSubcommand = QStringLiteral("scan");
const QString fixSubcommand = QStringLiteral("fix");

// Usage errors end with the help hint and return ExitUsage, unlike run-time failures.
int usageError(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n' << "Try 'nimbra registry --help'.\n";
    return ExitUsage;
}

// Names in the order RegistryCategories::all() gives them, for the message about an unknown
// category.
QString knownCategories()
{
    QStringList names;
    for (const RegistryCategory &category : RegistryCategories::all())
        names.append(QLatin1StringView(category.name));
    return names.join(QStringLiteral(", "));
}

// Checks the named categories in the engine, or leaves all checked when none is named.
bool selectCategories(CommandContext &context, RegistryCleaner &cleaner, QString &unknown)
{
    // values() returns every occurrence of the repeatable --category option.
    const QStringList names = context.parser.values(categoryOption);
    // With no --category the engine keeps the selection it starts with.
    if (names.isEmpty())
        return true;
    // Everything is unchecked first so that only the named categories are scanned; e.g.
    // "--category A --category B" leaves exactly A and B checked.
    cleaner.setAllCategoriesChecked(false);
    for (const QString &name : names) {
        const int index = RegistryCategories::indexOf(name);
        // Stops at the first unknown name; the caller then returns a usage error, so the partly
        // changed selection is never scanned.
        if (index < 0) {
            unknown = name;
            return false;
        }
        cleaner.setCategoryChecked(index, true);
    }
    return true;
}

// The same field names serve scan's and fix's JSON; fix adds a "reason" to the records that
// failed.
QJsonObject recordJson(const ProblemRecord &record)
{
    return {{QStringLiteral("category"), record.categoryName},
            {QStringLiteral("problem"), record.problem},
            {QStringLiteral("registryKey"), record.registryKey},
            {QStringLiteral("fixPath"), record.fixPath},
            {QStringLiteral("fixName"), record.fixName},
            {QStringLiteral("data"), record.data},
            {QStringLiteral("removeKey"), record.removeKey}};
}

QString deletionText(const reference_checks::RegistryDeletion &deletion)
{
    // A key deletion is shown by its path alone, a value deletion as KEY\NAME.
    if (deletion.kind == reference_checks::RegistryDeletion::Kind::Key)
        return deletion.keyPath;
    return deletion.keyPath + QLatin1Char('\\') + deletion.valueName;
}

QString recordLine(const ProblemRecord &record)
{
    // E.g. "  PROBLEM: KEY (DATA)", the data part only when the record has some.
    QString line = QStringLiteral("  %1: %2").arg(record.problem, record.registryKey);
    if (!record.data.isEmpty())
        line += QStringLiteral(" (%1)").arg(record.data);
    return line + QLatin1Char('\n');
}

// The records grouped under their categories, the categories in the order of their first record.
QString groupedText(const QList<ProblemRecord> &records)
{
    // Collects category indexes in the order of their first record, each once.
    QList<int> order;
    for (const ProblemRecord &record : records) {
        if (!order.contains(record.category))
            order.append(record.category);
    }
    QString text;
    // Each category takes a further pass over all records; e.g. records of categories 3, 1, 3 give
    // order [3, 1], then a heading "NAME3 (2)" with both its lines and "NAME1 (1)" with one.
    for (const int category : order) {
        qsizetype count = 0;
        QString lines;
        for (const ProblemRecord &record : records) {
            if (record.category == category) {
                ++count;
                lines += recordLine(record);
            }
        }
        // The heading uses the translated category name, whereas the JSON output uses
        // record.categoryName.
        text += QStringLiteral("%1 (%2)\n")
                        .arg(RegistryCategories::translatedName(category))
                        .arg(count) +
                lines;
    }
    return text;
}

// Feeds the progress line during a scan: the category, the keys and values looked at and the
// problems found so far.
class ProgressSink final : public RegistryScanSink
{
public:
    // Holds a reference, so the sink must not outlive the progress line it draws on.
    explicit ProgressSink(ProgressLine &line)
        : m_line(line)
    {}

    void categoryStarted(int index, const QString &) override
    {
        // Takes the category's name from RegistryCategories and draws at once, so a new category
        // shows even before its first item.
        m_category = QString::fromLatin1(RegistryCategories::at(index)->name);
        draw();
    }
    void currentItemChanged(const QString &) override
    {
        // Every item the engine moves to counts as one looked at; ProgressLine::show itself limits
        // how often this actually draws.
        ++m_looked;
        draw();
    }
    // The terminal line needs no repaint, so this is left empty.
    void repaintRequested() override {}
    // Found problems are only counted here; they appear with the next item or category drawn.
    void problemAdded(qsizetype, const ProblemRecord &) override { ++m_problems; }

private:
    void draw()
    {
        // E.g. "Scanning NAME" with "1,234 looked at, 1 problem found"; ProgressLine then adds the
        // elapsed time and cuts the line to the terminal.
        m_line.show(QStringLiteral("Scanning %1").arg(m_category),
                    QStringLiteral("%1 looked at, %2 found")
                            .arg(ProgressLine::count(m_looked),
                                 ProgressLine::count(m_problems) +
                                         (m_problems == 1 ? QStringLiteral(" problem")
                                                          : QStringLiteral(" problems"))));
    }

    ProgressLine &m_line;
    QString m_category;
    quint64 m_looked = 0;
    quint64 m_problems = 0;
};

int scan(CommandContext &context, RegistryCleaner &cleaner)
{
    // The sink lives on this stack frame, so it is detached right after the scan and the engine
    // keeps no pointer to it once it is gone.
    ProgressSink sink(context.progress);
    cleaner.setSink(&sink);
    cleaner.scan();
    cleaner.setSink(nullptr);
    // Wipes the progress line before the results are written.
    context.progress.clear();
    const QList<ProblemRecord> &problems = cleaner.problems();
    if (context.json) {
        QJsonArray list;
        // Each category that has problems, in the order of its first problem, with their number.
        QStringList order;
        // Counts per category name; order keeps the output in the order of each category's first
        // problem.
        QMap<QString, int> counts;
        for (const ProblemRecord &record : problems) {
            list.append(recordJson(record));
            if (!order.contains(record.categoryName))
                order.append(record.categoryName);
            ++counts[record.categoryName];
        }
        QJsonArray categories;
        for (const QString &category : order)
            categories.append(QJsonObject{{QStringLiteral("category"), category},
                                          {QStringLiteral("problems"), counts.value(category)}});
        // Shape: {"problems": [...], "categories": [{"category", "problems"}...], "total":
        // {"problems": N}}.
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("problems"), list},
                                                 {QStringLiteral("categories"), categories},
                                                 {QStringLiteral("total"),
                                                  QJsonObject{{QStringLiteral("problems"),
                                                               problems.size()}}}})
                               .toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }
    context.out << groupedText(problems);
    // Ends with the total, singular only for exactly one; zero prints "0 problems found".
    context.out << problems.size()
                << (problems.size() == 1 ? " problem found\n" : " problems found\n");
    return ExitSuccess;
}

int fix(CommandContext &context, RegistryCleaner &cleaner)
{
    // This scan runs without a sink, so fix shows no progress line; fix() acts on the checked
    // state the scan leaves unless --key changes it below.
    cleaner.scan();
    const QStringList keys = context.parser.values(keyOption);
    if (!keys.isEmpty()) {
        QSet<QString> wanted;
        // Keys are case-folded on both sides, so matching ignores letter case; e.g.
        // "HKEY_CURRENT_USER\Software\A" matches "hkey_current_user\software\a".
        for (const QString &key : keys)
            wanted.insert(key.toCaseFolded());
        QSet<QString> matched;
        // Every problem is checked or unchecked explicitly; several problems with the same key are
        // all chosen.
        for (qsizetype index = 0; index < cleaner.problems().size(); ++index) {
            const QString key = cleaner.problems().at(index).registryKey.toCaseFolded();
            const bool chosen = wanted.contains(key);
            cleaner.setProblemChecked(index, chosen);
            if (chosen)
                matched.insert(key);
        }
        // Any --key that matched no problem stops the command before fix(), so nothing is deleted;
        // e.g. with two keys of which one matched, the command still fails.
        for (const QString &key : keys) {
            if (!matched.contains(key.toCaseFolded())) {
                context.err << "nimbra: the scan found no problem with the registry key " << key
                            << "; nothing was changed\n";
                return ExitFailure;
            }
        }
    }

    // The outcome carries the fixed and failed records, the leftovers removed along with them, the
    // backup file and a refusal text.
    const RegistryFixOutcome outcome = cleaner.fix();
    if (context.json) {
        QJsonArray fixed;
        for (const ProblemRecord &record : outcome.fixed)
            fixed.append(recordJson(record));
        QJsonArray failed;
        for (const RegistryFixFailure &failure : outcome.failed) {
            QJsonObject object = recordJson(failure.record);
            object.insert(QStringLiteral("reason"), failure.reason);
            failed.append(object);
        }
        QJsonArray leftovers;
        for (const reference_checks::RegistryDeletion &deletion : outcome.leftoversRemoved)
            leftovers.append(deletionText(deletion));
        QJsonObject result{{QStringLiteral("fixed"), fixed},
                           {QStringLiteral("failed"), failed},
                           {QStringLiteral("leftoversRemoved"), leftovers},
                           {QStringLiteral("backup"), outcome.backupFile}};
        // "refusal" appears in the JSON only when the engine refused.
        if (!outcome.refusal.isEmpty())
            result.insert(QStringLiteral("refusal"), outcome.refusal);
        context.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else {
        // A refusal goes to standard error; the lists and summary still follow on standard output.
        if (!outcome.refusal.isEmpty())
            context.err << "nimbra: " << outcome.refusal << '\n';
        if (!outcome.fixed.isEmpty())
            context.out << "Fixed:\n" << groupedText(outcome.fixed);
        if (!outcome.failed.isEmpty()) {
            context.out << "Not fixed:\n";
            for (const RegistryFixFailure &failure : outcome.failed)
                context.out << QStringLiteral("  %1: %2: %3\n")
                                       .arg(failure.record.problem, failure.record.registryKey,
                                            failure.reason);
        }
        if (!outcome.leftoversRemoved.isEmpty()) {
            context.out << "Left empty by the fix, removed with it:\n";
            for (const reference_checks::RegistryDeletion &deletion : outcome.leftoversRemoved)
                context.out << "  " << deletionText(deletion) << '\n';
        }
        // E.g. "3 problems fixed, 1 not fixed"; the second part only when some failed.
        context.out << outcome.fixed.size()
                    << (outcome.fixed.size() == 1 ? " problem fixed" : " problems fixed");
        if (!outcome.failed.isEmpty())
            context.out << ", " << outcome.failed.size() << " not fixed";
        context.out << '\n';
        // The backup line only when the engine names a backup file.
        if (!outcome.backupFile.isEmpty())
            context.out << "Backup: " << outcome.backupFile << '\n';
    }
    // Success only when nothing was refused and nothing failed; partial fixes return ExitFailure.
    return outcome.refusal.isEmpty() && outcome.failed.isEmpty() ? ExitSuccess : ExitFailure;
}

} // namespace

QList<QCommandLineOption> registryCleanerOptions()
{
    // All three options are registered for every registry subcommand; runRegistryCleanerCommand
    // refuses --key and --yes outside fix.
    return {QCommandLineOption(categoryOption,
                               QStringLiteral("scan, fix: a category to scan (repeatable)."),
                               QStringLiteral("NAME")),
            QCommandLineOption(keyOption,
                               QStringLiteral("fix: the registry key of a problem to fix "
                                              "(repeatable)."),
                               QStringLiteral("REGISTRYKEY")),
            QCommandLineOption(yesOption, QStringLiteral("fix: really delete."))};
}

bool isRegistryCleanerSubcommand(const QString &subcommand)
{
    return subcommand == scanSubcommand || subcommand == fixSubcommand;
}

int runRegistryCleanerCommand(CommandContext &context, const QString &subcommand,
                              const QStringList &arguments)
{
    // Neither subcommand takes positional arguments; the first extra one is named in the error.
    if (!arguments.isEmpty())
        return usageError(context, QStringLiteral("registry %1: unexpected argument '%2'")
                                           .arg(subcommand, arguments.first()));
    // --recursive is accepted by the shared parser, so it is refused here by hand.
    if (context.parser.isSet(QStringLiteral("recursive")))
        return usageError(context, QStringLiteral("--recursive goes with query only"));
    const bool isFix = subcommand == fixSubcommand;
    if (!isFix && context.parser.isSet(keyOption))
        return usageError(context, QStringLiteral("--key goes with registry fix"));
    if (!isFix && context.parser.isSet(yesOption))
        return usageError(context, QStringLiteral("--yes goes with registry fix"));

    // Categories are checked before --yes, so a wrong category name is reported even when fix
    // lacks --yes.
    RegistryCleaner cleaner;
    QString unknown;
    if (!selectCategories(context, cleaner, unknown))
        return usageError(context, QStringLiteral("no category is named '%1'; the categories "
                                                  "are: %2")
                                           .arg(unknown, knownCategories()));
    // scan only reads, so it needs no --yes.
    if (!isFix)
        return scan(context, cleaner);
    // Without --yes fix returns before its scan, so it neither scans nor deletes.
    if (!context.parser.isSet(yesOption))
        return usageError(context, QStringLiteral("registry fix deletes registry entries and "
                                                  "changes nothing without --yes"));
    return fix(context, cleaner);
}
