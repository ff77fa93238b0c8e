// Keyboard play and the screen reader's view of the main window: the key preview that turns
// board keys into the same handlers a drop, a click on a cell or on the bulb runs, the cursor
// frame over the board, and the accessible names, descriptions and events of the controls.
#pragma once

#include "board/BoardCursor.h"

#include <QObject>
#include <QString>

#include <array>

namespace vx {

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

    const BoardCursor& cursor() const { return cursor_; }

protected:
    // Key preview: a board key pressed in any control of the main window comes here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCursor();
    void drawFrame();
    void focusCell();
    void nameCells(bool announce);

    FormStart& m_;
    BoardCursor cursor_;
    std::array<QString, 36> texts_;
};

} // namespace vx
