#include "PrefixFolder.h"

#include "HostEntries.h"

#include <platform/Text.h>

#include <array>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

PrefixFolder::PrefixFolder(UniqueFd folder, bool changeable, MountKey mount)
    : m_folder(std::move(folder))
    , m_changeable(changeable)
    , m_mount(mount)
{}

std::unique_ptr<PrefixFolder> PrefixFolder::open(const std::string &hostPath,
                                                 const std::string &machineFolder,
                                                 std::optional<MountKey> machineMount)
{
    UniqueFd folder(::open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isValid())
        return nullptr;
    const std::optional<MountKey> mount = mountOfDescriptor(folder.get());
    if (!mount)
        return nullptr;
    // Asked of the open folder itself, so that a link swapped in after the question cannot send
    // the work elsewhere. A folder inside by its path but on another mount holds what a bind
    // mount or another disk put there, which is not the machine's to delete.
    const bool changeable =
            mount == machineMount &&
            isSameOrBelowHostFolder(hostPathOfDescriptor(folder.get()), machineFolder);
    return std::make_unique<PrefixFolder>(std::move(folder), changeable, *mount);
}

std::vector<DirectoryEntry> PrefixFolder::list(std::u16string_view pattern, ListDetail detail) const
{
    std::vector<DirectoryEntry> entries;
    // "*" and "*.*" take every name, which spares the match for the walks that list everything.
    const bool everyName = pattern == u"*" || pattern == u"*.*";
    // The folder's own descriptor is read from its start, the read position held by the lock, so
    // that a walk pays no further open, status or close per folder; a listing must see the whole
    // folder, whoever listed it before.
    const std::lock_guard lock(m_listing);
    if (::lseek(m_folder.get(), 0, SEEK_SET) != 0)
        return entries;
    alignas(dirent64) std::array<char, 32768> buffer;
    for (;;) {
        const ssize_t length = ::getdents64(m_folder.get(), buffer.data(), buffer.size());
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto *item = reinterpret_cast<const dirent64 *>(buffer.data() + offset);
            offset += item->d_reclen;
            const char *name = item->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            std::u16string windowsName = fromHostName(name);
            if (!everyName && !matchesWildcard(windowsName, pattern))
                continue;
            // An entry that went away since it was read is simply not listed.
            DirectoryEntry entry;
            if (!describeEntryAt(m_folder.get(), name, entry, detail))
                continue;
            entry.name = std::move(windowsName);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::unique_ptr<Folder> PrefixFolder::openSubfolder(std::u16string_view name) const
{
    const std::optional<std::string> hostName = hostEntryName(name);
    if (!hostName)
        return nullptr;
    UniqueFd folder = openSubfolderAt(m_folder.get(), hostName->c_str(), m_mount);
    if (!folder.isValid())
        return nullptr;
    // Entered by name, never through a link or onto another mount, a subfolder lies where its
    // folder lies.
    return std::make_unique<PrefixFolder>(std::move(folder), m_changeable, m_mount);
}

bool PrefixFolder::deleteFile(std::u16string_view name) const
{
    const std::optional<std::string> hostName = hostEntryName(name);
    return m_changeable && hostName && deleteFileAt(m_folder.get(), *hostName);
}

bool PrefixFolder::deleteListedFile(const DirectoryEntry &entry) const
{
    const std::optional<std::string> hostName = hostEntryName(entry.name);
    return m_changeable && hostName && deleteListedFileAt(m_folder.get(), *hostName, entry);
}

bool PrefixFolder::removeSubfolder(std::u16string_view name) const
{
    const std::optional<std::string> hostName = hostEntryName(name);
    return m_changeable && hostName && removeFolderAt(m_folder.get(), *hostName);
}

} // namespace platform
