// The switch pictures show each knob's white pointer line on the mark its file stands for.
#include "instrument.h"
#include "paint_kit.h"
#include "panel_geometry.h"
#include "picture_probe.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace art;

constexpr double kWhite = 170; // the pointer line is white on a black knob
constexpr double kBlack = 110;
constexpr double kPointerMargin = 4; // keep clear of the line's rounded ends
constexpr double kStep = 1;

// The mean brightness along a ray of the knob, where a pointer line at that mark would lie.
double alongPointer(const QImage& picture, const Place& place, QPointF centre, double from,
                    double to, double degrees) {
    double sum = 0;
    int n = 0;
    for (double r = from + kPointerMargin; r <= to - kPointerMargin; r += kStep, ++n)
        sum += probe::luminanceAt(picture, place.topLeft, polar(centre, r, degrees));
    return sum / n;
}

TEST(Switches, ModePictureNPointsAtMarkN) {
    for (int shown = 1; shown <= knobs::kModeMarks; ++shown) {
        const QImage picture = probe::loadData(QStringLiteral("jpg/rejim/rod%1.jpg").arg(shown));
        ASSERT_FALSE(picture.isNull());
        for (int mark = 1; mark <= knobs::kModeMarks; ++mark) {
            const double light =
                alongPointer(picture, kModeSwitchPlace, knobs::kModeCentre, knobs::kModePointerFrom,
                             knobs::kModePointerTo, knobs::modeMarkDegrees(mark));
            if (mark == shown)
                EXPECT_GT(light, kWhite) << "rod" << shown << " at its own mark";
            else
                EXPECT_LT(light, kBlack) << "rod" << shown << " at mark " << mark;
        }
    }
}

TEST(Switches, RangePictureNPointsAtTheMarkOfPositionN) {
    for (int pos = 0; pos <= trainer::range::Last; ++pos) {
        const QImage picture = probe::loadData(QStringLiteral("jpg/diapazon/%1.jpg").arg(pos));
        ASSERT_FALSE(picture.isNull());
        // 6 A and 15 A have no mark of their own and use the 3 A mark.
        const int own = std::min(pos, static_cast<int>(trainer::range::Ampere3));
        for (int mark = 0; mark < trainer::range::MarksOnKnob; ++mark) {
            const double light = alongPointer(picture, kRangeSwitchPlace, knobs::kRangeCentre,
                                              knobs::kRangePointerFrom, knobs::kRangePointerTo,
                                              knobs::rangeMarkDegrees(mark));
            if (mark == own)
                EXPECT_GT(light, kWhite) << "position " << pos << " at its own mark";
            else
                EXPECT_LT(light, kBlack) << "position " << pos << " at mark " << mark;
        }
    }
}

TEST(Switches, SixAndFifteenAmperePicturesAreTheThreeAmpereOne) {
    const QImage three = probe::loadData("jpg/diapazon/19.jpg");
    for (const char* file : {"jpg/diapazon/20.jpg", "jpg/diapazon/21.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(probe::loadData(file), three);
    }
}

TEST(Switches, EmbeddedSwitchPhotographsShowModeOneAndOff) {
    EXPECT_EQ(probe::loadPhoto("pic_ROD.jpg"), probe::loadData("jpg/rejim/rod1.jpg"));
    EXPECT_EQ(probe::loadPhoto("pic_Diap.jpg"), probe::loadData("jpg/diapazon/0.jpg"));
}

} // namespace
