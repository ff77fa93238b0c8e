// The top-ten list of one level, opened from File > Score; it pauses the clock while open.
#pragma once

#include "platform/SideWindow.h"

class QFrame;
class QLabel;
class QListWidget;

namespace vx {

class FormScore : public SideWindow {
    Q_OBJECT
public:
    explicit FormScore(MainWindow& main); // its Form_Load
    // Appends a line to List1.
    void addLine(const QString& line);

    QLabel* Label1 = nullptr;
    QFrame* Frame1 = nullptr;
    QListWidget* List1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx
