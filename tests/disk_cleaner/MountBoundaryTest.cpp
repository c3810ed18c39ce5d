// Cleaning never crosses a mount inside the prefix: a host folder or file bind-mounted below the
// folder a walk starts from, or into a Trash entry, is left alone and never counted, by the items
// that `nimbra disk` and the Disk page run. A bind mount
// keeps the device number of what it shows, so only the mount tells it apart.

#include <BindMount.h>
#include <HostFiles.h>
#include <ScopedHostVariable.h>
#include <TemporaryFolder.h>
#include <TestPrefix.h>
#include <TrashEntries.h>
#include <disk_cleaner/CleaningItems.h>
#include <disk_cleaner/PlugInfo.h>
#include <disk_cleaner/TextPlugInfo.h>
#include <platform/Machine.h>
#include <platform/Text.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace diskcleaner;

namespace {

// Every entry below a folder with its content; folders by name.
std::map<std::string, std::string> contentOf(const fs::path &root)
{
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it)
        tree[fs::relative(it->path(), root).string()] =
                it->is_directory() ? "/" : readHostFile(it->path());
    return tree;
}

// Where the test's files lie: the prefix, the desktop's home trash and the host's own folder.
struct Places
{
    const TestPrefix &prefix;
    fs::path trash;
    fs::path host;
};

// One way a mount can stand inside what an item cleans, and what the item finds of the prefix's
// own beside it.
struct MountCase
{
    const char *name;
    const char *item;
    // Writes the prefix's own junk and gives where the host's folder (or its file "f.txt") is
    // mounted.
    std::function<std::string(const Places &)> place;
    bool mountsTheFile;
    std::uint64_t found;
    std::uint64_t foundBytes;
    std::uint64_t removed;
    std::uint64_t removedBytes;
};

std::ostream &operator<<(std::ostream &out, const MountCase &mountCase)
{
    return out << mountCase.name;
}

const MountCase mountCases[] = {
        {"folderBelowTheWalk", "Forced WindowsTemp",
         [](const Places &places) {
             places.prefix.writeFile("windows/temp/own.tmp", "own");
             places.prefix.makeFolder("windows/temp/x");
             return places.prefix.hostPath("windows/temp/x");
         },
         false, 1, 3, 1, 3},
        {"fileInTheWalk", "Forced WindowsTemp",
         [](const Places &places) {
             places.prefix.writeFile("windows/temp/own.tmp", "own");
             places.prefix.writeFile("windows/temp/sub/f.tmp", "placeholder");
             return places.prefix.hostPath("windows/temp/sub/f.tmp");
         },
         true, 1, 3, 1, 3},
        {"trashEntry", "Recycle Bin",
         [](const Places &places) {
             const std::string deletedFrom = places.prefix.path() + "/drive_c";
             trashFile(places.trash, "own.txt", "0123456789", deletedFrom);
             trashFile(places.trash, "mounted", std::nullopt, deletedFrom);
             fs::create_directories(places.trash / "files" / "mounted");
             return (places.trash / "files" / "mounted").string();
         },
         false, 1, 10, 1, 10},
        {"belowATrashEntry", "Recycle Bin",
         [](const Places &places) {
             trashFile(places.trash, "folder", std::nullopt, places.prefix.path() + "/drive_c");
             writeHostFile(places.trash / "files" / "folder" / "own.txt", "own");
             fs::create_directories(places.trash / "files" / "folder" / "sub");
             return (places.trash / "files" / "folder" / "sub").string();
         },
         // The folder stays around what is mounted in it, so the item is not gone.
         false, 1, 3, 0, 3},
};

class MountBoundary : public testing::TestWithParam<MountCase>
{
protected:
    MountBoundary()
    {
        // The host's root is no drive here, so no bin but the test's own is looked at.
        fs::remove(fs::path(m_prefix.path()) / "dosdevices" / "z:");
        m_prefix.install();
    }

    // The item of that title, made afresh as a command makes it, with the shipped plug-ins.
    std::unique_ptr<PlugInfo> item() const
    {
        for (auto &made : CreateCleaningItems(platform::Machine::current(),
                                              NIMBRA_PLUGINS_SOURCE_DIR, CreateTextPlugInfo)) {
            if (made->GetTitle() == platform::fromUtf8(GetParam().item))
                return std::move(made);
        }
        ADD_FAILURE() << "no item " << GetParam().name;
        return nullptr;
    }

    TestPrefix m_prefix;
    TemporaryFolder m_data{"nimbra-data"};
    ScopedHostVariable m_dataHome{"XDG_DATA_HOME", m_data.path().string()};
    TemporaryFolder m_host{"nimbra-host"};
};

} // namespace

TEST_P(MountBoundary, WhatAnotherMountHoldsIsLeftAloneAndNotCounted)
{
    const MountCase &mountCase = GetParam();
    writeHostFile(m_host.path() / "f.txt", "the host's own");
    writeHostFile(m_host.path() / "deep" / "g.tmp", "the host's own too");
    const auto hostBefore = contentOf(m_host.path());
    const Places places{m_prefix, m_data.path() / "Trash", m_host.path()};
    const std::string target = mountCase.place(places);
    const std::string source =
            mountCase.mountsTheFile ? (m_host.path() / "f.txt").string() : m_host.path().string();
    // Declared last, so it is undone before anything removes the folders around it.
    const BindMount mount(source, target);
    if (!mount.failure().empty())
        GTEST_SKIP() << mount.failure();

    const std::unique_ptr<PlugInfo> analysis = item();
    ASSERT_TRUE(analysis);
    analysis->Scan();
    EXPECT_EQ(analysis->GetItemsFound(), mountCase.found);
    EXPECT_EQ(analysis->GetBytesFound(), mountCase.foundBytes);

    // As `nimbra disk clean` does: find and remove in one go.
    const std::unique_ptr<PlugInfo> clean = item();
    ASSERT_TRUE(clean);
    clean->ScanAndClean();
    EXPECT_EQ(clean->GetItemsFound(), mountCase.found);
    EXPECT_EQ(clean->GetBytesFound(), mountCase.foundBytes);
    EXPECT_EQ(clean->GetItemsCleaned(), mountCase.removed);
    EXPECT_EQ(clean->GetBytesCleaned(), mountCase.removedBytes);

    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(contentOf(m_host.path()), hostBefore);
}

INSTANTIATE_TEST_SUITE_P(Mounts, MountBoundary, testing::ValuesIn(mountCases),
                         [](const testing::TestParamInfo<MountCase> &info) {
                             return info.param.name;
                         });
