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
    // the program's current folder; when empty, the program's own folder is. The program receives
    // the command line with its first token replaced by the quoted full path of the program found
    // (as Wine always delivers it) and the arguments unchanged. Only programs that lie inside the
    // machine's prefix are started, and only through the host's "wine". When no program is found,
    // Wine is missing or the folder does not exist, nothing is started and error says why.
    virtual ProgramRun run(std::u16string_view commandLine,
                           std::u16string_view workingFolder) const = 0;

    // Starts a command line as run() does, but returns as soon as Wine has been started; the
    // program lives on by itself, and its exit code is not known.
    virtual ProgramRun startDetached(std::u16string_view commandLine,
                                     std::u16string_view workingFolder) const = 0;

    ProgramRun run(std::u16string_view commandLine) const { return run(commandLine, {}); }
    ProgramRun startDetached(std::u16string_view commandLine) const
    {
        return startDetached(commandLine, {});
    }
};

} // namespace platform
