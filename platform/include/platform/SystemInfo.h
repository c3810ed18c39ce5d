#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Processor architectures, with the values GetNativeSystemInfo reports.
enum class ProcessorArchitecture : std::uint16_t {
    Intel = 0, // 32-bit x86
    Itanium = 6,
    Amd64 = 9,
    Unknown = 0xffff,
};

// The Windows version a program on the machine is told (RtlGetVersion: the version the machine
// is set to report, without the compatibility answer GetVersionExW gives unmanifested programs).
struct WindowsVersion
{
    std::uint32_t platformId = 2; // 2 for the NT family
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
    std::u16string servicePack; // "Service Pack 1", or empty
    std::uint16_t servicePackMajor = 0;
    std::uint16_t servicePackMinor = 0;
    std::uint16_t suiteMask = 0;
    std::uint8_t productType = 1;     // 1 workstation, 2 domain controller, 3 server
    std::uint32_t edition = 0;        // GetProductInfo's product type; 0 when it has none
    std::uint32_t serverR2Metric = 0; // GetSystemMetrics(SM_SERVERR2)
    ProcessorArchitecture architecture = ProcessorArchitecture::Unknown;
    // Set when the Windows programs of the machine run on Wine: Wine's version ("8.0"), or empty
    // when it cannot be asked.
    bool onWine = false;
    std::string wineVersion;
};

// Physical memory and commit figures in bytes (GlobalMemoryStatusEx), all 64-bit.
struct MemoryStatus
{
    std::uint32_t memoryLoad = 0; // percent of physical memory in use, 0 to 100
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPageFile = 0; // commit limit
    std::uint64_t availablePageFile = 0;
    std::uint64_t totalVirtual = 0; // the program's address space
    std::uint64_t availableVirtual = 0;
};

// The processor times of the whole computer since it started, in 100-nanosecond ticks
// (GetSystemTimes). As on Windows, the kernel time includes the idle time.
struct ProcessorTimes
{
    std::uint64_t idle = 0;
    std::uint64_t kernel = 0;
    std::uint64_t user = 0;
};

// One drive and the size of the volume that holds its root (GetDriveTypeW with
// GetDiskFreeSpaceExW).
struct DriveSpace
{
    char16_t letter = u'C';
    std::uint32_t driveType = 0; // GetDriveTypeW's value: 3 fixed, 1 no root directory, ...
    bool sizeKnown = false;      // false when the volume could not be asked
    std::uint64_t totalBytes = 0;
    std::uint64_t freeBytes = 0; // all free space, not only what the user may use
};

// A local date and time as GetLocalTime gives it; month and day count from 1.
struct LocalTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime &) const = default;
};

// The network addresses of the computer's first working adapter (GetAdaptersInfo).
struct NetworkAddresses
{
    std::string ipv4;                          // dotted, "192.168.1.20"; empty when it has none
    std::vector<std::uint8_t> hardwareAddress; // the adapter's MAC; empty when it has none
};

// Facts about the computer for the computer-information page. The Windows identity (name and
// version) is the machine's; processor, memory, network and times are the host's, the computer
// the user sits at. Every call asks afresh, may come from any thread and never fails: what cannot
// be read is empty or zero.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    // The Windows computer name (GetComputerNameW), as the machine's programs are told it.
    virtual std::u16string computerName() const = 0;

    // The Windows version the machine reports to its programs (above).
    virtual WindowsVersion windowsVersion() const = 0;

    // The processor's brand text as the processor gives it (CPUID leaves 0x80000002-4), leading
    // blanks included; empty when unknown.
    virtual std::string processorBrand() const = 0;

    // The processor times so far; two readings give the load between them.
    virtual ProcessorTimes processorTimes() const = 0;

    // Memory figures.
    virtual MemoryStatus memoryStatus() const = 0;

    // Every drive of the machine with its type and, where it can be asked, its volume's size.
    // In drive-letter order.
    virtual std::vector<DriveSpace> driveSpaces() const = 0;

    // The addresses of the first adapter that is up and not the loopback.
    virtual NetworkAddresses networkAddresses() const = 0;

    // The local time now (GetLocalTime).
    virtual LocalTime currentTime() const = 0;

    // The local time at which the computer started, exact to the second however long it has run.
    virtual LocalTime bootTime() const = 0;
};

} // namespace platform
