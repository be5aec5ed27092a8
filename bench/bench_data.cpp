// Where the benchmarks find the data pictures, and stand-ins where the folder lacks them.
#include "bench_data.h"

#include "data_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSize>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Settles which folder the benchmarks read their pictures from, and fills a temporary one when the
// chosen folder is incomplete. The root comes from the command line or the environment, and
// BenchDataRoot checks it against the list that pictures() builds once. If a file is missing,
// every listed picture is drawn at its listed size and saved under the temporary root, and path_
// points there from then on. The argument helpers edit argc and argv in place, so they have to run
// before other code parses the same arguments.
struct Picture {
    QString relativePath;
    QSize size;
};

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = [] {
        using Shows = trainer::DataPicture::Shows;
        std::vector<Picture> list;
        for (const trainer::DataPicture& picture : trainer::AllDataPictures()) {
            // The starting size stays for socket groups other than 1 and 2; the tests below
            // overwrite it for the rest.
            QSize size(253, 120);
            if (picture.shows == Shows::ModeSwitch)
                size = {242, 216};
            if (picture.shows == Shows::RangeSwitch)
                size = {441, 322};
            if (picture.shows == Shows::SocketGroup && picture.position == 1)
                size = {147, 117};
            if (picture.shows == Shows::SocketGroup && picture.position == 2)
                size = {167, 119};
            list.push_back({QString::fromStdString(picture.relativePath()), size});
        }
        return list;
    }();
    return all;
}

// Shaded shapes and lettering rather than a flat fill, so that decoding one costs about what
// decoding a drawn instrument picture does.
QImage drawPicture(const Picture& picture, int index) {
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(QColor(24, 24, 26));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(picture.size));
    QLinearGradient sheen(area.topLeft(), area.bottomRight());
    sheen.setColorAt(0, QColor(60, 60, 64));
    sheen.setColorAt(1, QColor(10, 10, 12));
    painter.fillRect(area, sheen);
    // The ticks end at 1.15 radii, 0.483 of the shorter side, so they stay inside the picture. At
    // 242x216 the radius is 90.72 and the ticks end about 104 from the centre, with 108 available.
    const qreal radius = std::min(area.width(), area.height()) * 0.42;
    QRadialGradient knob(area.center(), radius, area.center() - QPointF(radius / 3, radius / 3));
    knob.setColorAt(0, QColor(200, 200, 205));
    knob.setColorAt(1, QColor(40, 40, 45));
    painter.setBrush(knob);
    painter.setPen(QPen(QColor(150, 150, 150), 2));
    painter.drawEllipse(area.center(), radius, radius);
    painter.setPen(QPen(Qt::white, 1.5));
    for (int tick = 0; tick < 24; ++tick) {
        painter.save();
        painter.translate(area.center());
        // Ticks stand 15 degrees apart, and each index turns the whole ring 7 degrees further, so
        // neighbouring pictures differ.
        painter.rotate(tick * 15.0 + index * 7.0);
        painter.drawLine(QPointF(radius * 1.05, 0), QPointF(radius * 1.15, 0));
        painter.restore();
    }
    painter.setPen(QColor(230, 230, 180));
    painter.drawText(area.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignBottom,
                     picture.relativePath);
    return image;
}

// Matches only the joined form with the equals sign, and removes only the first match. An absent
// argument and one with nothing after the sign both come back as an empty string.
QString takeArgument(int& argc, char** argv, const char* name) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0)
            continue;
        // The value is copied first, because the shift below overwrites argv[i].
        QString value = QString::fromLocal8Bit(argv[i] + prefix.size());
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        // Keeps argv null-terminated at its new, shorter length.
        argv[argc] = nullptr;
        return value;
    }
    return {};
}

} // namespace

QString takeDataRootArgument(int& argc, char** argv) {
    const QString argument = takeArgument(argc, argv, "data-root");
    if (!argument.isEmpty())
        return argument;
    return qEnvironmentVariable("TRAINER_DATA_ROOT");
}

// Text that is not a whole decimal int gives the fallback too, yet the argument is still removed.
int takeIntArgument(int& argc, char** argv, const char* name, int fallback) {
    const QString argument = takeArgument(argc, argv, name);
    bool ok = false;
    const int value = argument.toInt(&ok);
    return ok ? value : fallback;
}

QStringList dataPictures() {
    QStringList list;
    for (const Picture& picture : pictures())
        list << picture.relativePath;
    return list;
}

// Mode 1 and range 5 have to match the task that the timing benchmark scripts, or its floor would
// decode other pictures than the click loads.
QStringList typicalTaskPictures() {
    QStringList files;
    for (const trainer::DataPicture& picture :
         {trainer::ModeSwitchPicture(1), trainer::RangeSwitchPicture(5),
          trainer::sockets::CommonLead, trainer::sockets::AvoLead, trainer::sockets::AmperesEmpty})
        files << QString::fromStdString(picture.relativePath());
    return files;
}

// Needs the application object to exist already, both for the executable's directory and for
// drawing text.
BenchDataRoot::BenchDataRoot(const QString& root)
    : path_(root.isEmpty() ? QCoreApplication::applicationDirPath() : root) {
    int missing = 0;
    for (const Picture& picture : pictures())
        if (!QFileInfo::exists(picturePath(picture.relativePath)))
            ++missing;
    if (missing == 0) {
        std::fprintf(stderr, "data: %s/data/jpg\n", qPrintable(path_));
        return;
    }

    generated_ = std::make_unique<QTemporaryDir>();
    // path_ has to change before the loop, since picturePath() builds the output names from it;
    // the old root is kept for the message.
    const QString original = std::exchange(path_, generated_->path());
    int index = 0;
    for (const Picture& picture : pictures()) {
        const QString file = picturePath(picture.relativePath);
        // Saving an image does not create folders, so the parent is made first.
        QDir().mkpath(QFileInfo(file).path());
        if (!drawPicture(picture, index++).save(file, "JPG", 90))
            std::fprintf(stderr, "data: could not write %s\n", qPrintable(file));
    }
    std::fprintf(stderr, "data: %s/data/jpg lacks %d of %zu pictures; drawn stand-ins in %s\n",
                 qPrintable(original), missing, pictures().size(), qPrintable(path_));
}

QString BenchDataRoot::picturePath(const QString& relativePath) const {
    return QDir(path_).filePath(QStringLiteral("data/jpg/") + relativePath);
}
