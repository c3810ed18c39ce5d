#pragma once

#include <string>
#include <string_view>

// The text of Wine's registry files around a body of key blocks (written as Wine writes them,
// "\n[Software\\\\Vendor]\n\"name\"=\"data\"\n"), for TestPrefix::writeTopFile.

inline std::string machineRegistryFile(std::string_view body)
{
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n" +
           std::string(body);
}

inline std::string userRegistryFile(std::string_view body)
{
    return "WINE REGISTRY Version 2\n"
           ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n" +
           std::string(body);
}
