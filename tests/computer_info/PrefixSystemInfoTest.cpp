/*
 * Checks how the system facts of a Wine prefix are read from its registry files and from the host.
 * The registry-backed tests build a throwaway prefix, write `system.reg` and `user.reg` text into
 * it, and read the version back through a freshly opened registry. The pure parsers for the Wine
 * banner, host name, `/proc/stat` and `/proc/meminfo` are fed fixed strings. The `HostFacts`
 * fixture opens a whole prefix machine and compares its answers with what the host's own files,
 * clocks and `statvfs` report at the same moment.
 */
#include "PrefixSystemInfo.h"
#include "PrefixRegistry.h"

#include "HostFiles.h"
#include "RegistryFiles.h"
#include "TestPrefix.h"

#include <platform/FileSystem.h>
#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/SystemInfo.h>

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/statvfs.h>
#include <time.h>

using namespace platform;

namespace {

// The version keys of a fresh Wine 8 prefix.
constexpr std::string_view freshVersionKeys =
        "[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion] 1700000000\n"
        "\"CSDVersion\"=\"Service Pack 1\"\n"
        "\"CurrentBuild\"=\"7601\"\n"
        "\"CurrentBuildNumber\"=\"7601\"\n"
        "\"CurrentVersion\"=\"6.1\"\n"
        "\"ProductName\"=\"Microsoft Windows 7\"\n"
        "\n"
        "[System\\\\CurrentControlSet\\\\Control\\\\ProductOptions] 1700000000\n"
        "\"ProductType\"=\"WinNT\"\n"
        "\n"
        "[System\\\\CurrentControlSet\\\\Control\\\\Windows] 1700000000\n"
        "\"CSDVersion\"=dword:00000100\n"
        "\n";

// Opens the registry anew on every call, so a test that rewrites `user.reg` and calls again sees
// the new file rather than a cached reading.
WindowsVersion versionOf(const TestPrefix &prefix)
{
    const std::unique_ptr<Registry> registry = openPrefixRegistry(prefix.path());
    return prefixWindowsVersion(*registry);
}

// With `CSDVersion` stored both as a string under `CurrentVersion` and as a dword under
// `Control\Windows`, the text goes to `servicePack` and the dword to the major and minor numbers.
TEST(PrefixWindowsVersion, FreshPrefixReportsWindows7ServicePack1)
{
    TestPrefix prefix;
    // The header is joined by a blank line before the keys.
    prefix.writeTopFile("system.reg", machineRegistryHeader + "\n" + std::string(freshVersionKeys));
    const WindowsVersion version = versionOf(prefix);
    EXPECT_EQ(version.platformId, 2u);
    EXPECT_EQ(version.major, 6u);
    EXPECT_EQ(version.minor, 1u);
    EXPECT_EQ(version.build, 7601u);
    EXPECT_EQ(version.servicePack, u"Service Pack 1");
    // The dword `00000100` yields major 1 and minor 0.
    EXPECT_EQ(version.servicePackMajor, 1u);
    EXPECT_EQ(version.servicePackMinor, 0u);
    // A `ProductType` of "WinNT" maps to 1, while "ServerNT" in the next test maps to 3.
    EXPECT_EQ(version.productType, 1u);
}

// `CurrentVersion` says "6.3" here, but the dword major and minor numbers win, giving 10.0.
// `CurrentBuildNumber` supplies the build even without a `CurrentBuild` value.
TEST(PrefixWindowsVersion, NumbersOfWindows10AndServerTypeWin)
{
    TestPrefix prefix;
    prefix.writeTopFile("system.reg",
                        machineRegistryHeader + "\n" +
                                "[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion] 1\n"
                                "\"CSDVersion\"=\"\"\n"
                                "\"CurrentBuildNumber\"=\"19045\"\n"
                                "\"CurrentMajorVersionNumber\"=dword:0000000a\n"
                                "\"CurrentMinorVersionNumber\"=dword:00000000\n"
                                "\"CurrentVersion\"=\"6.3\"\n"
                                "\n"
                                "[System\\\\CurrentControlSet\\\\Control\\\\ProductOptions] 1\n"
                                "\"ProductType\"=\"ServerNT\"\n"
                                "\n");
    const WindowsVersion version = versionOf(prefix);
    EXPECT_EQ(version.major, 10u);
    EXPECT_EQ(version.minor, 0u);
    EXPECT_EQ(version.build, 19045u);
    // An empty `CSDVersion` string gives an empty service pack text rather than a default.
    EXPECT_EQ(version.servicePack, u"");
    EXPECT_EQ(version.productType, 3u);
}

// The `Version` name under `Software\Wine` in `user.reg` overrides every number of the machine's
// keys, including the service pack text.
TEST(PrefixWindowsVersion, UsersVersionNameComesFirst)
{
    TestPrefix prefix;
    prefix.writeTopFile("system.reg", machineRegistryHeader + "\n" + std::string(freshVersionKeys));
    prefix.writeTopFile("user.reg", userRegistryHeader + "\n" +
                                            "[Software\\\\Wine] 1\n\"Version\"=\"winxp\"\n\n");
    WindowsVersion version = versionOf(prefix);
    EXPECT_EQ(version.major, 5u);
    EXPECT_EQ(version.minor, 1u);
    EXPECT_EQ(version.build, 2600u);
    EXPECT_EQ(version.servicePack, u"Service Pack 3");

    // A name Wine 8 does not know ("win11") leaves the machine's values in force.
    prefix.writeTopFile("user.reg", userRegistryHeader + "\n" +
                                            "[Software\\\\Wine] 1\n\"Version\"=\"win11\"\n\n");
    // Rewriting `user.reg` and reopening drops the earlier override, so the machine keys of
    // `system.reg` answer again.
    version = versionOf(prefix);
    EXPECT_EQ(version.major, 6u);
    EXPECT_EQ(version.build, 7601u);
}

// The registry files are never written here, so the version comes from a fallback that equals the
// fresh-prefix values 6.1 build 7601.
TEST(PrefixWindowsVersion, EmptyRegistryGivesWinesDefault)
{
    TestPrefix prefix;
    const WindowsVersion version = versionOf(prefix);
    EXPECT_EQ(version.major, 6u);
    EXPECT_EQ(version.minor, 1u);
    EXPECT_EQ(version.build, 7601u);
}

TEST(HostTexts, WineBannerAndComputerName)
{
    // The banner's "wine-" prefix is dropped and the text stops at the first blank or line end. A
    // suffix such as "-rc3" is kept, and text without the prefix gives an empty string.
    EXPECT_EQ(wineVersionFromBanner("wine-8.0 (Debian 8.0~repack-4)\n"), "8.0");
    EXPECT_EQ(wineVersionFromBanner("wine-9.0-rc3\n"), "9.0-rc3");
    EXPECT_EQ(wineVersionFromBanner(""), "");
    EXPECT_EQ(wineVersionFromBanner("command not found"), "");
    // The host name is upper-cased and cut at its first dot, so the domain part never reaches the
    // computer name.
    EXPECT_EQ(computerNameFromHostName("vm"), u"VM");
    EXPECT_EQ(computerNameFromHostName("build-host-with-a-long-name.example.org"),
              u"BUILD-HOST-WITH-A-LONG-NAME");
}

// Only the aggregate `cpu` line is read; the `cpu0` line does not change the result.
TEST(ProcStat, ProcessorTimesInWindowsTicks)
{
    // user nice system idle iowait irq softirq steal, at 100 ticks a second.
    const ProcessorTimes times = processorTimesFromProcStat(
            "cpu  100 20 30 400 50 6 4 9 0 0\ncpu0 1 2 3 4 5 6 7 8 0 0\n", 100);
    // Idle is idle plus iowait, 400 + 50 = 450 ticks. At 100 ticks a second each tick is 10 ms,
    // which is 100000 units of 100 ns.
    EXPECT_EQ(times.idle, 450u * 100000u);
    // Kernel time is system + irq + softirq plus the idle 450, so idle is contained in kernel;
    // nice and steal are left out of kernel.
    EXPECT_EQ(times.kernel, (30u + 6u + 4u + 450u) * 100000u);
    // User time is user plus nice, 100 + 20 = 120; steal (9) is counted nowhere.
    EXPECT_EQ(times.user, 120u * 100000u);
    // Text without any `cpu` line gives all-zero times rather than failing.
    const ProcessorTimes none = processorTimesFromProcStat("intr 1 2 3\n", 100);
    EXPECT_EQ(none.kernel, 0u);
}

TEST(Meminfo, SixtyFourBitSizesAndLoad)
{
    const MemoryStatus status = memoryStatusFromMeminfo("MemTotal:       67108864 kB\n"
                                                        "MemFree:         1000000 kB\n"
                                                        "MemAvailable:   50331648 kB\n"
                                                        "SwapTotal:       2097152 kB\n"
                                                        "SwapFree:        1048576 kB\n");
    // 67108864 kB times 1024 is 2^36 bytes, 64 GiB; the kB values are scaled by 1024.
    EXPECT_EQ(status.totalPhysical, 64ULL << 30);
    EXPECT_EQ(status.availablePhysical, 48ULL << 30);
    // The load is the used share of physical memory: (64 − 48) / 64 = 25 %.
    EXPECT_EQ(status.memoryLoad, 25u);
    // Page file figures add swap to physical memory: 64 + 2 GiB total, and 48 + 1 GiB available
    // from `MemAvailable` plus `SwapFree`.
    EXPECT_EQ(status.totalPageFile, 66ULL << 30);
    EXPECT_EQ(status.availablePageFile, 49ULL << 30);

    // Without MemAvailable (old kernels): free memory and the caches.
    const MemoryStatus old = memoryStatusFromMeminfo(
            "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 100 kB\nCached: 200 kB\n");
    // Available is `MemFree` + `Buffers` + `Cached`, 100 + 100 + 200 = 400 kB.
    EXPECT_EQ(old.availablePhysical, 400u * 1024u);
    // The load is (1000 − 400) / 1000, which is 60 %.
    EXPECT_EQ(old.memoryLoad, 60u);
}

// The host figures against the host's own files and clocks.
class HostFacts : public testing::Test
{
protected:
    // Each test gets its own empty prefix and machine. A failed open ends the test here, before
    // `facts()` could dereference a null machine.
    void SetUp() override
    {
        m_machine = openPrefixMachine(m_prefix.path(), nullptr);
        ASSERT_TRUE(m_machine);
    }
    // Every call asks the machine again; the tests below take several readings through it.
    const SystemInfo &facts() const { return m_machine->systemInfo(); }

    TestPrefix m_prefix;
    std::unique_ptr<Machine> m_machine;
};

// Skips rather than fails on hosts whose cpuinfo carries no "model name" line.
TEST_F(HostFacts, ProcessorBrandIsTheModelNameOfCpuinfo)
{
    const std::string cpuinfo = readHostFile("/proc/cpuinfo");
    const std::size_t line = cpuinfo.find("model name");
    if (line == std::string::npos)
        GTEST_SKIP() << "this processor's cpuinfo has no model name";
    // The brand is the rest of the first "model name" line after ": ", up to its newline.
    const std::size_t start = cpuinfo.find(": ", line) + 2;
    EXPECT_EQ(facts().processorBrand(), cpuinfo.substr(start, cpuinfo.find('\n', start) - start));
}

// Both sides are computed within moments of each other; the 2-second tolerance covers second
// boundaries crossed between the clock reads and rounding of `tv_sec`.
TEST_F(HostFacts, BootTimeIsNowMinusTheTimeSinceStart)
{
    timespec sinceBoot{};
    ASSERT_EQ(::clock_gettime(CLOCK_BOOTTIME, &sinceBoot), 0);
    // `CLOCK_BOOTTIME` counts time since boot including suspended time, so now minus it is the
    // boot instant.
    const std::time_t expected = std::time(nullptr) - sinceBoot.tv_sec;
    const LocalTime boot = facts().bootTime();
    std::tm broken{};
    broken.tm_year = boot.year - 1900;
    broken.tm_mon = boot.month - 1;
    broken.tm_mday = boot.day;
    broken.tm_hour = boot.hour;
    broken.tm_min = boot.minute;
    broken.tm_sec = boot.second;
    // −1 lets `mktime` decide whether daylight saving applied at boot, so `LocalTime` is read back
    // as wall-clock local time.
    broken.tm_isdst = -1;
    EXPECT_LE(std::abs(std::mktime(&broken) - expected), 2);
}

TEST_F(HostFacts, MemoryAndProcessorTimesAreThere)
{
    const MemoryStatus memory = facts().memoryStatus();
    EXPECT_GT(memory.totalPhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_LE(memory.memoryLoad, 100u);
    const ProcessorTimes first = facts().processorTimes();
    // Kernel time includes idle time, so it can never be below idle.
    EXPECT_GE(first.kernel, first.idle);
    EXPECT_GT(first.kernel + first.user, 0u);
}

TEST_F(HostFacts, DriveCIsTheVolumeOfDriveC)
{
    struct statvfs volume
    {};
    ASSERT_EQ(::statvfs((m_prefix.path() + "/drive_c").c_str(), &volume), 0);
    bool found = false;
    for (const DriveSpace &drive : facts().driveSpaces()) {
        if (drive.letter != u'C')
            continue;
        found = true;
        EXPECT_EQ(drive.driveType, 3u);
        EXPECT_TRUE(drive.sizeKnown);
        // The product is widened to 64 bits before multiplying, so volumes beyond 4 GiB of blocks
        // are not truncated.
        EXPECT_EQ(drive.totalBytes, std::uint64_t(volume.f_blocks) * volume.f_frsize);
    }
    EXPECT_TRUE(found);
}

// On a prefix the version is flagged as Wine, and the edition is the one Wine's `GetProductInfo`
// gives.
TEST_F(HostFacts, TheVersionSaysWine)
{
    const WindowsVersion version = facts().windowsVersion();
    EXPECT_TRUE(version.onWine);
    EXPECT_EQ(version.architecture, ProcessorArchitecture::Amd64);
    // Wine's GetProductInfo answers "Ultimate N" for a workstation.
    EXPECT_EQ(version.edition, 0x1cu);
}

} // namespace
