/*
 * Keeps the three registry files of one prefix in memory, reads each again when its stat stamp
 * shows it changed, and writes every change back to disk as a whole new file. Each operation
 * begins with beginOperation, which finishes any interrupted batch once and then checks the files.
 * A change takes the server lock through lockServer, which reads changed files again, then runs
 * its callback on the in-memory file, writes a flushed temporary and renames it over the original,
 * retrying when another writer got there first. Batches change several files in memory and commit
 * them together, with hard-link backups and a record file so that a later store can finish a batch
 * cut off between renames.
 */
#include "PrefixRegistryStore.h"

#include "UniqueFd.h"

#include <platform/Text.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Links lead to links only this often; more means a cycle.
constexpr int maximumLinkHops = 16;

// The user's branch name used when user.reg's root name is not of the form REGISTRY\User\<name>,
// and the branch a missing user.reg is given.
constexpr std::u16string_view defaultUserSid = u"S-1-5-21-0-0-0-1000";

// Windows' longest key name, in UTF-16 units.
constexpr std::size_t maximumKeyNameLength = 255;

// Counts in FileTime ticks of 100 nanoseconds from fileTimeUnixEpoch: for instance tv_sec 1 and
// tv_nsec 250 give fileTimeUnixEpoch + fileTimeTicksPerSecond + 2, the remaining 50 nanoseconds
// being dropped.
FileTime currentTime()
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return fileTimeUnixEpoch + static_cast<FileTime>(now.tv_sec) * fileTimeTicksPerSecond +
           static_cast<FileTime>(now.tv_nsec) / 100;
}

// The largest registry file read: Wine's own are a few megabytes. The limit holds while reading,
// whatever the file's size said when it was opened.
constexpr std::size_t largestHive = std::size_t{512} << 20;

// Reads a whole registry file; empty when it was read, otherwise why not, in words.
std::string readWholeFile(int fd, std::string &text)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return "it cannot be read: " + std::string(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return "it is not a plain file";
    text.clear();
    // st_size is only a hint, and capping the reservation at largestHive keeps a file whose size
    // is reported as huge from asking for memory that the read would refuse anyway; the one extra
    // byte leaves room for a terminator.
    text.reserve(std::min(static_cast<std::size_t>(info.st_size), largestHive) + 1);
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A read cut short by a signal is simply made again, so a signal never makes a file look
        // unreadable.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return "it cannot be read: " + std::string(std::strerror(errno));
        // End of file: the empty string means the whole file is in text.
        if (count == 0)
            return {};
        // The test comes before the append, so text never grows past largestHive; a file of
        // exactly largestHive bytes is still accepted, and one byte more is refused.
        if (text.size() + static_cast<std::size_t>(count) > largestHive)
            return "it holds more than " + std::to_string(largestHive >> 20) +
                   " MB, more than any registry file";
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// Writes all of text, retrying after EINTR and continuing after short writes; true only when every
// byte has gone.
bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever on a
        // descriptor that accepts nothing.
        if (count <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

// Mode, owner and link count are not compared, but changing any of them also updates the change
// time, so a difference in ctime still shows it.
bool PrefixRegistryStore::FileStamp::sameFile(const FileStamp &other) const
{
    return exists == other.exists && link == other.link && device == other.device &&
           inode == other.inode && size == other.size && modifiedSeconds == other.modifiedSeconds &&
           modifiedNanoseconds == other.modifiedNanoseconds &&
           changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

// The server guard and the watch both work on the prefix folder, so m_prefixPath has to be set
// before them, as the member order here requires.
PrefixRegistryStore::PrefixRegistryStore(std::string prefixPath, std::string serverRoot)
    : m_prefixPath(std::move(prefixPath))
    , m_serverGuard(m_prefixPath, std::move(serverRoot))
    , m_watch(m_prefixPath)
{
    // m_hives[i] takes files[i], so the order matters: hiveFile indexes m_hives by the PrefixHive
    // value, and load reads m_hives[0] as the machine file.
    const struct
    {
        const char *name;
        std::u16string branch;
    } files[] = {
            {"system.reg", u"REGISTRY\\Machine"},
            {"user.reg", u"REGISTRY\\User\\" + std::u16string(defaultUserSid)},
            {"userdef.reg", u"REGISTRY\\User\\.Default"},
    };
    for (std::size_t i = 0; i < m_hives.size(); ++i) {
        m_hives[i] = std::make_unique<HiveFile>();
        m_hives[i]->path = m_prefixPath + "/" + files[i].name;
        m_hives[i]->branch = files[i].branch;
    }
    // A file size limit (ulimit -f) must fail a write, which then says so and removes its
    // partial file, rather than end the process in the middle of it.
    ::signal(SIGXFSZ, SIG_IGN);
}

// m_operation numbers the operations; a file whose checkedInOperation equals it is not checked
// again until the next operation, so each file is statted at most once per call.
void PrefixRegistryStore::beginOperation()
{
    ++m_operation;
    // Interrupted writes are finished once per store, before any file is read, so that nothing
    // reads a half-replaced set of files.
    if (!m_recoveryDone) {
        m_recoveryDone = true;
        recoverInterruptedWrites();
    }
    // A file is looked at again unless the prefix folder's watch saw nothing happen since the
    // last operation and every change of the file would show there.
    const bool unchanged = m_watch.unchanged();
    // Checking every file now keeps revision() true for the whole operation.
    for (const PrefixHive hive : {PrefixHive::Machine, PrefixHive::User, PrefixHive::DefaultUser}) {
        HiveFile &hiveFile = this->hiveFile(hive);
        // A loaded file is only marked as checked when the folder watch saw nothing and the stamp
        // says its changes would show in the folder; otherwise file() stats it and loads it again
        // if it differs.
        if (unchanged && hiveFile.loaded && hiveFile.stamp.watchable())
            hiveFile.checkedInOperation = m_operation;
        else
            file(hive);
    }
    // m_damaged is true when any of the three files could not be read or parsed.
    m_damaged = std::any_of(m_hives.begin(), m_hives.end(), [](const auto &hive) {
        return hive->problem == RegistryReadOnlyReason::DamagedFile;
    });
}

PrefixRegistryStore::HiveFile &PrefixRegistryStore::hiveFile(PrefixHive hive)
{
    return *m_hives[static_cast<std::size_t>(hive)];
}

// HKEY_USERS' top has no file of its own, so UsersTop gives null; each of the other files is
// refreshed on its first use in an operation.
WineRegistryFile *PrefixRegistryStore::file(PrefixHive hive)
{
    if (hive == PrefixHive::UsersTop)
        return nullptr;
    HiveFile &hiveFile = this->hiveFile(hive);
    if (hiveFile.checkedInOperation != m_operation) {
        hiveFile.checkedInOperation = m_operation;
        refresh(hiveFile);
    }
    return &hiveFile.file;
}

// lstat records whether the path is a link; stat then follows it so the identity and times
// describe the target. If stat fails on a dangling link, the stamp says only exists and link, with
// every other field left zero.
PrefixRegistryStore::FileStamp PrefixRegistryStore::stampOf(const std::string &path)
{
    FileStamp stamp;
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    if (S_ISLNK(info.st_mode)) {
        stamp.link = true;
        if (::stat(path.c_str(), &info) != 0)
            return stamp;
    }
    stamp.regular = S_ISREG(info.st_mode);
    stamp.device = static_cast<unsigned long long>(info.st_dev);
    stamp.inode = static_cast<unsigned long long>(info.st_ino);
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modifiedSeconds = static_cast<long long>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
    stamp.changedSeconds = static_cast<long long>(info.st_ctim.tv_sec);
    stamp.changedNanoseconds = static_cast<long long>(info.st_ctim.tv_nsec);
    stamp.mode = static_cast<unsigned>(info.st_mode);
    stamp.links = static_cast<unsigned long>(info.st_nlink);
    stamp.owner = static_cast<unsigned>(info.st_uid);
    stamp.group = static_cast<unsigned>(info.st_gid);
    return stamp;
}

// Loads the file again only when it was never loaded or its current stamp no longer matches the
// one taken at the last load.
void PrefixRegistryStore::refresh(HiveFile &hive)
{
    if (hive.loaded && stampOf(hive.path).sameFile(hive.stamp))
        return;
    load(hive);
}

// Resets the problem and the damage first, so a file that now reads well loses the state of an
// earlier bad read.
void PrefixRegistryStore::load(HiveFile &hive)
{
    hive.loaded = true;
    hive.problem = RegistryReadOnlyReason::None;
    hive.damage = {};
    // Every load raises m_revision, so anything holding an older revision knows the key pointers
    // it holds may no longer be current.
    ++m_revision;
    // The stamp is taken before reading: should the file change meanwhile, the next check sees a
    // different stamp and reads it again.
    hive.stamp = stampOf(hive.path);
    // A missing file becomes an empty one with the right branch. Its arch is copied from
    // system.reg when that file is loaded and names one; when the machine file itself is missing,
    // "win64" is used. For example, if user.reg is missing and system.reg says win32, the new user
    // file says win32 too.
    if (!hive.stamp.exists) {
        const HiveFile &machine = *m_hives[0];
        const std::string_view arch =
                &machine != &hive && machine.loaded && !machine.file.arch().empty()
                        ? machine.file.arch()
                        : std::string_view("win64");
        hive.file.makeEmpty(hive.branch, arch);
        return;
    }
    std::string text;
    // O_NONBLOCK keeps open from waiting should the path be a FIFO; readWholeFile then refuses
    // anything that is not a plain file.
    const UniqueFd fd(::open(hive.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    std::string unreadable = fd.isValid()
                                     ? readWholeFile(fd.get(), text)
                                     : "it cannot be opened: " + std::string(std::strerror(errno));
    if (!unreadable.empty()) {
        hive.file.load(std::string(), currentTime());
        hive.problem = RegistryReadOnlyReason::DamagedFile;
        hive.damage = {1, std::move(unreadable)};
        return;
    }
    // A file that fails to parse, or parses but marks itself damaged, keeps the parser's own line
    // and reason for damage().
    if (!hive.file.load(std::move(text), currentTime()) || hive.file.damaged()) {
        hive.problem = RegistryReadOnlyReason::DamagedFile;
        hive.damage = hive.file.damage();
        return;
    }
    // Replacing a link or a file with several names would cut it off from its other names.
    if (hive.stamp.link || hive.stamp.links > 1 || !hive.stamp.regular)
        hive.problem = RegistryReadOnlyReason::UnsafeFile;
}

// Takes the user's name from user.reg's root: a root of REGISTRY\User\X gives X, compared without
// regard to case.
std::u16string PrefixRegistryStore::userSid()
{
    const std::u16string branch = file(PrefixHive::User)->rootName();
    const std::vector<std::u16string> names = splitPath(branch);
    if (names.size() == 3 && equalsIgnoreCase(names[0], u"REGISTRY") &&
        equalsIgnoreCase(names[1], u"User"))
        return names[2];
    return std::u16string(defaultUserSid);
}

std::vector<std::u16string> PrefixRegistryStore::splitPath(std::u16string_view path)
{
    const std::vector<std::u16string_view> names = splitKeyPath(path);
    return {names.begin(), names.end()};
}

// Collects names from the key up to, but not including, the root, which has no parent, and then
// reverses them: a key B under A under the root gives {"A", "B"}.
std::vector<std::u16string> PrefixRegistryStore::pathOf(const Key &key)
{
    std::vector<std::u16string> path;
    for (const Key *current = &key; current->parent; current = current->parent)
        path.push_back(current->name);
    return {path.rbegin(), path.rend()};
}

// Follows the names literally, with no link followed; null for HKEY_USERS' top or for any name
// that does not exist.
PrefixRegistryStore::Key *PrefixRegistryStore::exactKey(PrefixHive hive,
                                                        std::span<const std::u16string> path)
{
    WineRegistryFile *file = this->file(hive);
    if (!file)
        return nullptr;
    Key *key = &file->root();
    for (const std::u16string &name : path) {
        key = WineRegistryFile::subkey(*key, name);
        if (!key)
            return nullptr;
    }
    return key;
}

// Only targets whose first name is Registry and whose second is Machine or User are followed,
// without regard to case. For instance names {"Registry", "Machine", "Software", "X"} give the
// machine root with rest {"Software", "X"}, and a User target starts at HKEY_USERS' top, where the
// next name chooses the branch.
bool PrefixRegistryStore::resolveLinkTarget(std::u16string_view target, Place &place,
                                            std::vector<std::u16string> &rest)
{
    std::vector<std::u16string> names = splitPath(target);
    if (names.size() < 2 || !equalsIgnoreCase(names[0], u"Registry"))
        return false;
    if (equalsIgnoreCase(names[1], u"Machine")) {
        place = {PrefixHive::Machine, &file(PrefixHive::Machine)->root(), false};
    } else if (equalsIgnoreCase(names[1], u"User")) {
        place = {PrefixHive::UsersTop, nullptr, false};
    } else {
        return false;
    }
    rest.assign(std::make_move_iterator(names.begin() + 2), std::make_move_iterator(names.end()));
    return true;
}

// Walks path one name at a time from a place. At HKEY_USERS' top a name only chooses a branch; a
// plain subkey is entered; a link is replaced by its target and the names still to go. For
// example, with path {"A", "L", "B"} where L links to Registry\Machine\X, the walk continues from
// the machine root with {"X", "B"} and marks the place throughLink. A link in the last name is
// followed too.
bool PrefixRegistryStore::resolve(const Place &from, std::span<const std::u16string> path,
                                  Place &place)
{
    Place current = from;
    // followed owns the names that path refers to once a link has been taken, so it has to outlive
    // the loop.
    std::vector<std::u16string> followed; // the rest of the path once a link was followed
    int hops = 0;
    std::size_t index = 0;
    while (index < path.size()) {
        const std::u16string &name = path[index];
        if (current.hive == PrefixHive::UsersTop) {
            if (equalsIgnoreCase(name, u".Default"))
                current.hive = PrefixHive::DefaultUser;
            else if (equalsIgnoreCase(name, userSid()))
                current.hive = PrefixHive::User;
            else
                return false;
            // Choosing a branch leaves key set to that file's root, so the next name is looked up
            // in it.
            current.key = &file(current.hive)->root();
            ++index;
            continue;
        }
        Key *subkey = WineRegistryFile::subkey(*current.key, name);
        if (!subkey)
            return false;
        if (!subkey->link) {
            current.key = subkey;
            ++index;
            continue;
        }
        // The count covers the whole walk, so the seventeenth link met fails even when the links
        // form no loop.
        if (++hops > maximumLinkHops)
            return false;
        Place target;
        std::vector<std::u16string> rest;
        if (!resolveLinkTarget(file(current.hive)->linkTarget(*subkey), target, rest))
            return false;
        // rest is built as a new vector before followed is replaced, because path may still point
        // into followed.
        rest.insert(rest.end(), path.begin() + static_cast<std::ptrdiff_t>(index) + 1, path.end());
        followed = std::move(rest);
        path = followed;
        index = 0;
        current = target;
        current.throughLink = true;
    }
    // A walk that ends at HKEY_USERS' top gives a place whose key is null.
    place = current;
    return true;
}

// Refuses a path with more names than WineRegistryFile::maximumDepth or any name longer than 255
// UTF-16 units, before anything is looked up.
RegistryStatus PrefixRegistryStore::checkKeyNames(std::span<const std::u16string> names)
{
    if (names.size() > WineRegistryFile::maximumDepth)
        return RegistryStatus::InvalidParameter;
    for (const std::u16string &name : names) {
        if (name.size() > maximumKeyNameLength)
            return RegistryStatus::InvalidParameter;
    }
    return RegistryStatus::Success;
}

// Returns the names under a place: HKEY_USERS' top lists only .Default and the user's name, sorted
// without regard to case; other keys list their subkeys in the order in which they are stored.
std::vector<std::u16string> PrefixRegistryStore::subkeyNames(const Place &place)
{
    std::vector<std::u16string> names;
    if (place.hive == PrefixHive::UsersTop) {
        names = {u".Default", userSid()};
        std::sort(names.begin(), names.end(),
                  [](const auto &a, const auto &b) { return compareIgnoreCase(a, b) < 0; });
        return names;
    }
    names.reserve(place.key->subkeys.size());
    for (const auto &subkey : place.key->subkeys)
        names.push_back(subkey->name);
    return names;
}

// Creates the names below start. Existing names are walked through resolve one at a time, so a
// link at any step is followed, and creation happens in whichever file the walk ends in.
RegistryStatus PrefixRegistryStore::createBelow(const Place &start,
                                                std::span<const std::u16string> names)
{
    Place current = start;
    // existing ends as the count of leading names that already exist; only the names after them
    // are created.
    std::size_t existing = 0;
    for (; existing < names.size(); ++existing) {
        Place next;
        if (!resolve(current, names.subspan(existing, 1), next))
            break;
        current = next;
    }
    // When every name already exists nothing is written and the call succeeds.
    if (existing == names.size())
        return RegistryStatus::Success;
    // A new branch cannot be made under HKEY_USERS' top.
    if (current.hive == PrefixHive::UsersTop)
        return RegistryStatus::AccessDenied;
    // A name that exists but cannot be followed is a link that leads nowhere: nothing is
    // created below it.
    if (WineRegistryFile::subkey(*current.key, names[existing]))
        return RegistryStatus::AccessDenied;
    // The key is found again by its path inside change, after the server lock has read again any
    // file that changed, so base rather than current.key is what the callback uses.
    const PrefixHive hive = current.hive;
    const std::vector<std::u16string> base = pathOf(*current.key);
    return change(hive, [&](WineRegistryFile &file, FileTime now) {
        Key *key = exactKey(hive, base);
        if (!key)
            return RegistryStatus::KeyDeleted;
        for (std::size_t i = existing; i < names.size(); ++i)
            key = &file.createSubkey(*key, names[i], now);
        return RegistryStatus::Success;
    });
}

// Sets a value on the key at place, in place's own file; HKEY_USERS' top holds no values.
RegistryStatus PrefixRegistryStore::setValue(const Place &place, std::u16string_view name,
                                             const RegistryValue &value)
{
    if (place.hive == PrefixHive::UsersTop)
        return RegistryStatus::AccessDenied;
    // The path is taken now and the key found again inside change, after lockServer has read
    // changed files again.
    const std::vector<std::u16string> path = pathOf(*place.key);
    return change(place.hive, [&](WineRegistryFile &file, FileTime now) {
        Key *key = exactKey(place.hive, path);
        if (!key)
            return RegistryStatus::KeyDeleted;
        file.setValue(*key, name, value, now);
        return RegistryStatus::Success;
    });
}

// places are the parts of one merged key, such as the user's and the machine's. Only the parts
// that hold the value are changed, and if any of those parts was reached through a link the whole
// call is refused before anything is written.
RegistryStatus PrefixRegistryStore::deleteValue(std::span<const Place> places,
                                                std::u16string_view name)
{
    std::vector<Location> targets;
    for (const Place &place : places) {
        if (place.hive == PrefixHive::UsersTop || !file(place.hive)->findValue(*place.key, name))
            continue;
        // The refusal comes before any change, so no part is changed when another part cannot be.
        if (place.throughLink)
            return RegistryStatus::AccessDenied;
        targets.push_back({place.hive, pathOf(*place.key)});
    }
    if (targets.empty())
        return RegistryStatus::FileNotFound;
    // Each part is written in its own change, so a failure stops with the parts before it already
    // saved.
    for (const Location &target : targets) {
        const RegistryStatus status =
                change(target.hive, [&](WineRegistryFile &file, FileTime now) {
                    Key *key = exactKey(target.hive, target.path);
                    if (!key)
                        return RegistryStatus::KeyDeleted;
                    return file.deleteValue(*key, name, now) ? RegistryStatus::Success
                                                             : RegistryStatus::FileNotFound;
                });
        if (status != RegistryStatus::Success)
            return status;
    }
    return RegistryStatus::Success;
}

// Finds the key to delete: no link is followed, at the start or in any name, and only a key that
// has a parent and no subkeys can be the target.
RegistryStatus PrefixRegistryStore::deletionTarget(const Place &from,
                                                   std::span<const std::u16string> names,
                                                   Place &target)
{
    // Nothing is deleted through a link: the link's target belongs elsewhere.
    if (from.throughLink)
        return RegistryStatus::AccessDenied;
    Place current = from;
    for (const std::u16string &name : names) {
        // Below HKEY_USERS' top, resolve picks the user's branch or .Default; any other name is
        // not found.
        if (current.hive == PrefixHive::UsersTop) {
            Place next;
            if (!resolve(current, std::span(&name, 1), next))
                return RegistryStatus::FileNotFound;
            current = next;
            continue;
        }
        Key *subkey = WineRegistryFile::subkey(*current.key, name);
        if (!subkey)
            return RegistryStatus::FileNotFound;
        if (subkey->link)
            return RegistryStatus::AccessDenied;
        current.key = subkey;
    }
    // HKEY_USERS' top, a file's root and a key with subkeys are all refused.
    if (current.hive == PrefixHive::UsersTop || !current.key->parent ||
        !current.key->subkeys.empty())
        return RegistryStatus::AccessDenied;
    target = current;
    return RegistryStatus::Success;
}

// Deletes one key from every part of a merged key where it exists; a part where it does not exist
// is skipped, and any other refusal ends the call before any file is written.
RegistryStatus PrefixRegistryStore::deleteKey(std::span<const Place> places,
                                              std::span<const std::u16string> names)
{
    std::vector<Location> targets;
    for (const Place &place : places) {
        Place target;
        const RegistryStatus status = deletionTarget(place, names, target);
        // Missing in one part of a merged key, it is deleted from the other.
        if (status == RegistryStatus::FileNotFound)
            continue;
        if (status != RegistryStatus::Success)
            return status;
        targets.push_back({target.hive, pathOf(*target.key)});
    }
    if (targets.empty())
        return RegistryStatus::FileNotFound;
    // Inside change the key is checked again, because the file may have been read again: it may be
    // gone, or may now have subkeys or be a link.
    for (const Location &target : targets) {
        const RegistryStatus status =
                change(target.hive, [&](WineRegistryFile &file, FileTime now) {
                    Key *key = exactKey(target.hive, target.path);
                    if (!key)
                        return RegistryStatus::FileNotFound;
                    // The same rules as deletionTarget, applied to the file as it is now.
                    if (!key->parent || key->link || !key->subkeys.empty())
                        return RegistryStatus::AccessDenied;
                    file.deleteSubkey(*key->parent, *key, now);
                    return RegistryStatus::Success;
                });
        if (status != RegistryStatus::Success)
            return status;
    }
    return RegistryStatus::Success;
}

// Applies one change to one file and writes it. After the server lock, which also reads changed
// files again, the callback runs on the in-memory file and the result is written out. A conflict
// means another writer replaced the file between the check and the rename, so the file is read
// again and the change made again, up to four times.
RegistryStatus PrefixRegistryStore::change(
        PrefixHive hive, const std::function<RegistryStatus(WineRegistryFile &, FileTime)> &change)
{
    if (hive == PrefixHive::UsersTop)
        return RegistryStatus::AccessDenied;
    // A damaged file makes lockServer return RegistryCorrupt, so no change is made while any file
    // is damaged.
    RegistryServerLock held;
    if (const RegistryStatus locked = lockServer(held); locked != RegistryStatus::Success)
        return locked;
    HiveFile &hiveFile = this->hiveFile(hive);
    // Someone else's change found while writing is read, and the change made again on it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A file found unsafe or damaged, or rejected by its parser, is refused again on every
        // attempt, since load may have changed that state.
        if (hiveFile.problem != RegistryReadOnlyReason::None || hiveFile.file.rejected())
            return RegistryStatus::AccessDenied;
        // A failing callback returns before anything is written.
        const RegistryStatus status = change(hiveFile.file, currentTime());
        if (status != RegistryStatus::Success)
            return status;
        // The tree was changed in memory, so holders of the old revision must look their keys up
        // again.
        ++m_revision;
        std::vector<PendingWrite> pending(1);
        const WriteResult result = prepareWrite(hiveFile, hiveFile.file.save(), pending[0]);
        if (result == WriteResult::Written && commitWrites(pending))
            return RegistryStatus::Success;
        // Reading the file again throws away the in-memory change that was not saved, so memory
        // matches the disk again.
        load(hiveFile);
        // Only a conflict is retried; any other write failure ends the call, with m_lastFailure
        // saying why.
        if (result != WriteResult::Conflict)
            return RegistryStatus::RegistryIoFailed;
    }
    m_lastFailure = "the file kept changing while it was written";
    return RegistryStatus::RegistryIoFailed;
}

// Takes the lock that keeps a registry server from starting. When a server holds it, its process
// number is kept in m_lastServer; when locking fails, the reason is kept in m_lastFailure.
RegistryStatus PrefixRegistryStore::lockServer(RegistryServerLock &held)
{
    m_lastFailure.clear();
    m_lastServer = 0;
    const RegistryServerGuard::LockResult locked = m_serverGuard.lock(held);
    // Busy means a server runs; its process number is kept for the caller to report.
    if (locked.outcome == RegistryServerGuard::LockOutcome::Busy) {
        m_lastServer = locked.holder;
        return RegistryStatus::AccessDenied;
    }
    if (locked.outcome == RegistryServerGuard::LockOutcome::Failed) {
        m_lastFailure = locked.problem;
        return RegistryStatus::RegistryIoFailed;
    }
    // No server can start now, so what is read from here on is what the next server reads. A
    // file changed before the lock was taken is read again, and the change made on it.
    for (const PrefixHive hive : {PrefixHive::Machine, PrefixHive::User, PrefixHive::DefaultUser}) {
        // Every file is checked now, whatever the watch says, and marked as checked so that file()
        // does not stat it again in this operation.
        HiveFile &hiveFile = this->hiveFile(hive);
        hiveFile.checkedInOperation = m_operation;
        refresh(hiveFile);
    }
    // Returns RegistryCorrupt instead of Success when any file is damaged, with the lock still
    // held through held.
    m_damaged = std::any_of(m_hives.begin(), m_hives.end(), [](const auto &hive) {
        return hive->problem == RegistryReadOnlyReason::DamagedFile;
    });
    return m_damaged ? RegistryStatus::RegistryCorrupt : RegistryStatus::Success;
}

// Reports the first damaged file, in the order machine, user, default user; file() makes sure each
// was checked in this operation first.
RegistryDamage PrefixRegistryStore::damage()
{
    for (const PrefixHive hive : {PrefixHive::Machine, PrefixHive::User, PrefixHive::DefaultUser}) {
        file(hive);
        const HiveFile &hiveFile = this->hiveFile(hive);
        if (hiveFile.problem == RegistryReadOnlyReason::DamagedFile)
            return {hiveFile.path, hiveFile.damage.line, hiveFile.damage.reason};
    }
    return {};
}

// With a server running, its process number is the reason, and savedAt is the newest modification
// time of the files that exist, counted as currentTime counts. Otherwise the first file with a
// problem is reported, and with none, a default result.
RegistryWritability PrefixRegistryStore::writability()
{
    // A nonzero process number means a server is running.
    if (const long server = m_serverGuard.runningServer()) {
        RegistryWritability result{RegistryReadOnlyReason::ServerRunning, std::to_string(server)};
        for (const PrefixHive hive :
             {PrefixHive::Machine, PrefixHive::User, PrefixHive::DefaultUser}) {
            const FileStamp stamp = stampOf(hiveFile(hive).path);
            // Converts seconds and nanoseconds as currentTime does, keeping the largest of the
            // three.
            if (stamp.exists)
                result.savedAt =
                        std::max(result.savedAt,
                                 fileTimeUnixEpoch +
                                         static_cast<FileTime>(stamp.modifiedSeconds) *
                                                 fileTimeTicksPerSecond +
                                         static_cast<FileTime>(stamp.modifiedNanoseconds) / 100);
        }
        return result;
    }
    for (const PrefixHive hive : {PrefixHive::Machine, PrefixHive::User, PrefixHive::DefaultUser}) {
        file(hive);
        const HiveFile &hiveFile = this->hiveFile(hive);
        if (hiveFile.problem != RegistryReadOnlyReason::None)
            return {hiveFile.problem, hiveFile.path};
    }
    return {};
}

} // namespace platform

namespace platform {

namespace {

// Windows' longest names: a key name and a value name, in UTF-16 units.
constexpr std::size_t batchMaximumKeyNameLength = 255;
// The batch checks names against these limits itself, before any file is touched.
constexpr std::size_t batchMaximumValueNameLength = 16383;

// Joins names with backslashes: {"Software", "Classes"} gives "Software\Classes", and no names
// give an empty path.
std::u16string joinPath(std::span<const std::u16string> names)
{
    std::u16string path;
    for (const std::u16string &name : names) {
        if (!path.empty())
            path += u'\\';
        path += name;
    }
    return path;
}

// True when the key or any key below it is a link; recursion goes as deep as the tree.
bool subtreeHasLink(const WineRegistryFile::Key &key)
{
    if (key.link)
        return true;
    for (const auto &subkey : key.subkeys) {
        if (subtreeHasLink(*subkey))
            return true;
    }
    return false;
}

// Adds a hive once, keeping the order in which hives were first changed, which is also the order
// in which they are written.
void addHive(std::vector<PrefixHive> &hives, PrefixHive hive)
{
    if (std::find(hives.begin(), hives.end(), hive) == hives.end())
        hives.push_back(hive);
}

} // namespace

// Maps a change to the files and paths it concerns, after checking the depth and the name lengths.
// Most hives give one target; HKEY_CLASSES_ROOT gives two, user first and then machine.
RegistryStatus PrefixRegistryStore::targetsOf(const RegistryChange &change,
                                              std::vector<BatchTarget> &targets)
{
    targets.clear();
    std::vector<std::u16string> names = splitPath(change.path);
    // The depth is checked on the names as given, before any Software\Classes or branch name is
    // added or removed.
    if (names.size() > WineRegistryFile::maximumDepth)
        return RegistryStatus::InvalidParameter;
    for (const std::u16string &name : names) {
        if (name.size() > batchMaximumKeyNameLength)
            return RegistryStatus::InvalidParameter;
    }
    if (change.name.size() > batchMaximumValueNameLength)
        return RegistryStatus::InvalidParameter;
    switch (change.hive) {
    case RegistryHive::LocalMachine:
        targets.push_back({PrefixHive::Machine, std::move(names)});
        break;
    case RegistryHive::CurrentUser:
        targets.push_back({PrefixHive::User, std::move(names)});
        break;
    // The first name chooses the branch and is then dropped: for example {".Default", "Control
    // Panel"} becomes {"Control Panel"} in the default user's file. An empty path is the top
    // itself, which cannot be changed; an unknown user is not found.
    case RegistryHive::Users: {
        if (names.empty())
            return RegistryStatus::AccessDenied;
        PrefixHive hive = PrefixHive::User;
        if (equalsIgnoreCase(names.front(), u".Default"))
            hive = PrefixHive::DefaultUser;
        else if (!equalsIgnoreCase(names.front(), userSid()))
            return RegistryStatus::FileNotFound;
        names.erase(names.begin());
        targets.push_back({hive, std::move(names)});
        break;
    }
    // A path such as ".txt" becomes {"Software", "Classes", ".txt"} in both the user's and the
    // machine's file.
    case RegistryHive::ClassesRoot:
        for (const PrefixHive hive : {PrefixHive::User, PrefixHive::Machine}) {
            std::vector<std::u16string> path{u"Software", u"Classes"};
            path.insert(path.end(), names.begin(), names.end());
            targets.push_back({hive, std::move(path)});
        }
        break;
    }
    return RegistryStatus::Success;
}

// Walks the target path, creating what is missing. Plain subkeys are entered; a link is followed
// through resolve, so its chain of links and the file it leads to are taken into account; missing
// names are created in whatever file the walk is in at that point.
RegistryStatus PrefixRegistryStore::createPath(const BatchTarget &target, FileTime now, Key *&key,
                                               std::vector<PrefixHive> &changedHives)
{
    // Starts at the target file's root, not reached through any link.
    Place current{target.hive, &file(target.hive)->root(), false};
    for (const std::u16string &name : target.path) {
        Key *subkey = WineRegistryFile::subkey(*current.key, name);
        if (subkey && !subkey->link) {
            current.key = subkey;
            continue;
        }
        if (subkey) {
            // A link is followed as Windows does; one that leads nowhere gets nothing below it.
            Place next;
            // A link that fails to resolve, or that ends at HKEY_USERS' top where no key exists,
            // refuses the whole change.
            if (!resolve(current, std::span(&name, 1), next) || !next.key)
                return RegistryStatus::AccessDenied;
            current = next;
            continue;
        }
        // Each creation records its file at once, so that an undo reloads it even when a later
        // name in the same path is refused.
        current.key = &file(current.hive)->createSubkey(*current.key, name, now);
        addHive(changedHives, current.hive);
    }
    key = current.key;
    // The final file is recorded even when nothing was created.
    addHive(changedHives, current.hive);
    return RegistryStatus::Success;
}

// Finds the key for a deletion by its exact path, refusing with AccessDenied any link on the way,
// the last name included.
RegistryStatus PrefixRegistryStore::exactForDeletion(const BatchTarget &target, Key *&key)
{
    // Nothing is deleted through a link: what it leads to belongs elsewhere.
    key = &file(target.hive)->root();
    for (const std::u16string &name : target.path) {
        key = WineRegistryFile::subkey(*key, name);
        if (!key)
            return RegistryStatus::FileNotFound;
        if (key->link)
            return RegistryStatus::AccessDenied;
    }
    return RegistryStatus::Success;
}

// Deletes the key and everything under it, depth first. Its parent must exist, which the caller
// makes sure of before calling.
void PrefixRegistryStore::deleteTree(WineRegistryFile &file, Key &key, FileTime now)
{
    // A key goes after its contents; the last subkey first keeps the removals cheap.
    while (!key.subkeys.empty())
        deleteTree(file, *key.subkeys.back(), now);
    file.deleteSubkey(*key.parent, key, now);
}

// Applies one change of a batch to the in-memory files only, recording in changedHives every file
// it touched; nothing is written here.
RegistryStatus PrefixRegistryStore::applyInMemory(const RegistryChange &change, FileTime now,
                                                  std::vector<PrefixHive> &changedHives)
{
    std::vector<BatchTarget> targets;
    const RegistryStatus found = targetsOf(change, targets);
    // A branch of HKEY_USERS that does not exist is refused for a set or create, and only reported
    // as not found for a deletion.
    if (found != RegistryStatus::Success) {
        // A branch of HKEY_USERS that does not exist has nothing to delete.
        const bool deletion = change.kind == RegistryChange::Kind::DeleteKey ||
                              change.kind == RegistryChange::Kind::DeleteValue;
        return found == RegistryStatus::FileNotFound && !deletion ? RegistryStatus::AccessDenied
                                                                  : found;
    }
    switch (change.kind) {
    case RegistryChange::Kind::SetValue:
    case RegistryChange::Kind::CreateKey: {
        // In HKEY_CLASSES_ROOT the user's key is used where it exists, else the machine's.
        const BatchTarget *target = &targets.back();
        // With two targets, the user's path is resolved through any links; if it leads to an
        // existing key the user's target is used, otherwise the machine's, taken from the back.
        if (targets.size() > 1) {
            const Place top{targets.front().hive, &file(targets.front().hive)->root(), false};
            Place place;
            if (resolve(top, targets.front().path, place) && place.key)
                target = &targets.front();
        }
        Key *key = nullptr;
        if (const RegistryStatus status = createPath(*target, now, key, changedHives);
            status != RegistryStatus::Success)
            return status;
        // createPath may have followed a link into another file, so the file that owns the key is
        // found by its root.
        if (change.kind == RegistryChange::Kind::SetValue) {
            // The key may lie in another file when a link was followed; find which.
            const Key *top = key;
            // Climbs to the root of the tree that holds the key.
            while (top->parent)
                top = top->parent;
            PrefixHive hive = target->hive;
            // The root is compared with each file's root; target->hive stays when none matches.
            for (const PrefixHive candidate :
                 {PrefixHive::Machine, PrefixHive::User, PrefixHive::DefaultUser}) {
                if (top == &file(candidate)->root())
                    hive = candidate;
            }
            file(hive)->setValue(*key, change.name, change.value, now);
            addHive(changedHives, hive);
        }
        return RegistryStatus::Success;
    }
    // Deletes the value from every target that holds it; succeeds if at least one did, and is
    // FileNotFound when none had it.
    case RegistryChange::Kind::DeleteValue: {
        RegistryStatus result = RegistryStatus::FileNotFound;
        for (const BatchTarget &target : targets) {
            Key *key = nullptr;
            const RegistryStatus status = exactForDeletion(target, key);
            if (status == RegistryStatus::FileNotFound)
                continue;
            if (status != RegistryStatus::Success)
                return status;
            if (file(target.hive)->deleteValue(*key, change.name, now)) {
                addHive(changedHives, target.hive);
                result = RegistryStatus::Success;
            }
        }
        return result;
    }
    // Unlike deleteKey on places, this deletes the whole subtree. The path is checked as given and
    // again as each file's path, so a key protected under HKEY_LOCAL_MACHINE cannot be reached
    // through HKEY_CLASSES_ROOT.
    case RegistryChange::Kind::DeleteKey: {
        if (isProtectedRegistryKey(change.hive, change.path))
            return RegistryStatus::AccessDenied;
        RegistryStatus result = RegistryStatus::FileNotFound;
        for (const BatchTarget &target : targets) {
            // The machine file is checked as HKEY_LOCAL_MACHINE and every other file as
            // HKEY_CURRENT_USER.
            const RegistryHive asHive = target.hive == PrefixHive::Machine
                                                ? RegistryHive::LocalMachine
                                                : RegistryHive::CurrentUser;
            if (isProtectedRegistryKey(asHive, joinPath(target.path)))
                return RegistryStatus::AccessDenied;
            Key *key = nullptr;
            const RegistryStatus status = exactForDeletion(target, key);
            if (status == RegistryStatus::FileNotFound)
                continue;
            if (status != RegistryStatus::Success)
                return status;
            // A root or a subtree with any link in it refuses the deletion; changes already made
            // to an earlier target are undone by the batch.
            if (!key->parent || subtreeHasLink(*key))
                return RegistryStatus::AccessDenied;
            // changedHives is recorded after the deletion, so an undo reloads this file.
            deleteTree(*file(target.hive), *key, now);
            addHive(changedHives, target.hive);
            result = RegistryStatus::Success;
        }
        return result;
    }
    }
    // Reached only for a kind value outside the listed cases.
    return RegistryStatus::InvalidParameter;
}

// Applies all changes or none. Writability is checked before the lock and again after it, since
// the lock reads changed files again; then the changes are applied in memory, checked, written as
// temporaries and committed together. A conflict undoes everything and runs the whole batch again,
// up to four times.
RegistryBatchResult PrefixRegistryStore::applyBatch(std::span<const RegistryChange> changes)
{
    RegistryBatchResult result;
    // A registry with a file it cannot read or replace is changed nowhere: the batch's keys may
    // well belong in that file.
    if (RegistryWritability writability = this->writability(); !writability.writable()) {
        // Refused before the server lock is taken, with the reason in writability.
        result.status = RegistryStatus::AccessDenied;
        result.writability = std::move(writability);
        return result;
    }
    RegistryServerLock held;
    // A file found damaged now is reported by the writability below.
    if (const RegistryStatus locked = lockServer(held);
        locked != RegistryStatus::Success && locked != RegistryStatus::RegistryCorrupt) {
        // A running server is reported through writability as well as through the status.
        result.status = locked;
        result.failure = m_lastFailure;
        if (m_lastServer != 0)
            result.writability = {RegistryReadOnlyReason::ServerRunning,
                                  std::to_string(m_lastServer)};
        return result;
    }
    // The lock may have read newly changed or damaged files, so writability is asked again.
    if (RegistryWritability writability = this->writability(); !writability.writable()) {
        result.status = RegistryStatus::AccessDenied;
        result.writability = std::move(writability);
        return result;
    }
    // Someone else's change found while writing is read, and the batch made again on it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // All changes of one attempt share one timestamp.
        const FileTime now = currentTime();
        std::vector<PrefixHive> changedHives;
        std::vector<RegistryStatus> outcomes;
        outcomes.reserve(changes.size());
        // In-memory keys are about to change, so anything holding the old revision must look them
        // up again.
        ++m_revision;
        // Undo reads every touched file again from disk, dropping the in-memory changes of this
        // attempt.
        const auto undo = [&] {
            for (const PrefixHive hive : changedHives)
                load(hiveFile(hive));
            ++m_revision;
        };
        // Changes run in order, so a later change sees the keys an earlier one created.
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const RegistryStatus status = applyInMemory(changes[i], now, changedHives);
            const bool deletion = changes[i].kind == RegistryChange::Kind::DeleteKey ||
                                  changes[i].kind == RegistryChange::Kind::DeleteValue;
            // A deletion of something absent is not a failure; it is kept in outcomes as
            // FileNotFound.
            if (status != RegistryStatus::Success &&
                !(deletion && status == RegistryStatus::FileNotFound)) {
                undo();
                result.status = status;
                result.failedChange = i;
                return result;
            }
            // outcomes holds, by index, Success or FileNotFound for each change.
            outcomes.push_back(status);
        }
        // A changed file that is unsafe, damaged or rejected cannot be replaced, so the batch is
        // undone; a rejected file with no problem is reported as damaged.
        for (const PrefixHive hive : changedHives) {
            const HiveFile &changed = hiveFile(hive);
            if (changed.problem != RegistryReadOnlyReason::None || changed.file.rejected()) {
                result.status = RegistryStatus::AccessDenied;
                result.writability = {changed.problem == RegistryReadOnlyReason::None
                                              ? RegistryReadOnlyReason::DamagedFile
                                              : changed.problem,
                                      changed.path};
                undo();
                return result;
            }
        }
        // Temporaries are made for every changed file before any rename, stopping at the first
        // that fails or conflicts.
        std::vector<PendingWrite> pending;
        WriteResult prepared = WriteResult::Written;
        for (const PrefixHive hive : changedHives) {
            HiveFile &changed = hiveFile(hive);
            PendingWrite write;
            prepared = prepareWrite(changed, changed.file.save(), write);
            if (prepared != WriteResult::Written)
                break;
            pending.push_back(std::move(write));
        }
        // Success only when every temporary was written and every rename succeeded.
        if (prepared == WriteResult::Written && commitWrites(pending)) {
            result.status = RegistryStatus::Success;
            result.outcomes = std::move(outcomes);
            ++m_revision;
            return result;
        }
        // Temporaries still named in pending after a failed commit are removed.
        for (const PendingWrite &write : pending)
            ::unlink(write.temporary.c_str());
        undo();
        // Only a conflict leads to another attempt; any other failure ends the batch, with
        // m_lastFailure.
        if (prepared != WriteResult::Conflict) {
            result.status = RegistryStatus::RegistryIoFailed;
            result.failure = m_lastFailure;
            return result;
        }
    }
    // Reached after four attempts that each ended in a conflict.
    result.status = RegistryStatus::RegistryIoFailed;
    result.failure = "the registry files kept changing while they were written";
    return result;
}

// Writes text to a new temporary file next to hive's file, with the old file's mode and, when run
// as root, its owner, flushed to disk. Written leaves the temporary in pending for commitWrites to
// rename. If the file's stamp has changed since it was read, the temporary is removed and Conflict
// returned, so the change is made again on the newer file.
PrefixRegistryStore::WriteResult
PrefixRegistryStore::prepareWrite(HiveFile &hive, const std::string &text, PendingWrite &pending)
{
    pending.hive = &hive;
    // mkostemp replaces the six X's to make a unique name in the same folder, so the later rename
    // stays within one file system.
    pending.temporary = hive.path + std::string(temporarySuffix) + "XXXXXX";
    const UniqueFd fd(::mkostemp(pending.temporary.data(), O_CLOEXEC));
    if (!fd.isValid()) {
        m_lastFailure = "a new " + hive.path + " cannot be made: " + std::strerror(errno);
        pending.temporary.clear();
        return WriteResult::Failed;
    }
    // Records the step and the error, then removes the temporary, leaving pending.temporary empty.
    const auto fail = [&](const char *step) {
        m_lastFailure = std::string(step) + " " + pending.temporary + ": " + std::strerror(errno);
        ::unlink(pending.temporary.c_str());
        pending.temporary.clear();
        return WriteResult::Failed;
    };
    // A file size limit (ulimit -f) makes the write fail with EFBIG: SIGXFSZ is ignored.
    if (!writeAll(fd.get(), text))
        return fail("cannot write");
    // An existing file gives its permission bits to the new one; a new file gets 0644.
    if (hive.stamp.exists) {
        // Only root can give the file to another owner; the result is ignored.
        if (::getuid() == 0) // keep a prefix owned by its user when the root user cleans it
            (void)!::fchown(fd.get(), hive.stamp.owner, hive.stamp.group);
        if (::fchmod(fd.get(), hive.stamp.mode & 07777) != 0)
            return fail("cannot set the mode of");
    } else if (::fchmod(fd.get(), 0644) != 0) {
        return fail("cannot set the mode of");
    }
    // The data must be on disk before the rename makes the new file the real one.
    if (::fsync(fd.get()) != 0)
        return fail("cannot flush");
    // Checked last, just before the rename, to keep the window for another writer small.
    if (!stampOf(hive.path).sameFile(hive.stamp)) {
        ::unlink(pending.temporary.c_str());
        pending.temporary.clear();
        return WriteResult::Conflict;
    }
    return WriteResult::Written;
}

namespace {

// Flushes the folder itself, so that renames and removals in it last; a folder that cannot be
// opened is skipped.
void syncFolder(const std::string &path)
{
    const UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isValid())
        ::fsync(folder.get());
}

// For example "/p/user.reg" gives "user.reg"; a path with no slash gives the whole path, since
// rfind's npos plus one is zero.
std::string baseName(const std::string &path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

// Replaces each file with its temporary. First every existing file gets a hard-link backup name;
// with several files, a record of the renames is written; then the renames happen in order. If one
// fails, the files already replaced are put back from their backups, or removed when there was no
// old file. On success each file's stamp is taken again, so the store does not read its own write
// back.
bool PrefixRegistryStore::commitWrites(std::vector<PendingWrite> &pending)
{
    // Every file keeps a second name until all are replaced, so that a failed rename can put the
    // ones already replaced back.
    const auto dropBackups = [&] {
        for (PendingWrite &made : pending) {
            if (!made.backup.empty())
                ::unlink(made.backup.c_str());
            made.backup.clear();
        }
    };
    // A file that did not exist has nothing to back up.
    for (PendingWrite &write : pending) {
        if (!write.hive->stamp.exists)
            continue;
        std::string backup = write.hive->path + std::string(backupSuffix) + "XXXXXX";
        // mkostemp only reserves a unique name: it is removed and the old file linked under it,
        // giving the old file a second name.
        const UniqueFd fd(::mkostemp(backup.data(), O_CLOEXEC));
        if (!fd.isValid() || ::unlink(backup.c_str()) != 0 ||
            ::link(write.hive->path.c_str(), backup.c_str()) != 0) {
            m_lastFailure = "a second name for " + write.hive->path +
                            " cannot be made: " + std::strerror(errno);
            dropBackups();
            return false;
        }
        write.backup = std::move(backup);
    }
    // Several files are replaced one by one. The record of what is replaced lets the next store
    // that opens the prefix complete the batch when the process ends between two renames.
    const std::string record = m_prefixPath + "/" + std::string(batchRecordName);
    // A single rename cannot be left half done, so a single file needs no record.
    if (pending.size() > 1) {
        // Each line holds the file's name, the temporary's name and the old file's inode, or "-"
        // when there was none.
        std::string text(batchRecordHeader);
        for (const PendingWrite &write : pending) {
            // The file replaced, by inode: a file replaced since by someone else is left alone.
            text += baseName(write.hive->path) + "\t" + baseName(write.temporary) + "\t" +
                    (write.hive->stamp.exists ? std::to_string(write.hive->stamp.inode)
                                              : std::string("-")) +
                    "\n";
        }
        // The record appears under its own name only through a rename, so recovery never reads one
        // half written.
        std::string temporary = record + std::string(temporarySuffix) + "XXXXXX";
        const UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
        // The record is flushed before its rename and the folder after it, so it is on disk before
        // any registry file is replaced.
        const bool written = fd.isValid() && writeAll(fd.get(), text) && ::fsync(fd.get()) == 0 &&
                             ::rename(temporary.c_str(), record.c_str()) == 0;
        if (!written) {
            m_lastFailure = "the record of a change of several registry files cannot be written "
                            "in " +
                            m_prefixPath + ": " + std::strerror(errno);
            if (fd.isValid())
                ::unlink(temporary.c_str());
            dropBackups();
            return false;
        }
        syncFolder(m_prefixPath);
    }
    // renamed ends as the number of files replaced.
    std::size_t renamed = 0;
    for (; renamed < pending.size(); ++renamed) {
        // A test hook that stops as a crash would: names are forgotten so nothing is cleaned up,
        // leaving temporaries, backups and the record for recovery.
        if (s_crashHook && s_crashHook(renamed)) {
            // The process "ends" here: its files stay for the next store to complete.
            for (PendingWrite &write : pending) {
                write.temporary.clear();
                write.backup.clear();
            }
            m_lastFailure = "the write was stopped between two renames";
            return false;
        }
        const PendingWrite &write = pending[renamed];
        // A failed rename stops the loop; the files before it are put back below.
        if (::rename(write.temporary.c_str(), write.hive->path.c_str()) != 0) {
            m_lastFailure = "cannot replace " + write.hive->path + ": " + std::strerror(errno);
            break;
        }
    }
    // all is true only when every rename succeeded.
    const bool all = renamed == pending.size();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        PendingWrite &write = pending[i];
        // Only files already replaced are restored: the backup name takes back the old file, or
        // the new file is removed when none existed before.
        if (!all && i < renamed) {
            if (!write.backup.empty())
                ::rename(write.backup.c_str(), write.hive->path.c_str());
            else
                ::unlink(write.hive->path.c_str());
        }
        if (all)
            write.temporary.clear();
    }
    // Flushes the renames or the restorations before the record is removed.
    syncFolder(m_prefixPath);
    // With the renames finished or undone, the record has nothing left to complete.
    if (pending.size() > 1)
        ::unlink(record.c_str());
    dropBackups();
    if (!all)
        return false;
    // The new stamps match the contents now in memory, so the next refresh does not load them
    // again.
    for (PendingWrite &write : pending)
        write.hive->stamp = stampOf(write.hive->path);
    return true;
}

// Null except in tests, so the renames run without interruption.
PrefixRegistryStore::CrashHook PrefixRegistryStore::s_crashHook = nullptr;

void PrefixRegistryStore::setCrashHookForTests(CrashHook hook)
{
    s_crashHook = hook;
}

namespace {

// Whether a name is one this store gives its temporary files: a registry file's name, then
// ".tmp-" or ".old-" and six characters of mkstemp.
bool isOwnTemporaryName(std::string_view name, std::string_view suffix)
{
    // For example user.reg, then the suffix, then six characters matches; a name of any other
    // length or file name does not.
    for (const std::string_view hive : {"system.reg", "user.reg", "userdef.reg"}) {
        if (name.size() == hive.size() + suffix.size() + 6 && name.starts_with(hive) &&
            name.substr(hive.size(), suffix.size()) == suffix)
            return true;
    }
    return false;
}

} // namespace

// Finishes or cleans up after writes that were cut off. The folder is scanned for this store's
// temporaries and backups and for temporaries of the record; without any of them or a record,
// nothing is done. Under the server lock, a record that reads well renames the temporaries it
// names over the files still unreplaced, and then the record and every leftover are removed.
void PrefixRegistryStore::recoverInterruptedWrites()
{
    const std::string record = m_prefixPath + "/" + std::string(batchRecordName);
    // Names are collected first and removed only after the record has been acted on, since the
    // record names temporaries among them.
    std::vector<std::string> leftovers;
    {
        DIR *folder = ::opendir(m_prefixPath.c_str());
        if (!folder)
            return;
        // A name that starts with the record's name but is not the record is a record temporary
        // left by a cut-off write.
        while (const dirent *entry = ::readdir(folder)) {
            const std::string_view name = entry->d_name;
            if (isOwnTemporaryName(name, temporarySuffix) ||
                isOwnTemporaryName(name, backupSuffix) ||
                (name.starts_with(batchRecordName) && name != batchRecordName))
                leftovers.emplace_back(name);
        }
        ::closedir(folder);
    }
    struct stat recordInfo = {};
    // Only a plain file counts as a record; lstat keeps a link from being followed.
    const bool hasRecord = ::lstat(record.c_str(), &recordInfo) == 0 && S_ISREG(recordInfo.st_mode);
    // Nothing was left behind, so no lock is needed.
    if (leftovers.empty() && !hasRecord)
        return;
    // Only while no server runs: one that runs has read the files as they are, and while the lock
    // is held no other process of ours is writing the files named here.
    RegistryServerLock held;
    // While a server runs or the lock cannot be taken, everything is left as it is for a later
    // store.
    if (m_serverGuard.lock(held).outcome != RegistryServerGuard::LockOutcome::Held)
        return;
    // The record is removed whether or not it could be used, so a bad one is not read again.
    if (hasRecord) {
        std::string text;
        const UniqueFd fd(::open(record.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        // A record longer than 4096 bytes or without the header is not used; O_NOFOLLOW refuses a
        // link.
        if (fd.isValid() && readWholeFile(fd.get(), text).empty() && text.size() < 4096 &&
            text.starts_with(batchRecordHeader)) {
            // Every new file was whole and flushed before the record was written: the files not
            // yet replaced get theirs, and the batch is complete.
            std::string_view lines = std::string_view(text).substr(batchRecordHeader.size());
            // Lines are read one by one; a last line without a newline is still read.
            while (!lines.empty()) {
                const std::size_t end = lines.find('\n');
                const std::string_view line = lines.substr(0, end);
                lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
                const std::size_t tab = line.find('\t');
                const std::size_t tab2 = tab == std::string_view::npos ? std::string_view::npos
                                                                       : line.find('\t', tab + 1);
                // A line needs two tabs; anything else is skipped.
                if (tab2 == std::string_view::npos)
                    continue;
                const std::string_view hive = line.substr(0, tab);
                const std::string_view temporary = line.substr(tab + 1, tab2 - tab - 1);
                const std::string_view replaced = line.substr(tab2 + 1);
                // Only the three registry files are accepted, each only with a temporary made for
                // that same file, so a record cannot name another path.
                if ((hive != "system.reg" && hive != "user.reg" && hive != "userdef.reg") ||
                    !isOwnTemporaryName(temporary, temporarySuffix) ||
                    !temporary.starts_with(std::string(hive) + std::string(temporarySuffix)))
                    continue;
                const std::string from = m_prefixPath + "/" + std::string(temporary);
                const std::string to = m_prefixPath + "/" + std::string(hive);
                struct stat info = {};
                struct stat current = {};
                const bool exists = ::lstat(to.c_str(), &current) == 0;
                // The old file's inode shows whether the rename already happened. If user.reg
                // still has the recorded inode, it was not replaced and gets its temporary; a
                // different inode means the batch's rename or another writer already replaced it,
                // so it is left alone. A "-" requires the file to still be absent.
                const bool unchanged =
                        replaced == "-" ? !exists
                                        : exists && std::to_string(current.st_ino) == replaced;
                // The temporary must still exist as a plain file.
                if (unchanged && ::lstat(from.c_str(), &info) == 0 && S_ISREG(info.st_mode))
                    ::rename(from.c_str(), to.c_str());
            }
            // The renames are flushed before the record is removed.
            syncFolder(m_prefixPath);
        }
        ::unlink(record.c_str());
    }
    // Backups, unused temporaries and record temporaries are removed, and the folder flushed last.
    for (const std::string &name : leftovers)
        ::unlink((m_prefixPath + "/" + name).c_str());
    syncFolder(m_prefixPath);
}

} // namespace platform
