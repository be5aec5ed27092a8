// Each small picture is cut from the same scene as the large photograph, so where both show
// the same state it lies over the photograph without a visible seam.
#include "panel_geometry.h"
#include "picture_probe.h"

#include <QPointF>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace art;

// JPEG noise and reading the photograph between its pixels stay under this; a picture of
// another state does not.
constexpr double kSeamBound = 4.0;
constexpr QPointF kOnePixelOff[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Overlay {
    const char* name;
    QImage picture;
    Place place;
};

const QImage& photograph() {
    static const QImage image = probe::loadPhoto("pic1.jpg");
    return image;
}

void expectSeamless(const std::vector<Overlay>& overlays) {
    ASSERT_FALSE(photograph().isNull());
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.name);
        ASSERT_EQ(o.picture.size(), o.place.size);
        const double atPlace = probe::meanDifference(o.picture, photograph(), o.place.topLeft);
        EXPECT_LT(atPlace, kSeamBound);
        // It fits best exactly at its place, fraction included.
        for (const QPointF off : kOnePixelOff) {
            EXPECT_LT(atPlace,
                      probe::meanDifference(o.picture, photograph(), o.place.topLeft + off))
                << "shifted by " << off.x() << ", " << off.y();
        }
    }
}

TEST(Seams, EmbeddedPicturesOfTheSameStateMatchThePhotographBeneath) {
    expectSeamless({
        {"kleMMa3", probe::loadPhoto("kleMMa3.jpg"), kAmpereSocketsPlace},
        {"Рисунок1", probe::loadPhoto("risunok1.jpg"), kZeroAdjustPlace},
        {"pic_ROD", probe::loadPhoto("pic_ROD.jpg"), kModeSwitchPlace},
        {"pic_Diap", probe::loadPhoto("pic_Diap.jpg"), kRangeSwitchPlace},
    });
}

TEST(Seams, DataPicturesOfThePhotographsStateMatchIt) {
    // The photograph: mode 1, range off, leads in the common and the A V Ω socket.
    expectSeamless({
        {"rod1", probe::loadData("jpg/rejim/rod1.jpg"), kModeSwitchPlace},
        {"diapazon 0", probe::loadData("jpg/diapazon/0.jpg"), kRangeSwitchPlace},
        {"1-2", probe::loadData("jpg/klemmi/1-2.jpg"), kCommonSocketPlace},
        {"2-2", probe::loadData("jpg/klemmi/2-2.jpg"), kAvoSocketPlace},
        {"3-1", probe::loadData("jpg/klemmi/3-1.jpg"), kAmpereSocketsPlace},
    });
}

TEST(Seams, EmbeddedSocketPicturesDifferFromThePluggedPhotograph) {
    // They show no lead, the photograph beneath them does: the bound tells the two apart.
    EXPECT_GT(probe::meanDifference(probe::loadPhoto("kleMMa1.jpg"), photograph(),
                                    kCommonSocketPlace.topLeft),
              kSeamBound);
    EXPECT_GT(probe::meanDifference(probe::loadPhoto("kleMMa2.jpg"), photograph(),
                                    kAvoSocketPlace.topLeft),
              kSeamBound);
}

} // namespace
