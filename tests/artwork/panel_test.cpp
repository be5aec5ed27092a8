// Where the large photograph must show particular things for the window laid over it: the
// dial's lower edge under the zero-adjust picture, the hub, and a plain panel for the credits.
#include "panel_geometry.h"
#include "picture_probe.h"

#include <QRectF>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace art;

constexpr double kDial = 200; // the light dial
constexpr double kDark = 60;  // black plastic and the hub
constexpr int kFaceLowestRow = 396;
constexpr int kBelowFaceRow = 398;

const QImage& photograph() {
    static const QImage image = probe::loadPhoto("pic1.jpg");
    return image;
}

double lum(double x, double y) {
    return probe::luminanceAt(photograph(), {0, 0}, {x + 0.5, y + 0.5});
}

TEST(Panel, DialEndsAlongRow397WithTheHubInTheMiddle) {
    ASSERT_FALSE(photograph().isNull());
    // Left and right of the hub the dial is light down to row 396 and gone by row 398.
    for (const double x :
         {window::kFaceLeft + 30, kPivot.x() - 60, kPivot.x() + 60, window::kFaceRight - 30}) {
        SCOPED_TRACE(x);
        EXPECT_GT(lum(x, kFaceLowestRow), kDial);
        EXPECT_LT(lum(x, kBelowFaceRow), kDark);
    }
    // The hub is a dark half-disc standing on that edge, straight above the pivot.
    EXPECT_LT(lum(kPivot.x(), kFaceLowestRow - window::kHubRadius / 2), kDark);
    EXPECT_GT(lum(kPivot.x(), kFaceLowestRow - window::kHubRadius - 4), kDial);
}

TEST(Panel, CreditsLineLiesOnPlainDarkPanel) {
    const QRect area = kCreditsArea.toAlignedRect();
    double brightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            brightest = std::max(brightest, lum(x, y));
    EXPECT_LT(brightest, kDark);
}

} // namespace
