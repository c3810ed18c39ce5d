/*
 * Answers `nimbra check KIND REF`. run picks one of five check functions by the kind word. Each
 * check fills a Report with a present flag and labelled lines taken from the reference_checks
 * library, and print writes that report either as aligned text or as one JSON object. The exit
 * status follows only the present flag, so a script can test a reference without reading the
 * output.
 */
#include "CheckCommand.h"

#include <reference_checks/PathChecks.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>
#include <vector>

namespace {

// The lines of a report, label and text, printed aligned; the same pairs form the JSON object.
struct Report
{
    // Set by each check from its reference_checks test. print turns it into the verdict line or
    // the "present" field, and into the exit status.
    bool present = false;
    // Kept in the order added for the text form. In JSON the labels become keys, so a label added
    // twice keeps only its last text.
    std::vector<std::pair<QString, QString>> lines;

    void add(const QString &label, const QString &text) { lines.emplace_back(label, text); }
};

int print(CommandContext &context, const QString &kind, const QString &ref, const Report &report)
{
    // The fixed fields kind, reference and present go in first, then one field per report line
    // named by its label.
    if (context.json) {
        QJsonObject json{{QStringLiteral("kind"), kind},
                         {QStringLiteral("reference"), ref},
                         {QStringLiteral("present"), report.present}};
        for (const auto &[label, text] : report.lines)
            json.insert(label, text);
        context.out << QJsonDocument(json).toJson(QJsonDocument::Indented);
    } else {
        // Labels are padded to 12 columns so that the texts line up; for example "tested" gets six
        // blanks after it.
        context.out << QStringLiteral("reference").leftJustified(12) << ref << '\n';
        for (const auto &[label, text] : report.lines)
            context.out << label.leftJustified(12) << text << '\n';
        context.out << QStringLiteral("verdict").leftJustified(12)
                    << (report.present ? "present" : "missing") << '\n';
    }
    // Present gives exit status 0 and missing gives 1, whichever output form was chosen.
    return report.present ? ExitSuccess : ExitFailure;
}

// What fileRefExists found for a path, under the given label prefix.
void addFileFinding(Report &report, const QString &ref)
{
    // findFileRef gives the normalized path it tested and a verdict, plus the path it located when
    // there is one; the "found" line appears only when that path is non-empty.
    const reference_checks::FileRefFinding finding = reference_checks::findFileRef(ref);
    report.add(QStringLiteral("tested"), finding.normalized);
    report.add(QStringLiteral("finding"), reference_checks::fileRefVerdictText(finding.verdict));
    if (!finding.found.isEmpty())
        report.add(QStringLiteral("found"), finding.found);
}

Report checkFile(const QString &ref)
{
    Report report;
    // The verdict comes from fileRefExists, a separate call from the findFileRef inside
    // addFileFinding, which only supplies the explanatory lines.
    report.present = reference_checks::fileRefExists(ref);
    addFileFinding(report, ref);
    return report;
}

Report checkFolder(const QString &ref)
{
    Report report;
    report.present = reference_checks::folderRefExists(ref);
    // The shown text is lower-cased and trimmed, then unquoted, then has its environment strings
    // expanded, in that order.
    report.add(QStringLiteral("tested"),
               reference_checks::expandEnvStrings(
                       reference_checks::unquotePath(ref.toLower().trimmed())));
    return report;
}

Report checkCommand(const QString &ref)
{
    Report report;
    QString file;
    QString args;
    // AsWritten keeps the program and arguments in the case the user typed. The program's file
    // finding is added only when the split produced a program.
    report.present = reference_checks::commandTargetExists(ref, file, args,
                                                           reference_checks::ResultCase::AsWritten);
    report.add(QStringLiteral("program"), file);
    report.add(QStringLiteral("arguments"), args);
    if (!file.isEmpty())
        addFileFinding(report, file);
    // When the first split already finds the program, the probe is skipped and no probed lines
    // appear.
    if (report.present)
        return report;
    // A program path with blanks and no quotes: the probe the registry cleaner tries next.
    QString probedFile;
    QString probedArgs;
    // A successful probe alone makes the reference present, and the report shows what it took as
    // program and arguments next to the first split's lines.
    if (reference_checks::splitCommandLine(ref, probedFile, probedArgs,
                                           reference_checks::ResultCase::AsWritten)) {
        report.present = true;
        report.add(QStringLiteral("probedProgram"), probedFile);
        report.add(QStringLiteral("probedArguments"), probedArgs);
    }
    return report;
}

Report checkShortcut(const QString &ref)
{
    Report report;
    QString target;
    QString args;
    // When no target is read, the report gets a finding line saying the link cannot be read, in
    // place of the file finding.
    report.present = reference_checks::shortcutTargetExists(ref, target, args);
    report.add(QStringLiteral("target"), target);
    report.add(QStringLiteral("arguments"), args);
    if (!target.isEmpty())
        addFileFinding(report, target);
    else
        report.add(QStringLiteral("finding"), QStringLiteral("the link cannot be read"));
    return report;
}

Report checkIcon(const QString &ref)
{
    Report report;
    // Only the verdict: an icon report has no lines beyond the reference and verdict that print
    // adds.
    report.present = reference_checks::iconRefExists(ref);
    return report;
}

} // namespace

QString CheckCommand::synopsis() const
{
    return QStringLiteral("file|folder|command|shortcut|icon REF");
}

int CheckCommand::run(CommandContext &context) const
{
    const QStringList &arguments = context.arguments;
    // Exactly two positional arguments are accepted. A reference with blanks that the shell split
    // would give more, hence the hint to quote it.
    if (arguments.size() != 2) {
        context.err << "nimbra: check: give a kind and one reference (quote it as one argument)\n"
                    << "Try 'nimbra check --help'.\n";
        return ExitUsage;
    }
    const QString &kind = arguments.at(0);
    const QString &ref = arguments.at(1);
    using Check = Report (*)(const QString &);
    // Kind words are matched exactly and case-sensitively, so "File" falls through to the
    // unknown-kind error.
    const std::pair<QLatin1StringView, Check> checks[] = {
            {QLatin1StringView("file"), checkFile},
            {QLatin1StringView("folder"), checkFolder},
            {QLatin1StringView("command"), checkCommand},
            {QLatin1StringView("shortcut"), checkShortcut},
            {QLatin1StringView("icon"), checkIcon},
    };
    for (const auto &[name, check] : checks) {
        if (kind == name)
            return print(context, kind, ref, check(ref));
    }
    context.err << "nimbra: check: unknown kind '" << kind << "'\n"
                << "Try 'nimbra check --help'.\n";
    return ExitUsage;
}
