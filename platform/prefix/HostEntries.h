#pragma once

#include "UniqueFd.h"

#include <platform/FileSystem.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// Work on single entries of a host folder that is held open as a file descriptor. Every function
// names the entry relative to that descriptor and never follows a link in the name itself.
namespace platform {

// The host name for a name a caller gave for one entry directly in a folder; empty when the text
// cannot name such an entry ("", ".", "..", a "/", a zero character, a broken surrogate pair).
std::optional<std::string> hostEntryName(std::u16string_view name);

// Which mount a file or folder lies on, as a number to compare: the kernel's mount ID, or, on a
// kernel that tells none (before Linux 5.8), the device number with the top bit set, which cannot
// tell a bind mount from the folder it sits in.
using MountKey = std::uint64_t;

// The mount of an open descriptor; empty when it cannot be told.
std::optional<MountKey> mountOfDescriptor(int fd);

// The mount of the entry `name` of an open folder, never of a link's target: another mount than
// the folder's when the entry is where something is mounted. Empty when it cannot be told.
std::optional<MountKey> mountOfEntryAt(int folderFd, const char *name);

// The mount of what a host path names, links followed; empty when it cannot be told.
std::optional<MountKey> mountOfPath(const std::string &path);

// Opens the subfolder `name` of an open folder (on `folderMount`) for reading: never through a
// link, and never onto another mount, even one made after the folder was listed. Invalid when
// it is missing, not a folder, a link or another mount.
UniqueFd openSubfolderAt(int folderFd, const char *name, MountKey folderMount);

// The entry as a Windows listing shows it; empty when nothing of that name is there. A link is
// described as itself: AttributeReparsePoint, plus AttributeDirectory when it points at a folder,
// size 0. So is the place of another mount, which also has otherMount set. The name "." describes
// the folder itself.
std::optional<DirectoryEntry> describeEntryAt(int folderFd, const std::string &name);

// The same description without the name, written into `entry` (whose name is left as it is), for
// a listing that already holds the name as a Windows text. False when nothing of that name is
// there.
bool describeEntryAt(int folderFd, const char *name, DirectoryEntry &entry,
                     ListDetail detail = ListDetail::Everything);

// Deletes a file or a link, never a link's target. Folders stay, and so do read-only files,
// as on Windows. True when the entry was removed.
bool deleteFileAt(int folderFd, const std::string &name);

// Deletes a file or a link as a listing of the folder described it, without reading the entry
// again: a folder (not a link), a read-only file or another mount stays. The removal is
// still one call relative to the folder that never follows a link and never removes a folder, so
// an entry changed since the listing is at worst removed as it is now (a file made read-only just
// after the listing, which is no different from deleting it just before) or refused (a folder).
bool deleteListedFileAt(int folderFd, const std::string &name, const DirectoryEntry &listed);

// Removes an empty folder; a link or anything else stays. True when the folder was removed.
bool removeFolderAt(int folderFd, const std::string &name);

// Where an open descriptor's file or folder lies now, every link resolved (from /proc); empty when
// that cannot be told.
std::string hostPathOfDescriptor(int fd);

// True when a resolved host path is a resolved host folder or lies below it.
bool isSameOrBelowHostFolder(const std::string &path, const std::string &folder);

// True when a host path lies below a host folder, both with every link resolved; false when
// either cannot be resolved, and for the folder itself.
bool liesBelowHostFolder(const std::string &path, const std::string &folder);

// A host time (seconds and nanoseconds since 1970) as a FileTime; 0 before 1601.
FileTime fileTimeFromHostTime(const timespec &time);

} // namespace platform
