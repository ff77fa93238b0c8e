// The game's two faces: a blackletter display face for titles and a plain sans for the rest.
#pragma once

#include <QFont>

namespace vx {

QFont displayFont(double points, bool italic = false);
QFont sansFont(double points, bool bold = false);
// The font, given up half a point at a time (down to `floorPoints`) until `text` fits `room` pixels.
QFont fitWidth(QFont font, const QString& text, int room, double floorPoints = 8);

} // namespace vx
