/*
 * Runs nimbra's info command on a test prefix and checks the JSON against the host's own figures
 * from /proc and statvfs, and checks the text for each of its captions.
 */
#include "CommandLine.h"

#include "TestPrefix.h"
#include <NimbraCommand.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <fstream>
#include <sstream>

#include <sys/statvfs.h>

namespace {

// The value of the first line of a /proc file that starts with name, after its ":".
QString procField(const char *file, const QString &name)
{
    // The first line beginning with name wins; a missing file or no such line gives an empty
    // string.
    std::ifstream stream(file);
    std::string line;
    while (std::getline(stream, line)) {
        const QString text = QString::fromStdString(line);
        // section(':', 1) keeps everything after the first colon, e.g. "MemTotal:   16384 kB"
        // gives "16384 kB".
        if (text.startsWith(name))
            return text.section(':', 1).trimmed();
    }
    return {};
}

// A year of at least four digits, and two spaces between the date and the time.
const QRegularExpression timeText(R"(^\d{4,}-\d\d-\d\d  \d\d:\d\d:\d\d$)");

TEST(InfoCommand, JsonHasTheHostsFigures)
{
    TestPrefix prefix;
    const CommandResult result = runNimbra(prefix, {"--json", "info"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonObject info = QJsonDocument::fromJson(result.out.toUtf8()).object();

    for (const char *field : {"computerName", "os", "cpu", "cpuLoad", "memoryMB", "memoryLoad",
                              "disks", "ip", "mac", "currentTime", "startTime"})
        EXPECT_TRUE(info.contains(field)) << field;
    EXPECT_TRUE(info["os"].toString().startsWith("Microsoft Windows"));
    EXPECT_TRUE(info["os"].toString().contains(", on Wine"));
    const QString modelName = procField("/proc/cpuinfo", "model name");
    // Hosts whose /proc/cpuinfo has no model name line skip the processor check.
    if (!modelName.isEmpty()) {
        EXPECT_EQ(info["cpu"].toString(), modelName);
    }
    // The first word of e.g. "16384 kB" is the size in KiB, so dividing by 1024 gives MiB to
    // within 0.01.
    const double memTotalKiB = procField("/proc/meminfo", "MemTotal").section(' ', 0, 0).toDouble();
    EXPECT_NEAR(info["memoryMB"].toDouble(), memTotalKiB / 1024.0, 0.01);
    EXPECT_GE(info["cpuLoad"].toInt(), 0);
    EXPECT_LE(info["cpuLoad"].toInt(), 100);
    EXPECT_TRUE(timeText.match(info["currentTime"].toString()).hasMatch());
    EXPECT_TRUE(timeText.match(info["startTime"].toString()).hasMatch());
    // The fixed-width layout makes string order match time order.
    EXPECT_LE(info["startTime"].toString(), info["currentTime"].toString());

    struct statvfs volume
    {};
    ASSERT_EQ(::statvfs((prefix.path() + "/drive_c").c_str(), &volume), 0);
    // Blocks times fragment size in bytes, divided by 2^30, for the file system holding drive_c.
    const double totalGB = double(volume.f_blocks) * double(volume.f_frsize) / (1 << 30);
    const QJsonArray disks = info["disks"].toArray();
    ASSERT_FALSE(disks.isEmpty());
    EXPECT_EQ(disks[0].toObject()["drive"].toString(), "C");
    EXPECT_NEAR(disks[0].toObject()["totalGB"].toDouble(), totalGB, 0.01);
}

TEST(InfoCommand, TextShowsThePagesCaptions)
{
    TestPrefix prefix;
    const CommandResult result = runNimbra(prefix, {"info"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // Each caption must appear somewhere in the text output.
    for (const char *caption :
         {"Computer Name:", "Operating System:", "CPU:", "CPU Usage:", "Memory:", "Disk C:", "IP:",
          "MAC:", "Current Time:", "Start Time:"})
        EXPECT_TRUE(result.out.contains(QLatin1String(caption))) << caption;
}

} // namespace
