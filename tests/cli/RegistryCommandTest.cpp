/*
 * Runs nimbra's registry commands against test prefixes whose hive files are written directly. It
 * checks listing, JSON output, export and import, set and delete, and how each one fails.
 * sampleKeys is the hive text most tests share, and sampleValueLines is how a plain query prints
 * its values. Two parameterized suites run several commands over a hive with a looping link key
 * and over hives that are cut off or filled with other bytes. They check that nothing is reached
 * through the link, that damage is reported with file and line, and that hive files stay as they
 * were. Writes are also checked to refuse a hive with a second hard link and input that never
 * ends.
 */
#include <CommandLine.h>

#include <NimbraCommand.h>
#include <RegistryFiles.h>
#include <TemporaryDataHome.h>
#include <TestPrefix.h>

#include <reg_file/RegFile.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Hive text for HKCU\Software\Q: one value of each kind read back below, an empty subkey, and a
// value two levels down under Sub\Deep, with backslashes in key names doubled. The hex(b) bytes
// are little-endian, so they read as 0x123456789, and dword 0000002a is 42.
const std::string sampleKeys = "\n[Software\\\\Q]\n"
                               "@=\"def\"\n"
                               "\"dw\"=dword:0000002a\n"
                               "\"str\"=\"hello world\"\n"
                               "\"multi\"=str(7):\"a\\0b\\0\"\n"
                               "\"bin\"=hex:01,02,ff\n"
                               "\"q\"=hex(b):89,67,45,23,01,00,00,00\n"
                               "\"drv\"=hex(ffff0007):03,00,00,00\n"
                               "\n[Software\\\\Q\\\\Empty]\n"
                               "\n[Software\\\\Q\\\\Sub\\\\Deep]\n"
                               "\"x\"=\"y\"\n";

// Values print sorted by name with the default value first as (Default), not in hive order. A type
// with no name shows as hex, as drv does, and a multi string joins its parts with a literal \0.
const QString sampleValueLines = "    (Default)    REG_SZ    def\n"
                                 "    bin    REG_BINARY    0102FF\n"
                                 "    drv    0xffff0007    03000000\n"
                                 "    dw    REG_DWORD    0x2a\n"
                                 "    multi    REG_MULTI_SZ    a\\0b\n"
                                 "    q    REG_QWORD    0x123456789\n"
                                 "    str    REG_SZ    hello world\n";

// Fixture giving each test a temporary folder for .reg files and a run helper; the parameterized
// suites below reuse it.
class RegistryCommand : public testing::Test
{
protected:
    // Runs nimbra with the given prefix selected; every test goes through it.
    CommandResult run(const TestPrefix &prefix, const QStringList &arguments) const
    {
        return runNimbra(prefix, arguments);
    }

    // Path of a named file in the fixture's temporary folder, used for .reg files going in and
    // out.
    QString file(const QString &name) const { return m_files.filePath(name); }

    // Writes the bytes to the path. Because the ASSERT sits inside a void helper, a failed open
    // ends only this helper, not the calling test.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_files;
};

TEST_F(RegistryCommand, QueryShowsValuesAndSubkeysAsRegQueryDoes)
{
    TestPrefix prefix;
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));

    const CommandResult plain = run(prefix, {"registry", "query", "HKCU\\Software\\Q"});
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    // A plain query prints one block with the key's values, then lists the direct subkeys by full
    // name without their contents.
    EXPECT_EQ(plain.out, "\nHKEY_CURRENT_USER\\Software\\Q\n" + sampleValueLines +
                                 "\nHKEY_CURRENT_USER\\Software\\Q\\Empty\n"
                                 "HKEY_CURRENT_USER\\Software\\Q\\Sub\n");

    // Hive names match regardless of case and are printed in full. With --recursive each key gets
    // its own block: a key without values prints only its header, and a key with values ends with
    // a blank line.
    const CommandResult recursive =
            run(prefix, {"registry", "query", "hkey_current_user\\Software\\Q", "--recursive"});
    ASSERT_EQ(recursive.status, 0) << recursive.err.toStdString();
    EXPECT_EQ(recursive.out, "\nHKEY_CURRENT_USER\\Software\\Q\n" + sampleValueLines +
                                     "\nHKEY_CURRENT_USER\\Software\\Q\\Empty\n"
                                     "\nHKEY_CURRENT_USER\\Software\\Q\\Sub\n"
                                     "\nHKEY_CURRENT_USER\\Software\\Q\\Sub\\Deep\n"
                                     "    x    REG_SZ    y\n\n");

    // The key asked for shows no block of its own when it has no values.
    EXPECT_EQ(run(prefix, {"registry", "query", "HKCU\\Software\\Q\\Sub"}).out,
              "\nHKEY_CURRENT_USER\\Software\\Q\\Sub\\Deep\n");
    // With --recursive the same key goes on to show Deep's value.
    EXPECT_EQ(run(prefix, {"registry", "query", "HKCU\\Software\\Q\\Sub", "--recursive"}).out,
              "\nHKEY_CURRENT_USER\\Software\\Q\\Sub\\Deep\n    x    REG_SZ    y\n\n");

    // A missing key fails with status 1, prints nothing to standard output, and names the key in
    // full on standard error.
    const CommandResult missing = run(prefix, {"registry", "query", "HKCU\\Software\\Missing"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains("HKEY_CURRENT_USER\\Software\\Missing"));
}

TEST_F(RegistryCommand, QueryGivesTypedDataAsJson)
{
    TestPrefix prefix;
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    const CommandResult result =
            run(prefix, {"--json", "registry", "query", "HKCU\\Software\\Q", "--recursive"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QJsonObject top = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(top.value("key").toString(), "HKEY_CURRENT_USER\\Software\\Q");
    // Values are keyed by name for lookup; the default value has the empty name.
    QJsonObject values;
    for (const QJsonValue &value : top.value("values").toArray())
        values.insert(value.toObject().value("name").toString(), value.toObject());
    EXPECT_EQ(values.value("").toObject().value("data"), QJsonValue("def"));
    EXPECT_EQ(values.value("dw").toObject().value("type"), QJsonValue("REG_DWORD"));
    // DWORD and QWORD data come as JSON numbers, multi strings as arrays, and binary data as a hex
    // string.
    EXPECT_EQ(values.value("dw").toObject().value("data"), QJsonValue(42));
    EXPECT_EQ(values.value("q").toObject().value("data"), QJsonValue(qint64(0x123456789)));
    EXPECT_EQ(values.value("multi").toObject().value("data"), QJsonArray({"a", "b"}));
    EXPECT_EQ(values.value("bin").toObject().value("data"), QJsonValue("0102FF"));
    const QJsonArray subkeys = top.value("subkeys").toArray();
    // Recursive JSON nests each subkey as an object with its own key and subkeys, in name order,
    // so Sub follows Empty.
    ASSERT_EQ(subkeys.size(), 2);
    const QJsonObject sub = subkeys.at(1).toObject();
    EXPECT_EQ(sub.value("key").toString(), "HKEY_CURRENT_USER\\Software\\Q\\Sub");
    EXPECT_EQ(sub.value("subkeys").toArray().at(0).toObject().value("key").toString(),
              "HKEY_CURRENT_USER\\Software\\Q\\Sub\\Deep");

    // Without --recursive, subkeys are bare names.
    const CommandResult plain = run(prefix, {"--json", "registry", "query", "HKCU\\Software\\Q"});
    EXPECT_EQ(QJsonDocument::fromJson(plain.out.toUtf8()).object().value("subkeys"),
              QJsonArray({"Empty", "Sub"}));
}

TEST_F(RegistryCommand, AnExportImportedIntoAnotherPrefixGivesTheSameKeys)
{
    TestPrefix source;
    source.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    const CommandResult exported =
            run(source, {"registry", "export", "HKCU\\Software\\Q", file("q.reg")});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    // The 4 keys are Q, Empty, Sub and Deep, counted even though Empty and Sub hold no values; the
    // 8 values are Q's seven plus x in Deep.
    EXPECT_EQ(exported.out, "Exported HKEY_CURRENT_USER\\Software\\Q to " + file("q.reg") +
                                    " (4 keys, 8 values)\n");
    QFile written(file("q.reg"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The exported file must open with these eight bytes.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xff\xfeW\0i\0n\0", 8)));

    TestPrefix target;
    const CommandResult imported = run(target, {"registry", "import", file("q.reg")});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    // The 12 changes are the export's 4 keys and 8 values applied to an empty prefix.
    EXPECT_EQ(imported.out, "Imported " + file("q.reg") + " (12 changes)\n");

    const QStringList query = {"registry", "query", "HKCU\\Software\\Q", "--recursive"};
    // The target's listing matches the source's, and exporting from the target reproduces the
    // first file byte for byte, so the round trip loses nothing.
    EXPECT_EQ(run(target, query).out, run(source, query).out);
    ASSERT_EQ(run(target, {"registry", "export", "HKCU\\Software\\Q", file("again.reg")}).status,
              0);
    QFile again(file("again.reg"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

TEST_F(RegistryCommand, ImportRefusesABadFileWholeWithItsLine)
{
    TestPrefix prefix;
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    const std::string before = prefix.readTopFile("user.reg");
    const std::pair<QByteArray, QString> files[] = {
            {"Windows Registry Editor Version 5.00\r\n\r\n"
             "[HKEY_CURRENT_USER\\Software\\Q]\r\n"
             "\"dw\"=-\r\n"
             "[-HKEY_CURRENT_USER\\Software\\Q\\Sub]\r\n"
             "[HKEY_CURRENT_USER\\Software\\Q\\Other]\r\n"
             "\"path\"=\"C:\\Temp\"\r\n",
             ":7: unknown escape"},
            {"Windows Registry Editor Version 5.00\r\n\r\n"
             "[-HKEY_CURRENT_USER\\Software\\Q]\r\n"
             "[HKEY_USERS\\Nobody\\Software]\r\n",
             ":4: there is no user"},
            {"REGEDIT5\r\n", ":1: not a registration file"},
    };
    for (const auto &[bytes, words] : files) {
        writeFile(file("bad.reg"), bytes);
        const CommandResult result = run(prefix, {"registry", "import", file("bad.reg")});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.startsWith("nimbra: " + file("bad.reg") + words))
                << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("nothing was changed"));
        EXPECT_EQ(prefix.readTopFile("user.reg"), before);
    }
    // A file that cannot be read also fails with status 1.
    const CommandResult missing = run(prefix, {"registry", "import", file("missing.reg")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("cannot read")) << missing.err.toStdString();
}

TEST_F(RegistryCommand, SetsAndDeletesValuesAndKeys)
{
    TestPrefix prefix;
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    const QString q = "HKEY_CURRENT_USER\\Software\\Q";

    // The key is created together with its missing parent New, and quotes and backslashes in the
    // data are stored and shown as given.
    const CommandResult set = run(prefix, {"registry", "set", "HKCU\\Software\\Q\\New\\Deep",
                                           "name", "a \"quoted\" \\ text"});
    ASSERT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_EQ(set.out, "Stored name in " + q + "\\New\\Deep\n");
    EXPECT_EQ(run(prefix, {"registry", "query", q + "\\New\\Deep"}).out,
              "\n" + q + "\\New\\Deep\n    name    REG_SZ    a \"quoted\" \\ text\n\n");
    // Without a hive name a key lies under HKEY_LOCAL_MACHINE.
    ASSERT_EQ(run(prefix, {"registry", "set", "Software\\Vendor", "", "default"}).status, 0);
    EXPECT_EQ(run(prefix, {"registry", "query", "HKLM\\Software\\Vendor"}).out,
              "\nHKEY_LOCAL_MACHINE\\Software\\Vendor\n    (Default)    REG_SZ    default\n\n");

    // Deleting by the empty name removes the default value; deleting with no name removes a key
    // together with its subkeys.
    EXPECT_EQ(run(prefix, {"registry", "delete", q, "dw"}).status, 0);
    EXPECT_EQ(run(prefix, {"registry", "delete", q, ""}).status, 0);
    const CommandResult sub = run(prefix, {"registry", "delete", q + "\\Sub"});
    EXPECT_EQ(sub.status, 0);
    EXPECT_EQ(sub.out, "Deleted " + q + "\\Sub\n");
    // What remains are Q's other five values and the subkeys Empty and New; Sub is gone.
    EXPECT_EQ(run(prefix, {"registry", "query", q}).out,
              "\n" + q +
                      "\n"
                      "    bin    REG_BINARY    0102FF\n"
                      "    drv    0xffff0007    03000000\n"
                      "    multi    REG_MULTI_SZ    a\\0b\n"
                      "    q    REG_QWORD    0x123456789\n"
                      "    str    REG_SZ    hello world\n\n" +
                      q + "\\Empty\n" + q + "\\New\n");

    // These run after the deletes above, so dw and Sub no longer exist; a bare hive name is
    // refused as a root key.
    const std::pair<QStringList, QString> failures[] = {
            {{"registry", "delete", q, "dw"}, "there is no value dw"},
            {{"registry", "delete", q + "\\Sub"}, "there is no key"},
            {{"registry", "delete", "HKCU"}, "root key"},
    };
    for (const auto &[arguments, words] : failures) {
        const CommandResult result = run(prefix, arguments);
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(words)) << result.err.toStdString();
    }
    // Deleting Q itself removes it from the hive file, leaving no trace of its name.
    ASSERT_EQ(run(prefix, {"registry", "delete", q}).status, 0);
    EXPECT_EQ(run(prefix, {"registry", "query", q}).status, 1);
    EXPECT_EQ(prefix.readTopFile("user.reg").find("Software\\\\Q"), std::string::npos);
}

TEST_F(RegistryCommand, WritesFailWithTheReasonWhenTheRegistryCannotBeChanged)
{
    TestPrefix prefix;
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    // A second name of a hive: replacing the file would cut it off from that name.
    const std::string hive = prefix.path() + "/user.reg";
    // The hard link gives user.reg a second name. Every write below must then fail, name the file,
    // and leave its contents as they were.
    ASSERT_EQ(::link(hive.c_str(), (hive + ".second-name").c_str()), 0);
    const std::string before = prefix.readTopFile("user.reg");
    // ok.reg is a valid file, so its import fails only because of the hive.
    writeFile(file("ok.reg"), "Windows Registry Editor Version 5.00\r\n\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Q]\r\n\"dw\"=-\r\n");
    const QStringList writes[] = {
            {"registry", "set", "HKCU\\Software\\Q", "v", "x"},
            {"registry", "delete", "HKCU\\Software\\Q", "dw"},
            {"registry", "delete", "HKCU\\Software\\Q"},
            {"registry", "import", file("ok.reg")},
    };
    for (const QStringList &arguments : writes) {
        const CommandResult result = run(prefix, arguments);
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("cannot change the registry")) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("user.reg")) << result.err.toStdString();
    }
    EXPECT_EQ(prefix.readTopFile("user.reg"), before);
    // Reading goes on.
    EXPECT_EQ(run(prefix, {"registry", "query", "HKCU\\Software\\Q\\Sub\\Deep"}).status, 0);
}

// Wine's form of a link key: "#link" and the target as UTF-16 in "SymbolicLinkValue".
std::string linkKey(const std::string &path, std::u16string_view target)
{
    std::string hex;
    for (const char16_t unit : target) {
        char bytes[8];
        // Each UTF-16 unit becomes its low byte and then its high byte in hex, so a backslash,
        // unit 0x5c, gives "5c,00", and units are joined by commas.
        std::snprintf(bytes, sizeof bytes, "%02x,%02x", unsigned(unit & 0xff), unsigned(unit >> 8));
        hex += (hex.empty() ? "" : ",") + std::string(bytes);
    }
    // The key line, then the #link marker, then the target as hex(6) data.
    return "\n[" + path + "]\n#link\n\"SymbolicLinkValue\"=hex(6):" + hex + "\n";
}

// Key path with its backslashes already doubled for hive text.
const std::string uninstallKey = "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall";

// An uninstall entry that is a link to HKLM\Software, which holds the entry again: a walk that
// follows links would go round for ever.
std::string loopingMachineRegistry()
{
    // The Vendor\App entry points at a file path; the link test checks that it is still in
    // system.reg after each command.
    return machineRegistryFile(
            "\n[" + uninstallKey + "\\\\Real]\n\"DisplayName\"=\"Real program\"\n" +
            linkKey(uninstallKey + "\\\\Loop", u"\\Registry\\Machine\\Software") +
            "\n[Software\\\\Vendor\\\\App]\n\"Path\"=\"C:\\\\gone\\\\app.exe\"\n");
}

// One command run over the looping hive: a name used as the test name, arguments in which FILE is
// replaced by the out.reg path, and the expected exit status.
struct LinkCase
{
    const char *name;
    QStringList arguments;
    int status;
};

class RegistryLinkWalk : public RegistryCommand, public testing::WithParamInterface<LinkCase>
{};

TEST_P(RegistryLinkWalk, NeverEntersTheLinkAndLeavesItInPlace)
{
    TemporaryDataHome dataHome;
    TestPrefix prefix;
    prefix.writeTopFile("system.reg", loopingMachineRegistry());
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings("FILE", file("out.reg"));

    const CommandResult result = run(prefix, arguments);
    EXPECT_EQ(result.status, GetParam().status) << result.err.toStdString();
    // Nothing was reached through the link: its target's keys never appear below it.
    QFile written(file("out.reg"));
    // Commands that write no file leave exported empty.
    const QString exported =
            written.open(QIODevice::ReadOnly) ? RegFile::decode(written.readAll()) : QString();
    // Had the walk followed Loop, target keys such as Microsoft or Vendor would show up beneath it
    // in the output, the errors or the export.
    for (const QString &text : {result.out, result.err, exported}) {
        EXPECT_FALSE(text.contains("Loop\\Microsoft", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains("Loop\\Vendor", Qt::CaseInsensitive)) << text.toStdString();
    }
    // Recursive listings show the link as a key of its own, with nothing in it.
    if (std::string_view(GetParam().name) == "queryRecursive") {
        EXPECT_TRUE(result.out.contains("Uninstall\\Loop\n\n")) << result.out.toStdString();
    }
    // The hive file still holds both the link key with its marker and the Vendor entry.
    const std::string system = prefix.readTopFile("system.reg");
    EXPECT_NE(system.find("Uninstall\\\\Loop]\n#link"), std::string::npos);
    EXPECT_NE(system.find("Vendor\\\\App]"), std::string::npos);
}

// programs remove on the Loop entry is expected to fail with status 1; every other command
// succeeds.
INSTANTIATE_TEST_SUITE_P(
        Commands, RegistryLinkWalk,
        testing::Values(LinkCase{"scan", {"registry", "scan"}, 0},
                        LinkCase{"export", {"registry", "export", "HKLM\\Software", "FILE"}, 0},
                        LinkCase{"queryRecursive",
                                 {"registry", "query", "HKLM\\Software", "--recursive"},
                                 0},
                        LinkCase{"programsList", {"programs", "list"}, 0},
                        LinkCase{"programsRemove", {"programs", "remove", "Loop", "--yes"}, 1}),
        [](const testing::TestParamInfo<LinkCase> &info) { return info.param.name; });

// A hive that does not read to its end: the registry is damaged, and what is left of it is neither
// shown nor acted on.
struct DamageCase
{
    const char *name;
    std::string text;
    int line;
};

// A key line ending in a number, a #time line, and a hex value continued onto a second line;
// damageCases cuts the hive at points inside these.
const std::string damagedBody = "\n[Software\\\\Vendor\\\\App] 1700000000\n"
                                "#time=1d9e9b0c1a2b3c4\n"
                                "\"Path\"=\"C:\\\\gone\\\\app.exe\"\n"
                                "\"Blob\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,\\\n"
                                "  11,12,13\n";

// Builds each damaged hive together with the line number its error must name, counted in the full
// file that machineRegistryFile produces.
std::vector<DamageCase> damageCases()
{
    const std::string whole = machineRegistryFile(damagedBody);
    const auto cutAfter = [&whole](const std::string &text, std::size_t extra) {
        return whole.substr(0, whole.find(text) + extra);
    };
    return {
            {"cutInKeyLine", cutAfter("[Software\\\\Ven", 16), 6},
            {"cutInValueLine", cutAfter("\"Path\"=\"C:", 9), 8},
            {"cutAtContinuation", cutAfter("0f,10,\\\n", 8), 9},
            {"empty", "", 1},
            {"garbage", std::string("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0garbage\n", 18), 1},
            {"byteOrderMark", "\xef\xbb\xbf" + whole, 1},
    };
}

class RegistryDamagedHive : public RegistryCommand, public testing::WithParamInterface<DamageCase>
{};

TEST_P(RegistryDamagedHive, EveryCommandSaysWhereAndChangesNothing)
{
    TemporaryDataHome dataHome;
    TestPrefix prefix;
    prefix.writeTopFile("system.reg", GetParam().text);
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    const std::string system = prefix.readTopFile("system.reg");
    const std::string user = prefix.readTopFile("user.reg");
    const QStringList commands[] = {
            {"registry", "scan"},
            {"registry", "fix", "--yes"},
            {"registry", "query", "HKCU\\Software\\Q"},
            {"registry", "set", "HKCU\\Software\\Q", "v", "x"},
    };
    for (const QStringList &arguments : commands) {
        // Every command, even a query of HKCU whose own hive is intact, fails with status 1,
        // prints nothing to standard output, and names system.reg and the line.
        const CommandResult result = run(prefix, arguments);
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_TRUE(result.err.contains(QString("registry is damaged: %1/system.reg, line %2:")
                                                .arg(QString::fromStdString(prefix.path()))
                                                .arg(GetParam().line)))
                << result.err.toStdString();
    }
    EXPECT_EQ(prefix.readTopFile("system.reg"), system);
    EXPECT_EQ(prefix.readTopFile("user.reg"), user);
}

INSTANTIATE_TEST_SUITE_P(Hives, RegistryDamagedHive, testing::ValuesIn(damageCases()),
                         [](const testing::TestParamInfo<DamageCase> &info) {
                             return info.param.name;
                         });

TEST_F(RegistryCommand, ImportAndRestoreOfAnEndlessFileEndWithAMessage)
{
    TemporaryDataHome dataHome;
    TestPrefix prefix;
    prefix.writeTopFile("user.reg", userRegistryFile(sampleKeys));
    const std::string before = prefix.readTopFile("user.reg");
    for (const QString &command : {QString("import"), QString("restore")}) {
        // /dev/zero never ends. Both import and restore must stop with a message rather than read
        // on, and must leave user.reg as it was.
        const CommandResult result = run(prefix, {"registry", command, "/dev/zero"});
        EXPECT_EQ(result.status, 1) << command.toStdString();
        EXPECT_TRUE(result.err.contains("/dev/zero is not a registration file"))
                << result.err.toStdString();
        EXPECT_EQ(prefix.readTopFile("user.reg"), before);
    }
}

TEST_F(RegistryCommand, QueryShowsControlCharactersEscaped)
{
    TestPrefix prefix;
    // The key name holds an escaped newline; the value's name holds a tab, and its data holds a
    // newline, a carriage return, an escape character and another escaped character.
    prefix.writeTopFile("user.reg",
                        userRegistryFile("\n[Software\\\\C\\\\Line\\nBreak]\n"
                                         "\"a\\tb\"=\"one\\ntwo\\r\\e[31mred\\x202e\"\n"));
    const CommandResult result =
            run(prefix, {"registry", "query", "HKCU\\Software\\C", "--recursive"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // The query prints each of these back as an escape, so no raw control character reaches the
    // terminal.
    EXPECT_EQ(result.out, "\nHKEY_CURRENT_USER\\Software\\C\\Line\\nBreak\n"
                          "    a\\tb    REG_SZ    one\\ntwo\\r\\x1b[31mred\\u202e\n\n");
}

TEST_F(RegistryCommand, UsageErrorsExitWithTwo)
{
    TestPrefix prefix;
    // Missing or extra arguments, an unknown subcommand, an empty key, an unsupported hive and an
    // option import does not take all exit with 2, print nothing to standard output, and put a
    // message starting with "nimbra: " on standard error.
    const QStringList cases[] = {
            {"registry"},
            {"registry", "bogus"},
            {"registry", "query"},
            {"registry", "query", "HKCU\\a", "b"},
            {"registry", "query", ""},
            {"registry", "query", "HKEY_CURRENT_CONFIG\\Software"},
            {"registry", "export", "HKCU\\a"},
            {"registry", "import"},
            {"registry", "import", "a.reg", "--recursive"},
            {"registry", "set", "HKCU\\a", "name"},
            {"registry", "delete", "HKCU\\a", "name", "extra"},
    };
    for (const QStringList &arguments : cases) {
        const CommandResult result = run(prefix, arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("nimbra: ")) << result.err.toStdString();
    }
}

} // namespace
