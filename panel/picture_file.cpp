// Opening, bounding and decoding one data-folder JPEG, with every way it can fail told apart.
#include "picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's JPEG handler reports corrupt data only as a warning in this logging category, and
// still returns an image patched up with grey.
constexpr char kJpegCategory[] = "qt.gui.imageio.jpeg";

// Catches the JPEG handler's warnings while one picture decodes on this thread, and keeps
// them off stderr, where the loader writes its own line for the file. Every other message
// goes on to the handler that was installed before. The message handler is the process's
// one, so only one catcher may live at a time: the data pictures are read on the UI thread.
class DecoderWarnings {
public:
    DecoderWarnings()
        : thread_(QThread::currentThread()) {
        Q_ASSERT_X(active_.load() == nullptr, "DecoderWarnings", "one catcher at a time");
        active_.store(this);
        previous_.store(qInstallMessageHandler(&DecoderWarnings::handle));
    }
    ~DecoderWarnings() {
        qInstallMessageHandler(previous_.load());
        active_.store(nullptr);
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    bool heard() const { return heard_; }
    const QString& first() const { return first_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        DecoderWarnings* const catcher = active_.load();
        const bool fromDecoder = context.category && qstrcmp(context.category, kJpegCategory) == 0;
        if (catcher && fromDecoder && type != QtDebugMsg && type != QtInfoMsg &&
            QThread::currentThread() == catcher->thread_) {
            if (!catcher->heard_)
                catcher->first_ = text;
            catcher->heard_ = true;
            return;
        }
        if (const QtMessageHandler previous = previous_.load())
            previous(type, context, text);
    }

    // Static, so that a message already on its way from another thread when the scope ends
    // still reaches the handler before.
    static inline std::atomic<DecoderWarnings*> active_ = nullptr;
    static inline std::atomic<QtMessageHandler> previous_ = nullptr;
    QThread* const thread_;
    bool heard_ = false;
    QString first_;
};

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

// A JPEG opens with its start-of-image marker and a further marker, and its last scan is
// followed by the end-of-image marker, which compressed data cannot hold. A file cut short
// lacks it; for a progressive picture cut between its scans that is the only sign, as the
// decoder then says nothing. Bytes that some cameras and editors append after the end are no
// damage.
bool opensAsJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xD8\xFF");
}
bool endsAsJpeg(const QByteArray& bytes) {
    const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && bytes.indexOf("\xFF\xD9", lastScan) > lastScan;
}

QString sizeText(QSize size) {
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

PictureFile decoded(QByteArray& bytes, QSize largest) {
    if (!opensAsJpeg(bytes))
        return failed(PictureFault::NotAPicture);
    if (!endsAsJpeg(bytes))
        return failed(PictureFault::Damaged, QStringLiteral("нет метки конца JPEG"));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    DecoderWarnings warnings;
    // The header alone gives the size, so a picture too large is refused before its pixels
    // take any memory.
    const QSize size = reader.size();
    if (!size.isValid())
        return failed(PictureFault::Damaged, warnings.first());
    if (size.width() > largest.width() || size.height() > largest.height())
        return failed(PictureFault::TooLarge, sizeText(size));
    QImage image = reader.read();
    if (image.isNull() || warnings.heard())
        return failed(PictureFault::Damaged, warnings.first());
    return {std::move(image), PictureFault::None, {}};
}

} // namespace

PictureFile readPictureFile(const QString& path, QSize largest) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
    // the type is then taken from the open file itself, so it cannot change in between.
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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
