// Pictures: SVGs rendered per device pixel ratio and cached; textures scaled smoothly on HiDPI,
// decoded from the resources only when first drawn.
#include "platform/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace vx {

struct Picture::Data {
    QSize logical;
    std::unique_ptr<QSvgRenderer> svg;
    QString texturePath; // empty for an SVG
    mutable QImage decoded;
    const QImage& texture() const {
        if (decoded.isNull()) decoded = QImage(texturePath);
        return decoded;
    }
    mutable std::map<int, QPixmap> cache; // keyed by dpr * 100
    mutable std::map<int, QPixmap> parts; // textures: the top-left part windows have shown so far
};

namespace {

int dprKey(qreal dpr) { return static_cast<int>(std::lround(dpr * 100)); }

// The top-left part of a texture, `size` logical pixels, decoded for the occasion: the whole
// picture is not kept.
QPixmap texturePart(const Picture::Data& d, QSize size, qreal dpr) {
    const QImage whole(d.texturePath);
    const QImage source = std::abs(dpr - 1.0) < 0.01
                              ? whole
                              : whole.scaled(std::lround(d.logical.width() * dpr), std::lround(d.logical.height() * dpr),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap part = QPixmap::fromImage(source.copy(0, 0, std::lround(size.width() * dpr), std::lround(size.height() * dpr)));
    part.setDevicePixelRatio(dpr);
    return part;
}

} // namespace

Picture Picture::fromSvg(const QString& path, QSize logical) {
    auto d = std::make_shared<Data>();
    d->svg = std::make_unique<QSvgRenderer>(path);
    if (!d->svg->isValid()) return {};
    d->logical = logical;
    Picture p;
    p.d_ = std::move(d);
    return p;
}

Picture Picture::fromImage(const QString& path) {
    // Only the header is read here: the pixels wait until the picture is drawn.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty()) return {};
    auto d = std::make_shared<Data>();
    d->logical = size;
    d->texturePath = path;
    Picture p;
    p.d_ = std::move(d);
    return p;
}

QSize Picture::size() const { return d_ ? d_->logical : QSize(); }

QPixmap Picture::pixmap(qreal dpr) const {
    if (!d_) return {};
    const int key = dprKey(dpr);
    auto it = d_->cache.find(key);
    if (it != d_->cache.end()) return it->second;
    QPixmap pm;
    if (d_->svg) {
        QImage img(QSize(std::lround(d_->logical.width() * dpr), std::lround(d_->logical.height() * dpr)),
                   QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        d_->svg->render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
        p.end();
        pm = QPixmap::fromImage(std::move(img)); // converted in place, not copied
    } else if (std::abs(dpr - 1.0) < 0.01) {
        pm = QPixmap::fromImage(d_->texture());
    } else {
        pm = QPixmap::fromImage(d_->texture().scaled(std::lround(d_->logical.width() * dpr),
                                                   std::lround(d_->logical.height() * dpr),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
    if (d_->svg)
        d_->svg->render(&painter, QRectF(rect));
    else
        painter.drawImage(rect, d_->texture());
    painter.restore();
}

} // namespace vx
