// The toolkit as the trainer starts it: one style on every desktop, and the toolkit's own texts
// (context menus, message box buttons) in Russian, like the window.
#pragma once

#include <QString>

class QApplication;
class QCoreApplication;

// Everything the trainer sets up on the application before its window is built. The program
// and the window tests both start with it, so the tests see the toolkit the student sees.
void setUpToolkit(QApplication& app);

// Installs Qt's Russian catalogue "qtbase_ru" from Qt's translations folder (or the given
// one), whatever the system locale. Without it the program goes on with the toolkit's
// English texts; the answer says whether the catalogue was found.
bool installToolkitRussian(QCoreApplication& app);
bool installToolkitRussian(QCoreApplication& app, const QString& folder);
