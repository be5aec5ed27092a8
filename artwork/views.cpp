// The embedded socket pictures show their sockets empty although the large photograph has
// leads in two of them; every other embedded picture shows what lies beneath it.
#include "views.h"

#include "data_pictures.h"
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

// The state of the panel, and the part of it, that a data-folder picture shows.
View dataView(const trainer::DataPicture& picture) {
    using Shows = trainer::DataPicture::Shows;
    const std::string file =
        std::string(trainer::kDataPictureFolder) + "/" + picture.relativePath();
    View view{QString::fromStdString(file), true, kWholePanel, embeddedPanelState()};
    switch (picture.shows) {
    case Shows::ModeSwitch:
        view.place = kModeSwitchPlace;
        view.state.modeMark = picture.position;
        break;
    case Shows::RangeSwitch:
        view.place = kRangeSwitchPlace;
        view.state.rangeMark = knobMarkOf(picture.position);
        break;
    case Shows::SocketGroup:
        // Only the sockets of the picture's own group are seen in it; their lead is the one
        // the picture's state names.
        view.state = PanelState{};
        if (picture.position == 1) {
            view.place = kCommonSocketPlace;
            view.state.commonLead = picture.leadState == 2;
        }
        if (picture.position == 2) {
            view.place = kAvoSocketPlace;
            view.state.avoLead = picture.leadState == 2;
        }
        if (picture.position == 3) {
            view.place = kAmpereSocketsPlace;
            view.state.ampere6Lead = picture.leadState == 2;
            view.state.ampere15Lead = picture.leadState == 3;
        }
        break;
    }
    return view;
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
    for (const trainer::DataPicture& picture : trainer::AllDataPictures())
        views.push_back(dataView(picture));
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
