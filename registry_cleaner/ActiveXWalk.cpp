#include "RegistryCategory.h"
#include "RegistryScanContext.h"
#include "RegistryWalkSupport.h"
#include "RegistryWalks.h"

#include <reference_checks/ClassKeys.h>
#include <reference_checks/PathChecks.h>

#include <QStringList>

using namespace RegistryWalkSupport;

namespace {

const QStringList classRoots = {
        QStringLiteral("HKEY_CLASSES_ROOT"),
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes"),
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes"),
};

const QStringList appIdRoots = {
        QStringLiteral("HKEY_CLASSES_ROOT\\AppID"),
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\AppID"),
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\AppID"),
};

constexpr int category = RegistryCategories::ActiveXAndCom;

// The default value of the key path\subkey; "" when that key is missing.
QString defaultValueOf(const QString &path)
{
    const reference_checks::RegistryKey key(path);
    if (key.status() != reference_checks::RegistryKey::NoError)
        return {};
    return textValue(key, QString());
}

void walkClassRoot(RegistryScanContext &context, const QString &root)
{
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
        if (name == QLatin1StringView("*"))
            continue;

        if (name.startsWith(QLatin1Char('.'))) {
            const QString progId = defaultValueOf(path);
            if (!progId.isEmpty() && !reference_checks::progIdKeyExists(progId))
                context.addProblem(QStringLiteral("Missing ProgID"), path, path, QString(), progId,
                                   category, true);
        } else {
            const QString icon = defaultValueOf(joinKey(path, QStringLiteral("DefaultIcon")));
            if (!icon.isEmpty() && !reference_checks::iconRefExists(icon))
                context.addProblem(QStringLiteral("Invalid File"),
                                   joinKey(path, QStringLiteral("DefaultIcon")), path,
                                   QStringLiteral("DefaultIcon"), QString(), category, false);
            if (context.stopRequested())
                return;
            const QString clsid = defaultValueOf(joinKey(path, QStringLiteral("CLSID")));
            if (!clsid.isEmpty() && !reference_checks::clsidKeyExists(clsid))
                context.addProblem(QStringLiteral("Missing CLSID"),
                                   joinKey(path, QStringLiteral("CLSID")), path,
                                   QStringLiteral("CLSID"), QString(), category, false);
        }
        if (context.stopRequested())
            return;
        const reference_checks::RegistryKey key(path);
        if (key.status() == reference_checks::RegistryKey::NoError && isEmptyKey(key))
            context.addProblem(QStringLiteral("Invalid ProgID File"), path, path, QString(),
                               QString(), category, true);
    }
}

void walkAppIdRoot(RegistryScanContext &context, const QString &root)
{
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
                               joinKey(path, QStringLiteral("AppID")), path,
                               QStringLiteral("AppID"), appId, category, false);
    }
}

} // namespace

namespace RegistryWalks {

void scanActiveXAndCom(RegistryScanContext &context)
{
    if (!context.beginCategory(category))
        return;
    for (const QString &root : classRoots) {
        if (context.stopRequested())
            return;
        walkClassRoot(context, root);
    }
    for (const QString &root : appIdRoots) {
        if (context.stopRequested())
            return;
        walkAppIdRoot(context, root);
    }
}

} // namespace RegistryWalks
