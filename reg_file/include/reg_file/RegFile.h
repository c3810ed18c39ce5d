#pragma once

#include "reg_file/RegistryPath.h"

#include <platform/Registry.h>

#include <QByteArray>
#include <QList>
#include <QString>

// One change that a registration file asks for.
struct RegFileOperation
{
    enum class Kind {
        CreateKey,   // [KEY]: the key, created when missing; the values after it go into it
        DeleteKey,   // [-KEY]: the key with everything below it
        SetValue,    // "name"=data or @=data
        DeleteValue, // "name"=- or @=-
    };

    Kind kind = Kind::CreateKey;
    RegistryPath key;
    QString name;                  // the value's name, "" for the default value; value changes only
    platform::RegistryValue value; // SetValue only
    int line = 0; // the line it starts on in the file read; 0 when it was made otherwise

    bool operator==(const RegFileOperation &) const = default;
};

// Why a file was refused: the line (1 for the first) and what is wrong there.
struct RegFileError
{
    int line = 0;
    QString message;
};

// A registration file, the text file registry editors export and import: a header line
// ("Windows Registry Editor Version 5.00", or "REGEDIT4" for the older ANSI form), then key
// lines in brackets, each followed by its value lines.
//
// This is the format only: reading takes the whole file apart and refuses it at its first error,
// before anything could be changed; applying it to a registry, all or nothing, is applyRegFile().
// Writing gives the version 5.00 form in UTF-16 little-endian with a byte-order mark and CR LF
// line ends, which both Windows' and Wine's registry editors import.
class RegFile final
{
public:
    enum class Format { Version5, Regedit4 };

    // Windows' limit on how deep keys lie below their hive; deeper key lines are refused.
    static constexpr qsizetype maximumDepth = 512;

    // The largest registration file read, in bytes: an export of a whole prefix's registry is a
    // few megabytes.
    static constexpr qint64 largestFile = qint64{256} << 20;

    // Reads a file's bytes, at most largestFile of them: the limit is checked while reading, so a
    // device or pipe that never ends (/dev/zero) is refused as well as a file too large. Empty
    // on success, otherwise why not, in words.
    static QString readBytes(const QString &path, QByteArray &bytes);

    // Writes bytes to a file beside it and renames it over, flushed to disk, so the file is either
    // whole or as it was. Empty on success, otherwise what failed and why, in words.
    static QString writeBytes(const QString &path, const QByteArray &bytes);

    // Reads the bytes of a file: decode() and then parse().
    bool read(const QByteArray &bytes, RegFileError *error = nullptr);

    // The text of a file's bytes: UTF-16 (either byte order) or UTF-8 with a byte-order mark,
    // otherwise UTF-8 when the bytes are valid UTF-8 and Windows-1252 when not.
    static QString decode(const QByteArray &bytes);

    // Takes the text of a file apart into operations, the header line first. Key paths must
    // begin with a hive's long name. Strings know the escapes \\, \", \n and \r; in REGEDIT4
    // files the hex(1), hex(2) and hex(7) data are ANSI text and become UTF-16. Any text gives
    // either the operations or an error: on an error the operations are left empty and error
    // (when given) says where and why.
    bool parse(const QString &text, RegFileError *error = nullptr);

    // The version 5.00 text of the operations, encoded as described above.
    QByteArray toBytes() const;

    Format format() const { return m_format; }
    const QList<RegFileOperation> &operations() const { return m_operations; }
    void setOperations(QList<RegFileOperation> operations) { m_operations = std::move(operations); }

private:
    Format m_format = Format::Version5;
    QList<RegFileOperation> m_operations;
};
