// bench_folder_walk: times the recursive folder walk against find(1) and rm(1) on one tree.
//
//   bench_folder_walk [--files N] [--folders N] [--rounds N] [FOLDER]
//
// Builds a small Wine prefix in FOLDER (default: a new folder under /tmp) holding N small files
// spread over N folders, warms the cache, then times, side by side:
//   - a recursive "*.*" scan, with the found list and counting only, against
//     `find TREE -type f -printf '%s\n' > /dev/null` and `du -s TREE`;
//   - a clean (with base-folder removal) of one copy against `rm -rf` of another (copies by
//     `cp -a`).
// Each figure is the best of the rounds: wall time, and user and system CPU time (our own for the
// walk, the children's for the commands).

#include <disk_cleaner/FolderProcessing.h>

#include <platform/Machine.h>
#include <platform/PrefixMachine.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One measured run: wall seconds from the steady clock, and the user and system CPU seconds used
// during it, taken as differences of getrusage readings.
struct Times
{
    double wall = 0;
    double user = 0;
    double system = 0;
};

// Converts a timeval to seconds; for example tv_sec 2 and tv_usec 500000 give 2.5.
double seconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs work once and measures it; `who` says whose CPU time counts.
Times measure(int who, const std::function<void()> &work)
{
    // The two getrusage readings bracket the clock readings, so the CPU differences cover only
    // work. With RUSAGE_CHILDREN they count only children that have ended and been waited for,
    // which std::system does before it returns.
    rusage before{};
    getrusage(who, &before);
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto stop = std::chrono::steady_clock::now();
    rusage after{};
    getrusage(who, &after);
    return {std::chrono::duration<double>(stop - start).count(),
            seconds(after.ru_utime) - seconds(before.ru_utime),
            seconds(after.ru_stime) - seconds(before.ru_stime)};
}

// Takes each field's minimum on its own, so the result can mix rounds, such as the wall time of
// one round and the user time of another. runs must not be empty because front() is read; main's
// check that rounds is at least 1 ensures that.
Times best(const std::vector<Times> &runs)
{
    Times result = runs.front();
    for (const Times &run : runs) {
        result.wall = std::min(result.wall, run.wall);
        result.user = std::min(result.user, run.user);
        result.system = std::min(result.system, run.system);
    }
    return result;
}

// Wraps text in single quotes for the shell and turns each quote inside into '\'' (close, escaped
// quote, reopen); for example it's becomes 'it'\''s'.
std::string quoted(const std::string &text)
{
    std::string result = "'";
    for (char unit : text)
        result += unit == '\'' ? std::string("'\\''") : std::string(1, unit);
    return result + "'";
}

void runCommand(const std::string &command)
{
    // Any non-zero status, including a shell that could not start, ends the whole program with
    // status 1, so a failed command never yields a timing.
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "command failed: %s\n", command.c_str());
        std::exit(1);
    }
}

// "prefix" followed by the number (appended, which keeps GCC 12's -Wrestrict quiet).
std::string numbered(const char *prefix, int number, const char *suffix = "")
{
    // For example numbered("file", 7, ".tmp") gives "file7.tmp".
    std::string name = prefix;
    name += std::to_string(number);
    name += suffix;
    return name;
}

// Folders in two levels (about sqrt(folders) groups), files spread evenly, 64 bytes each.
void buildTree(const fs::path &tree, int files, int folders)
{
    // groups is the floor of the square root of folders, at least 1. With the default 10,000
    // folders it is 100, and folder k goes under g(k % 100), so each group holds 100 folders.
    const int groups = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(folders))));
    const std::string content(64, 'x');
    for (int folder = 0; folder < folders; ++folder) {
        const fs::path path = tree / numbered("g", folder % groups) / numbered("folder", folder);
        fs::create_directories(path);
        // The product is taken in 64 bits so files * folder cannot overflow int. Folder 3 of
        // 10,000 with 200,000 files gets files 60 to 79. Consecutive ranges meet exactly, so every
        // file index from 0 to files - 1 is created once; with more folders than files some
        // folders stay empty.
        const int first = static_cast<int>(static_cast<long long>(files) * folder / folders);
        const int last = static_cast<int>(static_cast<long long>(files) * (folder + 1) / folders);
        for (int file = first; file < last; ++file) {
            const fs::path name = path / numbered("file", file, ".tmp");
            // Each file is created or truncated with mode 0644 and gets one 64-byte write. A
            // failed open or write prints the path and ends the program.
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, content.data(), content.size()) < 0) {
                std::perror(name.c_str());
                std::exit(1);
            }
            ::close(fd);
        }
    }
}

void printRow(const char *name, const Times &times)
{
    std::printf("  %-34s wall %8.3f s   user %8.3f s   sys %8.3f s\n", name, times.wall, times.user,
                times.system);
}

void printRatio(const char *name, const Times &ours, const Times &theirs, double goal)
{
    // Both ratios are ours over theirs, CPU being user plus system; goal is only printed, never
    // compared.
    std::printf("  %-34s wall %8.2fx   cpu %8.2fx   (goal <= %.1fx)\n", name,
                ours.wall / theirs.wall, (ours.user + ours.system) / (theirs.user + theirs.system),
                goal);
}

} // namespace

int main(int argc, char **argv)
{
    int files = 200000;
    int folders = 10000;
    int rounds = 3;
    std::string root;
    // --files, --folders and --rounds read the next argument with atoi; an argument not starting
    // with '-' becomes the folder, a later one replacing an earlier one. Anything else, including
    // a flag given as the last argument, prints the usage and exits with 2.
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if ((argument == "--files" || argument == "--folders" || argument == "--rounds") &&
            index + 1 < argc) {
            const int value = std::atoi(argv[++index]);
            (argument == "--files" ? files : argument == "--folders" ? folders : rounds) = value;
        } else if (!argument.empty() && argument[0] != '-') {
            root = argument;
        } else {
            std::fprintf(stderr, "usage: %s [--files N] [--folders N] [--rounds N] [FOLDER]\n",
                         argv[0]);
            return 2;
        }
    }
    // Zero folders would also divide by zero in buildTree, and zero rounds would leave best()
    // nothing to read.
    if (files < 1 || folders < 1 || rounds < 1) {
        std::fprintf(stderr, "counts must be positive\n");
        return 2;
    }
    // ownRoot tells the final cleanup to remove the whole folder only when mkdtemp made it; in a
    // folder given by the user only the prefix inside goes.
    bool ownRoot = false;
    if (root.empty()) {
        std::string pattern = (fs::temp_directory_path() / "nimbra-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place in the string's own buffer, which is why data() is
        // passed and the pattern then becomes root.
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        root = pattern;
        ownRoot = true;
    }

    const fs::path prefix = fs::path(root) / "prefix";
    const fs::path driveC = prefix / "drive_c";
    fs::create_directories(prefix / "dosdevices");
    fs::create_directories(driveC);
    std::error_code ignored;
    fs::create_symlink("../drive_c", prefix / "dosdevices" / "c:", ignored);
    std::string error;
    auto machine = platform::openPrefixMachine(prefix.string(), &error);
    if (!machine) {
        std::fprintf(stderr, "cannot open the prefix: %s\n", error.c_str());
        return 1;
    }
    // The lambdas below reach this machine through Machine::current().
    platform::Machine::install(std::move(machine));

    const fs::path tree = driveC / "tree";
    // Clears a tree left by an earlier run in a user-given folder before building a new one.
    fs::remove_all(tree, ignored);
    std::printf("Building %d files in %d folders under %s ...\n", files, folders, tree.c_str());
    buildTree(tree, files, folders);
    runCommand("sync");

    diskcleaner::ScanOptions options;
    options.Recursive = true;
    const diskcleaner::PatternList patterns = {u"*.*"};
    // -printf '%s\n' prints each regular file's size, so find must look up every file; its output
    // goes to /dev/null.
    const std::string findCommand =
            "find " + quoted(tree.string()) + " -type f -printf '%s\\n' > /dev/null";

    // Warm the cache (and check that the walk sees the whole tree).
    runCommand(findCommand);
    {
        diskcleaner::FileList found;
        const diskcleaner::FolderTotals totals = diskcleaner::ScanFilesInFolder(
                platform::Machine::current().fileSystem(), u"C:\\tree\\", patterns, options, found);
        std::printf("Scan sees %llu files, %llu bytes\n",
                    static_cast<unsigned long long>(totals.Count),
                    static_cast<unsigned long long>(totals.Bytes));
        // A count that differs from files only warns; the timings still run.
        if (totals.Count != static_cast<std::uint64_t>(files))
            std::fprintf(stderr, "warning: the scan saw %llu of %d files\n",
                         static_cast<unsigned long long>(totals.Count), files);
    }

    const std::string duCommand = "du -s " + quoted(tree.string()) + " > /dev/null";
    std::vector<Times> scans, counts, finds, dus;
    for (int round = 0; round < rounds; ++round) {
        const auto scan = [&] {
            diskcleaner::FileList found;
            diskcleaner::ScanFilesInFolder(platform::Machine::current().fileSystem(), u"C:\\tree\\",
                                           patterns, options, found);
        };
        const auto count = [&] {
            diskcleaner::CountFilesInFolder(platform::Machine::current().fileSystem(),
                                            u"C:\\tree\\", patterns, options);
        };
        const auto find = [&] {
            runCommand(findCommand);
        };
        const auto du = [&] {
            runCommand(duCommand);
        };
        // Even rounds run scan, count, find, du; odd rounds run them in reverse, so no single tool
        // always goes first.
        if (round % 2 == 0) {
            // Our walks run in this process and are charged to RUSAGE_SELF; the commands run as
            // children through std::system.
            scans.push_back(measure(RUSAGE_SELF, scan));
            counts.push_back(measure(RUSAGE_SELF, count));
            finds.push_back(measure(RUSAGE_CHILDREN, find));
            dus.push_back(measure(RUSAGE_CHILDREN, du));
        } else {
            dus.push_back(measure(RUSAGE_CHILDREN, du));
            finds.push_back(measure(RUSAGE_CHILDREN, find));
            counts.push_back(measure(RUSAGE_SELF, count));
            scans.push_back(measure(RUSAGE_SELF, scan));
        }
    }

    diskcleaner::ScanOptions cleanOptions = options;
    // Same recursive "*.*" walk, but the base folder itself is removed too.
    cleanOptions.DelBaseFolder = true;
    std::vector<Times> cleans, removals;
    for (int round = 0; round < rounds; ++round) {
        const fs::path ourCopy = driveC / "copy-clean";
        const fs::path theirCopy = driveC / "copy-rm";
        // Both copies are made outside the measured lambdas, so copying is not timed; sync then
        // flushes them.
        runCommand("cp -a " + quoted(tree.string()) + " " + quoted(ourCopy.string()));
        runCommand("cp -a " + quoted(tree.string()) + " " + quoted(theirCopy.string()));
        runCommand("sync");
        std::uint64_t cleaned = 0;
        const auto clean = [&] {
            diskcleaner::FileList found;
            cleaned = diskcleaner::CleanFilesInFolder(platform::Machine::current().fileSystem(),
                                                      u"C:\\copy-clean\\", patterns, cleanOptions,
                                                      found)
                              .Count;
        };
        const auto remove = [&] {
            runCommand("rm -rf " + quoted(theirCopy.string()));
        };
        if (round % 2 == 0) {
            cleans.push_back(measure(RUSAGE_SELF, clean));
            removals.push_back(measure(RUSAGE_CHILDREN, remove));
        } else {
            removals.push_back(measure(RUSAGE_CHILDREN, remove));
            cleans.push_back(measure(RUSAGE_SELF, clean));
        }
        // Warns, without stopping, when the count removed differs from files or copy-clean is
        // still there.
        if (cleaned != static_cast<std::uint64_t>(files) || fs::exists(ourCopy))
            std::fprintf(stderr, "warning: the clean removed %llu of %d files%s\n",
                         static_cast<unsigned long long>(cleaned), files,
                         fs::exists(ourCopy) ? " and left the base folder" : "");
        // Removes any leftover so the next cp -a creates copy-clean afresh instead of copying the
        // tree into a subfolder of an existing one.
        fs::remove_all(ourCopy, ignored);
    }

    std::printf("\nBest of %d rounds, %d files in %d folders:\n", rounds, files, folders);
    printRow("scan, recursive \"*.*\"", best(scans));
    printRow("scan, counting only", best(counts));
    printRow("find -type f -printf '%s\\n'", best(finds));
    printRow("du -s", best(dus));
    printRow("clean, recursive, base folder", best(cleans));
    printRow("rm -rf", best(removals));
    std::printf("\n");
    // The goals 1.0 and 1.2 are only printed beside the ratios.
    printRatio("scan / find", best(scans), best(finds), 1.0);
    printRatio("counting scan / find", best(counts), best(finds), 1.0);
    printRatio("counting scan / du -s", best(counts), best(dus), 1.2);
    printRatio("clean / rm -rf", best(cleans), best(removals), 1.0);

    // Removes what this run created; a tree built in a user-given folder goes with its prefix.
    fs::remove_all(ownRoot ? fs::path(root) : prefix, ignored);
    return 0;
}
