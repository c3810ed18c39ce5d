#pragma once

#include <platform/FileSystem.h>
#include <platform/Registry.h>
#include <platform/SystemInfo.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The version Wine reports for one of its version names ("win7", "win10", "winxp64", ...), the
// names winecfg writes to HKCU\Software\Wine "Version"; empty for a name Wine does not know.
std::optional<WindowsVersion> wineNamedVersion(std::u16string_view name);

// The version a Wine prefix reports, read from its registry in the order Wine reads it: the
// user's version name (HKCU\Software\Wine "Version"), else the values under
// HKLM\Software\Microsoft\Windows NT\CurrentVersion with the service pack of
// Control\Windows and the product type of Control\ProductOptions, else Wine's default (Windows 7
// with Service Pack 1). Edition, architecture and Wine fields are left to the caller.
WindowsVersion prefixWindowsVersion(const Registry &registry);

// The version in the first line `wine --version` prints ("wine-8.0 (Debian 8.0~repack-4)" gives
// "8.0"); empty when the text is not such a line.
std::string wineVersionFromBanner(std::string_view banner);

// The whole computer's processor times from the text of /proc/stat (its first "cpu" line, in
// clock ticks of the given length) in 100-nanosecond ticks; zeros when the line is missing.
ProcessorTimes processorTimesFromProcStat(std::string_view procStat, long ticksPerSecond);

// Physical memory and swap from the text of /proc/meminfo. The load is the share of physical
// memory not available to new programs, rounded to the nearest percent. The address-space
// fields are left at zero.
MemoryStatus memoryStatusFromMeminfo(std::string_view meminfo);

// The Windows computer name Wine gives for a host name: the part before the first dot, in upper
// case (ASCII letters only, as the name's other characters are kept).
std::u16string computerNameFromHostName(std::string_view hostName);

// The system facts of a Wine prefix: its Windows name and version, its drives with their host
// volumes, and the host's processor, memory, network and times.
class PrefixSystemInfo final : public SystemInfo
{
public:
    // The file system and registry must outlive the object.
    PrefixSystemInfo(const FileSystem &fileSystem, const Registry &registry,
                     std::string prefixPath);

    std::u16string computerName() const override;
    WindowsVersion windowsVersion() const override;
    std::string processorBrand() const override;
    ProcessorTimes processorTimes() const override;
    MemoryStatus memoryStatus() const override;
    std::vector<DriveSpace> driveSpaces() const override;
    NetworkAddresses networkAddresses() const override;
    LocalTime currentTime() const override;
    LocalTime bootTime() const override;

private:
    const FileSystem &m_fileSystem;
    const Registry &m_registry;
    std::string m_prefixPath;
};

// The system facts of the prefix whose file system and registry are given.
std::unique_ptr<SystemInfo> openPrefixSystemInfo(const FileSystem &fileSystem,
                                                 const Registry &registry,
                                                 const std::string &prefixPath);

} // namespace platform
