#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How starting a program went.
struct ProgramRun
{
    // True when the program was started (and, for Programs::run(), has ended).
    bool started = false;

    // The program's exit code, for Programs::run() after the program ended by itself. Under Wine
    // only its low 8 bits come through. -1 when not known.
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

// Starts Windows programs on the machine, as CreateProcessW with no application name does: the
// program is the quoted first token, or, when unquoted, the shortest run of text up to a blank
// (tried left to right) that names a program; ".exe" is added to a name without an extension; a
// name without a path is searched in the system's order (SearchPath). Nothing but programs of the
// machine is ever started. Calls may come from any thread.
class Programs
{
public:
    virtual ~Programs() = default;

    // The program a command line would start, found without starting anything; empty when no
    // program is found.
    virtual std::optional<ProgramCommand> find(std::u16string_view commandLine) const = 0;

    // Starts a command line and waits until the program ends. workingFolder, a Windows path, is
    // its current folder when not empty. The program receives the command line unchanged except
    // that an unquoted program path is quoted, as Wine does.
    virtual ProgramRun run(std::u16string_view commandLine,
                           std::u16string_view workingFolder) const = 0;

    // Starts a command line and returns at once; the program lives on by itself.
    virtual ProgramRun startDetached(std::u16string_view commandLine,
                                     std::u16string_view workingFolder) const = 0;

    ProgramRun run(std::u16string_view commandLine) const { return run(commandLine, {}); }
    ProgramRun startDetached(std::u16string_view commandLine) const
    {
        return startDetached(commandLine, {});
    }
};

} // namespace platform
