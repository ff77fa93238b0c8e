// The help window: a bar of three buttons over a page area that shows the rules, where the
// game comes from, or the makers' contact card with a button that starts an e-mail.
#pragma once

#include "platform/SideWindow.h"

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QScrollBar;

namespace vx {

class Announcer;
class GraphicButton;
class PictureBox;
struct Services;

namespace test {
struct WindowAccess;
}

// The window's controls: only the window and the window tests' support reach them.
struct FormHelpParts {
    QFrame* Frame1 = nullptr;
    GraphicButton* Author = nullptr;
    GraphicButton* GameInfo = nullptr;
    GraphicButton* Rules = nullptr;
    PictureBox* PictureKey = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::array<QLabel*, 2> LabelHelp{};   // rules: 0 English, 1 French
    std::array<QLabel*, 2> LabelPatern{}; // where the game comes from: 0 English, 1 French
    GraphicButton* Command1 = nullptr;
    QLabel* LabelAuteur = nullptr;
};

class FormHelp : public SideWindow, private FormHelpParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    explicit FormHelp(MainWindow& main); // its Form_Load

    void Rules_Click();
    void GameInfo_Click();
    void Author_Click();
    void VScroll1_Change();
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int page() const; // the label index of the current language
    // The long page the scroll bar moves: -1 for the one shown last, 0 for the other.
    int16_t RulesShown = 0;
    int16_t InfoShown = 0;
    Announcer* announcer_ = nullptr; // reads a page as it is chosen
};

} // namespace vx
