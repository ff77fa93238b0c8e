// The intro and credits window: an emblem with the credits scrolling up over it, and the
// sound that plays once per run.
#pragma once

#include "platform/Form.h"

#include <QPixmap>

#include <cstdint>

class QLabel;
class QTimer;

namespace vx {

class FormStart;

class FormAbout : public Form {
    Q_OBJECT
public:
    explicit FormAbout(FormStart& main); // its Form_Load
    void Timer1_Timer();
    void CloseAbout();
    // Over the board: below the motif frame, just inside the board's frame.
    void placeOverBoard();

    int labelTopTwips() const { return labelTop_; }
    // Where the credits are drawn, halo included, in the window's pixels.
    QRect creditsRect() const;

    QTimer* Timer1 = nullptr;
    QLabel* Label1 = nullptr;
    int16_t TimerWasOn = 0;

protected:
    void Form_QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setLabelTop(int twips);
    const QPixmap& credits(); // made on first use at the window's pixel ratio
    bool playSound(); // false when the window went away meanwhile

    FormStart& main_;
    int labelTop_ = 4000;
    bool soundPlaying_ = false;
    QPixmap credits_;
};

} // namespace vx
