#pragma once

#include "PrefixFileSystem.h"

#include <platform/Programs.h>
#include <platform/SearchPath.h>
#include <platform/ShellFolders.h>

#include <memory>
#include <string>

namespace platform {

// Starts the Windows programs of a Wine prefix with the host's "wine", WINEPREFIX naming the
// prefix. The command line reaches the program unchanged: the program starter nimbra-launch.exe,
// installed beside the running program, reads it from a file as UTF-16 and hands it to
// CreateProcessW, in a job whose end it waits for when asked to wait.
class PrefixPrograms final : public Programs
{
public:
    // The file system, search path and shell folders must outlive the object.
    PrefixPrograms(const PrefixFileSystem &fileSystem, const SearchPath &searchPath,
                   const ShellFolders &shellFolders);

    std::optional<ProgramCommand> find(std::u16string_view commandLine) const override;
    ProgramRun run(std::u16string_view commandLine,
                   std::u16string_view workingFolder) const override;
    ProgramRun startDetached(std::u16string_view commandLine,
                             std::u16string_view workingFolder) const override;

private:
    ProgramRun start(std::u16string_view commandLine, std::u16string_view workingFolder,
                     bool wait) const;
    std::optional<std::u16string> findProgram(std::u16string_view name) const;

    const PrefixFileSystem &m_fileSystem;
    const SearchPath &m_searchPath;
    const ShellFolders &m_shellFolders;
};

std::unique_ptr<Programs> openPrefixPrograms(const PrefixFileSystem &fileSystem,
                                             const SearchPath &searchPath,
                                             const ShellFolders &shellFolders);

} // namespace platform
