// Every kind of valid JPEG that cameras and editors write is read, in its own colours; a file
// that only repeats scans is refused once it has more than any real picture.
#include "jpeg_layout.h"
#include "jpeg_maker.h"
#include "picture_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using jpegs::Recipe;

constexpr QSize kLargest(1024, 701);
constexpr int kWidth = 96;
constexpr int kHeight = 64;

struct Kind {
    const char* name;
    Recipe recipe;
    QByteArray trailer = {}; // bytes a camera or an editor appends
    QSize size = {kWidth, kHeight};
    QByteArray (*edit)(const QByteArray&) = nullptr; // a change made after writing
};

Recipe with(void (*change)(Recipe&)) {
    Recipe recipe;
    change(recipe);
    return recipe;
}

// Down to the last bit in four passes over every AC coefficient, as the most thorough
// optimising encoders write their pictures.
const std::vector<jpegs::Scan> kToTheLastBit = {
    {{}, 0, 0, 0, 0}, {{}, 1, 63, 0, 3}, {{}, 1, 63, 3, 2}, {{}, 1, 63, 2, 1}, {{}, 1, 63, 1, 0}};

const Kind kKinds[] = {
    {"Baseline420", Recipe{}},
    {"Baseline444", with([](Recipe& r) { r.lumaColumns = r.lumaRows = 1; })},
    {"Baseline422", with([](Recipe& r) { r.lumaRows = 1; })},
    {"Baseline440", with([](Recipe& r) { r.lumaColumns = 1; })},
    {"Baseline411", with([](Recipe& r) {
         r.lumaColumns = 4;
         r.lumaRows = 1;
     })},
    {"Progressive", with([](Recipe& r) { r.progressive = true; })},
    {"ProgressiveToTheLastBit", with([](Recipe& r) {
         r.colours = Recipe::Colours::Grey;
         r.script = kToTheLastBit;
     })},
    {"Arithmetic", with([](Recipe& r) { r.arithmetic = true; })},
    {"ArithmeticProgressive", with([](Recipe& r) { r.arithmetic = r.progressive = true; })},
    {"RestartIntervals", with([](Recipe& r) { r.restartRows = 1; })},
    {"ArithmeticRestartIntervals", with([](Recipe& r) {
         r.arithmetic = true;
         r.restartRows = 1;
     })},
    {"FillBytesAndLoneMarkers",
     with([](Recipe& r) { r.restartRows = 1; }),
     {},
     {kWidth, kHeight},
     jpegs::withFillBytesAndLoneMarkers},
    {"Greyscale", with([](Recipe& r) { r.colours = Recipe::Colours::Grey; })},
    {"GreyscaleProgressive", with([](Recipe& r) {
         r.colours = Recipe::Colours::Grey;
         r.progressive = true;
     })},
    {"Cmyk", with([](Recipe& r) { r.colours = Recipe::Colours::Cmyk; })},
    {"CmykProgressive", with([](Recipe& r) {
         r.colours = Recipe::Colours::Cmyk;
         r.progressive = true;
     })},
    {"Ycck", with([](Recipe& r) { r.colours = Recipe::Colours::Ycck; })},
    {"ExifWithThumbnail", with([](Recipe& r) { r.exif = true; })},
    {"IccProfileOverSeveralSegments", with([](Recipe& r) { r.iccBytes = 150000; })},
    {"TrailerOfText", Recipe{}, "appended by a camera"},
    {"TrailerWithScanMarker", Recipe{}, QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10)},
    {"TrailerOfAnotherPicture", Recipe{},
     jpegs::write(jpegs::quartered(8, 8, jpegs::kQuarters), Recipe{})},
    {"AsLargeAsThePanelPhotograph", Recipe{}, {}, kLargest},
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

QString written(const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath(QStringLiteral("picture.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

bool near(QColor seen, QColor meant, int tolerance) {
    return std::abs(seen.red() - meant.red()) <= tolerance &&
           std::abs(seen.green() - meant.green()) <= tolerance &&
           std::abs(seen.blue() - meant.blue()) <= tolerance;
}

class PictureKindTest : public ::testing::TestWithParam<Kind> {
protected:
    QTemporaryDir folder_;
};

} // namespace

TEST_P(PictureKindTest, IsReadInItsOwnColours) {
    const Kind& kind = GetParam();
    ASSERT_TRUE(folder_.isValid());
    const QImage pixels = jpegs::quartered(kind.size.width(), kind.size.height(), jpegs::kQuarters);
    QByteArray bytes = jpegs::write(pixels, kind.recipe);
    if (kind.edit)
        bytes = kind.edit(bytes);
    bytes += kind.trailer;

    const PictureFile file = readPictureFile(written(folder_, bytes), kLargest);
    ASSERT_EQ(file.fault, PictureFault::None) << file.detail.toStdString();
    ASSERT_EQ(file.image.size(), kind.size);
    // A grey picture is meant to show the grey its colours were written as.
    const QImage meantPixels = kind.recipe.colours == Recipe::Colours::Grey
                                   ? pixels.convertToFormat(QImage::Format_Grayscale8)
                                   : pixels;
    const int w = kind.size.width();
    const int h = kind.size.height();
    const QPoint centres[4] = {
        {w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QColor meant = meantPixels.pixelColor(centres[quarter]);
        const QColor seen = file.image.pixelColor(centres[quarter]);
        EXPECT_TRUE(near(seen, meant, 8))
            << "quarter " << quarter << ": " << seen.name().toStdString() << " for "
            << meant.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PictureKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of scans that only repeat is still a picture while it stays within what real
// pictures do, and is refused from its markers, before the decoder takes its scans, once it
// goes past: past the most scans with scans of one coefficient each, past the most passes with
// scans of every coefficient, Huffman- or arithmetic-coded alike.
TEST(PictureScans, AreAcceptedUpToEachLimitAndRefusedPastIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int scansOfItsOwn = 2;
    const struct {
        const char* name;
        int lastCoefficient;
        int mostRepeats; // of the last scan, on top of its own two
        JpegLayoutFault past;
    } limits[] = {
        {"scans", 1, kJpegLimits.scans - scansOfItsOwn, JpegLayoutFault::TooManyScans},
        // The DC pass and six of every AC coefficient are just under six passes.
        {"passes", 63, kJpegLimits.passes - 1, JpegLayoutFault::TooMuchWork},
    };
    for (const bool arithmetic : {false, true}) {
        for (const auto& limit : limits) {
            SCOPED_TRACE(std::string(limit.name) + (arithmetic ? ", arithmetic" : ", Huffman"));
            const QByteArray flat =
                jpegs::flatProgressiveGrey(kWidth, kHeight, limit.lastCoefficient, arithmetic);

            const QByteArray most = jpegs::repeatLastScan(flat, limit.mostRepeats);
            const PictureFile accepted = readPictureFile(written(folder, most), kLargest);
            EXPECT_EQ(accepted.fault, PictureFault::None) << accepted.detail.toStdString();
            EXPECT_EQ(accepted.image.size(), QSize(kWidth, kHeight));

            const QByteArray past = jpegs::repeatLastScan(flat, limit.mostRepeats + 1);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(past.constData());
            EXPECT_EQ(readJpegLayout({bytes, std::size_t(past.size())}).fault, limit.past);
            const PictureFile refused = readPictureFile(written(folder, past), kLargest);
            EXPECT_EQ(refused.fault, PictureFault::Damaged);
            EXPECT_TRUE(refused.image.isNull());
        }
    }
}
