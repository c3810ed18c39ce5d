#pragma once

#include "IndexDatFile.h"
#include "UniqueFd.h"

#include <platform/FileSystem.h>
#include <platform/UrlCache.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The special folders that hold the URL cache of a user.
struct UrlCacheFolders
{
    std::u16string internetCache; // CSIDL_INTERNET_CACHE
    std::u16string cookies;       // CSIDL_COOKIES
    std::u16string history;       // CSIDL_HISTORY

    // Wine's default folders in a profile folder ("C:\users\name").
    static UrlCacheFolders inProfile(std::u16string_view profileFolder);
};

// The URL cache that Wine's WinINet keeps in a prefix: one index file ("index.dat") per
// container, in "<cache>\Content.IE5", "<cookies>" and "<history>\History.IE5", with the cached
// files in subfolders of the content container and beside the cookie index.
//
// Reading works at any time and lists whatever is intact. Changes are made only while no Wine
// program runs: WinINet maps the index into every process that uses it and guards it with a lock
// that lives in the Wine server, so an edit made meanwhile could be overwritten or mix with its
// own. An index that is damaged is never changed: what its bytes mean is then uncertain, and a
// change that left it inconsistent would make Wine wipe the whole container.
//
// Changes replace the index as a whole: the new bytes go to a file of their own beside it, are
// flushed to the disk and then renamed over the index, so an interruption at any point, even a
// power cut, leaves either the old index or the new one, never a mix. However many entries a
// call removes, the index is read once and written once. The new file keeps the index's
// permissions. Our own writers serialise on an exclusive flock of the folder that holds the index
// (which, unlike the index, stays the same file), and Wine's record locks neither see nor block
// it; readers need no lock, as they find either the old index or the new one whole.
class PrefixUrlCache final : public UrlCache
{
public:
    // wineRunning tells whether a Wine program may be using the cache now; changes fail while it
    // says so. The file system must outlive the cache.
    PrefixUrlCache(const FileSystem &fileSystem, UrlCacheFolders folders,
                   std::function<bool()> wineRunning);

    std::vector<UrlCacheEntry> entries(UrlCacheContainer container) const override;
    std::vector<bool> deleteEntries(UrlCacheContainer container,
                                    const std::vector<std::u16string> &sourceUrls) const override;
    UrlCacheCleared clearHistory() const override;

    // The Windows folder of a container, which holds its index.
    std::u16string containerFolder(UrlCacheContainer container) const;

private:
    // An index file held open with the folder that holds it.
    struct OpenIndex
    {
        UniqueFd folder;
        UniqueFd file;
        std::u16string windowsFolder;
        std::string hostName; // of the index in its folder
    };

    // Opens the index; for writing, with the exclusive lock of its folder held until the index
    // is closed.
    std::optional<OpenIndex> open(UrlCacheContainer container, bool forWriting) const;

    class CachedFiles;

    // Replaces the index on disk with one without these records; false, with the index as it was,
    // when that failed.
    static bool writeRemoval(const OpenIndex &index, const IndexDatFile &file,
                             const std::vector<std::size_t> &recordIndexes);

    bool wineRunning() const;

    const FileSystem &m_fileSystem;
    UrlCacheFolders m_folders;
    std::function<bool()> m_wineRunning;
};

// The URL cache in the given folders of the prefix whose file system this is.
std::unique_ptr<UrlCache> openPrefixUrlCache(const FileSystem &fileSystem, UrlCacheFolders folders,
                                             std::function<bool()> wineRunning);

} // namespace platform
