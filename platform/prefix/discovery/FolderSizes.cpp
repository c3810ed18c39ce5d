/*
 * Measures the disk space several folders use, counting allocated 512-byte blocks and walking the
 * folders with worker threads. folderSizes gives each listed path a Tally seeded with its own
 * blocks, then pushes one Task for each distinct folder. Each ParallelWalk worker reads one folder
 * per Task, pushes the subfolders back as new Tasks, and adds its total to that folder's Tally. A
 * walk stays on its starting folder's device, counts a hard-linked file once per Tally, and leaves
 * any listed folder to its own entry.
 */
#include <platform/PrefixDiscovery.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using FileKey = std::pair<dev_t, ino_t>;

// One per listed path. bytes is atomic because several threads add to it; linked is guarded by
// linkedMutex.
struct Tally
{
    dev_t device = 0;
    std::atomic<std::uint64_t> bytes{0};
    std::mutex linkedMutex;
    std::set<FileKey> linked; // files with more than one name, counted at their first
};

struct Task
{
    // Index into the tallies, telling which listed folder this subfolder belongs to.
    std::size_t folder;
    std::string path;
};

// Walks folders with a few threads sharing one stack of folders still to read.
class ParallelWalk
{
public:
    ParallelWalk(std::vector<std::unique_ptr<Tally>> &tallies, std::set<FileKey> roots)
        : m_tallies(tallies)
        , m_roots(std::move(roots))
    {}

    void push(Task task)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            // m_pending counts tasks pushed but not yet finished; it is raised under the same lock
            // as the push, so no worker can see zero while a task remains.
            ++m_pending;
        }
        m_wake.notify_one();
    }

    void work()
    {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(m_mutex);
                // An empty stack with work still pending means another worker may yet push
                // subfolders, so the thread waits rather than leaving. It exits only when the
                // stack is empty and nothing is pending.
                m_wake.wait(lock, [this] { return !m_tasks.empty() || m_pending == 0; });
                if (m_tasks.empty())
                    return;
                // The stack is last-in-first-out, so the most recently found subfolder is read
                // next.
                task = std::move(m_tasks.back());
                m_tasks.pop_back();
            }
            readFolder(task);
            bool done = false;
            {
                const std::lock_guard lock(m_mutex);
                // Decremented only after readFolder has pushed its subfolders, so zero means no
                // more work can appear; every waiting thread is then woken so it can exit.
                done = --m_pending == 0;
            }
            if (done)
                m_wake.notify_all();
        }
    }

private:
    void readFolder(const Task &task)
    {
        Tally &tally = *m_tallies[task.folder];
        // O_NOFOLLOW keeps a link from being entered. The descriptor serves both fdopendir and
        // fstatat, and closedir closes it.
        const int fd = ::open(task.path.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        DIR *folder = ::fdopendir(fd);
        if (!folder) {
            ::close(fd);
            return;
        }
        std::uint64_t bytes = 0;
        while (const dirent *entry = ::readdir(folder)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            struct stat status
            {};
            // AT_SYMLINK_NOFOLLOW makes a link count as itself, not as its target.
            if (::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (status.st_dev != tally.device)
                continue; // another file system: not entered, not counted
            if (S_ISDIR(status.st_mode)) {
                // A folder listed on its own is counted there only.
                if (m_roots.count({status.st_dev, status.st_ino}))
                    continue;
                // The subfolder's own blocks are counted here; its contents are counted by its own
                // Task.
                bytes += static_cast<std::uint64_t>(status.st_blocks) * 512;
                push({task.folder, task.path + '/' + name});
                continue;
            }
            // The set is per Tally, so a file reached under two names within one listed folder
            // counts once, but a file linked from two listed folders counts in both.
            if (status.st_nlink > 1) {
                const std::lock_guard lock(tally.linkedMutex);
                if (!tally.linked.insert({status.st_dev, status.st_ino}).second)
                    continue;
            }
            bytes += static_cast<std::uint64_t>(status.st_blocks) * 512;
        }
        ::closedir(folder);
        // One atomic add per folder read.
        tally.bytes += bytes;
    }

    std::vector<std::unique_ptr<Tally>> &m_tallies;
    const std::set<FileKey> m_roots;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Task> m_tasks;
    std::size_t m_pending = 0;
};

} // namespace

std::vector<std::uint64_t> folderSizes(const std::vector<std::string> &folders, unsigned threads)
{
    std::vector<std::unique_ptr<Tally>> tallies;
    std::set<FileKey> roots;
    std::vector<bool> walk(folders.size(), false);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        auto tally = std::make_unique<Tally>();
        struct stat status
        {};
        // If lstat fails, the path's size stays 0 and it is not walked.
        if (::lstat(folders[i].c_str(), &status) == 0) {
            tally->device = status.st_dev;
            tally->bytes = static_cast<std::uint64_t>(status.st_blocks) * 512;
            if (S_ISDIR(status.st_mode)) {
                // A folder listed twice (same device and inode) is walked only for its first
                // entry; the later entry counts just the folder's own blocks.
                walk[i] = roots.insert({status.st_dev, status.st_ino}).second;
            }
        }
        tallies.push_back(std::move(tally));
    }

    ParallelWalk parallel(tallies, roots);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (walk[i])
            parallel.push({i, folders[i]});
    }
    if (threads == 0)
        threads = std::max(2u, std::thread::hardware_concurrency());
    {
        // The jthreads join when this scope ends, so every Tally is complete before the sizes are
        // read.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i)
            workers.emplace_back([&parallel] { parallel.work(); });
    }

    std::vector<std::uint64_t> sizes;
    for (const auto &tally : tallies)
        sizes.push_back(tally->bytes);
    return sizes;
}

} // namespace platform
