#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How starting a program went.
struct ProgramRun
{
    // True when the program was started (and, for Programs::run(), has ended).
    bool started = false;

    // The exit code of the program's first process, for Programs::run() after every process it
    // started has ended (a Windows DWORD read as a signed 32-bit number). -1 when not known.
    int exitCode = -1;

    // A sentence saying why the program could not be started or did not end normally; empty
    // when started is true and the program ended by itself.
    std::u16string error;
};

// The program and the arguments of a Windows command line, split as CreateProcess splits it.
struct ProgramCommand
{
    std::u16string program;   // the program's full Windows path, as found
    std::u16string arguments; // the rest of the line after the program and its blanks, verbatim
};

// Starts Windows programs on the machine, as CreateProcessW with no application name chooses
// them: the program is the quoted first token, or, when unquoted, the shortest run of text up to a
// blank (tried left to right) that names a program; ".exe" is added to a name without an
// extension; a name without a path is searched in the system's order (SearchPath). The program
// receives the command line exactly as given, whatever it holds (line breaks, quotes, "%", "^",
// any character), as GetCommandLineW; no shell or cmd reads it. Nothing but programs of the
// machine is ever started. Calls may come from any thread.
class Programs
{
public:
    virtual ~Programs() = default;

    // The program a command line would start, found without starting anything; empty when no
    // program is found.
    virtual std::optional<ProgramCommand> find(std::u16string_view commandLine) const = 0;

    // The longest command line a program can be given: CreateProcessW takes 32,767 characters
    // with the terminating NUL.
    static constexpr std::size_t maximumCommandLength = 32766;

    // Starts a command line and waits until the program and every process it started have ended
    // (an uninstaller that restarts itself from the temporary folder is waited for to its real
    // end; there is no time limit). workingFolder, a Windows path, is the program's current
    // folder; when empty, the program's own folder is. Only programs that lie inside the
    // machine's prefix are started, and only through the host's "wine". When the line is empty,
    // longer than maximumCommandLength or holds a NUL, no program is found, Wine or the program
    // starter is missing or the folder does not exist, nothing is started and error says why.
    virtual ProgramRun run(std::u16string_view commandLine,
                           std::u16string_view workingFolder) const = 0;

    // Starts a command line as run() does, but returns as soon as the program has been created;
    // the program lives on by itself, and its exit code is not known.
    virtual ProgramRun startDetached(std::u16string_view commandLine,
                                     std::u16string_view workingFolder) const = 0;

    ProgramRun run(std::u16string_view commandLine) const { return run(commandLine, {}); }
    ProgramRun startDetached(std::u16string_view commandLine) const
    {
        return startDetached(commandLine, {});
    }
};

} // namespace platform
