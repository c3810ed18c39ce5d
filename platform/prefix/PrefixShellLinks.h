#pragma once

#include "PrefixFileSystem.h"

#include <platform/ShellLinks.h>

#include <memory>

namespace platform {

// Shell links in a Wine prefix, read and written with the own reader and writer of the file
// format (ShellLinkFormat.h), matching what Wine's IShellLinkW reads and saves.
class PrefixShellLinks final : public ShellLinks
{
public:
    // The file system must outlive the object.
    explicit PrefixShellLinks(const PrefixFileSystem &fileSystem);

    std::optional<ShellLink> read(std::u16string_view linkPath) const override;
    bool write(std::u16string_view linkPath, const ShellLink &link) const override;

private:
    const PrefixFileSystem &m_fileSystem;
};

std::unique_ptr<ShellLinks> openPrefixShellLinks(const PrefixFileSystem &fileSystem);

} // namespace platform
