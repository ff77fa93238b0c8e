// The clouds behind the main window's controls.
#include "platform/Backdrop.h"

#include "platform/Art.h"
#include "platform/Palette.h"

#include <QPainter>

namespace vx {

void paintBackdrop(QPainter& p, const QRect& area) {
    p.fillRect(area, kOlive);
    Art::get().clouds.draw(p, area.topLeft());
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackdrop(p, rect());
}

} // namespace vx
