// The main window's controls, menus and side windows, apart from the window's class so that the
// board's keys can reach them without knowing the window.
#pragma once

#include "logic/files/Cells.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;

namespace vx {

class BoardKeys;
class FormResultat;
class FormScore;
class FormWin;
class FormOption;
class FormAbout;
class FormHelp;

// The main window's controls, menus and side windows. They are FormStart's own: only the
// window, its keyboard and screen reader layer (BoardKeys, through BoardWindow::parts) and the
// window tests' support (test::WindowAccess) reach them.
struct FormStartParts {
    // Controls, named as the game names them.
    QLabel* Label1 = nullptr;
    PictureBox* French = nullptr;
    PictureBox* English = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<GraphicButton*, 5> Motif{};
    GraphicButton* Solution = nullptr;
    QFrame* Frame2 = nullptr;
    std::array<PictureBox*, kCells> Cell{};
    std::array<GraphicButton*, 5> ComMotif{};
    QLabel* PointS = nullptr;
    QLabel* Temps = nullptr;
    QTimer* Timer1 = nullptr;
    // Keyboard play and the screen reader's texts.
    BoardKeys* boardKeys = nullptr;

    // Menus.
    QMenu* FileMenu = nullptr;
    QMenu* MnuNew = nullptr;
    std::array<QAction*, 4> MnuLevelItem{};
    QMenu* MnuScoreItem = nullptr;
    std::array<QAction*, 4> MnuLItem{};
    QAction* MnuExitItem = nullptr;
    QMenu* MnuPatern = nullptr;
    QAction* MnuCreateItem = nullptr;
    QMenu* MnuSaveItem = nullptr;
    std::array<QAction*, 4> MnuLev{};
    QAction* MnuStopItem = nullptr;
    QMenu* MnuOption = nullptr;
    QAction* MnuPaternItem = nullptr;
    QAction* MnuCheatItem = nullptr;
    QAction* MnuSaveOptItem = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* MnuHowItem = nullptr;
    QAction* MnuAboutItem = nullptr;

    // Side windows.
    FormSlot<FormResultat> formResultat;
    FormSlot<FormScore> formScore;
    FormSlot<FormWin> formWin;
    FormSlot<FormOption> formOption;
    FormSlot<FormAbout> formAbout;
    FormSlot<FormHelp> formHelp;
};

} // namespace vx
