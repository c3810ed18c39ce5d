#pragma once

#include <string>
#include <string_view>

// The text of Wine's registry files, as wineboot writes them for a 64-bit prefix.

// The lines before the first key block of system.reg, user.reg and userdef.reg.
inline const std::string machineRegistryHeader =
        "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
inline const std::string userRegistryHeader =
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";
inline const std::string defaultUserRegistryHeader =
        "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\.Default\n\n"
        "#arch=win64\n";

// A whole file: the header and a body of key blocks (written as Wine writes them,
// "\n[Software\\\\Vendor]\n\"name\"=\"data\"\n"), for TestPrefix::writeTopFile.

inline std::string machineRegistryFile(std::string_view body)
{
    return machineRegistryHeader + std::string(body);
}

inline std::string userRegistryFile(std::string_view body)
{
    return userRegistryHeader + std::string(body);
}

inline std::string defaultUserRegistryFile(std::string_view body)
{
    return defaultUserRegistryHeader + std::string(body);
}
