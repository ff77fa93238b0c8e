// The grid editor in the main window: Create, Save to a level, Abort, and the way back.
#include "board/BoardKeys.h"
#include "board/FormStart.h"
#include "editor/Editor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace vx {

namespace {
const QColor kGreyedOut(192, 192, 192);
const QColor kClockOrange(255, 128, 0);
} // namespace

void FormStart::MnuCreateItem_Click() {
    // The editor is not entered during a game, even through the shortcut.
    if (!menuEnabled(MnuPatern)) return;
    boardKeys->newBoard();
    MnuStopItem->setEnabled(true);
    setMenuEnabled(MnuSaveItem, true);
    Board& b = s_.board;
    for (int i = 0; i < kCells; ++i) {
        b.setPicture(i, b.usePatPicture);
        b.Tag[i] = "5";
        b.PlayerGrid[i] = kEmpty;
    }
    syncBoard();
    s_.GridLoaded = kFalse;
    setFrame1Enabled(true);
    s_.GridSaved = kFalse;
    Motif[4]->setBackColor(kGreyedOut);
    Solution->setBackColor(kGreyedOut);
    Motif[4]->setEnabled(false);
    Solution->setEnabled(false);
    setMenuEnabled(FileMenu, false);
    setPointsText(QStringLiteral("000"));
    setTimeText(QStringLiteral("00:00:00"));
    MnuCreateItem->setEnabled(false);
}

void FormStart::MnuLev_Click(int level) {
    if (menuEnabled(FileMenu)) return; // the editor is not running
    if (!AppendGrid(s_, level)) {
        // The table could not be written: keep the drawing so the player can mend the data
        // directory and save again.
        s_.GridSaved = kFalse;
        showMessage(english(s_) ? QStringLiteral("The grid could not be saved: the data file cannot be written.")
                                : QStringLiteral("La grille n'a pu \u00eatre enregistr\u00e9e : le fichier de "
                                                 "donn\u00e9es ne peut \u00eatre \u00e9crit."));
        return;
    }
    if (s_.GridSaved == kTrue) {
        setFrame1Enabled(false);
        s_.GridSaved = kFalse;
    } else {
        showMessage(QString::fromStdString(s_.SavePrompt));
    }
    MnuCreateItem->setEnabled(true);
    EndEditor();
    MnuStopItem->setEnabled(false);
    setMenuEnabled(MnuSaveItem, false);
}

void FormStart::MnuStopItem_Click() {
    MnuCreateItem->setEnabled(true);
    MnuStopItem->setEnabled(false);
    setMenuEnabled(MnuSaveItem, false);
    EndEditor();
}

void FormStart::EndEditor() {
    setMenuEnabled(FileMenu, true);
    const QColor back = Temps->palette().color(QPalette::Window);
    Motif[4]->setBackColor(back.isValid() ? back : kClockOrange);
    Solution->setBackColor(back.isValid() ? back : kClockOrange);
    Motif[4]->setEnabled(true);
    Solution->setEnabled(true);
    setFrame1Enabled(false);
    s_.board.reset();
    syncBoard();
    boardKeys->endBoard();
}

} // namespace vx
