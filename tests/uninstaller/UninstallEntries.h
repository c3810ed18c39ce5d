#pragma once

#include "RegistryFiles.h"
#include "TestPrefix.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Uninstall entries for small test prefixes, written as Wine keeps them: the machine's entries of
// both registry views in system.reg, the user's own in user.reg.

enum class UninstallPlace { Machine, Machine32, User };

struct UninstallEntry
{
    UninstallPlace place = UninstallPlace::Machine;
    std::string keyName;
    // Value name and the value's text as a registry file writes it (see regString, regDword).
    std::vector<std::pair<std::string, std::string>> values;
};

// A string value: quoted, with "\" and '"' escaped.
inline std::string regString(std::string_view text)
{
    std::string result = "\"";
    for (const char character : text) {
        if (character == '\\' || character == '"')
            result += '\\';
        result += character;
    }
    return result + '"';
}

inline std::string regDword(std::uint32_t number)
{
    char text[32];
    std::snprintf(text, sizeof text, "dword:%08x", number);
    return text;
}

// The path below the hive of a place's uninstall key.
inline std::string uninstallSubPath(UninstallPlace place)
{
    switch (place) {
    case UninstallPlace::Machine:
    case UninstallPlace::User:
        return "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    case UninstallPlace::Machine32:
        return "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    }
    return {};
}

// The full key path of an entry, spelled as the program spells it (the registry files say
// "Software" in both hives).
inline std::string entryKeyPath(const UninstallEntry &entry)
{
    if (entry.place == UninstallPlace::User)
        return "HKEY_CURRENT_USER\\" + uninstallSubPath(entry.place) + "\\" + entry.keyName;
    return "HKEY_LOCAL_MACHINE\\SOFTWARE" + uninstallSubPath(entry.place).substr(8) + "\\" +
           entry.keyName;
}

// Writes system.reg and user.reg of the prefix, holding the three uninstall keys (empty ones
// where no entry lies) and the given entries.
inline void writeUninstallEntries(const TestPrefix &prefix,
                                  const std::vector<UninstallEntry> &entries)
{
    const auto keyLine = [](const std::string &subPath) {
        std::string line = "\n[";
        for (const char character : subPath) {
            line += character;
            if (character == '\\')
                line += '\\';
        }
        return line + "]\n";
    };
    std::string machine = machineRegistryHeader;
    std::string user = userRegistryHeader;
    machine += keyLine(uninstallSubPath(UninstallPlace::Machine));
    machine += keyLine(uninstallSubPath(UninstallPlace::Machine32));
    user += keyLine(uninstallSubPath(UninstallPlace::User));
    for (const UninstallEntry &entry : entries) {
        std::string &file = entry.place == UninstallPlace::User ? user : machine;
        file += keyLine(uninstallSubPath(entry.place) + "\\" + entry.keyName);
        for (const auto &[name, value] : entry.values)
            file += regString(name) + "=" + value + "\n";
    }
    prefix.writeTopFile("system.reg", machine);
    prefix.writeTopFile("user.reg", user);
}
