/*
 * Creates a uniquely named folder under the system temporary folder through mkdtemp and removes it
 * with all its contents when the object is destroyed; make alone creates one without removing it.
 */
#include "TemporaryFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(std::string_view stem)
    : m_path(make(stem))
{}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // remove_all removes links as links and never follows them.
    fs::remove_all(m_path, ignored);
}

fs::path TemporaryFolder::make(std::string_view stem)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}
