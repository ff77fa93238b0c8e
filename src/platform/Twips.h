// Twips, the unit every place and size of a window is given in: 15 to a logical pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vx {

constexpr int kTwipsPerPixel = 15;

// Nearest logical pixel, halves away from zero.
constexpr int px(int twips) {
    return twips >= 0 ? (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                      : -((-2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect pxRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize pxSize(int width, int height) { return QSize(px(width), px(height)); }
inline QPoint pxPoint(int left, int top) { return QPoint(px(left), px(top)); }

} // namespace vx
