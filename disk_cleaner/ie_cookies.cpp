/*
 * Cleaning item for cookie entries. It hands ie_base the cookie entry type, and CleanCacheItem
 * deletes one entry and counts its item and bytes.
 */
#include <disk_cleaner/ie_cookies.h>

#include <disk_cleaner/Trace.h>

namespace diskcleaner {

namespace {

constexpr const char *cleanOperation = "diskcleaner::ie_cookies::CleanCacheItem";

} // namespace

ie_cookies::ie_cookies(const platform::Machine &machine)
    : ie_base(machine, platform::CookieCacheEntry)
{
    Title = u"Internet Explorer Cookies";
    Description = u"Removes Internet Explorer cookie files";
}

void ie_cookies::CleanCacheItem(const UrlCacheItem &item)
{
    // An entry without the cookie bit is left in place, and one that DeleteEntry fails on is not
    // counted.
    if (!(item.entry.type & platform::CookieCacheEntry) || !DeleteEntry(item))
        return;
    Trace(u"%hs: deleted %s", cleanOperation, item.entry.sourceUrl);
    ++ItemsCleaned;
    BytesCleaned += item.entry.size;
}

} // namespace diskcleaner
