// The main window: title, flags, motif frame, board, points and clock, and every menu.
// A view of the game object: its handlers call Play, and after every event it handles one render
// sets every enabled state it shows, and whether the clock's timer runs, from the game.
#pragma once

#include "logic/game/Play.h"
#include "logic/texts/Captions.h"
#include "platform/Services.h"
#include "platform/SideWindow.h"
#include "windows/main/BoardKeys.h"
#include "windows/main/FormStartParts.h"

#include <QMainWindow>

#include <optional>

namespace vx {

namespace test {
struct WindowAccess;
}

class FormStart : public QMainWindow, public MainWindow, public BoardWindow, private FormStartParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    FormStart(Play& play, Services& services);
    ~FormStart() override;

    // Start-up: run once after construction.
    void Form_Load();

    // The game, to read: the windows change it only through its operations, in their handlers.
    const Play& play() const override { return play_; }

    // ---- what the side windows use (see platform/SideWindow.h)
    QWidget& widget() override { return *this; }
    // ---- what the board's keys use (see BoardKeys.h)
    FormStartParts& parts() override { return *this; }
    Services& services() override { return services_; }
    Lang language() const override { return play_.language(); }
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
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_QueryUnload();
    void MnuExitItem_Click();
    void Cell_Click(int k) override;
    void Cell_DragDrop(int k, int button) override;
    void MnuPaternItem_Click();
    void ComMotif_Click(int i);
    void MnuLevelItem_Click(int level); // MnuLevel1Item_Click ... MnuLevel4Item_Click
    void LoadLevel(int level);
    void Timer1_Timer();
    void MnuCheatItem_Click();
    void Solution_Click() override;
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

    Play& play_;
    Services& services_;
    bool ending_ = false;
};

template <class F, class Make>
F& FormStart::openSide(FormSlot<F>& slot, Side side, Make make) {
    const bool fresh = !slot.loaded();
    F& window = slot.use(make);
    if (fresh) play_.openSide(side);
    render();
    return window;
}

} // namespace vx
