#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Long and short (8.3) forms of the machine's paths. Short names are formed as Wine forms them:
// none are stored, a name that is already a legal 8.3 name is its own short name, and any other
// name gets a hashed one ("Program Files" is "PROG~FBU"), so Windows' "~1" names do not exist.
// Calls may come from any thread.
class PathNames
{
public:
    virtual ~PathNames() = default;

    // The long form of an absolute path (GetLongPathNameW): each component that is a short name
    // is replaced by the long name it stands for, every other component by its spelling on disk;
    // the drive and the separators stay as written. Empty when any component does not exist.
    virtual std::optional<std::u16string> longPathName(std::u16string_view path) const = 0;

    // The short form of an absolute path (GetShortPathNameW); empty when it does not exist.
    virtual std::optional<std::u16string> shortPathName(std::u16string_view path) const = 0;
};

// The short name Wine gives a long name; the name itself when it is already a legal 8.3 name.
std::u16string wineShortName(std::u16string_view longName);

} // namespace platform
