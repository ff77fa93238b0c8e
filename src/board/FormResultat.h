// The score sheet: the four rows of a game and its total, as the game scored them.
#pragma once

#include "board/Game.h"
#include "platform/Form.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace vx {

class FormStart;

class FormResultat : public Form {
    Q_OBJECT
public:
    // Its Form_Load: places the sheet and shows the game's numbers.
    FormResultat(FormStart& main, const ScoreSheet& sheet);
    void setFrenchRowLabels();
    void CloseResults();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLineEdit *TextHint, *TotHint, *TextErreur, *TotFaux, *TextJuste, *TotJuste, *TextPenality, *TotPenality,
        *FinalTotal;

protected:
    void Form_QueryUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The boxes tell a screen reader their row, in the language of the row labels.
    void nameBoxes(int16_t langEnglish);

    FormStart& main_;
};

} // namespace vx
