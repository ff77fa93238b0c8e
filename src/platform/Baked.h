// The pictures baked into the program when it was built (tools/bake): the textures decoded and
// the SVG icons rendered at the sizes the windows draw them, so that no window decodes a PNG or
// parses an SVG before it shows. Other sizes (a scaled screen) are still rendered from the SVG.
#pragma once

#include <QImage>

#include <span>

namespace vx {

struct BakedPicture {
    const char* key;   // the resource path of its source, ":/icons/motif0.svg"
    int width, height; // pixels
    int logical;       // an SVG: the logical width and height it was rendered for; a texture: 0
    int scale100;      // an SVG: the device pixel ratio it was rendered for, times 100
    int format;        // a QImage::Format
    int bytesPerLine;
    const unsigned char* bits;
    const unsigned* colors; // the colour table of an indexed picture
    int colorCount;

    // The picture over the baked bytes, without a copy.
    QImage image() const {
        QImage img(bits, width, height, bytesPerLine, static_cast<QImage::Format>(format));
        if (colorCount > 0) img.setColorTable(QList<QRgb>(colors, colors + colorCount));
        return img;
    }
};

std::span<const BakedPicture> bakedPictures();

} // namespace vx
