#pragma once

#include <TestPrefix.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A test prefix whose registry is written from a few keys: each key with its values, in Wine's
// file format. Paths and texts are written with single backslashes.
class RegistryTestPrefix
{
public:
    // A value line: name ("" for the default value) and its data as Wine writes it after "=",
    // made by one of the helpers below.
    using Value = std::pair<std::string, std::string>;

    // A string value's data.
    static std::string text(std::string_view value);
    // A DWORD value's data.
    static std::string dword(unsigned number);
    // Binary data of a text in UTF-16 followed by a NUL and a few bytes, as the recent-documents
    // lists store a document's name.
    static std::string utf16Binary(std::string_view value);

    // Adds a key of HKEY_LOCAL_MACHINE (path below it) with its values.
    void machineKey(std::string_view path, std::vector<Value> values = {});
    // Adds a key of HKEY_CURRENT_USER.
    void userKey(std::string_view path, std::vector<Value> values = {});
    // Adds a key of HKEY_LOCAL_MACHINE that is a link to another (a path below \Registry).
    void machineLink(std::string_view path, std::string_view target);

    // Writes system.reg and user.reg and makes the prefix the current machine.
    void install();

    const TestPrefix &prefix() const { return m_prefix; }

private:
    TestPrefix m_prefix;
    std::string m_machine;
    std::string m_user;
};
