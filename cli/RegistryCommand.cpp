/*
 * Implements `nimbra registry`. run hands the backup and cleaner subcommands to their own modules,
 * checks the rest against a table of argument counts, parses the key path and calls query, export,
 * import, set or delete on the current machine's registry. query reads one key or, with
 * --recursive, its whole subtree, and renders values either as text escaped for the terminal or as
 * JSON. set and delete send one-change batches to registry.apply and import goes through
 * applyRegFile, each after checking that the registry can be written, and each failure is reported
 * with the registry's own reason.
 */
#include "RegistryCommand.h"

#include "RegistryBackupCommands.h"
#include "RegistryCleanerCommand.h"

#include <reference_checks/RegistryBackup.h>
#include <reference_checks/RegistryKey.h>
#include <reg_file/RegFileApply.h>

#include <platform/Machine.h>
#include <platform/Registry.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using platform::RegistryStatus;

// One spelling both declares the option and reads it back from the parser.
const QString recursiveOption = QStringLiteral("recursive");

// The deepest that query walks, as deep as keys can lie.
constexpr qsizetype maximumDepth = 512;

// Usage errors add the help hint and return ExitUsage; run-time failures use failure() below.
int usageError(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n' << "Try 'nimbra registry --help'.\n";
    return ExitUsage;
}

// Run-time failures print only the message and return ExitFailure.
int failure(CommandContext &context, const QString &message)
{
    context.err << "nimbra: " << message << '\n';
    return ExitFailure;
}

// Why a key could not be opened: a registry file that cannot be read hides its keys, which is
// not the same as their being absent.
QString openProblem(const platform::Registry &registry, RegistryStatus status)
{
    // Only FileNotFound on a registry marked as having a damaged file gets the longer text; every
    // other status gets the generic status text.
    if (status == RegistryStatus::FileNotFound) {
        const platform::RegistryWritability writability = registry.writability();
        if (writability.reason == platform::RegistryReadOnlyReason::DamagedFile)
            return QStringLiteral("not found, and the registry file %1 cannot be read, so what it "
                                  "holds is unknown")
                    .arg(QString::fromStdString(writability.detail));
    }
    return reference_checks::registryStatusText(status);
}

// A key path from the command line: long or short hive names; a name that looks like a hive's
// but is none is refused rather than taken as a key under HKEY_LOCAL_MACHINE.
bool parseKey(const QString &text, RegistryPath &path, QString &problem)
{
    // The first non-empty name, e.g. "HKCU" for "\HKCU\Software"; an empty text or one of
    // backslashes only gives "no key given".
    const QString first = text.section(QLatin1Char('\\'), 0, 0, QString::SectionSkipEmpty);
    if (first.isEmpty()) {
        problem = QStringLiteral("no key given");
        return false;
    }
    // A first name that starts with HKEY_ must equal the name registryHiveName gives for the
    // parsed hive, in any letter case; e.g. "HKEY_FOO\Software" is refused. Short names such as
    // "HKCU" are not checked by this test.
    path = parseRegistryPath(text, HiveNames::LongAndShort);
    if (first.startsWith(QLatin1StringView("HKEY_"), Qt::CaseInsensitive) &&
        first.compare(registryHiveName(path.hive), Qt::CaseInsensitive) != 0) {
        problem = QStringLiteral("unknown root key '%1'").arg(first);
        return false;
    }
    return true;
}

// --- query ------------------------------------------------------------------------------------

QString typeName(std::uint32_t type)
{
    switch (type) {
    case platform::RegNone:
        return QStringLiteral("REG_NONE");
    case platform::RegSz:
        return QStringLiteral("REG_SZ");
    case platform::RegExpandSz:
        return QStringLiteral("REG_EXPAND_SZ");
    case platform::RegBinary:
        return QStringLiteral("REG_BINARY");
    case platform::RegDword:
        return QStringLiteral("REG_DWORD");
    case platform::RegDwordBigEndian:
        return QStringLiteral("REG_DWORD_BIG_ENDIAN");
    case platform::RegLink:
        return QStringLiteral("REG_LINK");
    case platform::RegMultiSz:
        return QStringLiteral("REG_MULTI_SZ");
    case platform::RegResourceList:
        return QStringLiteral("REG_RESOURCE_LIST");
    case platform::RegFullResourceDescriptor:
        return QStringLiteral("REG_FULL_RESOURCE_DESCRIPTOR");
    case platform::RegResourceRequirementsList:
        return QStringLiteral("REG_RESOURCE_REQUIREMENTS_LIST");
    case platform::RegQword:
        return QStringLiteral("REG_QWORD");
    default:
        break;
    }
    // Types without a name (drivers use numbers such as 0xffff0007) show their number.
    return QStringLiteral("0x%1").arg(type, 0, 16);
}

// Bytes are read last to first, so data[0] is the lowest byte; e.g. {0x01, 0x02} gives 0x0201.
// Callers pass only 4 or 8 bytes.
std::uint64_t littleEndianNumber(const std::vector<std::uint8_t> &data)
{
    std::uint64_t number = 0;
    for (std::size_t i = data.size(); i-- > 0;)
        number = number << 8 | data[i];
    return number;
}

// The number a DWORD or QWORD value holds; false when the value is not one of the right size.
bool numberOf(const platform::RegistryValue &value, std::uint64_t &number)
{
    const std::vector<std::uint8_t> &data = value.data;
    if ((value.type == platform::RegDword || value.type == platform::RegDwordBigEndian) &&
        data.size() == 4) {
        // A big-endian DWORD is reversed and then read as little-endian; e.g. {00 00 01 02}
        // becomes {02 01 00 00}, which gives 0x0102.
        number = value.type == platform::RegDword
                         ? littleEndianNumber(data)
                         : littleEndianNumber({data.rbegin(), data.rend()});
        return true;
    }
    // A DWORD or QWORD of the wrong size returns false and is then shown as hex bytes.
    if (value.type == platform::RegQword && data.size() == 8) {
        number = littleEndianNumber(data);
        return true;
    }
    return false;
}

QStringList stringsOf(const platform::RegistryValue &value)
{
    QStringList strings;
    QString current;
    const std::vector<std::uint8_t> &data = value.data;
    // Reads UTF-16LE units two bytes at a time; an odd last byte is ignored. A null ends the
    // current string, and a null with no string before it ends the list; e.g. "a\0b\0\0" gives
    // ["a", "b"].
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit != u'\0') {
            current.append(QChar(unit));
        } else if (current.isEmpty()) {
            return strings;
        } else {
            strings.append(current);
            current.clear();
        }
    }
    // Text after the last null is kept, so data without its terminator is not lost.
    if (!current.isEmpty())
        strings.append(current);
    return strings;
}

QString hexText(const std::vector<std::uint8_t> &data)
{
    QString text;
    // Two upper-case digits per byte, no separators; e.g. {0x0a, 0xff} gives "0AFF".
    for (const std::uint8_t byte : data)
        text += QStringLiteral("%1").arg(uint{byte}, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

bool isText(std::uint32_t type)
{
    return type == platform::RegSz || type == platform::RegExpandSz;
}

QString dataText(const platform::RegistryValue &value)
{
    std::uint64_t number = 0;
    // REG_SZ and REG_EXPAND_SZ are decoded by platform::registryText.
    if (isText(value.type))
        return QString::fromStdU16String(platform::registryText(value));
    if (value.type == platform::RegMultiSz)
        return stringsOf(value).join(QLatin1StringView("\\0"));
    if (numberOf(value, number))
        return QStringLiteral("0x%1").arg(number, 0, 16);
    // Every other type, and numbers of the wrong size, fall back to hex bytes.
    return hexText(value.data);
}

QJsonValue dataJson(const platform::RegistryValue &value)
{
    std::uint64_t number = 0;
    // In JSON a multi-string becomes an array; everything that is neither that nor a number takes
    // dataText's text, so binary data is a hex string.
    if (value.type == platform::RegMultiSz)
        return QJsonArray::fromStringList(stringsOf(value));
    if (numberOf(value, number)) {
        // JSON numbers are exact only up to 2^53; larger ones are given as decimal text.
        if (number <= (std::uint64_t{1} << 53))
            return static_cast<qint64>(number);
        // E.g. 2^53 + 1 is given as the string "9007199254740993".
        return QString::number(number);
    }
    return dataText(value);
}

// One key as read once by readKey: its path, its values in index order and its subkey names.
struct QueriedKey
{
    QString path;
    std::vector<std::pair<QString, platform::RegistryValue>> values;
    QStringList subkeys;
};

QueriedKey readKey(const platform::RegistryKey &key, const QString &path)
{
    QueriedKey result;
    result.path = path;
    std::u16string name;
    platform::RegistryValue value;
    // Both loops run until the first index that does not succeed, so an error at some index also
    // ends that list there.
    for (std::uint32_t index = 0; key.valueAt(index, name, &value) == RegistryStatus::Success;
         ++index)
        result.values.emplace_back(QString::fromStdU16String(name), value);
    for (std::uint32_t index = 0; key.subkeyName(index, name) == RegistryStatus::Success; ++index)
        result.subkeys.append(QString::fromStdU16String(name));
    return result;
}

// A text for the terminal: control characters (a line break in a name or string, an escape
// sequence) and the characters that turn the direction of text are shown as escapes, so stored
// data can neither break the layout nor act on the terminal.
QString shown(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\n')
            result += QLatin1StringView("\\n");
        else if (unit == u'\r')
            result += QLatin1StringView("\\r");
        else if (unit == u'\t')
            result += QLatin1StringView("\\t");
        else if (unit < 0x20 || (unit >= 0x7f && unit < 0xa0))
            result += QStringLiteral("\\x%1").arg(uint{unit}, 2, 16, QLatin1Char('0'));
        else if ((unit >= 0x202a && unit <= 0x202e) || (unit >= 0x2066 && unit <= 0x2069) ||
                 unit == 0x2028 || unit == 0x2029)
            result += QStringLiteral("\\u%1").arg(uint{unit}, 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString valueLines(const QueriedKey &key)
{
    QString text;
    for (const auto &[name, value] : key.values) {
        text += QStringLiteral("    %1    %2    %3\n")
                        .arg(name.isEmpty() ? QStringLiteral("(Default)") : shown(name),
                             typeName(value.type), shown(dataText(value)));
    }
    return text;
}

QJsonObject keyJson(const QueriedKey &key)
{
    QJsonArray values;
    for (const auto &[name, value] : key.values) {
        values.append(QJsonObject{{QStringLiteral("name"), name},
                                  {QStringLiteral("type"), typeName(value.type)},
                                  {QStringLiteral("data"), dataJson(value)}});
    }
    // Holds no "subkeys"; each caller adds them in its own form.
    return {{QStringLiteral("key"), key.path}, {QStringLiteral("values"), values}};
}

// A key's block: its path, its values and a blank line. The key queried shows its block only
// when it has values; the keys below it always do.
QString block(const QueriedKey &key, bool top)
{
    // E.g. querying a key that has only subkeys prints no block for it, just what follows.
    if (top && key.values.empty())
        return {};
    return shown(key.path) + QLatin1Char('\n') + valueLines(key) + QLatin1Char('\n');
}

// Each key's block, then its subkeys' blocks.
void queryRecursive(const platform::RegistryKey &key, const QString &path, qsizetype depth,
                    bool top, QString &text, QJsonObject &json)
{
    const QueriedKey queried = readKey(key, path);
    text += block(queried, top);
    // This key's JSON is taken now; its "subkeys" array is added once every child has been walked.
    json = keyJson(queried);
    QJsonArray subkeys;
    for (const QString &name : queried.subkeys) {
        // A link is shown as a key of its own but not entered: one that leads to an ancestor
        // would repeat that tree without end.
        if (key.subkeyIsLink(name.toStdU16String())) {
            const QString linkPath = path + QLatin1Char('\\') + name;
            text += shown(linkPath) + QLatin1Char('\n') + QLatin1Char('\n');
            subkeys.append(QJsonObject{{QStringLiteral("key"), linkPath},
                                       {QStringLiteral("link"), true},
                                       {QStringLiteral("values"), QJsonArray()},
                                       {QStringLiteral("subkeys"), QJsonArray()}});
            continue;
        }
        std::unique_ptr<platform::RegistryKey> subkey;
        // Past maximumDepth, or when a subkey does not open, the subkey is skipped silently: it
        // shows neither in the text nor in the JSON.
        if (depth >= maximumDepth ||
            key.open(name.toStdU16String(), subkey) != RegistryStatus::Success)
            continue;
        QJsonObject subkeyJson;
        // Each child's text is appended to the same buffer, so the output is the tree in
        // depth-first order.
        queryRecursive(*subkey, path + QLatin1Char('\\') + name, depth + 1, false, text,
                       subkeyJson);
        subkeys.append(subkeyJson);
    }
    json.insert(QStringLiteral("subkeys"), subkeys);
}

int query(CommandContext &context, const RegistryPath &path)
{
    const platform::Registry &registry = platform::Machine::current().registry();
    std::unique_ptr<platform::RegistryKey> key;
    // The key is opened by hive and sub-path; a failure gets openProblem's explanation.
    const RegistryStatus status = registry.open(path.hive, path.subPath().toStdU16String(), key);
    if (status != RegistryStatus::Success)
        return failure(context, QStringLiteral("cannot open the key %1: %2")
                                        .arg(path.text(), openProblem(registry, status)));

    // The text output starts with a blank line.
    QString text = QStringLiteral("\n");
    QJsonObject json;
    if (context.parser.isSet(recursiveOption)) {
        // depth starts at the number of names in the path, so maximumDepth counts from the hive
        // and not from the queried key.
        queryRecursive(*key, path.text(), path.names.size(), true, text, json);
    } else {
        const QueriedKey queried = readKey(*key, path.text());
        text += block(queried, true);
        // Without --recursive, subkeys are listed by full path, one per line, without their
        // values.
        for (const QString &name : queried.subkeys)
            text += shown(queried.path + QLatin1Char('\\') + name) + QLatin1Char('\n');
        json = keyJson(queried);
        // Here "subkeys" is an array of names, whereas --recursive gives an array of key objects.
        json.insert(QStringLiteral("subkeys"), QJsonArray::fromStringList(queried.subkeys));
    }
    if (context.json)
        context.out << QJsonDocument(json).toJson(QJsonDocument::Indented);
    else
        context.out << text;
    return ExitSuccess;
}

// --- export and import ------------------------------------------------------------------------

int exportKey(CommandContext &context, const RegistryPath &path, const QString &fileName)
{
    RegFile file;
    const platform::Registry &registry = platform::Machine::current().registry();
    // exportRegistryKey fills file with the operations for the key and everything below it.
    const RegistryStatus status = exportRegistryKey(registry, path, file);
    if (status != RegistryStatus::Success)
        return failure(context, QStringLiteral("cannot open the key %1: %2")
                                        .arg(path.text(), openProblem(registry, status)));
    // Written beside and renamed over, so an earlier file is never left half replaced.
    if (const QString problem = RegFile::writeBytes(fileName, file.toBytes()); !problem.isEmpty())
        return failure(context, problem);

    // Counts CreateKey operations as keys and every other operation as a value.
    qsizetype keys = 0;
    for (const RegFileOperation &operation : file.operations())
        keys += operation.kind == RegFileOperation::Kind::CreateKey ? 1 : 0;
    const qsizetype values = file.operations().size() - keys;
    if (context.json) {
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("key"), path.text()},
                                                 {QStringLiteral("file"), fileName},
                                                 {QStringLiteral("keys"), keys},
                                                 {QStringLiteral("values"), values}})
                               .toJson(QJsonDocument::Indented);
    } else {
        context.out << "Exported " << path.text() << " to " << fileName << " (" << keys
                    << (keys == 1 ? " key, " : " keys, ") << values
                    << (values == 1 ? " value)\n" : " values)\n");
    }
    return ExitSuccess;
}

int importFile(CommandContext &context, const QString &fileName)
{
    QByteArray bytes;
    // Reads the file first; a read problem is reported as readBytes words it.
    if (const QString problem = RegFile::readBytes(fileName, bytes); !problem.isEmpty())
        return failure(context, problem);

    platform::Registry &registry = platform::Machine::current().registry();
    RegFile file;
    RegFileError error;
    // Both parsing and the check against the registry fill error with a line and a message, so
    // either failure is reported as FILE:LINE: MESSAGE before anything is written.
    if (!file.read(bytes, &error) || !checkRegFile(file, registry, &error))
        return failure(context, QStringLiteral("%1:%2: %3; nothing was changed")
                                        .arg(fileName)
                                        .arg(error.line)
                                        .arg(error.message));
    // Checked after the file is known to be valid, so a bad file is reported even on a read-only
    // registry.
    if (const QString reason = reference_checks::registryReadOnlyReason(registry);
        !reason.isEmpty())
        return failure(context, QStringLiteral("cannot change the registry: %1").arg(reason));

    const RegFileOutcome outcome = applyRegFile(file, registry);
    if (outcome.status != RegistryStatus::Success) {
        // The registry can turn out read-only only while applying; the reason then comes from the
        // outcome's writability.
        if (!outcome.writability.writable())
            return failure(context, QStringLiteral("cannot change the registry: %1; nothing was "
                                                   "changed")
                                            .arg(reference_checks::registryReadOnlyReason(
                                                    registry, outcome.writability)));
        // AccessDenied gets its own explanation; other statuses get the generic status text, plus
        // the outcome's failure detail when it has one.
        QString why = outcome.status == RegistryStatus::AccessDenied
                              ? QStringLiteral("access denied: the key is one the registry is "
                                               "built on, or lies behind a link")
                              : reference_checks::registryStatusText(outcome.status);
        if (!outcome.failure.isEmpty())
            why += QStringLiteral(" (%1)").arg(outcome.failure);
        if (outcome.line == 0)
            return failure(context,
                           QStringLiteral("%1: %2; nothing was changed").arg(fileName, why));
        return failure(context, QStringLiteral("%1:%2: %3; nothing was changed")
                                        .arg(fileName)
                                        .arg(outcome.line)
                                        .arg(why));
    }
    if (context.json) {
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("file"), fileName},
                                                 {QStringLiteral("changes"), outcome.applied}})
                               .toJson(QJsonDocument::Indented);
    } else {
        // The count is that of changes applied, singular only for exactly one.
        context.out << "Imported " << fileName << " (" << outcome.applied
                    << (outcome.applied == 1 ? " change)\n" : " changes)\n");
    }
    return ExitSuccess;
}

// --- set and delete ---------------------------------------------------------------------------

// Why a batch failed, in words: the registry's state, or what failed and why.
QString batchProblem(const platform::Registry &registry,
                     const platform::RegistryBatchResult &result)
{
    // A registry that could not be written gives the reason for that; otherwise the text says
    // which change failed and why.
    if (!result.writability.writable())
        return reference_checks::registryReadOnlyReason(registry, result.writability);
    return reference_checks::registryFailureText(result);
}

// Ends a successful change: JSON, or the text followed by a newline, and ExitSuccess.
int done(CommandContext &context, const QJsonObject &json, const QString &text)
{
    if (context.json)
        context.out << QJsonDocument(json).toJson(QJsonDocument::Indented);
    else
        context.out << text << '\n';
    return ExitSuccess;
}

int setValue(CommandContext &context, const RegistryPath &path, const QString &name,
             const QString &text)
{
    platform::Registry &registry = platform::Machine::current().registry();
    if (const QString reason = reference_checks::registryReadOnlyReason(registry);
        !reason.isEmpty())
        return failure(context, QStringLiteral("cannot change the registry: %1").arg(reason));
    // The value is always built from text by platform::registryString; set offers no other type.
    const std::vector<platform::RegistryChange> changes{platform::RegistryChange::setValue(
            path.hive, path.subPath().toStdU16String(), name.toStdU16String(),
            platform::registryString(text.toStdU16String()))};
    // A batch of one change, so it is stored or not at all.
    if (const platform::RegistryBatchResult result = registry.apply(changes); !result.succeeded())
        return failure(context, QStringLiteral("cannot store %1 in %2: %3")
                                        .arg(name.isEmpty() ? QStringLiteral("(Default)") : name,
                                             path.text(), batchProblem(registry, result)));
    return done(context,
                {{QStringLiteral("key"), path.text()},
                 {QStringLiteral("name"), name},
                 {QStringLiteral("stored"), text}},
                QStringLiteral("Stored %1 in %2")
                        .arg(name.isEmpty() ? QStringLiteral("(Default)") : name, path.text()));
}

int deleteValue(CommandContext &context, const RegistryPath &path, const QString &name)
{
    platform::Registry &registry = platform::Machine::current().registry();
    if (const QString reason = reference_checks::registryReadOnlyReason(registry);
        !reason.isEmpty())
        return failure(context, QStringLiteral("cannot change the registry: %1").arg(reason));
    // The empty name is named "(Default)" in every message of this function.
    const QString shown = name.isEmpty() ? QStringLiteral("(Default)") : name;
    const std::vector<platform::RegistryChange> changes{platform::RegistryChange::deleteValue(
            path.hive, path.subPath().toStdU16String(), name.toStdU16String())};
    const platform::RegistryBatchResult result = registry.apply(changes);
    // Deleting an absent value succeeds as a batch, but its one outcome is FileNotFound, which is
    // reported as a failure.
    if (result.succeeded() && result.outcomes.front() == RegistryStatus::FileNotFound)
        return failure(context,
                       QStringLiteral("there is no value %1 in %2").arg(shown, path.text()));
    if (!result.succeeded())
        return failure(context, QStringLiteral("cannot delete %1 in %2: %3")
                                        .arg(shown, path.text(), batchProblem(registry, result)));
    return done(context,
                {{QStringLiteral("key"), path.text()}, {QStringLiteral("deletedValue"), name}},
                QStringLiteral("Deleted %1 in %2").arg(shown, path.text()));
}

int deleteKey(CommandContext &context, const RegistryPath &path)
{
    platform::Registry &registry = platform::Machine::current().registry();
    if (const QString reason = reference_checks::registryReadOnlyReason(registry);
        !reason.isEmpty())
        return failure(context, QStringLiteral("cannot change the registry: %1").arg(reason));
    // A path of a hive alone has no names and is refused.
    if (path.names.isEmpty())
        return failure(context, QStringLiteral("a root key cannot be deleted"));
    // Any status other than NoError on opening is reported as the key not being there.
    reference_checks::RegistryKey key(path.text(), registry);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return failure(context, QStringLiteral("there is no key %1").arg(path.text()));
    // The whole key or nothing of it.
    const std::vector<platform::RegistryChange> changes{
            platform::RegistryChange::deleteKey(path.hive, path.subPath().toStdU16String())};
    const platform::RegistryBatchResult result = registry.apply(changes);
    if (!result.succeeded()) {
        // AccessDenied on a registry that can be written gets the explanation of protected keys;
        // every other failure gets batchProblem's text.
        if (result.status != RegistryStatus::AccessDenied || !result.writability.writable())
            return failure(context, QStringLiteral("cannot delete %1: %2; nothing was changed")
                                            .arg(path.text(), batchProblem(registry, result)));
        return failure(context, QStringLiteral("cannot delete %1: %2 (the keys the registry is "
                                               "built on, links and keys holding links are never "
                                               "deleted); nothing was changed")
                                        .arg(path.text(),
                                             reference_checks::registryStatusText(result.status)));
    }
    return done(context, {{QStringLiteral("deletedKey"), path.text()}},
                QStringLiteral("Deleted %1").arg(path.text()));
}

} // namespace

// One line for all subcommands, including those the backup and cleaner modules run.
QString RegistryCommand::synopsis() const
{
    return QStringLiteral("query KEY [--recursive] | export KEY FILE | import FILE | "
                          "set KEY NAME TEXT | delete KEY [NAME] | backups | restore FILE | "
                          "scan [--category NAME]... | "
                          "fix [--category NAME]... [--key REGISTRYKEY]... --yes");
}

QList<QCommandLineOption> RegistryCommand::options() const
{
    // --recursive and the cleaner's options share one parser, so each subcommand refuses the
    // options that are not its own.
    return QList<QCommandLineOption>{QCommandLineOption(
                   recursiveOption, QStringLiteral("query: show every subkey's values as well."))} +
           registryCleanerOptions();
}

int RegistryCommand::run(CommandContext &context) const
{
    const QStringList &arguments = context.arguments;
    if (arguments.isEmpty())
        return usageError(context, QStringLiteral("registry: no subcommand given"));
    const QString subcommand = arguments.first();
    const QStringList rest = arguments.mid(1);
    // Backup and cleaner subcommands are dispatched before the table below and check their own
    // arguments.
    if (isRegistryBackupSubcommand(subcommand))
        return runRegistryBackupSubcommand(context, subcommand, rest);
    if (isRegistryCleanerSubcommand(subcommand))
        return runRegistryCleanerCommand(context, subcommand, rest);

    // least and most bound the positional arguments after the subcommand; hasKey means the first
    // of them is a key path.
    struct Form
    {
        QString name;
        qsizetype least;
        qsizetype most;
        bool hasKey;
    };
    const Form forms[] = {
            {QStringLiteral("query"), 1, 1, true},   {QStringLiteral("export"), 2, 2, true},
            {QStringLiteral("import"), 1, 1, false}, {QStringLiteral("set"), 3, 3, true},
            {QStringLiteral("delete"), 1, 2, true},
    };
    const Form *form = nullptr;
    for (const Form &candidate : forms) {
        if (candidate.name == subcommand)
            form = &candidate;
    }
    if (!form)
        return usageError(context,
                          QStringLiteral("registry: unknown subcommand '%1'").arg(subcommand));
    // E.g. delete takes one or two: "delete KEY" deletes the key, "delete KEY NAME" one value in
    // it.
    if (rest.size() < form->least || rest.size() > form->most)
        return usageError(context,
                          QStringLiteral("registry %1: wrong number of arguments").arg(subcommand));
    if (context.parser.isSet(recursiveOption) && form->name != QLatin1StringView("query"))
        return usageError(context, QStringLiteral("--recursive goes with query only"));

    RegistryPath path;
    // import names a file, not a key, so its path stays default and unused.
    if (form->hasKey) {
        QString problem;
        if (!parseKey(rest.first(), path, problem))
            return usageError(context, QStringLiteral("registry %1: %2").arg(subcommand, problem));
    }
    if (subcommand == QLatin1StringView("query"))
        return query(context, path);
    if (subcommand == QLatin1StringView("export"))
        return exportKey(context, path, rest.at(1));
    if (subcommand == QLatin1StringView("import"))
        return importFile(context, rest.first());
    if (subcommand == QLatin1StringView("set"))
        return setValue(context, path, rest.at(1), rest.at(2));
    // Only delete is left here; a second argument makes it a value deletion.
    if (rest.size() == 2)
        return deleteValue(context, path, rest.at(1));
    return deleteKey(context, path);
}
