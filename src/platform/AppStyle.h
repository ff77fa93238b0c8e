// The widget style the game runs in: the one Qt picks for the desktop, made ready for a fast start.
#pragma once

class QStyle;

namespace vx {

// Sets the application's style to the desktop's own, as Qt picked it, with one difference that
// shows nowhere: the arrow a menu bar keeps for menus that do not fit is made when it is first
// drawn, not when the menu bar is made. Qt reads that arrow's picture by its file name, which
// loads every image plugin (with the SVG and JPEG libraries behind them) just before the main
// window could show; the game's menus always fit. Call it once, before any window is made; the
// style it sets, which the application owns.
QStyle* useDesktopStyle();

} // namespace vx
