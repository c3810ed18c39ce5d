#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// File attribute bits, with their Windows values.
enum FileAttribute : std::uint32_t {
    AttributeReadOnly = 0x1,
    AttributeHidden = 0x2,
    AttributeSystem = 0x4,
    AttributeDirectory = 0x10,
    AttributeArchive = 0x20,
    AttributeNormal = 0x80,
    AttributeReparsePoint = 0x400,
    AttributeOffline = 0x1000,
};

// A point in time as Windows keeps it: 100-nanosecond ticks since 1601-01-01 UTC.
using FileTime = std::uint64_t;

// Ticks between 1601-01-01 and 1970-01-01.
inline constexpr FileTime fileTimeUnixEpoch = 116444736000000000ULL;
inline constexpr FileTime fileTimeTicksPerSecond = 10000000ULL;

// One entry of a directory listing, as FindFirstFileW reports it.
struct DirectoryEntry
{
    std::u16string name;
    std::uint32_t attributes = 0;
    std::uint64_t size = 0; // the complete 64-bit size; 0 for folders and links
    FileTime lastWriteTime = 0;
    // The entry is where another file system, or a bind mount of another folder or file, is
    // mounted (as a mounted volume's folder on Windows). It is listed with AttributeReparsePoint,
    // never entered, deleted or counted: what lies there belongs elsewhere.
    bool otherMount = false;

    bool isDirectory() const { return attributes & AttributeDirectory; }
};

// Drive types, with the values GetDriveTypeW returns.
enum class DriveType : std::uint32_t {
    Unknown = 0,
    NoRootDirectory = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

// One logical drive of the machine.
struct Drive
{
    char16_t letter = u'C'; // upper case
    DriveType type = DriveType::Unknown;
    std::string hostFolder; // where the drive's root lies on the host; empty when it has none
};

// How much a listing reads of each entry. Every level gives the name, the kind (folder, link,
// another mount), the size, the last-write time and the read-only flag, from one status read;
// the DOS attributes that Wine keeps beside a file (hidden by its record, system) cost one more
// read per entry.
enum class ListDetail {
    // Everything, as FindFirstFileW shows it.
    Everything,
    // Without the DOS attributes Wine keeps: hidden only for a name with a leading dot, never
    // system. For a caller that treats system files like any other.
    WithoutDosAttributes,
};

// A folder held open. Every operation names an entry directly inside it and never follows a
// symbolic link in that name, so work done through a Folder cannot leave it, even when something
// replaces one of its subfolders by a link while the work runs.
class Folder
{
public:
    virtual ~Folder() = default;

    // The entries whose names match a Windows wildcard pattern, in listing order, without "." and
    // "..". A link is listed with AttributeReparsePoint (plus AttributeDirectory when it points
    // at a folder) and size 0.
    virtual std::vector<DirectoryEntry> list(std::u16string_view pattern,
                                             ListDetail detail = ListDetail::Everything) const = 0;

    // Opens the subfolder of that exact name; null when it is missing, not a folder, a link, or
    // the place of another mount.
    virtual std::unique_ptr<Folder> openSubfolder(std::u16string_view name) const = 0;

    // Deletes a file, or a link itself, never its target. A folder or a read-only file stays, as
    // on Windows. False when the entry stays.
    virtual bool deleteFile(std::u16string_view name) const = 0;

    // Deletes a file or link as list() described it, without looking at it again: refused when
    // that entry is a folder (not a link), read-only or another mount. Never follows a link or
    // removes a folder, even when the entry changed since the listing; a file made read-only since
    // then may go. False when the entry stays.
    virtual bool deleteListedFile(const DirectoryEntry &entry) const = 0;

    // Removes the subfolder of that name if it is empty and not a link. False when it stays.
    virtual bool removeSubfolder(std::u16string_view name) const = 0;

    // Whether deletions here can happen at all: false for a folder that, with every link on the
    // way resolved, lies outside the machine's own folder (a drive such as Wine's Z:, a link to
    // the host's files) or on another mount than the machine's folder (a bind mount keeps the
    // path inside while the files are elsewhere). Such a folder is read, and every deletion in it
    // is refused.
    virtual bool changeable() const = 0;
};

// The file system of the machine, addressed by Windows paths ("C:\users\me\Temp", either
// separator). Names compare without regard to case.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // Opens a folder by its Windows path, following links on the way as Windows does; null when
    // it is missing or not a folder.
    virtual std::unique_ptr<Folder> openFolder(std::u16string_view windowsPath) const = 0;

    // The entry a path names (GetFileAttributesExW); empty when nothing is there. A link is
    // described as itself, as Folder::list shows it; a drive root has an empty name.
    virtual std::optional<DirectoryEntry> entry(std::u16string_view windowsPath) const = 0;

    // Deletes a file or link (DeleteFileW); folders and read-only files stay. False when it stays,
    // and always when the path is not changeable().
    virtual bool deleteFile(std::u16string_view windowsPath) const = 0;

    // Removes an empty folder (RemoveDirectoryW), never a link. False when it stays, and always
    // when the path is not changeable().
    virtual bool removeDirectory(std::u16string_view windowsPath) const = 0;

    // Moves a file to the desktop's home trash, as the shell deletes a file with undo
    // (SHFileOperationW FO_DELETE with FOF_ALLOWUNDO under Wine), with an info file that names its
    // place. Only a plain file inside the machine's own folder goes; false, with the file where it
    // was, for anything else or when the trash cannot take it.
    virtual bool recycleFile(std::u16string_view windowsPath) const = 0;

    // Whether what a path names may be changed or deleted: true when the folder holding it, with
    // every link on the way resolved, is the machine's own folder or lies inside it, on the same
    // mount. Everything else is only read. A caller that changes a file by its host path (a
    // database it edits) asks this first.
    virtual bool changeable(std::u16string_view windowsPath) const = 0;

    // The path with every link on the way resolved, as the drive holding the result names it;
    // empty when the path leads nowhere or outside the machine's folder.
    virtual std::u16string resolvedPath(std::u16string_view windowsPath) const = 0;

    // The host path of a Windows path: each existing component matched without regard to case,
    // the rest kept as written. Empty when the path's drive has no root.
    virtual std::string hostPath(std::u16string_view windowsPath) const = 0;

    // The Windows path of a host path, through the drive whose root holds it; empty if none does.
    virtual std::u16string windowsPath(std::string_view hostPath) const = 0;

    // The logical drives, in letter order (GetLogicalDrives with GetDriveTypeW). A drive whose
    // root is gone is listed with NoRootDirectory and an empty hostFolder.
    virtual std::vector<Drive> drives() const = 0;

    // The type of one drive letter (GetDriveTypeW); NoRootDirectory when the drive is absent.
    virtual DriveType driveType(char16_t letter) const = 0;

    // The current time in UTC (GetSystemTimeAsFileTime).
    virtual FileTime currentTime() const = 0;
};

} // namespace platform
