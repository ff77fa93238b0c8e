// The intro and credits window: its start-up opening, the scroll and the sound of tick 230,
// its close, and later openings from Help > About.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Art.h"
#include "logic/files/ConfigRecord.h"
#include "logic/texts/IntroPace.h"
#include "platform/Twips.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"
#include "logic/texts/Intro.h"

#include <QAction>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cstdlib>

using namespace vx;
using namespace vx::test;

namespace {

// Notes what the intro looks like while its sound plays, and tries to slip in another tick.
class ProbeSound final : public SoundSeam {
public:
    bool playWave(const QString& path) override {
        played << path;
        if (about) {
            ticksWhilePlaying = shared->introTicks();
            topWhilePlaying = labelTopTwips(*about);
            timerWhilePlaying = parts(*about).Timer1->isActive();
            about->Timer1_Timer();
            ticksAfterNestedTick = shared->introTicks();
        }
        return result;
    }
    QStringList played;
    bool result = true;
    Play* shared = nullptr;
    QPointer<FormAbout> about;
    int ticksWhilePlaying = -1, topWhilePlaying = 0, ticksAfterNestedTick = -1;
    bool timerWhilePlaying = true;
};

void tick(FormAbout* about, int times) {
    for (int i = 0; i < times; ++i) about->Timer1_Timer();
}

// Draws the started main window for the first time, as its exposure does, and runs what waits
// for that drawing; the intro's window, if that opened it. Nothing else of the event loop runs,
// so no tick of the intro's timer comes before the test's own.
FormAbout* drawMainWindow(Harness& h) {
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
    return parts(*h.main).formAbout.get();
}

// Starts the main window with its start-up intro; the intro's window.
FormAbout* startWithIntro(Harness& h) {
    h.launch();
    return drawMainWindow(h);
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The intro has closed: hidden with its timer stopped, the main window usable again, the
// count back at zero and the sound no longer due.
void expectClosed(Harness& h, FormAbout* about) {
    QVERIFY(!parts(*h.main).formAbout.loaded());
    QVERIFY(!about->isVisible());
    QVERIFY(!parts(*about).Timer1->isActive());
    QVERIFY(h.main->isEnabled());
    QCOMPARE(PlayAccess::introSound(h.shared), int16_t(0));
    QCOMPARE(h.shared.introTicks(), int16_t(0));
}

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The intro as it looks with its credits laid out and haloed live, on the emblem: the picture
// every step of the scroll must show.
class LiveCredits final : public QWidget {
public:
    explicit LiveCredits(const QLabel& credits) {
        setFixedSize(pxSize(3765, 4350));
        label = new QLabel(credits.text(), this);
        label->setTextFormat(credits.textFormat());
        label->setWordWrap(credits.wordWrap());
        label->setAlignment(credits.alignment());
        label->setFont(credits.font());
        label->setPalette(credits.palette());
        label->setGeometry(credits.geometry());
        auto* halo = new QGraphicsDropShadowEffect(label);
        halo->setColor(Qt::black);
        halo->setOffset(0, 0);
        halo->setBlurRadius(6);
        label->setGraphicsEffect(halo);
    }
    QImage at(int topTwips) {
        label->move(label->x(), px(topTwips));
        return grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QLabel* label;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        Art::get().emblem.draw(p, QPoint(0, 0));
    }
};

} // namespace

class IntroTest : public QObject {
    Q_OBJECT
private slots:
    void startUpOpensTheIntroOverTheBoardDisabled();
    void firstRunPlaysTheSoundOnceAndGivesTheWindowBack();
    void laterOpeningsStartAfreshWithoutSound();
    void closeBoxClosesAMenuOpeningAtOnce();
    void clockPausesWhileTheIntroIsOpen();
    void timerDrivesTheScroll();
    void creditsHaveLeftTheTopWhenTheyWrap();
    void everyStepShowsTheCreditsAsLaidOutLive();
};

void IntroTest::startUpOpensTheIntroOverTheBoardDisabled() {
    const struct {
        const char* what;
        int16_t configLanguage; // 1: no configuration record
        QString caption;
    } cases[] = {
        {"no configuration", 1, QStringLiteral("About")},
        {"saved English", -1, QStringLiteral("About")},
        {"saved French", 0, QStringLiteral("A Propos")},
    };
    for (const auto& c : cases) {
        Harness h;
        if (c.configLanguage != 1) h.writeConfig({"QWENDO", 1, h.dir.path().toStdString() + "/", c.configLanguage});
        FormStart& m = h.launch();
        // The intro waits for the main window's first drawing, which shows it disabled already.
        QVERIFY2(!parts(m).formAbout.loaded(), c.what);
        QVERIFY2(!m.isEnabled(), c.what);
        QVERIFY(m.isVisible());
        FormAbout* about = drawMainWindow(h);
        QVERIFY2(about, c.what);
        QCOMPARE(about->windowTitle(), c.caption);
        QVERIFY(about->isVisible());
        QVERIFY2(!about->isEnabled(), c.what);
        QVERIFY2(!m.isEnabled(), c.what);
        QCOMPARE(about->pos(), m.frameGeometry().topLeft() + pxPoint(990, 2780));
        QCOMPARE(about->size(), pxSize(3765, 4350));
        QCOMPARE(labelTopTwips(*about), 3600);
        QCOMPARE(parts(*about).Label1->y(), px(3600));
        QVERIFY(parts(*about).Timer1->isActive());
        QCOMPARE(parts(*about).Timer1->interval(), kIntroTickMs);
        QCOMPARE(PlayAccess::introSound(h.shared), int16_t(-1));
        QCOMPARE(h.shared.introTicks(), int16_t(0));
        QVERIFY(parts(m).Frame2->isVisible());

        // Neither window answers while the intro runs.
        QTest::keyClick(&m, Qt::Key_F6);
        QTest::keyClick(&m, Qt::Key_F7);
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!parts(m).formHelp.loaded());
        QVERIFY(!about->close()); // its close box, too
        QCOMPARE(parts(m).formAbout.get(), about);
        QVERIFY(about->isVisible() && !about->isEnabled());
        QVERIFY(!m.isEnabled());
    }
}

void IntroTest::firstRunPlaysTheSoundOnceAndGivesTheWindowBack() {
    Harness h;
    ProbeSound probe;
    probe.shared = &h.shared;
    h.services.sound = &probe;
    QPointer<FormAbout> about = startWithIntro(h);
    FormStart& m = *h.main;
    QVERIFY(about);
    probe.about = about;
    // A motif in the model that the cells do not show yet: the close redraws the board.
    PlayAccess::board(h.shared).PlayerGrid[0] = 2;
    QVERIFY(parts(m).Cell[0]->content().painted.isEmpty());

    tick(about, 229);
    QVERIFY(probe.played.isEmpty());
    tick(about, 1);
    QCOMPARE(probe.played, QStringList{QString::fromStdString(h.shared.startPath()) + QStringLiteral("sound3.wav")});
    QCOMPARE(probe.ticksWhilePlaying, 230);
    QCOMPARE(probe.topWhilePlaying, -2125);
    QVERIFY2(!probe.timerWhilePlaying, "the scroll's timer rests while the sound plays");
    QCOMPARE(probe.ticksAfterNestedTick, 230);
    QVERIFY(parts(*about).Timer1->isActive());
    QCOMPARE(labelTopTwips(*about), -2150);

    tick(about, 19);
    QCOMPARE(labelTopTwips(*about), -2625);
    tick(about, 1);
    QCOMPARE(labelTopTwips(*about), 3600);
    tick(about, 240);
    QCOMPARE(h.shared.introTicks(), int16_t(490));
    QCOMPARE(labelTopTwips(*about), -2400);
    QVERIFY(about->isVisible());
    QVERIFY(!m.isEnabled());

    tick(about, 1);
    expectClosed(h, about);
    QCOMPARE(m.focusWidget(), static_cast<QWidget*>(parts(m).French));
    QCOMPARE(parts(m).Cell[0]->content().painted, QVector<const Picture*>{Art::get().overlay(2)});
    QVERIFY(!parts(m).Timer1->isActive());
    QCOMPARE(probe.played.size(), 1);
    flushDeletes();
    QVERIFY(!about);
}

void IntroTest::laterOpeningsStartAfreshWithoutSound() {
    Harness h;
    tick(startWithIntro(h), 491);
    FormStart& m = *h.main;
    QCOMPARE(h.sound.played.size(), 1);
    flushDeletes();

    for (int opening = 1; opening <= 2; ++opening) {
        parts(m).MnuAboutItem->trigger();
        FormAbout* about = parts(m).formAbout.get();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY2(about->isEnabled(), "a menu opening takes input");
        QVERIFY(!m.isEnabled());
        QCOMPARE(labelTopTwips(*about), 3600);
        QCOMPARE(h.shared.introTicks(), int16_t(0));
        QCOMPARE(about->pos(), m.frameGeometry().topLeft() + pxPoint(990, 2780));
        tick(about, 490);
        QCOMPARE(labelTopTwips(*about), -2400); // no pause at tick 230: the text moved every tick
        QVERIFY(parts(m).formAbout.loaded());
        tick(about, 1);
        QVERIFY(!parts(m).formAbout.loaded());
        QVERIFY(m.isEnabled());
        flushDeletes();
    }
    QCOMPARE(h.sound.played.size(), 1);
}

void IntroTest::closeBoxClosesAMenuOpeningAtOnce() {
    Harness h;
    FormStart& m = h.start();
    PlayAccess::board(h.shared).PlayerGrid[5] = 3;
    parts(m).MnuAboutItem->trigger();
    QPointer<FormAbout> about = parts(m).formAbout.get();
    QVERIFY(about);
    tick(about, 40);
    QCOMPARE(h.shared.introTicks(), int16_t(40));
    QVERIFY(about->close());
    expectClosed(h, about);
    QCOMPARE(parts(m).Cell[5]->content().painted, QVector<const Picture*>{Art::get().overlay(3)});
    QVERIFY(h.sound.played.isEmpty());
    flushDeletes();
    QVERIFY(!about);

    // The next opening is a fresh window; the sound is no longer due.
    parts(m).MnuAboutItem->trigger();
    QVERIFY(parts(m).formAbout.loaded());
    QCOMPARE(labelTopTwips(*parts(m).formAbout.get()), 3600);
    tick(parts(m).formAbout.get(), 491);
    QVERIFY(h.sound.played.isEmpty());
}

void IntroTest::clockPausesWhileTheIntroIsOpen() {
    for (const bool running : {true, false}) {
        for (bool byCloseBox : {false, true}) {
            Harness h;
            FormStart& m = h.start();
            if (running) h.runClock();
            PlayAccess::counters(h.shared).Seconds = 17;
            parts(m).MnuAboutItem->trigger();
            FormAbout* about = parts(m).formAbout.get();
            QVERIFY(about);
            QVERIFY(!parts(m).Timer1->isActive());
            if (byCloseBox)
                about->close();
            else
                tick(about, 491);
            QVERIFY(!parts(m).formAbout.loaded());
            QCOMPARE(parts(m).Timer1->isActive(), running);
            QCOMPARE(PlayAccess::counters(h.shared).Seconds, int16_t(17));
        }
    }
}

void IntroTest::timerDrivesTheScroll() {
    Harness h;
    FormAbout* about = startWithIntro(h);
    QVERIFY(about);
    QTRY_VERIFY(h.shared.introTicks() >= 3);
    QVERIFY(labelTopTwips(*about) < 3600);
}

// The credits must have scrolled out of the top of the window before the label jumps back to
// the bottom; a taller text would stand in mid-window on its last step and vanish at once.
void IntroTest::creditsHaveLeftTheTopWhenTheyWrap() {
    Harness h;
    FormAbout* about = startWithIntro(h);
    QVERIFY(about);
    // The last top the label shows before it wraps.
    int lastTop = kIntroTextStart;
    for (int top = scrollIntroText(lastTop); top < lastTop; top = scrollIntroText(top)) lastTop = top;
    QCOMPARE(lastTop, -2625);
    const int textHeight = twips(parts(*about).Label1->heightForWidth(parts(*about).Label1->width()));
    QVERIFY2(lastTop + textHeight <= 0, qPrintable(QStringLiteral("the credits are %1 twips tall").arg(textHeight)));
    // Still a text worth reading: at least three lines of the display face.
    QVERIFY(textHeight >= 3 * twips(parts(*about).Label1->fontMetrics().height()));
}

void IntroTest::everyStepShowsTheCreditsAsLaidOutLive() {
    Harness h;
    h.start();
    parts(*h.main).MnuAboutItem->trigger();
    FormAbout* about = parts(*h.main).formAbout.get();
    QVERIFY(about);
    parts(*about).Timer1->stop();
    LiveCredits live(*parts(*about).Label1);
    QVERIFY(!live.label->text().isEmpty());
    // One whole cycle of the scroll, from the start below the emblem to the wrap, then the
    // start once more: the letters enter at the bottom, cross the emblem and leave at the top.
    for (int step = 0; step <= 250; ++step) {
        const int top = labelTopTwips(*about);
        const QImage shown = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = live.at(top);
        // Letters and halo are blended once into the picture instead of straight onto the
        // emblem, which may round a channel by one; a shift, a lost halo or another face
        // changes whole strokes.
        const int diff = largestDifference(shown, expected);
        QVERIFY2(diff <= 2, qPrintable(QStringLiteral("at top %1 twips, a channel differs by %2").arg(top).arg(diff)));
        tick(about, 1);
    }
    QCOMPARE(labelTopTwips(*about), 3600 - 25);
}

VORNIX_WINDOW_TEST(IntroTest)
#include "tst_intro.moc"
