/*
 * Checks the prefix's version and computer name as this code reads them against what Wine itself
 * tells a Windows program. A test-only probe runs under Wine in a private copy of the wineboot
 * prefix and prints `name=value` lines. The printed values are collected into a map and compared
 * field by field with a prefix machine opened on the same copy. The probe must run first and the
 * Wine server must be idle before the machine reads the copy's registry.
 */
#include "PrefixSystemInfo.h"

#include "WinePrefixCopy.h"
#include "WineProcess.h"

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>
#include <platform/SystemInfo.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <QMap>

#include <cstdlib>

using namespace platform;

namespace {

// What VersionProbe.exe printed on a copy of the test run's wineboot prefix (Wine runs in the
// copy, never in the prefix other tests copy): name=value per line.
QMap<QString, QString> askWine(const WinePrefixCopy &prefix)
{
    // The probe path is fixed when the test is built.
    const ProcessOutput output = runInPrefix(QString::fromStdString(prefix.path()), "wine",
                                             {QStringLiteral(NIMBRA_VERSION_PROBE)});
    // Waits for the Wine server to finish, so its registry writes are on disk before the prefix is
    // read.
    prefix.waitForServer();
    QMap<QString, QString> values;
    // A failed probe gives an empty map, which the test reports as "did not run".
    if (output.status != 0)
        return values;
    for (const QString &line : output.out.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Only lines with a non-empty name before the first `=` are kept. Trimming drops the
        // carriage returns of Wine's console output.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1).trimmed());
    }
    return values;
}

// Our reading of the prefix's version and name is what Wine tells its own programs.
TEST(SystemInfoInterop, VersionAndNameAsWineTellsThem)
{
    // A missing prefix variable is a failure, not a skip. Skips come only from the copy's own
    // reason.
    ASSERT_TRUE(std::getenv("NIMBRA_WINE_PREFIX")) << "NIMBRA_WINE_PREFIX is not set";
    const WinePrefixCopy prefix;
    if (!prefix.skipReason().empty())
        GTEST_SKIP() << prefix.skipReason();
    ASSERT_TRUE(prefix.ready()) << prefix.failure();
    const QMap<QString, QString> wine = askWine(prefix);
    ASSERT_FALSE(wine.isEmpty()) << "VersionProbe.exe did not run";

    const std::unique_ptr<Machine> machine = openPrefixMachine(prefix.path(), nullptr);
    ASSERT_TRUE(machine);
    const WindowsVersion version = machine->systemInfo().windowsVersion();
    // Reading a key the probe did not print yields an empty string, so a missing line fails the
    // comparison instead of throwing.
    EXPECT_EQ(QString::number(version.platformId), wine["platform"]);
    EXPECT_EQ(QString::number(version.major), wine["major"]);
    EXPECT_EQ(QString::number(version.minor), wine["minor"]);
    EXPECT_EQ(QString::number(version.build), wine["build"]);
    EXPECT_EQ(QString::fromStdU16String(version.servicePack), wine["servicePack"]);
    EXPECT_EQ(QString::number(version.servicePackMajor), wine["servicePackMajor"]);
    EXPECT_EQ(QString::number(version.servicePackMinor), wine["servicePackMinor"]);
    EXPECT_EQ(QString::number(version.productType), wine["productType"]);
    EXPECT_EQ(QString::number(version.edition), wine["edition"]);
    // The enum is compared by its numeric value, the form Wine prints for the native architecture.
    EXPECT_EQ(QString::number(static_cast<int>(version.architecture)), wine["architecture"]);
    EXPECT_EQ(QString::fromStdString(version.wineVersion), wine["wine"]);
    EXPECT_EQ(QString::fromStdU16String(machine->systemInfo().computerName()),
              wine["computerName"]);
}

} // namespace
