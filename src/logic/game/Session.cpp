// The platform choice at start-up: plain environment reads, before Qt starts.
#include "logic/game/Session.h"

#include <cstring>

namespace vx {

namespace {

bool isSet(const EnvReader& env, const char* name) {
    const char* v = env(name);
    return v && *v;
}

} // namespace

std::string chooseQtPlatform(const EnvReader& env) {
    if (isSet(env, "QT_QPA_PLATFORM")) return {};
    if (!isSet(env, "DISPLAY")) return {};
    const char* session = env("XDG_SESSION_TYPE");
    const bool wayland = isSet(env, "WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
    return wayland ? "xcb" : "";
}

} // namespace vx
