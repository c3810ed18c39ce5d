/*
 * A platform::SystemInfo whose every query returns a public field that the test sets directly,
 * starting from a fixed name, processor brand, current time and boot time; fixedDrive builds a
 * fixed drive entry from sizes in GiB.
 */
#pragma once

#include <platform/SystemInfo.h>

// System facts that answer whatever the test put in them.
class FakeSystemInfo final : public platform::SystemInfo
{
public:
    std::u16string name = u"DESK";
    platform::WindowsVersion version;
    // The leading spaces are expected to be trimmed by the page, which shows "Test CPU 3.0GHz".
    std::string brand = "  Test CPU 3.0GHz";
    platform::ProcessorTimes times;
    platform::MemoryStatus memory;
    std::vector<platform::DriveSpace> drives;
    platform::NetworkAddresses network;
    platform::LocalTime now{2010, 3, 7, 9, 5, 41};
    platform::LocalTime boot{2010, 3, 1, 8, 0, 0};

    std::u16string computerName() const override { return name; }
    platform::WindowsVersion windowsVersion() const override { return version; }
    std::string processorBrand() const override { return brand; }
    platform::ProcessorTimes processorTimes() const override { return times; }
    platform::MemoryStatus memoryStatus() const override { return memory; }
    std::vector<platform::DriveSpace> driveSpaces() const override { return drives; }
    platform::NetworkAddresses networkAddresses() const override { return network; }
    platform::LocalTime currentTime() const override { return now; }
    platform::LocalTime bootTime() const override { return boot; }

    // A fixed drive of the given size in GiB, all but freeGiB of it used.
    static platform::DriveSpace fixedDrive(char16_t letter, std::uint64_t totalGiB,
                                           std::uint64_t freeGiB)
    {
        // Sizes are turned into bytes, e.g. fixedDrive(u'C', 100, 10) gives 107374182400 total and
        // 10737418240 free.
        constexpr std::uint64_t gibibyte = 1ULL << 30;
        return {letter, 3, true, totalGiB * gibibyte, freeGiB * gibibyte};
    }
};
