// The registry of a prefix keeps its files in memory between calls. Whatever another process does
// to a file between two calls must be seen by the second, however the file was changed and
// however the prefix folder is reached.

#include "PrefixRegistry.h"

#include <TestPrefix.h>

#include <platform/Registry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string machineFile(const std::string &value)
{
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
           "#arch=win64\n\n[Software\\\\Test] 1700000000\n#time=1da1b2c3d4e5f60\n\"v\"=\"" +
           value + "\"\n";
}

// Overwrites a file's bytes where it is, keeping its size and its modification time.
void overwriteInPlace(const std::string &path, const std::string &text)
{
    struct stat before
    {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    ::close(fd);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct OutsideChange
{
    const char *name;
    // Where the registry is opened: the prefix folder, or something that leads to it.
    std::function<std::string(const TestPrefix &prefix, const TestPrefix &other)> open;
    // Changes the value to "new" from outside.
    std::function<void(const TestPrefix &prefix, const TestPrefix &other)> change;
};

class RegistryOutsideChange : public testing::TestWithParam<OutsideChange>
{};

TEST_P(RegistryOutsideChange, IsSeenByTheNextCall)
{
    TestPrefix prefix;
    TestPrefix other;
    prefix.writeTopFile("system.reg", machineFile("old"));
    other.writeTopFile("system.reg", machineFile("new"));
    const std::string opened = GetParam().open(prefix, other);
    PrefixRegistry registry(opened);
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(registry.open(RegistryHive::LocalMachine, u"Software\\Test", key),
              RegistryStatus::Success);
    // More than one call before the change, so the last is answered from what was kept.
    for (int call = 0; call < 3; ++call) {
        RegistryValue value;
        ASSERT_EQ(key->value(u"v", value), RegistryStatus::Success);
        ASSERT_EQ(registryText(value), u"old");
    }

    GetParam().change(prefix, other);

    std::unique_ptr<RegistryKey> reopened;
    ASSERT_EQ(registry.open(RegistryHive::LocalMachine, u"Software\\Test", reopened),
              RegistryStatus::Success);
    RegistryValue value;
    ASSERT_EQ(reopened->value(u"v", value), RegistryStatus::Success);
    EXPECT_EQ(registryText(value), u"new");

    std::error_code ignored;
    fs::remove(prefix.path() + ".link", ignored);
    fs::remove_all(prefix.path() + ".moved", ignored);
    fs::remove(other.path() + "/system.reg.name", ignored);
}

const auto directly = [](const TestPrefix &prefix, const TestPrefix &) {
    return prefix.path();
};

// Points the link made beside the prefix at the other prefix.
const auto retarget = [](const TestPrefix &prefix, const TestPrefix &other) {
    const std::string link = prefix.path() + ".link";
    fs::remove(link);
    fs::create_directory_symlink(other.path(), link);
};

INSTANTIATE_TEST_SUITE_P(
        PrefixRegistry, RegistryOutsideChange,
        testing::Values(
                OutsideChange{"RewrittenInPlace", directly,
                              [](const TestPrefix &prefix, const TestPrefix &) {
                                  overwriteInPlace(prefix.path() + "/system.reg",
                                                   machineFile("new"));
                              }},
                OutsideChange{"RenamedOver", directly,
                              [](const TestPrefix &prefix, const TestPrefix &) {
                                  const std::string path = prefix.path() + "/system.reg";
                                  prefix.writeTopFile("system.reg.tmp", machineFile("new"));
                                  fs::rename(path + ".tmp", path);
                              }},
                // The file's other name lies outside the prefix folder.
                OutsideChange{"ChangedThroughAnotherName",
                              [](const TestPrefix &prefix, const TestPrefix &other) {
                                  fs::create_hard_link(prefix.path() + "/system.reg",
                                                       other.path() + "/system.reg.name");
                                  return prefix.path();
                              },
                              [](const TestPrefix &, const TestPrefix &other) {
                                  overwriteInPlace(other.path() + "/system.reg.name",
                                                   machineFile("new"));
                              }},
                OutsideChange{"FolderMovedAndReplaced", directly,
                              [](const TestPrefix &prefix, const TestPrefix &other) {
                                  fs::rename(prefix.path(), prefix.path() + ".moved");
                                  fs::create_directory(prefix.path());
                                  fs::copy_file(other.path() + "/system.reg",
                                                prefix.path() + "/system.reg");
                              }},
                // The prefix is reached through a link that is then pointed at another prefix.
                OutsideChange{"LinkToTheFolderRetargeted",
                              [](const TestPrefix &prefix, const TestPrefix &) {
                                  fs::create_directory_symlink(prefix.path(),
                                                               prefix.path() + ".link");
                                  return prefix.path() + ".link";
                              },
                              retarget},
                // The same with the link further up the prefix's path.
                OutsideChange{"LinkOnTheWayRetargeted",
                              [](const TestPrefix &prefix, const TestPrefix &other) {
                                  for (const TestPrefix *each : {&prefix, &other}) {
                                      fs::create_directory(each->path() + "/inner");
                                      fs::copy_file(each->path() + "/system.reg",
                                                    each->path() + "/inner/system.reg");
                                  }
                                  fs::create_directory_symlink(prefix.path(),
                                                               prefix.path() + ".link");
                                  return prefix.path() + ".link/inner";
                              },
                              retarget}),
        [](const testing::TestParamInfo<OutsideChange> &info) { return info.param.name; });

} // namespace
