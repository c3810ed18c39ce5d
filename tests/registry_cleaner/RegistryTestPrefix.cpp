/*
 * Builds a test prefix's two registry files as text in memory. Each machineKey, userKey or
 * machineLink call appends one key block to the machine or user text, and install writes both
 * texts and installs the prefix. Value data arrives already formatted by text, dword or
 * utf16Binary, so all keys must be added before install.
 */
#include "RegistryTestPrefix.h"

#include <RegistryFiles.h>

#include <cstdio>

namespace {

// Doubles each backslash for a bracketed key path, so Software\Foo becomes Software\\Foo; quotes
// are left unchanged.
std::string escapedPath(std::string_view path)
{
    std::string escaped;
    for (const char c : path) {
        escaped += c;
        if (c == '\\')
            escaped += '\\';
    }
    return escaped;
}

// Escapes backslashes and double quotes for a quoted name or string, so a"b becomes a\"b.
std::string escapedText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Writes each byte as two lowercase hex digits joined by commas, so {0x41, 0} gives 41,00 and an
// empty vector gives "".
std::string hexBytes(const std::vector<unsigned char> &bytes)
{
    std::string text;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%02x", bytes[i]);
        text += (i ? "," : "") + std::string(buffer);
    }
    return text;
}

std::string block(std::string_view path, const std::vector<RegistryTestPrefix::Value> &values)
{
    std::string text = "\n[" + escapedPath(path) + "] 1700000000\n#time=1da1b2c3d4e5f60\n";
    // An empty name is written as @, the default value; the data is appended exactly as given.
    for (const auto &[name, data] : values)
        text += (name.empty() ? std::string("@") : "\"" + escapedText(name) + "\"") + "=" + data +
                "\n";
    return text;
}

} // namespace

std::string RegistryTestPrefix::text(std::string_view value)
{
    return "\"" + escapedText(value) + "\"";
}

std::string RegistryTestPrefix::dword(unsigned number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", number);
    return "dword:" + std::string(buffer);
}

std::string RegistryTestPrefix::utf16Binary(std::string_view value)
{
    std::vector<unsigned char> bytes;
    for (const char c : value) {
        bytes.push_back(static_cast<unsigned char>(c));
        bytes.push_back(0);
    }
    // The first two bytes end the text with a UTF-16 NUL.
    for (const unsigned char trailing : {0, 0, 0x14, 0x00, 0x1f, 0x50})
        bytes.push_back(trailing);
    return "hex:" + hexBytes(bytes);
}

void RegistryTestPrefix::machineKey(std::string_view path, std::vector<Value> values)
{
    m_machine += block(path, values);
}

void RegistryTestPrefix::userKey(std::string_view path, std::vector<Value> values)
{
    m_user += block(path, values);
}

void RegistryTestPrefix::machineLink(std::string_view path, std::string_view target)
{
    // The target is written as UTF-16 with no terminating NUL.
    std::vector<unsigned char> bytes;
    for (const char c : target) {
        bytes.push_back(static_cast<unsigned char>(c));
        bytes.push_back(0);
    }
    m_machine += "\n[" + escapedPath(path) + "] 1700000000\n#time=1da1b2c3d4e5f60\n#link\n" +
                 "\"SymbolicLinkValue\"=hex(6):" + hexBytes(bytes) + "\n";
}

void RegistryTestPrefix::install()
{
    // Both files are written before m_prefix.install is called.
    m_prefix.writeTopFile("system.reg", machineRegistryFile(m_machine));
    m_prefix.writeTopFile("user.reg", userRegistryFile(m_user));
    m_prefix.install();
}
