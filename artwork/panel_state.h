// What the instrument is set to in one picture: the marks the two knobs point at and which
// sockets hold a test lead.
#pragma once

namespace art {

struct PanelState {
    int modeMark = 1;  // 1..4, counter-clockwise from the top
    int rangeMark = 0; // 0..19, counter-clockwise from the top; 0 is off
    bool commonLead = false;
    bool avoLead = false;
    bool ampere15Lead = false;
    bool ampere6Lead = false;
};

} // namespace art
