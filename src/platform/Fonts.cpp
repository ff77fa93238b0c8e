// Font choice with fallbacks, so the game still starts when a face is missing.
#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace vx {

QFont displayFont(double points, bool italic) {
    QFont f;
    // A bold textura whose capital V reads as a V at every size the game uses.
    f.setFamilies({QStringLiteral("Gamaliel"), QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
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

QFont fitWidth(QFont font, const QString& text, int room, double floorPoints) {
    while (font.pointSizeF() > floorPoints && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace vx
