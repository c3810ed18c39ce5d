#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments of a command-line text as CommandLineToArgvW splits them (for the text after the
// program): blanks and tabs separate, "..." groups, 2n backslashes before a quote give n and the
// quote is special, 2n+1 give n and a literal quote, "" inside a group gives one quote.
std::vector<std::u16string> splitArguments(std::u16string_view text);

// One argument quoted as Wine joins its argv into a command line: wrapped in quotes when empty or
// holding a blank or tab, a quote escaped with "\", the backslashes before a quote doubled.
std::u16string quoteArgument(std::u16string_view argument);

// The candidates CreateProcess tries as the program of a command line, in order, each with the
// arguments that would follow it: the quoted first token; or, for an unquoted line, the text up
// to each blank in turn, then the whole line.
struct ProgramCandidate
{
    std::u16string program;
    std::u16string arguments;
};
std::vector<ProgramCandidate> programCandidates(std::u16string_view commandLine);

} // namespace platform
