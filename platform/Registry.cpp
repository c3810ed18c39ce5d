/*
 * Describes registry edits and guards the keys a hive depends on. splitKeyPath breaks a backslash
 * path into names, and isProtectedRegistryKey compares them without regard to case against fixed
 * lists: a path is protected when it is a listed path, a leading part of one, or the hive root.
 * registryString and registryText convert between UTF-16 text and the little-endian bytes kept in
 * a RegistryValue, with a two-byte terminator.
 */
#include <platform/Registry.h>

#include <platform/Text.h>

#include <array>
#include <vector>

namespace platform {

namespace {

// The keys a hive (HKEY_LOCAL_MACHINE, a user's branch) is built on: Windows and Wine rely on them
// being there, and a cleaner that deletes one takes with it whatever else lies below.
constexpr std::array<std::u16string_view, 30> structuralKeys = {
        u"Software",
        u"Software\\Classes",
        u"Software\\Classes\\CLSID",
        u"Software\\Classes\\AppID",
        u"Software\\Classes\\Interface",
        u"Software\\Classes\\TypeLib",
        u"Software\\Microsoft",
        u"Software\\Microsoft\\Windows",
        u"Software\\Microsoft\\Windows\\CurrentVersion",
        u"Software\\Microsoft\\Windows NT",
        u"Software\\Microsoft\\Windows NT\\CurrentVersion",
        u"Software\\Wow6432Node",
        u"Software\\Wow6432Node\\Classes",
        u"Software\\Wow6432Node\\Classes\\CLSID",
        u"Software\\Wow6432Node\\Classes\\AppID",
        u"Software\\Wow6432Node\\Classes\\Interface",
        u"Software\\Wow6432Node\\Classes\\TypeLib",
        u"Software\\Wow6432Node\\Microsoft",
        u"Software\\Policies",
        u"Software\\Wine",
        u"System",
        u"System\\CurrentControlSet",
        u"System\\CurrentControlSet\\Control",
        u"System\\CurrentControlSet\\Services",
        u"Control Panel",
        u"Environment",
        u"AppEvents",
        u"Hardware",
        u"Security",
        u"SAM",
};

// Under ClassesRoot paths start at the hive itself, so there only these four branches and the root
// are protected.
constexpr std::array<std::u16string_view, 4> classRootKeys = {u"CLSID", u"AppID", u"Interface",
                                                              u"TypeLib"};

// Whether names are a protected path itself or lie above one.
template<std::size_t Count>
bool leadsToProtected(const std::vector<std::u16string_view> &names,
                      const std::array<std::u16string_view, Count> &protectedPaths)
{
    // No names means the hive root, which lies above every listed path.
    if (names.empty())
        return true;
    // Each listed path is split again on every call. "software\microsoft" leads to
    // "Software\Microsoft\Windows" and counts; "Software\Microsoft\Windows\CurrentVersion\Run" has
    // more names than any listed path and does not, so keys below a listed key are not protected.
    for (const std::u16string_view path : protectedPaths) {
        const std::vector<std::u16string_view> protectedNames = splitKeyPath(path);
        if (names.size() > protectedNames.size())
            continue;
        bool above = true;
        for (std::size_t i = 0; i < names.size() && above; ++i)
            above = equalsIgnoreCase(names[i], protectedNames[i]);
        if (above)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::u16string_view> splitKeyPath(std::u16string_view path)
{
    std::vector<std::u16string_view> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(u'\\', start);
        if (end == std::u16string_view::npos)
            end = path.size();
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Each factory fills the aggregate in member order, leaving the fields its kind does not use
// empty.
RegistryChange RegistryChange::setValue(RegistryHive hive, std::u16string_view path,
                                        std::u16string_view name, RegistryValue value)
{
    return {Kind::SetValue, hive, std::u16string(path), std::u16string(name), std::move(value)};
}

RegistryChange RegistryChange::deleteValue(RegistryHive hive, std::u16string_view path,
                                           std::u16string_view name)
{
    return {Kind::DeleteValue, hive, std::u16string(path), std::u16string(name), {}};
}

RegistryChange RegistryChange::createKey(RegistryHive hive, std::u16string_view path)
{
    return {Kind::CreateKey, hive, std::u16string(path), {}, {}};
}

RegistryChange RegistryChange::deleteKey(RegistryHive hive, std::u16string_view path)
{
    return {Kind::DeleteKey, hive, std::u16string(path), {}, {}};
}

bool isProtectedRegistryKey(RegistryHive hive, std::u16string_view path)
{
    std::vector<std::u16string_view> names = splitKeyPath(path);
    switch (hive) {
    case RegistryHive::ClassesRoot:
        return leadsToProtected(names, classRootKeys);
    case RegistryHive::Users:
        // HKEY_USERS itself, and each user's branch, are tops.
        if (names.size() <= 1)
            return true;
        // The user's branch is dropped so the rest is checked against the same list as a user's
        // own hive: "u\Software" is protected, "u\Software\Foo" is not.
        names.erase(names.begin());
        break;
    case RegistryHive::CurrentUser:
    case RegistryHive::LocalMachine:
        break;
    }
    return leadsToProtected(names, structuralKeys);
}

RegistryStatus RegistryKey::setString(std::u16string_view name, std::u16string_view text)
{
    // Encodes text with registryString, so the type is that function's default argument.
    return setValue(name, registryString(text));
}

RegistryValue registryString(std::u16string_view text, std::uint32_t type)
{
    // "Ab" becomes 41 00 62 00 00 00, low byte first, so the data is always two bytes per unit
    // plus two.
    RegistryValue value;
    value.type = type;
    value.data.reserve(text.size() * 2 + 2);
    for (const char16_t unit : text) {
        value.data.push_back(static_cast<std::uint8_t>(unit & 0xff));
        value.data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    value.data.push_back(0);
    value.data.push_back(0);
    return value;
}

std::u16string registryText(const RegistryValue &value)
{
    // Other types give an empty string, as does a value with no data.
    if (value.type != RegSz && value.type != RegExpandSz && value.type != RegMultiSz)
        return {};
    std::u16string text;
    // Reads little-endian units up to the first NUL or the end, ignoring an odd last byte. For
    // RegMultiSz only the first string comes back, since reading stops at its terminator.
    for (std::size_t i = 0; i + 1 < value.data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(value.data[i] | (value.data[i + 1] << 8));
        if (unit == u'\0')
            break;
        text.push_back(unit);
    }
    return text;
}

} // namespace platform
