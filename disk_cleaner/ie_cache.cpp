/*
 * Cleaning item for the browser's ordinary cache entries. It hands ie_base the normal-cache entry
 * type, and CleanCacheItem deletes one entry and adds it to the cleaned counters.
 */
#include <disk_cleaner/ie_cache.h>

#include <disk_cleaner/Trace.h>

namespace diskcleaner {

namespace {

constexpr const char *cleanOperation = "diskcleaner::ie_cache::CleanCacheItem";

} // namespace

ie_cache::ie_cache(const platform::Machine &machine)
    : ie_base(machine, platform::NormalCacheEntry)
{
    Title = u"Internet Explorer Cache";
    Description = u"Clears the Internet Explorer browser cache";
    Process = u"iexplore.exe";
    Application = u"Internet Explorer";
}

void ie_cache::CleanCacheItem(const UrlCacheItem &item)
{
    // Cookie and history entries are left to their own items, and an entry that DeleteEntry fails
    // on is not counted.
    if (IsCookieOrHistory(item.entry.type) || !DeleteEntry(item))
        return;
    // A sticky entry is deleted and counted like any other and only gets its own trace text.
    if (item.entry.type & platform::StickyCacheEntry)
        Trace(u"%hs: deleted sticky %s", cleanOperation, item.entry.sourceUrl);
    else
        Trace(u"%hs: deleted %s", cleanOperation, item.entry.sourceUrl);
    ++ItemsCleaned;
    BytesCleaned += item.entry.size;
}

} // namespace diskcleaner
