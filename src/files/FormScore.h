// The top-ten list of one level, opened from File > Score; it pauses the clock while open.
#pragma once

#include "platform/Form.h"

#include <cstdint>

class QFrame;
class QLabel;
class QListWidget;

namespace vx {

class FormStart;

class FormScore : public Form {
    Q_OBJECT
public:
    explicit FormScore(FormStart& main); // its Form_Load
    void CloseScores();
    // Appends a line to List1.
    void addLine(const QString& line);

    QLabel* Label1 = nullptr;
    QFrame* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    int16_t TimerWasOn = 0;

protected:
    void Form_QueryUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    FormStart& main_;
};

} // namespace vx
