#include "PrefixPrograms.h"

#include "WindowsCommandLine.h"

#include "HostEntries.h"
#include "ShellLinkFormat.h"
#include "UniqueFd.h"

#include <platform/Text.h>

#include <cerrno>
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
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        if (folder.empty())
            folder = ".";
        const std::string candidate = folder + "/wine";
        struct stat status
        {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return {};
        rest.remove_prefix(colon + 1);
    }
}

// What the child needs, prepared before fork(): afterwards only async-signal-safe calls are made.
struct Launch
{
    std::string wine;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string folder;
    std::string batchFile; // removed when wine ends; empty when there is none

    std::vector<char *> argumentPointers;
    std::vector<char *> environmentPointers;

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

// In a child: goes to the folder and becomes wine; on failure reports errno through the pipe.
[[noreturn]] void execute(const Launch &launch, int errorPipe)
{
    if (::chdir(launch.folder.c_str()) == 0)
        ::execve(launch.wine.c_str(), launch.argumentPointers.data(),
                 launch.environmentPointers.data());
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
    while (nameStart > 0 && !isSeparator(name[nameStart - 1]))
        --nameStart;
    std::u16string candidate(name);
    if (name.substr(nameStart).find(u'.') == std::u16string_view::npos)
        candidate += u".exe";
    std::optional<std::u16string> found;
    if (isAbsolute(candidate))
        found = candidate;
    else if (candidate.find_first_of(u"\\/:") == std::u16string::npos)
        found = m_searchPath.find(candidate, {});
    if (!found)
        return std::nullopt;
    const std::optional<DirectoryEntry> entry = m_fileSystem.entry(*found);
    if (!entry || entry->isDirectory())
        return std::nullopt;
    return found;
}

std::optional<ProgramCommand> PrefixPrograms::find(std::u16string_view commandLine) const
{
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
    const std::size_t first = commandLine.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos) {
        outcome.error = u"The command line is empty.";
        return outcome;
    }
    const std::optional<ProgramCommand> command = find(commandLine);
    if (!command) {
        outcome.error = u"The program of the command line " + quoted(commandLine.substr(first)) +
                        u" was not found.";
        return outcome;
    }
    const std::string programHost = m_fileSystem.hostPath(command->program);
    if (!liesBelowHostFolder(programHost, m_fileSystem.prefixPath())) {
        outcome.error = u"The program " + quoted(command->program) +
                        u" lies outside the Wine prefix and is not started.";
        return outcome;
    }

    Launch launch;
    if (workingFolder.empty()) {
        launch.folder = programHost.substr(0, programHost.rfind('/'));
    } else {
        launch.folder = m_fileSystem.hostPath(workingFolder);
        struct stat status
        {};
        if (launch.folder.empty() || ::stat(launch.folder.c_str(), &status) != 0 ||
            !S_ISDIR(status.st_mode)) {
            outcome.error = u"The folder " + quoted(workingFolder) + u" does not exist.";
            return outcome;
        }
    }
    launch.wine = findWine();
    if (launch.wine.empty()) {
        outcome.error = u"Wine is not installed: no program \"wine\" was found on the PATH.";
        return outcome;
    }

    // Wine quotes each argument it is given by its own rule; when that rule gives the stored
    // arguments back they go through wine directly, otherwise cmd reads them from a batch file.
    const std::vector<std::u16string> arguments = splitArguments(command->arguments);
    std::u16string requoted;
    for (const std::u16string &argument : arguments) {
        if (!requoted.empty())
            requoted += u' ';
        requoted += quoteArgument(argument);
    }
    launch.arguments.push_back("wine");
    if (requoted == command->arguments) {
        launch.arguments.push_back(toUtf8(command->program));
        for (const std::u16string &argument : arguments)
            launch.arguments.push_back(toUtf8(argument));
    } else {
        const std::u16string tempFolder = m_shellFolders.windowsDirectory() + u"\\temp";
        std::string batchFile = m_fileSystem.hostPath(tempFolder) + "/nimbra-start-XXXXXX.bat";
        const UniqueFd file(::mkostemps(batchFile.data(), 4, O_CLOEXEC));
        const std::string content =
                toAnsi(u"@" + quoted(command->program) + u" " + batchLine(command->arguments) +
                       u"\r\n@exit /b %errorlevel%\r\n");
        if (!file.isValid() ||
            ::write(file.get(), content.data(), content.size()) != ssize_t(content.size())) {
            if (file.isValid())
                ::unlink(batchFile.c_str());
            outcome.error = u"The command line could not be handed to Wine: no batch file could "
                            u"be written in " +
                            quoted(tempFolder) + u".";
            return outcome;
        }
        launch.batchFile = batchFile;
        launch.arguments.push_back("cmd");
        launch.arguments.push_back("/c");
        launch.arguments.push_back(
                toUtf8(tempFolder + u"\\" + fromUtf8(batchFile.substr(batchFile.rfind('/') + 1))));
    }

    bool debugSet = false;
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
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        outcome.error = u"Wine could not be started: " + fromUtf8(std::strerror(errno)) + u".";
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(errorPipe[0]);
        if (wait)
            execute(launch, errorPipe[1]);
        // Detached: a new session, and a grandchild that init adopts, so that nothing waits
        // for the program here. With a batch file a small keeper removes it when wine ends.
        ::setsid();
        const pid_t keeper = ::fork();
        if (keeper != 0)
            ::_exit(keeper > 0 ? 0 : 1);
        if (launch.batchFile.empty())
            execute(launch, errorPipe[1]);
        const pid_t wine = ::fork();
        if (wine == 0)
            execute(launch, errorPipe[1]);
        ::close(errorPipe[1]);
        int status = 0;
        if (wine > 0)
            waitFor(wine, status);
        ::unlink(launch.batchFile.c_str());
        ::_exit(0);
    }
    ::close(errorPipe[1]);
    if (child < 0) {
        ::close(errorPipe[0]);
        if (!launch.batchFile.empty())
            ::unlink(launch.batchFile.c_str());
        outcome.error = u"Wine could not be started: " + fromUtf8(std::strerror(errno)) + u".";
        return outcome;
    }
    int status = 0;
    if (!wait)
        waitFor(child, status);
    const int launchError = readLaunchError(errorPipe[0]);
    ::close(errorPipe[0]);
    if (wait)
        waitFor(child, status);
    if (wait && !launch.batchFile.empty())
        ::unlink(launch.batchFile.c_str());
    if (launchError != 0) {
        outcome.error = u"Wine (" + fromUtf8(launch.wine) + u") could not be started: " +
                        fromUtf8(std::strerror(launchError)) + u".";
        return outcome;
    }
    if (!wait && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        outcome.error = u"Wine could not be started in the background.";
        return outcome;
    }
    outcome.started = true;
    if (wait) {
        if (WIFEXITED(status))
            outcome.exitCode = WEXITSTATUS(status);
        else
            outcome.error = u"The program " + quoted(command->program) +
                            u" did not end normally (Wine was ended by a signal).";
    }
    return outcome;
}

std::unique_ptr<Programs> openPrefixPrograms(const PrefixFileSystem &fileSystem,
                                             const SearchPath &searchPath,
                                             const ShellFolders &shellFolders)
{
    return std::make_unique<PrefixPrograms>(fileSystem, searchPath, shellFolders);
}

} // namespace platform
