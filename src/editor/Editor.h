// The grid editor's rule that needs no window: a grid is saved only when every cell is drawn.
#pragma once

#include "board/Game.h"

namespace vx {

// AppendGrid: sets GridSaved (-1 when complete) and, when complete, appends the drawn grid to
// the level's table as a new unplayed grid. Answers whether the file write succeeded (true
// when nothing had to be written).
bool AppendGrid(Shared& s, int level);

} // namespace vx
