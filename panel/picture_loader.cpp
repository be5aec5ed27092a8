// Reading data-folder pictures, and telling the student once about each file at fault.
#include "picture_loader.h"

#include "picture_box.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>

PictureLoader::PictureLoader(QString dataRoot, QWidget* window)
    : QObject(window)
    , dataRoot_(std::move(dataRoot))
    , window_(window) {}

bool PictureLoader::load(PictureBox& box, const QString& relativePath) {
    const QString path = QDir(dataRoot_).filePath(QStringLiteral("data/jpg/") + relativePath);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        report(path, QFileInfo::exists(path) ? QStringLiteral("файл не читается как рисунок")
                                             : QStringLiteral("файл не найден"));
        return false;
    }
    box.setPicture(QPixmap::fromImage(image));
    return true;
}

void PictureLoader::report(const QString& path, const QString& reason) {
    if (reported_.contains(path))
        return;
    reported_.insert(path);
    problems_.append(path);
    const QString line = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    problemLines_.append(line);
    std::fprintf(stderr, "Не удалось загрузить рисунок %s\n", qPrintable(line));

    // One non-modal box gathers every file at fault; a modal one would spin an event loop
    // inside the handler that asked for the picture.
    if (!message_) {
        message_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("Рисунок не загружен"),
                                   QString(), QMessageBox::Ok, window_);
        message_->setObjectName(QStringLiteral("msgPictureProblem"));
        message_->setModal(false);
    }
    QStringList lines;
    lines << QStringLiteral("Не удалось загрузить рисунки из папки data рядом с программой.")
          << QStringLiteral("Прибор показывается без них, упражнение продолжается.") << QString();
    lines << problemLines_;
    message_->setText(lines.join(QLatin1Char('\n')));
    message_->show();
}
