// The needle drawn from the pivot to any tip of the point table must cross, on the written
// photograph, the tick of its own scale that the tip stands for.
#include "instrument.h"
#include "picture_probe.h"
#include "scale_layout.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using art::kPivot;
using namespace art::scales;

constexpr double kInk = 150;   // darker than this is a tick; the dial itself is about 235
constexpr double kPaper = 200; // lighter than this everywhere is bare dial
// Rays closer together than this, where the ticks stand, cannot be told apart by a sample.
constexpr double kResolvablePixels = 5;

class NeedleMarks : public ::testing::Test {
protected:
    static const QImage& photo() {
        static const QImage image = probe::loadPhoto("pic1.jpg");
        return image;
    }
    const trainer::ScaleTables tables = trainer::FilledScaleTables();
};

TEST_F(NeedleMarks, NeedleToEveryTaskTipCrossesATickOfItsOwnScale) {
    ASSERT_FALSE(photo().isNull());
    for (const ScaleRing& ring : kRings) {
        for (int point = 0; point <= ring.lastPoint; ++point) {
            const QPointF tip = tipPixels(tables, ring.column, point);
            const double darkest =
                probe::darkestAlong(photo(), kPivot, tip, bandStart(ring), bandEnd(ring));
            EXPECT_LT(darkest, kInk) << "column " << ring.column << ", point " << point;
        }
    }
}

// The check above would pass on any dark band; a needle halfway between two ticks must find
// bare dial, or the test could not tell a right tick from a wrong one.
TEST_F(NeedleMarks, NeedleBetweenTwoTicksFindsNoInk) {
    int probed = 0;
    for (const ScaleRing& ring : kRings) {
        for (int point = 0; point < ring.lastPoint; ++point) {
            const QPointF a = tipPixels(tables, ring.column, point) - kPivot;
            const QPointF b = tipPixels(tables, ring.column, point + 1) - kPivot;
            const QPointF ua = a / std::hypot(a.x(), a.y());
            const QPointF ub = b / std::hypot(b.x(), b.y());
            const QPointF gap = (ua - ub) * ring.arcRadius;
            if (std::hypot(gap.x(), gap.y()) < kResolvablePixels)
                continue;
            const QPointF middle = kPivot + (ua + ub) / 2 * 240; // beyond every tick
            const double darkest =
                probe::darkestAlong(photo(), kPivot, middle, bandStart(ring), bandEnd(ring));
            EXPECT_GT(darkest, kPaper) << "column " << ring.column << ", after point " << point;
            ++probed;
        }
    }
    EXPECT_GT(probed, 60);
}

} // namespace
