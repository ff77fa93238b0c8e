// A game in the main window: the level commands, the level load, the clock, drops, the reveal
// and the bulb.
#include "board/BoardKeys.h"
#include "board/FormResultat.h"
#include "board/FormStart.h"

#include "platform/Numbers.h"

#include <QLabel>
#include <QTimer>

namespace vx {

void FormStart::MnuLevelItem_Click(int level) {
    boardKeys->newBoard();
    setFrame1Enabled(true);
    setMenuEnabled(MnuPatern, false);
    setMenuEnabled(MnuOption, false);
    LoadLevel(level);
}

void FormStart::LoadLevel(int level) {
    Counters& c = s_.game;
    c.PenaltyMinutes = c.HintCount = c.RightCount = c.WrongCount = 0;
    c.CurrentLevel = static_cast<int16_t>(level);

    GridRecord& buffer = s_.gridBuffer[static_cast<size_t>(level - 1)];
    const GridLoad load = loadGridFile(s_.DataPath + gridFileName(level), buffer);
    if (!load.ok) {
        showMessage(english(s_) ? QStringLiteral("Program unable to find the data file.")
                                : QStringLiteral("Le programme ne peut trouver le fichier de donn\u00e9es."));
        setMenuEnabled(MnuOption, true);
        setMenuEnabled(MnuPatern, true);
        setFrame1Enabled(false);
        return;
    }
    loadHidden(s_.board, buffer);
    setPointsText(QStringLiteral("000"));
    setTimeText(QStringLiteral("00:00:00"));
    c.Score = 0;
    for (int k = 0; k < kCells; ++k) s_.board.setPicture(k, s_.board.usePatPicture);
    syncBoard();
    c.Seconds = c.Hours = c.Minutes = 0;
    s_.GridLoaded = kTrue;

    // A clock still running from an abandoned game does not count while the player reads
    // which grid comes next: its ticks are dropped until the box is dismissed.
    levelMessageOpen_ = true;
    showMessage(QStringLiteral(" playing Pattern %1 of %2").arg(load.k).arg(load.count));
    levelMessageOpen_ = false;
    setClockOn(true);
}

void FormStart::Timer1_Timer() {
    if (levelMessageOpen_) return;
    clockTick(s_.game);
    parkFocus();
    setTimeText(QString::fromStdString(clockText(s_.game)));
}

void FormStart::Cell_DragDrop(int k, int button) {
    parkFocus();
    dropOnCell(s_.board, s_.game, k, button);
    if (button == kHintPicture) setPointsText(QString::number(s_.game.Score));
    syncBoard();
}

void FormStart::MnuCheatItem_Click() {
    if (!reveal(s_)) {
        showMessage(QStringLiteral("No Grid Loaded !!"));
        return;
    }
    syncBoard();
}

void FormStart::Solution_Click() {
    boardKeys->endBoard();
    setClockOn(false);
    setFrame1Enabled(false);
    scoreBoard(s_.board, s_.game);
    setPointsText(QString::number(s_.game.Score));
    setEnabled(false);
    FormResultat& sheet = formResultat.use([this] { return new FormResultat(*this); });
    RaiseWindow(&sheet);
    if (!english(s_)) sheet.setFrenchRowLabels();
    sheet.show();
}

} // namespace vx
