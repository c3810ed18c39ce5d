/*
 * Tests parseRegistryPath and the RegistryKey object that the program reads and changes the
 * registry through. Paths split into a hive and a list of names; HiveNames decides whether short
 * hive names such as HKCU are recognised. RegistryKey opens only existing keys, in any letter
 * case, and lists subkeys and values. It converts value data to QVariant types, writes string
 * values, and removes values and subkeys together by name. The fixture installs an empty prefix,
 * and each test writes the registry files it needs. Tests read those files back afterwards to
 * prove that a refused or read-only operation left them unchanged.
 */
#include <reference_checks/RegistryKey.h>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <RegistryFiles.h>
#include <TestPrefix.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using platform::RegistryHive;

// The hex(6) data of a link to a path in Wine's object tree, as Wine writes it.
std::string linkData(std::string_view target)
{
    // Builds comma-separated hex bytes with every character as one UTF-16 unit whose high byte is
    // 00. For example, a backslash followed by R gives "5c,00,52,00". No comma comes before the
    // first byte.
    std::string data;
    for (const char character : target) {
        static const char digits[] = "0123456789abcdef";
        const auto byte = static_cast<unsigned char>(character);
        data += std::string(data.empty() ? "" : ",") + digits[byte >> 4] + digits[byte & 15] +
                ",00";
    }
    return data;
}

class RegistryKeyTest : public testing::Test
{
protected:
    void SetUp() override { m_prefix.install(); }

    void writeMachine(std::string_view body) const
    {
        m_prefix.writeTopFile("system.reg", machineRegistryFile(body));
    }
    void writeUser(std::string_view body) const
    {
        m_prefix.writeTopFile("user.reg", userRegistryFile(body));
    }
    std::string topFile(const std::string &name) const { return m_prefix.readTopFile(name); }

    TestPrefix m_prefix;
};

// One parse case: the input text, whether short hive names count, the expected hive and the
// expected names after the hive.
struct PathCase
{
    QString text;
    HiveNames hiveNames;
    RegistryHive hive;
    QStringList names;
};

TEST(RegistryPath, TakesKeyPathsApart)
{
    // Several rules show up in these cases. Without a recognised hive the path falls back to
    // LocalMachine and keeps every part as a name. HKCU is only a name under LongOnly. Empty parts
    // from leading, doubled or trailing backslashes are dropped. A forward slash is not a
    // separator. A hive name with extra letters, as in HKEY_LOCAL_MACHINEX, is a plain name. Empty
    // text gives LocalMachine with no names.
    const PathCase cases[] = {
            {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Wine",
             HiveNames::LongOnly,
             RegistryHive::LocalMachine,
             {"SOFTWARE", "Wine"}},
            {"hkey_current_user\\Software",
             HiveNames::LongOnly,
             RegistryHive::CurrentUser,
             {"Software"}},
            {"HKEY_CLASSES_ROOT\\.txt", HiveNames::LongOnly, RegistryHive::ClassesRoot, {".txt"}},
            {"HKEY_USERS\\.Default", HiveNames::LongOnly, RegistryHive::Users, {".Default"}},
            {"SOFTWARE\\Microsoft",
             HiveNames::LongOnly,
             RegistryHive::LocalMachine,
             {"SOFTWARE", "Microsoft"}},
            {"HKCU\\Software",
             HiveNames::LongOnly,
             RegistryHive::LocalMachine,
             {"HKCU", "Software"}},
            {"HKCU\\Software", HiveNames::LongAndShort, RegistryHive::CurrentUser, {"Software"}},
            {"hku", HiveNames::LongAndShort, RegistryHive::Users, {}},
            {"hkcr\\x", HiveNames::LongAndShort, RegistryHive::ClassesRoot, {"x"}},
            {"HKLM", HiveNames::LongAndShort, RegistryHive::LocalMachine, {}},
            {"\\Software\\\\Wine\\",
             HiveNames::LongOnly,
             RegistryHive::LocalMachine,
             {"Software", "Wine"}},
            {"HKEY_CLASSES_ROOT\\MIME\\Database\\Content Type\\text/plain",
             HiveNames::LongOnly,
             RegistryHive::ClassesRoot,
             {"MIME", "Database", "Content Type", "text/plain"}},
            {"HKEY_LOCAL_MACHINEX\\a",
             HiveNames::LongOnly,
             RegistryHive::LocalMachine,
             {"HKEY_LOCAL_MACHINEX", "a"}},
            {"", HiveNames::LongOnly, RegistryHive::LocalMachine, {}},
    };
    for (const PathCase &test : cases) {
        const RegistryPath path = parseRegistryPath(test.text, test.hiveNames);
        EXPECT_EQ(path.hive, test.hive) << test.text.toStdString();
        EXPECT_EQ(path.names, test.names) << test.text.toStdString();
    }
    // text() writes the hive in its long upper-case form, keeps the case of the names and
    // collapses the doubled backslash.
    EXPECT_EQ(parseRegistryPath("hkey_current_user\\Software\\\\X").text(),
              "HKEY_CURRENT_USER\\Software\\X");
    EXPECT_EQ(parseRegistryPath("Software").text(), "HKEY_LOCAL_MACHINE\\Software");
}

TEST_F(RegistryKeyTest, OpensExistingKeysWithoutRegardToCaseAndNeverCreatesOne)
{
    writeUser("\n[Software\\\\Vendor\\\\App]\n\"v\"=\"1\"\n");
    writeMachine("\n[Software\\\\Vendor\\\\Machine]\n\"m\"=\"1\"\n");
    const std::string userBefore = topFile("user.reg");
    const std::string machineBefore = topFile("system.reg");

    // The keys exist only where written: App in the user file, Machine in the machine file. So the
    // machine path to App fails, and so does the bare path Software\Vendor\App, which defaults to
    // the machine hive. Parent keys such as Vendor open too, while a missing key, or a path
    // running through one, gives AccessError.
    const std::pair<QString, reference_checks::RegistryKey::Status> cases[] = {
            {"HKEY_CURRENT_USER\\Software\\Vendor\\App", reference_checks::RegistryKey::NoError},
            {"hkey_current_user\\SOFTWARE\\vendor\\APP", reference_checks::RegistryKey::NoError},
            {"HKEY_CURRENT_USER\\Software\\Vendor", reference_checks::RegistryKey::NoError},
            {"HKEY_CURRENT_USER\\Software\\Vendor\\Missing",
             reference_checks::RegistryKey::AccessError},
            {"HKEY_CURRENT_USER\\Software\\Vendor\\App\\Missing\\Deeper",
             reference_checks::RegistryKey::AccessError},
            {"HKEY_LOCAL_MACHINE\\Software\\Vendor\\App",
             reference_checks::RegistryKey::AccessError},
            {"Software\\Vendor\\Machine", reference_checks::RegistryKey::NoError},
            {"Software\\Vendor\\App", reference_checks::RegistryKey::AccessError},
    };
    for (const auto &[path, status] : cases) {
        const reference_checks::RegistryKey key(path);
        EXPECT_EQ(key.status(), status) << path.toStdString();
        // Only opened keys whose path contains App hold v, so they read "1". Every other case,
        // including a key that failed to open, reads empty text.
        EXPECT_EQ(key.value("v").toString(),
                  status == reference_checks::RegistryKey::NoError &&
                                  path.contains("App", Qt::CaseInsensitive)
                          ? "1"
                          : "")
                << path.toStdString();
    }
    // Opening and reading must not have rewritten either file.
    EXPECT_EQ(topFile("user.reg"), userBefore);
    EXPECT_EQ(topFile("system.reg"), machineBefore);
}

TEST_F(RegistryKeyTest, ListsSubkeysValuesAndAllValuesLeavingOutTheWow64View)
{
    writeMachine("\n[Software\\\\Lister]\n@=\"top\"\n\"b\"=\"2\"\n\"A\"=\"1\"\n"
                 "\n[Software\\\\Lister\\\\beta\\\\Deep]\n\"x\"=\"3\"\n"
                 "\n[Software\\\\Lister\\\\Alpha]\n@=\"alpha\"\n"
                 "\n[Software\\\\Lister\\\\Wow6432Node\\\\Hidden]\n\"h\"=\"4\"\n"
                 "\n[Software\\\\Lister\\\\Empty]\n");
    const reference_checks::RegistryKey key("HKEY_LOCAL_MACHINE\\Software\\Lister");
    ASSERT_EQ(key.status(), reference_checks::RegistryKey::NoError);
    // childGroups leaves out Wow6432Node and sorts Alpha, beta and Empty without regard to case.
    // beta counts even though it exists only as the parent of Deep.
    EXPECT_EQ(key.childGroups(), QStringList({"Alpha", "beta", "Empty"}));
    // The default value comes first as the empty name.
    EXPECT_EQ(key.childKeys(), QStringList({"", "A", "b"}));
    // allKeys lists the key's own values, then each value below it as a relative path. Alpha's
    // default value becomes "Alpha\\". Empty adds nothing because it has no values, and nothing
    // from Wow6432Node appears.
    EXPECT_EQ(key.allKeys(), QStringList({"", "A", "b", "Alpha\\", "beta\\Deep\\x"}));

    // The view's key is still opened when named.
    EXPECT_EQ(reference_checks::RegistryKey("Software\\Lister\\Wow6432Node\\Hidden")
                      .value("h")
                      .toString(),
              "4");

    // A key that does not open lists nothing rather than failing.
    const reference_checks::RegistryKey missing("HKEY_LOCAL_MACHINE\\Software\\Missing");
    EXPECT_TRUE(missing.childGroups().isEmpty());
    EXPECT_TRUE(missing.childKeys().isEmpty());
    EXPECT_TRUE(missing.allKeys().isEmpty());
}

TEST_F(RegistryKeyTest, ReadsEachTypeAsTheProgramUsesIt)
{
    writeUser("\n[Software\\\\Types]\n"
              "@=\"default text\"\n"
              "\"Sz\"=\"text\"\n"
              "\"Expand\"=str(2):\"%SystemRoot%\\\\x\"\n"
              "\"Multi\"=str(7):\"one\\0two\\0\"\n"
              "\"Dword\"=dword:0000002a\n"
              "\"AllOnes\"=dword:ffffffff\n"
              "\"Qword\"=hex(b):88,77,66,55,44,33,22,11\n"
              "\"Binary\"=hex:01,02\n"
              "\"C:\\\\Windows\\\\x.dll\"=dword:00000001\n");
    const reference_checks::RegistryKey key("HKEY_CURRENT_USER\\Software\\Types");
    // Each case also checks typeId, so a value must come back as the stated type, not just as
    // something that converts. Expand text stays unexpanded, and multi strings become a
    // QStringList. dword:ffffffff reads as int -1. The eight qword bytes read little-endian into a
    // qlonglong. A name holding backslashes is one value name, not a path.
    const std::pair<QString, QVariant> cases[] = {
            {"", QString("default text")},
            {"Sz", QString("text")},
            {"sz", QString("text")},
            {"Expand", QString("%SystemRoot%\\x")},
            {"Multi", QStringList({"one", "two"})},
            {"Dword", 42},
            {"AllOnes", -1},
            {"Qword", qlonglong(0x1122334455667788)},
            {"Binary", QByteArray("\x01\x02")},
            {"C:\\Windows\\x.dll", 1},
            {"Missing", QVariant()},
    };
    for (const auto &[name, expected] : cases) {
        const QVariant value = key.value(name);
        EXPECT_EQ(value, expected) << name.toStdString();
        EXPECT_EQ(value.typeId(), expected.typeId()) << name.toStdString();
    }
    EXPECT_EQ(key.value("Missing").toString(), "");
    // The second argument of value() is returned only when the value is missing, or the whole key
    // is missing, as on the last line here. An existing Dword still reads 42.
    EXPECT_EQ(key.value("Missing", 0).toInt(), 0);
    EXPECT_EQ(key.value("Missing", 7).toInt(), 7);
    EXPECT_EQ(key.value("Dword", 0).toInt(), 42);
    EXPECT_EQ(reference_checks::RegistryKey("HKEY_CURRENT_USER\\Software\\Missing")
                      .value("Sz", "x")
                      .toString(),
              "x");
}

TEST_F(RegistryKeyTest, StoresStringValuesAtOnce)
{
    writeUser("\n[Software\\\\Store]\n\"Old\"=dword:00000001\n");
    const QString text = "new \"text\" with \\ and \xc3\xa4";
    reference_checks::RegistryKey key("HKEY_CURRENT_USER\\Software\\Store");
    // Writing Old replaces a dword value with a string one.
    EXPECT_TRUE(key.setValue("Name", text));
    EXPECT_TRUE(key.setValue("Old", "replaced"));
    EXPECT_TRUE(key.sync());

    // Another store on the same files sees it, as a string value.
    std::string error;
    // A second machine opened on the same prefix path must see both values as strings. So sync has
    // written them to the files, and the user file now holds the quoted Old line.
    const auto other = platform::openPrefixMachine(m_prefix.path(), &error);
    ASSERT_TRUE(other) << error;
    const reference_checks::RegistryKey reread("HKEY_CURRENT_USER\\Software\\Store",
                                               other->registry());
    EXPECT_EQ(reread.value("Name"), QVariant(text));
    EXPECT_EQ(reread.value("Old"), QVariant(QString("replaced")));
    EXPECT_NE(topFile("user.reg").find("\"Old\"=\"replaced\""), std::string::npos);

    reference_checks::RegistryKey missing("HKEY_CURRENT_USER\\Software\\Missing");
    // setValue on a key that did not open fails. The first sync reports the failure with
    // FileNotFound, later syncs return true, and the key is still not created.
    EXPECT_FALSE(missing.setValue("Name", "x"));
    EXPECT_FALSE(missing.sync());
    EXPECT_EQ(missing.lastError(), platform::RegistryStatus::FileNotFound);
    EXPECT_TRUE(missing.sync()); // the failure was reported once
    EXPECT_EQ(reference_checks::RegistryKey("HKEY_CURRENT_USER\\Software\\Missing").status(),
              reference_checks::RegistryKey::AccessError);
}

TEST_F(RegistryKeyTest, RemovesTheValueAndTheSubkeyOfTheName)
{
    writeUser("\n[Software\\\\Fix]\n\"Both\"=\"v\"\n\"Other\"=\"o\"\n\"C:\\\\x.dll\"=\"d\"\n"
              "\n[Software\\\\Fix\\\\Both\\\\Inner\\\\Deeper]\n\"x\"=\"y\"\n"
              "\n[Software\\\\Fix\\\\Both\\\\Second]\n\"x\"=\"y\"\n"
              "\n[Software\\\\Fix\\\\Keep]\n\"k\"=\"1\"\n");
    reference_checks::RegistryKey key("HKEY_CURRENT_USER\\Software\\Fix");
    // remove matches the name without regard to case. It deletes the value Both and also the
    // subkey Both with its whole subtree, leaving Other, the backslash-named value and Keep.
    EXPECT_TRUE(key.remove("both"));
    EXPECT_EQ(key.childKeys(), QStringList({"C:\\x.dll", "Other"}));
    EXPECT_EQ(key.childGroups(), QStringList({"Keep"}));

    EXPECT_TRUE(key.remove("C:\\x.dll"));
    // Removing a name that matches neither a value nor a subkey still succeeds.
    EXPECT_TRUE(key.remove("Nothing by this name"));
    EXPECT_EQ(key.childKeys(), QStringList({"Other"}));
    EXPECT_EQ(key.allKeys(), QStringList({"Other", "Keep\\k"}));
    EXPECT_TRUE(key.sync());
}

TEST_F(RegistryKeyTest, RemovingEverythingDeletesTheKeyAndLeavesItsSiblings)
{
    writeUser("\n[Software\\\\Gone]\n@=\"d\"\n\"v\"=\"1\"\n"
              "\n[Software\\\\Gone\\\\A\\\\B]\n\"x\"=\"y\"\n"
              "\n[Software\\\\Gone\\\\Empty]\n"
              "\n[Software\\\\Cleared\\\\Sub]\n\"x\"=\"y\"\n"
              "\n[Software\\\\Stays]\n\"s\"=\"1\"\n");
    reference_checks::RegistryKey gone("HKEY_CURRENT_USER\\Software\\Gone");
    // Removing the empty name removes the whole key, so the same object then reports AccessError.
    // clear() on Cleared takes its Sub subkey with it. Only Stays is left under Software, and the
    // user file no longer mentions Gone.
    EXPECT_TRUE(gone.remove(""));
    EXPECT_EQ(gone.status(), reference_checks::RegistryKey::AccessError);
    reference_checks::RegistryKey cleared("hkey_current_user\\software\\cleared");
    EXPECT_TRUE(cleared.clear());
    EXPECT_EQ(reference_checks::RegistryKey("HKEY_CURRENT_USER\\Software").childGroups(),
              QStringList({"Stays"}));
    EXPECT_EQ(reference_checks::RegistryKey("HKEY_CURRENT_USER\\Software\\Stays")
                      .value("s")
                      .toString(),
              "1");
    EXPECT_EQ(topFile("user.reg").find("Gone"), std::string::npos);
}

TEST_F(RegistryKeyTest, NeverRemovesAHiveTop)
{
    writeUser("\n[Software\\\\Classes\\\\.txt]\n@=\"txtfile\"\n\n[Software\\\\A]\n\"v\"=\"1\"\n");
    const std::string before = topFile("user.reg");
    // HKEY_CLASSES_ROOT and HKEY_USERS are refused like HKEY_CURRENT_USER, with AccessDenied, and
    // the user file stays byte for byte the same.
    for (const QString path : {"HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_USERS"}) {
        reference_checks::RegistryKey top(path);
        EXPECT_FALSE(top.clear()) << path.toStdString();
        EXPECT_EQ(top.lastError(), platform::RegistryStatus::AccessDenied);
    }
    EXPECT_EQ(topFile("user.reg"), before);
}

TEST_F(RegistryKeyTest, DeletesNeitherThroughLinksNorIntoTheWow64View)
{
    // Link is a Wine link key marked #link, whose SymbolicLinkValue in hex(6) holds the target
    // path built by linkData.
    writeMachine("\n[Software\\\\Target]\n\"t\"=\"target value\"\n"
                 "\n[Software\\\\Target\\\\Below]\n\"b\"=\"1\"\n"
                 "\n[Software\\\\Vendor]\n\"v\"=\"1\"\n"
                 "\n[Software\\\\Vendor\\\\Link]\n#link\n\"SymbolicLinkValue\"=hex(6):" +
                 linkData("\\Registry\\Machine\\Software\\Target") +
                 "\n\n[Software\\\\Vendor\\\\Plain]\n\"p\"=\"1\"\n"
                 "\n[Software\\\\Vendor\\\\Wow6432Node\\\\X]\n\"w\"=\"1\"\n");
    reference_checks::RegistryKey vendor("Software\\Vendor");
    // The link is followed for reading.
    EXPECT_EQ(reference_checks::RegistryKey("Software\\Vendor\\Link").value("t").toString(),
              "target value");

    // The Wow6432Node subkey cannot be removed by name, and its X key stays openable.
    EXPECT_FALSE(vendor.remove("Wow6432Node"));
    EXPECT_EQ(reference_checks::RegistryKey("Software\\Vendor\\Wow6432Node\\X").status(),
              reference_checks::RegistryKey::NoError);

    EXPECT_FALSE(reference_checks::RegistryKey("Software\\Vendor\\Link").clear());
    // Vendor contains the link and the Wow6432Node subkey, so clearing it is refused as a whole.
    // Its own value v and the Plain subkey remain, and the link's target with its subkey is
    // untouched. The link entry is still written in system.reg.
    EXPECT_FALSE(vendor.clear());
    EXPECT_EQ(vendor.lastError(), platform::RegistryStatus::AccessDenied);
    // A key goes whole or not at all: the plain subkey and the key's own values stay too.
    EXPECT_EQ(vendor.status(), reference_checks::RegistryKey::NoError);
    EXPECT_EQ(reference_checks::RegistryKey("Software\\Vendor\\Plain").status(),
              reference_checks::RegistryKey::NoError);
    EXPECT_EQ(vendor.childKeys(), QStringList({"v"}));
    EXPECT_EQ(
            reference_checks::RegistryKey("Software\\Vendor\\Wow6432Node\\X").value("w").toString(),
            "1");
    EXPECT_EQ(reference_checks::RegistryKey("Software\\Target").value("t").toString(),
              "target value");
    EXPECT_EQ(reference_checks::RegistryKey("Software\\Target\\Below").value("b").toString(), "1");
    EXPECT_NE(topFile("system.reg").find("[Software\\\\Vendor\\\\Link]"), std::string::npos);
}

TEST_F(RegistryKeyTest, WritesFailWhenTheRegistryFileCannotBeReplacedSafely)
{
    // A registry file that is a symbolic link is read but never replaced.
    m_prefix.writeTopFile("user-real.reg",
                          userRegistryFile("\n[Software\\\\Locked]\n\"v\"=\"1\"\n"));
    // user.reg becomes a relative symbolic link to user-real.reg, so reads go through it.
    std::filesystem::create_symlink("user-real.reg", m_prefix.path() + "/user.reg");
    const std::string before = topFile("user-real.reg");

    reference_checks::RegistryKey key("HKEY_CURRENT_USER\\Software\\Locked");
    ASSERT_EQ(key.status(), reference_checks::RegistryKey::NoError);
    // setValue, sync, remove and clear all fail with AccessDenied. The key still reads the old
    // value, and the real file's bytes are unchanged.
    EXPECT_FALSE(key.setValue("v", "2"));
    EXPECT_FALSE(key.sync());
    EXPECT_EQ(key.lastError(), platform::RegistryStatus::AccessDenied);
    EXPECT_FALSE(key.remove("v"));
    EXPECT_FALSE(key.clear());
    EXPECT_EQ(key.value("v").toString(), "1");
    EXPECT_EQ(topFile("user-real.reg"), before);
}

} // namespace
