#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of a host file; empty when it cannot be read.
std::string readHostFile(const std::filesystem::path &file);

// Writes a host file with these bytes, making its folders. Throws when it cannot.
void writeHostFile(const std::filesystem::path &file, std::string_view content);
