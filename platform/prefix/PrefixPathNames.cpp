/*
 * Converts absolute Windows drive paths of a Wine prefix to their long or short forms by walking
 * the host folders one component at a time. convert maps the drive root through the file system's
 * hostPath, then findEntry picks the host entry for each component: the exact spelling first, then
 * a match without regard to case, then an entry whose computed short name equals the component.
 * isLegalShortName decides whether a name is already its own short form, and wineShortName builds
 * the hashed one otherwise, so the lookup and the output of shortPathName use the same short
 * names.
 */
#include "PrefixPathNames.h"

#include <platform/Text.h>

#include <cstdint>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace platform {

namespace {

bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

// Characters a short name never holds; Wine replaces them by "_" when it forms one.
bool isInvalidShortNameCharacter(char16_t unit)
{
    // Any unit above ASCII counts as invalid, so a name with non-ASCII letters is never its own
    // short name and always gets a hashed one.
    if (unit > 0x7f)
        return true;
    return std::u16string_view(u"*?<>|\"+=,;[] \u00e5:/\\").find(unit) != std::u16string_view::npos;
}

std::string joinHostPath(const std::string &folder, std::string_view name)
{
    // Avoids a doubled slash when the folder is "/" or already ends in one.
    if (!folder.empty() && folder.back() == '/')
        return folder + std::string(name);
    return folder + '/' + std::string(name);
}

bool hostEntryExists(const std::string &path)
{
    struct stat status
    {};
    // lstat, not stat: a symbolic link whose target is missing still counts as present, so its own
    // spelling is taken here and only the later stat in convert rejects it.
    return ::lstat(path.c_str(), &status) == 0;
}

// The name of the entry of a host folder that a Windows name component stands for: the name
// itself when it is there with that spelling, else the first entry in listing order that equals
// it without regard to case, else the first whose short name it is.
std::optional<std::string> findEntry(const std::string &folder, std::u16string_view component)
{
    const std::string exact = toUtf8(component);
    // An entry spelled exactly as given is taken without listing the folder at all.
    if (hostEntryExists(joinHostPath(folder, exact)))
        return exact;
    DIR *directory = ::opendir(folder.c_str());
    if (!directory)
        return std::nullopt;
    std::optional<std::string> found;
    std::optional<std::string> byShortName;
    // A hashed short name always has "~" as its fifth unit and passes isLegalShortName, so only
    // components like that are compared against the short names of the entries; other components
    // skip the hashing.
    const bool mayBeShortName =
            component.find(u'~') != std::u16string_view::npos && isLegalShortName(component);
    while (const dirent *item = ::readdir(directory)) {
        const std::string_view candidate = item->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        const std::u16string name = fromUtf8(candidate);
        // A match without regard to case ends the search at once and wins over any short-name
        // match seen earlier, which is only remembered.
        if (equalsIgnoreCase(name, component)) {
            found = std::string(candidate);
            break;
        }
        // Only the first short-name match in listing order is kept.
        if (mayBeShortName && !byShortName && equalsIgnoreCase(wineShortName(name), component))
            byShortName = std::string(candidate);
    }
    ::closedir(directory);
    return found ? found : byShortName;
}

} // namespace

bool isLegalShortName(std::u16string_view name)
{
    // Example: "README.TXT" (10 units, one dot at index 6, a 3-unit extension) is legal; "Program
    // Files" fails on its length before its space is ever checked.
    if (name.empty() || name.size() > 12)
        return false;
    // A leading dot is legal only as "." or "..", so ".profile" needs a hashed name.
    if (name[0] == u'.')
        return name == u"." || name == u"..";
    std::size_t dot = std::u16string_view::npos;
    for (std::size_t index = 0; index < name.size(); ++index) {
        const char16_t unit = name[index];
        if (unit != u'~' && unit != u'.' && isInvalidShortNameCharacter(unit))
            return false;
        // A second dot makes the name illegal.
        if (unit == u'.') {
            if (dot != std::u16string_view::npos)
                return false;
            dot = index;
        }
    }
    // Without a dot at most 8 units; with one, at most 8 before it and 1 to 3 after it: "AB.C"
    // passes, "ABCDEFGHI.T" fails (dot at 9), and "A." fails (empty extension).
    if (dot == std::u16string_view::npos)
        return name.size() <= 8;
    if (dot > 8)
        return false;
    const std::size_t extension = name.size() - dot - 1;
    return extension >= 1 && extension <= 3;
}

std::u16string wineShortName(std::u16string_view longName)
{
    if (longName.empty() || isLegalShortName(longName))
        return std::u16string(longName);

    // Each step folds two neighbouring units, so names that differ only in case get the same hash
    // and the same short name.
    std::uint16_t hash = 0xbeef;
    for (std::size_t index = 0; index + 1 < longName.size(); ++index)
        hash = std::uint16_t((hash << 3) ^ (hash >> 5) ^ foldCase(longName[index]) ^
                             (foldCase(longName[index + 1]) << 8));
    hash = std::uint16_t((hash << 3) ^ (hash >> 5) ^ foldCase(longName.back()));

    // The extension starts at the last dot that is neither the first nor the last character.
    std::size_t extension = std::u16string_view::npos;
    // In "my.file.txt" this gives 7; ".bashrc" and "name." have no extension, since a leading or
    // trailing dot is not counted.
    for (std::size_t index = 1; index + 1 < longName.size(); ++index)
        if (longName[index] == u'.')
            extension = index;

    const auto replaced = [](char16_t unit) {
        return (isInvalidShortNameCharacter(unit) || unit == u'~' || unit == u'.') ? u'_' : unit;
    };
    std::u16string shortName;
    // The base takes at most four units and stops at the extension dot. Example: "a.b.long"
    // (extension at 3) gives "a_b", the middle dot becoming "_".
    for (std::size_t index = 0; index < 4 && index < longName.size() && index != extension; ++index)
        shortName += replaced(longName[index]);
    // Pads or cuts to five units with "~", then three letters carry 15 bits of the hash, five bits
    // each indexing the 32-entry alphabet; "Program Files" gives "PROG~" and three such letters.
    shortName.resize(5, u'~');
    static constexpr char16_t alphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    shortName += alphabet[(hash >> 10) & 0x1f];
    shortName += alphabet[(hash >> 5) & 0x1f];
    shortName += alphabet[hash & 0x1f];
    if (extension != std::u16string_view::npos) {
        shortName += u'.';
        for (std::size_t index = extension + 1; index < longName.size() && index <= extension + 3;
             ++index)
            shortName += replaced(longName[index]);
    }
    // Every unit is ASCII by now, so raising a to z is all the upper-casing needed.
    for (char16_t &unit : shortName)
        if (unit >= u'a' && unit <= u'z')
            unit = char16_t(unit - u'a' + u'A');
    return shortName;
}

PrefixPathNames::PrefixPathNames(const PrefixFileSystem &fileSystem)
    : m_fileSystem(fileSystem)
{}

std::optional<std::u16string> PrefixPathNames::longPathName(std::u16string_view path) const
{
    return convert(path, Form::Long);
}

std::optional<std::u16string> PrefixPathNames::shortPathName(std::u16string_view path) const
{
    return convert(path, Form::Short);
}

std::optional<std::u16string> PrefixPathNames::convert(std::u16string_view path, Form form) const
{
    // Only absolute drive paths: the machine has no current folder to take others from.
    if (path.size() < 3 || path[1] != u':' || !isSeparator(path[2]))
        return std::nullopt;
    // Only "C:\" is mapped here; an empty mapping or a root that is not an existing folder rejects
    // the whole path.
    const std::string root = m_fileSystem.hostPath(path.substr(0, 3));
    struct stat status
    {};
    if (root.empty() || ::stat(root.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;

    // Host folders from the root down; ".." steps back up the list, never above the root.
    std::vector<std::string> folders{root};
    // The result keeps the drive letter and separator as the caller wrote them.
    std::u16string result(path.substr(0, 3));
    std::size_t position = 3;
    while (position < path.size()) {
        std::size_t end = position;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        const std::u16string_view component = path.substr(position, end - position);
        // Empty components from doubled separators, and ".", are copied without touching the host
        // folders.
        if (component.empty() || component == u".") {
            result += component;
        } else if (component == u"..") {
            // ".." at the root stays at the root but is still copied, so "C:\..\x" looks x up in
            // the root.
            if (folders.size() > 1)
                folders.pop_back();
            result += component;
        } else {
            // status holds the stat of the last resolved entry (the root at first), so a name
            // below a file fails here.
            if (!S_ISDIR(status.st_mode))
                return std::nullopt;
            const std::optional<std::string> name = findEntry(folders.back(), component);
            if (!name)
                return std::nullopt;
            const std::string hostPath = joinHostPath(folders.back(), *name);
            // Wine leaves the prefix's own folder out of directory listings, so paths that pass
            // through it (from Z:) are not found by these functions.
            if (hostPath == m_fileSystem.prefixPath() || ::stat(hostPath.c_str(), &status) != 0)
                return std::nullopt;
            folders.push_back(hostPath);
            const std::u16string longName = fromUtf8(*name);
            // The long form takes the host spelling; the short form keeps a component that is
            // already a legal short name as typed, so "progra~1" stays in lower case.
            if (form == Form::Long)
                result += longName;
            else if (isLegalShortName(component))
                result += component;
            else
                result += wineShortName(longName);
        }
        // The separator after the component is copied as written, so "/" stays "/".
        if (end < path.size())
            result += path[end];
        position = end + 1;
    }
    return result;
}

std::unique_ptr<PathNames> openPrefixPathNames(const PrefixFileSystem &fileSystem)
{
    return std::make_unique<PrefixPathNames>(fileSystem);
}

} // namespace platform
