// AppendGrid: the completeness check, then the append.
#include "editor/Editor.h"

namespace vx {

namespace {
// The value an undrawn cell holds; the editor fills every cell with it when Create starts a
// drawing.
constexpr int16_t kEmptyCell = 5;
}

GridAppend AppendGrid(const std::array<int16_t, 36>& cells, const std::string& dataPath, int level,
                      GridRecord& buffer) {
    // Completeness is checked first, so an undrawn cell answers Incomplete even for a level
    // outside 1..4.
    for (int16_t c : cells)
        if (c == kEmptyCell) return GridAppend::Incomplete;
    // A level outside 1..4 has no table and answers NotWritten.
    if (level < 1 || level > 4) return GridAppend::NotWritten;
    return appendGridFile(dataPath + gridFileName(level), cells, buffer) ? GridAppend::Appended
                                                                           : GridAppend::NotWritten;
}

} // namespace vx
