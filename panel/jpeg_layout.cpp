// A walk over the markers of a JPEG file: segments are skipped by their lengths, the data of
// a scan up to the next marker that is not a restart marker; the frame header and each scan
// header are read for the decoding they ask for.
#include "jpeg_layout.h"

#include <algorithm>
#include <array>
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
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr std::uint8_t kReservedForExtensions = 0xC8;
constexpr std::uint8_t kArithmeticConditioning = 0xCC;

constexpr int kCoefficientsPerBlock = 64;
constexpr int kBlockSide = 8;
// A frame may have up to 255 components, but a picture shown as colour has at most four: grey,
// three colours, or four inks.
constexpr std::size_t kMostComponents = 4;

bool isRestart(std::uint8_t code) {
    return code >= kFirstRestart && code <= kLastRestart;
}

// Markers that stand alone, without a length and a segment.
bool standsAlone(std::uint8_t code) {
    return code == kTemporary || isRestart(code);
}

// The start-of-frame markers of every coding process: 0xC0 to 0xCF but for the three that
// share their range.
bool startsFrame(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != kHuffmanTables &&
           code != kReservedForExtensions && code != kArithmeticConditioning;
}

std::uint64_t ceilDiv(std::uint64_t a, std::uint64_t b) {
    return (a + b - 1) / b;
}

class Walk {
public:
    Walk(std::span<const std::uint8_t> bytes, JpegLimits limits)
        : bytes_(bytes)
        , limits_(limits) {}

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
            std::span<const std::uint8_t> segment;
            if (const JpegLayoutFault fault = readSegment(segment); fault != JpegLayoutFault::None)
                return fail(fault);
            if (startsFrame(code)) {
                if (const JpegLayoutFault fault = readFrame(segment);
                    fault != JpegLayoutFault::None)
                    return fail(fault);
                continue;
            }
            if (code != kStartOfScan)
                continue;
            if (const JpegLayoutFault fault = readScan(segment); fault != JpegLayoutFault::None)
                return fail(fault);
            if (!skipScanData())
                return fail(JpegLayoutFault::CutShort);
        }
    }

private:
    struct Component {
        std::uint8_t id = 0;
        std::uint64_t blocks = 0;
    };

    JpegLayout fail(JpegLayoutFault fault) {
        layout_.fault = fault;
        layout_.end = 0;
        return layout_;
    }

    // The length counts its own two bytes and the segment after them.
    JpegLayoutFault readSegment(std::span<const std::uint8_t>& segment) {
        if (bytes_.size() - at_ < 2)
            return JpegLayoutFault::CutShort;
        const std::size_t length = std::size_t(bytes_[at_]) << 8 | bytes_[at_ + 1];
        if (length < 2)
            return JpegLayoutFault::Malformed;
        if (bytes_.size() - at_ < length)
            return JpegLayoutFault::CutShort;
        segment = bytes_.subspan(at_ + 2, length - 2);
        at_ += length;
        return JpegLayoutFault::None;
    }

    // Precision, height, width, then the components with their sampling factors.
    JpegLayoutFault readFrame(std::span<const std::uint8_t> frame) {
        if (componentCount_ > 0 || frame.size() < 6)
            return JpegLayoutFault::Malformed;
        const std::uint64_t height = std::uint64_t(frame[1]) << 8 | frame[2];
        const std::uint64_t width = std::uint64_t(frame[3]) << 8 | frame[4];
        const std::size_t count = frame[5];
        // A height of zero is given later, by a marker libjpeg does not take.
        if (height == 0 || width == 0 || count == 0 || count > kMostComponents ||
            frame.size() < 6 + 3 * count)
            return JpegLayoutFault::Malformed;
        std::uint64_t mostAcross = 0;
        std::uint64_t mostDown = 0;
        for (std::size_t c = 0; c < count; ++c) {
            const std::uint8_t sampling = frame[6 + 3 * c + 1];
            const std::uint64_t across = sampling >> 4;
            const std::uint64_t down = sampling & 0x0F;
            if (across < 1 || across > 4 || down < 1 || down > 4)
                return JpegLayoutFault::Malformed;
            mostAcross = std::max(mostAcross, across);
            mostDown = std::max(mostDown, down);
        }
        for (std::size_t c = 0; c < count; ++c) {
            const std::uint8_t sampling = frame[6 + 3 * c + 1];
            const std::uint64_t columns = ceilDiv(width * (sampling >> 4), mostAcross);
            const std::uint64_t rows = ceilDiv(height * (sampling & 0x0F), mostDown);
            components_[c] = {frame[6 + 3 * c],
                              ceilDiv(columns, kBlockSide) * ceilDiv(rows, kBlockSide)};
            layout_.onePass += components_[c].blocks * kCoefficientsPerBlock;
        }
        componentCount_ = count;
        return JpegLayoutFault::None;
    }

    // The components of the scan, then the band of coefficients it codes.
    JpegLayoutFault readScan(std::span<const std::uint8_t> scan) {
        if (++layout_.scans > limits_.scans)
            return JpegLayoutFault::TooManyScans;
        if (componentCount_ == 0 || scan.empty())
            return JpegLayoutFault::Malformed;
        const std::size_t count = scan[0];
        if (count == 0 || scan.size() < 1 + 2 * count + 3)
            return JpegLayoutFault::Malformed;
        const int first = scan[1 + 2 * count];
        const int last = scan[1 + 2 * count + 1];
        // A band written backwards or past the block is refused by the decoder itself; it is
        // counted here as the whole block, which no scan can exceed.
        const std::uint64_t band = first <= last && last < kCoefficientsPerBlock
                                       ? last - first + 1
                                       : kCoefficientsPerBlock;
        for (std::size_t s = 0; s < count; ++s) {
            const Component* component = find(scan[1 + 2 * s]);
            if (!component)
                return JpegLayoutFault::Malformed;
            layout_.coefficients += component->blocks * band;
        }
        if (layout_.coefficients > std::uint64_t(limits_.passes) * layout_.onePass)
            return JpegLayoutFault::TooMuchWork;
        return JpegLayoutFault::None;
    }

    const Component* find(std::uint8_t id) const {
        for (std::size_t c = 0; c < componentCount_; ++c)
            if (components_[c].id == id)
                return &components_[c];
        return nullptr;
    }

    // Leaves `at_` on the first 0xFF of the marker that ends the scan's data. False when the
    // bytes end first.
    bool skipScanData() {
        for (;;) {
            const void* found =
                std::memchr(bytes_.data() + at_, kMarkerPrefix, bytes_.size() - at_);
            if (!found)
                return false;
            const std::size_t prefix =
                std::size_t(static_cast<const std::uint8_t*>(found) - bytes_.data());
            // Fill bytes may stand before a restart marker as before any other.
            std::size_t code = prefix + 1;
            while (code < bytes_.size() && bytes_[code] == kMarkerPrefix)
                ++code;
            if (code >= bytes_.size())
                return false;
            if (bytes_[code] == kStuffedZero || isRestart(bytes_[code])) {
                at_ = code + 1;
                continue;
            }
            at_ = prefix;
            return true;
        }
    }

    const std::span<const std::uint8_t> bytes_;
    const JpegLimits limits_;
    std::size_t at_ = 0;
    std::array<Component, kMostComponents> components_{};
    std::size_t componentCount_ = 0;
    JpegLayout layout_;
};

} // namespace

JpegLayout readJpegLayout(std::span<const std::uint8_t> bytes, JpegLimits limits) {
    return Walk(bytes, limits).run();
}
