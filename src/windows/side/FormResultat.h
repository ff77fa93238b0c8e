// The score sheet: the four rows of a game and its total, as the game scored them.
#pragma once

#include "logic/files/Lang.h"
#include "platform/SideWindow.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace vx {

class Play;

namespace test {
struct WindowAccess;
}

// The sheet's labels and boxes: only the sheet and the window tests' support reach them.
struct FormResultatParts {
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QLineEdit *TextHint = nullptr, *TotHint = nullptr, *TextErreur = nullptr, *TotFaux = nullptr;
    QLineEdit *TextJuste = nullptr, *TotJuste = nullptr, *TextPenality = nullptr, *TotPenality = nullptr;
    QLineEdit* FinalTotal = nullptr;
};

class FormResultat : public SideWindow, private FormResultatParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    // Its Form_Load: places the sheet and shows the game's numbers. The bulb has stopped the
    // clock already, so the sheet leaves it alone; the main window redraws the board itself as
    // the sheet closes.
    // The numbers are the game's sheet, the one the bulb scored; `closed` runs the main window's
    // steps once the sheet has closed.
    FormResultat(MainWindow& main, const Play& play, std::function<void()> closed);
    void setFrenchRowLabels();


protected:
    // The sheet's close: the marks, the top-ten check and maybe the name window, in the main window.
    void closed() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The boxes tell a screen reader their row, in the language of the row labels.
    void nameBoxes(Lang lang);

    const Play& play_;
    std::function<void()> closed_;
};

} // namespace vx
