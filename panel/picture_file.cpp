// Opening, bounding and decoding one data-folder JPEG, with every way it can fail told apart.
#include "picture_file.h"

#include "jpeg_decoder.h"
#include "jpeg_layout.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

PictureFile failed(PictureFault fault, QString detail = {}) {
    return {QImage(), fault, std::move(detail)};
}

PictureFile failedOpening(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return failed(PictureFault::NotFound);
    case EACCES:
    case EPERM:
        return failed(PictureFault::NoAccess);
    default:
        return failed(PictureFault::Unreadable, QString::fromLocal8Bit(std::strerror(error)));
    }
}

// A JPEG compresses its pixels, so no picture of the accepted size needs a file longer than
// its own 32-bit pixels; the data folder's pictures are far shorter still.
qint64 longestFile(QSize largest) {
    return qint64(largest.width()) * largest.height() * qint64(sizeof(quint32));
}

// Reads at most `limit` + 1 bytes, so that a file that grew past the limit is noticed
// without reading it all; `expected` is the length the file had when it was opened. False on
// a read error, with errno set.
bool readUpTo(int fd, qint64 expected, qint64 limit, QByteArray& bytes) {
    bytes.resize(std::min(expected, limit) + 1);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size() && filled <= limit)
            bytes.resize(std::min(2 * filled, limit + 1));
        if (filled == bytes.size())
            break;
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return true;
}

PictureFile laidOutWrongly(JpegLayoutFault fault) {
    switch (fault) {
    case JpegLayoutFault::None:
        break;
    case JpegLayoutFault::NoStart:
        return failed(PictureFault::NotAPicture);
    case JpegLayoutFault::CutShort:
        return failed(PictureFault::Damaged, QStringLiteral("нет метки конца JPEG"));
    case JpegLayoutFault::Malformed:
        return failed(PictureFault::Damaged, QStringLiteral("нарушено строение JPEG"));
    case JpegLayoutFault::TooManyScans:
        return failed(PictureFault::Damaged,
                      QStringLiteral("больше %1 сканов").arg(kJpegLimits.scans));
    case JpegLayoutFault::TooMuchWork:
        return failed(
            PictureFault::Damaged,
            QStringLiteral("сканы повторяют рисунок больше %1 раз").arg(kJpegLimits.passes));
    }
    return failed(PictureFault::Damaged);
}

PictureFile decoded(const QByteArray& bytes, QSize largest) {
    const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             std::size_t(bytes.size()));
    // The markers first: they bound the work the decoder may do, and they tell where the
    // picture ends, so that whatever a camera or an editor appended is never decoded.
    const JpegLayout layout = readJpegLayout(file);
    if (layout.fault != JpegLayoutFault::None)
        return laidOutWrongly(layout.fault);
    JpegDecoding decoding = decodeJpeg(file.first(layout.end), largest);
    switch (decoding.outcome) {
    case JpegDecoding::Outcome::Decoded:
        return {std::move(decoding.image), PictureFault::None, {}};
    case JpegDecoding::Outcome::TooLarge:
        return failed(PictureFault::TooLarge, std::move(decoding.detail));
    case JpegDecoding::Outcome::Damaged:
        break;
    }
    return failed(PictureFault::Damaged, std::move(decoding.detail));
}

} // namespace

PictureFile readPictureFile(const QString& path, QSize largest) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer, and
    // never taking a terminal as the controlling one; the type is then taken from the open file
    // itself, so it cannot change in between.
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return failedOpening(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failedOpening(errno);
    if (!S_ISREG(status.st_mode))
        return failed(PictureFault::NotAPicture);

    const qint64 limit = longestFile(largest);
    if (status.st_size > limit)
        return failed(PictureFault::TooLarge, QStringLiteral("%1 байт").arg(status.st_size));
    QByteArray bytes;
    if (!readUpTo(file.get(), status.st_size, limit, bytes))
        return failedOpening(errno);
    if (bytes.size() > limit)
        return failed(PictureFault::TooLarge, QStringLiteral("больше %1 байт").arg(limit));
    return decoded(bytes, largest);
}
