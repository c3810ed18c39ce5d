/*
 * Lists subfolders ahead of a folder walk on one helper thread, so the walk finds them already
 * listed. A Group holds a parent folder and the names of the subfolders to open. The walk calls
 * enter, then take once per name in order, then leave before the group goes away. Each name has a
 * slot that is Free, Listing, Ready or Taken. The slots, the registered groups and the count of
 * Ready slots are guarded by m_mutex. m_work wakes the idle helper, and m_ready tells waiters that
 * a listing was stored.
 */
#include "FolderPrefetch.h"

#include <disk_cleaner/StopRequest.h>

#include <algorithm>

namespace diskcleaner {

// The names are views, so the strings they refer to must outlive the group.
FolderPrefetch::Group::Group(const platform::Folder &parent, std::vector<std::u16string_view> names)
    : m_parent(parent)
    , m_names(std::move(names))
    , m_slots(m_names.size())
{}

FolderPrefetch::FolderPrefetch(platform::ListDetail detail)
    : m_detail(detail)
{}

// The helper checks m_stopping at the top of its loop; join waits for any listing it has in hand.
FolderPrefetch::~FolderPrefetch()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_one();
    if (m_helper.joinable())
        m_helper.join();
}

void FolderPrefetch::enter(Group &group)
{
    if (group.m_slots.empty())
        return;
    std::unique_lock lock(m_mutex);
    m_groups.push_back(&group);
    // The first non-empty group starts the helper, outside the lock.
    if (!m_helper.joinable()) {
        lock.unlock();
        m_helper = std::thread([this] { help(); });
        return;
    }
    const bool wake = m_helperWaiting;
    lock.unlock();
    if (wake)
        m_work.notify_one();
}

void FolderPrefetch::leave(Group &group)
{
    if (group.m_slots.empty())
        return;
    std::unique_lock lock(m_mutex);
    // The group must have been entered. It is erased first so the helper cannot pick it again.
    m_groups.erase(std::find(m_groups.begin(), m_groups.end(), &group));
    // What the helper lists belongs to the group: it must be done before the group goes.
    m_ready.wait(lock, [&] { return m_busy != &group; });
    // Results that were listed but never taken are dropped from the held count, so the cap counts
    // only live results.
    for (const Group::Slot &slot : group.m_slots) {
        if (slot.state == Group::State::Ready)
            --m_held;
    }
}

ListedFolder FolderPrefetch::take(Group &group)
{
    std::unique_lock lock(m_mutex);
    // Names are handed out in order, so take must be called at most once per name of the group.
    const std::size_t index = group.m_next++;
    Group::Slot &slot = group.m_slots[index];
    for (;;) {
        if (slot.state == Group::State::Free) {
            slot.state = Group::State::Taken;
            const bool wake = m_helperWaiting;
            lock.unlock();
            if (wake)
                m_work.notify_one();
            return list(group, index);
        }
        if (slot.state == Group::State::Ready) {
            slot.state = Group::State::Taken;
            --m_held;
            ListedFolder listed = std::move(slot.listed);
            const bool wake = m_helperWaiting;
            lock.unlock();
            if (wake)
                m_work.notify_one();
            return listed;
        }
        // The helper has it in hand: rather than wait, list one further ahead.
        if (Group::Slot *ahead = freeSlot(group, index + 1)) {
            ahead->state = Group::State::Listing;
            const auto aheadIndex = static_cast<std::size_t>(ahead - group.m_slots.data());
            lock.unlock();
            ListedFolder listed = list(group, aheadIndex);
            lock.lock();
            store(*ahead, std::move(listed));
            continue;
        }
        // When there is nothing to list ahead, the caller sleeps until a listing is stored, then
        // checks the slot again.
        m_ready.wait(lock);
    }
}

ListedFolder FolderPrefetch::list(const Group &group, std::size_t index) const
{
    ListedFolder listed;
    listed.folder = group.m_parent.openSubfolder(group.m_names[index]);
    if (listed.folder)
        listed.entries = listed.folder->list(u"*.*", m_detail);
    return listed;
}

void FolderPrefetch::store(Group::Slot &slot, ListedFolder listed)
{
    slot.listed = std::move(listed);
    slot.state = Group::State::Ready;
    ++m_held;
}

FolderPrefetch::Group::Slot *FolderPrefetch::freeSlot(Group &group, std::size_t from) const
{
    // At the cap no new listing starts. The search covers the slots from from, but not before
    // m_next, up to window slots past m_next: with m_next 4 and window 3, that is slots 4 to 6.
    if (m_held >= maximumHeld)
        return nullptr;
    const std::size_t end = std::min(group.m_slots.size(), group.m_next + window);
    for (std::size_t index = std::max(from, group.m_next); index < end; ++index) {
        if (group.m_slots[index].state == Group::State::Free)
            return &group.m_slots[index];
    }
    return nullptr;
}

void FolderPrefetch::help()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        // The deepest folder first: the walk needs its subfolders soonest.
        Group *group = nullptr;
        Group::Slot *slot = nullptr;
        // While a stop is requested no slot is picked, so the helper sleeps.
        for (auto it = m_groups.rbegin(); it != m_groups.rend() && !slot && !StopRequested();
             ++it) {
            group = *it;
            slot = freeSlot(*group, group->m_next);
        }
        if (!slot) {
            m_helperWaiting = true;
            m_work.wait(lock);
            m_helperWaiting = false;
            continue;
        }
        slot->state = Group::State::Listing;
        // m_busy stays set while the listing runs without the lock; leave waits until it is
        // cleared.
        m_busy = group;
        const auto index = static_cast<std::size_t>(slot - group->m_slots.data());
        lock.unlock();
        ListedFolder listed = list(*group, index);
        lock.lock();
        store(*slot, std::move(listed));
        m_busy = nullptr;
        m_ready.notify_all();
    }
}

} // namespace diskcleaner
