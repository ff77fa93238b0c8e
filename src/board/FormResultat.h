// The score sheet: the four rows of a game and its total, built afresh for every game.
#pragma once

#include "platform/Form.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace vx {

class FormStart;

class FormResultat : public Form {
    Q_OBJECT
public:
    explicit FormResultat(FormStart& main); // its Form_Load: places and fills the sheet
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
