// Every picture the trainer shows, each a view of the one panel scene: which state, which
// part of the large photograph, and the file it is written to.
#pragma once

#include "instrument.h"
#include "panel_geometry.h"
#include "panel_state.h"

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct View {
    QString file; // relative to the photos folder or to the program's folder
    bool inDataFolder;
    Place place;
    PanelState state;
};

// The state the large photograph and the embedded pictures show.
PanelState embeddedPanelState();

// The seven embedded photographs, then every picture of the data folder.
std::vector<View> allViews();

// The view's part of the panel in its state, cut at its place: a fractional place is a
// fractional shift of the drawing, so the cut-out lies seamlessly over the large photograph.
QImage renderView(const View& view, const trainer::ScaleTables& tables);

} // namespace art
