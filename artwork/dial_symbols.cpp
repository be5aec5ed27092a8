// Printed in the dial's lower corners, clear of the scales and the hub, as on most panel
// instruments: accuracy class per kind of current on the left, the symbols of working
// position and test voltage on the right.
#include "dial_symbols.h"

#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"

#include <QPainter>
#include <QPainterPath>

namespace art {
namespace {

using namespace window;

constexpr double kBaseline = kFaceBottom - 15; // the row the symbols are centred on
constexpr double kStroke = 1.1;
constexpr Lettering kSmallPrint{10};

// Left corner: "~ 4,0  — 2,5", each class after the sign of its kind of current.
constexpr double kClassLeft = kFaceLeft + 18;
constexpr double kSignWidth = 9;
constexpr double kSignToNumber = 16;
constexpr double kClassSpacing = 41;
constexpr double kTildeHeight = 4;

// Right corner: the open rectangle of horizontal working position, then the star.
constexpr double kPositionLeft = kFaceRight - 64;
constexpr double kPositionWidth = 12;
constexpr double kPositionHeight = 8;
constexpr double kStarOffset = 36; // from the rectangle's left side to the star's centre
constexpr int kStarPoints = 5;
constexpr double kStarOuter = 8.5;
constexpr double kStarInner = 3.6;
constexpr Lettering kStarDigit{6.5, Weight::Bold};

void drawClasses(QPainter& p) {
    p.setPen(QPen(colour::kInk, kStroke, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF ac(kClassLeft + kSignWidth / 2, kBaseline);
    p.drawPath(tildePath(ac, kSignWidth, kTildeHeight));
    drawLettering(p, QStringLiteral("4,0"), ac + QPointF(kSignToNumber, 0), kSmallPrint,
                  colour::kInk);

    const QPointF dc = ac + QPointF(kClassSpacing, 0);
    p.drawLine(dc - QPointF(kSignWidth / 2, 0), dc + QPointF(kSignWidth / 2, 0));
    drawLettering(p, QStringLiteral("2,5"), dc + QPointF(kSignToNumber, 0), kSmallPrint,
                  colour::kInk);
}

void drawPositionAndTest(QPainter& p) {
    p.setPen(QPen(colour::kInk, kStroke));
    p.setBrush(Qt::NoBrush);
    const QPointF foot(kPositionLeft, kBaseline + kPositionHeight / 2);
    QPainterPath position(foot);
    position.lineTo(foot - QPointF(0, kPositionHeight));
    position.lineTo(foot + QPointF(kPositionWidth, -kPositionHeight));
    position.lineTo(foot + QPointF(kPositionWidth, 0));
    p.drawPath(position);

    const QPointF centre(kPositionLeft + kStarOffset, kBaseline - 1);
    QPainterPath star;
    for (int i = 0; i < 2 * kStarPoints; ++i) {
        const QPointF v = polar(centre, i % 2 ? kStarInner : kStarOuter, 180.0 / kStarPoints * i);
        i == 0 ? star.moveTo(v) : star.lineTo(v);
    }
    star.closeSubpath();
    p.drawPath(star);
    drawLettering(p, QStringLiteral("2"), centre + QPointF(0, 0.5), kStarDigit, colour::kInk);
}

} // namespace

void drawDialSymbols(QPainter& p) {
    drawClasses(p);
    drawPositionAndTest(p);
}

} // namespace art
