/*
 * Completes a partial command line for the shell. completeLine cuts the line with shellWords and
 * walks the finished words. It finds the command, its positional words, and whether the last
 * finished word was an option still waiting for its value. Then it picks one kind of candidate:
 * option values from the optionValues callback, option names, command names, or the command's
 * actions read off its synopsis by commandActions. Candidates are filtered by prefix without
 * regard to case, then trimmed to what follows bash's last word break in the word being typed.
 */
#include "Completion.h"

#include "Command.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The option of that name among the lists; nullptr when none has it.
const QCommandLineOption *findOption(const QString &name,
                                     const QList<QList<QCommandLineOption>> &lists)
{
    // Lists are searched in order, so a global option wins over a command option of the same name;
    // the pointer points into the caller's lists and is valid only while they live.
    for (const QList<QCommandLineOption> &options : lists) {
        for (const QCommandLineOption &option : options) {
            if (option.names().contains(name))
                return &option;
        }
    }
    return nullptr;
}

bool takesValue(const QCommandLineOption &option)
{
    return !option.valueName().isEmpty();
}

// Keeps the candidates in their order, drops repeats and compares without regard to case, so "an"
// matches "Analyze" and the candidate keeps its own case.
QStringList startingWith(const QStringList &candidates, const QString &typed)
{
    QStringList words;
    for (const QString &candidate : candidates) {
        if (candidate.startsWith(typed, Qt::CaseInsensitive) && !words.contains(candidate))
            words.append(candidate);
    }
    return words;
}

} // namespace

QStringList shellWords(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    // The open quote character, or null outside quotes; inside single quotes a backslash is kept
    // as it is, inside double quotes it takes the next character literally.
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar character = line.at(i);
        if (!quote.isNull()) {
            if (character == quote)
                quote = QChar();
            else if (character == QLatin1Char('\\') && quote == QLatin1Char('"') &&
                     i + 1 < line.size())
                word += line.at(++i);
            else
                word += character;
        } else if (character == QLatin1Char(' ') || character == QLatin1Char('\t')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else if (character == QLatin1Char('\'') || character == QLatin1Char('"')) {
            quote = character;
            inWord = true;
        } else if (character == QLatin1Char('\\')) {
            if (i + 1 < line.size())
                word += line.at(++i);
            inWord = true;
        } else {
            word += character;
            inWord = true;
        }
    }
    // Appended even when empty, so the result always has at least one word and its last one is the
    // word under the cursor.
    words.append(word);
    return words;
}

QStringList commandActions(const Command &command)
{
    static const QRegularExpression actionWord(QStringLiteral("^[a-z][a-z-]*$"));
    QStringList actions;
    int depth = 0;
    QString alternative;
    // The added bar closes the last alternative, which the loop would otherwise never check.
    const QString synopsis = command.synopsis() + QLatin1Char('|');
    for (const QChar character : synopsis) {
        if (character == QLatin1Char('[') || character == QLatin1Char('('))
            ++depth;
        else if (character == QLatin1Char(']') || character == QLatin1Char(')'))
            --depth;
        // Bars inside brackets or parentheses separate option choices, not actions: at the bar in
        // "[--item TITLE | --entry TEXT]" depth is 1, so the alternative keeps growing.
        if (character == QLatin1Char('|') && depth == 0) {
            const QString first = alternative.trimmed().section(QLatin1Char(' '), 0, 0);
            // An alternative that starts with an option or placeholder, such as "--yes" or
            // "TITLE", gives no action.
            if (actionWord.match(first).hasMatch())
                actions.append(first);
            alternative.clear();
        } else {
            alternative += character;
        }
    }
    return actions;
}

QStringList completeLine(const QString &line, const std::vector<std::unique_ptr<Command>> &commands,
                         const QList<QCommandLineOption> &globalOptions,
                         const OptionValues &optionValues)
{
    const QStringList words = shellWords(line);
    // The slice below skips the program name and the word being typed, leaving only finished
    // words.
    const QString typed = words.last();
    const QStringList before = words.mid(1, words.size() - 2);

    // The command and its positional words among the finished words.
    const Command *command = nullptr;
    QStringList positional;
    QList<QList<QCommandLineOption>> optionLists{globalOptions};
    const QCommandLineOption *pendingOption = nullptr;
    for (const QString &word : before) {
        if (pendingOption) {
            pendingOption = nullptr;
            continue;
        }
        if (word.startsWith(QLatin1String("--"))) {
            const QCommandLineOption *option = findOption(word.mid(2), optionLists);
            // "--item=X" carries its own value, so it leaves the next word alone.
            if (option && takesValue(*option) && !word.contains(QLatin1Char('=')))
                pendingOption = option;
            continue;
        }
        if (!command) {
            const auto found = std::find_if(commands.begin(), commands.end(),
                                            [&](const auto &c) { return c->name() == word; });
            // A first non-option word that names no command leaves nothing to complete.
            if (found == commands.end())
                return {};
            command = found->get();
            optionLists.append(command->options());
        } else {
            positional.append(word);
        }
    }

    QStringList candidates;
    QString valueTyped = typed;
    QString optionName;
    // A pending option means the typed word is its value; "--name=part" means the value is what
    // follows the first '='.
    if (pendingOption) {
        optionName = pendingOption->names().first();
    } else if (typed.startsWith(QLatin1String("--")) && typed.contains(QLatin1Char('='))) {
        optionName = typed.mid(2).section(QLatin1Char('='), 0, 0);
        valueTyped = typed.section(QLatin1Char('='), 1);
    }
    if (!optionName.isEmpty()) {
        candidates = startingWith(optionValues(optionName, words), valueTyped);
        // When the value came after '=', each candidate gets its "--name=" back, so the cut below
        // works on the same text as was typed.
        if (valueTyped != typed) {
            for (QString &candidate : candidates)
                candidate.prepend(QStringLiteral("--%1=").arg(optionName));
        }
    } else if (typed.startsWith(QLatin1Char('-'))) {
        QStringList names;
        for (const QList<QCommandLineOption> &options : optionLists) {
            for (const QCommandLineOption &option : options)
                names.append(QStringLiteral("--") + option.names().first());
        }
        candidates = startingWith(names, typed);
    } else if (!command) {
        QStringList names;
        for (const auto &each : commands)
            names.append(each->name());
        candidates = startingWith(names, typed);
    } else if (positional.isEmpty()) {
        // Actions are offered only in the first positional place; later words get no candidates.
        candidates = startingWith(commandActions(*command), typed);
    }

    // bash replaces only what follows the last word break of the word being typed.
    const qsizetype cut =
            std::max(typed.lastIndexOf(QLatin1Char(':')), typed.lastIndexOf(QLatin1Char('='))) + 1;
    // Example: typed "--item=Fo" has its last '=' at index 6, so cut is 7 and "--item=Foo" becomes
    // "Foo". With neither character, cut is 0 and nothing is trimmed.
    if (cut > 0) {
        for (QString &candidate : candidates)
            candidate = candidate.mid(cut);
    }
    return candidates;
}
