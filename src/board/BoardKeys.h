// Keyboard play and the screen reader's view of the main window: the key preview that turns
// board keys into the same handlers a drop, a click on a cell or on the bulb runs, the cursor
// frame over the board, and the accessible names, descriptions and events of the controls.
#pragma once

#include "board/BoardCursor.h"

#include <QObject>
#include <QString>

#include <array>
#include <string_view>

namespace vx {

class Announcer;
class FormStart;

class BoardKeys : public QObject {
    Q_OBJECT
public:
    explicit BoardKeys(FormStart& main);

    // A key of the main window (from Form_KeyDown); true when it is a board key, acted on or
    // refused, so that nothing else takes it.
    bool keyDown(int keyCode, int shift);

    // A new board (a level start, the editor opening): the cursor back on cell 0, not drawn.
    void newBoard();
    // The main window shows the game's phase anew: once a game or the editor is over, the frame
    // goes; the points and the clock may show something new.
    void phaseShown();
    // The cells were mirrored from the model: each changed cell tells its new text.
    void boardChanged();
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
    void showCursor();
    void drawFrame();
    void focusCell();
    void nameCells();
    void say(std::string_view line);
    // What a board key did to the cursor's cell, from its text before: the cell as it is now,
    // with the points after a hint, or why a hinted cell kept its motif.
    void sayCell(const QString& before, BoardAction action);
    void sayCounters();
    void sayPending();

    FormStart& m_;
    BoardCursor cursor_;
    std::array<QString, 36> texts_;
    Announcer* announcer_ = nullptr;
    bool entered_ = false; // the board's description has been said since the cursor came in
    bool scored_ = false;  // the bulb has scored the board on show
    QString pending_;
};

} // namespace vx
