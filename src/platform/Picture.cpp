// Pictures: SVGs rendered per device pixel ratio and cached; textures scaled smoothly on HiDPI.
// What the windows draw at the usual ratio was baked into the program when it was built; the
// rest is made from the resources when first drawn.
#include "platform/Picture.h"

#include "platform/Baked.h"

#include <QImageReader>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vx {

struct Picture::Data {
    QSize logical;
    QString path;
    bool svg = false;
    std::map<int, QImage> baked; // an SVG: its baked renderings, keyed by dpr * 100
    QImage bakedTexture;         // a texture: its baked pixels
    mutable QImage decoded;
    // A texture's whole picture: its baked pixels, or decoded from the file for the occasion.
    QImage whole() const { return bakedTexture.isNull() ? QImage(path) : bakedTexture; }
    // The same, kept once made.
    const QImage& texture() const {
        if (decoded.isNull()) decoded = whole();
        return decoded;
    }
    mutable std::map<int, QPixmap> cache; // keyed by dpr * 100
    mutable std::map<int, QPixmap> parts; // textures: the top-left part windows have shown so far
};

namespace {

// Qt's raster engine hands a drawing of many spans (rows, times the pieces of each row that a
// window's children leave visible) to its thread pool; for a backdrop, starting and waiting for
// those threads costs a window's first drawing more than the copy itself. Bands of 8 rows stay
// under that.
constexpr int kBandRows = 8;

int dprKey(qreal dpr) { return static_cast<int>(std::lround(dpr * 100)); }

QSize scaled(QSize logical, qreal dpr) {
    return {static_cast<int>(std::lround(logical.width() * dpr)), static_cast<int>(std::lround(logical.height() * dpr))};
}

// An SVG at a size nothing baked: through Qt's SVG image plugin, which is loaded only then and
// draws what the baker draws (antialiased, over transparency, premultiplied).
QImage renderSvg(const QString& path, QSize pixels) {
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    QImage img = reader.read();
    if (!img.isNull() && img.format() != QImage::Format_ARGB32_Premultiplied)
        img.convertTo(QImage::Format_ARGB32_Premultiplied);
    return img;
}

// An SVG at a ratio nothing was baked for, when Qt's SVG image plugin is missing: the baked
// picture nearest above the size (else the largest), scaled smoothly. Blurred, but never blank.
QImage scaledFromBaked(const std::map<int, QImage>& baked, QSize pixels) {
    const QImage* best = nullptr;
    for (const auto& entry : baked) {
        const QImage& image = entry.second;
        const bool fits = image.width() >= pixels.width();
        const bool bestFits = best && best->width() >= pixels.width();
        if (!best || (fits && (!bestFits || image.width() < best->width())) ||
            (!fits && !bestFits && image.width() > best->width()))
            best = &image;
    }
    if (!best) return {};
    return best->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The top-left part of a texture, `size` logical pixels. A texture that was not baked is decoded
// for the occasion: the whole picture is not kept.
QPixmap texturePart(const Picture::Data& d, QSize size, qreal dpr) {
    const QImage whole = d.whole();
    const QImage source = std::abs(dpr - 1.0) < 0.01
                              ? whole
                              : whole.scaled(scaled(d.logical, dpr), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap part = QPixmap::fromImage(source.copy(QRect(QPoint(0, 0), scaled(size, dpr))));
    part.setDevicePixelRatio(dpr);
    return part;
}

} // namespace

Picture Picture::fromSvg(const QString& path, QSize logical) {
    auto d = std::make_shared<Data>();
    d->svg = true;
    d->path = path;
    d->logical = logical;
    for (const BakedPicture& b : bakedPictures()) {
        if (b.logical > 0 && b.logical == logical.width() && b.logical == logical.height() &&
            path == QLatin1String(b.key))
            d->baked.emplace(b.scale100, b.image());
    }
    if (d->baked.empty() && !QImageReader(path, "svg").canRead()) return {};
    Picture p;
    p.d_ = std::move(d);
    return p;
}

Picture Picture::fromImage(const QString& path) {
    auto d = std::make_shared<Data>();
    d->path = path;
    for (const BakedPicture& b : bakedPictures()) {
        if (b.logical == 0 && path == QLatin1String(b.key)) {
            d->bakedTexture = b.image();
            d->logical = d->bakedTexture.size();
            break;
        }
    }
    if (d->bakedTexture.isNull()) {
        // Only the header is read here: the pixels wait until the picture is drawn.
        QImageReader reader(path);
        d->logical = reader.size();
        if (!reader.canRead() || d->logical.isEmpty()) return {};
    }
    Picture p;
    p.d_ = std::move(d);
    return p;
}

QSize Picture::size() const { return d_ ? d_->logical : QSize(); }

bool Picture::isBaked(qreal dpr) const {
    if (!d_) return false;
    return d_->svg ? d_->baked.count(dprKey(dpr)) > 0 : !d_->bakedTexture.isNull();
}

QPixmap Picture::pixmap(qreal dpr) const {
    if (!d_) return {};
    const int key = dprKey(dpr);
    auto it = d_->cache.find(key);
    if (it != d_->cache.end()) return it->second;
    QPixmap pm;
    if (d_->svg) {
        const auto baked = d_->baked.find(key);
        if (baked != d_->baked.end()) {
            pm = QPixmap::fromImage(baked->second);
        } else {
            const QSize pixels = scaled(d_->logical, dpr);
            QImage img = renderSvg(d_->path, pixels);
            if (img.isNull()) img = scaledFromBaked(d_->baked, pixels);
            pm = QPixmap::fromImage(img);
        }
    } else if (std::abs(dpr - 1.0) < 0.01) {
        pm = QPixmap::fromImage(d_->texture());
    } else {
        pm = QPixmap::fromImage(d_->texture().scaled(scaled(d_->logical, dpr), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation));
    }
    pm.setDevicePixelRatio(dpr);
    d_->cache.emplace(key, pm);
    return pm;
}

void Picture::draw(QPainter& painter, QPoint at) const {
    if (!d_) return;
    const QPaintDevice* device = painter.device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    if (d_->svg || !device || !painter.transform().isIdentity()) {
        painter.drawPixmap(at, pixmap(dpr));
        return;
    }
    // A baked texture is drawn straight from the program's bytes, only as far as the window
    // shows it: nothing to decode, convert or keep first.
    if (!d_->bakedTexture.isNull() && std::abs(dpr - 1.0) < 0.01) {
        QRect shown = QRect(at, d_->logical).intersected(QRect(0, 0, device->width(), device->height()));
        if (painter.hasClipping()) shown &= painter.clipBoundingRect().toAlignedRect();
        if (shown.isEmpty()) return;
        for (int y = shown.top(); y <= shown.bottom(); y += kBandRows) {
            const QRect band(shown.left(), y, shown.width(), std::min(kBandRows, shown.bottom() + 1 - y));
            painter.drawImage(band.topLeft(), d_->bakedTexture, band.translated(-at));
        }
        return;
    }
    // A backdrop texture is larger than the windows it fills: only the part a window shows is
    // made ready to draw, so that a small window does not hold the whole picture in memory.
    const QSize shown = QSize(device->width() - at.x(), device->height() - at.y()).boundedTo(d_->logical);
    if (shown.isEmpty()) return;
    QPixmap& part = d_->parts[dprKey(dpr)];
    const QSize have = part.isNull() ? QSize(0, 0) : (QSizeF(part.size()) / part.devicePixelRatio()).toSize();
    if (have.width() < shown.width() || have.height() < shown.height()) {
        part = texturePart(*d_, have.expandedTo(shown), dpr);
    }
    painter.drawPixmap(at, part);
}

void Picture::drawStretched(QPainter& painter, const QRect& rect) const {
    if (!d_) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, d_->texture());
    painter.restore();
}

bool svgPluginLoads() { return QImageReader::supportedImageFormats().contains("svg"); }

QString missingSvgPluginNote(const QList<qreal>& screenRatios) {
    QStringList scaledRatios;
    for (qreal r : screenRatios)
        if (dprKey(r) != 100) scaledRatios << QString::number(r);
    if (scaledRatios.isEmpty() || svgPluginLoads()) return {};
    return QStringLiteral(
               "Vornix: Qt's SVG image plugin is missing, and a screen is scaled %1 times: the icons are "
               "the pictures made for a plain screen, scaled and less sharp. Install the package "
               "qt6-svg-plugins (Debian 13 and later) or libqt6svg6 (Debian 12) to draw them sharp.")
        .arg(scaledRatios.join(QStringLiteral(", ")));
}

} // namespace vx
