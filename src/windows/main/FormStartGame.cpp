// A game in the main window: the level commands, the clock, drops, the reveal, the bulb and the
// close of its score sheet. Each handler calls the game and shows what it answers.
#include "windows/main/BoardKeys.h"
#include "windows/main/FormResultat.h"
#include "windows/main/FormStart.h"

#include <QLabel>
#include <QTimer>

namespace vx {

void FormStart::MnuLevelItem_Click(int level) { LoadLevel(level); }

void FormStart::LoadLevel(int level) {
    const Play::LevelStart start = s_.startLevel(level);
    if (!start.ran) return;
    boardKeys->newBoard();
    // The clock stands still while the message is read: as between games when the grid did not
    // load, else for the grid the message names.
    render();
    if (start.loaded) syncBoard();
    showMessage(start.message);
    if (!start.loaded) return;
    s_.levelMessageDismissed();
    // The clock starts afresh, so the first tick of the game comes a second after the message.
    render();
}

void FormStart::Timer1_Timer() {
    if (s_.tick()) {
        parkFocus();
        boardKeys->countersChanged();
    }
    render();
}

void FormStart::Cell_DragDrop(int k, int button) {
    parkFocus();
    if (s_.drop(k, button)) syncBoard();
    render();
}

void FormStart::MnuCheatItem_Click() {
    const Play::Outcome out = s_.reveal();
    if (!out.message.empty())
        showMessage(out.message);
    else
        syncBoard();
}

void FormStart::Solution_Click() {
    const std::optional<ScoreSheet> sheet = s_.bulb();
    if (!sheet) return;
    FormResultat& shown =
        openSide(formResultat, Side::Sheet, [this, &sheet] { return new FormResultat(*this, *sheet); });
    if (!english(s_)) shown.setFrenchRowLabels();
    shown.open(); // the player closes it with the keyboard as well
}

// The score sheet has closed and given the main window its input back.
void FormStart::CloseResults() {
    const Play::SheetClose close = s_.closeSheet();
    if (!close.ran) return;
    Refresh();
    syncBoard();
    render();
    if (close.offerName) ShowNameWindow();
}

} // namespace vx
