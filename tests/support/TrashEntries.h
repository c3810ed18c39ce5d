#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A deleted entry in a freedesktop.org trash folder, as the desktop leaves it: its info file,
// which names where the entry was (originalFolder/name) and when it was deleted, and, when given,
// its data below files/.
void trashFile(const std::filesystem::path &trash, const std::string &name,
               std::optional<std::string_view> content,
               const std::string &originalFolder = "/home/ann");
