/*
 * Lists and deletes URL cache entries from the content, cookie and history stores, keeping only
 * entries whose type the item's mask covers. Scanning walks every store through forEachEntry and
 * records the URL and size of each covered entry. Clean() runs CleanCacheItem() twice per store,
 * and DeleteEntry() acts according to m_batch: while collecting it only notes URLs, while
 * answering it reports the batch result, and when off it deletes at once.
 */
#include <disk_cleaner/ie_base.h>

#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/Trace.h>

#include <platform/Machine.h>

#include <functional>

namespace diskcleaner {

namespace {

constexpr const char *enumerateOperation = "diskcleaner::ie_base::EnumerateCache";

constexpr platform::UrlCacheContainer allContainers[] = {platform::UrlCacheContainer::Content,
                                                         platform::UrlCacheContainer::Cookies,
                                                         platform::UrlCacheContainer::History};

// Hands every entry of every store to the visitor, store by store, until a stop is requested.
void forEachEntry(const platform::Machine &machine,
                  const std::function<void(const UrlCacheItem &)> &visit)
{
    const platform::UrlCache &cache = machine.urlCache();
    for (platform::UrlCacheContainer container : allContainers) {
        // One item is reused for the store: its container is set once and each entry is moved into
        // it in turn.
        UrlCacheItem item;
        item.container = container;
        for (platform::UrlCacheEntry &entry : cache.entries(container)) {
            // Checked before every entry, so a stop leaves the found totals partial.
            if (StopRequested())
                return;
            item.entry = std::move(entry);
            visit(item);
        }
    }
}

} // namespace

ie_base::ie_base(const platform::Machine &machine, std::uint32_t typeMask)
    : m_machine(machine)
    , m_typeMask(typeMask)
{}

ie_base::~ie_base() = default;

void ie_base::Scan()
{
    DoScan(false);
}

void ie_base::Rescan()
{
    DoScan(true);
}

void ie_base::DoScan(bool)
{
    EnumerateCache();
}

void ie_base::GetFileList(FileList &list) const
{
    list.insert(list.end(), m_foundList.begin(), m_foundList.end());
}

bool ie_base::IsCookieOrHistory(std::uint32_t entryType)
{
    return entryType & (platform::CookieCacheEntry | platform::UrlHistoryCacheEntry);
}

// With mask NormalCacheEntry and an entry typed Normal|Cookie, the first test passes but the last
// fails, so the entry is not covered. A mask other than these three single values covers nothing.
bool ie_base::Covers(std::uint32_t entryType) const
{
    if (!(entryType & m_typeMask))
        return false;
    if (m_typeMask == platform::CookieCacheEntry || m_typeMask == platform::UrlHistoryCacheEntry)
        return true;
    return m_typeMask == platform::NormalCacheEntry && !IsCookieOrHistory(entryType);
}

void ie_base::EnumerateCache()
{
    ItemsFound = 0;
    BytesFound = 0;
    m_foundList.clear();
    forEachEntry(m_machine, [this](const UrlCacheItem &item) {
        if (!Covers(item.entry.type))
            return;
        Trace(u"%hs: Found %s", enumerateOperation, item.entry.sourceUrl);
        ++ItemsFound;
        BytesFound += item.entry.size;
        m_foundList.push_back(item.entry.sourceUrl);
    });
}

void ie_base::Clean()
{
    ItemsCleaned = 0;
    BytesCleaned = 0;
    const platform::UrlCache &cache = m_machine.urlCache();
    // Each store is changed once for all its entries: CleanCacheItem() first sees every entry
    // while DeleteEntry() only notes the ones it asks for, then, after one deletion call, sees
    // them again with DeleteEntry() telling whether each went, and counts those.
    for (platform::UrlCacheContainer container : allContainers) {
        std::vector<UrlCacheItem> items;
        for (platform::UrlCacheEntry &entry : cache.entries(container))
            items.push_back(UrlCacheItem{container, std::move(entry)});
        // Reset for each store, so the requests and results of one store never answer another.
        m_requested.clear();
        m_deleted.clear();
        m_batch = Batch::Collecting;
        for (const UrlCacheItem &item : items) {
            if (StopRequested())
                break;
            CleanCacheItem(item);
        }
        // Set before the stop check; a break still reaches the reset to Off below.
        m_batch = Batch::Answering;
        if (StopRequested())
            break;
        if (m_requested.empty())
            continue;
        // Results line up with m_requested by index. A URL requested twice and deleted twice gets
        // a count of 2.
        const std::vector<bool> deleted = cache.deleteEntries(container, m_requested);
        for (std::size_t i = 0; i < deleted.size(); ++i) {
            if (deleted[i])
                ++m_deleted[m_requested[i]];
        }
        // Only items whose URL has some count left are seen again.
        for (const UrlCacheItem &item : items) {
            if (m_deleted.count(item.entry.sourceUrl) != 0)
                CleanCacheItem(item);
        }
    }
    m_batch = Batch::Off;
}

bool ie_base::DeleteEntry(const UrlCacheItem &item)
{
    switch (m_batch) {
    case Batch::Collecting:
        m_requested.push_back(item.entry.sourceUrl);
        return false;
    case Batch::Answering: {
        // As many entries of a URL count as went.
        const auto found = m_deleted.find(item.entry.sourceUrl);
        if (found == m_deleted.end())
            return false;
        // Erased at zero, so later items with the same URL find nothing. With a count of 1, the
        // first such item gets true and the second gets false.
        if (--found->second == 0)
            m_deleted.erase(found);
        return true;
    }
    case Batch::Off:
        break;
    }
    // Outside Clean()'s batches each call deletes its entry at once.
    return m_machine.urlCache().deleteEntry(item.container, item.entry.sourceUrl);
}

} // namespace diskcleaner
