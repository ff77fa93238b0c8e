// The game's long texts: the intro's credits, the help pages in English and French, and the
// makers' contact card and address, which the build sets. Plain C++ (UTF-8).
#pragma once

#include <string>

namespace vx {

std::string creditsText(); // the same in both languages
int shippedGrids(int level); // grids in the level's table as the game ships it
std::string rulesText(bool english);
std::string gameInfoText(bool english);
std::string contactEmail();
std::string contactCard(); // one line per part of the card

} // namespace vx
