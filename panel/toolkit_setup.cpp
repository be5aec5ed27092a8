// The style and the language of the toolkit; a missing catalogue costs only the toolkit's texts.
#include "toolkit_setup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <memory>

bool installToolkitRussian(QCoreApplication& app, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        std::fprintf(stderr, "Нет каталога qtbase_ru в %s: тексты Qt останутся английскими\n",
                     qPrintable(QDir::toNativeSeparators(folder)));
        return false;
    }
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

bool installToolkitRussian(QCoreApplication& app) {
    return installToolkitRussian(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void setUpToolkit(QApplication& app) {
    // One look on every desktop; the graphical buttons and the frame paint themselves.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installToolkitRussian(app);
}
