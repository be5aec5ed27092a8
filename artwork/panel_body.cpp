// The panel is matte black plastic lit from the upper left: a broad gradient, a faint sheen
// and a fine grain, all fixed to the panel so that every cut-out shows the same grain.
#include "panel_body.h"

#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace art {
namespace {

constexpr int kGrainTile = 256;
constexpr int kGrainAlpha = 24;
constexpr double kGrainGain = 1.3; // the averaged blotches are fainter than the raw noise
constexpr int kGrainBlur = 2;      // the grain's blotches span 2 * kGrainBlur + 1 pixels
constexpr unsigned kGrainSeed = 4342;

constexpr QPointF kSheenCentre{260, 90};
constexpr double kSheenRadius = 760;
constexpr int kSheenAlpha = 16;

constexpr QPointF kLampCentre{420, 300};
constexpr double kLampReach = 720;
constexpr int kFalloffAlpha = 70;

constexpr double kLegendPixels = 15;
constexpr double kLegendGap = 15; // between the letters A, V and Ω

constexpr double kAsteriskRadius = 6.5;
constexpr double kAsteriskStroke = 2.4;
constexpr int kAsteriskSpokes = 3;

constexpr QPointF kMakerLegendCentre{445, 655};
constexpr double kMakerLegendPixels = 11.5;

constexpr double kScrewRadius = 9;
// The photograph cuts the panel just above its sockets, so only the lower screws show.
constexpr QPointF kScrewCentres[] = {{22, 680}, {1003, 680}};
constexpr double kScrewSlotAngle = 28;

// A soft, panel-fixed grain: blotches a few pixels across rather than pixel noise, so that a
// picture cut out at a fractional place shows the same grain as the photograph beneath it.
const QImage& grainTile() {
    static const QImage tile = [] {
        std::minstd_rand random(kGrainSeed);
        std::uniform_int_distribution<int> level(-kGrainAlpha, kGrainAlpha);
        std::vector<int> raw(kGrainTile * kGrainTile);
        for (int& v : raw)
            v = level(random);
        QImage image(kGrainTile, kGrainTile, QImage::Format_ARGB32_Premultiplied);
        const auto at = [&raw](int x, int y) {
            return raw[((y + kGrainTile) % kGrainTile) * kGrainTile +
                       (x + kGrainTile) % kGrainTile];
        };
        for (int y = 0; y < kGrainTile; ++y) {
            for (int x = 0; x < kGrainTile; ++x) {
                int sum = 0;
                for (int dy = -kGrainBlur; dy <= kGrainBlur; ++dy)
                    for (int dx = -kGrainBlur; dx <= kGrainBlur; ++dx)
                        sum += at(x + dx, y + dy);
                constexpr int kCount = (2 * kGrainBlur + 1) * (2 * kGrainBlur + 1);
                const int v = static_cast<int>(std::lround(kGrainGain * sum / kCount));
                const int a = std::min(std::abs(v), 255);
                const int light = v > 0 ? a : 0; // premultiplied white grain or black grain
                image.setPixel(x, y, qRgba(light, light, light, a));
            }
        }
        return image;
    }();
    return tile;
}

void drawAsterisk(QPainter& p, QPointF c) {
    QPen pen(colour::kLegendWhite, kAsteriskStroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    for (int spoke = 0; spoke < kAsteriskSpokes; ++spoke) {
        const double a = 180.0 * spoke / kAsteriskSpokes;
        p.drawLine(polar(c, kAsteriskRadius, a), polar(c, kAsteriskRadius, a + 180));
    }
}

void drawScrew(QPainter& p, QPointF c) {
    discShadow(p, c, kScrewRadius + 1.5, {0, 0}, 2.5, 0.6); // the countersink
    QRadialGradient head(c + kTowardsLight * 4.6, kScrewRadius * 1.5);
    head.setColorAt(0, colour::kNickelLight);
    head.setColorAt(0.55, colour::kNickelDark);
    head.setColorAt(1, shade(colour::kNickelDark, 0.55));
    p.setPen(QPen(shade(colour::kNickelDark, 0.4), 0.8));
    p.setBrush(head);
    p.drawEllipse(c, kScrewRadius, kScrewRadius);

    p.save();
    p.translate(c);
    p.rotate(kScrewSlotAngle);
    const QRectF slot(-kScrewRadius + 1.5, -1.4, 2 * kScrewRadius - 3, 2.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(slot);
    p.setBrush(withAlpha(colour::kNickelLight, 150));
    p.drawRect(QRectF(slot.left(), slot.bottom() - 0.6, slot.width(), 0.6));
    p.restore();
}

} // namespace

void drawPanelPlastic(QPainter& p) {
    const QRectF all = kWholePanel.rect();
    QLinearGradient base(all.topLeft(), all.bottomRight());
    base.setColorAt(0, shade(colour::kPanel, 1.25));
    base.setColorAt(0.5, colour::kPanel);
    base.setColorAt(1, colour::kPanelDeep);
    p.fillRect(all, base);

    QRadialGradient sheen(kSheenCentre, kSheenRadius);
    sheen.setColorAt(0, withAlpha(Qt::white, kSheenAlpha));
    sheen.setColorAt(1, withAlpha(Qt::white, 0));
    p.fillRect(all, sheen);

    p.fillRect(all, QBrush(grainTile()));
}

void drawPanelLegends(QPainter& p) {
    using namespace socket;
    const Lettering legend{kLegendPixels, Weight::Bold};
    drawAsterisk(p, {kCommonX, kLegendY});

    drawLettering(p, QStringLiteral("A"), {kAvoX - kLegendGap, kLegendY}, legend,
                  colour::kLegendRed);
    drawLettering(p, QStringLiteral("V"), {kAvoX, kLegendY}, legend, colour::kLegendYellow);
    drawLettering(p, QStringLiteral("Ω"), {kAvoX + kLegendGap, kLegendY}, legend,
                  colour::kLegendBlue);

    drawLettering(p, QStringLiteral("15 A"), {kAmpere15X, kLegendY}, legend, colour::kLegendRed);
    drawLettering(p, QStringLiteral("6 A"), {kAmpere6X, kLegendY}, legend, colour::kLegendRed);

    drawLettering(p, QStringLiteral("ПРИБОР  КОМБИНИРОВАННЫЙ"), kMakerLegendCentre,
                  {kMakerLegendPixels, Weight::Bold, 1.05}, withAlpha(colour::kLegendWhite, 210));
}

void drawPanelScrews(QPainter& p) {
    for (const QPointF c : kScrewCentres)
        drawScrew(p, c);
}

void drawLightFalloff(QPainter& p) {
    QRadialGradient falloff(kLampCentre, kLampReach);
    falloff.setColorAt(0, withAlpha(Qt::black, 0));
    falloff.setColorAt(0.55, withAlpha(Qt::black, 0));
    falloff.setColorAt(1, withAlpha(Qt::black, kFalloffAlpha));
    p.fillRect(kWholePanel.rect(), falloff);
}

} // namespace art
