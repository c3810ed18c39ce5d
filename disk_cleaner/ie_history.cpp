/*
 * Cleaning item for history records. Entries are deleted one by one as in the other items, but
 * only their number is counted. Clean then asks the machine's URL cache to clear its history store
 * and adds what that removed to ItemsCleaned.
 */
#include <disk_cleaner/ie_history.h>

#include <disk_cleaner/StopRequest.h>
#include <disk_cleaner/Trace.h>

#include <platform/Machine.h>

namespace diskcleaner {

namespace {

constexpr const char *cleanItemOperation = "diskcleaner::ie_history::CleanCacheItem";
constexpr const char *cleanOperation = "diskcleaner::ie_history::Clean";

} // namespace

ie_history::ie_history(const platform::Machine &machine)
    : ie_base(machine, platform::UrlHistoryCacheEntry)
    , m_historyStoreCreated(true)
{
    Title = u"Internet Explorer History";
    Description = u"Removes Internet Explorer history records";
}

void ie_history::CleanCacheItem(const UrlCacheItem &item)
{
    if (!(item.entry.type & platform::UrlHistoryCacheEntry) || !DeleteEntry(item))
        return;
    Trace(u"%hs: deleted %s", cleanItemOperation, item.entry.sourceUrl);
    // BytesCleaned is left untouched, so a history clean reports items only.
    ++ItemsCleaned;
}

void ie_history::Clean()
{
    ie_base::Clean();
    // A stop during the per-entry clean also skips the store clear, so the counters then hold only
    // the entries deleted one by one.
    if (!m_historyStoreCreated || StopRequested())
        return;
    const platform::UrlCacheCleared cleared = m_machine.urlCache().clearHistory();
    // What the store removed beyond the entries already deleted one by one.
    ItemsCleaned += cleared.entriesRemoved;
    // The trace shows S_OK only when the clear reports itself complete, otherwise S_ERROR,
    // whatever number of entries it removed.
    Trace(u"%hs: IUrlHistoryStg2.ClearHistory == %s", cleanOperation,
          cleared.complete ? "S_OK" : "S_ERROR");
}

} // namespace diskcleaner
