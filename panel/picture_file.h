// Reads one JPEG of the data folder without trusting it: a regular file only, never a picture
// larger than the panel can show, never one that the decoder had to patch up.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

enum class PictureFault {
    None,
    NotFound,    // no such file, or a link to nowhere
    NoAccess,    // the file may not be read
    NotAPicture, // a directory, a pipe or a device, or a file that is no JPEG
    Damaged,     // a JPEG cut short or with corrupt data
    TooLarge,    // a longer file, or a larger picture, than the largest one accepted
    Unreadable,  // any other failure of the system to open or read the file
};

struct PictureFile {
    QImage image; // null unless `fault` is None
    PictureFault fault = PictureFault::None;
    QString detail; // the decoder's own word on the damage, when it gave one
};

// Reads the picture at `path`. A picture wider or taller than `largest` is refused from its
// header, before any pixel is decoded; a file longer than such a picture could be is refused
// unread. A FIFO never blocks the caller. For the UI thread: it listens to the decoder's
// warnings through the process's message handler while it decodes.
PictureFile readPictureFile(const QString& path, QSize largest);
