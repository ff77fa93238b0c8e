// The numbers by which the board names its pictures, and by which the art finds them.
// Plain C++.
#pragma once

namespace vx {

// Pictures that can be painted over a cell: motif 0..3, the hint (4), the cross.
constexpr int kHintPicture = 4;
constexpr int kCrossPicture = 5;
// The background tiles 0..4, or none.
constexpr int kTiles = 5;
constexpr int kNoTile = -1;

} // namespace vx
