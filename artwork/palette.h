// The colours of the instrument: moulded plastics, printed legends, metals and the dial.
#pragma once

#include <QColor>

namespace art::colour {

// Moulded plastics.
inline constexpr QColor kPanel{30, 30, 32};
inline constexpr QColor kPanelDeep{17, 17, 18};
inline constexpr QColor kFrame{38, 38, 41};
inline constexpr QColor kKnob{26, 26, 27};
inline constexpr QColor kCollarBlack{34, 34, 36};
inline constexpr QColor kCollarYellow{222, 178, 30};
inline constexpr QColor kCollarRed{178, 32, 28};
inline constexpr QColor kPlugBlack{24, 24, 25};
inline constexpr QColor kPlugRed{196, 30, 26};
inline constexpr QColor kMilkyWhite{236, 236, 230};

// Printed legends on the black panel.
inline constexpr QColor kLegendWhite{236, 236, 232};
inline constexpr QColor kLegendRed{236, 72, 58};
inline constexpr QColor kLegendYellow{246, 208, 58};
inline constexpr QColor kLegendBlue{124, 204, 242};

// The dial.
inline constexpr QColor kFace{246, 243, 234};
inline constexpr QColor kInk{22, 22, 24};
inline constexpr QColor kMirrorDark{150, 157, 164};
inline constexpr QColor kMirrorLight{230, 234, 238};

// Metals.
inline constexpr QColor kNickelLight{226, 229, 232};
inline constexpr QColor kNickelDark{118, 122, 128};
inline constexpr QColor kBrass{150, 122, 62};
inline constexpr QColor kHole{6, 6, 6};

} // namespace art::colour
