// Window-manager hints Qt has no words for, and the moment a window is first on the screen.
#pragma once

#include <functional>

class QWidget;

namespace vx {

// Takes the move function away from a top-level window, so the window manager offers no way to
// drag it (title bar, Alt+drag, window menu). X only; elsewhere nothing happens. Call it once
// the window's flags are final, before it is first shown.
void forbidMove(QWidget* window);

// Calls `then` once, right after the shown top-level `window` is first drawn on the screen (its
// first exposure, whose drawing Qt does at once); nothing is called while it is not exposed, nor
// once it is gone. For a window already drawn, or not shown, `then` runs from the event loop.
void afterFirstDrawing(QWidget* window, std::function<void()> then);

} // namespace vx
