#pragma once

#include "UniqueFd.h"

#include <platform/FileSystem.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace platform {

// The file system of a Wine prefix: drives are the links in dosdevices/, Windows paths resolve
// component by component without regard to case, as Wine resolves them.
class PrefixFileSystem final : public FileSystem
{
public:
    // The prefix folder; a relative path is taken from the current folder.
    explicit PrefixFileSystem(std::string_view prefixPath);
    ~PrefixFileSystem() override;

    // The absolute prefix folder, "." and ".." removed.
    const std::string &prefixPath() const { return m_prefixPath; }

    // Drive types set in the prefix's registry (Software\Wine\Drives): drive letter (either case)
    // to "hd", "floppy", "cdrom", "network" or "ramdisk" (any case). Other letters or texts are
    // ignored. Replaces earlier settings; call before the file system is shared between threads.
    void setDriveTypeOverrides(const std::map<char16_t, std::u16string> &overrides);

    // The same settings, read from `source` when a drive type is first needed, so that work that
    // never asks for one does not read the registry. Call before the file system is shared
    // between threads; the source must stay usable while the file system is.
    void setDriveTypeSource(std::function<std::map<char16_t, std::u16string>()> source);

    std::unique_ptr<Folder> openFolder(std::u16string_view windowsPath) const override;
    std::optional<DirectoryEntry> entry(std::u16string_view windowsPath) const override;
    bool deleteFile(std::u16string_view windowsPath) const override;
    bool removeDirectory(std::u16string_view windowsPath) const override;
    bool recycleFile(std::u16string_view windowsPath) const override; // PrefixFileRecycle.cpp
    bool changeable(std::u16string_view windowsPath) const override;
    std::u16string resolvedPath(std::u16string_view windowsPath) const override;
    std::string hostPath(std::u16string_view windowsPath) const override;
    std::u16string windowsPath(std::string_view hostPath) const override;
    std::vector<Drive> drives() const override;
    DriveType driveType(char16_t letter) const override;
    FileTime currentTime() const override;

    // A host path made absolute against the current folder, with "." and ".." removed lexically
    // and no doubled or trailing "/".
    static std::string absoluteHostPath(std::string_view path);

private:
    // A Windows path as a host folder and the host name of the last component in it. The name is
    // empty for a drive root, which is then the folder.
    // missing tells that the last component was not in its folder when the path was resolved.
    struct ResolvedPath
    {
        std::string folder;
        std::string name;
        bool missing = false;
    };

    // A drive's root folder and its status, read when it was found.
    struct DriveRoot
    {
        std::string folder;
        struct stat status;
    };

    // The drive links of dosdevices as last read, kept while the folder is unchanged.
    class DriveTable;

    std::optional<ResolvedPath> resolve(std::u16string_view windowsPath) const;

    // Where the link of a drive (0 for A) points, absolute; empty when the drive has no link.
    std::optional<std::string> driveTarget(int index) const;

    // The drive's root folder; empty when the drive has no link or the link leads nowhere.
    std::optional<std::string> driveRoot(int index) const;
    std::optional<DriveRoot> statDriveRoot(int index) const;

    DriveType typeOfRoot(int index, const DriveRoot &root) const;

    // The prefix folder with every link resolved; empty when it does not exist.
    std::string machineFolder() const;

    // The folder holding a resolved path, opened; invalid unless it lies in the machine's folder.
    UniqueFd openChangeableFolder(const std::string &folder) const;

    std::string m_prefixPath;
    mutable std::array<std::optional<DriveType>, 26> m_typeOverrides;
    std::function<std::map<char16_t, std::u16string>()> m_typeSource;
    mutable std::once_flag m_typeSourceRead;
    std::unique_ptr<DriveTable> m_driveTable;
};

} // namespace platform
