// A game in the main window: the level commands, the clock, drops, the reveal, the bulb and the
// close of its score sheet. Each handler calls the game and shows what it answers.
#include "windows/main/BoardKeys.h"
#include "windows/side/FormResultat.h"
#include "windows/main/FormStart.h"

#include <QLabel>
#include <QTimer>

namespace vx {

void FormStart::MnuLevelItem_Click(int level) { LoadLevel(level); }

void FormStart::LoadLevel(int level) {
    const Play::LevelStart start = play_.startLevel(level);
    if (!start.ran) return;
    boardKeys->newBoard();
    // The clock stands still while the message is read: as between games when the grid did not
    // load, else for the grid the message names.
    render();
    showMessage(start.message);
    if (!start.loaded) return;
    play_.levelMessageDismissed();
    // The clock starts afresh, so the first tick of the game comes a second after the message.
    render();
}

void FormStart::Timer1_Timer() {
    if (play_.tick()) parkFocus();
    render();
}

void FormStart::Cell_DragDrop(int k, int button) {
    parkFocus();
    play_.drop(k, button);
    render();
}

void FormStart::MnuCheatItem_Click() {
    const Play::Outcome out = play_.reveal();
    if (!out.message.empty()) showMessage(out.message);
}

void FormStart::Solution_Click() {
    if (!play_.bulb()) return;
    FormResultat& shown = openSide(formResultat, Side::Sheet,
                                   [this] { return new FormResultat(*this, play_, [this] { CloseResults(); }); });
    if (!english(play_)) shown.setFrenchRowLabels();
    shown.open(); // the player closes it with the keyboard as well
}

// The score sheet has closed and given the main window its input back.
void FormStart::CloseResults() {
    const Play::SheetClose close = play_.closeSheet();
    if (!close.ran) return;
    Refresh();
    render();
    if (close.offerName) ShowNameWindow();
}

} // namespace vx
