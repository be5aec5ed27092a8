// The four sockets along the top edge of the panel and the test-lead plugs that go in them.
#pragma once

#include "panel_state.h"

class QPainter;

namespace art {

// Every socket with its collar, and a plug with its lead in each socket the state names.
void drawSockets(QPainter& p, const PanelState& state);

} // namespace art
