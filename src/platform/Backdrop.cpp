// The clouds behind the main window's controls.
#include "platform/Backdrop.h"

#include "platform/Art.h"

#include <QPainter>

namespace vx {

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 64, 0));
    Art::get().clouds.draw(p, QPoint(0, 0));
}

} // namespace vx
