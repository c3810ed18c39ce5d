#pragma once

#include <filesystem>
#include <string_view>

// A fresh folder below the system's temporary folder, named "<stem>-XXXXXX", removed with
// everything in it when the object goes. Links inside are removed as links, never followed.
class TemporaryFolder final
{
public:
    explicit TemporaryFolder(std::string_view stem = "nimbra-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }

    // Makes such a folder that nothing removes again, and gives its path. Throws when it cannot.
    static std::filesystem::path make(std::string_view stem);

private:
    std::filesystem::path m_path;
};
