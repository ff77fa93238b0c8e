// The intro window: opened disabled at start-up and from Help > About, closed by its own timer.
#include "windows/side/FormAbout.h"

#include "platform/Art.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "logic/texts/IntroPace.h"
#include "platform/Memory.h"
#include "platform/Palette.h"
#include "platform/Sound.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "logic/texts/HelpTexts.h"
#include "logic/texts/Intro.h"
#include "logic/texts/WindowTexts.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace vx {

namespace {

// Where the intro lies relative to the main window's top-left corner: Frame1's top + 1700
// down, Frame2's left + 30 across.
constexpr int kBelowMainTop = 1080 + 1700;
constexpr int kRightOfMainLeft = 960 + 30;

// Half a second into the intro both windows have drawn themselves: the scratch pictures of
// their first drawing are freed by then and can go back to the system.
constexpr int16_t kStartUpDoneTick = 30;

// How far the halo reaches beyond the letters, in pixels: its blur radius.
constexpr int kHaloReach = 6;

} // namespace

FormAbout::FormAbout(MainWindow& main, Calls calls)
    : SideWindow(main, dialogWindowFlags(), {.parksFocus = true}), calls_(std::move(calls)) {
    setWindowTitle(fromUtf8(windowText(WindowText::AboutCaption, main.language())));
    setWindowIcon(main.widget().windowIcon());
    setClientTwips(3765, 4350);

    Label1 = new QLabel(fromUtf8(creditsText()), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(displayFont(18));
    setFore(Label1, kBrightGreen);
    Label1->setGeometry(pxRect(40, 4000, 3675, 6000));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label keeps the credits' text, face and place; the window draws them from a picture
    // of it made once, as laying out and blurring the letters at every step of the scroll
    // would cost far more than the scroll itself.
    Label1->setVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kIntroTickMs);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may stretch each step by up to a twentieth
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Timer1->start();
    placeOverBoard(); // placed before it first shows, so it never flashes elsewhere
    RaiseWindow(this);
    setLabelTop(kIntroTextStart);
    setEnabled(false);
}

void FormAbout::placeOverBoard() {
    // Frame to frame: the intro's corner lies that far from the main window's corner (at start-up
    // the main window may not have its frame yet, so the window manager places this one's).
    move(px(main_.leftTwips() + kRightOfMainLeft), px(main_.topTwips() + kBelowMainTop));
}

void FormAbout::setLabelTop(int twips) {
    const QRect before = creditsRect();
    labelTop_ = twips;
    Label1->move(Label1->x(), px(twips));
    update(before.united(creditsRect()));
}

QRect FormAbout::creditsRect() const {
    return Label1->geometry().adjusted(-kHaloReach, -kHaloReach, kHaloReach, kHaloReach);
}

const QPixmap& FormAbout::credits() {
    const qreal dpr = devicePixelRatioF();
    if (credits_.isNull() || credits_.devicePixelRatio() != dpr) {
        const QSize size = creditsRect().size();
        QPixmap letters(size * dpr);
        letters.setDevicePixelRatio(dpr);
        letters.fill(Qt::transparent);
        {
            QPainter p(&letters);
            Label1->render(&p, QPoint(kHaloReach, kHaloReach), QRegion(), QWidget::DrawChildren);
        }
        // A dark halo keeps the green letters readable where they cross the silver of the emblem.
        QGraphicsScene scene;
        QGraphicsPixmapItem* item = scene.addPixmap(letters);
        auto* halo = new QGraphicsDropShadowEffect;
        halo->setColor(kBlack);
        halo->setOffset(0, 0);
        halo->setBlurRadius(kHaloReach);
        item->setGraphicsEffect(halo);
        credits_ = QPixmap(size * dpr);
        credits_.setDevicePixelRatio(dpr);
        credits_.fill(Qt::transparent);
        QPainter p(&credits_);
        scene.render(&p, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return credits_;
}

void FormAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBlack);
    Art::get().emblem.draw(p, QPoint(0, 0));
    p.drawPixmap(creditsRect().topLeft(), credits());
}

void FormAbout::Timer1_Timer() {
    // While the sound plays the scroll stands still: a tick that slips in meanwhile is dropped.
    if (soundPlaying_ || isUnloading()) return;
    switch (calls_.tick()) {
    case IntroTick::Close:
        CloseAbout();
        return;
    case IntroTick::PlaySound:
        if (!playSound()) return;
        break;
    case IntroTick::Scroll:
        if (calls_.ticks() == kStartUpDoneTick) releaseFreedMemory();
        break;
    }
    setLabelTop(scrollIntroText(labelTop_));
}

bool FormAbout::playSound() {
    const QPointer<FormAbout> self(this);
    const bool running = Timer1->isActive();
    Timer1->stop();
    soundPlaying_ = true;
    PlayWave(main_.services().sound, calls_.soundPath); // its result does not matter: the intro goes on either way
    if (!self) return false;
    soundPlaying_ = false;
    if (running && !isUnloading()) Timer1->start();
    return !isUnloading();
}

void FormAbout::closeEvent(QCloseEvent* event) {
    // Disabled, as at start-up, the window takes no input, its close box included; it closes
    // by itself (Unload does not come this way).
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void FormAbout::CloseAbout() { Unload(); }

// Before the main window has its input back: the scroll stops and the count starts again.
void FormAbout::closing() {
    Timer1->stop();
    calls_.closed();
}

} // namespace vx
