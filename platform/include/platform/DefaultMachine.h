#pragma once

#include <memory>
#include <string>

namespace platform {

class Machine;

// The machine the programs work on, through the backend this build uses by default. Each backend
// library defines these two; the build links one (platform_default_backend).

// Where the default machine lives when the user names none (for a Wine prefix: WINEPREFIX when set
// and not empty, otherwise ~/.wine).
std::string defaultMachineLocation();

// Opens the machine at a location (for a Wine prefix: its folder, or the id of a prefix that a
// prefix manager keeps, such as "steam:440"). Returns null and sets error
// (when given) to a sentence saying what is wrong when it is not a usable machine.
std::unique_ptr<Machine> openDefaultMachine(const std::string &location, std::string *error);

} // namespace platform
