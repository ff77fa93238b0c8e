// Font choice with fallbacks, so the game still starts when a face is missing.
#include "platform/Fonts.h"

#include <QStringList>

namespace vx {

QFont displayFont(double points, bool italic) {
    QFont f;
    f.setFamilies({QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("Blankenburg"),
                   QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    f.setPointSizeF(points);
    f.setItalic(italic);
    return f;
}

QFont sansFont(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace vx
