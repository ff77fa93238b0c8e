// Pictures: SVGs rendered per device pixel ratio and cached; textures scaled smoothly on HiDPI.
#include "platform/Picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace vx {

struct Picture::Data {
    QSize logical;
    std::unique_ptr<QSvgRenderer> svg;
    QImage texture;
    mutable std::map<int, QPixmap> cache; // keyed by dpr * 100
};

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
    QImage img(path);
    if (img.isNull()) return {};
    auto d = std::make_shared<Data>();
    d->logical = img.size();
    d->texture = std::move(img);
    Picture p;
    p.d_ = std::move(d);
    return p;
}

QSize Picture::size() const { return d_ ? d_->logical : QSize(); }

QPixmap Picture::pixmap(qreal dpr) const {
    if (!d_) return {};
    const int key = static_cast<int>(std::lround(dpr * 100));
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
        pm = QPixmap::fromImage(img);
    } else if (std::abs(dpr - 1.0) < 0.01) {
        pm = QPixmap::fromImage(d_->texture);
    } else {
        pm = QPixmap::fromImage(d_->texture.scaled(std::lround(d_->logical.width() * dpr),
                                                   std::lround(d_->logical.height() * dpr),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    pm.setDevicePixelRatio(dpr);
    d_->cache.emplace(key, pm);
    return pm;
}


void Picture::draw(QPainter& painter, QPoint at) const {
    if (!d_) return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(at, pixmap(dpr));
}

void Picture::drawStretched(QPainter& painter, const QRect& rect) const {
    if (!d_) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (d_->svg)
        d_->svg->render(&painter, QRectF(rect));
    else
        painter.drawImage(rect, d_->texture);
    painter.restore();
}

} // namespace vx
