// The controls the game's windows are built from: a picture box that can have pictures painted
// over it, and a graphical button that can be dragged under its own picture.
#pragma once

#include "platform/Palette.h"
#include "platform/Picture.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <functional>

class QMimeData;

namespace vx {

// Private drag payload: the process that started the drag and the dragged button's array index.
inline constexpr const char* kButtonMime = "application/x-vornix-button";
QMimeData* makeButtonMime(int index, qint64 pid = QCoreApplication::applicationPid());
// The index carried by a drag of a game button of this process, or -1 when the data is not ours.
int buttonIndexOf(const QMimeData* mime);

// What a picture box shows: its picture (top-left, unscaled) on its back colour, and the
// pictures painted over it, each at the paint offset.
struct PictureContent {
    const Picture* picture = nullptr;
    QColor back;
    QVector<const Picture*> painted;
    bool operator==(const PictureContent& o) const {
        return picture == o.picture && back == o.back && painted == o.painted;
    }
};

// The keyboard cursor's frame (kCursorFrame) is two pixels wide.
constexpr int kCursorFrameWidth = 2;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setContent(const PictureContent& content); // repaints only when it changed
    const PictureContent& content() const { return content_; }
    void setPaintOffset(QPoint offset) { offset_ = offset; }
    // Drops of game buttons are taken only when this is on, and then only the buttons that
    // `accepts` lets through (all when it is empty).
    void setDropTarget(bool on, std::function<bool(int buttonIndex)> accepts = {});
    // The keyboard cursor's frame, drawn over everything else (kCursorFrame, two pixels wide,
    // inside the part of the box that its right and lower neighbours do not overlap).
    void setCursorFrame(bool on);
    bool hasCursorFrame() const { return cursorFrame_; }

signals:
    void clicked();
    void dropped(int buttonIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int acceptedIndex(const QMimeData* mime) const;

    PictureContent content_;
    std::function<bool(int)> accepts_;
    QPoint offset_;
    bool pressed_ = false;
    bool cursorFrame_ = false;
};

class GraphicButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GraphicButton(QWidget* parent = nullptr);

    void setPicture(const Picture* picture);
    const Picture* picture() const { return picture_; }
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    // Automatic drag mode: pressing and moving drags the button under its own picture,
    // carrying `index`; -1 turns it off.
    void setDragIndex(int index) { dragIndex_ = index; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const Picture* picture_ = nullptr;
    QColor back_{192, 192, 192};
    int dragIndex_ = -1;
    QPoint pressPos_;
    bool dragArmed_ = false;
};

// Plain colours and frames, without style sheets.
void setBack(QWidget* w, const QColor& back);
void setFore(QWidget* w, const QColor& fore);

} // namespace vx
