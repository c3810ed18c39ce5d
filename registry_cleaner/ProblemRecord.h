#pragma once

#include <QString>

// One registry problem: an entry that names something no longer there, or an empty key. The
// fields are copies; a record keeps no registry key open.
struct ProblemRecord
{
    QString categoryName; // the translated name of its result category, set when it is recorded
    QString problem;      // "Missing AppID", "Invalid File", ...
    QString registryKey;  // the offending key or value; rows and records are matched by it
    QString fixPath;      // the key the fix opens
    QString fixName;      // the value or subkey the fix deletes in fixPath; may be empty
    QString data;         // the offending data, a file path, a value name or empty
    // True: the fix deletes the key fixPath\fixName (fixPath itself when fixName is empty).
    // False: it deletes the value fixName and the subkey fixName of fixPath (with an empty
    // fixName, the key fixPath).
    bool removeKey = false;
    // Whether the fix handles the record. Records start checked; a page unchecks them through
    // RegistryCleaner::setProblemChecked().
    bool checked = true;
    // The result category's index, 0 to 10.
    int category = 0;
};
