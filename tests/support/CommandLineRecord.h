#pragma once

#include <string>
#include <string_view>

// What RecordCommandLine.exe wrote in a folder, removed after reading; empty when it wrote
// nothing. The program names its file after itself ("uninst.exe" writes "uninst.txt"), in the
// case it was started with, so fileName (in lower case) is looked for without regard to case.
std::string takeRecord(const std::string &folder, std::string_view fileName);
