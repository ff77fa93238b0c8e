// A game in the main window: the level commands, the clock, drops, the reveal, the bulb and the
// close of its score sheet. Each handler calls the game and shows what it answers.
#include "board/BoardKeys.h"
#include "board/FormResultat.h"
#include "board/FormStart.h"

#include <QLabel>
#include <QTimer>

namespace vx {

void FormStart::MnuLevelItem_Click(int level) { LoadLevel(level); }

void FormStart::LoadLevel(int level) {
    const Play::LevelStart start = s_.startLevel(level);
    if (!start.ran) return;
    boardKeys->newBoard();
    if (!start.loaded) {
        showMessage(start.message);
        applyPhase(); // as between games
        return;
    }
    applyPhase();
    syncBoard();
    showMessage(start.message);
    s_.levelMessageDismissed();
    // The clock starts afresh, so the first tick of the game comes a second after the message.
    Timer1->stop();
    if (s_.clockOn()) Timer1->start();
}

void FormStart::Timer1_Timer() {
    if (!s_.tick()) return;
    parkFocus();
    Temps->setText(QString::fromStdString(s_.timeShown()));
    boardKeys->countersChanged();
}

void FormStart::Cell_DragDrop(int k, int button) {
    parkFocus();
    if (!s_.drop(k, button)) return;
    PointS->setText(QString::fromStdString(s_.pointsShown()));
    syncBoard();
}

void FormStart::MnuCheatItem_Click() {
    const Play::Outcome out = s_.reveal();
    if (!out.message.empty()) {
        showMessage(out.message);
        return;
    }
    syncBoard();
}

void FormStart::Solution_Click() {
    const std::optional<ScoreSheet> sheet = s_.bulb();
    if (!sheet) return;
    Timer1->stop();
    applyPhase();
    FormResultat& shown = formResultat.use([this, &sheet] { return new FormResultat(*this, *sheet); });
    if (!english(s_)) shown.setFrenchRowLabels();
    shown.open(); // the player closes it with the keyboard as well
}

// The score sheet has closed and given the main window its input back.
void FormStart::CloseResults() {
    const Play::SheetClose close = s_.closeSheet();
    if (!close.ran) return;
    Refresh();
    syncBoard();
    applyPhase();
    if (close.offerName) ShowNameWindow();
}

} // namespace vx
