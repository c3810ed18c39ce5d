#include <disk_cleaner/PluginRegistry.h>

#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/Trace.h>

#include <platform/Registry.h>
#include <platform/Text.h>

#include <array>
#include <vector>

namespace diskcleaner {

using namespace platform;

namespace {

constexpr const char *enumOperation = "EnumRegKey";
constexpr const char *deleteOperation = "DelRegKey";

// Windows keeps keys at most 512 levels deep. A deeper tree (a store built by hand, or a loop of
// registry links) is not followed further, so the recursion cannot exhaust the stack.
constexpr int maximumDepth = 512;

struct Hive
{
    std::u16string_view name;
    HKEY handle;
};

// In the order a line's hive is compared with them.
const std::array<Hive, 4> hives = {{
        {u"HKEY_CURRENT_USER", HkeyCurrentUser},
        {u"HKEY_LOCAL_MACHINE", HkeyLocalMachine},
        {u"HKEY_USERS", HkeyUsers},
        {u"HKEY_CLASSES_ROOT", HkeyClassesRoot},
}};

// True when a key path names at least one key: the registry passes over empty names, so "" and
// "\\" stand for the key they start from.
bool namesAKey(std::u16string_view keyPath)
{
    return keyPath.find_first_not_of(u'\\') != std::u16string_view::npos;
}

// The totals and found list of one EnumRegKey or DelRegKey call, and the path text that grows by
// one name per level and is cut back on the way up.
struct RegistryWalk
{
    std::uint64_t &count;
    std::uint64_t &bytes;
    FileList &found;
    std::u16string path;
};

// Buffer sizes for the names of a key, from its longest names plus the terminator.
struct NameBuffers
{
    std::vector<char16_t> subkey;
    std::vector<char16_t> value;
};

bool nameBuffers(HKEY key, NameBuffers &buffers)
{
    DWORD longestSubkey = 0;
    DWORD longestValueName = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, &longestSubkey, nullptr, nullptr,
                         &longestValueName, nullptr, nullptr, nullptr) != ErrorSuccess)
        return false;
    buffers.subkey.assign(std::size_t{longestSubkey} + 1, u'\0');
    buffers.value.assign(std::size_t{longestValueName} + 1, u'\0');
    return true;
}

// The subkey or value name at an index. ErrorMoreData when the key gained a longer name since
// the buffers were sized: the caller passes over that index.
LSTATUS subkeyAt(HKEY key, DWORD index, std::vector<char16_t> &buffer, std::u16string &name)
{
    DWORD length = static_cast<DWORD>(buffer.size());
    const LSTATUS status =
            RegEnumKeyExW(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ErrorSuccess)
        name.assign(buffer.data(), length);
    return status;
}

LSTATUS valueAt(HKEY key, DWORD index, std::vector<char16_t> &buffer, std::u16string &name)
{
    DWORD length = static_cast<DWORD>(buffer.size());
    const LSTATUS status =
            RegEnumValueW(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ErrorSuccess)
        name.assign(buffer.data(), length);
    return status;
}

// The data size of a value in bytes, when the value exists.
bool valueSize(HKEY key, const std::u16string &name, DWORD &size)
{
    size = 0;
    return RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, &size) == ErrorSuccess;
}

// Adds the value `name` of the key whose path the walk holds.
void addValue(RegistryWalk &walk, std::u16string_view name, DWORD size)
{
    std::u16string path = walk.path;
    path += u'\\';
    path += name;
    walk.found.push_back(std::move(path));
    ++walk.count;
    walk.bytes += size;
}

void enumerate(HKEY parent, std::u16string_view keyPath,
               std::optional<std::u16string_view> valueName, RegistryWalk &walk, int depth)
{
    const std::size_t start = walk.path.size();
    walk.path += u'\\';
    walk.path += keyPath;
    Trace(u"%hs: Opening key: %s", enumOperation, walk.path);

    HKEY key = nullptr;
    if (StopRequested() || depth > maximumDepth ||
        RegOpenKeyExW(parent, std::u16string(keyPath).c_str(), 0, KeyRead, &key) != ErrorSuccess) {
        walk.path.resize(start);
        return;
    }
    Trace(u"%hs: RegOpenKeyEx(%s) successful", enumOperation, walk.path);

    if (valueName) {
        const std::u16string name(*valueName);
        Trace(u"%hs: Getting size of value %s\\%s", enumOperation, walk.path, name);
        DWORD size = 0;
        if (valueSize(key, name, size)) {
            Trace(u"%hs: RegQueryValueEx successful, size of %s = %d", enumOperation, name, size);
            addValue(walk, name, size);
        }
        RegCloseKey(key);
        walk.path.resize(start);
        return;
    }

    NameBuffers buffers;
    if (nameBuffers(key, buffers)) {
        std::u16string name;
        for (DWORD index = 0; !StopRequested(); ++index) {
            const LSTATUS status = subkeyAt(key, index, buffers.subkey, name);
            if (status == ErrorMoreData)
                continue;
            if (status != ErrorSuccess)
                break;
            if (RegSubKeyIsLink(key, name.c_str())) {
                Trace(u"%hs: leaving the link %s\\%s alone", enumOperation, walk.path, name);
                continue;
            }
            Trace(u"%hs: enumerating subkey of %s: %s", enumOperation, walk.path, name);
            enumerate(key, name, std::nullopt, walk, depth + 1);
        }
        for (DWORD index = 0; !StopRequested(); ++index) {
            const LSTATUS status = valueAt(key, index, buffers.value, name);
            if (status == ErrorMoreData)
                continue;
            if (status != ErrorSuccess)
                break;
            Trace(u"%hs: getting size of value %s\\%s", enumOperation, walk.path, name);
            DWORD size = 0;
            if (valueSize(key, name, size))
                addValue(walk, name, size);
        }
    }
    RegCloseKey(key);
    walk.path.resize(start);
}

// The hive a predefined handle stands for; none for any other handle.
std::optional<RegistryHive> hiveOf(HKEY key)
{
    if (key == HkeyCurrentUser)
        return RegistryHive::CurrentUser;
    if (key == HkeyLocalMachine)
        return RegistryHive::LocalMachine;
    if (key == HkeyUsers)
        return RegistryHive::Users;
    if (key == HkeyClassesRoot)
        return RegistryHive::ClassesRoot;
    return std::nullopt;
}

// Why a change batch changed nothing, for the user.
std::u16string refusalText(const RegistryBatchResult &result)
{
    switch (result.writability.reason) {
    case RegistryReadOnlyReason::ServerRunning:
        return u"the registry is read-only while Wine runs for this prefix (wineserver process " +
               fromUtf8(result.writability.detail) + u")";
    case RegistryReadOnlyReason::DamagedFile:
        return u"the registry file " + fromUtf8(result.writability.detail) +
               u" cannot be read, so it is left alone";
    case RegistryReadOnlyReason::UnsafeFile:
        return u"the registry file " + fromUtf8(result.writability.detail) +
               u" is a link or has several names, so it is not replaced";
    case RegistryReadOnlyReason::None:
        break;
    }
    switch (result.status) {
    case RegistryStatus::AccessDenied:
        return u"the key is one the registry is built on, or lies behind a link";
    case RegistryStatus::RegistryIoFailed:
        return u"the registry file could not be written; nothing was changed";
    default:
        return u"the registry refused the change";
    }
}

} // namespace

bool CrackRegistryLine(std::u16string_view line, RegistryLine &result)
{
    const std::size_t first = line.find(u'|');
    if (first == std::u16string_view::npos)
        return false;
    const std::u16string_view hiveName = line.substr(0, first);
    const Hive *hive = nullptr;
    for (const Hive &candidate : hives) {
        if (equalsIgnoreCase(hiveName, candidate.name)) {
            hive = &candidate;
            break;
        }
    }
    if (!hive)
        return false;

    const std::u16string_view rest = line.substr(first + 1);
    const std::size_t second = rest.find(u'|');
    const std::u16string_view keyPath = rest.substr(0, second);
    if (!namesAKey(keyPath)) {
        Trace(u"CrackRegistryLine: refusing %s: it names the whole hive", line);
        return false;
    }
    result.hive = hive->handle;
    result.hiveName = hive->name;
    result.keyPath = keyPath;
    if (second == std::u16string_view::npos)
        result.valueName.reset();
    else
        result.valueName = std::u16string(rest.substr(second + 1));
    return true;
}

void EnumRegKey(HKEY key, std::u16string_view keyPath, std::optional<std::u16string_view> valueName,
                std::uint64_t &count, std::uint64_t &bytes, FileList &found,
                std::u16string_view pathStart)
{
    if (!namesAKey(keyPath)) {
        Trace(u"%hs: refusing to list %s without a key path", enumOperation, pathStart);
        return;
    }
    RegistryWalk walk{count, bytes, found, std::u16string(pathStart)};
    enumerate(key, keyPath, valueName, walk, 1);
}

bool DelRegKey(Registry &registry, HKEY key, std::u16string_view keyPath,
               std::optional<std::u16string_view> valueName, std::uint64_t &count,
               std::uint64_t &bytes, FileList &found, std::u16string_view pathStart,
               std::u16string *problem)
{
    if (!namesAKey(keyPath)) {
        Trace(u"%hs: refusing to empty %s without a key path", deleteOperation, pathStart);
        return false;
    }
    const std::optional<RegistryHive> hive = hiveOf(key);
    if (!hive)
        return false;
    if (!valueName && isProtectedRegistryKey(*hive, keyPath)) {
        Trace(u"%hs: refusing to delete %s\\%s: the registry is built on it", deleteOperation,
              pathStart, keyPath);
        if (problem)
            *problem = u"the key " + std::u16string(pathStart) + u"\\" + std::u16string(keyPath) +
                       u" is one the registry is built on; it stays";
        return false;
    }
    // What goes is what a listing finds now, and it counts only once the change is written: the
    // whole key, or nothing of it.
    std::uint64_t listedCount = 0;
    std::uint64_t listedBytes = 0;
    FileList listed;
    RegistryWalk walk{listedCount, listedBytes, listed, u"Deleted: " + std::u16string(pathStart)};
    enumerate(key, keyPath, valueName, walk, 1);
    if (StopRequested())
        return false;
    const std::vector<RegistryChange> changes{
            valueName ? RegistryChange::deleteValue(*hive, keyPath, *valueName)
                      : RegistryChange::deleteKey(*hive, keyPath)};
    const RegistryBatchResult result = registry.apply(changes);
    if (!result.succeeded()) {
        const std::u16string reason = refusalText(result);
        Trace(u"%hs: %s\\%s stays: %s", deleteOperation, pathStart, keyPath, reason);
        if (problem)
            *problem = reason;
        return false;
    }
    if (result.outcomes.front() != RegistryStatus::Success)
        return false;
    count += listedCount;
    bytes += listedBytes;
    found.insert(found.end(), listed.begin(), listed.end());
    return !valueName;
}

} // namespace diskcleaner
