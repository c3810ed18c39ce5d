/*
 * Parses two key/value tree formats into ValveNode trees: a text format of quoted or bare tokens
 * with nested braces, // comments and bracketed conditions, and a binary format of typed entries
 * with NUL-ended strings and little-endian numbers. Each reader walks a string_view with one
 * cursor and recurses for nested maps, appending children in file order, so duplicate keys are all
 * kept. child and text look keys up ignoring ASCII case and return the first match. On a parse
 * error the message, with its line or byte offset, goes into the optional error string and the
 * parse yields nullopt.
 */
#include "ValveData.h"

#include <cstring>

namespace platform {

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive for ASCII letters only, so "AppState" matches "appstate".
bool sameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

// Reads text tokens from a cursor that only moves forward; nested objects are parsed by recursion
// on the same cursor.
class TextReader
{
public:
    explicit TextReader(std::string_view text)
        : m_text(text)
    {}

    // The top level ends at the end of the text; a nested object ends at its '}', the '{' having
    // been consumed by the caller. A stray '}' at top level or an end of text inside braces is an
    // error.
    bool parseObject(ValveNode &object, bool topLevel, std::string *error)
    {
        object.isObject = true;
        for (;;) {
            skipSpace();
            if (atEnd()) {
                if (topLevel)
                    return true;
                return fail(error, "a '{' is not closed");
            }
            if (peek() == '}') {
                if (topLevel)
                    return fail(error, "a '}' closes nothing");
                ++m_at;
                return true;
            }
            std::string key;
            if (!readToken(key, error))
                return false;
            skipSpace();
            // A bracketed condition after the key, or after the value below, is skipped without
            // being evaluated, so the entry is always kept.
            skipCondition();
            skipSpace();
            if (atEnd())
                return fail(error, "the key \"" + key + "\" has no value");
            ValveNode value;
            if (peek() == '{') {
                ++m_at;
                if (!parseObject(value, false, error))
                    return false;
            } else if (!readToken(value.value, error)) {
                return false;
            }
            skipSpace();
            skipCondition();
            object.children.emplace_back(std::move(key), std::move(value));
        }
    }

    // Counts newlines before the cursor, starting at 1; it scans from the start, and fail calls it
    // only for error messages.
    std::size_t line() const
    {
        std::size_t lines = 1;
        for (std::size_t i = 0; i < m_at && i < m_text.size(); ++i)
            lines += m_text[i] == '\n';
        return lines;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    // Callers check atEnd first; peek itself does no bounds check.
    char peek() const { return m_text[m_at]; }

    bool fail(std::string *error, const std::string &what) const
    {
        if (error)
            *error = what + " (line " + std::to_string(line()) + ")";
        return false;
    }

    void skipSpace()
    {
        while (!atEnd()) {
            const char c = peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
                ++m_at;
            } else if (c == '/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '/') {
                while (!atEnd() && peek() != '\n')
                    ++m_at;
            } else {
                return;
            }
        }
    }

    void skipCondition()
    {
        if (atEnd() || peek() != '[')
            return;
        const std::size_t close = m_text.find(']', m_at);
        // Consumes up to and including the next ']', or the rest of the text when none follows.
        m_at = close == std::string_view::npos ? m_text.size() : close + 1;
    }

    bool readToken(std::string &token, std::string *error)
    {
        const char first = peek();
        if (first == '{' || first == '}')
            return fail(error,
                        std::string("a '") + first + "' stands where a key or value belongs");
        // A bare token ends at whitespace, a brace or a quote, which are left for the caller.
        if (first != '"') {
            while (!atEnd()) {
                const char c = peek();
                if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '{' || c == '}' ||
                    c == '"')
                    break;
                token += c;
                ++m_at;
            }
            return true;
        }
        ++m_at;
        while (!atEnd()) {
            const char c = peek();
            ++m_at;
            if (c == '"')
                return true;
            // A backslash that is the last character is kept literally; the loop then ends and the
            // string counts as unclosed.
            if (c != '\\' || atEnd()) {
                token += c;
                continue;
            }
            const char escaped = peek();
            ++m_at;
            switch (escaped) {
            case 'n':
                token += '\n';
                break;
            case 't':
                token += '\t';
                break;
            case 'r':
                token += '\r';
                break;
            case 'v':
                token += '\v';
                break;
            case 'b':
                token += '\b';
                break;
            case 'f':
                token += '\f';
                break;
            case 'a':
                token += '\a';
                break;
            case '0':
                token += '\0';
                break;
            // Any other escaped character is kept as it is, so `\"` gives a quote and `\\` one
            // backslash.
            default:
                token += escaped;
                break; // \\ \" \' \?
            }
        }
        return fail(error, "a quoted string is not closed");
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// Each binary entry is a type byte, a NUL-ended key and a payload that depends on the type; type
// 0x08 ends the current map.
class BinaryReader
{
public:
    explicit BinaryReader(std::string_view data)
        : m_data(data)
    {}

    bool parseMap(ValveNode &map, bool topLevel, std::string *error)
    {
        map.isObject = true;
        for (;;) {
            if (m_at >= m_data.size()) {
                // At top level the data may end without a closing 0x08; a 0x08 at top level also
                // returns at once, and bytes after it are not read.
                if (topLevel)
                    return true;
                return fail(error, "the data ends inside a map");
            }
            const auto type = static_cast<unsigned char>(m_data[m_at++]);
            if (type == 0x08)
                return true;
            std::string key;
            if (!readString(key, error))
                return false;
            ValveNode value;
            switch (type) {
            case 0x00:
                if (!parseMap(value, false, error))
                    return false;
                break;
            case 0x01:
                if (!readString(value.value, error))
                    return false;
                break;
            case 0x02:
            case 0x03:
            case 0x04:
            case 0x06: {
                std::uint64_t bits = 0;
                if (!readLittleEndian(4, bits, error))
                    return false;
                // Numbers are kept both as a value and as decimal text, so text() also works for
                // them: bytes 2A 00 00 00 give 42 and "42".
                value.number = bits;
                value.value = std::to_string(bits);
                break;
            }
            case 0x07: {
                std::uint64_t bits = 0;
                if (!readLittleEndian(8, bits, error))
                    return false;
                value.number = bits;
                value.value = std::to_string(bits);
                break;
            }
            default:
                return fail(error, "unknown value type " + std::to_string(type));
            }
            map.children.emplace_back(std::move(key), std::move(value));
        }
    }

private:
    bool fail(std::string *error, const std::string &what) const
    {
        if (error)
            *error = what + " (at byte " + std::to_string(m_at) + ")";
        return false;
    }

    bool readString(std::string &text, std::string *error)
    {
        // The text runs up to the next NUL, and the cursor moves past it.
        const std::size_t end = m_data.find('\0', m_at);
        if (end == std::string_view::npos)
            return fail(error, "a text is not ended");
        text.assign(m_data.substr(m_at, end - m_at));
        m_at = end + 1;
        return true;
    }

    bool readLittleEndian(std::size_t bytes, std::uint64_t &value, std::string *error)
    {
        // Written as size minus cursor so it cannot overflow; the cursor never passes the end.
        // Bytes 01 02 read as 2 bytes give 513.
        if (m_data.size() - m_at < bytes)
            return fail(error, "a number is cut off");
        value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= std::uint64_t(static_cast<unsigned char>(m_data[m_at + i])) << (8 * i);
        m_at += bytes;
        return true;
    }

    std::string_view m_data;
    std::size_t m_at = 0;
};

} // namespace

const ValveNode *ValveNode::child(std::string_view key) const
{
    // The first child whose key matches wins; null when there is none.
    for (const auto &[name, node] : children) {
        if (sameKey(name, key))
            return &node;
    }
    return nullptr;
}

std::string ValveNode::text(std::string_view key) const
{
    const ValveNode *node = child(key);
    // Empty for a missing key and for a key that holds an object.
    return node && !node->isObject ? node->value : std::string();
}

std::optional<ValveNode> parseValveText(std::string_view text, std::string *error)
{
    ValveNode root;
    TextReader reader(text);
    // The whole text is one top-level object without enclosing braces.
    if (!reader.parseObject(root, true, error))
        return std::nullopt;
    return root;
}

std::optional<ValveNode> parseValveBinary(std::string_view data, std::string *error)
{
    ValveNode root;
    BinaryReader reader(data);
    if (!reader.parseMap(root, true, error))
        return std::nullopt;
    return root;
}

} // namespace platform
