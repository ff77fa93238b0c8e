// The grid editor in the main window: Create, Save to a level, Abort, and the way back.
#include "windows/main/BoardKeys.h"
#include "windows/main/FormStart.h"


namespace vx {

void FormStart::MnuCreateItem_Click() {
    if (!play_.create()) return; // never during a game, even through the shortcut
    boardKeys->newBoard();
    render();
}

void FormStart::MnuLev_Click(int level) {
    const Play::Outcome out = play_.saveGrid(level);
    if (!out.ran) return; // the editor is not running
    if (!out.message.empty()) showMessage(out.message);
    EndEditor();
}

void FormStart::MnuStopItem_Click() {
    if (play_.abort()) EndEditor();
}

// The board and the menus after a save or Abort: as between games, or still editing when the
// table could not be written.
void FormStart::EndEditor() { render(); }

} // namespace vx
