// The client area of the main window and of the windows that borrow its picture: dark olive
// under the stormy clouds, drawn unscaled from the top left.
#pragma once

#include <QWidget>

namespace vx {

class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx
