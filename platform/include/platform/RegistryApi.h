#pragma once

#include <platform/Registry.h>

#include <cstdint>

// The registry calls of the Windows API that plug-in registry items use, with their meaning and
// results, over the registry of the current Machine. Handles and results behave as on Windows;
// the names live in namespace platform and stand for no Windows symbol. Without a current
// machine, calls on the predefined keys fail with ErrorFileNotFound. A handle keeps working
// when another machine becomes current; it still names its key in the registry it came from.
//
// The constants are the Windows names in CamelCase (HKEY_CURRENT_USER is HkeyCurrentUser,
// KEY_READ is KeyRead, ERROR_SUCCESS is ErrorSuccess), with the same values: <windows.h> defines
// the originals as macros, which would replace any declaration or use of those names here.
namespace platform {

struct RegistryHandle;
using HKEY = RegistryHandle *;
using LSTATUS = std::int32_t;
using DWORD = std::uint32_t;
using REGSAM = std::uint32_t;

// The predefined keys, with the values Windows gives their handles.
inline const HKEY HkeyClassesRoot = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
inline const HKEY HkeyCurrentUser = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
inline const HKEY HkeyLocalMachine = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});
inline const HKEY HkeyUsers = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003});

inline constexpr REGSAM KeyQueryValue = 0x0001;
inline constexpr REGSAM KeySetValue = 0x0002;
inline constexpr REGSAM KeyCreateSubKey = 0x0004;
inline constexpr REGSAM KeyEnumerateSubKeys = 0x0008;
inline constexpr REGSAM KeyRead = 0x20019;
inline constexpr REGSAM KeyWrite = 0x20006;
inline constexpr REGSAM KeyAllAccess = 0xF003F;

inline constexpr LSTATUS ErrorSuccess = 0;
inline constexpr LSTATUS ErrorFileNotFound = 2;
inline constexpr LSTATUS ErrorAccessDenied = 5;
inline constexpr LSTATUS ErrorInvalidHandle = 6;
inline constexpr LSTATUS ErrorInvalidParameter = 87;
inline constexpr LSTATUS ErrorMoreData = 234;
inline constexpr LSTATUS ErrorNoMoreItems = 259;
inline constexpr LSTATUS ErrorKeyDeleted = 1018;

// Opens a subkey (null or empty: the key itself again). Writes through the handle need
// KeySetValue in desired. *result is null when it fails.
LSTATUS RegOpenKeyExW(HKEY key, const char16_t *subKey, DWORD options, REGSAM desired,
                      HKEY *result);

// Counts and longest lengths: names in characters without the terminator, data in bytes. Any
// pointer may be null; there are no classes or security descriptors (their sizes are 0).
LSTATUS RegQueryInfoKeyW(HKEY key, char16_t *className, DWORD *classLength, DWORD *reserved,
                         DWORD *subKeys, DWORD *longestSubKey, DWORD *longestClass, DWORD *values,
                         DWORD *longestValueName, DWORD *longestValueData,
                         DWORD *securityDescriptorSize, FileTime *lastWriteTime);

// The subkey at an index. nameLength holds the buffer's size in characters with room for the
// terminator and receives the name's length without it; ErrorMoreData when it does not fit,
// ErrorNoMoreItems past the end.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, char16_t *name, DWORD *nameLength, DWORD *reserved,
                      char16_t *className, DWORD *classLength, FileTime *lastWriteTime);

// The value at an index: name as for RegEnumKeyExW; type, data and dataSize as for
// RegQueryValueExW.
LSTATUS RegEnumValueW(HKEY key, DWORD index, char16_t *valueName, DWORD *valueNameLength,
                      DWORD *reserved, DWORD *type, std::uint8_t *data, DWORD *dataSize);

// A value by name (null or empty: the default value). Without a data buffer dataSize receives
// the size; with one that is too small, ErrorMoreData and the size needed.
LSTATUS RegQueryValueExW(HKEY key, const char16_t *valueName, DWORD *reserved, DWORD *type,
                         std::uint8_t *data, DWORD *dataSize);

// Deletes a value (null or empty: the default value).
LSTATUS RegDeleteValueW(HKEY key, const char16_t *valueName);

// Deletes a subkey with its values; ErrorAccessDenied while it has subkeys of its own.
LSTATUS RegDeleteKeyW(HKEY key, const char16_t *subKey);

// Closes a handle that RegOpenKeyExW gave; closing a predefined key does nothing.
LSTATUS RegCloseKey(HKEY key);

// Whether a direct subkey of an open key is a symbolic link to another key (what Windows tells
// by opening it with REG_OPTION_OPEN_LINK and finding its SymbolicLinkValue). A walk over a whole
// tree leaves such a subkey alone, so a link to an ancestor cannot make it loop.
bool RegSubKeyIsLink(HKEY key, const char16_t *subKey);

} // namespace platform
