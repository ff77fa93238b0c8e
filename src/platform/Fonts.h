// The game's two faces: a blackletter display face for titles and a plain sans for the rest.
#pragma once

#include <QFont>

namespace vx {

QFont displayFont(double points, bool italic = false);
QFont sansFont(double points, bool bold = false);

} // namespace vx
