#pragma once

#include <optional>
#include <string>
#include <vector>

// Small file helpers the prefix managers' readers share.
namespace platform::discovery {

// The whole file; nullopt when it cannot be read (error says why, when given).
std::optional<std::string> readWholeFile(const std::string &path, std::string *error = nullptr);

// True for a folder, reached through links or not.
bool isFolder(const std::string &path);
// True for a link itself.
bool isLink(const std::string &path);
bool exists(const std::string &path);

// The names in a folder, sorted, without "." and ".."; empty when it cannot be read.
std::vector<std::string> folderNames(const std::string &path);

// The real path; for a path that does not exist, the real path of its folder and its last name.
std::string realFolder(const std::string &path);

// "~" and "~/..." become the home folder; other paths are kept.
std::string expandHome(const std::string &path, const std::string &home);

// `a/b` without a doubled '/'.
std::string joinPath(const std::string &a, const std::string &b);

} // namespace platform::discovery
