#include <platform/DefaultMachine.h>
#include <platform/Machine.h>
#include <platform/PrefixDiscovery.h>
#include <platform/PrefixMachine.h>

// On Linux and other Unix systems the machine is a Wine prefix.
namespace platform {

std::string defaultMachineLocation()
{
    return defaultPrefixPath();
}

std::unique_ptr<Machine> openDefaultMachine(const std::string &location, std::string *error)
{
    const std::optional<std::string> folder = resolvePrefixArgument(location, error);
    if (!folder)
        return nullptr;
    return openPrefixMachine(*folder, error);
}

} // namespace platform
