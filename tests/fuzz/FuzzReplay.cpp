// Feeds saved inputs to a fuzz target, as libFuzzer would run them one by one:
//   fuzz_replay TARGET PATH...   (each PATH a file, or a folder whose files are fed in name order)
// A crash, a sanitizer report or a failed check of the target ends the program, so a test that
// runs it fails on any input that a parser no longer handles.
#include "FuzzTarget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::map<std::string, TargetFunction> &targets()
{
    static std::map<std::string, TargetFunction> all;
    return all;
}

std::vector<fs::path> inputsBelow(const fs::path &path)
{
    if (!fs::is_directory(path))
        return {path};
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

bool registerTarget(const char *name, TargetFunction function)
{
    targets()[name] = function;
    return true;
}

} // namespace fuzz

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: fuzz_replay TARGET PATH...\n";
        return 2;
    }
    const auto found = fuzz::targets().find(argv[1]);
    if (found == fuzz::targets().end()) {
        std::cerr << "no fuzz target " << argv[1] << "\n";
        return 2;
    }
    std::size_t count = 0;
    for (int i = 2; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::cerr << "missing: " << argv[i] << "\n";
            return 1;
        }
        for (const fs::path &file : fuzz::inputsBelow(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
            if (!in.eof() && in.fail()) {
                std::cerr << "cannot read " << file << "\n";
                return 1;
            }
            std::cout << file.lexically_relative(argv[i]).string() << std::endl;
            found->second(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
            ++count;
        }
    }
    std::cout << count << " inputs replayed\n";
    return count > 0 ? 0 : 1;
}
