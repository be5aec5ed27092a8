// The toolkit's own texts (context menus, message box buttons) in Russian, like the window.
#pragma once

#include <QString>

class QCoreApplication;

// Installs Qt's Russian catalogue "qtbase_ru" from Qt's translations folder (or the given
// one), whatever the system locale. Without it the program goes on with the toolkit's
// English texts; the answer says whether the catalogue was found.
bool installToolkitRussian(QCoreApplication& app);
bool installToolkitRussian(QCoreApplication& app, const QString& folder);
