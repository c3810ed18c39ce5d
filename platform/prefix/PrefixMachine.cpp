/*
 * Opens a Wine prefix as a Machine. openPrefixMachine first checks that the path is a folder
 * holding dosdevices or drive_c, then builds a PrefixMachine over its absolute path. The machine
 * builds its PrefixFileSystem at once and wraps every other part in Lazy, whose maker runs on the
 * first get(). Makers reach the other parts through this, so a part's dependencies (registry,
 * environment, shell folders, search path) are made on demand as they are needed. The constructor
 * then points the file system's drive type source at the registry, so the registry is read only
 * when a drive type is first asked for.
 */
#include <platform/PrefixMachine.h>

#include "PrefixEnvironment.h"
#include "PrefixFileSystem.h"
#include "PrefixPathNames.h"
#include "PrefixPrograms.h"
#include "PrefixRecentDocuments.h"
#include "PrefixRecycleBin.h"
#include "PrefixRegistry.h"
#include "PrefixSearchPath.h"
#include "PrefixShellFolders.h"
#include "PrefixShellLinks.h"
#include "PrefixSystemInfo.h"
#include "PrefixUrlCache.h"
#include "RegistryServerGuard.h"

#include <platform/Environment.h>
#include <platform/Machine.h>
#include <platform/RecentDocuments.h>
#include <platform/RecycleBin.h>
#include <platform/Registry.h>
#include <platform/ShellFolders.h>
#include <platform/SystemInfo.h>
#include <platform/Text.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Gives an empty string both when the variable is unset and when it is set to nothing, so callers
// treat the two cases alike.
std::string environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The Unix account's login name; Wine names the Windows user after it.
std::string unixUserName()
{
    // getpwuid_r fails with ERANGE when the record does not fit in this 16384-byte buffer; the
    // name then comes from USER instead.
    std::vector<char> buffer(16384);
    passwd record{};
    passwd *found = nullptr;
    // An account record with an empty login name is passed over, as if none had been found.
    if (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    // Last resort: USER if set, otherwise the fixed name "user".
    const std::string fromEnvironment = environmentValue("USER");
    return fromEnvironment.empty() ? std::string("user") : fromEnvironment;
}

// HOME takes precedence over the password database. The result is empty when neither gives a
// folder, and defaultPrefixPath then yields "/.wine".
std::string homeFolder()
{
    const std::string fromEnvironment = environmentValue("HOME");
    if (!fromEnvironment.empty())
        return fromEnvironment;
    std::vector<char> buffer(16384);
    passwd record{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return std::string();
}

// stat follows links, so a link that leads to a folder counts as one.
bool isFolder(const std::string &path)
{
    struct stat status
    {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Wine's drive type settings: HKLM\Software\Wine\Drives, a string value per drive ("d:" = "cdrom").
std::map<char16_t, std::u16string> driveTypeSettings(const Registry &registry)
{
    // A missing Drives key gives an empty map. The loop ends at the first index whose valueAt
    // fails, normally with NoMoreItems. Only REG_SZ values named letter plus colon are taken, and
    // the letter keeps its case: "D:" = "cdrom" becomes settings[u'D'] = "cdrom".
    std::map<char16_t, std::u16string> settings;
    std::unique_ptr<RegistryKey> key;
    if (registry.open(RegistryHive::LocalMachine, u"Software\\Wine\\Drives", key) !=
        RegistryStatus::Success)
        return settings;
    std::u16string name;
    RegistryValue value;
    for (std::uint32_t index = 0; key->valueAt(index, name, &value) == RegistryStatus::Success;
         ++index) {
        const bool isDriveName =
                name.size() == 2 && name[1] == u':' &&
                ((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z'));
        if (isDriveName && value.type == RegSz)
            settings[name[0]] = registryText(value);
    }
    return settings;
}

// Where WinINet keeps the URL cache: the user's special folders, Wine's defaults where unset.
UrlCacheFolders urlCacheFolders(const ShellFolders &shellFolders)
{
    // The three folders first get their defaults inside the profile folder, which is empty when
    // Profile is unset. Each one is then replaced by the user's own setting where one exists.
    UrlCacheFolders folders =
            UrlCacheFolders::inProfile(shellFolders.folder(csidl::Profile).value_or(u""));
    folders.internetCache =
            shellFolders.folder(csidl::InternetCache).value_or(folders.internetCache);
    folders.cookies = shellFolders.folder(csidl::Cookies).value_or(folders.cookies);
    folders.history = shellFolders.folder(csidl::History).value_or(folders.history);
    return folders;
}

// A part of the machine, made when it is first asked for: a command that needs only the files
// never reads the registry, and one that needs the registry reads only what it asks for.
template<typename Part>
class Lazy final
{
public:
    // The maker runs inside get(), not here, so building a Lazy costs nothing and the maker may
    // use parts declared after it.
    explicit Lazy(std::function<std::unique_ptr<Part>()> make)
        : m_make(std::move(make))
    {}

    Part &get() const
    {
        // std::call_once runs the maker once, even when threads call get() together. If the maker
        // throws, the flag stays unset and the next get() tries again.
        std::call_once(m_once, [this] { m_part = m_make(); });
        return *m_part;
    }

private:
    std::function<std::unique_ptr<Part>()> m_make;
    mutable std::once_flag m_once;
    mutable std::unique_ptr<Part> m_part;
};

class PrefixMachine final : public Machine
{
public:
    // Members are initialised in declaration order, with m_fileSystem first. The lambdas only
    // capture this, so they can name any part, because none of them runs before the constructor is
    // done. The registry maker copies prefixPath, since the reference argument does not outlive
    // the constructor.
    explicit PrefixMachine(const std::string &prefixPath)
        : m_fileSystem(prefixPath)
        , m_registry([prefixPath] { return openPrefixRegistry(prefixPath); })
        , m_userName(fromUtf8(unixUserName()))
        // The bins depend on the drives and their types.
        , m_recycleBin(
                  [this] { return openPrefixRecycleBin(m_fileSystem, m_fileSystem.prefixPath()); })
        , m_environment([this] { return openPrefixEnvironment(m_registry.get(), m_userName); })
        , m_shellFolders([this] {
            return openPrefixShellFolders(m_registry.get(), m_environment.get(), m_userName);
        })
        , m_recentDocuments([this] {
            return openPrefixRecentDocuments(m_shellFolders.get(), m_registry.get(), m_fileSystem);
        })
        // Changes wait for no Wine server to run for the prefix: its programs may map the index.
        , m_urlCache([this] {
            return openPrefixUrlCache(m_fileSystem, urlCacheFolders(m_shellFolders.get()),
                                      [guard = RegistryServerGuard(m_fileSystem.prefixPath())] {
                                          return guard.runningServer() != 0;
                                      });
        })
        , m_pathNames([this] { return openPrefixPathNames(m_fileSystem); })
        , m_searchPath([this] {
            return openPrefixSearchPath(m_fileSystem, m_shellFolders.get(), m_environment.get());
        })
        , m_shellLinks([this] { return openPrefixShellLinks(m_fileSystem); })
        , m_programs([this] {
            return openPrefixPrograms(m_fileSystem, m_searchPath.get(), m_shellFolders.get());
        })
        , m_systemInfo([this] {
            return openPrefixSystemInfo(m_fileSystem, m_registry.get(), m_fileSystem.prefixPath());
        })
    {
        // Drive types come from the registry, read when a type is first asked for.
        m_fileSystem.setDriveTypeSource([this] { return driveTypeSettings(m_registry.get()); });
    }

    const FileSystem &fileSystem() const override { return m_fileSystem; }
    Registry &registry() const override { return m_registry.get(); }
    const RecycleBin &recycleBin() const override { return m_recycleBin.get(); }
    Environment &environment() const override { return m_environment.get(); }
    const ShellFolders &shellFolders() const override { return m_shellFolders.get(); }
    const RecentDocuments &recentDocuments() const override { return m_recentDocuments.get(); }
    const UrlCache &urlCache() const override { return m_urlCache.get(); }
    const ShellLinks &shellLinks() const override { return m_shellLinks.get(); }
    const SearchPath &searchPath() const override { return m_searchPath.get(); }
    const PathNames &pathNames() const override { return m_pathNames.get(); }
    const Programs &programs() const override { return m_programs.get(); }
    const SystemInfo &systemInfo() const override { return m_systemInfo.get(); }
    std::u16string userName() const override { return m_userName; }
    // This is the absolute prefix path with "." and ".." removed, as normalised by
    // PrefixFileSystem.
    std::string location() const override { return m_fileSystem.prefixPath(); }

private:
    PrefixFileSystem m_fileSystem;
    Lazy<Registry> m_registry;
    std::u16string m_userName;
    Lazy<RecycleBin> m_recycleBin;
    Lazy<Environment> m_environment;
    Lazy<ShellFolders> m_shellFolders;
    Lazy<RecentDocuments> m_recentDocuments;
    Lazy<UrlCache> m_urlCache;
    Lazy<PathNames> m_pathNames;
    Lazy<SearchPath> m_searchPath;
    Lazy<ShellLinks> m_shellLinks;
    Lazy<Programs> m_programs;
    Lazy<SystemInfo> m_systemInfo;
};

// error may be null when the caller has no use for the text.
void setError(std::string *error, std::string text)
{
    if (error)
        *error = std::move(text);
}

} // namespace

std::string defaultPrefixPath()
{
    // An empty WINEPREFIX counts as unset. The home fallback is returned without checking that the
    // folder exists.
    const std::string fromEnvironment = environmentValue("WINEPREFIX");
    if (!fromEnvironment.empty())
        return fromEnvironment;
    return homeFolder() + "/.wine";
}

// Every failure returns null and, when error is given, leaves a sentence naming the normalised
// path.
std::unique_ptr<Machine> openPrefixMachine(const std::string &prefixPath, std::string *error)
{
    if (prefixPath.empty()) {
        setError(error, "No Wine prefix folder was given.");
        return nullptr;
    }
    // A relative path is resolved against the current folder now, so the machine keeps the same
    // prefix if the current folder changes later.
    const std::string path = PrefixFileSystem::absoluteHostPath(prefixPath);
    struct stat status
    {};
    // stat follows links, so a prefix reached through a link is accepted. The errno text tells why
    // the open failed.
    if (::stat(path.c_str(), &status) != 0) {
        setError(error,
                 "The Wine prefix " + path + " cannot be opened: " + std::strerror(errno) + ".");
        return nullptr;
    }
    if (!S_ISDIR(status.st_mode)) {
        setError(error, "The Wine prefix " + path + " is not a folder.");
        return nullptr;
    }
    // Either subfolder is enough, so a prefix that has drive_c but no dosdevices yet is still
    // accepted.
    if (!isFolder(path + "/dosdevices") && !isFolder(path + "/drive_c")) {
        setError(error, "The folder " + path +
                                " is not a Wine prefix: it has neither a dosdevices nor a "
                                "drive_c folder.");
        return nullptr;
    }
    return std::make_unique<PrefixMachine>(path);
}

} // namespace platform
