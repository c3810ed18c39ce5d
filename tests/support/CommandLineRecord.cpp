/*
 * Finds the record by a case-blind name match, returns its bytes and removes the file.
 */
#include "CommandLineRecord.h"

#include "HostFiles.h"

#include <cctype>
#include <filesystem>

std::string takeRecord(const std::string &folder, std::string_view fileName)
{
    std::string text;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        for (char &character : name)
            character = char(std::tolower(static_cast<unsigned char>(character)));
        // Every entry whose lower-cased name matches is read and removed, so with two spellings
        // present the text comes from the last one iterated.
        if (name == fileName) {
            text = readHostFile(entry.path());
            std::filesystem::remove(entry.path());
        }
    }
    return text;
}
