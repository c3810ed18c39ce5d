/*
 * Turns the raw system facts into the values and texts of the computer-information page. Each get
 * method reads one fact from the held platform::SystemInfo on every call and hands it to a static
 * step of the same class, so the steps can be fed any facts. The steps keep no state. cpuUsage
 * alone needs two readings, taken by two calls of getCpuTimes. The operating-system text is built
 * in osDisplayText from the version record, helped by the name and edition lookups in the unnamed
 * namespace.
 */
#include "SystemInfo.h"

#include <platform/Text.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// The productType that marks a workstation; every other value is treated as a server.
constexpr std::uint8_t workstation = 1;

// Divisors for the figures: physical memory is shown in mebibytes and the rest in gibibytes, so
// 8589934592 bytes give 8192 MB or 8 GB.
constexpr double mebibyte = 1024.0 * 1024.0;
constexpr double gibibyte = 1024.0 * 1024.0 * 1024.0;

// Suite mask bits of the version record.
constexpr std::uint16_t suiteEnterprise = 0x2;
constexpr std::uint16_t suiteDatacenter = 0x80;
constexpr std::uint16_t suitePersonal = 0x200;
constexpr std::uint16_t suiteBlade = 0x400;
constexpr std::uint16_t suiteStorageServer = 0x2000;
constexpr std::uint16_t suiteComputeServer = 0x4000;

// The edition texts of GetProductInfo's product types.
constexpr std::array<std::pair<std::uint32_t, const char *>, 17> editions{{
        {1, "Ultimate Edition"},
        {2, "Home Basic Edition"},
        {3, "Home Premium Edition"},
        {4, "Enterprise Edition"},
        {6, "Business Edition"},
        {7, "Standard Edition"},
        {8, "Datacenter Edition"},
        {9, "Small Business Server"},
        {10, "Enterprise Edition"},
        {11, "Starter Edition"},
        {12, "Datacenter Edition (core installation)"},
        {13, "Standard Edition (core installation)"},
        {14, "Enterprise Edition (core installation)"},
        {15, "Enterprise Edition for Itanium-based Systems"},
        {17, "Web Server Edition"},
        {18, "Cluster Server Edition"},
        {25, "Small Business Server Premium Edition"},
}};

// A linear search of editions. A product type without a row, such as 5 or 16, gives the empty
// text, which osDisplayText treats as no edition.
const char *editionText(std::uint32_t productType)
{
    for (const auto &[type, text] : editions) {
        if (type == productType)
            return text;
    }
    return "";
}

// The name of a version 6 or later: the workstation's name or the server's.
std::string modernName(const platform::WindowsVersion &version)
{
    const bool isWorkstation = version.productType == workstation;
    // Version 6 minors 0 to 3 name a workstation or a server release; any other minor gives the
    // bare "Windows".
    if (version.major == 6) {
        switch (version.minor) {
        case 0:
            return isWorkstation ? "Windows Vista" : "Windows Server 2008";
        case 1:
            return isWorkstation ? "Windows 7" : "Windows Server 2008 R2";
        case 2:
            return isWorkstation ? "Windows 8" : "Windows Server 2012";
        case 3:
            return isWorkstation ? "Windows 8.1" : "Windows Server 2012 R2";
        default:
            return "Windows";
        }
    }
    if (version.major == 10 && version.minor == 0) {
        // Windows 11 and the later servers still call themselves 10.0; the build tells them.
        if (isWorkstation)
            return version.build >= 22000 ? "Windows 11" : "Windows 10";
        // Servers are told apart by build: 20348 and up is 2022, 17763 up to 20347 is 2019, and
        // lower is 2016. For example, build 19041 gives 2019.
        if (version.build >= 20348)
            return "Windows Server 2022";
        return version.build >= 17763 ? "Windows Server 2019" : "Windows Server 2016";
    }
    return "Windows";
}

// The checks run from the highest edition down, so a suite mask with both the datacenter and the
// enterprise bit gives the Datacenter text.
std::string server2003Edition(const platform::WindowsVersion &version)
{
    const std::uint16_t suite = version.suiteMask;
    switch (version.architecture) {
    case platform::ProcessorArchitecture::Itanium:
        if (suite & suiteDatacenter)
            return "Datacenter Edition for Itanium-based Systems";
        if (suite & suiteEnterprise)
            return "Enterprise Edition for Itanium-based Systems";
        // An Itanium system with neither bit gets the empty text, and osDisplayText then appends
        // no edition.
        return "";
    case platform::ProcessorArchitecture::Amd64:
        if (suite & suiteDatacenter)
            return "Datacenter x64 Edition";
        if (suite & suiteEnterprise)
            return "Enterprise x64 Edition";
        return "Standard x64 Edition";
    default:
        if (suite & suiteComputeServer)
            return "Compute Cluster Edition";
        if (suite & suiteDatacenter)
            return "Datacenter Edition";
        if (suite & suiteEnterprise)
            return "Enterprise Edition";
        if (suite & suiteBlade)
            return "Web Edition";
        return "Standard Edition";
    }
}

} // namespace

// Keeps a reference only; nothing is read until a get method is called.
SystemInfo::SystemInfo(const platform::SystemInfo &facts)
    : m_facts(facts)
{}

MemoryInfo SystemInfo::getMemoryInfo() const
{
    return memoryInfo(m_facts.memoryStatus());
}

std::u16string SystemInfo::getComputerName() const
{
    return m_facts.computerName();
}

std::string SystemInfo::getIpAddress() const
{
    return m_facts.networkAddresses().ipv4;
}

std::string SystemInfo::getMacAddress() const
{
    return macAddressText(m_facts.networkAddresses().hardwareAddress);
}

bool SystemInfo::getOsDisplayText(std::string &text) const
{
    // The text is built into a local first, so the caller's text stays as it was when the version
    // cannot be described.
    const std::string description = osDisplayText(m_facts.windowsVersion());
    if (description.empty())
        return false;
    text += description;
    return true;
}

std::string SystemInfo::getCurrentTimeText() const
{
    return timeText(m_facts.currentTime());
}

std::string SystemInfo::getStartTimeText() const
{
    return timeText(m_facts.bootTime());
}

platform::ProcessorTimes SystemInfo::getCpuTimes() const
{
    return m_facts.processorTimes();
}

std::string SystemInfo::getCpuName() const
{
    return cpuName(m_facts.processorBrand());
}

std::vector<DiskInfo> SystemInfo::getFixedDisks() const
{
    return fixedDisks(m_facts.driveSpaces());
}

std::string SystemInfo::osDisplayText(const platform::WindowsVersion &version)
{
    // Only platformId 2 with a major above 4 is described. Anything else returns empty, which
    // getOsDisplayText reports as false.
    if (version.platformId != 2 || version.major <= 4)
        return {};

    std::string text = "Microsoft ";
    const bool isWorkstation = version.productType == workstation;
    if (version.major >= 6) {
        text += modernName(version);
        // No blank is left behind when the edition is one without a text (Wine reports
        // "Ultimate N" for every workstation).
        const std::string edition = editionText(version.edition);
        if (!edition.empty())
            text += ' ' + edition;
    } else if (version.major == 5 && version.minor == 2) {
        // On 5.2 only servers get an edition, and XP x64 clears it again. For example, an x86
        // server with a nonzero serverR2Metric and the enterprise bit gives "Microsoft Windows
        // Server 2003 R2, Enterprise Edition". The comma ends the base name, and the edition
        // brings its own blank.
        bool withEdition = !isWorkstation;
        if (version.serverR2Metric != 0) {
            text += "Windows Server 2003 R2,";
        } else if (version.suiteMask & suiteStorageServer) {
            text += "Windows Storage Server 2003";
        } else if (isWorkstation &&
                   version.architecture == platform::ProcessorArchitecture::Amd64) {
            text += "Windows XP Professional x64 Edition";
            withEdition = false;
        } else {
            text += "Windows Server 2003,";
        }
        if (withEdition) {
            const std::string edition = server2003Edition(version);
            if (!edition.empty())
                text += ' ' + edition;
        }
    } else if (version.major == 5 && version.minor == 1) {
        text += "Windows XP ";
        // The personal suite bit tells Home Edition from Professional.
        text += (version.suiteMask & suitePersonal) ? "Home Edition" : "Professional";
    } else if (version.major == 5 && version.minor == 0) {
        text += "Windows 2000 ";
        if (isWorkstation)
            text += "Professional";
        else if (version.suiteMask & suiteDatacenter)
            text += "Datacenter Server";
        else if (version.suiteMask & suiteEnterprise)
            text += "Advanced Server";
        else
            text += "Server";
    } else {
        text += "Windows";
    }

    // Every described version gets the service pack and the build. Build 2600 with "Service Pack
    // 3" adds " Service Pack 3 (build 2600)".
    if (!version.servicePack.empty())
        text += ' ' + platform::toUtf8(version.servicePack);
    text += " (build " + std::to_string(version.build) + ')';
    // The bitness is added only from version 6 on, and only for Amd64 or Intel; other
    // architectures add nothing.
    if (version.major >= 6) {
        if (version.architecture == platform::ProcessorArchitecture::Amd64)
            text += ", 64-bit";
        else if (version.architecture == platform::ProcessorArchitecture::Intel)
            text += ", 32-bit";
    }
    if (version.onWine) {
        text += ", on Wine";
        // An unknown Wine version leaves ", on Wine" alone, with no trailing blank.
        if (!version.wineVersion.empty())
            text += ' ' + version.wineVersion;
    }
    return text;
}

int SystemInfo::cpuUsage(const platform::ProcessorTimes &before,
                         const platform::ProcessorTimes &after)
{
    // A counter that went backwards makes the pair unusable. The method returns 0 rather than a
    // wrapped unsigned difference.
    if (after.idle < before.idle || after.kernel < before.kernel || after.user < before.user)
        return 0;
    const std::uint64_t idle = after.idle - before.idle;
    // Idle time is counted inside total, so busy is total minus idle, and an idle time above total
    // is rejected.
    const std::uint64_t total = (after.kernel - before.kernel) + (after.user - before.user);
    if (total == 0 || idle > total)
        return 0;
    const std::uint64_t busy = total - idle;
    // The half added to the divisor and the truncating cast keep the result below the exact share
    // and below 100. For example, busy 300 of total 1000 gives 300 * 100 / 1000.5 = 29.98,
    // returned as 29.
    return static_cast<int>(static_cast<double>(busy) * 100.0 / (static_cast<double>(total) + 0.5));
}

std::string SystemInfo::cpuName(const std::string &brand)
{
    // With no NUL, find gives npos and substr keeps the whole text.
    std::string name = brand.substr(0, brand.find('\0'));
    // Only leading blanks are removed; trailing ones stay. An all-blank text becomes empty,
    // because find_first_not_of gives npos and erase then removes to the end.
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

MemoryInfo SystemInfo::memoryInfo(const platform::MemoryStatus &status)
{
    MemoryInfo info;
    info.totalPhysMB = static_cast<double>(status.totalPhysical) / mebibyte;
    info.availPhysGB = static_cast<double>(status.availablePhysical) / gibibyte;
    info.memoryLoad = status.memoryLoad;
    info.totalVirtualGB = static_cast<double>(status.totalVirtual) / gibibyte;
    info.availVirtualGB = static_cast<double>(status.availableVirtual) / gibibyte;
    info.totalPageFileGB = static_cast<double>(status.totalPageFile) / gibibyte;
    info.availPageFileGB = static_cast<double>(status.availablePageFile) / gibibyte;
    return info;
}

std::vector<DiskInfo> SystemInfo::fixedDisks(const std::vector<platform::DriveSpace> &drives)
{
    constexpr std::uint32_t noRootDirectory = 1;
    constexpr std::uint32_t fixed = 3;
    std::vector<platform::DriveSpace> chosen;
    for (const platform::DriveSpace &drive : drives) {
        const bool isLetter = drive.letter >= u'A' && drive.letter <= u'Z';
        if (isLetter && drive.sizeKnown &&
            (drive.driveType == fixed || drive.driveType == noRootDirectory))
            chosen.push_back(drive);
    }
    // stable_sort keeps the input order of two drives with the same letter. Drives D, Z, C come
    // out as C, D, Z.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto &a, const auto &b) { return a.letter < b.letter; });
    std::vector<DiskInfo> disks;
    for (const platform::DriveSpace &drive : chosen) {
        // The name is the letter alone and the sizes are in gibibytes: 536870912000 total bytes
        // give 500 GB.
        disks.push_back({std::u16string(1, drive.letter),
                         static_cast<double>(drive.totalBytes) / gibibyte,
                         static_cast<double>(drive.freeBytes) / gibibyte});
    }
    return disks;
}

std::string SystemInfo::timeText(const platform::LocalTime &time)
{
    std::array<char, 96> text{};
    // %.2d pads each field to at least two digits and leaves longer ones whole, so the year keeps
    // all its digits. Six int fields and the separators fit well inside 96 chars.
    std::snprintf(text.data(), text.size(), "%.2d-%.2d-%.2d  %.2d:%.2d:%.2d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return text.data();
}

std::string SystemInfo::macAddressText(const std::vector<std::uint8_t> &address)
{
    std::string text;
    for (std::size_t index = 0; index < address.size(); ++index) {
        std::array<char, 4> digits{};
        // The byte is widened to int for %.2X; two digits and the NUL fit in four chars.
        std::snprintf(digits.data(), digits.size(), "%.2X", address[index]);
        text += digits.data();
        // A dash goes between bytes only, never after the last one; an empty address gives an
        // empty text.
        if (index + 1 < address.size())
            text += '-';
    }
    return text;
}
