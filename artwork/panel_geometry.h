// Where each part of the front panel lies on the large photograph, in its pixels. The places of
// the small pictures come from the window's definition in twips, so the cut-outs and the boxes
// that show them can never disagree.
#pragma once

#include "instrument.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

namespace art {

constexpr QPointF fromTwips(double x, double y) {
    return {x / trainer::kTwipsPerPixel, y / trainer::kTwipsPerPixel};
}

inline constexpr QSize kPhotoSize{1024, 701};
inline constexpr QPointF kPivot = fromTwips(trainer::NeedlePivot.x, trainer::NeedlePivot.y);

// A picture box inside the large photograph: its top-left corner and its size in pixels.
struct Place {
    QPointF topLeft;
    QSize size;

    constexpr QRectF rect() const { return {topLeft, QSizeF(size)}; }
    constexpr QPointF centre() const {
        return topLeft + QPointF(size.width() / 2.0, size.height() / 2.0);
    }
};

inline constexpr Place kWholePanel{{0, 0}, kPhotoSize};
inline constexpr Place kCommonSocketPlace{fromTwips(270, 0), {147, 117}};    // kleMMa1
inline constexpr Place kAvoSocketPlace{fromTwips(2640, 0), {167, 119}};      // kleMMa2
inline constexpr Place kAmpereSocketsPlace{fromTwips(5230, 0), {253, 120}};  // kleMMa3
inline constexpr Place kZeroAdjustPlace{fromTwips(2520, 5960), {165, 109}};  // Рисунок1
inline constexpr Place kModeSwitchPlace{fromTwips(10560, 960), {242, 216}};  // pic_ROD
inline constexpr Place kRangeSwitchPlace{fromTwips(8320, 4520), {441, 322}}; // pic_Diap

// The credits line is laid over the photograph by the window; the panel stays plain there.
inline constexpr QRectF kCreditsArea{fromTwips(1920, 10200), fromTwips(1920 + 2295, 10200 + 255)};

// ---- Sockets along the top edge ----------------------------------------------------------

namespace socket {
inline constexpr double kCentreY = 57;
inline constexpr double kCommonX = kCommonSocketPlace.centre().x();
inline constexpr double kAvoX = kAvoSocketPlace.centre().x();
inline constexpr double kAmpereHalfSpacing = 63; // the pair sits symmetric in its picture
inline constexpr double kAmpere15X = kAmpereSocketsPlace.centre().x() - kAmpereHalfSpacing;
inline constexpr double kAmpere6X = kAmpereSocketsPlace.centre().x() + kAmpereHalfSpacing;
inline constexpr double kLegendY = 163.5; // on the upper frame of the meter window
inline constexpr double kCollarRadius = 30;
inline constexpr double kBushRadius = 18;    // the nickel bush that a plug hides
inline constexpr double kSleeveRadius = 9.5; // the brass sleeve inside it
inline constexpr double kPlugRadius = 25;
} // namespace socket

// ---- The meter window --------------------------------------------------------------------

namespace window {
// The light face, symmetric about the pivot; its lower edge runs along pixel row 397, under
// the top edge of the zero-adjust picture.
inline constexpr double kFaceHalfWidth = 202;
inline constexpr double kFaceLeft = kPivot.x() - kFaceHalfWidth;
inline constexpr double kFaceRight = kPivot.x() + kFaceHalfWidth;
inline constexpr double kFaceTop = 181;
inline constexpr double kFaceBottom = 397;
inline constexpr double kFaceCornerRadius = 8;
inline constexpr QRectF kFace{QPointF(kFaceLeft, kFaceTop), QPointF(kFaceRight, kFaceBottom)};

// The moulded frame round the glass; its top band carries the socket legends.
inline constexpr QRectF kFrame{QPointF(kFaceLeft - 8, 146), QPointF(kFaceRight + 8, 405)};
inline constexpr double kFrameCornerRadius = 13;

// The black half-disc that covers the movement, centred on the face's lower edge. The pivot
// lies 40 pixels below that edge, so the needle to either end of the arcs crosses it about 41
// pixels off centre, and just past the ends 46; the cover reaches beyond both, so the needle
// always comes out from under it.
inline constexpr QPointF kHubCentre{kPivot.x(), kFaceBottom};
inline constexpr double kHubRadius = 50;
// Only the rounded rim may catch the light: inside it the cover is as black as the needle, so
// the needle cannot be seen on it and seems to come out from under the rim.
inline constexpr double kHubRimWidth = 4;
} // namespace window

// ---- Knobs -------------------------------------------------------------------------------

namespace knobs {
// The marks all lie to the knob's left, so the knob sits right of its picture's centre.
inline constexpr QPointF kModeCentre = kModeSwitchPlace.centre() + QPointF(20, 8);
inline constexpr QPointF kRangeCentre = kRangeSwitchPlace.centre();

// The marks round the knobs, counted counter-clockwise from the top.
inline constexpr int kModeMarks = 4;
inline constexpr double kModeMarkStep = 45;
inline constexpr double kRangeMarkStep = 360.0 / trainer::range::MarksOnKnob;
constexpr double modeMarkDegrees(int mark) {
    return (mark - 1) * kModeMarkStep;
}
constexpr double rangeMarkDegrees(int mark) {
    return mark * kRangeMarkStep;
}

// The white pointer line on each grip bar, as distances from the knob's centre.
inline constexpr double kModePointerFrom = 15;
inline constexpr double kModePointerTo = 48;
inline constexpr double kRangePointerFrom = 22;
inline constexpr double kRangePointerTo = 67;

// Under the meter window: the corrector screw of the pointer and the translucent knob.
inline constexpr QPointF kScrewCentre{236, 462};
inline constexpr double kScrewRadius = 14;
inline constexpr QPointF kWhiteKnobCentre{294, 462};
inline constexpr double kWhiteKnobRadius = 17;

// The knob in the bottom-left corner, above and left of the credits line.
inline constexpr QPointF kCornerKnobCentre{70, 610};
inline constexpr double kCornerKnobRadius = 33;
} // namespace knobs

} // namespace art
