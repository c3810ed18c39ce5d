#include "RegistryCategory.h"
#include "RegistryScanContext.h"
#include "RegistryWalkSupport.h"
#include "RegistryWalks.h"

#include <reference_checks/ClassKeys.h>
#include <reference_checks/PathChecks.h>

#include <QStringList>

using namespace RegistryWalkSupport;

namespace {

const QString classesRoot = QStringLiteral("HKEY_CLASSES_ROOT");
const QString machineClasses = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes");
const QString userClasses = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes");

// The class keys are walked where they are stored, the machine's and the user's classes, so that
// each key is examined and listed once: HKEY_CLASSES_ROOT only shows these two merged.
struct ClassView
{
    QString root;
    QString otherRoot; // the other store behind HKEY_CLASSES_ROOT
};

const ClassView classViews[] = {
        {machineClasses, userClasses},
        {userClasses, machineClasses},
};

constexpr int category = RegistryCategories::ActiveXAndCom;

// Extensions whose class Wine names but never registers. Wine's mshtml.dll writes them, each with
// a content type, from the table of its self-registration, which every prefix update runs again:
// deleting them would be undone, and they harm nothing. Recognised only in a Wine prefix, only in
// the machine's classes, and only with the content type Wine writes beside them.
struct WineOwnExtension
{
    const char *extension;
    const char *progId;
    const char *contentType;
};

const WineOwnExtension wineOwnExtensions[] = {
        // Windows' class of libraries, which Wine has no key for.
        {".dll", "dllfile", "application/x-msdownload"},
        // Windows' class of style sheets, which Wine has no key for.
        {".xsl", "xslfile", "text/xml"},
};

bool isWinePrefix()
{
    static const QString wineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wine");
    return reference_checks::RegistryKey(wineKey).status() ==
           reference_checks::RegistryKey::NoError;
}

bool isWineOwnExtension(const ClassView &view, const QString &name, const QString &progId,
                        const reference_checks::RegistryKey &key)
{
    if (view.root != machineClasses)
        return false;
    const QString contentType = textValue(key, QStringLiteral("Content Type"));
    for (const WineOwnExtension &own : wineOwnExtensions) {
        if (name.compare(QLatin1StringView(own.extension), Qt::CaseInsensitive) == 0 &&
            progId.compare(QLatin1StringView(own.progId), Qt::CaseInsensitive) == 0 &&
            contentType.compare(QLatin1StringView(own.contentType), Qt::CaseInsensitive) == 0)
            return isWinePrefix();
    }
    return false;
}

// The default value of the key at path; "" when that key is missing.
QString defaultValueOf(const QString &path)
{
    const reference_checks::RegistryKey key(path);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return {};
    return textValue(key, QString());
}

bool keyExists(const QString &path)
{
    return reference_checks::RegistryKey(path).status() == reference_checks::RegistryKey::NoError;
}

// The path a user knows a class key by (relative is its path below the class root): under
// HKEY_CLASSES_ROOT when it is the only key of that path behind the merged view, else under its
// own store, so that two stored keys are never listed under one name.
QString shownPath(const ClassView &view, const QString &relative)
{
    if (keyExists(joinKey(view.otherRoot, relative)))
        return joinKey(view.root, relative);
    return joinKey(classesRoot, relative);
}

// The verbs of a file type whose command names a program that is missing: the fix deletes the
// verb (and what that leaves empty goes with it).
void checkShellVerbs(RegistryScanContext &context, const ClassView &view, const QString &name)
{
    const QString shellRelative = joinKey(name, QStringLiteral("shell"));
    const QString shellPath = joinKey(view.root, shellRelative);
    const reference_checks::RegistryKey shell(shellPath);
    if (shell.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &verb : shell.childGroups()) {
        if (context.stopRequested())
            return;
        const QString command =
                defaultValueOf(joinKey(joinKey(shellPath, verb), QStringLiteral("command")));
        if (!commandProgramMissing(command))
            continue;
        context.addProblem(QStringLiteral("Missing Program"),
                           shownPath(view, joinKey(shellRelative, verb)), shellPath, verb, command,
                           category, true);
    }
}

void walkClassRoot(RegistryScanContext &context, const ClassView &view)
{
    const reference_checks::RegistryKey rootKey(view.root);
    if (rootKey.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : rootKey.childGroups()) {
        if (context.stopRequested())
            return;
        if (name.contains(QLatin1Char('\\')))
            continue;
        const QString path = joinKey(view.root, name);
        context.showCurrentItem(path);
        if (name == QLatin1StringView("*"))
            continue;

        const reference_checks::RegistryKey key(path);
        if (key.status() != reference_checks::RegistryKey::NoError)
            continue;
        if (name.startsWith(QLatin1Char('.'))) {
            const QString progId = textValue(key, QString());
            if (!progId.isEmpty() && !reference_checks::progIdKeyExists(progId) &&
                !isWineOwnExtension(view, name, progId, key))
                context.addProblem(QStringLiteral("Missing ProgID"), shownPath(view, name), path,
                                   QString(), progId, category, true);
        } else {
            const QString iconPath = joinKey(path, QStringLiteral("DefaultIcon"));
            const QString icon = defaultValueOf(iconPath);
            if (!icon.isEmpty() && !reference_checks::iconRefExists(icon))
                context.addProblem(QStringLiteral("Invalid File"),
                                   shownPath(view, joinKey(name, QStringLiteral("DefaultIcon"))),
                                   path, QStringLiteral("DefaultIcon"), QString(), category, false);
            if (context.stopRequested())
                return;
            const QString clsid = defaultValueOf(joinKey(path, QStringLiteral("CLSID")));
            if (!clsid.isEmpty() && !reference_checks::clsidKeyExists(clsid))
                context.addProblem(QStringLiteral("Missing CLSID"),
                                   shownPath(view, joinKey(name, QStringLiteral("CLSID"))), path,
                                   QStringLiteral("CLSID"), QString(), category, false);
        }
        if (context.stopRequested())
            return;
        checkShellVerbs(context, view, name);
        if (context.stopRequested())
            return;
        if (isEmptyKey(key))
            context.addProblem(QStringLiteral("Invalid ProgID File"), shownPath(view, name), path,
                               QString(), QString(), category, true);
    }
}

void walkAppIdRoot(RegistryScanContext &context, const ClassView &view)
{
    const QString root = joinKey(view.root, QStringLiteral("AppID"));
    const reference_checks::RegistryKey rootKey(root);
    if (rootKey.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : rootKey.childGroups()) {
        if (context.stopRequested())
            return;
        if (name.contains(QLatin1Char('\\')))
            continue;
        const QString path = joinKey(root, name);
        context.showCurrentItem(path);
        const reference_checks::RegistryKey key(path);
        if (key.status() != reference_checks::RegistryKey::NoError)
            continue;
        const QString appId = textValue(key, QStringLiteral("AppID"));
        if (!appId.isEmpty() && !reference_checks::appIdKeyExists(appId))
            context.addProblem(QStringLiteral("Missing AppID"),
                               joinKey(shownPath(view, joinKey(QStringLiteral("AppID"), name)),
                                       QStringLiteral("AppID")),
                               path, QStringLiteral("AppID"), appId, category, false);
    }
}

// Whether an "open with" entry names a program or class that is present.
bool openWithTargetExists(const QString &target)
{
    if (target.isEmpty())
        return false;
    return reference_checks::progIdKeyExists(target) ||
           reference_checks::progIdKeyExists(joinKey(QStringLiteral("Applications"), target)) ||
           reference_checks::fileRefExists(target);
}

// Whether an extension key leads anywhere: a class, an "open with" entry naming something
// present, a verb of its own, or a content type, perceived type or persistent handler.
bool extensionLeadsSomewhere(const QString &path, const reference_checks::RegistryKey &key)
{
    if (!textValue(key, QString()).isEmpty())
        return true;
    for (const char *name : {"Content Type", "PerceivedType"}) {
        if (!textValue(key, QLatin1StringView(name)).isEmpty())
            return true;
    }
    const QStringList subkeys = key.childGroups();
    for (const QString &subkey : subkeys) {
        if (subkey.compare(QLatin1StringView("PersistentHandler"), Qt::CaseInsensitive) == 0)
            return true;
        if (subkey.compare(QLatin1StringView("shell"), Qt::CaseInsensitive) == 0 &&
            !reference_checks::RegistryKey(joinKey(path, subkey)).childGroups().isEmpty())
            return true;
    }
    const reference_checks::RegistryKey progIds(joinKey(path, QStringLiteral("OpenWithProgids")));
    if (progIds.status() == reference_checks::RegistryKey::NoError) {
        for (const QString &progId : progIds.childKeys()) {
            if (!progId.isEmpty() && reference_checks::progIdKeyExists(progId))
                return true;
        }
    }
    const QString listPath = joinKey(path, QStringLiteral("OpenWithList"));
    const reference_checks::RegistryKey list(listPath);
    if (list.status() == reference_checks::RegistryKey::NoError) {
        for (const QString &program : list.childGroups()) {
            if (openWithTargetExists(program))
                return true;
        }
        for (const QString &entry : list.childKeys()) {
            if (entry.compare(QLatin1StringView("MRUList"), Qt::CaseInsensitive) != 0 &&
                openWithTargetExists(textValue(list, entry)))
                return true;
        }
    }
    return false;
}

void walkExtensions(RegistryScanContext &context, const ClassView &view)
{
    const reference_checks::RegistryKey rootKey(view.root);
    if (rootKey.status() != reference_checks::RegistryKey::NoError)
        return;
    for (const QString &name : rootKey.childGroups()) {
        if (context.stopRequested())
            return;
        if (!name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('\\')))
            continue;
        const QString path = joinKey(view.root, name);
        context.showCurrentItem(path);
        const reference_checks::RegistryKey key(path);
        // An empty key is an empty class key, listed under "ActiveX and COM".
        if (key.status() != reference_checks::RegistryKey::NoError || isEmptyKey(key))
            continue;
        if (!extensionLeadsSomewhere(path, key))
            context.addProblem(QStringLiteral("Unused Extension"), shownPath(view, name), path,
                               QString(), QString(), RegistryCategories::UnusedFileExtensions,
                               true);
    }
}

} // namespace

namespace RegistryWalks {

void scanActiveXAndCom(RegistryScanContext &context)
{
    if (!context.beginCategory(category))
        return;
    for (const ClassView &view : classViews) {
        if (context.stopRequested())
            return;
        walkClassRoot(context, view);
    }
    for (const ClassView &view : classViews) {
        if (context.stopRequested())
            return;
        walkAppIdRoot(context, view);
    }
}

void scanUnusedFileExtensions(RegistryScanContext &context)
{
    if (!context.beginCategory(RegistryCategories::UnusedFileExtensions))
        return;
    for (const ClassView &view : classViews) {
        if (context.stopRequested())
            return;
        walkExtensions(context, view);
    }
}

} // namespace RegistryWalks
