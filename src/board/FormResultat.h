// The score sheet: the four rows of a game and its total, as the game scored them.
#pragma once

#include "board/Game.h"
#include "platform/SideWindow.h"

#include "platform/Lang.h"

class QLabel;
class QLineEdit;

namespace vx {

class FormStart;

class FormResultat : public SideWindow {
    Q_OBJECT
public:
    // Its Form_Load: places the sheet and shows the game's numbers. The bulb has stopped the
    // clock already, so the sheet leaves it alone; the main window redraws the board itself as
    // the sheet closes.
    FormResultat(FormStart& main, const ScoreSheet& sheet);
    void setFrenchRowLabels();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLineEdit *TextHint, *TotHint, *TextErreur, *TotFaux, *TextJuste, *TotJuste, *TextPenality, *TotPenality,
        *FinalTotal;

protected:
    // The sheet's close: the marks, the top-ten check and maybe the name window, in the main window.
    void closed() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The boxes tell a screen reader their row, in the language of the row labels.
    void nameBoxes(Lang lang);

    FormStart& start_;
};

} // namespace vx
