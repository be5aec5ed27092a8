// The layout of a JPEG file read from its markers alone, before a single pixel is decoded:
// where the picture ends, and how much decoding its scans ask for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class JpegLayoutFault {
    None,
    NoStart,      // the file does not open with the start-of-image marker
    CutShort,     // the bytes end before the end-of-image marker
    Malformed,    // bytes where a marker must stand, a segment shorter than its fields, a
                  // second start-of-image or frame, a scan before the frame or of a component
                  // the frame lacks
    TooManyScans, // more scans than any real picture has
    TooMuchWork,  // scans that together decode every coefficient more often than any real
                  // picture's do
};

// What real pictures never exceed. libjpeg's own progressive scripts have ten scans for a
// colour picture and eighteen for a four-colour one, and decode each coefficient about three
// times over; the most thorough optimising encoders about four. A file past either bound
// only makes the decoder go over the picture again and again: every scan costs a pass over
// its blocks, and every coefficient a scan names costs decoding even where its data have run
// out (an arithmetic-coded scan then decodes from zeros without a word).
struct JpegLimits {
    int scans = 32;
    int passes = 6; // coefficient decodings, in whole passes over every component
};
inline constexpr JpegLimits kJpegLimits{};

struct JpegLayout {
    JpegLayoutFault fault = JpegLayoutFault::None;
    std::size_t end = 0; // just past the end-of-image marker: bytes after it are no part of it
    int scans = 0;       // start-of-scan markers met
    // Coefficient decodings the scans met ask for, and those of one pass over every block of
    // every component of the frame.
    std::uint64_t coefficients = 0;
    std::uint64_t onePass = 0;
};

// Walks the markers of `bytes` from the start-of-image marker to the first end-of-image marker
// that is not inside a segment or the data of a scan. The walk stops at the first scan past
// either limit, so it never looks further into a file that is refused anyway.
JpegLayout readJpegLayout(std::span<const std::uint8_t> bytes, JpegLimits limits = kJpegLimits);
