/*
 * Runs a recursive clean with DelBaseFolder over C:\tree while a second thread keeps swapping two
 * of its subfolders for directory links to an outside folder. After each run it checks that every
 * outside file still exists. The trace sink counts walk lines about a link not entered or a folder
 * that could not be opened, which shows that the race was met. Runs repeat for at least four
 * seconds and, until such a line appears, for up to a minute.
 */
#include "TestPrefix.h"
#include "WalkTestSupport.h"

#include <disk_cleaner/FolderProcessing.h>
#include <disk_cleaner/Trace.h>

#include <platform/Machine.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace diskcleaner;
using namespace walktest;

namespace {

namespace fs = std::filesystem;

// Swaps subfolders of the tree for links to an outside folder and back, over and over, the way an
// attacker (or an unlucky program) might while a clean runs.
class Swapper final
{
public:
    // m_thread is the last member, so the thread starts only after the paths and atomics it reads
    // are constructed.
    Swapper(std::vector<fs::path> victims, fs::path outside)
        : m_victims(std::move(victims))
        , m_outside(std::move(outside))
        , m_thread([this] { run(); })
    {}
    ~Swapper()
    {
        // run checks the flag only between full passes, so after the join each victim has been
        // moved back, unless a rename failed.
        m_stop = true;
        m_thread.join();
    }
    std::uint64_t swaps() const { return m_swaps; }

private:
    void run()
    {
        while (!m_stop) {
            for (const fs::path &victim : m_victims) {
                std::error_code ignored;
                const fs::path moved = victim.string() + ".moved";
                // Errors are ignored, so a failed step only moves on; a swap is counted only when
                // the link was made.
                fs::rename(victim, moved, ignored);
                fs::create_directory_symlink(m_outside, victim, ignored);
                if (!ignored)
                    ++m_swaps;
                std::this_thread::yield();
                // Removes the link only while victim is still one, then moves the real folder
                // back.
                if (fs::is_symlink(fs::symlink_status(victim, ignored)))
                    fs::remove(victim, ignored);
                fs::rename(moved, victim, ignored);
            }
        }
    }

    std::vector<fs::path> m_victims;
    fs::path m_outside;
    std::atomic<bool> m_stop{false};
    std::atomic<std::uint64_t> m_swaps{0};
    std::thread m_thread;
};

void buildTree(const TestPrefix &prefix)
{
    for (int file = 0; file < 100; ++file) {
        const std::string name = "/f" + std::to_string(file) + ".txt";
        prefix.writeFile("tree/victim" + name);
        prefix.writeFile("tree/victim/inner" + name);
        prefix.writeFile("tree/other" + name);
        prefix.writeFile("tree/other/victim2" + name);
    }
}

TEST(FolderWalkRaceTest, ASubfolderSwappedForALinkNeverLeadsOutOfTheTree)
{
    TestPrefix prefix;
    prefix.install();
    std::vector<std::string> outsideFiles;
    for (int file = 0; file < 20; ++file) {
        outsideFiles.push_back("outside/o" + std::to_string(file) + ".txt");
        outsideFiles.push_back("outside/deep/d" + std::to_string(file) + ".txt");
    }
    for (const std::string &file : outsideFiles)
        prefix.writeFile(file);

    std::uint64_t linksMet = 0;
    SetTraceSink([&linksMet](std::u16string_view line) {
        if (line.find(u"not entering the link") != std::u16string_view::npos ||
            line.find(u"cannot open the folder") != std::u16string_view::npos)
            ++linksMet;
    });

    ScanOptions options;
    options.Recursive = true;
    options.DelBaseFolder = true;
    // Four seconds of walks, and more until a walk has met a swapped folder (a minute at most):
    // the test is about that race, so it must have happened.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] {
        return std::chrono::steady_clock::now() - start;
    };
    int runs = 0;
    std::uint64_t swaps = 0;
    while (elapsed() < std::chrono::seconds(4) ||
           (linksMet == 0 && elapsed() < std::chrono::seconds(60))) {
        // The previous run removed the tree, so its 400 files are written again.
        buildTree(prefix);
        {
            Swapper swapper({prefix.hostPath("tree/victim"), prefix.hostPath("tree/other/victim2")},
                            prefix.hostPath("outside"));
            FileList found;
            CleanFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\tree\\", {u"*.*"},
                               options, found);
            // Read inside the block; leaving it stops and joins the thread, so the checks below
            // see a tree no longer changing.
            swaps += swapper.swaps();
        }
        ++runs;
        for (const std::string &file : outsideFiles)
            ASSERT_TRUE(present(prefix, file)) << file << " removed in run " << runs;
        std::error_code ignored;
        fs::remove_all(prefix.hostPath("tree"), ignored); // removes links, never follows them
        ASSERT_TRUE(present(prefix, "outside/o0.txt"));
    }
    SetTraceSink({});
    RecordProperty("runs", runs);
    RecordProperty("swaps", static_cast<int>(swaps));
    RecordProperty("linksMet", static_cast<int>(linksMet));
    // Both must be positive, or the runs showed nothing about the race.
    EXPECT_GT(swaps, 0u);
    EXPECT_GT(linksMet, 0u) << "no walk met a swapped folder in " << runs << " runs";
}

} // namespace
