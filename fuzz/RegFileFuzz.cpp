/*
 * Fuzzes the .reg file reader. Bytes that fail to read must leave no operations and give an error
 * with a non-negative line and a non-empty message. Bytes that read are turned back into bytes
 * with toBytes, which must read again as a Version5 file with the same operations.
 */
#include "FuzzTarget.h"

#include <reg_file/RegFile.h>

#include <QByteArray>

namespace {

// Equal only when both lists have the same length and each pair at the same position matches in
// kind, key, name and value, so order counts.
bool sameChanges(const QList<RegFileOperation> &a, const QList<RegFileOperation> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].key != b[i].key || a[i].name != b[i].name ||
            a[i].value != b[i].value)
            return false;
    }
    return true;
}

} // namespace

FUZZ_TARGET(reg_file)
{
    RegFile file;
    RegFileError error;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!file.read(bytes, &error)) {
        FUZZ_CHECK(file.operations().isEmpty());
        FUZZ_CHECK(error.line >= 0);
        FUZZ_CHECK(!error.message.isEmpty());
        return 0;
    }

    // What was read is written as a version 5.00 file that reads back as the same changes.
    RegFile reread;
    RegFileError rereadError;
    FUZZ_CHECK(reread.read(file.toBytes(), &rereadError));
    FUZZ_CHECK(reread.format() == RegFile::Format::Version5);
    FUZZ_CHECK(sameChanges(file.operations(), reread.operations()));
    return 0;
}
