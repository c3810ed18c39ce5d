/*
 * Tests the top-level behaviour of the command-line program: usage errors, version and help, an
 * unusable prefix, and the `machine` report in text and JSON form. The local `run` calls the
 * program without a fixture prefix. Only the last two tests build a `TestPrefix` and pass its path
 * with `--prefix`.
 */
#include <CommandLine.h>

#include <NimbraCommand.h>
#include <RegistryFiles.h>
#include <TestPrefix.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

CommandResult run(const QStringList &arguments)
{
    return runNimbra(arguments);
}

} // namespace

TEST(CommandLine, UsageErrorsExitWithTwoAndExplainOnStandardError)
{
    // Covers no arguments, an unknown command, an unknown option and `--prefix` without its value.
    const QStringList cases[] = {
            {},
            {QStringLiteral("no-such-command")},
            {QStringLiteral("machine"), QStringLiteral("--no-such-option")},
            {QStringLiteral("--prefix")},
    };
    for (const QStringList &arguments : cases) {
        const CommandResult result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        // Usage errors write nothing to standard output, only a `nimbra: ` line on standard error.
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("nimbra: "))) << result.err.toStdString();
    }
}

TEST(CommandLine, VersionAndHelp)
{
    const CommandResult version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    // The version output must match exactly, including the trailing newline.
    EXPECT_EQ(version.out, QStringLiteral("Nimbra Cleaner 6.6\n"));

    const CommandResult help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("machine")));
}

TEST(CommandLine, AnUnusablePrefixExitsWithOne)
{
    const CommandResult result =
            run({QStringLiteral("--prefix"), QStringLiteral("/nonexistent/prefix"),
                 QStringLiteral("machine")});
    EXPECT_EQ(result.status, 1);
    // The error message must name the prefix path that could not be used.
    EXPECT_TRUE(result.err.contains(QStringLiteral("/nonexistent/prefix")));
}

TEST(CommandLine, MachineShowsPrefixUserAndDrivesInBothForms)
{
    TestPrefix prefix;
    const QString path = QString::fromStdString(prefix.path());
    const QString user = QString::fromStdString(prefix.userName());

    const CommandResult text = run({QStringLiteral("machine"), QStringLiteral("--prefix"), path});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Prefix:       ") + path));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Windows user: ") + user));
    // The text form pads the labels, so the exact spacing is part of what is checked.
    EXPECT_TRUE(text.out.contains(QStringLiteral("  C:  fixed")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("  Z:  fixed")));

    const CommandResult json = run({QStringLiteral("--json"), QStringLiteral("--prefix"), path,
                                    QStringLiteral("machine")});
    ASSERT_EQ(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(object.value(QStringLiteral("prefix")).toString(), path);
    EXPECT_EQ(object.value(QStringLiteral("user")).toString(), user);
    const QJsonArray drives = object.value(QStringLiteral("drives")).toArray();
    // A fresh prefix has exactly two drives, C and Z. C is backed by a `drive_c` folder and Z by
    // the host root `/`.
    ASSERT_EQ(drives.size(), 2);
    EXPECT_EQ(drives.at(0).toObject().value(QStringLiteral("letter")).toString(),
              QStringLiteral("C"));
    EXPECT_EQ(drives.at(0).toObject().value(QStringLiteral("type")).toString(),
              QStringLiteral("fixed"));
    EXPECT_TRUE(drives.at(0)
                        .toObject()
                        .value(QStringLiteral("hostFolder"))
                        .toString()
                        .endsWith(QStringLiteral("drive_c")));
    EXPECT_EQ(drives.at(1).toObject().value(QStringLiteral("hostFolder")).toString(),
              QStringLiteral("/"));
}

TEST(CommandLine, MachineShowsDriveTypesFromWineDriveSettings)
{
    TestPrefix prefix;
    prefix.makeTopFolder("cdrom");
    prefix.linkDrive('d', prefix.path() + "/cdrom");
    // The `d:` value under the Wine `Drives` key sets D's type to `cdrom`.
    prefix.writeTopFile("system.reg",
                        machineRegistryFile("\n"
                                            "[Software\\\\Wine\\\\Drives] 1700000000\n"
                                            "#time=1da1b2c3d4e5f60\n"
                                            "\"d:\"=\"cdrom\"\n"));
    const CommandResult text =
            run({QStringLiteral("--prefix"), QString::fromStdString(prefix.path()),
                 QStringLiteral("machine")});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("  D:  cdrom"))) << text.out.toStdString();
    // C has no entry in the key and still reports as `fixed`.
    EXPECT_TRUE(text.out.contains(QStringLiteral("  C:  fixed")));
}
