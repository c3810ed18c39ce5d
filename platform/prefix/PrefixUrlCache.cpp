#include "PrefixUrlCache.h"

#include "DosDate.h"
#include "PrefixFolder.h"

#include <platform/Text.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::u16string joinWindowsPath(std::u16string_view folder, std::u16string_view name)
{
    std::u16string path(folder);
    while (!path.empty() && (path.back() == u'\\' || path.back() == u'/'))
        path.pop_back();
    path += u'\\';
    path += name;
    return path;
}

// The whole file, or its first largestFileSize() + 1 bytes when it is larger: enough for the
// index to see that such a file cannot be consistent.
std::optional<std::vector<std::uint8_t>> readIndex(int fd)
{
    const std::size_t limit = IndexDatFile::largestFileSize() + 1;
    std::vector<std::uint8_t> bytes;
    struct stat status
    {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(status.st_size), limit));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() >= limit)
                break;
            // The file grew since fstat; read on to its real end.
            bytes.resize(std::min(bytes.size() + 0x10000, limit));
        }
        const ssize_t count =
                ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    return bytes;
}

bool writeAll(int fd, const std::vector<std::uint8_t> &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool lockIndex(int fd, int operation)
{
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// A folder listed once, with its entries found by name as Wine finds them: without regard to
// case, the exact spelling first.
class ListedFolder final
{
public:
    explicit ListedFolder(const Folder &folder)
        : m_entries(folder.list(u"*"))
    {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            m_exact.emplace(m_entries[i].name, i);
            m_folded[foldCase(m_entries[i].name)].push_back(i);
        }
        m_gone.assign(m_entries.size(), false);
    }

    // Null when no entry that is still there has that name.
    const DirectoryEntry *find(const std::u16string &name) const
    {
        const auto exact = m_exact.find(name);
        if (exact != m_exact.end() && !m_gone[exact->second])
            return &m_entries[exact->second];
        const auto folded = m_folded.find(foldCase(name));
        if (folded == m_folded.end())
            return nullptr;
        for (const std::size_t i : folded->second) {
            if (!m_gone[i])
                return &m_entries[i];
        }
        return nullptr;
    }

    void forget(const DirectoryEntry *entry)
    {
        m_gone[std::size_t(entry - m_entries.data())] = true;
    }

private:
    std::vector<DirectoryEntry> m_entries;
    std::unordered_map<std::u16string, std::size_t> m_exact;
    std::unordered_map<std::u16string, std::vector<std::size_t>> m_folded;
    std::vector<bool> m_gone;
};

} // namespace

// The folders of a container as one change needs them: each opened and listed once, however
// many cached files go.
class PrefixUrlCache::CachedFiles final
{
public:
    CachedFiles(const OpenIndex &index, const IndexDatFile &file)
        : m_file(file)
    {
        const int copy = ::fcntl(index.folder.get(), F_DUPFD_CLOEXEC, 0);
        // The index was opened for writing only inside the prefix's folder.
        UniqueFd container(copy);
        if (const std::optional<MountKey> mount = mountOfDescriptor(copy); mount && copy >= 0)
            m_container = std::make_unique<PrefixFolder>(std::move(container), true, *mount);
    }

    // Deletes the cached file of a record. True when the entry may go: its file is gone now, was
    // never there, or is no longer the one the cache stored (written since, so it stays); false
    // when the cache's own file stays.
    bool remove(const IndexDatFile::UrlRecord &record)
    {
        if (record.localName.empty())
            return true;
        if (!record.fileKnown || !m_container)
            return false;
        Listed *listed = folderOf(record.directory);
        if (!listed)
            return false;
        if (!listed->folder)
            return true; // the folder is gone, and the file with it
        const DirectoryEntry *entry =
                listed->entries->find(IndexDatFile::decodeName(record.localName));
        if (!entry)
            return true;
        // As WinINet does, only the file the cache stored goes: a file written since under that
        // name belongs to someone else, and stays while the entry goes.
        if (dosDateTime(entry->lastWriteTime) != record.fileWriteTime)
            return true;
        // Listed just now: no need to look at the file again.
        if (!listed->folder->deleteListedFile(*entry))
            return false;
        listed->entries->forget(entry);
        return true;
    }

private:
    struct Listed
    {
        std::unique_ptr<Folder> owned;
        const Folder *folder = nullptr; // null when the folder is not there
        std::unique_ptr<ListedFolder> entries;
    };

    // The listed folder that holds the files of a cache subfolder (or of the container itself);
    // null when it is there but cannot be used: a link or something else that is not a folder.
    Listed *folderOf(std::uint8_t directory)
    {
        const auto known = m_folders.find(directory);
        if (known != m_folders.end())
            return known->second.get();
        std::unique_ptr<Listed> listed = std::make_unique<Listed>();
        if (directory == IndexDatFile::noDirectory) {
            listed->folder = m_container.get();
        } else {
            if (!m_top)
                m_top = std::make_unique<ListedFolder>(*m_container);
            const DirectoryEntry *entry =
                    m_top->find(IndexDatFile::decodeName(m_file.directoryNames()[directory]));
            if (entry) {
                listed->owned = m_container->openSubfolder(entry->name);
                if (!listed->owned)
                    listed.reset();
                else
                    listed->folder = listed->owned.get();
            }
        }
        if (listed && listed->folder)
            listed->entries = std::make_unique<ListedFolder>(*listed->folder);
        Listed *result = listed.get();
        m_folders.emplace(directory, std::move(listed));
        return result;
    }

    const IndexDatFile &m_file;
    std::unique_ptr<PrefixFolder> m_container;
    std::unique_ptr<ListedFolder> m_top;
    std::unordered_map<std::uint8_t, std::unique_ptr<Listed>> m_folders;
};

UrlCacheFolders UrlCacheFolders::inProfile(std::u16string_view profileFolder)
{
    const std::u16string windows =
            joinWindowsPath(profileFolder, u"AppData\\Local\\Microsoft\\Windows");
    return {joinWindowsPath(windows, u"INetCache"), joinWindowsPath(windows, u"INetCookies"),
            joinWindowsPath(windows, u"History")};
}

PrefixUrlCache::PrefixUrlCache(const FileSystem &fileSystem, UrlCacheFolders folders,
                               std::function<bool()> wineRunning)
    : m_fileSystem(fileSystem)
    , m_folders(std::move(folders))
    , m_wineRunning(std::move(wineRunning))
{}

std::u16string PrefixUrlCache::containerFolder(UrlCacheContainer container) const
{
    switch (container) {
    case UrlCacheContainer::Content:
        return joinWindowsPath(m_folders.internetCache, u"Content.IE5");
    case UrlCacheContainer::Cookies: {
        std::u16string folder = m_folders.cookies;
        while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/'))
            folder.pop_back();
        return folder;
    }
    case UrlCacheContainer::History:
        return joinWindowsPath(m_folders.history, u"History.IE5");
    }
    return std::u16string();
}

bool PrefixUrlCache::wineRunning() const
{
    return m_wineRunning && m_wineRunning();
}

std::optional<PrefixUrlCache::OpenIndex> PrefixUrlCache::open(UrlCacheContainer container,
                                                              bool forWriting) const
{
    OpenIndex index;
    index.windowsFolder = containerFolder(container);
    if (index.windowsFolder.empty())
        return std::nullopt;
    const std::string hostIndex =
            m_fileSystem.hostPath(joinWindowsPath(index.windowsFolder, u"index.dat"));
    const std::size_t slash = hostIndex.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::string hostFolder = slash == 0 ? "/" : hostIndex.substr(0, slash);
    index.hostName = hostIndex.substr(slash + 1);
    const std::string &name = index.hostName;
    // An index outside the prefix's folder (a container linked to the host's files) is read only.
    if (forWriting && !m_fileSystem.changeable(joinWindowsPath(index.windowsFolder, u"index.dat")))
        return std::nullopt;

    // The way to the container follows links, as Windows paths do; the index itself must be a
    // regular file of its own, never a link or a device that a write could reach through.
    index.folder.reset(::open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!index.folder.isValid())
        return std::nullopt;
    // Writers lock the folder rather than the index, which each change replaces: a lock on the
    // file would no longer guard the index once another writer had renamed a new one over it.
    if (forWriting && !lockIndex(index.folder.get(), LOCK_EX))
        return std::nullopt;
    const int mode = (forWriting ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    index.file.reset(::openat(index.folder.get(), name.c_str(), mode | O_CLOEXEC));
    if (!index.file.isValid())
        return std::nullopt;
    struct stat status
    {};
    if (::fstat(index.file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return index;
}

std::vector<UrlCacheEntry> PrefixUrlCache::entries(UrlCacheContainer container) const
{
    std::vector<UrlCacheEntry> entries;
    const std::optional<OpenIndex> index = open(container, false);
    if (!index)
        return entries;
    std::optional<std::vector<std::uint8_t>> bytes = readIndex(index->file.get());
    if (!bytes)
        return entries;
    const IndexDatFile file(std::move(*bytes));
    for (const IndexDatFile::UrlRecord &record : file.urlRecords()) {
        UrlCacheEntry entry;
        entry.type = record.type;
        entry.sourceUrl = IndexDatFile::decodeUrl(record.url);
        entry.size = record.size;
        if (!record.localName.empty() && record.fileKnown) {
            std::u16string folder = index->windowsFolder;
            if (record.directory != IndexDatFile::noDirectory)
                folder = joinWindowsPath(
                        folder, IndexDatFile::decodeName(file.directoryNames()[record.directory]));
            entry.localFile = joinWindowsPath(folder, IndexDatFile::decodeName(record.localName));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool PrefixUrlCache::writeRemoval(const OpenIndex &index, const IndexDatFile &file,
                                  const std::vector<std::size_t> &recordIndexes)
{
    const std::optional<IndexDatFile::Removal> removal = file.removal(recordIndexes);
    if (!removal)
        return false;
    // The result must be an index Wine accepts, short of exactly these entries, before any byte of
    // it reaches the disk.
    const std::vector<std::uint8_t> bytes = file.applied(*removal);
    const IndexDatFile result(bytes);
    if (!result.isConsistent() ||
        result.urlRecords().size() + removal->slotWrites.size() != file.urlRecords().size())
        return false;

    struct stat status
    {};
    if (::fstat(index.file.get(), &status) != 0)
        return false;
    const int folder = index.folder.get();
    // One name serves every change, as the folder's lock lets one writer at a time here: a file
    // that a writer killed midway left behind is replaced by the next change.
    const std::string temporary = "." + index.hostName + ".new";
    ::unlinkat(folder, temporary.c_str(), 0);
    UniqueFd out(::openat(folder, temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.isValid())
        return false;
    // The data must be on the disk before the name points at it: renamed first, a power cut could
    // leave an index of zeros, which Wine would take for damage and wipe the container for.
    const bool written = ::fchmod(out.get(), status.st_mode & 07777) == 0 &&
                         writeAll(out.get(), bytes) && ::fdatasync(out.get()) == 0;
    if (!written || ::renameat(folder, temporary.c_str(), folder, index.hostName.c_str()) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    // The rename itself lasts once the folder is on the disk; if that flush fails the change is
    // made all the same, and at worst a power cut brings back the old index, which is whole.
    ::fsync(folder);
    return true;
}

std::vector<bool> PrefixUrlCache::deleteEntries(UrlCacheContainer container,
                                                const std::vector<std::u16string> &sourceUrls) const
{
    std::vector<bool> deleted(sourceUrls.size(), false);
    if (sourceUrls.empty())
        return deleted;
    const std::optional<OpenIndex> index = open(container, true);
    if (!index || wineRunning())
        return deleted;
    std::optional<std::vector<std::uint8_t>> bytes = readIndex(index->file.get());
    if (!bytes)
        return deleted;
    const IndexDatFile file(std::move(*bytes));
    if (!file.isConsistent())
        return deleted;

    // The caller may name a URL as it is listed or as it is stored; the first record not yet
    // taken that has it either way is the one meant, as if the URLs were deleted one by one.
    const std::vector<IndexDatFile::UrlRecord> &records = file.urlRecords();
    std::unordered_map<std::u16string, std::vector<std::size_t>> recordsOf;
    recordsOf.reserve(records.size() * 2);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::u16string listed = IndexDatFile::decodeUrl(records[i].url);
        std::u16string stored = fromUtf8(records[i].url);
        if (stored != listed)
            recordsOf[std::move(stored)].push_back(i);
        recordsOf[std::move(listed)].push_back(i);
    }

    CachedFiles files(*index, file);
    std::vector<bool> taken(records.size(), false);
    std::vector<std::size_t> removable;
    std::vector<std::size_t> requests; // the position in sourceUrls of each removable record
    for (std::size_t request = 0; request < sourceUrls.size(); ++request) {
        const auto found = recordsOf.find(sourceUrls[request]);
        if (found == recordsOf.end())
            continue;
        const auto record = std::find_if(found->second.begin(), found->second.end(),
                                         [&taken](std::size_t i) { return !taken[i]; });
        if (record == found->second.end())
            continue;
        taken[*record] = true;
        if (!files.remove(records[*record]))
            continue;
        removable.push_back(*record);
        requests.push_back(request);
    }
    if (removable.empty() || !writeRemoval(*index, file, removable))
        return deleted;
    for (const std::size_t request : requests)
        deleted[request] = true;
    return deleted;
}

UrlCacheCleared PrefixUrlCache::clearHistory() const
{
    UrlCacheCleared cleared;
    const std::optional<OpenIndex> index = open(UrlCacheContainer::History, true);
    if (!index) {
        // No history at all, or one that cannot be changed.
        cleared.complete = entries(UrlCacheContainer::History).empty();
        return cleared;
    }
    std::optional<std::vector<std::uint8_t>> bytes = readIndex(index->file.get());
    if (!bytes) {
        cleared.complete = false;
        return cleared;
    }
    const IndexDatFile file(std::move(*bytes));
    if (file.urlRecords().empty() && file.isConsistent())
        return cleared;
    if (!file.isConsistent() || wineRunning()) {
        cleared.complete = false;
        return cleared;
    }
    CachedFiles files(*index, file);
    std::vector<std::size_t> removable;
    for (std::size_t i = 0; i < file.urlRecords().size(); ++i) {
        if (files.remove(file.urlRecords()[i]))
            removable.push_back(i);
        else
            cleared.complete = false;
    }
    if (removable.empty())
        return cleared;
    if (writeRemoval(*index, file, removable))
        cleared.entriesRemoved = removable.size();
    else
        cleared.complete = false;
    return cleared;
}

std::unique_ptr<UrlCache> openPrefixUrlCache(const FileSystem &fileSystem, UrlCacheFolders folders,
                                             std::function<bool()> wineRunning)
{
    return std::make_unique<PrefixUrlCache>(fileSystem, std::move(folders), std::move(wineRunning));
}

} // namespace platform
