#pragma once

#include "HostEntries.h"
#include "UniqueFd.h"

#include <platform/FileSystem.h>

#include <mutex>

namespace platform {

// A host folder held open by its descriptor. Names are single entries relative to it, so a
// rename or a link swapped in above it cannot move the work elsewhere.
class PrefixFolder final : public Folder
{
public:
    // changeable: whether anything in the folder may be deleted (it lies inside the machine's
    // folder, on its mount). mount: the mount the folder lies on.
    PrefixFolder(UniqueFd folder, bool changeable, MountKey mount);

    // Opens a host folder by path, following links in the path. Null when it is not a folder.
    // Deletions in it are refused unless, with every link resolved, it lies in machineFolder (a
    // resolved host path) and on machineMount, the mount of that folder.
    static std::unique_ptr<PrefixFolder> open(const std::string &hostPath,
                                              const std::string &machineFolder,
                                              std::optional<MountKey> machineMount);

    std::vector<DirectoryEntry> list(std::u16string_view pattern, ListDetail detail) const override;
    std::unique_ptr<Folder> openSubfolder(std::u16string_view name) const override;
    bool deleteFile(std::u16string_view name) const override;
    bool deleteListedFile(const DirectoryEntry &entry) const override;
    bool removeSubfolder(std::u16string_view name) const override;
    bool changeable() const override { return m_changeable; }

private:
    UniqueFd m_folder;
    bool m_changeable = false;
    MountKey m_mount = 0;
    // Holds the descriptor's read position for one listing at a time.
    mutable std::mutex m_listing;
};

} // namespace platform
