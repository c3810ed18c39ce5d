/*
 * Works out which further registry keys a fix must delete so the next scan finds nothing new to
 * report. Planner first records the planned deletions as case-folded key paths and key-plus-value
 * identities. It then walks a work list that grows as it goes: each processed deletion may empty
 * its parent key, remove a class whose extensions name it, or remove an uninstall entry whose
 * cache entries then go too. Each key found this way is recorded, returned and queued so that its
 * own consequences are examined. The live registry is only read, and extension keys are read once
 * per class store.
 */
#include "FixLeftovers.h"

#include "RegistryWalkSupport.h"

#include <reference_checks/RegistryKey.h>

#include <QHash>
#include <QSet>
#include <QStringList>

using reference_checks::RegistryDeletion;
using RegistryWalkSupport::joinKey;
using RegistryWalkSupport::softwareRoots;
using RegistryWalkSupport::vendorKeysNotExamined;

namespace {

// Both stores are checked before a class's extensions go, so a class present in either store keeps
// them.
const QStringList classStores = {
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes"),
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes"),
};

// Cache entries of an uninstall entry stay while this machine-wide key still holds an entry of the
// same name.
const QString machineUninstall = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

// Direct subkeys of these keys are uninstall entries; consider() deletes one only when nothing
// below it would keep a value.
const QStringList uninstallRoots = {
        machineUninstall,
        QStringLiteral(
                "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"),
        QStringLiteral(
                "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion"
                "\\Uninstall"),
};

// A cache entry is the subkey of the same name as its uninstall entry.
const QStringList cacheRoots = {
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                       "Management\\ARPCache"),
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                       "Management\\ARPCache"),
};

// Past this depth remainsValueless() answers false, so a deeper tree is kept rather than walked
// further.
constexpr int deepestValuelessCheck = 16;

// "A\\B\\C" gives "A\\B"; a path with no backslash gives an empty string, which ends keyGone()'s
// climb and makes consider() ignore it.
QString parentOf(const QString &path)
{
    const qsizetype at = path.lastIndexOf(QLatin1Char('\\'));
    return at < 0 ? QString() : path.left(at);
}

QString nameOf(const QString &path)
{
    // With no backslash, lastIndexOf() gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

// Exact match ignoring case, not a prefix test: only direct children of a root are recognised by
// callers passing the parent.
bool isIn(const QStringList &roots, const QString &path)
{
    for (const QString &root : roots) {
        if (root.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

class Planner
{
public:
    explicit Planner(const QList<RegistryDeletion> &planned)
    {
        // Every planned deletion is recorded before run(), so no check treats a planned entry as
        // staying.
        for (const RegistryDeletion &deletion : planned)
            note(deletion);
        m_work = planned;
    }

    QList<RegistryDeletion> run()
    {
        // An index loop, because add() appends to m_work while it runs; the size is read again
        // each turn, so added keys are processed too. A key is queued at most once, since add()
        // skips keys already gone.
        for (qsizetype next = 0; next < m_work.size(); ++next) {
            const RegistryDeletion deletion = m_work.at(next);
            if (deletion.kind == RegistryDeletion::Kind::Value) {
                consider(deletion.keyPath);
                continue;
            }
            // A removed key can empty its parent and may itself be a class or an uninstall entry.
            consider(parentOf(deletion.keyPath));
            classGone(deletion.keyPath);
            uninstallEntryGone(deletion.keyPath);
        }
        return m_added;
    }

private:
    void note(const RegistryDeletion &deletion)
    {
        if (deletion.kind == RegistryDeletion::Kind::Key)
            m_goneKeys.insert(deletion.keyPath.toCaseFolded());
        else
            m_goneValues.insert(deletion.keyPath.toCaseFolded() + QChar(u'\0') +
                                deletion.valueName.toCaseFolded());
    }

    // Climbs the ancestors, so a key inside a removed key counts as removed: with
    // "hkcu\\software\\x" planned, "HKCU\\Software\\X\\Y" folds, misses, then matches at its
    // parent.
    bool keyGone(const QString &path) const
    {
        QString folded = path.toCaseFolded();
        while (!folded.isEmpty()) {
            if (m_goneKeys.contains(folded))
                return true;
            folded = parentOf(folded);
        }
        return false;
    }

    bool valueGone(const QString &path, const QString &name) const
    {
        // A value goes with its key or any ancestor, or when it is planned by itself.
        return keyGone(path) ||
               m_goneValues.contains(path.toCaseFolded() + QChar(u'\0') + name.toCaseFolded());
    }

    static bool exists(const QString &path)
    {
        return reference_checks::RegistryKey(path).status() ==
               reference_checks::RegistryKey::NoError;
    }

    bool remains(const QString &path) const { return !keyGone(path) && exists(path); }

    void add(const QString &path)
    {
        // Keys already covered or absent now are skipped. Noting the key at once lets later checks
        // see it, and queuing it lets its own parent be considered.
        if (keyGone(path) || !exists(path))
            return;
        const RegistryDeletion deletion = RegistryDeletion::key(path);
        note(deletion);
        m_added.append(deletion);
        m_work.append(deletion);
    }

    // Whether a key present now has neither values nor subkeys once the planned deletions are done.
    bool remainsEmpty(const QString &path) const
    {
        const reference_checks::RegistryKey key(path);
        // A key that cannot be opened answers false, so nothing is added for it.
        if (key.status() != reference_checks::RegistryKey::NoError)
            return false;
        // childKeys() lists values and childGroups() subkeys; every one must be planned away, but
        // a subkey only has to go itself, not be empty.
        for (const QString &value : key.childKeys()) {
            if (!valueGone(path, value))
                return false;
        }
        for (const QString &subkey : key.childGroups()) {
            if (!keyGone(joinKey(path, subkey)))
                return false;
        }
        return true;
    }

    // Whether a key present now holds no value, in itself or below, once they are done.
    bool remainsValueless(const QString &path, int depth = 0) const
    {
        const reference_checks::RegistryKey key(path);
        if (key.status() != reference_checks::RegistryKey::NoError || depth > deepestValuelessCheck)
            return false;
        for (const QString &value : key.childKeys()) {
            if (!valueGone(path, value))
                return false;
        }
        // Unlike remainsEmpty(), a subkey may stay if it holds no value anywhere below it.
        for (const QString &subkey : key.childGroups()) {
            const QString child = joinKey(path, subkey);
            if (!keyGone(child) && !remainsValueless(child, depth + 1))
                return false;
        }
        return true;
    }

    // A key whose contents lose something: goes too when the scan would report it empty.
    void consider(const QString &path)
    {
        // An empty path is the parent of a top-level key.
        if (path.isEmpty() || keyGone(path))
            return;
        const QString parent = parentOf(path);
        const QString name = nameOf(path);
        // A class key sits directly in a class store; "*" is never taken.
        const bool classKey = isIn(classStores, parent) && name != QLatin1StringView("*");
        // A "shell" key directly under a class, such as "...\\Classes\\foo\\shell".
        const bool verbs = name.compare(QLatin1StringView("shell"), Qt::CaseInsensitive) == 0 &&
                           isIn(classStores, parentOf(parent));
        const bool vendorKey = isIn(softwareRoots, parent) && !vendorKeysNotExamined.contains(name);
        // Class, verb and vendor keys go only when empty; an uninstall entry goes when valueless,
        // even if empty subkeys remain.
        if ((classKey || verbs || vendorKey) && remainsEmpty(path))
            add(path);
        else if (isIn(uninstallRoots, parent) && remainsValueless(path))
            add(path);
    }

    // A class that goes takes the extensions naming it along, unless the other store keeps it.
    void classGone(const QString &path)
    {
        const QString name = nameOf(path);
        // Only classes directly in a store; names starting with '.' are extensions themselves and
        // take nothing along.
        if (!isIn(classStores, parentOf(path)) || name.startsWith(QLatin1Char('.')))
            return;
        for (const QString &store : classStores) {
            if (remains(joinKey(store, name)))
                return;
        }
        // extensionsOf() keeps class names case-folded, so the comparison below ignores case.
        const QString progId = name.toCaseFolded();
        for (const QString &store : classStores) {
            for (const auto &[extension, named] : extensionsOf(store)) {
                if (named == progId)
                    add(extension);
            }
        }
    }

    // An uninstall entry that goes takes its cache entries along, once no machine entry of the
    // same name remains.
    void uninstallEntryGone(const QString &path)
    {
        if (!isIn(uninstallRoots, parentOf(path)))
            return;
        const QString name = nameOf(path);
        // Keyed on the name alone: removing a current-user entry leaves the cache entries while
        // the machine entry of that name remains.
        if (remains(joinKey(machineUninstall, name)))
            return;
        for (const QString &cache : cacheRoots)
            add(joinKey(cache, name));
    }

    // The extension keys of a class store with the class each names, read once.
    const QList<std::pair<QString, QString>> &extensionsOf(const QString &store)
    {
        auto found = m_extensions.find(store);
        if (found != m_extensions.end())
            return found.value();
        QList<std::pair<QString, QString>> extensions;
        const reference_checks::RegistryKey root(store);
        if (root.status() == reference_checks::RegistryKey::NoError) {
            for (const QString &name : root.childGroups()) {
                if (!name.startsWith(QLatin1Char('.')))
                    continue;
                const QString path = joinKey(store, name);
                // The extension's class name is the text textValue() reads with an empty name;
                // extensions without one are left out.
                const QString progId =
                        RegistryWalkSupport::textValue(reference_checks::RegistryKey(path), {});
                if (!progId.isEmpty())
                    extensions.append({path, progId.toCaseFolded()});
            }
        }
        return m_extensions.insert(store, extensions).value();
    }

    // Case-folded paths of keys that go, planned or added.
    QSet<QString> m_goneKeys;
    QSet<QString> m_goneValues;
    // Everything to process: the planned deletions, then each added key.
    QList<RegistryDeletion> m_work;
    // Only the added keys, in the order found; the result of run().
    QList<RegistryDeletion> m_added;
    QHash<QString, QList<std::pair<QString, QString>>> m_extensions;
};

} // namespace

namespace FixLeftovers {

QList<RegistryDeletion> leftoversOf(const QList<RegistryDeletion> &planned)
{
    // A fresh Planner per call, so no cached extension list outlives one planning.
    return Planner(planned).run();
}

} // namespace FixLeftovers
