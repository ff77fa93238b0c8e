// The game's long texts: the intro's credits, the help pages in English and French, and the
// makers' contact card and address, which the build sets.
#pragma once

#include <QString>

namespace vx {

QString creditsText(); // the same in both languages
int shippedGrids(int level); // grids in the level's table as the game ships it
QString rulesText(bool english);
QString gameInfoText(bool english);
QString contactEmail();
QString contactCard(); // one line per part of the card

} // namespace vx
