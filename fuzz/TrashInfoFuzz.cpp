#include "FuzzTarget.h"

#include "TrashFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One trash folder for the whole run, on a memory file system where there is one: the reader
// works on open folders, so each input is written there as an info file and a size cache.
const fs::path &trashPath()
{
    static const fs::path path = [] {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm")
                                                                  : fs::temp_directory_path();
        fs::path made = base / ("nimbra-fuzz-trash-" + std::to_string(::getpid()));
        fs::remove_all(made, error);
        fs::create_directories(made, error);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(trashPath(), ignored);
        });
        return made;
    }();
    return path;
}

void writeFile(const fs::path &path, std::string_view content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

} // namespace

// The input is the info file, then after a NUL byte the content of `directorysizes`.
FUZZ_TARGET(trash_info)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view info = input.substr(0, split);

    const fs::path &trash = trashPath();
    std::error_code error;
    fs::remove_all(trash / "files", error);
    fs::remove_all(trash / "info", error);
    fs::create_directories(trash / "files" / "item", error);
    fs::create_directories(trash / "info", error);
    writeFile(trash / "files" / "item" / "content", "12345");
    writeFile(trash / "info" / "item.trashinfo", info);
    if (split == std::string_view::npos)
        fs::remove(trash / "directorysizes", error);
    else
        writeFile(trash / "directorysizes", input.substr(split + 1));

    const std::vector<std::string> ownFolders{"/own", "/other/"};
    const platform::TrashFolder folder = platform::TrashFolder::openHome(trash.string());
    const auto counted = folder.size(ownFolders);
    FUZZ_CHECK(counted);
    FUZZ_CHECK(counted->items <= 1);
    FUZZ_CHECK(counted->bytes == counted->items * 5);

    const platform::RecycleBinEmptied emptied = folder.empty(ownFolders);
    FUZZ_CHECK(emptied.complete);
    FUZZ_CHECK(emptied.itemsRemoved == counted->items);
    FUZZ_CHECK(fs::exists(trash / "files" / "item") == (counted->items == 0));
    FUZZ_CHECK(fs::exists(trash / "info" / "item.trashinfo") == (counted->items == 0));
    return 0;
}
