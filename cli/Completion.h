#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Command;

// Shell completion of a partial `nimbra` command line, for the bash completion script, which
// calls the hidden entry `nimbra --complete LINE` with the line up to the cursor.

// A command line cut into words as a shell would cut it: blanks separate words, quotes and
// backslashes keep blanks inside one. An unfinished quote runs to the end. When the line ends in a
// blank, the last word is empty: the word being typed.
QStringList shellWords(const QString &line);

// The actions of a command, read off its synopsis: the first word of each alternative that is a
// lower-case word ("items | analyze [--item TITLE]... | clean" gives items, analyze, clean).
QStringList commandActions(const Command &command);

// What completes the value of an option, given the option's name (without dashes) and the words
// typed so far; empty when nothing is known, and the shell then offers file names.
using OptionValues = std::function<QStringList(const QString &option, const QStringList &words)>;

// The words that can replace the last word of the line, one per candidate, without quoting (the
// shell quotes them). Commands, then each command's actions, options (the global ones and the
// command's own) and the values of options whose values are known. Where the word being typed
// holds ':' or '=', which bash takes as word breaks, each candidate is cut to what follows the
// last of them, as bash replaces only that part.
QStringList completeLine(const QString &line, const std::vector<std::unique_ptr<Command>> &commands,
                         const QList<QCommandLineOption> &globalOptions,
                         const OptionValues &optionValues);
