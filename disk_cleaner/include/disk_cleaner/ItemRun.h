#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace diskcleaner {

class PlugInfo;

// One analysis or clean of a list of cleaning items, item after item on the caller's thread: the
// loop that the Disk page's worker and `nimbra disk` share. The owner says when to stop and hears
// of each item through the functions below, each optional; they are called on the run's thread,
// with the item's position in the list.
struct ItemRun
{
    // Asked before each item, before its step and after it; true ends the run there. Without it
    // the run goes through every item.
    std::function<bool()> stopRequested;
    // An item's step is about to start.
    std::function<void(std::size_t position)> starting;
    // An item's step is done and no stop came during it: its counters are complete. An item
    // whose step a stop cut short is not reported.
    std::function<void(std::size_t position)> finished;
};

// How a clean treats the items.
enum class CleanKind {
    // Each item removes what its last scan found (PlugInfo::Clean).
    AsAnalysed,
    // Each item finds and removes in one go (PlugInfo::ScanAndClean); nothing scanned it before.
    FindAndRemove,
};

// Scans the items in order. True when every item was scanned, false when a stop ended the run.
bool AnalyseItems(std::span<PlugInfo *const> items, const ItemRun &run);

// Cleans the items in order. True when every item was cleaned, false when a stop ended the run.
bool CleanItems(std::span<PlugInfo *const> items, const ItemRun &run, CleanKind kind);

} // namespace diskcleaner
