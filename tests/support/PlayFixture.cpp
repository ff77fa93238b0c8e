/*
 * Sets up the two fixtures: one points the game at a fresh temporary folder whose four level
 * tables each hold one grid, and one hides a grid on a board with no files behind it.
 */
#include "PlayFixture.h"

namespace vx::test {

PlayOnTables::PlayOnTables(const Cells& cells) {
    std::string folder = dir.path();
    folder.pop_back(); // the data folder is named without its closing separator
    play.chooseDataPath(folder);
    for (int n = 1; n <= 4; ++n) dir.write(gridFileName(n), gridTable({gridRecord(cells)}));
}

Bytes PlayOnTables::tables() const {
    Bytes all;
    for (int n = 1; n <= 4; ++n) {
        const Bytes t = dir.read(gridFileName(n));
        all.insert(all.end(), t.begin(), t.end());
    }
    return all;
}

bool PlayOnTables::startGame(int level) {
    // A level whose grid fails to load returns false before its message is dismissed.
    if (!play.startLevel(level).loaded) return false;
    play.levelMessageDismissed();
    return true;
}

PlayWithGrid::PlayWithGrid(const Cells& cells) {
    board.setCurrentTile(1);
    board.reset();
    loadHidden(board, gridRecord(cells));
    PlayAccess::gridLoaded(s) = kTrue;
}

} // namespace vx::test
