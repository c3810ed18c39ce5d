/*
 * Builds every help address from the one host the build defines, so changing the host moves all
 * links together; each web address uses plain http.
 */
#include "HelpAddresses.h"

#include <QString>

namespace HelpAddresses {

QString productHost()
{
    return QStringLiteral(NIMBRA_PRODUCT_HOST);
}

QUrl homePage()
{
    return QUrl(QStringLiteral("http://") + productHost() + QLatin1Char('/'));
}

QUrl supportMail()
{
    QString domain = productHost();
    if (domain.startsWith(QLatin1String("www.")))
        domain.remove(0, 4);
    return QUrl(QStringLiteral("mailto:support@") + domain);
}

QUrl handbook()
{
    return QUrl(QStringLiteral("http://") + productHost() + QStringLiteral("/guide.html"));
}

QUrl updateCheck()
{
    return QUrl(QStringLiteral("http://") + productHost() +
                QStringLiteral("/update.php?version=" NIMBRA_VERSION_TEXT));
}

} // namespace HelpAddresses
