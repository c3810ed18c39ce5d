/*
 * Connects registration files to the live registry. checkRegFile screens HKEY_USERS operations
 * against the registry without changing anything, and reports the line of the first problem.
 * applyRegFile turns every operation, in order, into one change of a single batch, and maps a
 * failed change back to the line it came from. exportRegistryKey walks a key depth-first through
 * appendKey, producing a CreateKey per key followed by its values, then its subkeys, ready for
 * RegFile::toBytes.
 */
#include "reg_file/RegFileApply.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::RegistryStatus;
using Kind = RegFileOperation::Kind;

void appendKey(const platform::RegistryKey &key, const RegistryPath &path,
               QList<RegFileOperation> &operations)
{
    operations.append({Kind::CreateKey, path, {}, {}, 0});
    std::u16string name;
    platform::RegistryValue value;
    for (std::uint32_t index = 0; key.valueAt(index, name, &value) == RegistryStatus::Success;
         ++index)
        operations.append({Kind::SetValue, path, QString::fromStdU16String(name), value, 0});
    // A key at the depth limit is written without its subkeys, so the export never holds a key
    // deeper than the parser accepts.
    if (path.names.size() >= RegFile::maximumDepth)
        return;
    std::vector<std::u16string> subkeys;
    for (std::uint32_t index = 0; key.subkeyName(index, name) == RegistryStatus::Success; ++index)
        subkeys.push_back(name);
    for (const std::u16string &subkeyName : subkeys) {
        // A link is left out, as Windows' export leaves it out: entering it would copy another
        // part of the registry here, without end when it leads to an ancestor.
        std::unique_ptr<platform::RegistryKey> subkey;
        // A subkey that cannot be opened is left out, with no error reported.
        if (key.subkeyIsLink(subkeyName) || key.open(subkeyName, subkey) != RegistryStatus::Success)
            continue;
        RegistryPath subkeyPath = path;
        subkeyPath.names.append(QString::fromStdU16String(subkeyName));
        appendKey(*subkey, subkeyPath, operations);
    }
}

} // namespace

// Only HKEY_USERS operations are checked. Values on the root itself and deleting a direct child
// are refused, and any other operation below the root needs its first name to open as an existing
// key. "[HKEY_USERS\X\Software]" fails when X does not open, and a CreateKey of bare HKEY_USERS
// passes.
bool checkRegFile(const RegFile &file, const platform::Registry &registry, RegFileError *error)
{
    for (const RegFileOperation &operation : file.operations()) {
        if (operation.key.hive != platform::RegistryHive::Users)
            continue;
        QString problem;
        if (operation.key.names.isEmpty()) {
            if (operation.kind == Kind::SetValue || operation.kind == Kind::DeleteValue)
                problem = QStringLiteral("HKEY_USERS itself holds no values");
        } else if (operation.kind == Kind::DeleteKey && operation.key.names.size() == 1) {
            problem = QStringLiteral("a user's branch of HKEY_USERS cannot be deleted");
        } else {
            std::unique_ptr<platform::RegistryKey> user;
            const QString &name = operation.key.names.constFirst();
            if (registry.open(platform::RegistryHive::Users, name.toStdU16String(), user) !=
                RegistryStatus::Success)
                problem = QStringLiteral("there is no user \"%1\" under HKEY_USERS, and none can "
                                         "be made")
                                  .arg(name);
        }
        if (!problem.isEmpty()) {
            if (error)
                *error = {operation.line, problem};
            return false;
        }
    }
    return true;
}

RegFileOutcome applyRegFile(const RegFile &file, platform::Registry &registry)
{
    const QList<RegFileOperation> &operations = file.operations();
    // One batch: every hive is written once, and a change that fails leaves them all as they were.
    std::vector<platform::RegistryChange> changes;
    changes.reserve(static_cast<std::size_t>(operations.size()));
    // One change per operation, in the same order, so a failed change's index is also the index of
    // its operation.
    for (const RegFileOperation &operation : operations) {
        const std::u16string subPath = operation.key.subPath().toStdU16String();
        const std::u16string name = operation.name.toStdU16String();
        const platform::RegistryHive hive = operation.key.hive;
        switch (operation.kind) {
        case Kind::CreateKey:
            changes.push_back(platform::RegistryChange::createKey(hive, subPath));
            break;
        case Kind::SetValue:
            changes.push_back(
                    platform::RegistryChange::setValue(hive, subPath, name, operation.value));
            break;
        case Kind::DeleteValue:
            changes.push_back(platform::RegistryChange::deleteValue(hive, subPath, name));
            break;
        case Kind::DeleteKey:
            changes.push_back(platform::RegistryChange::deleteKey(hive, subPath));
            break;
        }
    }
    const platform::RegistryBatchResult result = registry.apply(changes);
    RegFileOutcome outcome;
    outcome.status = result.status;
    outcome.writability = result.writability;
    outcome.failure = QString::fromStdString(result.failure);
    if (result.succeeded()) {
        outcome.applied = static_cast<int>(operations.size());
        return outcome;
    }
    // The line is left unset when the batch names no failed change or the index is out of range.
    if (result.failedChange && *result.failedChange < static_cast<std::size_t>(operations.size()))
        outcome.line = operations[static_cast<qsizetype>(*result.failedChange)].line;
    return outcome;
}

platform::RegistryStatus exportRegistryKey(const platform::Registry &registry,
                                           const RegistryPath &path, RegFile &file)
{
    // Reset first, so a key that cannot be opened leaves the file with no operations.
    file = RegFile();
    std::unique_ptr<platform::RegistryKey> key;
    const RegistryStatus status = registry.open(path.hive, path.subPath().toStdU16String(), key);
    if (status != RegistryStatus::Success)
        return status;
    QList<RegFileOperation> operations;
    appendKey(*key, path, operations);
    file.setOperations(std::move(operations));
    return RegistryStatus::Success;
}
