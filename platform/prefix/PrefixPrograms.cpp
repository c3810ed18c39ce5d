#include "PrefixPrograms.h"

#include "WindowsCommandLine.h"

namespace platform {

PrefixPrograms::PrefixPrograms(const PrefixFileSystem &fileSystem, const SearchPath &searchPath,
                               const ShellFolders &shellFolders)
    : m_fileSystem(fileSystem)
    , m_searchPath(searchPath)
    , m_shellFolders(shellFolders)
{}

std::optional<std::u16string> PrefixPrograms::findProgram(std::u16string_view) const
{
    return std::nullopt;
}

std::optional<ProgramCommand> PrefixPrograms::find(std::u16string_view) const
{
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

ProgramRun PrefixPrograms::start(std::u16string_view, std::u16string_view, bool) const
{
    ProgramRun run;
    run.error = u"Starting programs is not available yet.";
    return run;
}

std::unique_ptr<Programs> openPrefixPrograms(const PrefixFileSystem &fileSystem,
                                             const SearchPath &searchPath,
                                             const ShellFolders &shellFolders)
{
    return std::make_unique<PrefixPrograms>(fileSystem, searchPath, shellFolders);
}

} // namespace platform
