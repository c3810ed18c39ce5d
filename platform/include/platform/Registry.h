#pragma once

#include <platform/FileSystem.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Value types, with the numbers Windows gives them. Stores also hold values of other numbers
// (drivers use types such as 0xffff0007); those are kept and reported as they are.
enum RegistryValueType : std::uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegDwordBigEndian = 5,
    RegLink = 6,
    RegMultiSz = 7,
    RegResourceList = 8,
    RegFullResourceDescriptor = 9,
    RegResourceRequirementsList = 10,
    RegQword = 11,
};

// Results of registry operations: the Windows error codes the same calls give on Windows.
enum class RegistryStatus : std::int32_t {
    Success = 0,
    FileNotFound = 2,  // no such key or value
    AccessDenied = 5,  // the store is read-only, or the operation is not allowed on this key
    InvalidHandle = 6, // a closed or unknown key handle
    InvalidParameter = 87,
    MoreData = 234,          // a buffer is too small
    NoMoreItems = 259,       // an enumeration index past the end
    RegistryCorrupt = 1015,  // a registry file does not read to its end; nothing is read
    RegistryIoFailed = 1016, // the change could not be written; nothing was changed
    KeyDeleted = 1018,       // the open key was deleted meanwhile
};

// The predefined keys a path starts from.
enum class RegistryHive : std::uint8_t {
    ClassesRoot,  // HKEY_CLASSES_ROOT: the user's classes merged over the machine's
    CurrentUser,  // HKEY_CURRENT_USER
    LocalMachine, // HKEY_LOCAL_MACHINE
    Users,        // HKEY_USERS: ".Default" and the current user's SID
};

// One value's type and data, as Windows stores them: string types hold UTF-16 little-endian
// units including the terminating NUL (and, for RegMultiSz, the NUL that ends the list).
struct RegistryValue
{
    std::uint32_t type = RegNone;
    std::vector<std::uint8_t> data;

    bool operator==(const RegistryValue &) const = default;
};

// What RegQueryInfoKeyW reports about a key. Name lengths are in UTF-16 units without a
// terminator; data sizes in bytes.
struct RegistryKeyInfo
{
    std::uint32_t subkeyCount = 0;
    std::uint32_t longestSubkeyName = 0;
    std::uint32_t valueCount = 0;
    std::uint32_t longestValueName = 0;
    std::uint32_t longestValueData = 0;
    FileTime lastWriteTime = 0;
};

// Why the registry cannot be changed.
enum class RegistryReadOnlyReason : std::uint8_t {
    None,          // it can be changed
    ServerRunning, // a Wine server runs for the prefix and owns the registry until it exits
    DamagedFile,   // a registry file is not one the store can read; it is left alone
    UnsafeFile,    // a registry file is a link, has several names or cannot be replaced safely
};

struct RegistryWritability
{
    RegistryReadOnlyReason reason = RegistryReadOnlyReason::None;
    // For the user: the server's process id, or the file concerned. Empty when writable.
    std::string detail;
    // While a server runs: when a registry file was last written (by it, at its periodic save),
    // so what the files hold is at least that recent; 0 when unknown.
    FileTime savedAt = 0;

    bool writable() const { return reason == RegistryReadOnlyReason::None; }
};

// Where a registry file stops being readable: the file, its line (1 for the first) and why, in
// words. Empty file when every file reads to its end.
struct RegistryDamage
{
    std::string file;
    std::size_t line = 0;
    std::string reason;

    bool damaged() const { return !file.empty(); }
};

// An open key. Names compare without regard to case; paths join names with "\". Keys of one
// store may be used from several threads (the store serialises the calls) and stay usable after
// the Registry object that opened them is gone.
class RegistryKey
{
public:
    virtual ~RegistryKey() = default;

    // Counts, longest names and sizes, and the last-write time.
    virtual RegistryStatus info(RegistryKeyInfo &info) const = 0;

    // The name of the subkey at an index, in Windows' order (alphabetical without regard to case);
    // NoMoreItems past the end.
    virtual RegistryStatus subkeyName(std::uint32_t index, std::u16string &name) const = 0;

    // The name (and, when asked for, type and data) of the value at an index, in the same order;
    // NoMoreItems past the end. The default value has the empty name.
    virtual RegistryStatus valueAt(std::uint32_t index, std::u16string &name,
                                   RegistryValue *value) const = 0;

    // The value of a name ("" for the default value); FileNotFound when there is none.
    virtual RegistryStatus value(std::u16string_view name, RegistryValue &value) const = 0;

    // Whether the direct subkey of a name is a symbolic link to another key. open() follows links
    // as Windows does; recursive work (listing or exporting a whole tree, deleting one) treats
    // such a subkey as a leaf and never enters it, so a link to an ancestor cannot make it loop.
    virtual bool subkeyIsLink(std::u16string_view name) const = 0;

    // Opens a key below this one (empty path: this key again). Never creates anything.
    virtual RegistryStatus open(std::u16string_view path,
                                std::unique_ptr<RegistryKey> &key) const = 0;

    // Opens a key below this one, creating the missing keys on the way.
    virtual RegistryStatus create(std::u16string_view path, std::unique_ptr<RegistryKey> &key) = 0;

    // Stores a value, replacing one of the same name. Written to disk when it returns Success.
    virtual RegistryStatus setValue(std::u16string_view name, const RegistryValue &value) = 0;

    // Deletes a value; FileNotFound when there is none.
    virtual RegistryStatus deleteValue(std::u16string_view name) = 0;

    // Deletes the key at a path below this one (empty path: this key) together with its values.
    // AccessDenied while it has subkeys: a key goes after its contents. Keys that are symbolic
    // links, and keys reached through one, are never deleted.
    virtual RegistryStatus deleteKey(std::u16string_view path) = 0;

    // Stores a string value of type RegSz.
    RegistryStatus setString(std::u16string_view name, std::u16string_view text);
};

// One change of a change batch. Paths are key paths below the hive's top, as for open().
struct RegistryChange
{
    enum class Kind : std::uint8_t {
        SetValue,    // stores a value, creating its key and the missing keys above it
        DeleteValue, // deletes a value by name ("" for the default value)
        CreateKey,   // creates a key and the missing keys above it
        DeleteKey,   // deletes a key together with every key and value below it
    };

    Kind kind = Kind::SetValue;
    RegistryHive hive = RegistryHive::CurrentUser;
    std::u16string path;
    std::u16string name; // the value's name, for SetValue and DeleteValue
    RegistryValue value; // for SetValue

    static RegistryChange setValue(RegistryHive hive, std::u16string_view path,
                                   std::u16string_view name, RegistryValue value);
    static RegistryChange deleteValue(RegistryHive hive, std::u16string_view path,
                                      std::u16string_view name);
    static RegistryChange createKey(RegistryHive hive, std::u16string_view path);
    static RegistryChange deleteKey(RegistryHive hive, std::u16string_view path);

    bool operator==(const RegistryChange &) const = default;
};

// What applying a change batch did.
struct RegistryBatchResult
{
    // Success when every change was made and every changed file written. Otherwise nothing at all
    // was changed: AccessDenied (the registry is read-only now, or a change is not allowed: a top
    // or structural key, a key reached through a link), InvalidParameter (a name too long, a path
    // too deep) or RegistryIoFailed (a file could not be written).
    RegistryStatus status = RegistryStatus::Success;
    // The change that was refused, when one change is the cause of the failure.
    std::optional<std::size_t> failedChange;
    // When status is Success: for each change, Success when it changed something, FileNotFound
    // for a deletion that found nothing to delete (which is no failure).
    std::vector<RegistryStatus> outcomes;
    // Why the registry is read-only, when that is the cause of the failure.
    RegistryWritability writability;
    // What failed and why, in words, when status is RegistryIoFailed ("cannot write
    // .../system.reg.tmp-Ab12Cd: No space left on device").
    std::string failure;

    bool succeeded() const { return status == RegistryStatus::Success; }
};

// The registry of the machine.
class Registry
{
public:
    virtual ~Registry() = default;

    // Opens a key by hive and path (empty path: the hive's top). Never creates anything.
    virtual RegistryStatus open(RegistryHive hive, std::u16string_view path,
                                std::unique_ptr<RegistryKey> &key) const = 0;

    // Opens a key by hive and path, creating the missing keys on the way.
    virtual RegistryStatus create(RegistryHive hive, std::u16string_view path,
                                  std::unique_ptr<RegistryKey> &key) = 0;

    // Whether changes can be made now, and if not, why.
    virtual RegistryWritability writability() const = 0;

    // The first registry file that does not read to its end (cut short, not a registry file). While
    // there is one the registry reads as damaged: open() and create() give RegistryCorrupt and
    // open keys read as gone, since acting on part of a registry could delete what the missing
    // part refers to, or what it would have shown to be in use.
    virtual RegistryDamage damage() const = 0;

    // Makes the changes, in order, all or none: each changed file is written once, atomically, at
    // the end, and when anything fails every file stays as it was. A later change sees what the
    // earlier ones did. Keys of HKEY_CLASSES_ROOT are deleted from the user's and the machine's
    // classes; new values go where open() finds the key, else to the machine's classes.
    virtual RegistryBatchResult apply(std::span<const RegistryChange> changes) = 0;
};

// The names of a key path, split at its backslashes; doubled, leading and trailing backslashes
// make no empty names.
std::vector<std::u16string_view> splitKeyPath(std::u16string_view path);

// Whether a key is the top of a hive or one of its structural keys ("Software",
// "Software\Classes", "System", "CLSID" of a class root, ...), or lies above one. Such keys are
// never deleted; their values may be.
bool isProtectedRegistryKey(RegistryHive hive, std::u16string_view path);

// A string value: the text's UTF-16 little-endian units and a terminating NUL.
RegistryValue registryString(std::u16string_view text, std::uint32_t type = RegSz);

// The text of a string value, up to its first NUL (RegMultiSz: its first string). Empty for
// values of other types.
std::u16string registryText(const RegistryValue &value);

} // namespace platform
