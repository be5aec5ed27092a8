// The layout of a JPEG file read from its markers alone, before a single pixel is decoded:
// where the picture ends and how many scans it has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class JpegLayoutFault {
    None,
    NoStart,      // the file does not open with the start-of-image marker
    CutShort,     // the bytes end before the end-of-image marker
    Malformed,    // bytes where a marker must stand, a segment length below its own, a
                  // second start-of-image
    TooManyScans, // more scans than any real picture has
};

struct JpegLayout {
    JpegLayoutFault fault = JpegLayoutFault::None;
    std::size_t end = 0; // just past the end-of-image marker: bytes after it are no part of it
    int scans = 0;       // start-of-scan markers met; counted up to one past the limit
};

// libjpeg's own progressive script has ten scans for a colour picture and eighteen for a
// four-colour one; a picture with many more only repeats scans, and each one costs a pass
// over every block of the picture.
inline constexpr int kMostJpegScans = 32;

// Walks the markers of `bytes` from the start-of-image marker to the first end-of-image marker
// that is not inside a segment or the data of a scan. The walk stops at the first scan past
// `mostScans`, so it never looks further into a file that is refused anyway.
JpegLayout readJpegLayout(std::span<const std::uint8_t> bytes, int mostScans = kMostJpegScans);
