/*
 * Finds and starts Windows programs of a Wine prefix through the host's wine. find tries the
 * candidate splits of a command line in order and resolves each program by absolute path or the
 * search path, refusing folders. start checks the command line, the program's location and the
 * working folder, writes the request (mode, program, folder and the whole command line in UTF-16)
 * into a fresh folder under the prefix's Windows temp folder, and forks wine to run the starter
 * program with that folder as its argument. The parent learns of a failed exec through a
 * close-on-exec pipe, waits for the child and reads the starter's answer from a result file, while
 * RequestFolder removes the folder on every return.
 */
#include "PrefixPrograms.h"

#include "WindowsCommandLine.h"

#include "HostEntries.h"
#include "UniqueFd.h"

#include <platform/Text.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

bool isAbsolute(std::u16string_view path)
{
    return path.size() >= 3 && path[1] == u':' && isSeparator(path[2]);
}

std::u16string quoted(std::u16string_view text)
{
    return u"\"" + std::u16string(text) + u"\"";
}

// The host's wine, found on the PATH as a shell would find it; empty when there is none.
std::string findWine()
{
    const char *path = std::getenv("PATH");
    // Without PATH this fixed list is searched.
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        // An empty PATH element means the current folder, as in a shell: "a::b" also searches ".".
        if (folder.empty())
            folder = ".";
        const std::string candidate = folder + "/wine";
        struct stat status
        {};
        // A regular file named wine that is not executable is skipped and the search goes on.
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return {};
        rest.remove_prefix(colon + 1);
    }
}

// The program starter, a Windows program of ours installed beside the running program.
std::string findLauncher()
{
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    // readlink does not add a terminator, and a length that fills the whole buffer may be cut off,
    // so it is refused.
    if (length <= 0 || std::size_t(length) >= self.size())
        return {};
    self.resize(std::size_t(length));
    return self.substr(0, self.rfind('/') + 1) + "nimbra-launch.exe";
}

// What the child needs, prepared before fork(): afterwards only async-signal-safe calls are made.
struct Launch
{
    std::string wine;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    bool detach = false;

    std::vector<char *> argumentPointers;
    std::vector<char *> environmentPointers;

    // Must run once, after the strings are final: the pointers point into them, and any later
    // change to arguments or environment would leave them dangling.
    void prepare()
    {
        for (std::string &argument : arguments)
            argumentPointers.push_back(argument.data());
        argumentPointers.push_back(nullptr);
        for (std::string &variable : environment)
            environmentPointers.push_back(variable.data());
        environmentPointers.push_back(nullptr);
    }
};

// In a child: becomes wine; on failure reports errno through the pipe. A detached start gets a
// session of its own (an interrupt of the terminal does not reach the program) and no standard
// files of ours (it does not write into our output after we have returned).
[[noreturn]] void execute(const Launch &launch, int errorPipe)
{
    if (launch.detach) {
        ::setsid();
        const int nothing = ::open("/dev/null", O_RDWR);
        if (nothing >= 0) {
            ::dup2(nothing, 0);
            ::dup2(nothing, 1);
            ::dup2(nothing, 2);
            // Closes the spare descriptor only when it is not one of 0 to 2 it was just copied
            // onto.
            if (nothing > 2)
                ::close(nothing);
        }
    }
    ::execve(launch.wine.c_str(), launch.argumentPointers.data(),
             launch.environmentPointers.data());
    // errno is saved before write can change it; _exit runs none of the parent's atexit handlers
    // or stdio flushes, and 127 is the status a shell gives a command it cannot run.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

// The errno a child sent before its exec failed; 0 when the pipe closed without one.
int readLaunchError(int errorPipe)
{
    int error = 0;
    ssize_t count = 0;
    do
        count = ::read(errorPipe, &error, sizeof error);
    while (count < 0 && errno == EINTR);
    // A successful exec closes the write end through O_CLOEXEC, so the read returns 0 bytes and
    // the result is 0; a short read also counts as no error.
    return count == ssize_t(sizeof error) ? error : 0;
}

pid_t waitFor(pid_t child, int &status)
{
    pid_t result = 0;
    do
        result = ::waitpid(child, &status, 0);
    while (result < 0 && errno == EINTR);
    return result;
}

bool writeWhole(const std::string &path, const std::string &bytes)
{
    const UniqueFd file(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.isValid())
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, so the loop cannot spin forever.
        if (count <= 0)
            return false;
        done += std::size_t(count);
    }
    return true;
}

// At most limit bytes of a file; nullopt when it cannot be read or is longer.
std::optional<std::string> readBounded(const std::string &path, std::size_t limit)
{
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isValid())
        return std::nullopt;
    // Reads one byte past the limit to notice a longer file: with a limit of 64, 65 bytes read
    // give nullopt.
    std::string bytes(limit + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        done += std::size_t(count);
    }
    if (done > limit)
        return std::nullopt;
    bytes.resize(done);
    return bytes;
}

void appendUtf16(std::string &bytes, std::u16string_view text)
{
    for (const char16_t unit : text) {
        // Low byte first, so the request holds UTF-16 in little-endian order.
        bytes += char(unit & 0xff);
        bytes += char(unit >> 8);
    }
}

// The private folder a start hands its request through, removed with what it holds.
struct RequestFolder
{
    std::string hostPath;
    ~RequestFolder()
    {
        // An empty path means mkdtemp never succeeded, so there is nothing to remove; rmdir fails
        // if the folder holds anything besides the two known files.
        if (hostPath.empty())
            return;
        ::unlink((hostPath + "/request").c_str());
        ::unlink((hostPath + "/result").c_str());
        ::rmdir(hostPath.c_str());
    }
};

// Why Windows refused to create the process, for the codes a stored command line meets.
std::u16string windowsErrorText(unsigned long code)
{
    // Codes 2 and 3 share a text; any code not listed is shown by its number.
    switch (code) {
    case 2:
    case 3:
        return u"the file was not found";
    case 5:
        return u"access was denied";
    case 87:
        return u"a parameter was not accepted";
    case 193:
        return u"it is not a Windows program";
    case 216:
        return u"it was made for another kind of processor";
    case 267:
        return u"the working folder is not a folder";
    default:
        return u"Windows error " + fromUtf8(std::to_string(code));
    }
}

} // namespace

PrefixPrograms::PrefixPrograms(const PrefixFileSystem &fileSystem, const SearchPath &searchPath,
                               const ShellFolders &shellFolders)
    : m_fileSystem(fileSystem)
    , m_searchPath(searchPath)
    , m_shellFolders(shellFolders)
{}

std::optional<std::u16string> PrefixPrograms::findProgram(std::u16string_view name) const
{
    if (name.empty())
        return std::nullopt;
    // ".exe" is added to a name whose last component has no extension.
    std::size_t nameStart = name.size();
    // nameStart ends up after the last separator, so a dot in a folder name does not count:
    // "C:\my.tools\app" becomes "C:\my.tools\app.exe".
    while (nameStart > 0 && !isSeparator(name[nameStart - 1]))
        --nameStart;
    std::u16string candidate(name);
    if (name.substr(nameStart).find(u'.') == std::u16string_view::npos)
        candidate += u".exe";
    std::optional<std::u16string> found;
    // Absolute names are taken as they are and bare names go to the search path; a relative path
    // with a folder or drive, like "bin\app.exe", finds nothing.
    if (isAbsolute(candidate))
        found = candidate;
    else if (candidate.find_first_of(u"\\/:") == std::u16string::npos)
        found = m_searchPath.find(candidate, {});
    if (!found)
        return std::nullopt;
    const std::optional<DirectoryEntry> entry = m_fileSystem.entry(*found);
    // The name must exist in the prefix and not be a folder.
    if (!entry || entry->isDirectory())
        return std::nullopt;
    return found;
}

std::optional<ProgramCommand> PrefixPrograms::find(std::u16string_view commandLine) const
{
    // The first candidate split whose program resolves wins, and its arguments are used.
    for (const ProgramCandidate &candidate : programCandidates(commandLine))
        if (std::optional<std::u16string> program = findProgram(candidate.program))
            return ProgramCommand{std::move(*program), candidate.arguments};
    return std::nullopt;
}

ProgramRun PrefixPrograms::run(std::u16string_view commandLine,
                               std::u16string_view workingFolder) const
{
    return start(commandLine, workingFolder, true);
}

ProgramRun PrefixPrograms::startDetached(std::u16string_view commandLine,
                                         std::u16string_view workingFolder) const
{
    return start(commandLine, workingFolder, false);
}

ProgramRun PrefixPrograms::start(std::u16string_view commandLine, std::u16string_view workingFolder,
                                 bool wait) const
{
    ProgramRun outcome;
    // Also used to quote the command line without its leading blanks in the not-found message.
    const std::size_t first = commandLine.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos) {
        outcome.error = u"The command line is empty.";
        return outcome;
    }
    // The request stores the command line last, after NUL-separated fields, so a NUL inside it
    // could not be passed on.
    if (commandLine.find(u'\0') != std::u16string_view::npos) {
        outcome.error = u"The command line holds a NUL character, which no program can be given.";
        return outcome;
    }
    if (commandLine.size() > maximumCommandLength) {
        outcome.error = u"The command line is " + fromUtf8(std::to_string(commandLine.size())) +
                        u" characters long; Windows gives a program at most " +
                        fromUtf8(std::to_string(maximumCommandLength)) + u".";
        return outcome;
    }
    const std::optional<ProgramCommand> command = find(commandLine);
    if (!command) {
        outcome.error = u"The program of the command line " + quoted(commandLine.substr(first)) +
                        u" was not found.";
        return outcome;
    }
    const std::string programHost = m_fileSystem.hostPath(command->program);
    // Programs whose host path is not below the prefix folder, such as those reached through Z:,
    // are refused.
    if (!liesBelowHostFolder(programHost, m_fileSystem.prefixPath())) {
        outcome.error = u"The program " + quoted(command->program) +
                        u" lies outside the Wine prefix and is not started.";
        return outcome;
    }

    std::u16string folder(workingFolder);
    if (folder.empty()) {
        // Example: "C:\tools\app.exe" stops at 9 and gives "C:\tools"; "C:\app.exe" stops at 3 and
        // gives "C:\".
        std::size_t end = command->program.size();
        while (end > 0 && !isSeparator(command->program[end - 1]))
            --end;
        // "C:\" keeps its backslash; any other folder loses it.
        folder = command->program.substr(0, end > 3 ? end - 1 : end);
    } else {
        // Only a folder the caller gives is checked on the host; the default one is the program's
        // own folder, which was just found.
        const std::string folderHost = m_fileSystem.hostPath(folder);
        struct stat status
        {};
        if (folderHost.empty() || ::stat(folderHost.c_str(), &status) != 0 ||
            !S_ISDIR(status.st_mode)) {
            outcome.error = u"The folder " + quoted(workingFolder) + u" does not exist.";
            return outcome;
        }
    }

    Launch launch;
    launch.detach = !wait;
    launch.wine = findWine();
    if (launch.wine.empty()) {
        outcome.error = u"Wine is not installed: no program \"wine\" was found on the PATH.";
        return outcome;
    }
    const std::string launcher = findLauncher();
    if (launcher.empty() || ::access(launcher.c_str(), R_OK) != 0) {
        outcome.error = u"The program starter " + quoted(fromUtf8(launcher)) +
                        u" is missing; install Nimbra Cleaner again.";
        return outcome;
    }

    // The command line goes to the starter in a file of UTF-16 units, so that nothing on the way
    // (wine's argument quoting, a code page) can change it.
    const std::u16string tempFolder = m_shellFolders.windowsDirectory() + u"\\temp";
    RequestFolder request;
    // mkdtemp replaces the six X with unique characters and makes the folder for its owner only.
    std::string made = m_fileSystem.hostPath(tempFolder) + "/nimbra-launch-XXXXXX";
    if (!::mkdtemp(made.data())) {
        outcome.error = u"The command line could not be handed to Wine: no folder could be made "
                        u"in " +
                        quoted(tempFolder) + u" (" + fromUtf8(std::strerror(errno)) + u").";
        return outcome;
    }
    // Set only once the folder exists, so the destructor removes nothing it did not make.
    request.hostPath = made;
    // The same folder in Windows form, as the starter sees it under wine.
    const std::u16string requestFolder =
            tempFolder + u"\\" + fromUtf8(made.substr(made.rfind('/') + 1));
    std::string requestBytes;
    // Layout: the mode word, NUL, program, NUL, folder, NUL, then the command line without a
    // terminator.
    appendUtf16(requestBytes, wait ? u"wait" : u"detach");
    appendUtf16(requestBytes, std::u16string(1, u'\0') + command->program + u'\0' + folder + u'\0');
    appendUtf16(requestBytes, commandLine);
    if (!writeWhole(request.hostPath + "/request", requestBytes)) {
        outcome.error = u"The command line could not be handed to Wine: " +
                        fromUtf8(std::strerror(errno)) + u" in " + quoted(tempFolder) + u".";
        return outcome;
    }

    // argv[0] is "wine", then the starter's host path, then the request folder's Windows path.
    launch.arguments = {"wine", launcher, toUtf8(requestFolder)};
    bool debugSet = false;
    // Copies our environment without WINEPREFIX, so the one added afterwards names this prefix; a
    // WINEDEBUG set by the user is kept, otherwise "-all" silences wine's debug output.
    for (char **variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with("WINEPREFIX="))
            continue;
        debugSet = debugSet || text.starts_with("WINEDEBUG=");
        launch.environment.emplace_back(text);
    }
    launch.environment.push_back("WINEPREFIX=" + m_fileSystem.prefixPath());
    if (!debugSet)
        launch.environment.push_back("WINEDEBUG=-all");
    launch.prepare();

    int errorPipe[2] = {-1, -1};
    // O_CLOEXEC on both ends: a successful exec closes the write end in the child, which is how
    // the parent tells success apart.
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        outcome.error = u"Wine could not be started: " + fromUtf8(std::strerror(errno)) + u".";
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(errorPipe[0]);
        execute(launch, errorPipe[1]);
    }
    ::close(errorPipe[1]);
    if (child < 0) {
        ::close(errorPipe[0]);
        outcome.error = u"Wine could not be started: " + fromUtf8(std::strerror(errno)) + u".";
        return outcome;
    }
    // Blocks until the child has either exec'd (end of file) or sent its errno.
    const int launchError = readLaunchError(errorPipe[0]);
    ::close(errorPipe[0]);
    int status = 0;
    // Waits in both modes; the result file is read only after wine has ended, and status supplies
    // the message when no result is there.
    waitFor(child, status);
    if (launchError != 0) {
        outcome.error = u"Wine (" + fromUtf8(launch.wine) + u") could not be started: " +
                        fromUtf8(std::strerror(launchError)) + u".";
        return outcome;
    }

    // A result that is missing or longer than 64 bytes is treated as no answer.
    const std::optional<std::string> result = readBounded(request.hostPath + "/result", 64);
    if (!result) {
        outcome.error = u"The program " + quoted(command->program) + u" was not started: " +
                        (WIFEXITED(status) ? u"the program starter ended with status " +
                                                     fromUtf8(std::to_string(WEXITSTATUS(status))) +
                                                     u" without a result"
                                           : u"Wine was ended by a signal") +
                        u".";
        return outcome;
    }
    unsigned long code = 0;
    char step[40] = {};
    // "failed <code> <step>" reports a refusal by Windows; the step only has to be present and at
    // most 39 characters are read.
    if (std::sscanf(result->c_str(), "failed %lu %39s", &code, step) == 2) {
        outcome.error = u"Windows did not start the program " + quoted(command->program) + u": " +
                        windowsErrorText(code) + u".";
        return outcome;
    }
    // A waiting start needs "started <exit code>"; a detached one only the word "started".
    if (wait ? std::sscanf(result->c_str(), "started %lu", &code) != 1
             : !result->starts_with("started")) {
        outcome.error = u"The program starter gave an answer that is not understood: " +
                        quoted(fromUtf8(*result)) + u".";
        return outcome;
    }
    outcome.started = true;
    if (wait)
        outcome.exitCode = int(std::uint32_t(code));
    return outcome;
}

std::unique_ptr<Programs> openPrefixPrograms(const PrefixFileSystem &fileSystem,
                                             const SearchPath &searchPath,
                                             const ShellFolders &shellFolders)
{
    return std::make_unique<PrefixPrograms>(fileSystem, searchPath, shellFolders);
}

} // namespace platform
