// The desktop's style, with the menu bar's overflow arrow made when it is first drawn.
#include "platform/AppStyle.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <functional>

namespace vx {

namespace {

// An icon made the first time something asks for its pixels.
class IconOnDemand final : public QIconEngine {
public:
    explicit IconOnDemand(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    bool isNull() override { return made().isNull(); }
    QString key() const override { return QStringLiteral("IconOnDemand"); }
    QIconEngine* clone() const override { return new IconOnDemand(*this); }

private:
    const QIcon& made() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

class DesktopStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The arrow points away from the text: it depends on the direction of the moment.
        const Qt::LayoutDirection direction =
            option ? option->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        const QPointer<QStyle> base = baseStyle(); // gone with this style, should the game change it
        return QIcon(new IconOnDemand([base, icon, direction] {
            if (!base) return QIcon();
            QStyleOption facing;
            facing.direction = direction;
            return base->standardIcon(icon, &facing, nullptr);
        }));
    }
};

} // namespace

QStyle* useDesktopStyle() {
    // The proxy takes the style Qt made for the desktop as its base, and owns it from then on.
    auto* style = new DesktopStyle(QApplication::style());
    QApplication::setStyle(style);
    return style;
}

} // namespace vx
