/*
 * Runs one step on each item in order, calling the run's optional starting and finished callbacks
 * around it, and asks the run's stop callback between each stage; a stop ends the run at once with
 * false, and true means every item finished.
 */
#include <disk_cleaner/ItemRun.h>

#include <disk_cleaner/PlugInfo.h>

namespace diskcleaner {

namespace {

// Without a stop callback, a run is never stopped.
bool stopRequested(const ItemRun &run)
{
    return run.stopRequested && run.stopRequested();
}

template<typename Step>
bool runItems(std::span<PlugInfo *const> items, const ItemRun &run, const Step &step)
{
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (stopRequested(run))
            return false;
        if (run.starting)
            run.starting(position);
        if (stopRequested(run))
            return false;
        step(*items[position]);
        // A stop asked during the step means the item's finished callback is never called.
        if (stopRequested(run))
            return false;
        if (run.finished)
            run.finished(position);
    }
    return true;
}

} // namespace

bool AnalyseItems(std::span<PlugInfo *const> items, const ItemRun &run)
{
    return runItems(items, run, [](PlugInfo &item) { item.Scan(); });
}

bool CleanItems(std::span<PlugInfo *const> items, const ItemRun &run, CleanKind kind)
{
    // Any kind other than FindAndRemove only cleans.
    if (kind == CleanKind::FindAndRemove)
        return runItems(items, run, [](PlugInfo &item) { item.ScanAndClean(); });
    return runItems(items, run, [](PlugInfo &item) { item.Clean(); });
}

} // namespace diskcleaner
