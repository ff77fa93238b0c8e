// A call made once a window has first been drawn: the start-up intro waits on it.
#include "platform/WindowHints.h"
#include "WindowTestMain.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

class FirstDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstDrawing();
};

void FirstDrawingTest::runsOnceAfterTheFirstDrawing() {
    const struct {
        const char* what;
        bool shown;   // shown before the call is asked for
        bool exposed; // and drawn already
    } cases[] = {
        {"shown, not yet drawn", true, false},
        {"drawn already", true, true},
        {"never shown", false, false},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(120, 80);
        int calls = 0;
        bool drawnWhenCalled = false;
        if (c.shown) window.show();
        if (c.exposed) QVERIFY(QTest::qWaitForWindowExposed(&window));
        vx::afterFirstDrawing(&window, [&] {
            ++calls;
            drawnWhenCalled = window.windowHandle() && window.windowHandle()->isExposed();
        });
        QCOMPARE(calls, 0); // never from inside the call itself

        // The exposure is drawn while it is handled; the call comes after it, from the event loop.
        QWindowSystemInterface::flushWindowSystemEvents();
        if (c.shown && !c.exposed) QCOMPARE(calls, 0);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(calls == 1, c.what);
        QCOMPARE(drawnWhenCalled, c.shown);

        // Later exposures call nothing more.
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();
        QVERIFY2(calls == 1, c.what);
    }
}

VORNIX_WINDOW_TEST(FirstDrawingTest)
#include "tst_firstdrawing.moc"
