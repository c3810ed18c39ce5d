/*
 * Answers whether the watched folder changed by draining a non-blocking inotify descriptor. The
 * watch is set up lazily by the first unchanged() call, which always reports a change. Later calls
 * read every queued event and report no change only when the queue was already empty. The
 * descriptor m_fd and the flag m_started are the shared state: a failed start leaves m_fd at -1
 * and m_started true, so every later call reports a change without retrying. Lost events or a
 * moved or removed folder clear m_started, so the next call starts the watch again.
 */
#include "RegistryFileWatch.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <unistd.h>
#if defined(__linux__)
#include <sys/inotify.h>
#endif

namespace platform {

RegistryFileWatch::RegistryFileWatch(std::string folder)
    : m_folder(std::move(folder))
{}

RegistryFileWatch::~RegistryFileWatch()
{
    stop();
}

void RegistryFileWatch::stop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void RegistryFileWatch::start()
{
    // Set before any step can fail, so a start that fails is not tried again on every call.
    m_started = true;
#if defined(__linux__)
    char *real = ::realpath(m_folder.c_str(), nullptr);
    // realpath gives the absolute path with links and "." or ".." resolved, so equality holds only
    // for a path already in that form. Any other path leaves m_fd at -1, and every later call
    // reports a change.
    const bool direct = real && m_folder == real;
    std::free(real);
    if (!direct)
        return;
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    constexpr std::uint32_t events = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                     IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_DELETE_SELF |
                                     IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
    if (::inotify_add_watch(m_fd, m_folder.c_str(), events) < 0)
        stop();
#endif
}

bool RegistryFileWatch::unchanged()
{
    if (!m_started) {
        start();
        return false;
    }
    if (m_fd < 0)
        return false;
#if defined(__linux__)
    bool quiet = true;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        // EAGAIN means the queue is empty: the answer is true only if this call read no events
        // before it.
        if (length < 0 && errno == EAGAIN)
            return quiet;
        if (length <= 0) {
            // Nothing more can be told: look at the files from now on.
            stop();
            return false;
        }
        quiet = false;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            // Events lost, or the folder moved or gone: the watch starts again at the next call.
            if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                stop();
                m_started = false;
                return false;
            }
            // Events vary in length: each is the fixed header followed by len bytes of name, so
            // the next one starts after both.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
#else
    return false;
#endif
}

} // namespace platform
