// Reading data-folder pictures, and telling the student once about each file at fault.
#include "picture_loader.h"

#include "data_pictures.h"
#include "picture_box.h"
#include "picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

// No part of the panel is larger than the panel's own photograph, so no data picture may be.
const QString kPanelPhotograph = QStringLiteral(":/photos/pic1.jpg");

// The message names this many files, the newest; one more line counts the ones before them.
constexpr qsizetype kFilesNamed = 4;

QString reasonText(PictureFault fault) {
    switch (fault) {
    case PictureFault::None:
        break;
    case PictureFault::NotFound:
        return QStringLiteral("файл не найден");
    case PictureFault::NoAccess:
        return QStringLiteral("нет доступа к файлу");
    case PictureFault::NotAPicture:
        return QStringLiteral("не файл рисунка");
    case PictureFault::Damaged:
        return QStringLiteral("рисунок повреждён");
    case PictureFault::TooLarge:
        return QStringLiteral("рисунок слишком велик");
    case PictureFault::Unreadable:
        return QStringLiteral("файл не читается");
    }
    return {};
}

// "1 файл", "3 файла", "11 файлов".
QString filesText(qsizetype count) {
    const qsizetype ones = count % 10;
    const qsizetype tens = count % 100;
    const bool teen = tens >= 11 && tens <= 14;
    const char* word = ones == 1 && !teen                ? "файл"
                       : ones >= 2 && ones <= 4 && !teen ? "файла"
                                                         : "файлов";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

} // namespace

PictureLoader::PictureLoader(QString dataRoot, QWidget* window)
    : QObject(window)
    , dataRoot_(std::move(dataRoot))
    , dataFolder_(QDir(dataRoot_).filePath(QStringLiteral("data")))
    , largest_(QImageReader(kPanelPhotograph).size())
    , window_(window) {}

bool PictureLoader::load(PictureBox& box, const QString& relativePath) {
    const QLatin1String folder(trainer::kDataPictureFolder.data(),
                               qsizetype(trainer::kDataPictureFolder.size()));
    const QString path = QDir(dataRoot_).filePath(folder + u'/' + relativePath);
    const PictureFile file = readPictureFile(path, largest_);
    if (file.fault != PictureFault::None) {
        report(path, file);
        return false;
    }
    forget(path);
    box.setPicture(QPixmap::fromImage(file.image));
    return true;
}

QStringList PictureLoader::problems() const {
    QStringList paths;
    for (const Problem& problem : problems_)
        paths.append(problem.path);
    return paths;
}

void PictureLoader::report(const QString& path, const PictureFile& file) {
    // With the whole folder gone every picture fails alike; the message then says so once
    // instead of naming each file.
    const bool folderMissing =
        file.fault == PictureFault::NotFound && !QFileInfo(dataFolder_).isDir();
    const QString reason = folderMissing ? QString() : reasonText(file.fault);
    const auto known = std::find_if(problems_.begin(), problems_.end(),
                                    [&](const Problem& p) { return p.path == path; });
    // Each click loads the same files again; a file is named again only when its fault has
    // changed, and then as the newest.
    if (known != problems_.end() && known->reason == reason)
        return;
    if (known != problems_.end())
        problems_.erase(known);
    problems_.push_back(
        {path, QDir::toNativeSeparators(QDir(dataFolder_).relativeFilePath(path)), reason});

    const QString said = folderMissing ? QStringLiteral("папка с рисунками не найдена") : reason;
    const QString detail =
        file.detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(file.detail);
    std::fprintf(stderr, "Не удалось загрузить рисунок %s: %s%s\n",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(said), qPrintable(detail));
    showMessage();
}

void PictureLoader::forget(const QString& path) {
    if (std::erase_if(problems_, [&](const Problem& p) { return p.path == path; }) == 0)
        return;
    // An open message names only what is still at fault, and goes once nothing is.
    if (!message_ || !message_->isVisible())
        return;
    if (problems_.empty())
        message_->hide();
    else
        message_->setText(messageText());
}

QString PictureLoader::messageText() const {
    const auto folderMissing = [](const Problem& p) {
        return p.reason.isEmpty();
    };
    const qsizetype unfound = std::count_if(problems_.begin(), problems_.end(), folderMissing);
    const QString folder = QDir::toNativeSeparators(dataFolder_);

    QStringList lines;
    if (unfound > 0)
        lines << QStringLiteral("Не найдена папка с рисунками %1, не загружено рисунков: %2.")
                     .arg(folder)
                     .arg(unfound);
    else
        lines << QStringLiteral("Не удалось загрузить рисунки из папки %1:").arg(folder);
    // The newest files are named, so the file that has just failed is always among them; the
    // older ones are only counted.
    std::vector<const Problem*> named;
    for (const Problem& problem : problems_)
        if (!folderMissing(problem))
            named.push_back(&problem);
    const qsizetype older = std::max<qsizetype>(0, qsizetype(named.size()) - kFilesNamed);
    for (auto it = named.begin() + older; it != named.end(); ++it)
        lines << QStringLiteral("%1: %2").arg((*it)->name, (*it)->reason);
    if (older > 0)
        lines << QStringLiteral("и ещё %1 ранее").arg(filesText(older));
    lines << QStringLiteral("Прибор показывает прежние рисунки, упражнение продолжается.");
    return lines.join(QLatin1Char('\n'));
}

void PictureLoader::showMessage() {
    // One non-modal box gathers every file at fault; a modal one would spin an event loop
    // inside the handler that asked for the picture.
    if (!message_) {
        message_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("Рисунок не загружен"),
                                   QString(), QMessageBox::Ok, window_);
        message_->setObjectName(QStringLiteral("msgPictureProblem"));
        message_->setModal(false);
        message_->setTextFormat(Qt::PlainText);
        // The toolkit's own catalogue leaves this button in Latin letters.
        message_->button(QMessageBox::Ok)->setText(QStringLiteral("Закрыть"));
    }
    message_->setText(messageText());
    message_->show();
}
