#pragma once

#include <QString>

namespace reference_checks {

// Whether the key of a class name that some other key refers to exists. Each lookup tries three
// views of the class keys in turn and stops at the first that has the key: HKEY_CLASSES_ROOT, then
// HKEY_LOCAL_MACHINE\Software\Classes, then HKEY_CURRENT_USER\Software\Classes (the user's
// classes count even where the machine's merged view would not show them). Names compare without
// regard to case. The name is joined to the view's path with "\" as it stands, so an empty name
// finds the view's own key.

// An application id: "{GUID}" or an executable's name, under "AppID".
bool appIdKeyExists(const QString &appId);

// A programmatic id ("Word.Document.8"), directly under the class root.
bool progIdKeyExists(const QString &progId);

// A class id, "{GUID}", under "CLSID".
bool clsidKeyExists(const QString &clsid);

} // namespace reference_checks
