#pragma once

#include <platform/Registry.h>

#include <cstdint>
#include <string>
#include <vector>

// The names of a key's subkeys, in the order the key gives them.
inline std::vector<std::u16string> subkeysOf(const platform::RegistryKey &key)
{
    std::vector<std::u16string> names;
    std::u16string name;
    for (std::uint32_t i = 0; key.subkeyName(i, name) == platform::RegistryStatus::Success; ++i)
        names.push_back(name);
    return names;
}

// The names of a key's values, in the order the key gives them.
inline std::vector<std::u16string> valueNamesOf(const platform::RegistryKey &key)
{
    std::vector<std::u16string> names;
    std::u16string name;
    for (std::uint32_t i = 0; key.valueAt(i, name, nullptr) == platform::RegistryStatus::Success;
         ++i)
        names.push_back(name);
    return names;
}
