/*
 * Reads and writes registry registration files. Loaded bytes are decoded by detecting their text
 * encoding and split into lines. RegFile::parse checks the header line, which sets the format, and
 * a Parser turns the remaining lines into an ordered list of CreateKey, DeleteKey, SetValue and
 * DeleteValue operations, stopping at the first error with its 1-based line number. toBytes writes
 * the operations back in the version 5 format as UTF-16LE with a byte order mark. It groups value
 * lines under key lines, and valueLineText picks a quoted text, dword: or hex form for each value.
 * readBytes and writeBytes move the raw bytes to and from disk.
 */
#include "reg_file/RegFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <platform/Text.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::RegistryStatus;
using Kind = RegFileOperation::Kind;

constexpr QLatin1StringView version5Header("Windows Registry Editor Version 5.00");
constexpr QLatin1StringView regedit4Header("REGEDIT4");

// Windows' limits: a key name and a value name in UTF-16 units, and how deep keys go.
constexpr qsizetype maximumKeyNameLength = 255;
constexpr qsizetype maximumValueNameLength = 16383;
// The same limit that export in RegFileApply.cpp stops at, so any exported file stays readable
// here.
constexpr qsizetype maximumDepth = RegFile::maximumDepth;

// Hex data is wrapped as registry editors wrap it: after a comma, once the line is longer than
// this, the line ends with "\" and the next one starts with two blanks.
constexpr qsizetype wrapColumn = 76;

// Picks the encoding from the bytes, then decodes; for UTF-8 and Windows-1252 a leading U+FEFF is
// left in the text.
QString decodeFile(const QByteArray &bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const platform::TextEncoding encoding = platform::detectEncoding(view);
    std::u16string text = platform::decodeText(view, encoding);
    // A second mark right after the first, as a tool that adds a mark to text that has one
    // already leaves behind, is read past as well.
    if (encoding != platform::TextEncoding::Utf8 &&
        encoding != platform::TextEncoding::Windows1252 && !text.empty() && text.front() == 0xFEFF)
        text.erase(0, 1);
    return QString::fromStdU16String(text);
}

// Lines ended by CR LF, LF or CR.
QStringList splitLines(const QString &text)
{
    // An empty text gives no lines, and a final terminator does not add an empty last line:
    // "a\r\nb\n" gives ["a", "b"], while "a\r\r\nb" gives ["a", "", "b"].
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character != QLatin1Char('\n') && character != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF ends one line, not two.
        if (character == QLatin1Char('\r') && i + 1 < text.size() &&
            text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t');
}

QStringView trimmedRight(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

int hexDigit(QChar character)
{
    return platform::hexDigitValue(character.unicode());
}

// UTF-16LE bytes, low byte first, with no terminator added; callers append the NUL themselves when
// the type needs one.
platform::RegistryValue unicodeValue(const QString &text, std::uint32_t type)
{
    platform::RegistryValue value;
    value.type = type;
    value.data.reserve(static_cast<std::size_t>(text.size()) * 2);
    for (const QChar character : text) {
        value.data.push_back(static_cast<std::uint8_t>(character.unicode() & 0xff));
        value.data.push_back(static_cast<std::uint8_t>(character.unicode() >> 8));
    }
    return value;
}

// Takes a file apart into operations; stops at the first error.
class Parser final
{
public:
    // Holds only a reference to lines, so the list must outlive the parser, as the local list in
    // RegFile::parse does.
    Parser(const QStringList &lines, RegFile::Format format)
        : m_lines(lines)
        , m_format(format)
    {}

    bool run(QList<RegFileOperation> &operations);
    const RegFileError &error() const { return m_error; }

private:
    // Reports the line m_index points at; after hexBytes follows a continuation, that is the
    // continued line, not the value's first line.
    bool fail(QString message)
    {
        m_error = {static_cast<int>(m_index + 1), std::move(message)};
        return false;
    }
    int lineNumber() const { return static_cast<int>(m_index + 1); }

    bool keyLine(QStringView text, QList<RegFileOperation> &operations);
    bool valueLine(QStringView text, QList<RegFileOperation> &operations);
    bool quoted(QStringView text, qsizetype &position, QString &result);
    bool endOfData(QStringView rest);
    bool hexBytes(QStringView text, std::vector<std::uint8_t> &bytes);

    const QStringList &m_lines;
    RegFile::Format m_format;
    qsizetype m_index = 0;
    RegFileError m_error;
    // Set by the first key line; value lines before it are rejected. Once a key line is a
    // deletion, values are refused until the next key line.
    bool m_inKey = false;
    bool m_inDeletedKey = false;
    RegistryPath m_key;
};

// Leading blanks are skipped before the line kind is chosen from its first character. hexBytes may
// advance m_index over continuation lines, and the loop then goes on after them.
bool Parser::run(QList<RegFileOperation> &operations)
{
    // The header was checked by the caller; the lines after it are read here.
    for (m_index = 1; m_index < m_lines.size(); ++m_index) {
        QStringView text(m_lines.at(m_index));
        while (!text.isEmpty() && isBlank(text.front()))
            text = text.sliced(1);
        if (text.isEmpty() || text.front() == QLatin1Char(';'))
            continue;
        bool ok = false;
        if (text.front() == QLatin1Char('['))
            ok = keyLine(text, operations);
        else if (text.front() == QLatin1Char('@') || text.front() == QLatin1Char('"'))
            ok = valueLine(text, operations);
        else
            ok = fail(QStringLiteral("this is neither a key line, a value line nor a comment"));
        if (!ok)
            return false;
    }
    return true;
}

// "[HKEY_CURRENT_USER\Software\X]" yields a CreateKey for hive CurrentUser with names ["Software",
// "X"]; a leading "-" inside the brackets makes it a DeleteKey.
bool Parser::keyLine(QStringView text, QList<RegFileOperation> &operations)
{
    text = trimmedRight(text);
    if (!text.endsWith(QLatin1Char(']')))
        return fail(QStringLiteral("a key line must end with \"]\""));
    QStringView inside = text.sliced(1, text.size() - 2);
    RegFileOperation operation;
    operation.kind = Kind::CreateKey;
    operation.line = lineNumber();
    if (inside.startsWith(QLatin1Char('-'))) {
        operation.kind = Kind::DeleteKey;
        inside = inside.sliced(1);
    }
    const QString path = inside.toString();
    // Empty sections are skipped, so "[\HKEY_USERS\X]" still finds HKEY_USERS as its first part.
    const QString first = path.section(QLatin1Char('\\'), 0, 0, QString::SectionSkipEmpty);
    operation.key = parseRegistryPath(path);
    if (first.isEmpty())
        return fail(QStringLiteral("the key line names no key"));
    // Only long root names pass: a short name such as HKLM, or an unknown first part, leaves a
    // hive whose long name differs from the text written.
    if (first.compare(registryHiveName(operation.key.hive), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("\"%1\" is not a root key: a key path begins with "
                                   "HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT or "
                                   "HKEY_USERS")
                            .arg(first));
    // Counts the names below the root key, so the root itself is not a level.
    if (operation.key.names.size() > maximumDepth)
        return fail(QStringLiteral("the key lies more than %1 levels deep").arg(maximumDepth));
    for (const QString &name : std::as_const(operation.key.names)) {
        if (name.size() > maximumKeyNameLength)
            return fail(QStringLiteral("the key name \"%1...\" is longer than %2 characters")
                                .arg(name.left(32))
                                .arg(maximumKeyNameLength));
    }
    if (operation.kind == Kind::DeleteKey && operation.key.names.isEmpty())
        return fail(QStringLiteral("a root key cannot be deleted"));
    // Later value lines belong to this key, and after a deletion they are rejected.
    m_inKey = true;
    m_inDeletedKey = operation.kind == Kind::DeleteKey;
    m_key = operation.key;
    operations.append(std::move(operation));
    return true;
}

// position starts just after the opening quote and ends just past the closing one. Only \\, \", \n
// and \r are understood, and a backslash as the last character counts as a missing closing quote.
bool Parser::quoted(QStringView text, qsizetype &position, QString &result)
{
    result.clear();
    while (position < text.size()) {
        const QChar character = text.at(position++);
        if (character == QLatin1Char('"'))
            return true;
        if (character != QLatin1Char('\\')) {
            result.append(character);
            continue;
        }
        if (position == text.size())
            break;
        const QChar escaped = text.at(position++);
        switch (escaped.unicode()) {
        case u'\\':
        case u'"':
            result.append(escaped);
            break;
        case u'n':
            result.append(QLatin1Char('\n'));
            break;
        case u'r':
            result.append(QLatin1Char('\r'));
            break;
        default:
            return fail(QStringLiteral("unknown escape sequence \"\\%1\" (a backslash is written "
                                       "\"\\\\\")")
                                .arg(escaped));
        }
    }
    return fail(QStringLiteral("the text has no closing quote"));
}

// What may follow a value's data on its line: blanks and a comment.
bool Parser::endOfData(QStringView rest)
{
    // Leading blanks are trimmed too, so "-  ; note" passes.
    rest = rest.trimmed();
    if (rest.isEmpty() || rest.front() == QLatin1Char(';'))
        return true;
    return fail(QStringLiteral("unexpected \"%1\" after the value's data").arg(rest));
}

// A byte is one or two hex digits, so "a" reads as 0x0a and "123" fails. Bytes are separated by
// commas, and a trailing comma or empty data is accepted. The data ends at the end of a line or at
// ";". A "\" at the end of a line continues the data on the next line, which is what valueLineText
// writes when it wraps.
bool Parser::hexBytes(QStringView text, std::vector<std::uint8_t> &bytes)
{
    qsizetype position = 0;
    bool afterByte = false;
    while (true) {
        while (position < text.size() && isBlank(text.at(position)))
            ++position;
        if (position == text.size() || text.at(position) == QLatin1Char(';'))
            return true;
        const QChar character = text.at(position);
        if (character == QLatin1Char('\\')) {
            if (!trimmedRight(text.sliced(position + 1)).isEmpty())
                return fail(QStringLiteral("a continued line must end with \"\\\""));
            if (m_index + 1 >= m_lines.size())
                return fail(QStringLiteral("the value goes on past the end of the file"));
            // Consumes the continuation line here, so run does not read it again as a line of its
            // own; afterByte carries over, so the comma may sit on either side of the break.
            ++m_index;
            text = QStringView(m_lines.at(m_index));
            position = 0;
            continue;
        }
        if (afterByte) {
            if (character != QLatin1Char(','))
                return fail(QStringLiteral("expected \",\" between bytes, found \"%1\"")
                                    .arg(character));
            ++position;
            afterByte = false;
            continue;
        }
        int value = 0;
        qsizetype digits = 0;
        while (digits < 2 && position < text.size() && hexDigit(text.at(position)) >= 0) {
            value = value * 16 + hexDigit(text.at(position));
            ++position;
            ++digits;
        }
        // Three adjacent digits are rejected instead of being split into two bytes.
        if (digits == 0 || (position < text.size() && hexDigit(text.at(position)) >= 0))
            return fail(QStringLiteral("expected a byte of two hexadecimal digits"));
        bytes.push_back(static_cast<std::uint8_t>(value));
        afterByte = true;
    }
}

// The data form is chosen by its first characters: "-" deletes, a quote gives REG_SZ, "dword:"
// gives four little-endian bytes, and "hex:" or "hex(N):" gives raw bytes of type REG_BINARY or N.
bool Parser::valueLine(QStringView text, QList<RegFileOperation> &operations)
{
    if (!m_inKey)
        return fail(QStringLiteral("a value line must follow a key line"));
    if (m_inDeletedKey)
        return fail(QStringLiteral("a deleted key cannot have values"));
    RegFileOperation operation;
    operation.key = m_key;
    operation.line = lineNumber();
    // For "@" this skips the @ and leaves the name empty; for a quote, quoted starts after it. An
    // explicit empty name ("") therefore gives the same operation as @.
    qsizetype position = 1;
    if (text.front() == QLatin1Char('"') && !quoted(text, position, operation.name))
        return false;
    if (operation.name.size() > maximumValueNameLength)
        return fail(QStringLiteral("the value name is longer than %1 characters")
                            .arg(maximumValueNameLength));
    while (position < text.size() && isBlank(text.at(position)))
        ++position;
    if (position == text.size() || text.at(position) != QLatin1Char('='))
        return fail(QStringLiteral("expected \"=\" after the value name"));
    ++position;
    while (position < text.size() && isBlank(text.at(position)))
        ++position;
    const QStringView data = text.sliced(position);

    if (data.startsWith(QLatin1Char('-'))) {
        operation.kind = Kind::DeleteValue;
        if (!endOfData(data.sliced(1)))
            return false;
    } else if (data.startsWith(QLatin1Char('"'))) {
        operation.kind = Kind::SetValue;
        QString string;
        qsizetype end = 1;
        if (!quoted(data, end, string) || !endOfData(data.sliced(end)))
            return false;
        // The stored data carries one NUL terminator: "ab" becomes 61 00 62 00 00 00.
        operation.value = unicodeValue(string + QChar(u'\0'), platform::RegSz);
    } else if (data.startsWith(QLatin1StringView("dword:"), Qt::CaseInsensitive)) {
        operation.kind = Kind::SetValue;
        // Skips the six characters of "dword:".
        qsizetype at = 6;
        while (at < data.size() && isBlank(data.at(at)))
            ++at;
        std::uint32_t number = 0;
        qsizetype digits = 0;
        for (; at < data.size() && hexDigit(data.at(at)) >= 0; ++at, ++digits)
            number = number * 16 + static_cast<std::uint32_t>(hexDigit(data.at(at)));
        if (digits == 0 || digits > 8)
            return fail(QStringLiteral("dword: needs one to eight hexadecimal digits"));
        if (!endOfData(data.sliced(at)))
            return false;
        operation.value.type = platform::RegDword;
        // Little-endian: dword:00000102 gives the bytes 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            operation.value.data.push_back(static_cast<std::uint8_t>(number >> shift));
    } else if (data.startsWith(QLatin1StringView("hex"), Qt::CaseInsensitive)) {
        operation.kind = Kind::SetValue;
        qsizetype at = 3;
        std::uint32_t type = platform::RegBinary;
        // The type is read in hex, so "hex(b):" gives type 11.
        if (at < data.size() && data.at(at) == QLatin1Char('(')) {
            ++at;
            type = 0;
            qsizetype digits = 0;
            for (; at < data.size() && hexDigit(data.at(at)) >= 0; ++at, ++digits)
                type = type * 16 + static_cast<std::uint32_t>(hexDigit(data.at(at)));
            if (digits == 0 || digits > 8 || at == data.size() || data.at(at) != QLatin1Char(')'))
                return fail(QStringLiteral("hex(N): needs a type of one to eight hexadecimal "
                                           "digits"));
            ++at;
        }
        if (at == data.size() || data.at(at) != QLatin1Char(':'))
            return fail(QStringLiteral("expected \":\" after \"hex\""));
        operation.value.type = type;
        if (!hexBytes(data.sliced(at + 1), operation.value.data))
            return false;
        // The old format holds string data as ANSI bytes; the registry keeps UTF-16.
        if (m_format == RegFile::Format::Regedit4 &&
            (type == platform::RegSz || type == platform::RegExpandSz ||
             type == platform::RegMultiSz)) {
            // Every byte, the terminating NUL included, is widened through Windows-1252, so the
            // UTF-16 data keeps its terminator: 41 00 becomes 41 00 00 00.
            const std::vector<std::uint8_t> &bytes = operation.value.data;
            const QString text = QString::fromStdU16String(platform::fromWindows1252(
                    std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size())));
            operation.value = unicodeValue(text, type);
        }
    } else {
        return fail(QStringLiteral("unknown value data \"%1\": expected a quoted text, dword:, "
                                   "hex:, hex(N): or -")
                            .arg(data.left(20)));
    }
    operations.append(std::move(operation));
    return true;
}

// Registration file text: what can stand between quotes, and the hex form of any data.
QString escaped(const QString &text)
{
    // Reverses the escapes that quoted reads, so a quoted name or text reads back unchanged.
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'\\':
            result += QLatin1StringView("\\\\");
            break;
        case u'"':
            result += QLatin1StringView("\\\"");
            break;
        case u'\n':
            result += QLatin1StringView("\\n");
            break;
        case u'\r':
            result += QLatin1StringView("\\r");
            break;
        default:
            result += character;
        }
    }
    return result;
}

// The text of a REG_SZ that can be written between quotes and read back the same everywhere:
// one terminating NUL and no other, and no control characters. False for any other value.
bool plainString(const platform::RegistryValue &value, QString &text)
{
    // Data must be at least one even-length NUL unit; "a" as 61 00 00 00 gives the text "a".
    const std::vector<std::uint8_t> &data = value.data;
    if (value.type != platform::RegSz || data.size() < 2 || data.size() % 2 != 0)
        return false;
    text.clear();
    // Stops before the last unit, which must be the terminator. Any unit below 0x20, NUL and tab
    // included, sends the value to hex form.
    for (std::size_t i = 0; i + 2 < data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit < 0x20)
            return false;
        text.append(QChar(unit));
    }
    return data[data.size() - 2] == 0 && data[data.size() - 1] == 0;
}

QString valueLineText(const RegFileOperation &operation)
{
    // An empty name is written as @, which parses back to an empty name.
    QString line = operation.name.isEmpty()
                           ? QStringLiteral("@=")
                           : QLatin1Char('"') + escaped(operation.name) + QStringLiteral("\"=");
    if (operation.kind == Kind::DeleteValue)
        return line + QLatin1Char('-');
    const platform::RegistryValue &value = operation.value;
    QString text;
    if (plainString(value, text))
        return line + QLatin1Char('"') + escaped(text) + QLatin1Char('"');
    // Only exactly four bytes are written as dword:, in eight lowercase digits (02 01 00 00 gives
    // dword:00000102); any other length falls through to hex(4):.
    if (value.type == platform::RegDword && value.data.size() == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i)
            number = number << 8 | value.data[static_cast<std::size_t>(i)];
        return line + QStringLiteral("dword:%1").arg(number, 8, 16, QLatin1Char('0'));
    }
    // The type goes in lowercase hex without padding, as valueLine reads it back: type 11 gives
    // "hex(b):".
    line += value.type == platform::RegBinary ? QStringLiteral("hex:")
                                              : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
    // The column starts after the name and prefix, so a long value name makes the first break come
    // sooner.
    qsizetype column = line.size();
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        line += QStringLiteral("%1").arg(uint{value.data[i]}, 2, 16, QLatin1Char('0'));
        column += 2;
        if (i + 1 == value.data.size())
            break;
        line += QLatin1Char(',');
        ++column;
        // Breaks are added only after a comma, so the last byte never ends in "\"; after a break
        // the column counts only the two leading blanks.
        if (column > wrapColumn) {
            line += QStringLiteral("\\\r\n  ");
            column = 2;
        }
    }
    return line;
}

} // namespace

// QSaveFile writes a temporary file and replaces path only on commit. The result is empty on
// success, otherwise a message.
QString RegFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile output(path);
    // Cleared so a stale errno from earlier calls is not reported as this failure's cause.
    errno = 0;
    const bool written = output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() &&
                         output.commit();
    if (written)
        return {};
    // Qt names some failures (a full disk at the final flush) only "Unknown error"; the system's
    // own words say which.
    const int error = errno;
    QString why = output.errorString();
    if ((why.isEmpty() || why == QLatin1StringView("Unknown error")) && error != 0)
        why = QString::fromLocal8Bit(std::strerror(error));
    else if (why.isEmpty() || why == QLatin1StringView("Unknown error"))
        why = QStringLiteral("the data could not be written to the disk");
    return QStringLiteral("cannot write %1: %2").arg(path, why);
}

// Reads in 1 MiB pieces until a read comes back empty, and gives up as soon as the total would
// pass largestFile. The result is empty on success.
QString RegFile::readBytes(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, input.errorString());
    constexpr qint64 chunk = qint64{1} << 20;
    while (true) {
        const QByteArray part = input.read(chunk);
        if (input.error() != QFileDevice::NoError)
            return QStringLiteral("cannot read %1: %2").arg(path, input.errorString());
        if (part.isEmpty())
            return {};
        if (bytes.size() + part.size() > largestFile) {
            bytes.clear();
            return QStringLiteral("%1 is not a registration file: it holds more than %2 MB, and "
                                  "such files hold a few; nothing was read")
                    .arg(path)
                    .arg(largestFile >> 20);
        }
        bytes.append(part);
    }
}

bool RegFile::read(const QByteArray &bytes, RegFileError *error)
{
    // Decodes and parses in one step; see parse for what happens on failure.
    return parse(decode(bytes), error);
}

QString RegFile::decode(const QByteArray &bytes)
{
    return decodeFile(bytes);
}

bool RegFile::parse(const QString &text, RegFileError *error)
{
    // Cleared first, so after any failure operations() is empty; the parsed list replaces it only
    // when the whole file parses.
    m_operations.clear();
    const QStringList lines = splitLines(text);
    // The header must match exactly, including case and without leading blanks; only trailing
    // blanks are ignored.
    const QStringView header = lines.isEmpty() ? QStringView() : trimmedRight(lines.first());
    if (header == version5Header) {
        m_format = Format::Version5;
    } else if (header == regedit4Header) {
        m_format = Format::Regedit4;
    } else {
        if (error)
            *error = {1, QStringLiteral("not a registration file: the first line must be \"%1\" "
                                        "or \"%2\"")
                                 .arg(version5Header, regedit4Header)};
        return false;
    }
    // lines outlives the parser, which keeps a reference to it.
    Parser parser(lines, m_format);
    QList<RegFileOperation> operations;
    if (!parser.run(operations)) {
        if (error)
            *error = parser.error();
        return false;
    }
    m_operations = std::move(operations);
    return true;
}

// Always writes version 5, whatever format was read; Regedit4 strings were already widened to
// UTF-16 when parsed. Every line ends in CR LF, a blank line comes before each key line and at the
// end, and every character becomes two bytes, low byte first, after the mark FF FE.
QByteArray RegFile::toBytes() const
{
    QString text = version5Header + QStringLiteral("\r\n");
    bool inBlock = false;
    RegistryPath blockKey;
    const auto startBlock = [&](const QString &line) {
        text += QStringLiteral("\r\n") + line + QStringLiteral("\r\n");
        inBlock = true;
    };
    for (const RegFileOperation &operation : m_operations) {
        switch (operation.kind) {
        case Kind::CreateKey:
            startBlock(QLatin1Char('[') + operation.key.text() + QLatin1Char(']'));
            blockKey = operation.key;
            break;
        case Kind::DeleteKey:
            startBlock(QStringLiteral("[-") + operation.key.text() + QLatin1Char(']'));
            // No value may follow a deletion, so the next value reopens its key with a new key
            // line, even for the same key.
            inBlock = false;
            break;
        case Kind::SetValue:
        case Kind::DeleteValue:
            // A value joins the open block only if it has the same key, so CreateKey followed by
            // its values shares one key line, and a value for another key gets its own key line.
            if (!inBlock || !(blockKey == operation.key)) {
                startBlock(QLatin1Char('[') + operation.key.text() + QLatin1Char(']'));
                blockKey = operation.key;
            }
            text += valueLineText(operation) + QStringLiteral("\r\n");
            break;
        }
    }
    text += QStringLiteral("\r\n");

    QByteArray bytes;
    bytes.reserve(2 + text.size() * 2);
    bytes.append('\xff').append('\xfe');
    for (const QChar character : std::as_const(text)) {
        bytes.append(static_cast<char>(character.unicode() & 0xff));
        bytes.append(static_cast<char>(character.unicode() >> 8));
    }
    return bytes;
}
