// Side windows are top-level windows of their own, transient for the main window: disabling the
// main window leaves them usable, and one opened for the player takes the keyboard.
#include "WindowTestSupport.h"

#include "files/FormWin.h"
#include "platform/Controls.h"
#include "texts/FormHelp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace vx;
using namespace vx::test;

class SideWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void eachIsTopLevelTransientForTheMainWindowAndTakesTheKeyboard();
    void nameWindowStaysUsableWhileAnotherWindowDisablesTheMain();
    void closingGivesBackTheMainWindowAndTheClock();
    void sideWindowsGoWithTheMainWindow();
};

void SideWindowsTest::eachIsTopLevelTransientForTheMainWindowAndTakesTheKeyboard() {
    for (const SideWindowCase& w : sideWindows()) {
        Harness h;
        h.start();
        QWidget* window = w.open(h);
        QVERIFY2(window, w.what);
        QVERIFY2(!window->parentWidget(), w.what);
        QVERIFY2(window->windowHandle() && window->windowHandle()->transientParent() == h.main->windowHandle(), w.what);
        QTRY_VERIFY2(QApplication::activeWindow() == window, w.what);
    }
}

void SideWindowsTest::nameWindowStaysUsableWhileAnotherWindowDisablesTheMain() {
    for (const SideWindowCase& other : sideWindows()) {
        const QString what = QString::fromLatin1(other.what);
        if (what == QStringLiteral("name window")) continue;
        Harness h;
        h.start();
        QPointer<FormWin> win = h.finishGame(50);
        QVERIFY(win);
        QVERIFY2(other.open(h), other.what);
        QVERIFY2(!h.main->isEnabled(), other.what);
        QVERIFY2(win->isEnabled(), other.what);
        QTest::keyClicks(win->TextName, QStringLiteral("Ida"));
        QTest::mouseClick(win->Command1, Qt::LeftButton);
        QVERIFY2(!win || !win->isVisible(), other.what);
        QCOMPARE(h.read(QStringLiteral("Pts1.Dat")).mid(2, 3), QByteArray("Ida"));
    }
}

// Opened with the clock running and closed by the close box: what the main window and the clock
// show while each window is open and after it has gone.
void SideWindowsTest::closingGivesBackTheMainWindowAndTheClock() {
    const struct {
        const char* what;
        bool mainWhileOpen, clockWhileOpen, clockAfter;
    } cases[] = {
        {"score sheet", false, false, false}, // the bulb stopped the clock: the game is over
        {"name window", true, true, true},
        {"top-ten list", false, false, true},
        {"Options", false, true, true},       // out of use during a game, it leaves the clock alone
        {"help", false, false, true},
        {"intro from the menu", false, false, true},
    };
    const std::vector<SideWindowCase> windows = sideWindows();
    QCOMPARE(windows.size(), std::size(cases));
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto& c = cases[i];
        QCOMPARE(QString::fromLatin1(windows[i].what), QString::fromLatin1(c.what));
        Harness h;
        h.start();
        h.runClock();
        QPointer<QWidget> window = windows[i].open(h);
        QVERIFY2(window && window->isVisible(), c.what);
        // The name window opens as a game ends; the next game may start beside it.
        if (window == parts(*h.main).formWin.get()) h.runClock();
        QCOMPARE(h.main->isEnabled(), c.mainWhileOpen);
        QCOMPARE(parts(*h.main).Timer1->isActive(), c.clockWhileOpen);
        QVERIFY2(window->close(), c.what);
        QVERIFY2(!window->isVisible(), c.what);
        QVERIFY2(h.main->isEnabled(), c.what);
        QCOMPARE(parts(*h.main).Timer1->isActive(), c.clockAfter);
        QTRY_VERIFY2(!window, c.what); // unloaded: the next use makes a fresh one
    }
}

void SideWindowsTest::sideWindowsGoWithTheMainWindow() {
    QPointer<QWidget> window;
    {
        Harness h;
        h.start();
        h.main->MnuHowItem_Click();
        window = parts(*h.main).formHelp.get();
        QVERIFY(window);
    }
    QVERIFY(!window);
}

QTEST_MAIN(SideWindowsTest)
#include "tst_sidewindows.moc"
