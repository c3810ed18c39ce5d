#include "PrefixShellLinks.h"

#include "ShellLinkFormat.h"

namespace platform {

PrefixShellLinks::PrefixShellLinks(const PrefixFileSystem &fileSystem)
    : m_fileSystem(fileSystem)
{}

std::optional<ShellLink> PrefixShellLinks::read(std::u16string_view) const
{
    return std::nullopt;
}

bool PrefixShellLinks::write(std::u16string_view, const ShellLink &) const
{
    return false;
}

std::unique_ptr<ShellLinks> openPrefixShellLinks(const PrefixFileSystem &fileSystem,
                                                 const SearchPath &)
{
    return std::make_unique<PrefixShellLinks>(fileSystem);
}

} // namespace platform
