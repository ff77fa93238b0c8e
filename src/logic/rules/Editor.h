// The grid editor's rule that needs no window: a grid is saved only when every cell is drawn.
#pragma once

#include "logic/files/GridTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace vx {

enum class GridAppend {
    Incomplete, // a cell is empty: nothing was written
    Appended,   // the grid went to the end of the level's table as a new unplayed grid
    LevelFull,  // the level's table holds all the grids it can count: nothing was written
    NotWritten, // the grid was whole but the table could not be written
};

// AppendGrid: the completeness check (cells 0..35, the first empty one stops it), then the
// append to the level's table in dataPath through that level's buffer.
GridAppend AppendGrid(const std::array<int16_t, kCells>& cells, const std::string& dataPath, int level,
                      GridRecord& buffer);

} // namespace vx
