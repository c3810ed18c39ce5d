/*
 * Builds a list of guarded folders for one machine and refuses recursive walks that would reach
 * any of them. forMachine collects drive roots, the Windows, system and program files folders,
 * profiles and the folders users keep their own files in. It takes them from the shell folders,
 * the environment and the ProfileList registry key, and hands each one to guard or
 * guardUsersFolder. Every guard keeps the folder in normal form, case folded, and as the machine
 * resolves it through links. refusalOfRecursiveWalk can therefore ask the same questions of the
 * folder as written and of the folder the walk would really open. Users folders are kept apart as
 * well, so any profile in them, and the usual own-files folders of such a profile, are refused
 * even when nothing names that profile.
 */
#include <disk_cleaner/SafetyNet.h>

#include <platform/Environment.h>
#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/Registry.h>
#include <platform/ShellFolders.h>
#include <platform/Text.h>

#include <algorithm>
#include <memory>

namespace diskcleaner {

using namespace platform;

namespace {

// Descriptions of guarded folders, shown in refusal texts. guard treats one path with two
// different descriptions as two guards.
constexpr std::u16string_view windowsFolder = u"the Windows folder";
constexpr std::u16string_view systemFolder = u"the system folder";
constexpr std::u16string_view programFilesFolder = u"a program files folder";
constexpr std::u16string_view usersFolder = u"the users folder";
constexpr std::u16string_view profileFolder = u"a user's profile folder";
constexpr std::u16string_view userFolder = u"a folder of a user's own files";

// Usual names, relative to a profile, of folders that hold a user's own files. forMachine guards
// them under every known profile, and isProfileSubfolder recognises them under any profile in a
// users folder. Nested names are listed beside their parents so that each is guarded by itself.
constexpr std::u16string_view profileSubfolders[] = {
        u"AppData",
        u"AppData\\Roaming",
        u"AppData\\Local",
        u"AppData\\LocalLow",
        u"Application Data",
        u"Local Settings",
        u"Local Settings\\Application Data",
        u"Documents",
        u"My Documents",
        u"Desktop",
        u"Downloads",
        u"Music",
        u"Pictures",
        u"Videos",
        u"Favorites",
        u"Templates",
        u"Start Menu",
        u"Start Menu\\Programs",
        u"Start Menu\\Programs\\Startup",
        u"AppData\\Roaming\\Microsoft\\Windows\\Start Menu",
        u"AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs",
        u"AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup",
        u"AppData\\Roaming\\Microsoft\\Windows\\Templates",
};

// Key under HKEY_LOCAL_MACHINE read for ProfilesDirectory, Public and Default, and for one subkey
// per profile that holds its ProfileImagePath.
constexpr std::u16string_view profileList =
        u"Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";

// Either slash separates names, since Windows accepts both in a path.
bool isSeparator(char16_t unit)
{
    return unit == u'\\' || unit == u'/';
}

// ASCII letters only; any other unit before ':' makes the path not a drive path.
bool isDriveLetter(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

// The normal form of a complete Windows folder path: "C:\" or "C:\a\b" with an upper-case drive
// letter, "\" between names, "." and ".." taken out by name, and the dots and blanks that Windows
// drops at the end of a name removed from every name. Nothing for a path that does not start with
// a drive letter (a relative path, a share, a device).
std::optional<std::u16string> normalFolder(std::u16string_view path)
{
    // Strips a leading "\\?\" or "\\.\" (with either slash), so "\\?\C:\Temp" is read as
    // "C:\Temp".
    if (path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) &&
        (path[2] == u'?' || path[2] == u'.') && isSeparator(path[3]))
        path.remove_prefix(4);
    // The path must start with "X:"; "C:" alone gives "C:\".
    if (path.size() < 2 || path[1] != u':' || !isDriveLetter(path[0]))
        return std::nullopt;
    std::vector<std::u16string_view> names;
    // Names start after "X:". A separator right there, or doubled separators, give empty names,
    // which the trimming step below drops.
    std::size_t position = 2;
    while (position < path.size()) {
        std::size_t end = position;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        std::u16string_view name = path.substr(position, end - position);
        position = end + 1;
        // ".." removes the previous name. At the root there is none to remove, so "C:\..\Windows"
        // gives "C:\Windows".
        if (name == u"..") {
            if (!names.empty())
                names.pop_back();
            continue;
        }
        // Trailing dots and blanks go: "Temp. " becomes "Temp". A name made only of them, such as
        // "." or an empty one, is dropped.
        const std::size_t keep = name.find_last_not_of(u". ");
        if (keep == std::u16string_view::npos)
            continue;
        names.push_back(name.substr(0, keep + 1));
    }
    // Clearing bit 0x20 upper-cases an ASCII letter ('c' 0x63 becomes 'C' 0x43) and leaves an
    // upper-case one as it is.
    std::u16string normal{char16_t(path[0] & ~0x20), u':'};
    // Only a root ends with a separator: "c:/Windows//System32/" gives "C:\Windows\System32", and
    // "c:/" gives "C:\".
    if (names.empty())
        return normal + u'\\';
    for (std::u16string_view name : names) {
        normal += u'\\';
        normal += name;
    }
    return normal;
}

// A normal root is "X:\". Any path with a name has at least four units, so the length alone tells
// them apart.
bool isDriveRoot(std::u16string_view normal)
{
    return normal.size() == 3;
}

// The folder that holds a normal folder; nothing for a drive root.
std::optional<std::u16string> parentOf(std::u16string_view normal)
{
    if (isDriveRoot(normal))
        return std::nullopt;
    // When the last separator sits at index 2, there is one name under the root: "C:\Windows"
    // gives "C:\", and "C:\a\b" gives "C:\a".
    const std::size_t last = normal.rfind(u'\\');
    if (last == 2)
        return std::u16string(normal.substr(0, 3));
    return std::u16string(normal.substr(0, last));
}

// True when `inner` is `outer` or lies below it; both normal folders, `outer` without a separator
// at its end unless it is a root.
bool isSameOrBelow(std::u16string_view inner, std::u16string_view outer)
{
    // The compare is exact and case sensitive, so callers pass forms folded alike. The boundary
    // check keeps "C:\Program Files" from counting as below "C:\Program". A root such as "C:\"
    // ends with a separator, so everything on its drive counts as below it.
    if (inner.size() < outer.size() || inner.compare(0, outer.size(), outer) != 0)
        return false;
    return inner.size() == outer.size() || outer.back() == u'\\' || inner[outer.size()] == u'\\';
}

// The normal folder a Windows path leads to with every link on the way resolved, case folded, as
// the machine tells it; empty when it leads nowhere or outside the machine's folder.
std::u16string resolvedFolder(const Machine &machine, std::u16string_view normal)
{
    // An empty answer from the machine is passed on unchanged. Otherwise the answer is normalized
    // and folded again so it compares with the other folded forms.
    const std::u16string resolved = machine.fileSystem().resolvedPath(normal);
    if (resolved.empty())
        return resolved;
    const std::optional<std::u16string> normalResolved = normalFolder(resolved);
    return normalResolved ? foldCase(*normalResolved) : std::u16string();
}

// A string value of the registry, expanded through the machine's environment.
std::optional<std::u16string> registryText(const Machine &machine, const RegistryKey &key,
                                           std::u16string_view name)
{
    RegistryValue value;
    // Only string types are read; a missing value or one of another type gives nothing.
    if (key.value(name, value) != RegistryStatus::Success ||
        (value.type != RegSz && value.type != RegExpandSz))
        return std::nullopt;
    std::u16string text;
    // The data is read as little-endian UTF-16 pairs up to the first NUL unit; an odd last byte is
    // ignored.
    for (std::size_t index = 0; index + 1 < value.data.size(); index += 2) {
        const char16_t unit = char16_t(value.data[index] | (value.data[index + 1] << 8));
        if (unit == u'\0')
            break;
        text += unit;
    }
    return machine.environment().expand(text);
}

// Whether a folded normal folder is one of the own-files folders of some profile in a users
// folder ("c:\\users\\someone\\appdata\\local"), whose profile the machine may not describe.
bool isProfileSubfolder(std::u16string_view folded, std::u16string_view usersFolder)
{
    // The users folder itself, and folders outside it, are not profile subfolders.
    if (!isSameOrBelow(folded, usersFolder) || folded.size() <= usersFolder.size() + 1)
        return false;
    const std::u16string_view rest = folded.substr(usersFolder.size() + 1);
    const std::size_t separator = rest.find(u'\\');
    // A folder directly in the users folder is a profile, not a subfolder; refusalOfRecursiveWalk
    // catches that case by comparing its parent.
    if (separator == std::u16string_view::npos)
        return false;
    const std::u16string_view below = rest.substr(separator + 1);
    for (const std::u16string_view name : profileSubfolders) {
        const std::u16string foldedName = foldCase(name);
        if (isSameOrBelow(foldedName, below))
            return true;
    }
    return false;
}

// Gives text such as "it is the system folder (C:\Windows\system32)", using the path before case
// folding.
std::u16string describe(std::u16string_view start, const SafetyNet::GuardedFolder &folder)
{
    std::u16string text(start);
    text += folder.what;
    text += u" (";
    text += folder.path;
    text += u')';
    return text;
}

} // namespace

// Without a machine the net stays empty and m_machine stays unset, so every recursive walk is
// refused with "there is no machine to look at".
SafetyNet SafetyNet::forMachine(const Machine *givenMachine)
{
    SafetyNet net;
    if (!givenMachine)
        return net;
    // Set before any guard, because guard resolves each folder through the machine.
    net.m_machine = givenMachine;
    const Machine &machine = *givenMachine;
    const ShellFolders &shell = machine.shellFolders();
    const Environment &environment = machine.environment();

    for (const Drive &drive : machine.fileSystem().drives()) {
        // Only drives backed by a host folder get a root guard. Any drive root is refused anyway
        // by the isDriveRoot check when a walk is tested.
        if (drive.hostFolder.empty())
            continue;
        const std::u16string root{drive.letter, u':', u'\\'};
        net.guard(root, u"the root of drive " + root.substr(0, 2));
    }

    // The same folder may come from several sources that disagree, so each is guarded. guard drops
    // repeats with the same description.
    net.guard(shell.windowsDirectory(), windowsFolder);
    net.guard(shell.systemDirectory(), systemFolder);
    if (const auto folder = shell.folder(csidl::SystemX86))
        net.guard(*folder, systemFolder);
    for (const std::u16string_view name : {u"windir", u"SystemRoot"}) {
        if (const auto folder = environment.get(name))
            net.guard(*folder, windowsFolder);
    }

    for (const int number : {csidl::ProgramFiles, csidl::ProgramFilesX86}) {
        if (const auto folder = shell.folder(number))
            net.guard(*folder, programFilesFolder);
    }
    for (const std::u16string_view name :
         {u"ProgramFiles", u"ProgramFiles(x86)", u"ProgramW6432"}) {
        if (const auto folder = environment.get(name))
            net.guard(*folder, programFilesFolder);
    }

    // Profile folders, each also naming the folder that holds the profiles.
    std::vector<std::u16string> profiles;
    if (const auto folder = shell.folder(csidl::Profile))
        profiles.push_back(*folder);
    for (const std::u16string_view name : {u"USERPROFILE", u"PUBLIC"}) {
        if (const auto folder = environment.get(name))
            profiles.push_back(*folder);
    }
    std::unique_ptr<RegistryKey> list;
    // When ProfileList cannot be opened, profiles come only from the shell folders and the
    // environment.
    if (machine.registry().open(RegistryHive::LocalMachine, profileList, list) ==
        RegistryStatus::Success) {
        // ProfilesDirectory is itself a users folder, so every folder directly in it counts as a
        // profile.
        if (const auto folder = registryText(machine, *list, u"ProfilesDirectory"))
            net.guardUsersFolder(*folder);
        for (const std::u16string_view name : {u"Public", u"Default"}) {
            if (const auto folder = registryText(machine, *list, name))
                profiles.push_back(*folder);
        }
        std::u16string sid;
        // Profiles are read by index until subkeyName fails. A subkey that does not open or has no
        // ProfileImagePath adds nothing.
        for (std::uint32_t index = 0; list->subkeyName(index, sid) == RegistryStatus::Success;
             ++index) {
            std::unique_ptr<RegistryKey> user;
            if (list->open(sid, user) != RegistryStatus::Success)
                continue;
            if (const auto folder = registryText(machine, *user, u"ProfileImagePath"))
                profiles.push_back(*folder);
        }
    }
    for (const std::u16string &profile : profiles) {
        net.guard(profile, profileFolder);
        // A profile without a drive letter cannot be guarded either: guard drops it too.
        const std::optional<std::u16string> normal = normalFolder(profile);
        if (!normal)
            continue;
        // A profile directly in a drive root would make every folder there a profile.
        if (const std::optional<std::u16string> parent = parentOf(*normal);
            parent && !isDriveRoot(*parent))
            net.guardUsersFolder(*parent);
    }

    // Every folder a user or all users keep their own files in, and the shared program folders.
    for (const int number :
         {csidl::AppData,          csidl::LocalAppData,    csidl::Personal,
          csidl::DesktopDirectory, csidl::MyMusic,         csidl::MyPictures,
          csidl::MyVideo,          csidl::Favorites,       csidl::StartMenu,
          csidl::Programs,         csidl::Startup,         csidl::Templates,
          csidl::CommonAppData,    csidl::CommonDocuments, csidl::CommonDesktopDirectory,
          csidl::CommonMusic,      csidl::CommonPictures,  csidl::CommonVideo,
          csidl::CommonFavorites,  csidl::CommonStartMenu, csidl::CommonPrograms,
          csidl::CommonStartup,    csidl::CommonTemplates}) {
        // Folders the shell does not know are skipped.
        if (const auto folder = shell.folder(number))
            net.guard(*folder, userFolder);
    }
    for (const int number : {csidl::ProgramFilesCommon, csidl::ProgramFilesCommonX86}) {
        if (const auto folder = shell.folder(number))
            net.guard(*folder, programFilesFolder);
    }
    // The description given here only changes the refusal text, not whether a walk is refused.
    for (const std::u16string_view name :
         {u"APPDATA", u"LOCALAPPDATA", u"ALLUSERSPROFILE", u"ProgramData", u"CommonProgramFiles",
          u"CommonProgramFiles(x86)", u"CommonProgramW6432"}) {
        if (const auto folder = environment.get(name))
            net.guard(*folder, userFolder);
    }
    // The same folders by their usual names in every profile, for profiles the special folders
    // do not describe (Public, other users) and folders they do not name (Downloads, LocalLow).
    for (const std::u16string &profile : profiles) {
        // Profile paths that end in a separator still work: normalFolder drops the empty name that
        // "\\" would leave.
        for (const std::u16string_view name : profileSubfolders)
            net.guard(profile + u'\\' + std::u16string(name), userFolder);
    }
    return net;
}

void SafetyNet::guard(std::u16string_view path, std::u16string_view what)
{
    // Paths that do not start with a drive letter cannot be compared, so they are not guarded.
    const std::optional<std::u16string> normal = normalFolder(path);
    if (!normal)
        return;
    const std::u16string folded = foldCase(*normal);
    const bool known = std::any_of(m_guards.begin(), m_guards.end(), [&](const Guard &guard) {
        return guard.folded == folded && guard.folder.what == what;
    });
    if (known)
        return;
    // resolved stays empty when the machine cannot resolve the folder, and the resolved checks
    // then pass over this guard. m_guarded keeps only the path and description, in the order they
    // were added.
    Guard guard{{*normal, std::u16string(what)}, folded, resolvedFolder(*m_machine, *normal)};
    m_guarded.push_back(guard.folder);
    m_guards.push_back(std::move(guard));
}

void SafetyNet::guardUsersFolder(std::u16string_view path)
{
    // A users folder is guarded as a folder too, and is also kept once per folded path in
    // m_usersFolders for the profile checks.
    guard(path, usersFolder);
    const std::optional<std::u16string> normal = normalFolder(path);
    if (!normal)
        return;
    const std::u16string folded = foldCase(*normal);
    if (std::any_of(m_usersFolders.begin(), m_usersFolders.end(),
                    [&](const Guard &guard) { return guard.folded == folded; }))
        return;
    m_usersFolders.push_back(
            {{*normal, std::u16string(usersFolder)}, folded, resolvedFolder(*m_machine, *normal)});
}

std::optional<std::u16string> SafetyNet::refusal(std::u16string_view folder,
                                                 const ScanOptions &options) const
{
    // Walks that do not go into subfolders are never refused.
    if (!options.Recursive)
        return std::nullopt;
    return refusalOfRecursiveWalk(folder);
}

std::optional<std::u16string> SafetyNet::refusalOfRecursiveWalk(std::u16string_view folder) const
{
    // The checks run in a fixed order and the first one that fails gives the reason: first the
    // folder as written, then the folder as the machine resolves it.
    if (!m_machine)
        return u"there is no machine to look at";
    const std::optional<std::u16string> normal = normalFolder(folder);
    if (!normal)
        return u"it is not a complete path that starts with a drive letter";
    if (isDriveRoot(*normal))
        return u"it is the root of drive " + normal->substr(0, 2);

    const std::u16string folded = foldCase(*normal);
    // A walk is refused when its folder is a guarded folder or contains one. A folder strictly
    // inside a guard passes: "C:\Windows\Temp" passes although "C:\Windows" is guarded, unless
    // Temp itself holds another guard.
    for (const Guard &guard : m_guards) {
        if (isSameOrBelow(guard.folded, folded))
            return describe(guard.folded == folded ? u"it is " : u"it contains ", guard.folder);
    }
    const std::optional<std::u16string> parent = parentOf(folded);
    for (const Guard &users : m_usersFolders) {
        if (parent == users.folded)
            return u"it is " + std::u16string(profileFolder) + u" in " + users.folder.path;
        if (isProfileSubfolder(folded, users.folded))
            return u"it is or contains " + std::u16string(userFolder) + u" in " + users.folder.path;
    }

    // The same questions for the folder the walk would really open, as the machine resolves it.
    const std::u16string resolved = resolvedFolder(*m_machine, *normal);
    // A walk whose real target cannot be found, or lies outside the machine's folder, is refused
    // rather than let through.
    if (resolved.empty())
        return std::u16string(u"it leads outside the machine's folder, or nowhere");
    if (isDriveRoot(resolved))
        return u"it leads to the root of drive " + resolved.substr(0, 2);
    for (const Guard &guard : m_guards) {
        // Guards whose own resolution failed are skipped here; the check on the written form
        // already covered them.
        if (!guard.resolved.empty() && isSameOrBelow(guard.resolved, resolved))
            return describe(
                    u"it leads to " + resolved +
                            (guard.resolved == resolved ? u", which is " : u", which contains "),
                    guard.folder);
    }
    const std::optional<std::u16string> resolvedParent = parentOf(resolved);
    for (const Guard &users : m_usersFolders) {
        if (!users.resolved.empty() && resolvedParent == users.resolved)
            return u"it leads to " + resolved + u", which is " + std::u16string(profileFolder) +
                   u" in " + users.folder.path;
        if (!users.resolved.empty() && isProfileSubfolder(resolved, users.resolved))
            return u"it leads to " + resolved + u", which is or contains " +
                   std::u16string(userFolder) + u" in " + users.folder.path;
    }
    // No rule matched, so the walk may go ahead.
    return std::nullopt;
}

} // namespace diskcleaner
