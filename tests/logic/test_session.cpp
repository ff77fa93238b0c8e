// The platform the game asks Qt for, from the environment a desktop session gives it.
#include "logic/game/Session.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vx;

namespace {

// env is the whole environment a case's lookup can see; platform is the string chooseQtPlatform
// must return.
struct SessionCase {
    const char* what;
    std::map<std::string, std::string> env;
    const char* platform; // "" leaves Qt's own choice
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.what; }

class PlatformChoice : public ::testing::TestWithParam<SessionCase> {};

TEST_P(PlatformChoice, XWhereverWaylandOffersAnXServer) {
    const SessionCase& c = GetParam();
    // Like getenv for an unset variable, the lookup gives nullptr for a name missing from the map,
    // and otherwise the stored value's characters.
    const auto env = [&](const char* name) -> const char* {
        const auto it = c.env.find(name);
        return it == c.env.end() ? nullptr : it->second.c_str();
    };
    // Passing the lookup lets each case supply its own environment without touching the process's
    // real one.
    EXPECT_EQ(chooseQtPlatform(env), c.platform);
}

// Across the cases, "xcb" is chosen when a Wayland sign (a session type or a socket name) comes
// with a non-empty DISPLAY and there is no non-empty QT_QPA_PLATFORM. An empty DISPLAY counts as
// none, and a plain X session or no desktop gives "".
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    ::testing::Values(
        SessionCase{"wayland session with XWayland",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
                    "xcb"},
        SessionCase{"wayland socket without a session type", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":1"}}, "xcb"},
        SessionCase{"session type without a socket name", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, "xcb"},
        SessionCase{"the player's own choice wins",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"},
                     {"QT_QPA_PLATFORM", "wayland"}},
                    ""},
        SessionCase{"an empty choice is no choice",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
                    "xcb"},
        SessionCase{"wayland without XWayland", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        SessionCase{"wayland with an empty DISPLAY",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}},
                    ""},
        SessionCase{"an X session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, ""},
        SessionCase{"no desktop at all", {}, ""}));

} // namespace
