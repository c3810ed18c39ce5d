#pragma once

#include <string>

namespace platform {

// Tells cheaply whether the registry files of a prefix may have changed, with an inotify watch
// on the prefix folder. The kernel queues an event before the call that changed an entry of the
// folder returns (a write, a change of attributes, a rename, a creation or a deletion, by any
// process), so whoever asks after such a change finds it queued. Only changes made through the
// folder are seen: a file with other names or behind a link must still be looked at itself.
// Without inotify, and when the folder's path passes through a link (which can be pointed
// elsewhere without any event in the folder), every question is answered "may have changed".
class RegistryFileWatch final
{
public:
    explicit RegistryFileWatch(std::string folder);
    ~RegistryFileWatch();
    RegistryFileWatch(const RegistryFileWatch &) = delete;
    RegistryFileWatch &operator=(const RegistryFileWatch &) = delete;

    // True when nothing in the folder changed since the previous call; false at the first call
    // (the watch starts then, so the files are to be looked at after it).
    bool unchanged();

private:
    void start();
    void stop();

    std::string m_folder;
    int m_fd = -1;
    bool m_started = false;
};

} // namespace platform
