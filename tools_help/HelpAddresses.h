#pragma once

#include <QUrl>

// The addresses of the product's support channels. They all lie on the product's host, which the
// build sets (NIMBRA_PRODUCT_HOST); the default names no real site.
namespace HelpAddresses {

// The product's web host, for example "www.nimbra-cleaner.example".
QString productHost();

// The product's home page: the root of the host.
QUrl homePage();

// "mailto:" and the support mail address: "support@" and the host without a leading "www.".
QUrl supportMail();

// The online handbook: "/guide.html" on the host.
QUrl handbook();

// The update check: "/update.php?version=" and the program's version on the host.
QUrl updateCheck();

} // namespace HelpAddresses
