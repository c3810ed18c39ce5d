/*
 * Splits a Windows command line into arguments by its backslash and quote rules, quotes one
 * argument so that splitting the result gives it back, and lists the ways a program path could be
 * cut from the front of a command line. The three functions keep no shared state and can be called
 * in any order.
 */
#include "WindowsCommandLine.h"

namespace platform {

namespace {

bool isBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

} // namespace

std::vector<std::u16string> splitArguments(std::u16string_view text)
{
    std::vector<std::u16string> arguments;
    std::size_t position = 0;
    while (true) {
        while (position < text.size() && isBlank(text[position]))
            ++position;
        if (position >= text.size())
            break;
        std::u16string argument;
        bool quoted = false;
        while (position < text.size() && (quoted || !isBlank(text[position]))) {
            const char16_t unit = text[position];
            if (unit == u'\\') {
                std::size_t count = 0;
                while (position < text.size() && text[position] == u'\\') {
                    ++count;
                    ++position;
                }
                // Backslashes count as escapes only before a quote: 2n of them give n backslashes
                // and the quote opens or closes quoting, while 2n+1 give n and a literal quote.
                // For example, three backslashes and a quote give one backslash and a quote.
                if (position < text.size() && text[position] == u'"') {
                    argument.append(count / 2, u'\\');
                    if (count % 2 == 1) {
                        argument += u'"';
                        ++position;
                    }
                } else {
                    argument.append(count, u'\\');
                }
            } else if (unit == u'"') {
                ++position;
                // Inside quotes, a doubled quote gives one literal quote and quoting goes on, so
                // "a""b" becomes a"b.
                if (quoted && position < text.size() && text[position] == u'"') {
                    argument += u'"';
                    ++position;
                } else {
                    quoted = !quoted;
                }
            } else {
                argument += unit;
                ++position;
            }
        }
        // Quotes with nothing between them, as in "", still give an argument, an empty one.
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::u16string quoteArgument(std::u16string_view argument)
{
    const bool wrap =
            argument.empty() || argument.find_first_of(u" \t") != std::u16string_view::npos;
    std::u16string quoted;
    if (wrap)
        quoted += u'"';
    std::size_t backslashes = 0;
    for (const char16_t unit : argument) {
        if (unit == u'\\') {
            ++backslashes;
            quoted += unit;
            continue;
        }
        // Backslashes before a quote were already copied once, so adding backslashes+1 more
        // doubles them and escapes the quote: a\" becomes a\\\".
        if (unit == u'"') {
            quoted.append(backslashes + 1, u'\\');
        }
        backslashes = 0;
        quoted += unit;
    }
    // Trailing backslashes are doubled so that the closing quote is not escaped.
    if (wrap) {
        quoted.append(backslashes, u'\\');
        quoted += u'"';
    }
    return quoted;
}

std::vector<ProgramCandidate> programCandidates(std::u16string_view commandLine)
{
    std::size_t start = 0;
    while (start < commandLine.size() && isBlank(commandLine[start]))
        ++start;
    commandLine.remove_prefix(start);
    std::vector<ProgramCandidate> candidates;
    const auto restAfter = [&](std::size_t position) {
        while (position < commandLine.size() && isBlank(commandLine[position]))
            ++position;
        return std::u16string(commandLine.substr(std::min(position, commandLine.size())));
    };
    if (commandLine.empty())
        return candidates;
    // A quoted program ends at the next quote, with no escapes; an unclosed quote runs to the end.
    if (commandLine[0] == u'"') {
        const std::size_t close = commandLine.find(u'"', 1);
        const std::size_t end = close == std::u16string_view::npos ? commandLine.size() : close;
        candidates.push_back({std::u16string(commandLine.substr(1, end - 1)),
                              restAfter(end == commandLine.size() ? end : end + 1)});
        return candidates;
    }
    // Each blank may end the program, shortest first: "C:\My App\a.exe x" gives "C:\My", then
    // "C:\My App\a.exe", then the whole line with no rest.
    for (std::size_t position = 0; position < commandLine.size(); ++position)
        if (isBlank(commandLine[position]))
            candidates.push_back(
                    {std::u16string(commandLine.substr(0, position)), restAfter(position)});
    candidates.push_back({std::u16string(commandLine), std::u16string()});
    return candidates;
}

} // namespace platform
