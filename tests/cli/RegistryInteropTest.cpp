// Runs the built `nimbra` on copies of a prefix that Wine's own wineboot made, and asks Wine
// itself (`wine reg query`, `wine regedit`) what it sees of the changes.
//
// NIMBRA_PROGRAM names the program and NIMBRA_INTEROP_PREFIX the fresh prefix; the test run makes
// that prefix once and each case works on its own copy.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/WineProcess.h"

#include <memory>

namespace {

using Output = ProcessOutput;

// Fixture shared by every case here: the suite setup reads the two variables once and makes one
// temporary directory, and each case copies the fresh prefix into that directory under its own
// name before changing anything.
class RegistryInterop : public testing::Test
{
protected:
    // Runs once before the first case; unset variables become empty strings here and SetUp reports
    // them for each case instead.
    static void SetUpTestSuite()
    {
        s_program = qEnvironmentVariable("NIMBRA_PROGRAM");
        s_freshPrefix = qEnvironmentVariable("NIMBRA_INTEROP_PREFIX");
        // The copies lie beside the fresh prefix, on the same file system, so the program files
        // can be linked instead of copied.
        s_copies = std::make_unique<QTemporaryDir>(QFileInfo(s_freshPrefix).absolutePath() +
                                                   "/copies-XXXXXX");
    }

    // Destroying the QTemporaryDir removes it together with every prefix copy and scratch file
    // made in it.
    static void TearDownTestSuite() { s_copies.reset(); }

    // A failed ASSERT here stops the case before its body runs, so no case works on a missing
    // program or prefix.
    void SetUp() override
    {
        ASSERT_FALSE(s_program.isEmpty()) << "NIMBRA_PROGRAM is not set";
        // A system.reg file is taken as the sign that a prefix exists at that path.
        ASSERT_TRUE(QFileInfo(s_freshPrefix + "/system.reg").isFile())
                << "no fresh prefix at NIMBRA_INTEROP_PREFIX=" << s_freshPrefix.toStdString();
        ASSERT_TRUE(s_copies && s_copies->isValid());
    }

    // Runs any program in a prefix (nimbra, wine or wineserver) and returns its status and both
    // outputs.
    static Output runIn(const QString &prefix, const QString &program, const QStringList &arguments)
    {
        return runInPrefix(prefix, program, arguments);
    }

    // A fresh prefix of its own for a case.
    static QString copyPrefix(const QString &name)
    {
        const QString copy = s_copies->filePath(name);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value; a failed copy is recorded and the path is still returned.
        EXPECT_TRUE(copyWinePrefix(s_freshPrefix, copy));
        return copy;
    }

    static Output wine(const QString &prefix, const QStringList &arguments)
    {
        return runWine(prefix, arguments);
    }

    static Output nimbra(const QString &prefix, const QStringList &arguments)
    {
        // Every nimbra run names its prefix with --prefix ahead of the subcommand, so it never
        // acts on a default prefix.
        return runIn(prefix, s_program, QStringList{"--prefix", prefix} + arguments);
    }

    // What Wine lists of a key and everything below it.
    static QString wineQuery(const QString &prefix, const QString &key)
    {
        // The /s switch makes Wine list every subkey below the key as well.
        const Output output = wine(prefix, {"reg", "query", key, "/s"});
        EXPECT_EQ(output.status, 0) << key.toStdString() << ": " << output.err.toStdString();
        // Wine ends its lines with "\r\n"; dropping the carriage returns lets the expected blocks
        // be written with plain "\n".
        return QString(output.out).remove('\r');
    }

    static QString windowsPath(const QString &hostPath)
    {
        // A host path becomes a path on Wine's Z: drive, e.g. "/tmp/copies-ab/x.reg" gives
        // "Z:\tmp\copies-ab\x.reg".
        return "Z:" + QString(hostPath).replace('/', '\\');
    }

    // Wine's own registration file of a key.
    static QByteArray wineExport(const QString &prefix, const QString &key)
    {
        // One scratch file serves every export, so it is removed first; if regedit then writes
        // nothing, readFile finds no file and returns empty bytes instead of an older export.
        const QString file = s_copies->filePath("wine-export.reg");
        QFile::remove(file);
        const Output output = wine(prefix, {"regedit", "/E", windowsPath(file), key});
        EXPECT_EQ(output.status, 0) << output.err.toStdString();
        return readFile(file);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty bytes, not as a failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // True only when the file opened and every byte was written.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Builds a UTF-16 little-endian file with its byte order mark, as regedit writes: "\n" becomes
    // "\r\n" and each code unit is written low byte first, so "A\n" gives FF FE 41 00 0D 00 0A 00;
    // characters beyond 16 bits are already surrogate pairs in QString.
    static QByteArray unicodeFile(const QString &text)
    {
        QByteArray bytes("\xff\xfe", 2);
        const QString lines = QString(text).replace("\n", "\r\n");
        for (const QChar character : lines) {
            bytes.append(static_cast<char>(character.unicode() & 0xff));
            bytes.append(static_cast<char>(character.unicode() >> 8));
        }
        return bytes;
    }

    static QString decoded(const QByteArray &unicode)
    {
        // Reads the bytes as size / 2 UTF-16 code units, so an odd trailing byte is ignored.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(unicode.constData()),
                                  unicode.size() / 2);
    }

    // Has Wine's registry editor apply a registration file, so the keys are Wine's own work.
    static void wineImport(const QString &prefix, const QString &text)
    {
        const QString file = s_copies->filePath("wine-import.reg");
        // These ASSERTs only return from wineImport; the calling case goes on, with the failure
        // recorded.
        ASSERT_TRUE(writeFile(file, unicodeFile(text)));
        const Output output = wine(prefix, {"regedit", "/S", windowsPath(file)});
        ASSERT_EQ(output.status, 0) << output.err.toStdString();
    }

    // Static members shared by all cases; s_copies is a pointer so the suite setup can create it
    // and the teardown can drop it.
    static inline QString s_program;
    static inline QString s_freshPrefix;
    static inline std::unique_ptr<QTemporaryDir> s_copies;
};

// Keys are made by Wine, then Wine's listings are taken before and after three nimbra changes; the
// after text must equal the before text with exactly those changes applied.
TEST_F(RegistryInterop, WineSeesExactlyTheValueSetAndTheKeyDeleted)
{
    const QString prefix = copyPrefix("changes");
    const QString area = "HKEY_CURRENT_USER\\Software\\NimbraInterop";
    wineImport(prefix,
               "Windows Registry Editor Version 5.00\n\n[" + area + "\\Keep]\n" +
                       "\"a\"=\"1\"\n\n[" + area + "\\Gone]\n\"c\"=dword:00000003\n\n[" + area +
                       "\\Gone\\Deep]\n\"b\"=\"2\"\n\n" +
                       "[HKEY_LOCAL_MACHINE\\Software\\NimbraInterop]\n\"m\"=\"machine\"\n");
    // The listing of the whole of HKCU before nimbra touches it, which later becomes the expected
    // text.
    const QString userBefore = wineQuery(prefix, "HKCU");
    // The whole machine branch through Wine's registry editor, which lists it faster.
    const QString machineBefore = decoded(wineExport(prefix, "HKEY_LOCAL_MACHINE\\Software"));

    // The data holds a backslash and a double quote, both characters that registration syntax
    // escapes.
    const QString text = "text with \\ and \" quotes";
    Output output = nimbra(prefix, {"registry", "set", area + "\\Keep", "new value", text});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();
    // The short HKLM form, and a key that does not exist yet, so the set must create Made below
    // the key Wine made.
    output = nimbra(prefix, {"registry", "set", "HKLM\\Software\\NimbraInterop\\Made", "name",
                             "made by nimbra"});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();
    // Gone has a value and a subkey, Deep, so the delete must remove a whole branch.
    output = nimbra(prefix, {"registry", "delete", area + "\\Gone"});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();

    // Wine's listing of the branch to be deleted: a key line, each value as name, type and data
    // indented by four spaces, then a blank line; dword 3 is printed as 0x3.
    const QString goneBlocks = area + "\\Gone\n    c    REG_DWORD    0x3\n\n" + area +
                               "\\Gone\\Deep\n    b    REG_SZ    2\n\n";
    const QString keepBlock = area + "\\Keep\n    a    REG_SZ    1\n\n";
    const QString keepAfter =
            area + "\\Keep\n    a    REG_SZ    1\n    new value    REG_SZ    " + text + "\n\n";
    // Each block must occur exactly once, so the remove and replace below change only the intended
    // spot.
    ASSERT_EQ(userBefore.count(goneBlocks), 1) << userBefore.toStdString();
    ASSERT_EQ(userBefore.count(keepBlock), 1);
    QString userExpected = userBefore;
    userExpected.remove(goneBlocks);
    userExpected.replace(keepBlock, keepAfter);
    EXPECT_EQ(wineQuery(prefix, "HKCU"), userExpected);

    // regedit's export keeps "\r\n" after decoding, unlike wineQuery, so this block is written
    // with it.
    const QString machineBlock = "[HKEY_LOCAL_MACHINE\\Software\\NimbraInterop]\r\n"
                                 "\"m\"=\"machine\"\r\n\r\n";
    ASSERT_EQ(machineBefore.count(machineBlock), 1);
    QString machineExpected = machineBefore;
    // The new key is expected directly after its parent's block, followed by its own blank line.
    machineExpected.replace(machineBlock,
                            machineBlock + "[HKEY_LOCAL_MACHINE\\Software\\NimbraInterop\\Made]\r\n"
                                           "\"name\"=\"made by nimbra\"\r\n\r\n");
    EXPECT_EQ(decoded(wineExport(prefix, "HKEY_LOCAL_MACHINE\\Software")), machineExpected);

    // And nimbra lists the area as Wine does.
    EXPECT_EQ(nimbra(prefix, {"registry", "query", area, "--recursive"}).out, "\n" + keepAfter);
}

// Values of many kinds go in through nimbra's import into one prefix, out through nimbra's export,
// and into a second prefix through regedit; both prefixes must then list and export the same.
TEST_F(RegistryInterop, AnExportImportedByWinesRegistryEditorGivesTheSameKeys)
{
    const QString source = copyPrefix("export-source");
    const QString key = "HKEY_CURRENT_USER\\Software\\NimbraExport";
    QString longData;
    // A hundred bytes, each i * 7 mod 256 as two hex digits with a comma, e.g. i = 37 gives 259
    // mod 256 = 3, "03"; chop removes the last comma.
    for (int i = 0; i < 100; ++i)
        longData += QString("%1,").arg(i * 7 % 256, 2, 16, QChar('0'));
    longData.chop(1);
    // Covers the default value, escaped quotes and backslashes, a non-ASCII name and data with a
    // character beyond 16 bits, an empty string, dword, qword, expandable and multi strings, an
    // empty hex(0), a type written as hex(ffff0007), plain binary, a key with no values and a key
    // that has only a subkey.
    const QString values =
            "Windows Registry Editor Version 5.00\n\n[" + key +
            "]\n"
            "@=\"default\"\n"
            "\"quotes\"=\"say \\\"hi\\\" to C:\\\\Temp\\\\\"\n"
            "\"unicode \xc3\xa4\"=\"\xc3\xa4\xe2\x82\xac\xe4\xb8\xad\xf0\x9f\x98\x80\"\n"
            "\"empty\"=\"\"\n"
            "\"dword\"=dword:fffffffe\n"
            "\"qword\"=hex(b):01,02,03,04,05,06,07,08\n"
            "\"expand\"=hex(2):25,00,50,00,41,00,54,00,48,00,25,00,00,00\n"
            "\"multi\"=hex(7):61,00,00,00,62,00,63,00,00,00,00,00\n"
            "\"none\"=hex(0):\n"
            "\"driver\"=hex(ffff0007):03,00,00,00\n"
            "\"long\"=hex:" +
            longData + "\n\n[" + key + "\\Empty]\n\n[" + key + "\\Sub\\Deeper]\n\"x\"=\"y\"\n";
    const QString input = s_copies->filePath("values.reg");
    // The input is written as UTF-16 with a byte order mark, the same form regedit exports.
    ASSERT_TRUE(writeFile(input, unicodeFile(values)));
    Output output = nimbra(source, {"registry", "import", input});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();

    const QString exported = s_copies->filePath("exported.reg");
    output = nimbra(source, {"registry", "export", key, exported});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();

    const QString target = copyPrefix("export-target");
    // regedit's /S applies the file without asking.
    output = wine(target, {"regedit", "/S", windowsPath(exported)});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();

    const QString listed = wineQuery(source, key);
    // Checks that the deepest key arrived, so the comparisons below are not between two empty
    // listings.
    EXPECT_TRUE(listed.contains("Sub\\Deeper\n    x    REG_SZ    y")) << listed.toStdString();
    EXPECT_EQ(wineQuery(target, key), listed);
    // Wine's own export of either prefix is the file nimbra wrote, byte for byte.
    EXPECT_EQ(wineExport(source, key), readFile(exported));
    EXPECT_EQ(wineExport(target, key), readFile(exported));
}

// The reverse direction: keys Wine made and exported are imported by nimbra into a second prefix,
// which must then list and export identically.
TEST_F(RegistryInterop, AWineExportImportedByNimbraGivesTheSameKeys)
{
    const QString source = copyPrefix("import-source");
    const QString key = "HKEY_CURRENT_USER\\Software\\NimbraImport";
    wineImport(source,
               "Windows Registry Editor Version 5.00\n\n[" + key +
                       "]\n"
                       "@=\"default\"\n"
                       "\"text\"=\"a \\\"b\\\" c:\\\\d \xc3\xa9\"\n"
                       "\"number\"=dword:12345678\n"
                       "\"multi\"=hex(7):6f,00,6e,00,65,00,00,00,74,00,77,00,6f,00,00,00,00,00\n"
                       "\"expand\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\n"
                       "\"binary\"=hex:00,ff,10\n"
                       "\"qword\"=hex(b):ff,ee,dd,cc,bb,aa,99,88\n\n[" +
                       key + "\\Child\\Grandchild]\n\"deep\"=\"value\"\n\n[" + key + "\\Empty]\n");
    // The raw UTF-16 bytes regedit wrote for the source key.
    const QByteArray wineFile = wineExport(source, key);
    ASSERT_TRUE(decoded(wineFile).contains("\"deep\"=\"value\""))
            << decoded(wineFile).toStdString();
    const QString file = s_copies->filePath("from-wine.reg");
    // Saved under its own name, since every later wineExport overwrites wine-export.reg.
    ASSERT_TRUE(writeFile(file, wineFile));

    const QString target = copyPrefix("import-target");
    const Output output = nimbra(target, {"registry", "import", file});
    ASSERT_EQ(output.status, 0) << output.err.toStdString();
    EXPECT_EQ(wineQuery(target, key), wineQuery(source, key));
    EXPECT_EQ(wineExport(target, key), wineFile);
}

// While a Wine server runs in the prefix, nimbra must refuse the write, leave the registry
// unchanged and name the server; once the server has gone, the same write must succeed.
TEST_F(RegistryInterop, WritesAreRefusedWhileWinesServerRuns)
{
    const QString prefix = copyPrefix("server");
    const QString key = "HKEY_CURRENT_USER\\Software\\NimbraServer";
    // A persistent server, as while a Windows program runs.
    ASSERT_EQ(runIn(prefix, "wineserver", {"-p"}).status, 0);
    // A Wine command must work while the server is up, or nimbra's refusal would prove nothing.
    ASSERT_EQ(runIn(prefix, "wine", {"reg", "query", "HKCU\\Software"}).status, 0);
    // The result is kept and the server stopped before any check: -k kills it and -w waits until
    // it has exited, so later runs find no server.
    const Output refused = nimbra(prefix, {"registry", "set", key, "v", "x"});
    runIn(prefix, "wineserver", {"-k"});
    runIn(prefix, "wineserver", {"-w"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("Wine server")) << refused.err.toStdString();
    // Wine ran and found no such key (status 1 alone would also be Wine failing to start).
    const Output missing = wine(prefix, {"reg", "query", key});
    EXPECT_EQ(missing.status, 1) << missing.err.toStdString();
    // The exact message tells a missing key apart from Wine failing to start.
    EXPECT_EQ(missing.out, "reg: Unable to find the specified registry key\r\n");

    // Once it has gone, the same change is made and kept.
    const Output stored = nimbra(prefix, {"registry", "set", key, "v", "x"});
    EXPECT_EQ(stored.status, 0) << stored.err.toStdString();
    // One value v of type REG_SZ with data x, in Wine's listing layout.
    EXPECT_EQ(wineQuery(prefix, key), "\n" + key + "\n    v    REG_SZ    x\n\n");
}

} // namespace
