// Picture boxes and graphical buttons.
#include "platform/Controls.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace vx {

// Writes the process id as a qint64 and then the index as a qint16, ten bytes in all;
// buttonIndexOf reads them back in that order.
QMimeData* makeButtonMime(int index, qint64 pid) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << pid << static_cast<qint16>(index);
    auto* mime = new QMimeData;
    mime->setData(kButtonMime, bytes);
    return mime;
}

// Gives -1 for no data, another format, data too short for both values, an index outside 0..4 or
// another process's id.
int buttonIndexOf(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(kButtonMime)) return -1;
    QByteArray bytes = mime->data(kButtonMime);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    qint64 pid = 0;
    qint16 index = -1;
    in >> pid >> index;
    if (in.status() != QDataStream::Ok || index < 0 || index > 4) return -1;
    // A button dragged out of another copy of the game is not one of ours.
    if (pid != QCoreApplication::applicationPid()) return -1;
    return index;
}

// setColor without a group sets every colour group. Autofill is needed for the widget to paint its
// Window colour behind its contents.
void setBack(QWidget* w, const QColor& back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Button, back);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void setFore(QWidget* w, const QColor& fore) {
    QPalette pal = w->palette();
    // The Disabled group is set too, so a disabled widget keeps this text colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::WindowText, fore);
        pal.setColor(group, QPalette::Text, fore);
        pal.setColor(group, QPalette::ButtonText, fore);
    }
    w->setPalette(pal);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The content is compared whole, overlay list included, so setting the same content again costs no
// repaint.
void PictureBox::setContent(const PictureContent& content) {
    if (content == content_) return;
    content_ = content;
    update();
}

void PictureBox::setDropTarget(bool on, std::function<bool(int)> accepts) {
    setAcceptDrops(on);
    accepts_ = std::move(accepts);
}

// Drag enter, drag move and drop all use this one test, so with the same payload and filter a drop
// is taken exactly when the hover was accepted.
int PictureBox::acceptedIndex(const QMimeData* mime) const {
    const int index = buttonIndexOf(mime);
    if (index < 0 || (accepts_ && !accepts_(index))) return -1;
    return index;
}

void PictureBox::setCursorFrame(bool on) {
    if (on == cursorFrame_) return;
    cursorFrame_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An invalid back colour, as a default PictureContent has, falls back to the palette's Window
    // colour. The box paints opaque, so the whole rect is filled every time.
    p.fillRect(rect(), content_.back.isValid() ? content_.back : palette().color(QPalette::Window));
    if (content_.picture) content_.picture->draw(p, QPoint(0, 0));
    // Null overlay entries are skipped. Each overlay goes at the paint offset, while the main
    // picture sits at the top left.
    for (const Picture* over : content_.painted)
        if (over) over->draw(p, offset_);
    if (cursorFrame_) {
        // For a 40 by 40 box, r is 39 by 39 from (0,0). The strips cover rows 0-1 and 37-38 and
        // columns 0-1 and 37-38, leaving row and column 39 to the neighbours that overlap them.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        const int w = kCursorFrameWidth;
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), kCursorFrame);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), kCursorFrame);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), kCursorFrame);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), kCursorFrame);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click needs the left button pressed here and released inside the box. pressed_ is cleared on
// every release, so a release that follows no press here never clicks.
void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && event->button() == Qt::LeftButton && inside) emit clicked();
    pressed_ = false;
}

// Accepting on move as well as on enter keeps the drop allowed while the cursor moves over the
// box; a refused payload leaves the event ignored.
void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptedIndex(event->mimeData()) >= 0) event->acceptProposedAction();
}

void PictureBox::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptedIndex(event->mimeData()) >= 0) event->acceptProposedAction();
}

void PictureBox::dropEvent(QDropEvent* event) {
    const int index = acceptedIndex(event->mimeData());
    if (index < 0) return;
    event->acceptProposedAction();
    emit dropped(index);
}

GraphicButton::GraphicButton(QWidget* parent) : QAbstractButton(parent) {
    // The button takes the focus from the keyboard only, not from a click.
    setFocusPolicy(Qt::TabFocus);
}

void GraphicButton::setPicture(const Picture* picture) {
    picture_ = picture;
    update();
}

void GraphicButton::setBackColor(const QColor& c) {
    back_ = c;
    update();
}

QSize GraphicButton::sizeHint() const { return QSize(41, 41); }

void GraphicButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, back_);
    // A raised bevel, sunk while pressed; light from the top left.
    const QColor light = back_.lighter(150), dark = back_.darker(200), edge = kButtonEdge;
    // While the button is pressed the light and dark sides swap, so it looks sunk.
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    // The dark edge as four one-pixel strips: a translucent outline drawn as a rectangle
    // would wake Qt's drawing thread pool at the first drawing.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
    // The side strips start one pixel down and are two pixels shorter, so no corner pixel gets the
    // translucent edge twice.
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), edge);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), edge);

    const QString caption = text();
    const int shift = down ? 1 : 0;
    // A disabled button draws its picture and caption at 45 percent opacity; the focus dots set
    // the opacity back to full.
    if (!isEnabled()) p.setOpacity(0.45);
    if (picture_) {
        const QSize s = picture_->size();
        QPoint at;
        if (caption.isEmpty()) {
            // With a 41 by 41 button and a 32 by 32 picture, at is (4,4), and (5,5) while pressed.
            at = QPoint((r.width() - s.width()) / 2, (r.height() - s.height()) / 2);
        } else {
            // Picture at the left edge, centred from top to bottom; the caption is centred in the
            // room to its right.
            at = QPoint(4, (r.height() - s.height()) / 2);
        }
        picture_->draw(p, at + QPoint(shift, shift));
    }
    if (!caption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::ButtonText));
        // The caption's room starts after the picture's width plus a 4-pixel margin, 36 pixels in
        // for a 32-pixel picture. It moves by the same one-pixel shift while pressed.
        QRect tr = r.adjusted(picture_ ? picture_->size().width() + 4 : 0, 0, 0, 0).translated(shift, shift);
        p.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
    if (hasFocus()) {
        p.setOpacity(1.0);
        QPen dots(kFocusDots);
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        // With a one-pixel pen, drawRect covers one more pixel to the right and below. Hence 3 and
        // -4 give a dotted frame three pixels in on every side.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void GraphicButton::mousePressEvent(QMouseEvent* event) {
    // In drag mode a left press only records where it happened and arms the drag. The base class
    // never sees it, so the button does not go down and its release does not click it.
    if (dragIndex_ >= 0 && event->button() == Qt::LeftButton) {
        pressPos_ = event->position().toPoint();
        dragArmed_ = true;
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void GraphicButton::mouseMoveEvent(QMouseEvent* event) {
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    // Until the press has moved the platform's drag distance (as a Manhattan length), nothing
    // happens, so a small jitter starts no drag.
    if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    // The drag is disarmed before it starts, so one press starts at most one drag.
    dragArmed_ = false;
    auto* drag = new QDrag(this);
    drag->setMimeData(makeButtonMime(dragIndex_));
    if (picture_) {
        QPixmap pm = picture_->pixmap(devicePixelRatioF());
        drag->setPixmap(pm);
        // The pixmap is made at the widget's device pixel ratio, and the hot spot is the middle of
        // the picture's size.
        drag->setHotSpot(QPoint(picture_->size().width() / 2, picture_->size().height() / 2));
    }
    // Copy and move are offered, with copy as the default; exec returns once the drag is dropped
    // or cancelled.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

} // namespace vx
