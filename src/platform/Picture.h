// A picture of the game: an SVG icon rendered crisp at the screen's pixel ratio, or a texture.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <QList>

#include <map>
#include <memory>

class QPainter;

namespace vx {

class Picture {
public:
    Picture() = default;
    // An SVG drawn at `logical` pixels; a texture (PNG) at its own pixel size. Either comes from
    // the pictures baked into the program when it has them (platform/Baked.h), else from the file.
    static Picture fromSvg(const QString& path, QSize logical);
    static Picture fromImage(const QString& path);

    bool isNull() const { return !d_; }
    QSize size() const;
    // Draws the picture unscaled (in logical pixels) with its top-left corner at `at`.
    void draw(QPainter& painter, QPoint at) const;
    // Draws a texture stretched to a rectangle (the score sheet's wood).
    void drawStretched(QPainter& painter, const QRect& rect) const;
    QPixmap pixmap(qreal dpr = 1.0) const;
    // Whether the picture at this pixel ratio comes ready-made from the build. An SVG at another
    // ratio is drawn through Qt's SVG image plugin; without it, its baked picture is scaled.
    bool isBaked(qreal dpr = 1.0) const;

    struct Data;

private:
    std::shared_ptr<Data> d_;
};

// Whether Qt's SVG image plugin loads: the icons need it on a screen scaled to a ratio other than 1.
bool svgPluginLoads();

// What the game prints at start when one of the screens (their pixel ratios) needs the SVG image
// plugin and it does not load: what is missing, which package brings it, and what the player sees
// meanwhile. Empty when nothing is missing.
QString missingSvgPluginNote(const QList<qreal>& screenRatios);

} // namespace vx
