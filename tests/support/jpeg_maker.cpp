// libjpeg's encoder with every option the tests need, and byte edits of its output.
#include "jpeg_maker.h"

#include <QPainter>
#include <algorithm>
#include <cstdio> // jpeglib.h needs FILE declared before it
#include <cstdlib>
#include <jpeglib.h>

namespace jpegs {

namespace {

// A recipe the encoder refuses is a fault of the test that wrote it.
[[noreturn]] void failWriting(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    std::fprintf(stderr, "jpegs::write: %s\n", message);
    std::abort();
}

// The image in the layout libjpeg is handed: RGBX, one grey byte, or four inverted inks.
QImage inputPixels(const QImage& pixels, Recipe::Colours colours) {
    switch (colours) {
    case Recipe::Colours::Rgb:
        return pixels.convertToFormat(QImage::Format_RGBX8888);
    case Recipe::Colours::Grey:
        return pixels.convertToFormat(QImage::Format_Grayscale8);
    case Recipe::Colours::Cmyk:
    case Recipe::Colours::Ycck: {
        // Black takes what the three colours share; Adobe stores each ink inverted, so the
        // stored colour inks are each colour scaled up to full strength, and the stored black
        // is the strongest colour.
        QImage inks = pixels.convertToFormat(QImage::Format_RGBX8888);
        for (int y = 0; y < inks.height(); ++y) {
            uchar* row = inks.scanLine(y);
            for (int x = 0; x < inks.width(); ++x) {
                uchar* pixel = row + 4 * x;
                const int strongest = std::max({pixel[0], pixel[1], pixel[2], uchar(1)});
                for (int c = 0; c < 3; ++c)
                    pixel[c] = uchar((pixel[c] * 255 + strongest / 2) / strongest);
                pixel[3] = uchar(strongest);
            }
        }
        return inks;
    }
    }
    return {};
}

QByteArray exifWithThumbnail() {
    // A thumbnail is a whole JPEG, markers and scan included, inside the APP1 segment.
    const QByteArray thumbnail = write(quartered(16, 16, kQuarters), Recipe{});
    return QByteArray("Exif\0\0II*\0\x08\0\0\0", 14) + thumbnail;
}

// The offset of the first start-of-scan marker, walking the header segments by their lengths.
qsizetype firstScan(const QByteArray& jpeg) {
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) != 0xDA)
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    return at;
}

} // namespace

QImage quartered(int width, int height, const QColor (&quarters)[4]) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = width / 2;
    const int h = height / 2;
    painter.fillRect(0, 0, w, h, quarters[0]);
    painter.fillRect(w, 0, width - w, h, quarters[1]);
    painter.fillRect(0, h, w, height - h, quarters[2]);
    painter.fillRect(w, h, width - w, height - h, quarters[3]);
    return image;
}

QByteArray write(const QImage& pixels, const Recipe& recipe) {
    const QImage input = inputPixels(pixels, recipe.colours);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = failWriting;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<jpeg_scan_info> script;

    jpeg_create_compress(&info);
    {
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = JDIMENSION(input.width());
        info.image_height = JDIMENSION(input.height());
        switch (recipe.colours) {
        case Recipe::Colours::Rgb:
            info.input_components = 4;
            info.in_color_space = JCS_EXT_RGBX;
            break;
        case Recipe::Colours::Grey:
            info.input_components = 1;
            info.in_color_space = JCS_GRAYSCALE;
            break;
        case Recipe::Colours::Cmyk:
        case Recipe::Colours::Ycck:
            info.input_components = 4;
            info.in_color_space = JCS_CMYK;
            break;
        }
        jpeg_set_defaults(&info);
        if (recipe.colours == Recipe::Colours::Ycck)
            jpeg_set_colorspace(&info, JCS_YCCK);
        jpeg_set_quality(&info, recipe.quality, TRUE);
        if (recipe.colours == Recipe::Colours::Rgb) {
            info.comp_info[0].h_samp_factor = recipe.lumaColumns;
            info.comp_info[0].v_samp_factor = recipe.lumaRows;
        }
        info.arith_code = recipe.arithmetic ? TRUE : FALSE;
        info.restart_in_rows = recipe.restartRows;
        if (!recipe.script.empty()) {
            for (const Scan& scan : recipe.script) {
                jpeg_scan_info step{};
                std::vector<int> components = scan.components;
                if (components.empty())
                    for (int c = 0; c < info.num_components; ++c)
                        components.push_back(c);
                step.comps_in_scan = int(components.size());
                for (std::size_t c = 0; c < components.size(); ++c)
                    step.component_index[c] = components[c];
                step.Ss = scan.firstCoefficient;
                step.Se = scan.lastCoefficient;
                step.Ah = scan.highBit;
                step.Al = scan.lowBit;
                script.push_back(step);
            }
            info.scan_info = script.data();
            info.num_scans = int(script.size());
        } else if (recipe.progressive) {
            jpeg_simple_progression(&info);
        }

        jpeg_start_compress(&info, TRUE);
        if (recipe.exif) {
            const QByteArray exif = exifWithThumbnail();
            jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                              unsigned(exif.size()));
        }
        if (recipe.iccBytes > 0) {
            QByteArray profile(recipe.iccBytes, '\0');
            for (qsizetype i = 0; i < profile.size(); ++i)
                profile[i] = char(i * 7); // 0xFF and 0xDA among them
            jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(profile.data()),
                                   unsigned(profile.size()));
        }
        while (info.next_scanline < info.image_height) {
            JSAMPROW row[] = {const_cast<uchar*>(input.constScanLine(int(info.next_scanline)))};
            jpeg_write_scanlines(&info, row, 1);
        }
        jpeg_finish_compress(&info);
    }
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray flatProgressiveGrey(int width, int height, int lastCoefficient, bool arithmetic) {
    QImage grey(width, height, QImage::Format_Grayscale8);
    grey.fill(128);
    Recipe recipe;
    recipe.colours = Recipe::Colours::Grey;
    recipe.arithmetic = arithmetic;
    recipe.script = {{{}, 0, 0, 0, 0}, {{}, 1, lastCoefficient, 0, 0}};
    return write(grey, recipe);
}

QByteArray arithmeticScansRepeated() {
    const auto bytes = [](const char* hex) {
        return QByteArray::fromHex(hex);
    };
    const QByteArray head = bytes("ffd8"
                                  "ffee000e41646f626500640000000000" // Adobe, no transform
                                  "ffdb004300") +
                            QByteArray(64, '\x01') + // one table, all ones
                            bytes("ffc900140802bd0400044311004d11005911004b1100" // 1024 × 701
                                  "ffcc000600101005");                           // conditioning
    const QByteArray first = bytes("ffda0008014300003f00");
    const QByteArray scan = bytes("ffda000e0443004d0059004b00003f00"
                                  "4bc6000000000000b43a000000000000000002e74037b4297c5d3424af01"
                                  "be2a27a6caf0b411186c65fe0dd07d8ff9438cf4457c3f065d17d4");
    return head + first + scan.repeated(31) + bytes("ffd9");
}

QByteArray withFillBytesAndLoneMarkers(const QByteArray& jpeg) {
    // The coded data hold 0xFF only as 0xFF 0x00 or in a restart marker, and a header written
    // by libjpeg never holds 0xFF followed by a marker's code.
    QByteArray filled = jpeg;
    for (char restart = '\xD0'; restart <= '\xD7'; ++restart)
        filled.replace(QByteArray("\xFF") + restart, QByteArray("\xFF\xFF\xFF") + restart);
    filled.replace(QByteArray("\xFF\xDB"), QByteArray("\xFF\xFF\xDB"));
    filled.replace(QByteArray("\xFF\xDA"), QByteArray("\xFF\xFF\xFF\xDA"));
    filled.replace(QByteArray("\xFF\xD9"), QByteArray("\xFF\xFF\xD9"));
    return filled.insert(2, "\xFF\x01", 2);
}

QByteArray repeatLastScan(const QByteArray& jpeg, int times) {
    const qsizetype scan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.size() - 2;
    const QByteArray once = jpeg.mid(scan, end - scan);
    QByteArray repeated = jpeg.left(end);
    repeated.reserve(jpeg.size() + once.size() * times);
    for (int i = 0; i < times; ++i)
        repeated += once;
    return repeated + jpeg.right(2);
}

QByteArray claimRows(const QByteArray& jpeg, int rows) {
    // The frame header is the last header segment before the first scan but for the tables;
    // find it by its marker among the segments.
    qsizetype at = 2;
    const qsizetype scan = firstScan(jpeg);
    QByteArray claimed = jpeg;
    while (at < scan) {
        const uchar code = uchar(jpeg[at + 1]);
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            claimed[at + 5] = char(rows >> 8);
            claimed[at + 6] = char(rows & 0xFF);
            return claimed;
        }
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    std::fprintf(stderr, "jpegs::claimRows: no frame header\n");
    std::abort();
}

} // namespace jpegs
