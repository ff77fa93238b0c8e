// What the desktop session around the game asks of it before any window exists.
#pragma once

#include <functional>
#include <string>

namespace vx {

// Reads one environment variable; nullptr when it is not set.
using EnvReader = std::function<const char*(const char*)>;

// The Qt platform to start on, or "" to leave Qt's own choice. The game places its windows at
// exact spots on the screen, which a Wayland client cannot do, so a Wayland session that also
// offers an X server (XWayland) gets the X platform, unless the player has named one.
std::string chooseQtPlatform(const EnvReader& env);

} // namespace vx
