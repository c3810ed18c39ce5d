/*
 * Exercises the Win32-style registry calls against a Wine prefix whose user.reg is written from a
 * fixed text. Each fixture builds a fresh TestPrefix with that file and installs it, then opens
 * keys below HkeyCurrentUser; open() records a failed open as a test failure and returns null. The
 * tests follow the Windows API rules for buffer sizes, access rights and delete order: names are
 * counted in characters and data in bytes, short buffers get ErrorMoreData along with the size
 * needed, and a key can be deleted only once it has no subkeys.
 */
#include <RegistryFiles.h>
#include <TestPrefix.h>
#include <platform/RegistryApi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Key names and string data double their backslashes, as the file format escapes them. Settings
// has no section of its own and exists only as the parent of Window. The #time line gives the
// write time that RegQueryInfoKeyW returns.
const std::string userFile =
        userRegistryFile("\n[Software\\\\Vendor\\\\App] 1700000000\n#time=1da1b2c3d4e5f60\n"
                         "@=\"default\"\n\"InstallDir\"=\"C:\\\\Program Files\\\\App\"\n"
                         "\"Version\"=dword:00000003\n"
                         "\n[Software\\\\Vendor\\\\App\\\\Recent] 1700000000\n"
                         "#time=1da1b2c3d4e5f60\n\"File1\"=\"a.txt\"\n\"File2\"=\"b.txt\"\n"
                         "\n[Software\\\\Vendor\\\\App\\\\Settings\\\\Window] 1700000000\n"
                         "#time=1da1b2c3d4e5f60\n\"Left\"=dword:00000010\n");

class RegistryApiTest : public testing::Test
{
protected:
    RegistryApiTest()
    {
        // user.reg is written before install() makes the prefix current.
        m_prefix.writeTopFile("user.reg", userFile);
        m_prefix.install();
    }

    // EXPECT rather than ASSERT, since a fatal assertion cannot return a value from this helper; a
    // failure leaves the key null.
    HKEY open(const char16_t *path, REGSAM access = KeyRead)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExW(HkeyCurrentUser, path, 0, access, &key), ErrorSuccess);
        return key;
    }

    TestPrefix m_prefix;
};

TEST_F(RegistryApiTest, opensExistingKeysOnly)
{
    // Preset to a non-null value to show that a successful open overwrites it.
    HKEY key = reinterpret_cast<HKEY>(std::uintptr_t{1});
    EXPECT_EQ(RegOpenKeyExW(HkeyCurrentUser, u"software\\VENDOR\\app", 0, KeyRead, &key),
              ErrorSuccess);
    ASSERT_NE(key, nullptr);
    HKEY again = nullptr;
    // A null subkey path opens the same key again, as a separate handle that must be closed on its
    // own.
    EXPECT_EQ(RegOpenKeyExW(key, nullptr, 0, KeyRead, &again), ErrorSuccess);
    EXPECT_EQ(RegCloseKey(again), ErrorSuccess);

    // Preset to a valid handle to show that a failed open writes null.
    HKEY missing = key;
    EXPECT_EQ(RegOpenKeyExW(HkeyCurrentUser, u"Software\\Missing", 0, KeyRead, &missing),
              ErrorFileNotFound);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(RegOpenKeyExW(key, u"Recent", 0, KeyRead, nullptr), ErrorInvalidParameter);
    EXPECT_EQ(RegCloseKey(key), ErrorSuccess);
    // A closed handle, or one that was never given, is refused rather than used.
    EXPECT_EQ(RegCloseKey(key), ErrorInvalidHandle);
    EXPECT_EQ(RegOpenKeyExW(key, u"Recent", 0, KeyRead, &missing), ErrorInvalidHandle);
    // Closing a predefined root handle succeeds.
    EXPECT_EQ(RegCloseKey(HkeyLocalMachine), ErrorSuccess);
}

// The way plug-in items list a key: sizes from RegQueryInfoKeyW, buffers of that length plus one.
TEST_F(RegistryApiTest, buffersSizedFromTheKeyInfoHoldEveryName)
{
    HKEY key = open(u"Software\\Vendor\\App");
    DWORD subkeys = 0, longestSubkey = 0, values = 0, longestValueName = 0, longestData = 0;
    FileTime written = 0;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr,
                               &values, &longestValueName, &longestData, nullptr, &written),
              ErrorSuccess);
    // Recent, plus Settings, which exists only through its subkey Window.
    EXPECT_EQ(subkeys, 2u);
    EXPECT_EQ(longestSubkey, 8u); // "Settings"
    EXPECT_EQ(values, 3u);
    EXPECT_EQ(longestValueName, 10u); // "InstallDir"
    // 20 characters plus the terminator, 21 UTF-16 units of 2 bytes each, gives 42.
    EXPECT_EQ(longestData, 42u);      // "C:\Program Files\App" with its terminator
    // The #time field of the App section, read as hex.
    EXPECT_EQ(written, 0x1da1b2c3d4e5f60ULL);

    std::vector<std::u16string> names;
    // Filled with '?' so that a written terminator shows.
    std::u16string buffer(longestSubkey + 1, u'?');
    DWORD index = 0;
    for (;; ++index) {
        // Reset each round, because a successful call writes back the name length without the
        // terminator.
        DWORD length = longestSubkey + 1;
        const LSTATUS status = RegEnumKeyExW(key, index, buffer.data(), &length, nullptr, nullptr,
                                             nullptr, nullptr);
        if (status != ErrorSuccess) {
            EXPECT_EQ(status, ErrorNoMoreItems);
            break;
        }
        EXPECT_EQ(buffer[length], u'\0');
        names.emplace_back(buffer.data(), length);
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Recent", u"Settings"}));

    names.clear();
    buffer.assign(longestValueName + 1, u'?');
    for (index = 0;; ++index) {
        DWORD length = longestValueName + 1;
        DWORD type = 0;
        const LSTATUS status =
                RegEnumValueW(key, index, buffer.data(), &length, nullptr, &type, nullptr, nullptr);
        if (status != ErrorSuccess) {
            EXPECT_EQ(status, ErrorNoMoreItems);
            break;
        }
        names.emplace_back(buffer.data(), length);
    }
    // The default value comes first, under an empty name.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"", u"InstallDir", u"Version"}));
    RegCloseKey(key);
}

TEST_F(RegistryApiTest, buffersTooSmallAskForMore)
{
    HKEY key = open(u"Software\\Vendor\\App");
    char16_t name[7];
    DWORD length = 6; // "Recent" needs seven with its terminator
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              ErrorMoreData);
    length = 7;
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              ErrorSuccess);
    // On success the length comes back without the terminator.
    EXPECT_EQ(length, 6u);
    char16_t valueName[11];
    // Index 1 is InstallDir, since the default value is index 0; its 10 characters need 11 with
    // the terminator.
    DWORD valueNameLength = 10;
    EXPECT_EQ(
            RegEnumValueW(key, 1, valueName, &valueNameLength, nullptr, nullptr, nullptr, nullptr),
            ErrorMoreData);

    // Without a buffer the size comes back; with a small one, ErrorMoreData and the size.
    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"InstallDir", nullptr, &type, nullptr, &size), ErrorSuccess);
    EXPECT_EQ(type, static_cast<DWORD>(RegSz));
    EXPECT_EQ(size, 42u);
    std::vector<std::uint8_t> data(10);
    size = 10;
    EXPECT_EQ(RegQueryValueExW(key, u"InstallDir", nullptr, nullptr, data.data(), &size),
              ErrorMoreData);
    EXPECT_EQ(size, 42u);
    data.resize(size);
    // The lowercase name still finds InstallDir.
    EXPECT_EQ(RegQueryValueExW(key, u"installdir", nullptr, nullptr, data.data(), &size),
              ErrorSuccess);
    EXPECT_EQ(data[0], 'C');
    // Data is UTF-16 with the low byte first, so byte 0 is 'C' and bytes 40 and 41 are the
    // terminator.
    EXPECT_EQ(data[40], 0);
    EXPECT_EQ(RegQueryValueExW(key, u"Version", nullptr, &type, data.data(), &size), ErrorSuccess);
    EXPECT_EQ(type, static_cast<DWORD>(RegDword));
    EXPECT_EQ(size, 4u);
    // The dword comes back low byte first.
    EXPECT_EQ(data[0], 3);
    EXPECT_EQ(RegQueryValueExW(key, u"Missing", nullptr, nullptr, nullptr, &size),
              ErrorFileNotFound);
    // Data without a size to bound it is refused.
    EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, nullptr, data.data(), nullptr),
              ErrorInvalidParameter);
    RegCloseKey(key);
}

TEST_F(RegistryApiTest, deletingValuesNeedsAKeyOpenedForWriting)
{
    HKEY reading = open(u"Software\\Vendor\\App\\Recent", KeyRead);
    // A handle opened with KeyRead may not delete.
    EXPECT_EQ(RegDeleteValueW(reading, u"File1"), ErrorAccessDenied);
    HKEY writing = open(u"Software\\Vendor\\App\\Recent", KeyAllAccess);
    EXPECT_EQ(RegDeleteValueW(writing, u"File1"), ErrorSuccess);
    EXPECT_EQ(RegDeleteValueW(writing, u"File1"), ErrorFileNotFound);
    DWORD size = 0;
    // The earlier reading handle already sees the delete made through the other handle.
    EXPECT_EQ(RegQueryValueExW(reading, u"File1", nullptr, nullptr, nullptr, &size),
              ErrorFileNotFound);
    RegCloseKey(reading);
    RegCloseKey(writing);
}

// The way plug-in items clean a key: its values, then its subkeys from the bottom up, then the
// key itself.
TEST_F(RegistryApiTest, aKeyGoesAfterItsContents)
{
    HKEY app = open(u"Software\\Vendor\\App", KeyAllAccess);
    // App still has subkeys, so it is refused.
    EXPECT_EQ(RegDeleteKeyW(HkeyCurrentUser, u"Software\\Vendor\\App"), ErrorAccessDenied);
    EXPECT_EQ(RegDeleteKeyW(app, u"Settings"), ErrorAccessDenied);
    // Deleting from the bottom up: Window first, then its parent Settings.
    EXPECT_EQ(RegDeleteKeyW(app, u"Settings\\Window"), ErrorSuccess);
    EXPECT_EQ(RegDeleteKeyW(app, u"Settings"), ErrorSuccess);
    EXPECT_EQ(RegDeleteKeyW(app, u"Recent"), ErrorSuccess);
    EXPECT_EQ(RegDeleteKeyW(app, u"Recent"), ErrorFileNotFound);
    EXPECT_EQ(RegDeleteKeyW(app, nullptr), ErrorInvalidParameter);
    // The key is deleted through the root even though a handle to it is still open.
    EXPECT_EQ(RegDeleteKeyW(HkeyCurrentUser, u"Software\\Vendor\\App"), ErrorSuccess);
    // The handle of the deleted key says so.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(app, u"Version", nullptr, nullptr, nullptr, &size), ErrorKeyDeleted);
    RegCloseKey(app);
    HKEY vendor = open(u"Software\\Vendor");
    // Preset to 1 to show that the call overwrites the count.
    DWORD subkeys = 1;
    ASSERT_EQ(RegQueryInfoKeyW(vendor, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              ErrorSuccess);
    EXPECT_EQ(subkeys, 0u);
    RegCloseKey(vendor);
}

} // namespace
