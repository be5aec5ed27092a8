// Where each part of the front panel lies on the large photograph, in its pixels. The places of
// the small pictures come from the window's definition in twips, so the cut-outs and the boxes
// that show them can never disagree.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include "instrument.h"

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
inline constexpr Place kCommonSocketPlace{fromTwips(270, 0), {147, 117}};  // kleMMa1
inline constexpr Place kAvoSocketPlace{fromTwips(2640, 0), {167, 119}};    // kleMMa2
inline constexpr Place kAmpereSocketsPlace{fromTwips(5230, 0), {253, 120}}; // kleMMa3
inline constexpr Place kZeroAdjustPlace{fromTwips(2520, 5960), {165, 109}}; // Рисунок1
inline constexpr Place kModeSwitchPlace{fromTwips(10560, 960), {242, 216}}; // pic_ROD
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
inline constexpr double kLegendY = 131; // on the upper frame of the meter window
} // namespace socket

// ---- The meter window --------------------------------------------------------------------

namespace window {
// The light face, symmetric about the pivot; its lower edge runs along pixel row 397, under
// the top edge of the zero-adjust picture.
inline constexpr double kFaceHalfWidth = 228;
inline constexpr double kFaceLeft = kPivot.x() - kFaceHalfWidth;
inline constexpr double kFaceRight = kPivot.x() + kFaceHalfWidth;
inline constexpr double kFaceTop = 146;
inline constexpr double kFaceBottom = 397.5;
inline constexpr double kFaceCornerRadius = 8;
inline constexpr QRectF kFace{QPointF(kFaceLeft, kFaceTop), QPointF(kFaceRight, kFaceBottom)};

// The moulded frame round the glass; its top band carries the socket legends.
inline constexpr QRectF kFrame{QPointF(kFaceLeft - 7, 121), QPointF(kFaceRight + 7, 404)};
inline constexpr double kFrameCornerRadius = 13;

// The black half-disc that covers the movement, centred on the face's lower edge.
inline constexpr QPointF kHubCentre{kPivot.x(), kFaceBottom};
inline constexpr double kHubRadius = 25;
} // namespace window

// ---- Knobs -------------------------------------------------------------------------------

namespace knobs {
inline constexpr QPointF kModeCentre = kModeSwitchPlace.centre();
inline constexpr QPointF kRangeCentre = kRangeSwitchPlace.centre();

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
