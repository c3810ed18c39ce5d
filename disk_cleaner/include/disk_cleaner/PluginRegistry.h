#pragma once

#include <disk_cleaner/FileList.h>

#include <platform/RegistryApi.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Registry;
}

// The registry entries of plug-in items: reading a [registry] line, and listing or deleting what
// it names through the Win32-shaped registry calls of the current machine.
namespace diskcleaner {

// One [registry] line taken apart: hive "|" key path, optionally "|" value name.
struct RegistryLine
{
    platform::HKEY hive = nullptr;
    // The hive's long name in capitals ("HKEY_CURRENT_USER"), however the line spelled it; the
    // paths in found lists start with it.
    std::u16string hiveName;
    // Below the hive, names joined by "\"; never without a name (see CrackRegistryLine).
    std::u16string keyPath;
    // One value of the key ("" is the default value); none means the whole key.
    std::optional<std::u16string> valueName;
};

// Takes a line apart. False, with `result` unspecified, when the line has no "|", when its hive
// is not one of "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS" and "HKEY_CLASSES_ROOT"
// (compared without regard to case, no short forms), or when its key path names no key below the
// hive (empty, or only "\"): such a line would name the whole hive.
bool CrackRegistryLine(std::u16string_view line, RegistryLine &result);

// Lists without changing anything. With a value name: that value of the key, if present. Without
// one: every value of the key and of all its subkeys, subkeys first, each by index. Each value
// found adds its path (pathStart, "\", key path, subkeys, value name, joined by "\") to `found`,
// 1 to `count` and its data size in bytes to `bytes`. Keys are not counted. A key or value that
// cannot be opened or read is passed over. A key path that names no key below `key` lists
// nothing. Stops between two registry reads once a stop is requested (StopRequest.h).
void EnumRegKey(platform::HKEY key, std::u16string_view keyPath,
                std::optional<std::u16string_view> valueName, std::uint64_t &count,
                std::uint64_t &bytes, FileList &found, std::u16string_view pathStart);

// Deletes what EnumRegKey lists, in one change of `registry` (the registry of the machine the key
// belongs to), all or nothing. With a
// value name: that value only; the key stays. Without one: the key with everything below it,
// unless it is one of the keys a hive is built on ("Software", "Software\Classes", ...), which
// stay whole. Each value deleted adds "Deleted: " and its path to `found`, 1 to `count` and its
// data size to `bytes`; when the change is refused (a structural key, a link, a registry that is
// read-only) nothing is counted and `problem`, when given, says why. Returns true when the key
// itself was deleted. A key path that names no key below `key` changes nothing, so no call ever
// empties a hive. A stop requested during the listing leaves everything in place.
bool DelRegKey(platform::Registry &registry, platform::HKEY key, std::u16string_view keyPath,
               std::optional<std::u16string_view> valueName, std::uint64_t &count,
               std::uint64_t &bytes, FileList &found, std::u16string_view pathStart,
               std::u16string *problem = nullptr);

} // namespace diskcleaner
