// libjpeg behind a strict error manager: a warning ends the decoding at once, an error jumps
// back out of the library, and nothing is ever written to stderr by the library itself.
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared before it
#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr library; // first, so that the library's pointer to it is a pointer to this
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveDecoding(j_common_ptr info) {
    auto* const errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Level -1 is a warning: the library met corrupt data and would go on with a patched-up
// picture. Higher levels are traces, which no one reads.
void onLibraryMessage(j_common_ptr info, int level) {
    if (level < 0)
        leaveDecoding(info);
}

void keepQuiet(j_common_ptr) {}

// Adobe's four-colour pictures store their inks inverted, as most four-colour JPEGs are.
void inksToRgbx(std::uint8_t* row, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        const unsigned k = inverted ? row[3] : 255u - row[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? row[c] : 255u - row[c];
            row[c] = std::uint8_t((ink * k + 127) / 255);
        }
        row[3] = 0xFF;
    }
}

// Every call into the library is made from this one frame, so that the error manager's jump
// back here passes over nothing but the library's own C frames. What the decoding yields goes
// to `result`, which lives in the caller's frame.
void runLibrary(jpeg_decompress_struct& info, ErrorManager& errors,
                std::span<const std::uint8_t> picture, QSize largest, JpegDecoding& result) {
    if (setjmp(errors.escape)) {
        result = {JpegDecoding::Outcome::Damaged, QImage(), QString::fromLatin1(errors.message)};
        return;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, picture.data(), static_cast<unsigned long>(picture.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > JDIMENSION(largest.width()) ||
        info.image_height > JDIMENSION(largest.height())) {
        result = {JpegDecoding::Outcome::TooLarge, QImage(),
                  QStringLiteral("%1 × %2").arg(info.image_width).arg(info.image_height)};
        return;
    }
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // Four bytes a pixel either way, so four-colour rows turn into RGB in place.
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&info);
    result.image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGBX8888);
    if (result.image.isNull()) {
        result = {JpegDecoding::Outcome::Damaged, QImage(), QStringLiteral("нет памяти")};
        return;
    }
    while (info.output_scanline < info.output_height) {
        std::uint8_t* const row = result.image.scanLine(int(info.output_scanline));
        JSAMPROW rows[] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        if (inks)
            inksToRgbx(row, info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    result.outcome = JpegDecoding::Outcome::Decoded;
}

} // namespace

JpegDecoding decodeJpeg(std::span<const std::uint8_t> picture, QSize largest) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = leaveDecoding;
    errors.library.emit_message = onLibraryMessage;
    errors.library.output_message = keepQuiet;

    JpegDecoding result;
    runLibrary(info, errors, picture, largest, result);
    jpeg_destroy_decompress(&info);
    return result;
}
