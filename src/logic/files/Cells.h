// The 36 cells of a grid and the states a cell of the player grid takes besides the motifs 0..3:
// the board plays them, the editor saves them and the grid tables store them.
#pragma once

#include <cstdint>

namespace vx {

constexpr int kCells = 36;

constexpr int16_t kHinted = 4; // a hint showed the hidden motif
constexpr int16_t kEmpty = 5;  // nothing placed yet
constexpr int16_t kWrong = 7;  // scored wrong by the bulb

} // namespace vx
