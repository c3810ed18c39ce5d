#pragma once

#include "RegistryFileWatch.h"
#include "RegistryServerGuard.h"
#include "WineRegistryFile.h"

#include <platform/Registry.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PrefixRegistryOperation;

// Where a key lies in a prefix: one of the three registry files, or the top of HKEY_USERS, which
// no file holds (its subkeys are the tops of user.reg and userdef.reg).
enum class PrefixHive : std::uint8_t { Machine, User, DefaultUser, UsersTop };

// The registry files of a Wine prefix, shared by the store and its open keys. Each file is read
// when first needed and read again when it changes on disk. A change is written at once: to a
// temporary file in the prefix, flushed and renamed over the file, and only when nobody else
// changed the file since it was read; otherwise the change is made again on the new content.
//
// Everything below is called inside a PrefixRegistryOperation.
class PrefixRegistryStore final
{
public:
    using Key = WineRegistryFile::Key;

    // A key by path from the top of a file (or the top of HKEY_USERS), as written.
    struct Location
    {
        PrefixHive hive = PrefixHive::Machine;
        std::vector<std::u16string> path;
    };

    // A key found by path: the file it is in and whether a link was followed to reach it. key is
    // null for the top of HKEY_USERS.
    struct Place
    {
        PrefixHive hive = PrefixHive::Machine;
        Key *key = nullptr;
        bool throughLink = false;
    };

    PrefixRegistryStore(std::string prefixPath, std::string serverRoot);

    // Changes with every change of the tree (a change made here or a file read again). Key
    // pointers and anything derived from them are valid only while it stays the same; within an
    // operation only change() changes it.
    std::uint64_t revision() const { return m_revision; }

    // The file of a hive, current; null for the top of HKEY_USERS.
    WineRegistryFile *file(PrefixHive hive);

    // The current user's SID, the name of user.reg's branch under HKEY_USERS.
    std::u16string userSid();

    // Follows a path from a place, following links on the way as Windows does. False when a
    // name is missing or a link leads nowhere.
    bool resolve(const Place &from, std::span<const std::u16string> path, Place &place);

    // The names from a file's top down to a key.
    static std::vector<std::u16string> pathOf(const Key &key);

    // The key at a path of names in a file, taken exactly as stored (links are not followed).
    Key *exactKey(PrefixHive hive, std::span<const std::u16string> path);

    // Makes a change to one file and writes it. change gets the file and the time of the change;
    // it must find its keys again by path and change nothing when it reports a failure.
    RegistryStatus
    change(PrefixHive hive,
           const std::function<RegistryStatus(WineRegistryFile &, FileTime)> &change);

    RegistryWritability writability();

    // The first registry file that does not read to its end; none when all do.
    RegistryDamage damage();

    // Whether a registry file was damaged when the current operation began. Keys then read as
    // gone: nothing may act on part of a registry.
    bool damaged() const { return m_damaged; }

    // Makes a batch of changes in memory, then writes each changed file once; when anything fails
    // every file is read again and stays as it was on disk.
    RegistryBatchResult applyBatch(std::span<const RegistryChange> changes);

    // Called before each rename of a write with the number of files already renamed; when it
    // returns true the write stops there as if the process had ended, leaving its files behind
    // for the next store to complete. For tests of that completion only.
    using CrashHook = bool (*)(std::size_t renamed);
    static void setCrashHookForTests(CrashHook hook);

    // Temporary files of writes, named after the registry file they replace.
    static constexpr std::string_view temporarySuffix = ".tmp-";
    static constexpr std::string_view backupSuffix = ".old-";
    // The record of a write of several files, while the files are being replaced.
    static constexpr std::string_view batchRecordName = ".nimbra-registry-batch";

    // Splits a key path at backslashes, leaving out empty names.
    static std::vector<std::u16string> splitPath(std::u16string_view path);

    // Windows' longest value name, in UTF-16 units.
    static constexpr std::size_t maximumValueNameLength = 16383;

    // InvalidParameter when a path is deeper or a name longer than Windows allows.
    static RegistryStatus checkKeyNames(std::span<const std::u16string> names);

    // The names of the subkeys at a place, in stored order; at the top of HKEY_USERS its users,
    // sorted.
    std::vector<std::u16string> subkeyNames(const Place &place);

    // Makes the keys of a path below a place that do not exist yet, following links on the way.
    RegistryStatus createBelow(const Place &start, std::span<const std::u16string> names);

    // Sets a value of the key at a place.
    RegistryStatus setValue(const Place &place, std::u16string_view name,
                            const RegistryValue &value);

    // Deletes the value from each place that has it. Nothing is deleted when one that has it was
    // reached through a link.
    RegistryStatus deleteValue(std::span<const Place> places, std::u16string_view name);

    // Deletes the key at a path below each place where it exists; it must have no subkeys, and
    // neither it nor the way to it may be a link. Nothing is deleted when any place refuses.
    RegistryStatus deleteKey(std::span<const Place> places, std::span<const std::u16string> names);

private:
    friend class PrefixRegistryOperation;

    // Starts an operation: each file is checked for changes on disk and read again if needed.
    void beginOperation();

    // The key a deletion of a path below a place removes.
    RegistryStatus deletionTarget(const Place &from, std::span<const std::u16string> names,
                                  Place &target);

    struct FileStamp
    {
        bool exists = false;
        bool link = false;
        bool regular = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modifiedSeconds = 0;
        long long modifiedNanoseconds = 0;
        long long changedSeconds = 0;
        long long changedNanoseconds = 0;
        unsigned mode = 0;
        unsigned long links = 0;
        unsigned owner = 0;
        unsigned group = 0;

        bool sameFile(const FileStamp &other) const;

        // True when every change of the file shows in the folder it is named in: it is missing
        // or a plain file with this one name.
        bool watchable() const { return !exists || (regular && !link && links == 1); }
    };

    struct HiveFile
    {
        std::string path;
        std::u16string branch; // the name Wine gives the branch, for the header of a new file
        WineRegistryFile file;
        FileStamp stamp;
        bool loaded = false;
        std::uint64_t checkedInOperation = 0;
        RegistryReadOnlyReason problem = RegistryReadOnlyReason::None;
        WineRegistryFile::Damage damage; // where and why, when problem is DamagedFile
    };

    enum class WriteResult { Written, Conflict, Failed };

    // A file written to a temporary name, waiting to be renamed over its hive's file.
    struct PendingWrite
    {
        HiveFile *hive = nullptr;
        std::string temporary;
        std::string backup; // a second name of the file it replaces, to put it back
    };

    // What one change of a batch needs: the files and paths it acts on.
    struct BatchTarget
    {
        PrefixHive hive = PrefixHive::Machine;
        std::vector<std::u16string> path;
    };

    RegistryStatus applyInMemory(const RegistryChange &change, FileTime now,
                                 std::vector<PrefixHive> &changedHives);
    RegistryStatus targetsOf(const RegistryChange &change, std::vector<BatchTarget> &targets);
    RegistryStatus createPath(const BatchTarget &target, FileTime now, Key *&key,
                              std::vector<PrefixHive> &changedHives);
    RegistryStatus exactForDeletion(const BatchTarget &target, Key *&key);
    void deleteTree(WineRegistryFile &file, Key &key, FileTime now);
    WriteResult prepareWrite(HiveFile &hive, const std::string &text, PendingWrite &pending);
    bool commitWrites(std::vector<PendingWrite> &pending);

    HiveFile &hiveFile(PrefixHive hive);
    void refresh(HiveFile &hive);
    void load(HiveFile &hive);
    RegistryStatus lockServer(RegistryServerLock &held);
    void recoverInterruptedWrites();
    static FileStamp stampOf(const std::string &path);
    bool resolveLinkTarget(std::u16string_view target, Place &place,
                           std::vector<std::u16string> &rest);

    std::mutex m_mutex;
    std::string m_prefixPath;
    RegistryServerGuard m_serverGuard;
    RegistryFileWatch m_watch;
    std::array<std::unique_ptr<HiveFile>, 3> m_hives;
    std::uint64_t m_operation = 0;
    std::uint64_t m_revision = 1;
    bool m_damaged = false;
    bool m_recoveryDone = false;
    std::string m_lastFailure; // why the last write failed, in words
    long m_lastServer = 0;     // the server that held the lock when it was last refused

    static CrashHook s_crashHook;
    static constexpr std::string_view batchRecordHeader = "nimbra registry batch 1\n";
};

} // namespace platform
