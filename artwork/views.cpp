// The embedded socket pictures show their sockets empty although the large photograph has
// leads in two of them; every other embedded picture shows what lies beneath it.
#include "views.h"

#include "scene.h"

#include <QPainter>
#include <algorithm>

namespace art {
namespace {

int knobMarkOf(int rangePos) {
    // The 6 A and 15 A ranges turn the knob to the 3 A mark; only the sockets differ.
    return std::min(rangePos, static_cast<int>(trainer::range::Ampere3));
}

void addPhotographs(std::vector<View>& views) {
    const PanelState panel = embeddedPanelState();
    PanelState noLeads = panel;
    noLeads.commonLead = false;
    noLeads.avoLead = false;
    views.push_back({QStringLiteral("pic1.jpg"), false, kWholePanel, panel});
    views.push_back({QStringLiteral("kleMMa1.jpg"), false, kCommonSocketPlace, noLeads});
    views.push_back({QStringLiteral("kleMMa2.jpg"), false, kAvoSocketPlace, noLeads});
    views.push_back({QStringLiteral("kleMMa3.jpg"), false, kAmpereSocketsPlace, noLeads});
    views.push_back({QStringLiteral("risunok1.jpg"), false, kZeroAdjustPlace, panel});
    views.push_back({QStringLiteral("pic_ROD.jpg"), false, kModeSwitchPlace, panel});
    views.push_back({QStringLiteral("pic_Diap.jpg"), false, kRangeSwitchPlace, panel});
}

void addSwitchPictures(std::vector<View>& views) {
    const PanelState panel = embeddedPanelState();
    for (int mode = 1; mode <= knobs::kModeMarks; ++mode) {
        PanelState s = panel;
        s.modeMark = mode;
        views.push_back(
            {QStringLiteral("jpg/rejim/rod%1.jpg").arg(mode), true, kModeSwitchPlace, s});
    }
    for (int pos = 0; pos <= trainer::range::Last; ++pos) {
        PanelState s = panel;
        s.rangeMark = knobMarkOf(pos);
        views.push_back(
            {QStringLiteral("jpg/diapazon/%1.jpg").arg(pos), true, kRangeSwitchPlace, s});
    }
}

void addSocketPictures(std::vector<View>& views) {
    // Group number, a hyphen, then 1 for no lead or the socket the lead is in.
    PanelState common;
    common.commonLead = true;
    PanelState avoEmpty;
    PanelState avoLead;
    avoLead.avoLead = true;
    PanelState ampereEmpty;
    PanelState ampere6;
    ampere6.ampere6Lead = true;
    PanelState ampere15;
    ampere15.ampere15Lead = true;
    views.push_back({QStringLiteral("jpg/klemmi/1-2.jpg"), true, kCommonSocketPlace, common});
    views.push_back({QStringLiteral("jpg/klemmi/2-1.jpg"), true, kAvoSocketPlace, avoEmpty});
    views.push_back({QStringLiteral("jpg/klemmi/2-2.jpg"), true, kAvoSocketPlace, avoLead});
    views.push_back({QStringLiteral("jpg/klemmi/3-1.jpg"), true, kAmpereSocketsPlace, ampereEmpty});
    views.push_back({QStringLiteral("jpg/klemmi/3-2.jpg"), true, kAmpereSocketsPlace, ampere6});
    views.push_back({QStringLiteral("jpg/klemmi/3-3.jpg"), true, kAmpereSocketsPlace, ampere15});
}

} // namespace

PanelState embeddedPanelState() {
    PanelState s;
    s.modeMark = trainer::mode::Alternating;
    s.rangeMark = trainer::range::Off;
    s.commonLead = true;
    s.avoLead = true;
    return s;
}

std::vector<View> allViews() {
    std::vector<View> views;
    addPhotographs(views);
    addSwitchPictures(views);
    addSocketPictures(views);
    return views;
}

QImage renderView(const View& view, const trainer::ScaleTables& tables) {
    QImage image(view.place.size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.translate(-view.place.topLeft);
    p.setClipRect(view.place.rect());
    drawScene(p, view.state, tables);
    return image;
}

} // namespace art
