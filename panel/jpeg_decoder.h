// Decodes one JPEG picture with libjpeg, strictly: the first thing the library would patch up
// (corrupt or missing data, a scan out of order) fails the picture instead of greying it over.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>

struct JpegDecoding {
    enum class Outcome {
        Decoded,
        TooLarge, // refused from its frame header, before any pixel was decoded
        Damaged,
    };
    Outcome outcome = Outcome::Damaged;
    QImage image;   // null unless decoded
    QString detail; // the picture's size when too large; the library's word on the damage
};

// Decodes `picture`, which ends with its end-of-image marker. A picture wider or taller than
// `largest` is refused from its header. The library's warnings are caught by its own error
// manager, so nothing the toolkit's logging is set to can hide them.
JpegDecoding decodeJpeg(std::span<const std::uint8_t> picture, QSize largest);
