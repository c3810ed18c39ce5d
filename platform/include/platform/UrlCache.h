#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Entry type bits of the URL cache, with their Windows values.
enum UrlCacheEntryType : std::uint32_t {
    NormalCacheEntry = 0x00000001,
    StickyCacheEntry = 0x00000004,
    EditedCacheEntry = 0x00000008,
    TrackOfflineCacheEntry = 0x00000010,
    TrackOnlineCacheEntry = 0x00000020,
    SparseCacheEntry = 0x00010000,
    CookieCacheEntry = 0x00100000,
    UrlHistoryCacheEntry = 0x00200000,
    InstalledCacheEntry = 0x10000000,
};

// The stores of the URL cache: downloaded content, cookies and the history of visited pages.
enum class UrlCacheContainer { Content, Cookies, History };

// One entry of the URL cache, as FindNextUrlCacheEntryW reports it.
struct UrlCacheEntry
{
    std::uint32_t type = 0;   // UrlCacheEntryType bits
    std::u16string sourceUrl; // "http://...", "Cookie:user@host/path", "Visited: user@http://..."
    std::uint64_t size = 0;   // the complete 64-bit size of the cached file
    std::u16string localFile; // Windows path of the cached file; empty when the entry has none
};

// What UrlCache::clearHistory() really removed.
struct UrlCacheCleared
{
    std::uint64_t entriesRemoved = 0;
    bool complete = true; // false when any history entry stays
};

// The WinINet URL cache of the user.
class UrlCache
{
public:
    virtual ~UrlCache() = default;

    // The entries of a container, in the order the cache keeps them; empty when the container is
    // missing or unreadable. Entries of a damaged index are listed as far as they are intact.
    virtual std::vector<UrlCacheEntry> entries(UrlCacheContainer container) const = 0;

    // Deletes the entries with exactly these source URLs and their cached files
    // (DeleteUrlCacheEntryW for each): one element per URL, true when this call removed its entry.
    // A file rewritten since the cache stored it is no longer the cache's and stays while its entry
    // goes. An entry stays, false, when there is no such entry (or it was named before in the
    // list), its file cannot be deleted, or the index cannot be changed: it is damaged, the cache
    // is in use, or writing it failed, which leaves the index as it was.
    virtual std::vector<bool>
    deleteEntries(UrlCacheContainer container,
                  const std::vector<std::u16string> &sourceUrls) const = 0;

    // Deletes one entry, as deleteEntries() does; false, with the entry kept, when it could not.
    bool deleteEntry(UrlCacheContainer container, std::u16string_view sourceUrl) const
    {
        return deleteEntries(container, {std::u16string(sourceUrl)}).front();
    }

    // Removes every entry of the history (IUrlHistoryStg2::ClearHistory).
    virtual UrlCacheCleared clearHistory() const = 0;
};

} // namespace platform
