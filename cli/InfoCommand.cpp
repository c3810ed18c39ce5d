/*
 * Prints the Computer Info page's figures, either as one indented JSON object or as captioned
 * lines. run first reads the processor times twice, loadInterval apart, to get the load. It then
 * gathers the other figures from a single SystemInfo built from the current machine's system
 * information and writes them in one pass. Because of the sampling, the command always takes at
 * least loadInterval.
 */
#include "InfoCommand.h"

#include "SystemInfo.h"

#include <platform/Machine.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <thread>

namespace {

// The processor load is measured over this time, as the page's refreshes would.
constexpr std::chrono::milliseconds loadInterval{500};

// Reads the bytes as UTF-8 and passes the size explicitly, so the whole string converts even if it
// holds a zero byte.
QString fromNarrow(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Figures with two decimals, as the page shows them.
double twoDecimals(double value)
{
    // Rounds by formatting to two decimals and parsing the text back. For example, 15.876 becomes
    // the text 15.88 and then the number 15.88, so the JSON carries the figure the page shows
    // rather than the full double.
    return QString::number(value, 'f', 2).toDouble();
}

} // namespace

int InfoCommand::run(CommandContext &context) const
{
    const SystemInfo info(platform::Machine::current().systemInfo());

    // cpuUsage compares two samples taken loadInterval apart. The second read must come after the
    // sleep, or there would be no interval between them.
    const platform::ProcessorTimes before = info.getCpuTimes();
    std::this_thread::sleep_for(loadInterval);
    const int cpuLoad = SystemInfo::cpuUsage(before, info.getCpuTimes());

    std::string os;
    info.getOsDisplayText(os);
    const MemoryInfo memory = info.getMemoryInfo();
    const std::vector<DiskInfo> disks = info.getFixedDisks();
    const QString computerName = QString::fromStdU16String(info.getComputerName());
    const QString cpu = fromNarrow(info.getCpuName());
    const QString ip = fromNarrow(info.getIpAddress());
    const QString mac = fromNarrow(info.getMacAddress());
    const QString currentTime = fromNarrow(info.getCurrentTimeText());
    const QString startTime = fromNarrow(info.getStartTimeText());

    if (context.json) {
        QJsonArray diskList;
        for (const DiskInfo &disk : disks) {
            diskList.append(QJsonObject{
                    {QStringLiteral("drive"), QString::fromStdU16String(disk.driveName)},
                    {QStringLiteral("totalGB"), twoDecimals(disk.totalGB)},
                    {QStringLiteral("freeGB"), twoDecimals(disk.freeGB)},
            });
        }
        const QJsonObject result{
                {QStringLiteral("computerName"), computerName},
                {QStringLiteral("os"), fromNarrow(os)},
                {QStringLiteral("cpu"), cpu},
                {QStringLiteral("cpuLoad"), cpuLoad},
                {QStringLiteral("memoryMB"), twoDecimals(memory.totalPhysMB)},
                {QStringLiteral("memoryLoad"), memory.memoryLoad},
                {QStringLiteral("disks"), diskList},
                {QStringLiteral("ip"), ip},
                {QStringLiteral("mac"), mac},
                {QStringLiteral("currentTime"), currentTime},
                {QStringLiteral("startTime"), startTime},
        };
        context.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        return ExitSuccess;
    }

    const auto line = [&](const QString &caption, const QString &value) {
        // Pads each caption to 18 characters without cutting it, so the values line up. The
        // longest fixed caption, Operating System:, has 17 characters and keeps one space before
        // its value.
        context.out << caption.leftJustified(18) << value << '\n';
    };
    line(QStringLiteral("Computer Name:"), computerName);
    line(QStringLiteral("Operating System:"), fromNarrow(os));
    line(QStringLiteral("CPU:"), cpu);
    line(QStringLiteral("CPU Usage:"), QStringLiteral("%1%").arg(cpuLoad));
    line(QStringLiteral("Memory:"), QString::asprintf("%.2fM", memory.totalPhysMB));
    line(QStringLiteral("Used Memory:"), QStringLiteral("%1%").arg(memory.memoryLoad));
    for (const DiskInfo &disk : disks) {
        line(QStringLiteral("Disk %1:").arg(QString::fromStdU16String(disk.driveName)),
             QString::asprintf("%.2fGB, %.2fGB free", disk.totalGB, disk.freeGB));
    }
    line(QStringLiteral("IP:"), ip);
    line(QStringLiteral("MAC:"), mac);
    line(QStringLiteral("Current Time:"), currentTime);
    line(QStringLiteral("Start Time:"), startTime);
    return ExitSuccess;
}
