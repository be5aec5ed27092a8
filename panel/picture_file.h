// Reads one JPEG of the data folder without trusting it: a regular file only, never a picture
// larger than the panel can show, never one that the decoder had to patch up, never one that
// keeps the decoder busy for long.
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
    QString detail; // what was found wrong, in a few words, when there is more to say
};

// Reads the picture at `path`. A file longer than a picture of `largest` could be is refused
// unread; a picture wider or taller than `largest`, or with more scans than any real picture
// has, is refused before any pixel is decoded. A FIFO never blocks the caller. Nothing in the
// process's logging set-up changes what is found.
PictureFile readPictureFile(const QString& path, QSize largest);
