// AppendGrid: the completeness check, then the append.
#include "editor/Editor.h"

#include "files/GridTable.h"

namespace vx {

bool AppendGrid(Shared& s, int level) {
    for (int i = 0; i < kCells; ++i) {
        if (s.board.PlayerGrid[i] == kEmpty) {
            s.GridSaved = kFalse;
            return true;
        }
    }
    s.GridSaved = kTrue;
    if (level < 1 || level > 4) return false;
    return appendGridFile(s.DataPath + gridFileName(level), s.board.PlayerGrid,
                          s.gridBuffer[static_cast<size_t>(level - 1)]);
}

} // namespace vx
