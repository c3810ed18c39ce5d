#pragma once

#include <platform/FileSystem.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace diskcleaner {

// A subfolder opened and listed, ready for the walk.
struct ListedFolder
{
    std::unique_ptr<platform::Folder> folder; // null when it could not be opened
    std::vector<platform::DirectoryEntry> entries;
};

// Opens and lists, on a second thread, the subfolders that a walk will enter next.
//
// Listing (a status read, and often an attribute read, per entry) is nearly all the cost of a
// walk, and the subfolders of a folder are independent units of it. While the walk works in one
// subfolder, a helper thread opens and lists the next few of the same folder; and when the one the
// walk needs next is still in the helper's hands, the walk lists one further ahead itself instead
// of waiting. Matching, counting, deleting, removing folders and tracing stay on the walk's thread
// in their order, so what a walk does and in which order does not change. The helper only opens
// (never through a link or onto another mount) and reads; what it lists is as fresh as a listing
// the walk made just before it entered the folder.
//
// At most a few subfolders per folder, and a few dozen in all, are listed ahead, so the open
// folders and the memory held stay bounded. The helper starts with the first folder that has a
// subfolder to enter and lists for the deepest folder of the walk that has one left.
class FolderPrefetch final
{
public:
    // The subfolders of one folder that the walk enters, in its order. Made on the walk's thread,
    // announced with enter() and withdrawn with leave() before it goes.
    class Group
    {
    public:
        // The names must stay valid while the group is entered.
        Group(const platform::Folder &parent, std::vector<std::u16string_view> names);

    private:
        friend class FolderPrefetch;
        enum class State { Free, Listing, Ready, Taken };
        struct Slot
        {
            State state = State::Free;
            ListedFolder listed;
        };

        const platform::Folder &m_parent;
        std::vector<std::u16string_view> m_names;
        std::vector<Slot> m_slots;
        std::size_t m_next = 0; // the slot the walk takes next
    };

    explicit FolderPrefetch(platform::ListDetail detail);
    ~FolderPrefetch();
    FolderPrefetch(const FolderPrefetch &) = delete;
    FolderPrefetch &operator=(const FolderPrefetch &) = delete;

    void enter(Group &group);
    void leave(Group &group);

    // The group's next subfolder, opened and listed (by the helper or here).
    ListedFolder take(Group &group);

private:
    static constexpr std::size_t window = 8;
    // Listed folders held open for the walk at most, over all groups.
    static constexpr std::size_t maximumHeld = 64;

    ListedFolder list(const Group &group, std::size_t index) const;
    // The first slot not yet claimed among the window after `from`; null when there is none.
    Group::Slot *freeSlot(Group &group, std::size_t from) const;
    void store(Group::Slot &slot, ListedFolder listed);
    void help();

    const platform::ListDetail m_detail;
    std::mutex m_mutex;
    std::condition_variable m_work;  // the helper waits for work
    std::condition_variable m_ready; // the walk waits for a slot or for the helper to let go
    std::vector<Group *> m_groups;   // entered, the deepest last
    const Group *m_busy = nullptr;   // the group the helper lists in
    std::size_t m_held = 0;          // slots listed and not yet taken
    bool m_helperWaiting = false;
    bool m_stopping = false;
    std::thread m_helper;
};

} // namespace diskcleaner
