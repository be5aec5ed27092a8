// The panel is matte black plastic lit from the upper left: a broad gradient, a faint sheen
// and a fine grain, all fixed to the panel so that every cut-out shows the same grain.
#include "panel_body.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <random>

#include "paint_kit.h"
#include "palette.h"
#include "panel_geometry.h"

namespace art {
namespace {

constexpr int kGrainTile = 256;
constexpr int kGrainAlpha = 9;
constexpr unsigned kGrainSeed = 4342;

constexpr QPointF kSheenCentre{260, 90};
constexpr double kSheenRadius = 760;
constexpr int kSheenAlpha = 16;

constexpr double kLegendPixels = 15;
constexpr double kLegendGap = 13; // between the letters A, V and Ω

constexpr double kAsteriskRadius = 6.5;
constexpr double kAsteriskStroke = 2.4;
constexpr int kAsteriskSpokes = 3;

constexpr QPointF kMakerLegendCentre{445, 655};
constexpr double kMakerLegendPixels = 11.5;

constexpr double kScrewRadius = 9;
constexpr QPointF kScrewCentres[] = {{1004, 22}, {1004, 680}, {522, 680}};
constexpr double kScrewSlotAngle = 28;

const QImage& grainTile() {
    static const QImage tile = [] {
        QImage image(kGrainTile, kGrainTile, QImage::Format_ARGB32_Premultiplied);
        std::minstd_rand random(kGrainSeed);
        std::uniform_int_distribution<int> light(0, 1);
        std::uniform_int_distribution<int> strength(0, kGrainAlpha);
        for (int y = 0; y < kGrainTile; ++y) {
            for (int x = 0; x < kGrainTile; ++x) {
                const int a = strength(random);
                const int v = light(random) ? a : 0; // premultiplied: white grain or black grain
                image.setPixel(x, y, qRgba(v, v, v, a));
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
    QRadialGradient head(c + QPointF(-3, -3.5), kScrewRadius * 1.5);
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

    drawLettering(p, QStringLiteral("15 A"), {kAmpere15X, kLegendY}, legend,
                  colour::kLegendRed);
    drawLettering(p, QStringLiteral("6 A"), {kAmpere6X, kLegendY}, legend, colour::kLegendRed);

    drawLettering(p, QStringLiteral("ПРИБОР  КОМБИНИРОВАННЫЙ"), kMakerLegendCentre,
                  {kMakerLegendPixels, Weight::Bold, 1.05}, withAlpha(colour::kLegendWhite, 210));
}

void drawPanelScrews(QPainter& p) {
    for (const QPointF c : kScrewCentres)
        drawScrew(p, c);
}

} // namespace art
