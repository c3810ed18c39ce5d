/*
 * Answers system queries for programs in a Wine prefix from the prefix's registry, the header of
 * its system.reg and the host kernel. The Windows version is Wine's named version from the
 * registry when one is set, otherwise win7's figures overlaid with the CurrentVersion and control
 * keys. Processor, memory and boot figures are parsed from /proc text by free functions that take
 * the text as an argument. Drive, network and clock data come from statvfs, getifaddrs,
 * gethostname and the C time functions. Wine's own version is asked once per process; every other
 * call reads its source anew.
 */
#include "PrefixSystemInfo.h"

#include <platform/Text.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp, so the spawned wine gets this process's environment.
extern char **environ;

namespace platform {

namespace {

// Product type codes stored in WindowsVersion::productType; prefixWindowsVersion maps the
// ProductType registry text onto them.
constexpr std::uint8_t workstation = 1;
constexpr std::uint8_t domainController = 2;
constexpr std::uint8_t server = 3;

// One row of the table below: the figures a Wine version name reports. platformId is 1 for winme,
// win98 and win95, and 2 for every other row.
struct NamedVersion
{
    std::u16string_view name;
    std::uint32_t platformId;
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t build;
    std::u16string_view servicePack;
    std::uint16_t servicePackMajor;
    std::uint8_t productType;
    std::uint16_t suiteMask;
};

// Wine 8's version names and what each reports (it knows no "win11" yet).
constexpr std::array<NamedVersion, 15> namedVersions{{
        {u"win10", 2, 10, 0, 18362, u"", 0, workstation, 0x100},
        {u"win81", 2, 6, 3, 9600, u"", 0, workstation, 0},
        {u"win8", 2, 6, 2, 9200, u"", 0, workstation, 0},
        {u"win2008r2", 2, 6, 1, 7601, u"Service Pack 1", 1, server, 0},
        {u"win7", 2, 6, 1, 7601, u"Service Pack 1", 1, workstation, 0},
        {u"win2008", 2, 6, 0, 6002, u"Service Pack 2", 2, server, 0},
        {u"vista", 2, 6, 0, 6002, u"Service Pack 2", 2, workstation, 0},
        {u"win2003", 2, 5, 2, 3790, u"Service Pack 2", 2, server, 0},
        {u"winxp64", 2, 5, 2, 3790, u"Service Pack 2", 2, workstation, 0},
        {u"winxp", 2, 5, 1, 2600, u"Service Pack 3", 3, workstation, 0x100},
        {u"win2k", 2, 5, 0, 2195, u"Service Pack 4", 4, workstation, 0},
        {u"nt40", 2, 4, 0, 1381, u"Service Pack 6a", 6, workstation, 0},
        {u"winme", 1, 4, 90, 3000, u" ", 0, workstation, 0},
        {u"win98", 1, 4, 10, 2222, u" A ", 0, workstation, 0},
        {u"win95", 1, 4, 0, 950, u"", 0, workstation, 0},
}};

// Copies one table row. Fields the row lacks, such as servicePackMinor and architecture, keep
// WindowsVersion's defaults.
WindowsVersion toVersion(const NamedVersion &named)
{
    WindowsVersion version;
    version.platformId = named.platformId;
    version.major = named.major;
    version.minor = named.minor;
    version.build = named.build;
    version.servicePack = std::u16string(named.servicePack);
    version.servicePackMajor = named.servicePackMajor;
    version.productType = named.productType;
    version.suiteMask = named.suiteMask;
    return version;
}

// Any status other than Success gives null, and readValue accepts null, so callers can chain
// lookups without checking each key.
std::unique_ptr<RegistryKey> openKey(const Registry &registry, RegistryHive hive,
                                     std::u16string_view path)
{
    std::unique_ptr<RegistryKey> key;
    if (registry.open(hive, path, key) != RegistryStatus::Success)
        return nullptr;
    return key;
}

std::optional<RegistryValue> readValue(const RegistryKey *key, std::u16string_view name)
{
    RegistryValue value;
    if (!key || key->value(name, value) != RegistryStatus::Success)
        return std::nullopt;
    return value;
}

// Little-endian from the first four bytes; extra bytes are ignored. Example: bytes 01 02 00 00
// give 1 + 2·256 = 513. Any other type, or fewer than four bytes, gives nullopt.
std::optional<std::uint32_t> dwordOf(const std::optional<RegistryValue> &value)
{
    if (!value || value->type != RegDword || value->data.size() < 4)
        return std::nullopt;
    return static_cast<std::uint32_t>(value->data[0] | (value->data[1] << 8) |
                                      (value->data[2] << 16) |
                                      (static_cast<std::uint32_t>(value->data[3]) << 24));
}

std::optional<std::u16string> textOf(const std::optional<RegistryValue> &value)
{
    if (!value || (value->type != RegSz && value->type != RegExpandSz))
        return std::nullopt;
    return registryText(*value);
}

// The number at the start of a text, and the rest after it.
std::optional<std::uint32_t> leadingNumber(std::u16string_view &text)
{
    // Reads at most nine digits, so the value stays below 10^9 and fits in 32 bits; any further
    // digits stay in the text. The text is advanced in place. Example: "6.1" gives 6 and leaves
    // ".1".
    std::uint64_t number = 0;
    std::size_t used = 0;
    while (used < text.size() && text[used] >= u'0' && text[used] <= u'9' && used < 9)
        number = number * 10 + (text[used++] - u'0');
    if (used == 0)
        return std::nullopt;
    text.remove_prefix(used);
    return static_cast<std::uint32_t>(number);
}

// The kernel's text of a /proc file; reading stops at a limit far above what any of them holds,
// so a file that never ends cannot exhaust memory.
std::string readWholeFile(const char *path)
{
    // Reads in 64 KiB chunks until end of file. The limit is checked before each chunk, so the
    // result may pass it by up to one chunk. A file that cannot be opened gives an empty string.
    constexpr std::size_t limit = 16 * 1024 * 1024;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string content;
    char buffer[65536];
    while (content.size() < limit && file.read(buffer, sizeof buffer).gcount() > 0)
        content.append(buffer, static_cast<std::size_t>(file.gcount()));
    return content;
}

// The value after "name" and blanks and ":" at the start of a line, up to the line's end.
std::optional<std::string_view> fieldValue(std::string_view text, std::string_view name)
{
    // Walks line by line. Blanks between the name and the colon are allowed, as in "model name\t:
    // ...". The colon check rejects a longer name that merely begins with the wanted one. One
    // space after the colon is dropped.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.substr(0, name.size()) == name) {
            std::string_view rest = line.substr(name.size());
            const std::size_t colon = rest.find_first_not_of(" \t");
            if (colon != std::string_view::npos && rest[colon] == ':') {
                rest.remove_prefix(colon + 1);
                if (!rest.empty() && rest.front() == ' ')
                    rest.remove_prefix(1);
                return rest;
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Example: "MemTotal:   16318000 kB" gives 16318000·1024 bytes, because from_chars stops at " kB".
// found tells a missing or unparsable field apart from a real zero.
std::uint64_t kibibytes(std::string_view meminfo, std::string_view name, bool *found = nullptr)
{
    const std::optional<std::string_view> value = fieldValue(meminfo, name);
    std::uint64_t number = 0;
    bool parsed = false;
    if (value) {
        const std::size_t first = value->find_first_not_of(' ');
        if (first != std::string_view::npos) {
            const char *begin = value->data() + first;
            parsed =
                    std::from_chars(begin, value->data() + value->size(), number).ec == std::errc();
        }
    }
    if (found)
        *found = parsed;
    return parsed ? number * 1024 : 0;
}

// tm_year counts from 1900 and tm_mon from 0, hence the corrections. A failed conversion gives a
// default LocalTime.
LocalTime localTimeOf(std::time_t seconds)
{
    std::tm broken{};
    if (!::localtime_r(&seconds, &broken))
        return {};
    return {broken.tm_year + 1900, broken.tm_mon + 1, broken.tm_mday,
            broken.tm_hour,        broken.tm_min,     broken.tm_sec};
}

// The first line `wine --version` prints, asked once per process: Wine's version does not
// change while the program runs, and starting it on every refresh would cost a process each time.
std::string askedWineVersion()
{
    // call_once makes concurrent first callers wait for a single spawn. If the pipe or the spawn
    // fails, the version stays empty for the rest of the process.
    static std::once_flag asked;
    static std::string version;
    std::call_once(asked, [] {
        // Both pipe ends are close-on-exec. The dup2 copy onto the child's stdout does not carry
        // that flag, so only stdout reaches wine.
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        char program[] = "wine";
        char option[] = "--version";
        char *arguments[] = {program, option, nullptr};
        pid_t child = 0;
        const int spawned = ::posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        std::string output;
        if (spawned == 0) {
            std::array<char, 256> buffer{};
            ssize_t count = 0;
            // Keeps draining to end of file but stores only about 4096 bytes, so a chatty child
            // never blocks on a full pipe. EINTR retries.
            while ((count = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0 ||
                   (count < 0 && errno == EINTR)) {
                if (count > 0 && output.size() < 4096)
                    output.append(buffer.data(), static_cast<std::size_t>(count));
            }
            int status = 0;
            // Waits for the child, retrying on EINTR, so no exited child is left unreaped.
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
        ::close(pipeEnds[0]);
        version = wineVersionFromBanner(output);
    });
    return version;
}

// The processor architecture of the prefix's Windows: 64-bit prefixes say so in the registry
// files' header ("#arch=win64").
ProcessorArchitecture prefixArchitecture(const std::string &prefixPath)
{
    // Only the first 512 bytes are searched. A missing or unreadable file leaves the head empty
    // and falls through to the host default.
    std::ifstream file(prefixPath + "/system.reg", std::ios::binary);
    std::string head(512, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (head.find("#arch=win64") != std::string::npos)
        return ProcessorArchitecture::Amd64;
    if (head.find("#arch=win32") != std::string::npos)
        return ProcessorArchitecture::Intel;
    // Wine's default prefix is 64-bit on a 64-bit host.
    return sizeof(void *) == 8 ? ProcessorArchitecture::Amd64 : ProcessorArchitecture::Intel;
}

} // namespace

// Case-insensitive; the first matching row wins. An unknown name gives nullopt.
std::optional<WindowsVersion> wineNamedVersion(std::u16string_view name)
{
    for (const NamedVersion &named : namedVersions) {
        if (equalsIgnoreCase(named.name, name))
            return toVersion(named);
    }
    return std::nullopt;
}

WindowsVersion prefixWindowsVersion(const Registry &registry)
{
    // A known version name here outranks every other key. An unknown or missing name falls through
    // to the CurrentVersion keys.
    const auto wine = openKey(registry, RegistryHive::CurrentUser, u"Software\\Wine");
    if (const auto name = textOf(readValue(wine.get(), u"Version"))) {
        if (auto named = wineNamedVersion(*name))
            return *named;
    }

    // win7 is a row of the table, so the optional always holds a value here.
    WindowsVersion version = *wineNamedVersion(u"win7");
    const auto current = openKey(registry, RegistryHive::LocalMachine,
                                 u"Software\\Microsoft\\Windows NT\\CurrentVersion");
    if (!current)
        return version;
    const auto major = dwordOf(readValue(current.get(), u"CurrentMajorVersionNumber"));
    const auto minor = dwordOf(readValue(current.get(), u"CurrentMinorVersionNumber"));
    // Both number DWORDs are required. Otherwise the CurrentVersion text such as "6.1" is parsed,
    // and malformed text keeps win7's 6.1.
    if (major && minor) {
        version.major = *major;
        version.minor = *minor;
    } else if (const auto text = textOf(readValue(current.get(), u"CurrentVersion"))) {
        std::u16string_view rest = *text;
        const auto textMajor = leadingNumber(rest);
        if (textMajor && !rest.empty() && rest.front() == u'.') {
            rest.remove_prefix(1);
            if (const auto textMinor = leadingNumber(rest)) {
                version.major = *textMajor;
                version.minor = *textMinor;
            }
        }
    }
    // Leading digits only, e.g. "7601" gives 7601; a missing value keeps the default build.
    if (const auto build = textOf(readValue(current.get(), u"CurrentBuildNumber"))) {
        std::u16string_view rest = *build;
        if (const auto number = leadingNumber(rest))
            version.build = *number;
    }
    // The text is replaced even when absent, becoming empty. The packed DWORD holds the major
    // number in its second byte and the minor in its low byte: 0x0201 gives 2 and 1.
    version.servicePack = textOf(readValue(current.get(), u"CSDVersion")).value_or(u"");
    version.servicePackMajor = 0;
    version.servicePackMinor = 0;
    const auto windows = openKey(registry, RegistryHive::LocalMachine,
                                 u"System\\CurrentControlSet\\Control\\Windows");
    if (const auto packed = dwordOf(readValue(windows.get(), u"CSDVersion"))) {
        version.servicePackMajor = static_cast<std::uint16_t>((*packed >> 8) & 0xff);
        version.servicePackMinor = static_cast<std::uint16_t>(*packed & 0xff);
    }
    const auto options = openKey(registry, RegistryHive::LocalMachine,
                                 u"System\\CurrentControlSet\\Control\\ProductOptions");
    // Unrecognised text, or no value at all, keeps the product type already set.
    if (const auto type = textOf(readValue(options.get(), u"ProductType"))) {
        if (equalsIgnoreCase(*type, u"WinNT"))
            version.productType = workstation;
        else if (equalsIgnoreCase(*type, u"LanmanNT"))
            version.productType = domainController;
        else if (equalsIgnoreCase(*type, u"ServerNT"))
            version.productType = server;
    }
    return version;
}

// Example: "wine-8.0 (Staging)" gives "8.0". Text without the "wine-" lead gives an empty string.
std::string wineVersionFromBanner(std::string_view banner)
{
    constexpr std::string_view lead = "wine-";
    if (banner.substr(0, lead.size()) != lead)
        return {};
    banner.remove_prefix(lead.size());
    const std::size_t end = banner.find_first_of(" \t\r\n");
    return std::string(banner.substr(0, end));
}

// The summary line starts "cpu " and counts clock ticks. scale turns ticks into 100-nanosecond
// units: at 100 ticks per second each tick is 100000, so 200 user ticks become 20,000,000. Idle
// includes iowait, and kernel time includes idle. Fewer than four fields give all zeros.
ProcessorTimes processorTimesFromProcStat(std::string_view procStat, long ticksPerSecond)
{
    ProcessorTimes times;
    if (ticksPerSecond <= 0 || procStat.substr(0, 4) != "cpu ")
        return times;
    procStat.remove_prefix(4);
    procStat = procStat.substr(0, procStat.find('\n'));
    // user nice system idle iowait irq softirq steal ...
    std::array<std::uint64_t, 8> fields{};
    std::size_t count = 0;
    const char *position = procStat.data();
    const char *end = procStat.data() + procStat.size();
    while (count < fields.size()) {
        while (position < end && *position == ' ')
            ++position;
        const auto [next, error] = std::from_chars(position, end, fields[count]);
        if (error != std::errc())
            break;
        position = next;
        ++count;
    }
    if (count < 4)
        return times;
    const std::uint64_t scale = 10000000ULL / static_cast<std::uint64_t>(ticksPerSecond);
    const std::uint64_t idle = fields[3] + fields[4];
    times.idle = idle * scale;
    times.kernel = (fields[2] + fields[5] + fields[6] + idle) * scale;
    times.user = (fields[0] + fields[1]) * scale;
    return times;
}

// Available memory is capped at the total. The load is a rounded percentage: total 1000 with 333
// available gives (667·100 + 500) / 1000 = 67.
MemoryStatus memoryStatusFromMeminfo(std::string_view meminfo)
{
    MemoryStatus status;
    status.totalPhysical = kibibytes(meminfo, "MemTotal");
    bool hasAvailable = false;
    status.availablePhysical = kibibytes(meminfo, "MemAvailable", &hasAvailable);
    if (!hasAvailable) {
        // Kernels before 3.14 do not estimate it; free memory and the caches come close.
        status.availablePhysical = kibibytes(meminfo, "MemFree") + kibibytes(meminfo, "Buffers") +
                                   kibibytes(meminfo, "Cached");
    }
    if (status.availablePhysical > status.totalPhysical)
        status.availablePhysical = status.totalPhysical;
    if (status.totalPhysical > 0) {
        const std::uint64_t used = status.totalPhysical - status.availablePhysical;
        status.memoryLoad = static_cast<std::uint32_t>((used * 100 + status.totalPhysical / 2) /
                                                       status.totalPhysical);
    }
    // The commit limit of Windows: physical memory plus the page files.
    status.totalPageFile = status.totalPhysical + kibibytes(meminfo, "SwapTotal");
    status.availablePageFile = status.availablePhysical + kibibytes(meminfo, "SwapFree");
    return status;
}

// Cuts at the first dot and upper-cases only ASCII letters: "myhost.local" becomes "MYHOST".
std::u16string computerNameFromHostName(std::string_view hostName)
{
    std::string name(hostName.substr(0, hostName.find('.')));
    for (char &character : name) {
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    }
    return fromUtf8(name);
}

PrefixSystemInfo::PrefixSystemInfo(const FileSystem &fileSystem, const Registry &registry,
                                   std::string prefixPath)
    : m_fileSystem(fileSystem)
    , m_registry(registry)
    , m_prefixPath(std::move(prefixPath))
{}

std::u16string PrefixSystemInfo::computerName() const
{
    // Wine names the computer after the host at every session start, so the host's name is the
    // one the prefix's programs are told, even when the registry still holds an older one.
    std::array<char, 256> hostName{};
    // The array starts zeroed and gethostname gets one byte less than its size, so the name stays
    // terminated even if it is truncated.
    if (::gethostname(hostName.data(), hostName.size() - 1) != 0)
        return {};
    return computerNameFromHostName(hostName.data());
}

WindowsVersion PrefixSystemInfo::windowsVersion() const
{
    WindowsVersion version = prefixWindowsVersion(m_registry);
    // The architecture comes from system.reg on disk, not from the registry object.
    version.architecture = prefixArchitecture(m_prefixPath);
    // Wine's GetProductInfo: Ultimate N for a workstation, Standard Server otherwise.
    if (version.major >= 6)
        version.edition = version.productType == workstation ? 0x1c : 0x7;
    version.onWine = true;
    version.wineVersion = askedWineVersion();
    return version;
}

std::string PrefixSystemInfo::processorBrand() const
{
    const std::string cpuinfo = readWholeFile("/proc/cpuinfo");
    const auto brand = fieldValue(cpuinfo, "model name");
    return brand ? std::string(*brand) : std::string();
}

ProcessorTimes PrefixSystemInfo::processorTimes() const
{
    return processorTimesFromProcStat(readWholeFile("/proc/stat"), ::sysconf(_SC_CLK_TCK));
}

MemoryStatus PrefixSystemInfo::memoryStatus() const
{
    MemoryStatus status = memoryStatusFromMeminfo(readWholeFile("/proc/meminfo"));
    // The address space of a 64-bit Windows program (128 TiB), or the limit set on this process.
    std::uint64_t addressSpace = sizeof(void *) == 8 ? (1ULL << 47) : (1ULL << 31);
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < addressSpace)
        addressSpace = limit.rlim_cur;
    status.totalVirtual = addressSpace;
    const std::uint64_t used = kibibytes(readWholeFile("/proc/self/status"), "VmSize");
    status.availableVirtual = used < addressSpace ? addressSpace - used : 0;
    return status;
}

std::vector<DriveSpace> PrefixSystemInfo::driveSpaces() const
{
    std::vector<DriveSpace> spaces;
    // Each drive gets one entry even when statvfs fails; sizeKnown then stays false. freeBytes
    // counts every free block, those reserved for root included.
    for (const Drive &drive : m_fileSystem.drives()) {
        DriveSpace space;
        space.letter = drive.letter;
        space.driveType = static_cast<std::uint32_t>(drive.type);
        struct statvfs volume
        {};
        if (!drive.hostFolder.empty() && ::statvfs(drive.hostFolder.c_str(), &volume) == 0) {
            space.sizeKnown = true;
            space.totalBytes = static_cast<std::uint64_t>(volume.f_blocks) * volume.f_frsize;
            space.freeBytes = static_cast<std::uint64_t>(volume.f_bfree) * volume.f_frsize;
        }
        spaces.push_back(space);
    }
    return spaces;
}

NetworkAddresses PrefixSystemInfo::networkAddresses() const
{
    // Three passes: an up, non-loopback adapter with IPv4, which also supplies the address;
    // otherwise any up, non-loopback adapter, leaving ipv4 empty; then that adapter's AF_PACKET
    // entry for the hardware address. chosen points into the list, so it is used only before
    // freeifaddrs.
    NetworkAddresses addresses;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return addresses;
    const auto usable = [](const ifaddrs *entry) {
        return entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    };
    // The first adapter with an IPv4 address; without one, the first one that is up at all.
    const char *chosen = nullptr;
    for (const ifaddrs *entry = list; entry && !chosen; entry = entry->ifa_next) {
        if (usable(entry) && entry->ifa_addr->sa_family == AF_INET) {
            chosen = entry->ifa_name;
            std::array<char, INET_ADDRSTRLEN> text{};
            const auto *address = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
            if (::inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()))
                addresses.ipv4 = text.data();
        }
    }
    for (const ifaddrs *entry = list; entry && !chosen; entry = entry->ifa_next) {
        if (usable(entry))
            chosen = entry->ifa_name;
    }
    for (const ifaddrs *entry = list; entry && chosen; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_PACKET &&
            std::strcmp(entry->ifa_name, chosen) == 0) {
            const auto *link = reinterpret_cast<const sockaddr_ll *>(entry->ifa_addr);
            // sll_halen is capped at the size of sll_addr, so the copy never reads past the array.
            const std::size_t length =
                    std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
            addresses.hardwareAddress.assign(link->sll_addr, link->sll_addr + length);
            break;
        }
    }
    ::freeifaddrs(list);
    return addresses;
}

LocalTime PrefixSystemInfo::currentTime() const
{
    return localTimeOf(std::time(nullptr));
}

LocalTime PrefixSystemInfo::bootTime() const
{
    // The kernel keeps the start as seconds since 1970; no tick counter that could wrap.
    const std::string stat = readWholeFile("/proc/stat");
    // The leading newline anchors the match to a line start; the 7 skipped characters are exactly
    // "\nbtime ".
    const std::size_t line = stat.find("\nbtime ");
    if (line != std::string::npos) {
        std::int64_t seconds = 0;
        const char *begin = stat.data() + line + 7;
        if (std::from_chars(begin, stat.data() + stat.size(), seconds).ec == std::errc())
            return localTimeOf(static_cast<std::time_t>(seconds));
    }
    // Without btime, boot time is now minus CLOCK_BOOTTIME's seconds; a failing clock gives a
    // default LocalTime.
    timespec sinceBoot{};
    if (::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return {};
    return localTimeOf(std::time(nullptr) - sinceBoot.tv_sec);
}

std::unique_ptr<SystemInfo> openPrefixSystemInfo(const FileSystem &fileSystem,
                                                 const Registry &registry,
                                                 const std::string &prefixPath)
{
    return std::make_unique<PrefixSystemInfo>(fileSystem, registry, prefixPath);
}

} // namespace platform
