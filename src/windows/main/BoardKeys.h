// Keyboard play and the screen reader's view of the main window: the key preview that turns
// board keys into the same handlers a drop, a click on a cell or on the bulb runs, the cursor
// frame over the board, and the accessible names, descriptions and events of the controls. What
// a name or a line says comes from the game (logic/game/Speech.h); this only hands it on.
#pragma once

#include "logic/rules/BoardCursor.h"

#include <QObject>
#include <QWidget>
#include <QString>

#include <string>

namespace vx {

class Announcer;
class Play;
struct FormStartParts;

// What the board's keys need of the main window: the window, its controls to name and frame, the
// game to read, and the handlers a key stands for.
class BoardWindow {
public:
    virtual QWidget& widget() = 0;
    virtual FormStartParts& parts() = 0;
    virtual const Play& play() const = 0;
    virtual void Form_KeyDown(int keyCode, int shift) = 0; // the key preview's handler
    virtual void Cell_Click(int k) = 0;
    virtual void Cell_DragDrop(int k, int button) = 0;
    virtual void Solution_Click() = 0;

protected:
    ~BoardWindow() = default;
};

class BoardKeys : public QObject {
    Q_OBJECT
public:
    explicit BoardKeys(BoardWindow& main);

    // A board key of the main window (from Form_KeyDown): acted on, or refused aloud.
    void keyDown(int keyCode, int shift);

    // A new board (a level start, the editor opening): the cursor back on cell 0, not drawn.
    void newBoard();
    // The main window shows the game anew: once a game or the editor is over, the frame goes;
    // each cell and counter whose name changed tells its new one.
    void phaseShown();
    // The language switched: every name and description in the new language.
    void languageChanged();
    // The points or the clock show something new.
    void countersChanged();

    // Says a line once the main window is active again (right away if it is), after what the
    // reader says of the window's focus: the name window's Save confirms so.
    void sayWhenActive(const QString& line);

    const BoardCursor& cursor() const { return cursor_; }

protected:
    // Key preview: a board key pressed in any control of the main window comes here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawFrame();
    // The reader's focus on the cursor's cell; `first` when it enters the board there.
    void focusCell(bool first);
    void nameCells();
    void say(const std::string& line);
    void sayPending();

    BoardWindow& main_;
    FormStartParts& parts_;
    BoardCursor cursor_;
    Announcer* announcer_ = nullptr;
    QString pending_;
};

} // namespace vx
