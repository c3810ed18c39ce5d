#pragma once

#include <string>

// A stand-in for the host's "wine" that plays the program starter: written as "wine" into a
// folder that a test puts first on the PATH. It reads the request that the starter is given
// (mode, program, working folder and command line, as Programs writes it into the prefix's
// temporary folder) and writes it to "request.txt" in its folder, one field a line, in UTF-8.
// Asked to wait, it returns only once a file "release" lies in its folder, with the exit code
// held in "exitcode" there (42 when there is none); asked to detach, it returns at once.
// It finds its own tools whatever the PATH holds. Returns the path of the script.
std::string writeFakeWine(const std::string &folder);
