// The socket pictures show a plug exactly in the sockets their names say: the bright nickel
// bush of a socket shows only while no plug covers it.
#include "paint_kit.h"
#include "panel_geometry.h"
#include "picture_probe.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace art;

// Decides from the pixels of a photograph whether a socket is bare or plugged. bareBush walks an
// arc round the socket's centre and returns the share of samples that look like bright grey metal;
// the test holds that share against a table of pictures and the sockets each one shows. Socket
// centres are panel coordinates, so the same x serves a cropped picture and the whole panel, with
// the Place given beside each picture tying the two together.
constexpr double kFromDegrees = 100; // left, round the bottom, to the right: the cable runs up
constexpr double kToDegrees = 260;
constexpr double kStepDegrees = 4;
constexpr int kNickelLevel = 100;
constexpr int kNickelTint = 45; // grey metal: its channels stay close together

// The share of the bush's ring that shows bare nickel.
double bareBush(const QImage& picture, const Place& place, double socketX) {
    const QPointF centre(socketX, socket::kCentreY);
    // Midway between the two radii the samples keep equally clear of both edges of the ring.
    const double r = (socket::kSleeveRadius + socket::kBushRadius) / 2;
    int bare = 0;
    int all = 0;
    // Whole degrees are exact in a double, so 260 itself is sampled: 41 samples in all, and the
    // divisor is never zero.
    for (double a = kFromDegrees; a <= kToDegrees; a += kStepDegrees, ++all) {
        const QColor c = probe::pixelAt(picture, place.topLeft, polar(centre, r, a));
        const int lo = std::min({c.red(), c.green(), c.blue()});
        const int hi = std::max({c.red(), c.green(), c.blue()});
        // The bool adds 0 or 1. Both limits are strict: channels 120, 130, 165 differ by exactly
        // 45 and do not count.
        bare += lo > kNickelLevel && hi - lo < kNickelTint;
    }
    return static_cast<double>(bare) / all;
}

struct Socket {
    double x;
    bool plugged;
};

struct Case {
    const char* name;
    QImage picture;
    Place place;
    std::vector<Socket> sockets;
};

TEST(Sockets, PlugsAreInTheSocketsThePictureStandsFor) {
    using namespace socket;
    const std::vector<Case> cases = {
        {"kleMMa1", probe::loadPhoto("kleMMa1.jpg"), kCommonSocketPlace, {{kCommonX, false}}},
        {"kleMMa2", probe::loadPhoto("kleMMa2.jpg"), kAvoSocketPlace, {{kAvoX, false}}},
        {"kleMMa3",
         probe::loadPhoto("kleMMa3.jpg"),
         kAmpereSocketsPlace,
         {{kAmpere15X, false}, {kAmpere6X, false}}},
        {"pic1",
         probe::loadPhoto("pic1.jpg"),
         kWholePanel,
         {{kCommonX, true}, {kAvoX, true}, {kAmpere15X, false}, {kAmpere6X, false}}},
        {"1-2", probe::loadData("jpg/klemmi/1-2.jpg"), kCommonSocketPlace, {{kCommonX, true}}},
        {"2-1", probe::loadData("jpg/klemmi/2-1.jpg"), kAvoSocketPlace, {{kAvoX, false}}},
        {"2-2", probe::loadData("jpg/klemmi/2-2.jpg"), kAvoSocketPlace, {{kAvoX, true}}},
        {"3-1",
         probe::loadData("jpg/klemmi/3-1.jpg"),
         kAmpereSocketsPlace,
         {{kAmpere15X, false}, {kAmpere6X, false}}},
        {"3-2 (6 A)",
         probe::loadData("jpg/klemmi/3-2.jpg"),
         kAmpereSocketsPlace,
         {{kAmpere15X, false}, {kAmpere6X, true}}},
        {"3-3 (15 A)",
         probe::loadData("jpg/klemmi/3-3.jpg"),
         kAmpereSocketsPlace,
         {{kAmpere15X, true}, {kAmpere6X, false}}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.picture.isNull()) << c.name;
        for (const Socket& s : c.sockets) {
            const double bare = bareBush(c.picture, c.place, s.x);
            // Of 41 samples, a share under 0.05 allows two stray bright ones, and one over 0.5
            // needs at least 21. Anything between fails for either state.
            if (s.plugged)
                EXPECT_LT(bare, 0.05) << c.name << ", socket at x = " << s.x;
            else
                EXPECT_GT(bare, 0.5) << c.name << ", socket at x = " << s.x;
        }
    }
}

} // namespace
