// A walk over the markers of a JPEG file: segments are skipped by their lengths, the data of
// a scan up to the next marker that is not a restart marker.
#include "jpeg_layout.h"

#include <cstring>

namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStuffedZero = 0x00; // 0xFF 0x00 is a data byte 0xFF inside a scan
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

bool isRestart(std::uint8_t code) {
    return code >= kFirstRestart && code <= kLastRestart;
}

// Markers that stand alone, without a length and a segment.
bool standsAlone(std::uint8_t code) {
    return code == kTemporary || isRestart(code);
}

class Walk {
public:
    Walk(std::span<const std::uint8_t> bytes, int mostScans)
        : bytes_(bytes)
        , mostScans_(mostScans) {}

    JpegLayout run() {
        if (bytes_.size() < 2 || bytes_[0] != kMarkerPrefix || bytes_[1] != kStartOfImage)
            return fail(JpegLayoutFault::NoStart);
        at_ = 2;
        for (;;) {
            if (at_ >= bytes_.size())
                return fail(JpegLayoutFault::CutShort);
            if (bytes_[at_] != kMarkerPrefix)
                return fail(JpegLayoutFault::Malformed);
            // Any number of 0xFF may pad the space before a marker's code.
            while (at_ < bytes_.size() && bytes_[at_] == kMarkerPrefix)
                ++at_;
            if (at_ >= bytes_.size())
                return fail(JpegLayoutFault::CutShort);
            const std::uint8_t code = bytes_[at_++];
            if (code == kEndOfImage) {
                layout_.end = at_;
                return layout_;
            }
            if (code == kStuffedZero || code == kStartOfImage)
                return fail(JpegLayoutFault::Malformed);
            if (standsAlone(code))
                continue;
            if (const JpegLayoutFault fault = skipSegment(); fault != JpegLayoutFault::None)
                return fail(fault);
            if (code != kStartOfScan)
                continue;
            if (++layout_.scans > mostScans_)
                return fail(JpegLayoutFault::TooManyScans);
            if (!skipScanData())
                return fail(JpegLayoutFault::CutShort);
        }
    }

private:
    JpegLayout fail(JpegLayoutFault fault) {
        layout_.fault = fault;
        layout_.end = 0;
        return layout_;
    }

    // The length counts its own two bytes and the segment after them.
    JpegLayoutFault skipSegment() {
        if (bytes_.size() - at_ < 2)
            return JpegLayoutFault::CutShort;
        const std::size_t length = std::size_t(bytes_[at_]) << 8 | bytes_[at_ + 1];
        if (length < 2)
            return JpegLayoutFault::Malformed;
        if (bytes_.size() - at_ < length)
            return JpegLayoutFault::CutShort;
        at_ += length;
        return JpegLayoutFault::None;
    }

    // Leaves `at_` on the 0xFF of the marker that ends the scan's data. False when the bytes
    // end first.
    bool skipScanData() {
        for (;;) {
            const void* found =
                std::memchr(bytes_.data() + at_, kMarkerPrefix, bytes_.size() - at_);
            if (!found)
                return false;
            const std::size_t prefix =
                std::size_t(static_cast<const std::uint8_t*>(found) - bytes_.data());
            if (prefix + 1 >= bytes_.size())
                return false;
            const std::uint8_t next = bytes_[prefix + 1];
            if (next == kStuffedZero || isRestart(next)) {
                at_ = prefix + 2;
                continue;
            }
            at_ = prefix;
            return true;
        }
    }

    const std::span<const std::uint8_t> bytes_;
    const int mostScans_;
    std::size_t at_ = 0;
    JpegLayout layout_;
};

} // namespace

JpegLayout readJpegLayout(std::span<const std::uint8_t> bytes, int mostScans) {
    return Walk(bytes, mostScans).run();
}
