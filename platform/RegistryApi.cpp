/*
 * Implements Win32-style registry calls over the registry of the current Machine. A handle is
 * either a predefined hive constant, which lookUp opens afresh at the hive root on each call with
 * KeyAllAccess, or a heap RegistryHandle that RegOpenKeyExW registers in openHandles and
 * RegCloseKey removes and frees. Each call except RegCloseKey first resolves its handle through
 * lookUp, which refuses unregistered pointers, then forwards to the RegistryKey and passes its
 * status on. Output buffers follow the Win32 pattern of in/out lengths and ErrorMoreData when a
 * buffer is short.
 */
#include <platform/RegistryApi.h>

#include <platform/Machine.h>

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

namespace platform {

// Owned through openHandles from RegOpenKeyExW until RegCloseKey; access is the REGSAM asked for
// at open, which within this file only RegDeleteValueW checks.
struct RegistryHandle
{
    std::unique_ptr<RegistryKey> key;
    REGSAM access = 0;
};

namespace {

// The handles that are open, so that a closed or made-up handle is refused rather than used.
std::mutex handlesMutex;
// Guarded by handlesMutex; membership is what makes a non-predefined HKEY usable.
std::unordered_set<RegistryHandle *> openHandles;

// The key a handle names for the time of one call.
struct HandleKey
{
    RegistryKey *key = nullptr;
    // Keeps the hive root opened for a predefined handle alive until the HandleKey goes out of
    // scope; empty for a registered handle, whose key belongs to the RegistryHandle.
    std::unique_ptr<RegistryKey> top;
    REGSAM access = 0;
    // key is only to be used when this is ErrorSuccess.
    LSTATUS status = ErrorSuccess;
};

bool predefinedHive(HKEY handle, RegistryHive &hive)
{
    if (handle == HkeyClassesRoot)
        hive = RegistryHive::ClassesRoot;
    else if (handle == HkeyCurrentUser)
        hive = RegistryHive::CurrentUser;
    else if (handle == HkeyLocalMachine)
        hive = RegistryHive::LocalMachine;
    else if (handle == HkeyUsers)
        hive = RegistryHive::Users;
    else
        return false;
    return true;
}

LSTATUS toStatus(RegistryStatus status)
{
    // A plain cast: each RegistryStatus number is passed on as the LSTATUS.
    return static_cast<LSTATUS>(status);
}

HandleKey lookUp(HKEY handle)
{
    HandleKey result;
    RegistryHive hive;
    if (predefinedHive(handle, hive)) {
        // Without a current machine predefined handles cannot be opened and report
        // ErrorFileNotFound.
        if (!Machine::hasCurrent()) {
            result.status = ErrorFileNotFound;
            return result;
        }
        result.status = toStatus(Machine::current().registry().open(hive, u"", result.top));
        result.key = result.top.get();
        result.access = KeyAllAccess;
        return result;
    }
    std::lock_guard lock(handlesMutex);
    // A null or unregistered pointer, including one already closed, is refused before it is
    // dereferenced.
    if (!handle || !openHandles.contains(handle)) {
        result.status = ErrorInvalidHandle;
        return result;
    }
    result.key = handle->key.get();
    result.access = handle->access;
    return result;
}

std::u16string_view textOf(const char16_t *text)
{
    // A null string is read as the empty name.
    return text ? std::u16string_view(text) : std::u16string_view();
}

// Copies a name with its terminator into a buffer of length characters.
LSTATUS copyName(const std::u16string &name, char16_t *buffer, DWORD *length)
{
    if (name.size() + 1 > *length)
        return ErrorMoreData;
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = u'\0';
    *length = static_cast<DWORD>(name.size());
    return ErrorSuccess;
}

LSTATUS copyValue(const RegistryValue &value, DWORD *type, std::uint8_t *data, DWORD *dataSize)
{
    // type is filled whenever given. No dataSize means no data is wanted, and a null data with
    // dataSize asks only for the size. A 10-byte value with *dataSize 8 returns ErrorMoreData and
    // sets *dataSize to 10 without copying.
    if (type)
        *type = value.type;
    if (!dataSize)
        return ErrorSuccess;
    const auto size = static_cast<DWORD>(value.data.size());
    if (data && size > *dataSize) {
        *dataSize = size;
        return ErrorMoreData;
    }
    if (data && size > 0)
        std::memcpy(data, value.data.data(), size);
    *dataSize = size;
    return ErrorSuccess;
}

} // namespace

LSTATUS RegOpenKeyExW(HKEY key, const char16_t *subKey, DWORD, REGSAM desired, HKEY *result)
{
    // result is checked and then cleared, so the caller sees null on every later failure.
    if (!result)
        return ErrorInvalidParameter;
    *result = nullptr;
    HandleKey parent = lookUp(key);
    if (parent.status != ErrorSuccess)
        return parent.status;
    // The new handle stays in the unique_ptr until open succeeds, so a failed open frees it; the
    // lock is taken only to publish it.
    auto handle = std::make_unique<RegistryHandle>();
    handle->access = desired;
    const RegistryStatus status = parent.key->open(textOf(subKey), handle->key);
    if (status != RegistryStatus::Success)
        return toStatus(status);
    std::lock_guard lock(handlesMutex);
    *result = handle.release();
    openHandles.insert(*result);
    return ErrorSuccess;
}

LSTATUS RegQueryInfoKeyW(HKEY key, char16_t *className, DWORD *classLength, DWORD *, DWORD *subKeys,
                         DWORD *longestSubKey, DWORD *longestClass, DWORD *values,
                         DWORD *longestValueName, DWORD *longestValueData,
                         DWORD *securityDescriptorSize, FileTime *lastWriteTime)
{
    HandleKey handle = lookUp(key);
    if (handle.status != ErrorSuccess)
        return handle.status;
    RegistryKeyInfo info;
    const RegistryStatus status = handle.key->info(info);
    if (status != RegistryStatus::Success)
        return toStatus(status);
    // Class names and security descriptors are not kept, so their sizes read as zero and a given
    // class buffer gets an empty string.
    if (classLength) {
        if (className && *classLength > 0)
            className[0] = u'\0';
        *classLength = 0;
    }
    if (subKeys)
        *subKeys = info.subkeyCount;
    if (longestSubKey)
        *longestSubKey = info.longestSubkeyName;
    if (longestClass)
        *longestClass = 0;
    if (values)
        *values = info.valueCount;
    if (longestValueName)
        *longestValueName = info.longestValueName;
    if (longestValueData)
        *longestValueData = info.longestValueData;
    if (securityDescriptorSize)
        *securityDescriptorSize = 0;
    if (lastWriteTime)
        *lastWriteTime = info.lastWriteTime;
    return ErrorSuccess;
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, char16_t *name, DWORD *nameLength, DWORD *,
                      char16_t *className, DWORD *classLength, FileTime *lastWriteTime)
{
    if (!name || !nameLength)
        return ErrorInvalidParameter;
    HandleKey handle = lookUp(key);
    if (handle.status != ErrorSuccess)
        return handle.status;
    std::u16string subkey;
    const RegistryStatus status = handle.key->subkeyName(index, subkey);
    if (status != RegistryStatus::Success)
        return toStatus(status);
    // A short name buffer returns ErrorMoreData before the class and time outputs are touched.
    if (const LSTATUS copied = copyName(subkey, name, nameLength); copied != ErrorSuccess)
        return copied;
    if (classLength) {
        if (className && *classLength > 0)
            className[0] = u'\0';
        *classLength = 0;
    }
    // The subkey is opened to read its time; if that fails the time stays 0 and the call still
    // succeeds.
    if (lastWriteTime) {
        *lastWriteTime = 0;
        std::unique_ptr<RegistryKey> opened;
        RegistryKeyInfo info;
        if (handle.key->open(subkey, opened) == RegistryStatus::Success &&
            opened->info(info) == RegistryStatus::Success)
            *lastWriteTime = info.lastWriteTime;
    }
    return ErrorSuccess;
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, char16_t *valueName, DWORD *valueNameLength, DWORD *,
                      DWORD *type, std::uint8_t *data, DWORD *dataSize)
{
    // A missing name buffer or length is refused, as is data without dataSize.
    if (!valueName || !valueNameLength || (data && !dataSize))
        return ErrorInvalidParameter;
    HandleKey handle = lookUp(key);
    if (handle.status != ErrorSuccess)
        return handle.status;
    std::u16string name;
    RegistryValue value;
    const RegistryStatus status = handle.key->valueAt(index, name, &value);
    if (status != RegistryStatus::Success)
        return toStatus(status);
    if (const LSTATUS copied = copyName(name, valueName, valueNameLength); copied != ErrorSuccess)
        return copied;
    return copyValue(value, type, data, dataSize);
}

LSTATUS RegQueryValueExW(HKEY key, const char16_t *valueName, DWORD *, DWORD *type,
                         std::uint8_t *data, DWORD *dataSize)
{
    if (data && !dataSize)
        return ErrorInvalidParameter;
    HandleKey handle = lookUp(key);
    if (handle.status != ErrorSuccess)
        return handle.status;
    RegistryValue value;
    const RegistryStatus status = handle.key->value(textOf(valueName), value);
    if (status != RegistryStatus::Success)
        return toStatus(status);
    return copyValue(value, type, data, dataSize);
}

LSTATUS RegDeleteValueW(HKEY key, const char16_t *valueName)
{
    HandleKey handle = lookUp(key);
    if (handle.status != ErrorSuccess)
        return handle.status;
    // Needs the KeySetValue bit of the access given at open.
    if (!(handle.access & KeySetValue))
        return ErrorAccessDenied;
    return toStatus(handle.key->deleteValue(textOf(valueName)));
}

LSTATUS RegDeleteKeyW(HKEY key, const char16_t *subKey)
{
    // A null subKey is refused rather than read as the empty name.
    if (!subKey)
        return ErrorInvalidParameter;
    HandleKey handle = lookUp(key);
    if (handle.status != ErrorSuccess)
        return handle.status;
    return toStatus(handle.key->deleteKey(subKey));
}

bool RegSubKeyIsLink(HKEY key, const char16_t *subKey)
{
    const HandleKey parent = lookUp(key);
    // Any lookup failure is reported as false, the same as a key that is not a link.
    return parent.status == ErrorSuccess && parent.key->subkeyIsLink(textOf(subKey));
}

LSTATUS RegCloseKey(HKEY key)
{
    RegistryHive hive;
    // Predefined handles are never registered, so closing one does nothing.
    if (predefinedHive(key, hive))
        return ErrorSuccess;
    // Declared outside the locked block so the RegistryHandle and its key are destroyed after
    // handlesMutex is released; once erased, the pointer fails every later lookUp.
    std::unique_ptr<RegistryHandle> closing;
    {
        std::lock_guard lock(handlesMutex);
        if (!key || openHandles.erase(key) == 0)
            return ErrorInvalidHandle;
        closing.reset(key);
    }
    return ErrorSuccess;
}

} // namespace platform
