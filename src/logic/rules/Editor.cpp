// AppendGrid: the completeness check, then the append.
#include "logic/rules/Editor.h"

namespace vx {

GridAppend AppendGrid(const std::array<int16_t, kCells>& cells, const std::string& dataPath, int level,
                      GridRecord& buffer) {
    // Every cell is checked before the level, so a grid with an empty cell reports Incomplete even
    // for a level outside 1..4.
    for (int16_t c : cells)
        if (c == kEmpty) return GridAppend::Incomplete;
    if (level < 1 || level > 4) return GridAppend::NotWritten;
    switch (appendGridFile(dataPath + gridFileName(level), cells, buffer)) {
    case TableAppend::Appended: return GridAppend::Appended;
    case TableAppend::Full: return GridAppend::LevelFull;
    // A failed write falls through to NotWritten, as a level out of range does.
    case TableAppend::Failed: break;
    }
    return GridAppend::NotWritten;
}

} // namespace vx
