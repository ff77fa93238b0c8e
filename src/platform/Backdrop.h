// The client area of the main window and of the windows that borrow its picture: dark olive
// under the stormy clouds, drawn unscaled from the top left.
#pragma once

#include <QWidget>

class QPainter;

namespace vx {

// Paints the backdrop over a window's whole client area; the side windows that show it paint
// themselves with it.
void paintBackdrop(QPainter& p, const QRect& area);

class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx
