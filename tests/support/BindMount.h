#pragma once

#include <string>

// A bind mount of a host folder or file onto another place, made in a mount namespace of this
// process's own (made on first use), so that nothing else on the machine sees it and it ends
// with the process at the latest. It is undone when the object goes; declare it after whatever
// removes the folders it lies in, so that no removal reaches through it.
class BindMount final
{
public:
    // Mounts `source` on `target`, which must exist and be of the same kind (folder or file).
    BindMount(const std::string &source, const std::string &target);
    ~BindMount();
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;

    // Empty when mounted; otherwise why not (no right to make a namespace or to mount).
    const std::string &failure() const { return m_failure; }

private:
    std::string m_target;
    std::string m_failure;
};
