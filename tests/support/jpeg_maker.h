// JPEG files of every kind a camera, an editor or an attacker may produce, written with
// libjpeg's own encoder, and the hand edits that make a valid file into a hostile one.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <vector>

namespace jpegs {

// One scan of a progressive script: the components it codes (all when empty), the band of
// coefficients and the bit positions, as in the JPEG standard.
struct Scan {
    std::vector<int> components;
    int firstCoefficient = 0;
    int lastCoefficient = 63;
    int highBit = 0;
    int lowBit = 0;
};

struct Recipe {
    enum class Colours { Rgb, Grey, Cmyk, Ycck };
    Colours colours = Colours::Rgb;
    int quality = 90;
    bool progressive = false; // libjpeg's standard script
    std::vector<Scan> script; // a script of one's own instead, progressive when it has scans
    bool arithmetic = false;
    int restartRows = 0; // a restart marker after every this many rows of blocks
    int lumaColumns = 2; // luma samples per chroma sample across ...
    int lumaRows = 2;    // ... and down
    bool exif = false;   // an APP1 segment that holds a thumbnail JPEG of its own
    int iccBytes = 0;    // an ICC profile of this size, over as many APP2 segments as it needs
};

// Writes `pixels` as a JPEG. Four-colour pictures are written as Adobe's are: inverted inks,
// with Adobe's marker; each pixel's black ink is as much as its colour allows.
QByteArray write(const QImage& pixels, const Recipe& recipe);

// A picture in four flat quarters of `quarters` (top left, top right, bottom left, bottom
// right), so that a decoded picture can be told right by its colours.
QImage quartered(int width, int height, const QColor (&quarters)[4]);

// The quarter colours `quartered` and the tests use.
inline const QColor kQuarters[4] = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 60, 200),
                                    QColor(230, 230, 230)};

// The same file with its last scan repeated `times` more times before the end-of-image
// marker; the tables defined before it hold for every copy. For a picture whose last scan's
// coded data hold no 0xFF DA, such as `flatProgressiveGrey`.
QByteArray repeatLastScan(const QByteArray& jpeg, int times);

// A flat grey progressive picture of two scans, the DC coefficients and then a first pass
// over the AC coefficients 1 to `lastCoefficient`: repeated, each copy of that last scan only
// overwrites the one before, so the decoder takes it without a word.
QByteArray flatProgressiveGrey(int width, int height, int lastCoefficient = 63,
                               bool arithmetic = false);

// A four-colour arithmetic-coded 1024 × 701 picture of 32 sequential scans: one of a single
// component and no data, then the same scan of all four components 31 times. The decoder
// takes each copy without a word and decodes every coefficient of every block each time.
QByteArray arithmeticScansRepeated();

// The same file with fill bytes before its markers, the restart markers inside its scans
// among them, and a marker without a segment after its start, as the standard allows.
QByteArray withFillBytesAndLoneMarkers(const QByteArray& jpeg);

// The same file with its frame header claiming `rows` rows.
QByteArray claimRows(const QByteArray& jpeg, int rows);

} // namespace jpegs
