// bench_prefix_sizes: times the sizing of many prefixes against du(1) over the same folders.
//
//   bench_prefix_sizes [--prefixes N] [--files N] [--rounds N] [--threads N] [FOLDER]
//
// Builds N prefixes (default 30) of N small files each (default 20,000, 100 to a folder) in FOLDER
// (default: a new folder under /tmp, removed at the end), warms the cache with one walk, then
// times, in alternating rounds, folderSizes over the prefix folders and
// `du -s -B1 --one-file-system` over the same folders, and checks that the totals agree.
// Each figure is the best and the median of the rounds (wall time).

#include <platform/PrefixDiscovery.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void makePrefix(const fs::path &prefix, int files)
{
    fs::create_directories(prefix / "dosdevices");
    std::ofstream(prefix / "system.reg") << "WINE REGISTRY Version 2\n\n#arch=win64\n";
    std::ofstream(prefix / "user.reg") << "WINE REGISTRY Version 2\n\n#arch=win64\n";
    const std::string content(700, 'x');
    for (int i = 0; i < files; ++i) {
        const fs::path folder = prefix / "drive_c" / ("folder" + std::to_string(i / 100));
        if (i % 100 == 0)
            fs::create_directories(folder);
        std::ofstream(folder / ("file" + std::to_string(i) + ".dat")) << content;
    }
}

std::uint64_t duTotal(const std::vector<std::string> &folders)
{
    std::string command = "du -s -B1 --one-file-system";
    for (const std::string &folder : folders)
        command += " '" + folder + "'";
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return 0;
    std::uint64_t total = 0;
    unsigned long long bytes = 0;
    char path[4096];
    while (std::fscanf(pipe, "%llu %4095[^\n]", &bytes, path) == 2)
        total += bytes;
    ::pclose(pipe);
    return total;
}

struct Figures
{
    std::vector<double> times;
    double best() const { return *std::min_element(times.begin(), times.end()); }
    double median() const
    {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

} // namespace

int main(int argc, char **argv)
{
    int prefixes = 30;
    int files = 20000;
    int rounds = 5;
    unsigned threads = 0;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--prefixes" && i + 1 < argc)
            prefixes = std::atoi(argv[++i]);
        else if (argument == "--files" && i + 1 < argc)
            files = std::atoi(argv[++i]);
        else if (argument == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (argument == "--threads" && i + 1 < argc)
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else
            root = argument;
    }
    const bool temporary = root.empty();
    if (temporary) {
        std::string pattern = (fs::temp_directory_path() / "nimbra-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return 1;
        root = pattern;
    }

    std::vector<std::string> folders;
    const Clock::time_point built = Clock::now();
    for (int i = 0; i < prefixes; ++i) {
        const fs::path prefix = fs::path(root) / ("compatdata/" + std::to_string(1000 + i));
        if (!fs::exists(prefix / "system.reg"))
            makePrefix(prefix, files);
        folders.push_back(prefix.string());
    }
    std::printf("%d prefixes of %d files in %s (made in %.1f s)\n", prefixes, files, root.c_str(),
                seconds(Clock::now() - built));

    // Warm the cache for both.
    const std::vector<std::uint64_t> warm = platform::folderSizes(folders, threads);
    const std::uint64_t ours = std::accumulate(warm.begin(), warm.end(), std::uint64_t(0));
    const std::uint64_t theirs = duTotal(folders);
    std::printf("totals: folderSizes %llu bytes, du %llu bytes (%s)\n",
                static_cast<unsigned long long>(ours), static_cast<unsigned long long>(theirs),
                ours == theirs ? "equal" : "DIFFERENT");

    Figures sizing;
    Figures du;
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        platform::folderSizes(folders, threads);
        sizing.times.push_back(seconds(Clock::now() - start));
        start = Clock::now();
        duTotal(folders);
        du.times.push_back(seconds(Clock::now() - start));
    }
    std::printf("folderSizes: best %.3f s, median %.3f s\n", sizing.best(), sizing.median());
    std::printf("du -s:       best %.3f s, median %.3f s\n", du.best(), du.median());

    if (temporary)
        fs::remove_all(root);
    return ours == theirs ? 0 : 1;
}
