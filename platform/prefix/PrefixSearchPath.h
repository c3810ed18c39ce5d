#pragma once

#include "PrefixFileSystem.h"
#include "UniqueFd.h"

#include <platform/Environment.h>
#include <platform/SearchPath.h>
#include <platform/ShellFolders.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

// SearchPathW over a Wine prefix. Looking a plain name up in a folder reads the folder's listing
// once and keeps its names (case-folded) while the folder stays unchanged, so that many lookups
// in the same few folders (the system's order) cost no system call per folder: inotify reports
// the changes of the kept folders, read once per lookup. Where inotify is not available, each
// kept folder is checked with one fstat() instead.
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
    // A folder's names, or, when it is missing, the nearest folder above it that exists. The
    // folder stays open, so that checking it for changes needs no walk along its path.
    struct Listing
    {
        std::string hostFolder;
        UniqueFd handle;
        int watch = -1; // the inotify watch reporting changes, or -1
        bool missing = false;
        std::chrono::steady_clock::time_point resolvedAt;
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        std::unordered_set<std::u16string> foldedNames;
    };

    // Whether a plain name (no separator) is in a folder given by its Windows path.
    bool folderHolds(std::u16string_view folder, std::u16string_view name) const;
    bool existsIn(std::u16string_view folder, std::u16string_view name) const;

    // Drops the listings of folders inotify reported changes of. Called with m_mutex held.
    void takeChanges() const;
    void forgetAll() const;

    const PrefixFileSystem &m_fileSystem;
    const ShellFolders &m_shellFolders;
    const Environment &m_environment;
    mutable std::mutex m_mutex;
    mutable std::unordered_map<std::u16string, Listing> m_listings; // by folded Windows path
    UniqueFd m_notify;
    mutable std::unordered_map<int, std::vector<std::u16string>> m_watchedKeys;
    mutable std::unordered_map<int, std::uint64_t> m_changeCounts; // reported changes per watch
    mutable std::uint64_t m_forgotten = 0; // how often every listing was dropped
};

std::unique_ptr<SearchPath> openPrefixSearchPath(const PrefixFileSystem &fileSystem,
                                                 const ShellFolders &shellFolders,
                                                 const Environment &environment);

} // namespace platform
