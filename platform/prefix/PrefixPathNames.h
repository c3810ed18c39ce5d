#pragma once

#include "PrefixFileSystem.h"

#include <platform/PathNames.h>

#include <memory>

namespace platform {

// True when a name is a legal 8.3 name as Wine judges it, so that it is its own short name.
bool isLegalShortName(std::u16string_view name);

// Long and short path names of a Wine prefix, worked out from directory listings as Wine does.
class PrefixPathNames final : public PathNames
{
public:
    // The file system must outlive the object.
    explicit PrefixPathNames(const PrefixFileSystem &fileSystem);

    std::optional<std::u16string> longPathName(std::u16string_view path) const override;
    std::optional<std::u16string> shortPathName(std::u16string_view path) const override;

private:
    enum class Form { Long, Short };
    std::optional<std::u16string> convert(std::u16string_view path, Form form) const;

    const PrefixFileSystem &m_fileSystem;
};

std::unique_ptr<PathNames> openPrefixPathNames(const PrefixFileSystem &fileSystem);

} // namespace platform
