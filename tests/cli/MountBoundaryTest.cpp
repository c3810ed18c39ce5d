// Cleaning never crosses a mount inside the prefix: a host folder or file bind-mounted below the
// folder a walk starts from, or into a Trash entry, is left alone and never counted. A bind mount
// keeps the device number of what it shows, so only the mount tells it apart.

#include <BindMount.h>
#include <HostFiles.h>
#include <NimbraCommand.h>
#include <TemporaryDataHome.h>
#include <TemporaryFolder.h>
#include <TestPrefix.h>
#include <TrashEntries.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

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
    int found;
    int foundBytes;
    int removed;
    int removedBytes;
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
    QJsonObject run(const char *action) const
    {
        QStringList arguments{"--json", "disk", action, "--item", GetParam().item};
        if (std::string_view(action) == "clean")
            arguments.append("--yes");
        const CommandResult result = runNimbra(m_prefix, arguments);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8())
                .object()
                .value("items")
                .toArray()
                .at(0)
                .toObject();
    }

    TestPrefix m_prefix;
    TemporaryDataHome m_data;
    TemporaryFolder m_host{"nimbra-host"};
};

} // namespace

TEST_P(MountBoundary, WhatAnotherMountHoldsIsLeftAloneAndNotCounted)
{
    const MountCase &mountCase = GetParam();
    writeHostFile(m_host.path() / "f.txt", "the host's own");
    writeHostFile(m_host.path() / "deep" / "g.tmp", "the host's own too");
    const auto hostBefore = contentOf(m_host.path());
    const Places places{m_prefix, fs::path(m_data.path().toStdString()) / "Trash", m_host.path()};
    const std::string target = mountCase.place(places);
    const std::string source = mountCase.mountsTheFile ? (m_host.path() / "f.txt").string()
                                                       : m_host.path().string();
    // Declared last, so it is undone before anything removes the folders around it.
    const BindMount mount(source, target);
    if (!mount.failure().empty())
        GTEST_SKIP() << mount.failure();

    const QJsonObject analysis = run("analyze");
    EXPECT_EQ(analysis.value("found").toInt(), mountCase.found);
    EXPECT_EQ(analysis.value("bytes").toInt(), mountCase.foundBytes);

    const QJsonObject clean = run("clean");
    EXPECT_EQ(clean.value("found").toInt(), mountCase.found);
    EXPECT_EQ(clean.value("foundBytes").toInt(), mountCase.foundBytes);
    EXPECT_EQ(clean.value("removed").toInt(), mountCase.removed);
    EXPECT_EQ(clean.value("removedBytes").toInt(), mountCase.removedBytes);

    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(contentOf(m_host.path()), hostBefore);
}

INSTANTIATE_TEST_SUITE_P(Mounts, MountBoundary, testing::ValuesIn(mountCases),
                         [](const testing::TestParamInfo<MountCase> &info) {
                             return info.param.name;
                         });
