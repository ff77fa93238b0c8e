// The main window: title, flags, motif frame, board, points and clock, and every menu.
// A view of the game object: its handlers call Play, and after every event it handles one render
// sets every enabled state it shows, and whether the clock's timer runs, from the game.
#pragma once

#include "logic/game/Play.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/SideWindow.h"
#include "logic/texts/Captions.h"

#include <QMainWindow>

#include <array>
#include <optional>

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

namespace test {
struct WindowAccess;
}

// The main window's controls, menus and side windows. They are FormStart's own: only the
// window, its keyboard and screen reader layer (BoardKeys) and the window tests' support
// (test::WindowAccess) reach them.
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

class FormStart : public QMainWindow, public MainWindow, private FormStartParts {
    Q_OBJECT
    friend class BoardKeys;
    friend struct test::WindowAccess;

public:
    FormStart(Play& play, Services& services);
    ~FormStart() override;

    // Start-up: run once after construction.
    void Form_Load();

    // The game, to read: the windows change it only through its operations, in their handlers.
    const Play& play() const { return s_; }

    // ---- what the side windows use (see platform/SideWindow.h)
    QWidget& widget() override { return *this; }
    Services& services() override { return services_; }
    Lang language() const override { return s_.language(); }
    void sideWindowClosed(SideWindow& window) override;
    void RedrawBoard() override;       // redraw all 36 cells from the model, then repaint them
    void Refresh() override;           // repaint the window at once
    void parkFocus() override;         // keep the keyboard focus on the French flag
    void showMessage(const QString& text) override;
    // Outer geometry in twips, as windows placed relative to this one need it.
    int leftTwips() const override;
    int topTwips() const override;

    // ---- the main window's own
    // Shows the game, after every event: the board's cells, the enabled states of the window, its
    // menus and items, the motif frame and the buttons, whether the clock's timer runs, the
    // counters, and what the screen reader is told of them. Nothing else sets them.
    void render();
    void showMessage(const std::string& utf8);

    // ---- handlers
    void Form_KeyDown(int keyCode, int shift);
    void Form_QueryUnload();
    void MnuExitItem_Click();
    void Cell_Click(int k);
    void Cell_DragDrop(int k, int button);
    void MnuPaternItem_Click();
    void ComMotif_Click(int i);
    void MnuLevelItem_Click(int level); // MnuLevel1Item_Click ... MnuLevel4Item_Click
    void LoadLevel(int level);
    void Timer1_Timer();
    void MnuCheatItem_Click();
    void Solution_Click();
    // Top ten (FormStartTopTen.cpp)
    void MnuLItem_Click(int level); // MnuL1Item_Click ... MnuL4Item_Click
    // Closing the score sheet: the marks, the top-ten check and the name window.
    void CloseResults();
    void ShowNameWindow();
    // Grid editor (FormStartEditor.cpp)
    void MnuCreateItem_Click();
    void MnuLev_Click(int level); // MnuLev1_Click ... MnuLev4_Click
    void MnuStopItem_Click();
    void EndEditor();
    // Configuration (FormStartConfig.cpp)
    void ReadConfig();   // start-up: Config.Dat, StartPath, DataPath, a saved French
    void ApplyTile();    // start-up: the saved tile into UsePat
    void MnuSaveOptItem_Click();
    // Languages (FormStartLanguage.cpp)
    void SetFrench();
    void SetEnglish();
    void French_Click();
    void English_Click();
    // Side windows (FormStartSideWindows.cpp)
    void OpenIntroAtStartup();
    void MnuAboutItem_Click();
    void MnuHowItem_Click();

signals:
    // The program ends: File > Exit or the close box.
    void ended();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Every caption and screen reader text in the language the game has just taken.
    void showLanguage(Lang lang);
    void buildControls();
    // The cells as the game's board shows them: a part of render().
    void showBoard();
    void buildMenus();
    QAction* addItem(QMenu* menu, MenuItem item, const QKeySequence& key, Command command,
                     void (FormStart::*handler)());
    template <class F>
    QAction* addItem(QMenu* menu, MenuItem item, const QKeySequence& key, Command command, F handler);
    // Opens a side window through its slot (a fresh one unless it is loaded) and tells the game.
    template <class F, class Make>
    F& openSide(FormSlot<F>& slot, Side side, Make make);
    // Which side window the game knows this one as: each kind has its own slot.
    std::optional<Side> sideOf(const SideWindow& window) const;

    Play& s_;
    Services& services_;
    bool ending_ = false;
};

template <class F, class Make>
F& FormStart::openSide(FormSlot<F>& slot, Side side, Make make) {
    const bool fresh = !slot.loaded();
    F& window = slot.use(make);
    if (fresh) s_.openSide(side);
    render();
    return window;
}

} // namespace vx
