// The top-ten list of one level, opened from File > Score; it pauses the clock while open.
#pragma once

#include "platform/SideWindow.h"

class QFrame;
class QLabel;
class QListWidget;

namespace vx {

namespace test {
struct WindowAccess;
}

// The list's controls: only the window and the window tests' support reach them.
struct FormScoreParts {
    QLabel* Label1 = nullptr;
    QFrame* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
};

class FormScore : public SideWindow, private FormScoreParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    explicit FormScore(MainWindow& main); // its Form_Load
    // Appends a line to List1.
    void addLine(const QString& line);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx
