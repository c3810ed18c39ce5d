#pragma once

#include <platform/SystemInfo.h>

#include <cstdint>
#include <string>
#include <vector>

// Memory figures of the computer, scaled for showing.
struct MemoryInfo
{
    double totalPhysMB = 0;    // bytes / 2^20
    double availPhysGB = 0;    // bytes / 2^30
    double memoryLoad = 0;     // percent in use, 0 to 100
    double totalVirtualGB = 0; // the program's address space
    double availVirtualGB = 0;
    double totalPageFileGB = 0; // commit limit
    double availPageFileGB = 0;
};

// One fixed disk.
struct DiskInfo
{
    std::u16string driveName; // the letter alone, "C"
    double totalGB = 0;       // size of the volume, bytes / 2^30
    double freeGB = 0;        // all free space of the volume, bytes / 2^30
};

// The probes of the computer-information page: each asks the machine's system facts afresh and
// turns them into the values and texts the page shows. The object keeps no state; the turning is
// done by the static steps below, which take the facts as values so that any facts can be fed in.
class SystemInfo final
{
public:
    // The facts must outlive the object.
    explicit SystemInfo(const platform::SystemInfo &facts);

    MemoryInfo getMemoryInfo() const;
    std::u16string getComputerName() const;
    // Dotted IPv4 address of the first working network adapter, or empty.
    std::string getIpAddress() const;
    // That adapter's hardware address as "00-1A-2B-3C-4D-5E", or empty.
    std::string getMacAddress() const;
    // Appends the operating-system description to text; false, with text unchanged, when the
    // system is not one that can be described (older than Windows 2000, or outside the NT
    // family).
    bool getOsDisplayText(std::string &text) const;
    std::string getCurrentTimeText() const;
    std::string getStartTimeText() const;
    // The processor times now; the load is the change between two readings (cpuUsage).
    platform::ProcessorTimes getCpuTimes() const;
    // The processor's brand text without leading blanks (UTF-8).
    std::string getCpuName() const;
    // The fixed disks in drive-letter order.
    std::vector<DiskInfo> getFixedDisks() const;

    // The description of a Windows version, for example "Microsoft Windows 7 Ultimate Edition
    // Service Pack 1 (build 7601), 64-bit"; on Wine followed by ", on Wine 8.0". Empty for a
    // version that cannot be described.
    static std::string osDisplayText(const platform::WindowsVersion &version);

    // The processor load in percent between two readings: the busy share of the time that
    // passed. 0 when no time passed or the readings are not in order.
    static int cpuUsage(const platform::ProcessorTimes &before,
                        const platform::ProcessorTimes &after);

    // The processor brand text up to its first NUL, without leading blanks.
    static std::string cpuName(const std::string &brand);

    static MemoryInfo memoryInfo(const platform::MemoryStatus &status);

    // The fixed disks among the drives: those of type fixed, or without a root directory but
    // with a volume that answered, ordered by letter.
    static std::vector<DiskInfo> fixedDisks(const std::vector<platform::DriveSpace> &drives);

    // "2010-03-07  09:05:41": the year with all its digits, two blanks between date and time.
    static std::string timeText(const platform::LocalTime &time);

    // Two upper-case hexadecimal digits per byte, joined with "-".
    static std::string macAddressText(const std::vector<std::uint8_t> &address);

private:
    const platform::SystemInfo &m_facts;
};
