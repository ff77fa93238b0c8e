// Window-manager hints Qt has no words for.
#pragma once

class QWidget;

namespace vx {

// Takes the move function away from a top-level window, so the window manager offers no way to
// drag it (title bar, Alt+drag, window menu). X only; elsewhere nothing happens. Call it once
// the window's flags are final, before it is first shown.
void forbidMove(QWidget* window);

} // namespace vx
