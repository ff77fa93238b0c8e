// The side windows' one way of closing over the main window. What a side window does to the
// main window while it is open (its input, the clock) is the game's to decide: the main window
// tells the game when one opens, and closing, exactly once whether the title bar or the code
// closes the window, tells the main window, unloads the window and redraws the board.
#pragma once

#include "platform/Form.h"
#include "logic/files/Lang.h"

#include <QString>

namespace vx {

struct Services;
class SideWindow;

// What a side window needs of the main window; the main window implements it.
class MainWindow {
public:
    virtual QWidget& widget() = 0;
    // A side window is closing: the game gives back what it took (the main window's input, the
    // clock), and the main window shows it.
    virtual void sideWindowClosed(SideWindow& window) = 0;
    virtual void Refresh() = 0;           // repaint the main window at once
    virtual void RedrawBoard() = 0;       // redraw the 36 cells from the game
    virtual void parkFocus() = 0;         // the keyboard focus back on the French flag
    virtual void showMessage(const QString& text) = 0;
    virtual Lang language() const = 0;
    virtual Services& services() = 0;
    // The main window's outer top-left corner, in twips.
    virtual int leftTwips() const = 0;
    virtual int topTwips() const = 0;

protected:
    ~MainWindow() = default;
};

// What a side window does to the main window besides the common steps.
struct SideRules {
    bool parksFocus = false;  // closing parks the keyboard focus on the French flag
    bool redrawsBoard = true; // closing repaints the main window and redraws the board
};

class SideWindow : public Form {
    Q_OBJECT
public:
    SideWindow(MainWindow& main, Qt::WindowFlags flags, SideRules rules = {});

    // Raised over the main window, shown and given the keyboard.
    void open();

    // A line said once, as an announcement, when the window is first active: after the reader
    // has had the window and its focus (see Announcer::windowTextsAnnounced). Set before open();
    // a later call before then replaces it.
    void sayOnOpening(const QString& line);

protected:
    // The window's own closing steps, before the main window has its input back.
    virtual void closing() {}
    // After the common steps, with the window hidden.
    virtual void closed() {}
    // The close request: runs once per unload (see Form).
    void Form_QueryUnload() final;
    // Escape, from whichever control has the keyboard, closes the window as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

    MainWindow& main_;

private:
    SideRules rules_;
    QString openingLine_;
};

} // namespace vx
