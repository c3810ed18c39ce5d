/*
 * Checks the formatting and arithmetic of `SystemInfo` on hand-built facts, with no prefix or host
 * involved. Version texts come from a parameter table of version records. CPU load comes from
 * pairs of processor-time readings, and memory, disk, time and MAC figures come from their own
 * fixed inputs. The tests that go through `SystemInfo(facts)` use a `FakeSystemInfo` whose preset
 * values supply the expected strings.
 */
#include "SystemInfo.h"
#include "FakeSystemInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ProcessorArchitecture;
using platform::WindowsVersion;

// These are the same numbers the prefix reader produces for "WinNT" (1) and "ServerNT" (3).
constexpr std::uint8_t workstation = 1;
constexpr std::uint8_t server = 3;

// One row of the display-text table. The fields with defaults let most rows omit the R2 metric and
// platform id.
struct VersionCase
{
    const char *name;
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t build;
    std::uint8_t productType;
    std::uint32_t edition;
    std::uint16_t suiteMask;
    ProcessorArchitecture architecture;
    const char16_t *servicePack;
    const char *expected; // empty: not describable
    // Non-zero marks a 5.2 server as R2, as in the `Server2003R2` row.
    std::uint32_t serverR2Metric = 0;
    // 2 is the platform of every describable row. The rows setting 1 expect no text at all.
    std::uint32_t platformId = 2;
};

class OsDisplayText : public testing::TestWithParam<VersionCase>
{};

// Copies a row into a `WindowsVersion`, leaving `onWine` and `wineVersion` at their defaults, so
// no Wine suffix appears.
TEST_P(OsDisplayText, DescribesTheVersion)
{
    const VersionCase &row = GetParam();
    WindowsVersion version;
    version.platformId = row.platformId;
    version.major = row.major;
    version.minor = row.minor;
    version.build = row.build;
    version.productType = row.productType;
    version.edition = row.edition;
    version.suiteMask = row.suiteMask;
    version.architecture = row.architecture;
    version.servicePack = row.servicePack;
    version.serverR2Metric = row.serverR2Metric;
    EXPECT_EQ(SystemInfo::osDisplayText(version), row.expected);
}

// The architecture decides the bitness suffix: Amd64 gives ", 64-bit", Intel ", 32-bit", and
// Unknown none, as the `UnknownArchitecture` row shows.
constexpr auto x64 = ProcessorArchitecture::Amd64;
constexpr auto x86 = ProcessorArchitecture::Intel;
constexpr auto ia64 = ProcessorArchitecture::Itanium;
constexpr auto other = ProcessorArchitecture::Unknown;

// Rows with an empty expected text, such as version 4 and platform 1, are versions `osDisplayText`
// cannot describe. Windows 10 and 11 share 10.0 and differ only in build, 19045 against 22631. The
// 5.x rows carry no bitness suffix, and their edition words come from `suiteMask` instead of
// `edition`. The lambda names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(
        Versions, OsDisplayText,
        testing::Values(
                VersionCase{"Win7Ultimate", 6, 1, 7601, workstation, 1, 0, x64, u"Service Pack 1",
                            "Microsoft Windows 7 Ultimate Edition Service Pack 1 (build 7601), "
                            "64-bit"},
                VersionCase{"VistaHomePremium32", 6, 0, 6002, workstation, 3, 0, x86,
                            u"Service Pack 2",
                            "Microsoft Windows Vista Home Premium Edition Service Pack 2 (build "
                            "6002), 32-bit"},
                VersionCase{"Server2008Datacenter", 6, 0, 6001, server, 8, 0, x64, u"",
                            "Microsoft Windows Server 2008 Datacenter Edition (build 6001), "
                            "64-bit"},
                VersionCase{"Server2008R2Core", 6, 1, 7600, server, 14, 0, x64, u"",
                            "Microsoft Windows Server 2008 R2 Enterprise Edition (core "
                            "installation) (build 7600), 64-bit"},
                // The edition Wine reports for every workstation has no text: no blank is left.
                VersionCase{"Win7WineEdition", 6, 1, 7601, workstation, 0x1c, 0, x64,
                            u"Service Pack 1",
                            "Microsoft Windows 7 Service Pack 1 (build 7601), 64-bit"},
                VersionCase{"Win8", 6, 2, 9200, workstation, 0, 0, x64, u"",
                            "Microsoft Windows 8 (build 9200), 64-bit"},
                VersionCase{"Win81Enterprise", 6, 3, 9600, workstation, 4, 0, x86, u"",
                            "Microsoft Windows 8.1 Enterprise Edition (build 9600), 32-bit"},
                VersionCase{"Server2012R2", 6, 3, 9600, server, 7, 0, x64, u"",
                            "Microsoft Windows Server 2012 R2 Standard Edition (build 9600), "
                            "64-bit"},
                VersionCase{"Win10", 10, 0, 19045, workstation, 0x30, 0, x64, u"",
                            "Microsoft Windows 10 (build 19045), 64-bit"},
                VersionCase{"Win11", 10, 0, 22631, workstation, 0, 0, x64, u"",
                            "Microsoft Windows 11 (build 22631), 64-bit"},
                VersionCase{"Server2019", 10, 0, 17763, server, 0, 0, x64, u"",
                            "Microsoft Windows Server 2019 (build 17763), 64-bit"},
                VersionCase{"UnknownArchitecture", 6, 1, 7601, workstation, 0, 0, other,
                            u"Service Pack 1", "Microsoft Windows 7 Service Pack 1 (build 7601)"},
                VersionCase{"XpProfessional", 5, 1, 2600, workstation, 0, 0x100, x86,
                            u"Service Pack 3",
                            "Microsoft Windows XP Professional Service Pack 3 (build 2600)"},
                VersionCase{"XpHome", 5, 1, 2600, workstation, 0, 0x200, x86, u"",
                            "Microsoft Windows XP Home Edition (build 2600)"},
                VersionCase{"XpX64", 5, 2, 3790, workstation, 0, 0x2, x64, u"Service Pack 2",
                            "Microsoft Windows XP Professional x64 Edition Service Pack 2 (build "
                            "3790)"},
                VersionCase{"Server2003R2", 5, 2, 3790, server, 0, 0x80, x86, u"",
                            "Microsoft Windows Server 2003 R2, Datacenter Edition (build 3790)", 1},
                VersionCase{"StorageServer2003", 5, 2, 3790, server, 0, 0x2000, x86, u"",
                            "Microsoft Windows Storage Server 2003 Standard Edition (build 3790)"},
                VersionCase{"Server2003Web", 5, 2, 3790, server, 0, 0x400, x86, u"",
                            "Microsoft Windows Server 2003, Web Edition (build 3790)"},
                VersionCase{"Server2003Cluster", 5, 2, 3790, server, 0, 0x4080, x86, u"",
                            "Microsoft Windows Server 2003, Compute Cluster Edition (build 3790)"},
                VersionCase{"Server2003X64", 5, 2, 3790, server, 0, 0, x64, u"",
                            "Microsoft Windows Server 2003, Standard x64 Edition (build 3790)"},
                VersionCase{"Server2003ItaniumEnterprise", 5, 2, 3790, server, 0, 0x2, ia64, u"",
                            "Microsoft Windows Server 2003, Enterprise Edition for Itanium-based "
                            "Systems (build 3790)"},
                VersionCase{"Server2003ItaniumStandard", 5, 2, 3790, server, 0, 0, ia64, u"",
                            "Microsoft Windows Server 2003, (build 3790)"},
                VersionCase{"Win2000Professional", 5, 0, 2195, workstation, 0, 0, x86,
                            u"Service Pack 4",
                            "Microsoft Windows 2000 Professional Service Pack 4 (build 2195)"},
                VersionCase{"Win2000Advanced", 5, 0, 2195, server, 0, 0x2, x86, u"",
                            "Microsoft Windows 2000 Advanced Server (build 2195)"},
                VersionCase{"Win2000Server", 5, 0, 2195, server, 0, 0, x86, u"",
                            "Microsoft Windows 2000 Server (build 2195)"},
                VersionCase{"Nt4", 4, 0, 1381, workstation, 0, 0, x86, u"Service Pack 6a", ""},
                VersionCase{"Win98", 4, 10, 2222, workstation, 0, 0, x86, u"", "", 0, 1},
                VersionCase{"Xp64OutsideNt", 5, 1, 2600, workstation, 0, 0, x86, u"", "", 0, 1}),
        [](const testing::TestParamInfo<VersionCase> &info) { return info.param.name; });

// Wine adds ", on Wine" plus its version after the bitness. An empty Wine version leaves the bare
// ", on Wine".
TEST(OsDisplayTextOnWine, NamesWineAndItsVersion)
{
    WindowsVersion version;
    version.major = 6;
    version.minor = 1;
    version.build = 7601;
    version.servicePack = u"Service Pack 1";
    version.edition = 0x1c;
    version.architecture = x64;
    // `platformId` keeps its default, which this test relies on being describable.
    version.onWine = true;
    version.wineVersion = "8.0";
    EXPECT_EQ(SystemInfo::osDisplayText(version),
              "Microsoft Windows 7 Service Pack 1 (build 7601), 64-bit, on Wine 8.0");
    version.wineVersion.clear();
    EXPECT_EQ(SystemInfo::osDisplayText(version),
              "Microsoft Windows 7 Service Pack 1 (build 7601), 64-bit, on Wine");
}

// `getOsDisplayText` appends to the caller's text and returns true. When the version cannot be
// described it returns false and leaves the text exactly as it was.
TEST(OsDisplayTextProbe, AppendsOnlyWhenDescribable)
{
    FakeSystemInfo facts;
    facts.version.major = 6;
    facts.version.minor = 2;
    facts.version.build = 9200;
    facts.version.architecture = x64;
    std::string text = "before: ";
    // A fresh `SystemInfo` is built for each check, so a change to the fake facts is seen.
    EXPECT_TRUE(SystemInfo(facts).getOsDisplayText(text));
    EXPECT_EQ(text, "before: Microsoft Windows 8 (build 9200), 64-bit");

    // Dropping the major version to 4 makes the same facts undescribable.
    facts.version.major = 4;
    text = "unchanged";
    EXPECT_FALSE(SystemInfo(facts).getOsDisplayText(text));
    EXPECT_EQ(text, "unchanged");
}

// Two processor-time readings and the whole-percent load expected between them.
struct LoadCase
{
    const char *name;
    platform::ProcessorTimes before;
    platform::ProcessorTimes after;
    int expected;
};

class CpuUsage : public testing::TestWithParam<LoadCase>
{};

TEST_P(CpuUsage, IsTheBusyShareBetweenTwoReadings)
{
    // The readings are listed as idle, kernel, user. Busy time is the kernel plus user growth
    // minus the idle growth.
    EXPECT_EQ(SystemInfo::cpuUsage(GetParam().before, GetParam().after), GetParam().expected);
}

// Times in 100-nanosecond ticks; the kernel time includes the idle time.
INSTANTIATE_TEST_SUITE_P(
        Samples, CpuUsage,
        testing::Values(
                LoadCase{"Idle", {1000, 3000, 500}, {1000 + 5000000, 3000 + 5000000, 500}, 0},
                LoadCase{"QuarterBusy", {0, 0, 0}, {3000000, 3500000, 500000}, 24},
                LoadCase{"AllBusy", {7, 7, 7}, {7, 7 + 2000000, 7 + 3000000}, 99},
                // Counts beyond 32 bits: nothing wraps.
                LoadCase{"Beyond32Bits",
                         {0xFFFFFF00ULL, 0x1FFFFFF00ULL, 0xFFFFFF00ULL},
                         {0xFFFFFF00ULL + 1000000, 0x1FFFFFF00ULL + 2000000,
                          0xFFFFFF00ULL + 2000000},
                         74},
                LoadCase{"NoTimePassed", {10, 20, 30}, {10, 20, 30}, 0},
                LoadCase{"ReadingsOutOfOrder", {10, 20, 30}, {5, 20, 30}, 0},
                LoadCase{"FromStart", {0, 0, 0}, {800, 1000, 1000}, 59}),
        [](const testing::TestParamInfo<LoadCase> &info) { return info.param.name; });

// Leading blanks are removed while inner and trailing blanks stay. The text also ends at an
// embedded NUL, as in a fixed-size brand buffer.
TEST(CpuName, DropsLeadingBlanksOnly)
{
    EXPECT_EQ(SystemInfo::cpuName("       Intel(R) Xeon(R) CPU  "), "Intel(R) Xeon(R) CPU  ");
    EXPECT_EQ(SystemInfo::cpuName("AMD EPYC"), "AMD EPYC");
    EXPECT_EQ(SystemInfo::cpuName("        "), "");
    EXPECT_EQ(SystemInfo::cpuName(""), "");
    // The 14-character string contains a NUL after "Brand", and everything past it is dropped.
    EXPECT_EQ(SystemInfo::cpuName(std::string(" Brand\0garbage", 14)), "Brand");
}

TEST(MemoryInfo, ScalesSixtyFourBitCounts)
{
    platform::MemoryStatus status;
    status.totalPhysical = 64ULL << 30; // beyond the 32-bit fields of old records
    status.availablePhysical = 48ULL << 30;
    status.memoryLoad = 25;
    status.totalPageFile = 80ULL << 30;
    // Sizes are divided by binary units: 64 GiB is 65536 MB and 48 GiB is 48 GB, with no 32-bit
    // truncation.
    const MemoryInfo info = SystemInfo::memoryInfo(status);
    EXPECT_DOUBLE_EQ(info.totalPhysMB, 65536.0);
    EXPECT_DOUBLE_EQ(info.availPhysGB, 48.0);
    EXPECT_DOUBLE_EQ(info.memoryLoad, 25.0);
    EXPECT_DOUBLE_EQ(info.totalPageFileGB, 80.0);
}

// A drive is kept when its type is 3, or when its type is 1 but it reported a size. Removable,
// CD-ROM and unanswered type-1 drives are dropped, and the survivors are sorted by letter.
TEST(FixedDisks, KeepsFixedDrivesThatAnsweredInLetterOrder)
{
    constexpr std::uint64_t gibibyte = 1ULL << 30;
    const std::vector<platform::DriveSpace> drives{
            {u'D', 3, true, 3 * gibibyte, gibibyte},
            {u'E', 2, true, gibibyte, gibibyte},              // removable
            {u'C', 3, true, 5120 * gibibyte, 512 * gibibyte}, // 5 TiB: beyond 32 bits
            {u'F', 1, false, 0, 0},                           // no root, nothing answered
            {u'G', 1, true, gibibyte / 2, 0},                 // no root, but a volume answered
            {u'Z', 5, true, gibibyte, 0},                     // CD-ROM
    };
    const std::vector<DiskInfo> disks = SystemInfo::fixedDisks(drives);
    ASSERT_EQ(disks.size(), 3u);
    // C is listed first although it came third in the input.
    EXPECT_EQ(disks[0].driveName, u"C");
    EXPECT_DOUBLE_EQ(disks[0].totalGB, 5120.0);
    EXPECT_DOUBLE_EQ(disks[0].freeGB, 512.0);
    EXPECT_EQ(disks[1].driveName, u"D");
    // G has type 1 but answered with a size, so it is kept. Its 0.5 GiB shows sizes are
    // fractional, not rounded.
    EXPECT_EQ(disks[2].driveName, u"G");
    EXPECT_DOUBLE_EQ(disks[2].totalGB, 0.5);
}

// The date and time are separated by two blanks. Month, day and time fields are padded to two
// digits.
TEST(TimeText, KeepsEveryDigitOfTheYearAndTwoBlanks)
{
    EXPECT_EQ(SystemInfo::timeText({2010, 3, 7, 9, 5, 41}), "2010-03-07  09:05:41");
    EXPECT_EQ(SystemInfo::timeText({2026, 12, 31, 23, 59, 59}), "2026-12-31  23:59:59");
    // The year is padded to at least two digits, and a year of 7 prints "07", not "0007".
    EXPECT_EQ(SystemInfo::timeText({7, 1, 1, 0, 0, 0}), "07-01-01  00:00:00");
    // A five-digit year is printed in full, never cut to four.
    EXPECT_EQ(SystemInfo::timeText({10000, 1, 2, 3, 4, 5}), "10000-01-02  03:04:05");
}

// Bytes become upper-case two-digit hex pairs joined by '-'. No bytes give an empty string, and a
// single byte has no separator.
TEST(MacAddressText, JoinsUpperCaseHexPairs)
{
    EXPECT_EQ(SystemInfo::macAddressText({0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}),
              "00-1A-2B-3C-4D-5E");
    EXPECT_EQ(SystemInfo::macAddressText({0xff}), "FF");
    EXPECT_EQ(SystemInfo::macAddressText({}), "");
}

// The computer name, CPU and time values come from the fake's presets. Only the network facts are
// set here.
TEST(Probes, ReadTheFacts)
{
    FakeSystemInfo facts;
    facts.network = {"10.1.2.3", {2, 0xfc, 0, 0, 0, 1}};
    const SystemInfo info(facts);
    EXPECT_EQ(info.getComputerName(), u"DESK");
    EXPECT_EQ(info.getCpuName(), "Test CPU 3.0GHz");
    EXPECT_EQ(info.getIpAddress(), "10.1.2.3");
    // The leading 2 prints as "02", so each byte is zero-padded.
    EXPECT_EQ(info.getMacAddress(), "02-FC-00-00-00-01");
    EXPECT_EQ(info.getCurrentTimeText(), "2010-03-07  09:05:41");
    EXPECT_EQ(info.getStartTimeText(), "2010-03-01  08:00:00");
}

} // namespace
