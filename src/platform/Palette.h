// The game's colours, each named once. The windows use them by these names.
#pragma once

#include <QColor>

namespace vx {

// Backgrounds.
inline const QColor kOlive{64, 64, 0};       // under the clouds of the main and side windows
inline const QColor kDarkGrey{64, 64, 64};   // frames, the help's pages, the tile buttons
inline const QColor kNavy{0, 0, 64};         // under the flags
inline const QColor kListGrey{224, 224, 224}; // lists and the Options window's boxes
inline const QColor kLightGrey{192, 192, 192}; // the name box; the hint button and bulb out of use
inline const QColor kBlack{0, 0, 0};         // under the intro's emblem, and the credits' halo

// Buttons and counters.
inline const QColor kPeach{255, 224, 192};   // motif and help buttons, the score sheet's products
inline const QColor kOrange{255, 128, 0};    // the counters, the hint button and the bulb
inline const QColor kApricot{255, 192, 128}; // the score sheet's counts
inline const QColor kPink{255, 192, 192};    // the score sheet's total
inline const QColor kDarkRed{192, 0, 0};     // the mail button, the total's figures

// Letters.
inline const QColor kYellow{255, 255, 0};
inline const QColor kLightYellow{255, 255, 128};
inline const QColor kPaleYellow{255, 255, 192};
inline const QColor kLightGreen{128, 255, 128};
inline const QColor kBrightGreen{0, 255, 0}; // the credits
inline const QColor kGreen{0, 128, 0};       // the top ten's lines
inline const QColor kBlue{0, 0, 255};
inline const QColor kDeepBlue{0, 0, 192};    // the name typed
inline const QColor kDarkOrange{192, 64, 0}; // the chosen data folder
inline const QColor kRed{255, 0, 0};         // the score sheet's products

// The keyboard cursor's frame on the board. Magenta: far from every colour of the tiles, the
// motifs, the hint's grey and the cross.
inline const QColor kCursorFrame{255, 0, 255};

// The buttons' outer edge and the dotted frame of the one with the keyboard focus.
inline const QColor kButtonEdge{0, 0, 0, 160};
inline const QColor kFocusDots{0, 0, 0, 140};

} // namespace vx
