#pragma once

#include "PrefixFileSystem.h"

#include <platform/Environment.h>
#include <platform/SearchPath.h>
#include <platform/ShellFolders.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

// SearchPathW over a Wine prefix. Looking a plain name up in a folder reads the folder's listing
// once and keeps its names (case-folded) while the folder stays unchanged, so that many lookups
// in the same few folders (the system's order) cost one stat() per folder each.
class PrefixSearchPath final : public SearchPath
{
public:
    // The file system, shell folders and environment must outlive the object.
    PrefixSearchPath(const PrefixFileSystem &fileSystem, const ShellFolders &shellFolders,
                     const Environment &environment);

    std::optional<std::u16string> find(std::u16string_view name,
                                       std::u16string_view folders) const override;
    std::u16string systemFolders() const override;

private:
    struct Listing
    {
        std::string hostFolder;
        std::chrono::steady_clock::time_point resolvedAt;
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        bool valid = false;
        std::unordered_set<std::u16string> foldedNames;
    };

    // Whether a plain name (no separator) is in a folder given by its Windows path.
    bool folderHolds(std::u16string_view folder, std::u16string_view name) const;
    bool existsIn(std::u16string_view folder, std::u16string_view name) const;

    const PrefixFileSystem &m_fileSystem;
    const ShellFolders &m_shellFolders;
    const Environment &m_environment;
    mutable std::mutex m_mutex;
    mutable std::unordered_map<std::u16string, Listing> m_listings; // by folded Windows path
};

std::unique_ptr<SearchPath> openPrefixSearchPath(const PrefixFileSystem &fileSystem,
                                                 const ShellFolders &shellFolders,
                                                 const Environment &environment);

} // namespace platform
