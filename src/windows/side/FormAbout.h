// The intro and credits window: an emblem with the credits scrolling up over it, and the
// sound that plays once per run.
#pragma once

#include "platform/SideWindow.h"
#include "logic/texts/Intro.h"

#include <QPixmap>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

namespace vx {

namespace test {
struct WindowAccess;
}

// The window's timer and credits label: only the window and the window tests' support reach them.
struct FormAboutParts {
    QTimer* Timer1 = nullptr;
    QLabel* Label1 = nullptr;
};

class FormAbout : public SideWindow, private FormAboutParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    // What the window asks of the game: the intro's count of ticks lives there, as the sound
    // plays once per run.
    struct Calls {
        std::function<IntroTick()> tick;   // counts one tick of the scroll and says what follows
        std::function<int16_t()> ticks;    // the ticks counted since it opened
        std::function<void()> closed;      // the intro closed
        QString soundPath;
    };
    FormAbout(MainWindow& main, Calls calls); // its Form_Load
    void Timer1_Timer();
    void CloseAbout();
    // Over the board: below the motif frame, just inside the board's frame.
    void placeOverBoard();

protected:
    void closing() override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the credits are drawn, halo included, in the window's pixels.
    QRect creditsRect() const;
    void setLabelTop(int twips);
    const QPixmap& credits(); // made on first use at the window's pixel ratio
    bool playSound(); // false when the window went away meanwhile

    Calls calls_;
    int labelTop_ = 4000;
    bool soundPlaying_ = false;
    QPixmap credits_;
};

} // namespace vx
