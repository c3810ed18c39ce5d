#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

// Copies a Wine prefix that wineboot made, at from, to the new folder to, for one test to change.
// Windows' program images (.dll, .exe, ...) become hard links to the original's: Wine only maps
// them, and only a prefix update would rewrite them, which a copy never needs (its
// .update-timestamp matches). Every other file is a copy of its own: Wine rewrites a file that has
// more than one name in place (the registry files, win.ini, ...), which would change the original
// and every other copy at once. Debian's server folder name ("wineserver") is left behind, so the
// copy gets a server of its own. False when a step failed.
inline bool copyPrefixTree(const std::filesystem::path &from, const std::filesystem::path &to)
{
    namespace fs = std::filesystem;
    static constexpr std::array<const char *, 13> images = {
            ".dll", ".exe", ".drv", ".sys", ".ocx", ".cpl",     ".acm",
            ".tlb", ".ax",  ".ds",  ".com", ".nls", ".msstyles"};
    std::error_code error;
    fs::create_directories(to, error);
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path &source = it->path();
        if (it.depth() == 0 && source.filename() == "wineserver")
            continue;
        const fs::path target = to / source.lexically_relative(from);
        const fs::file_status status = it->symlink_status(error);
        std::string extension = source.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (error)
            break;
        if (fs::is_symlink(status))
            fs::copy_symlink(source, target, error);
        else if (fs::is_directory(status))
            fs::create_directory(target, source, error);
        else if (!fs::is_regular_file(status))
            continue;
        else if (std::find(images.begin(), images.end(), extension) != images.end())
            fs::create_hard_link(source, target, error);
        else
            fs::copy_file(source, target, error);
    }
    return !error;
}
