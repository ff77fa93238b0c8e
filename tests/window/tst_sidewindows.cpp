// Side windows are top-level windows of their own, transient for the main window: disabling the
// main window leaves them usable, and one opened for the player takes the keyboard.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/side/FormResultat.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "platform/Controls.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"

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
    void escapeClosesAsTheCloseBoxDoes_data();
    void escapeClosesAsTheCloseBoxDoes();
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
        QTest::keyClicks(parts(*win).TextName, QStringLiteral("Ida"));
        QTest::mouseClick(parts(*win).Command1, Qt::LeftButton);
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

namespace {

// What the game shows after a side window has gone: the main window, the clock, which side
// windows are open, the entry waiting for a name, and the level's score table on disk.
struct AfterClose {
    bool mainEnabled, clockOn, nameEntryOpen;
    QStringList open;
    QByteArray scores;
    bool operator==(const AfterClose&) const = default;
};

AfterClose afterClose(Harness& h) {
    QStringList open;
    const std::pair<const char*, bool> loaded[] = {
        {"score sheet", parts(*h.main).formResultat.loaded()}, {"name window", parts(*h.main).formWin.loaded()},
        {"top-ten list", parts(*h.main).formScore.loaded()},   {"Options", parts(*h.main).formOption.loaded()},
        {"help", parts(*h.main).formHelp.loaded()},            {"intro", parts(*h.main).formAbout.loaded()},
    };
    for (const auto& [what, on] : loaded)
        if (on) open << QString::fromLatin1(what);
    return {h.main->isEnabled(), parts(*h.main).Timer1->isActive(), PlayAccess::pendingEntry(h.shared).has_value(), open,
            h.read(QStringLiteral("Pts1.Dat"))};
}

// A game under way, then the window; a name typed where the window takes one, which the close
// box does not save.
QWidget* openOverAGame(Harness& h, const SideWindowCase& w) {
    h.start();
    h.runClock();
    QWidget* window = w.open(h);
    if (!window) return nullptr;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!e->isReadOnly() && e->isVisibleTo(window)) e->setText(QStringLiteral("Ida"));
    return window;
}

// The controls of a window that take the keyboard, by their place among its children; the
// window itself where none does.
QList<int> focusTakers(QWidget* window) {
    QList<int> takers;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (int i = 0; i < children.size(); ++i) {
        QWidget* c = children[i];
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(window) && c->isEnabled()) takers << i;
    }
    if (takers.isEmpty()) takers << -1;
    return takers;
}

} // namespace

void SideWindowsTest::escapeClosesAsTheCloseBoxDoes_data() {
    QTest::addColumn<int>("index");
    const std::vector<SideWindowCase> windows = sideWindows();
    for (size_t i = 0; i < windows.size(); ++i) QTest::newRow(windows[i].what) << static_cast<int>(i);
}

// Escape from whichever control has the keyboard closes the window, and leaves the game as the
// close box leaves it (the name window's entry dropped, its typed name not saved).
void SideWindowsTest::escapeClosesAsTheCloseBoxDoes() {
    QFETCH(int, index);
    const SideWindowCase w = sideWindows().at(static_cast<size_t>(index));
    AfterClose byCloseBox;
    QList<int> takers;
    {
        Harness h;
        QPointer<QWidget> window = openOverAGame(h, w);
        QVERIFY(window);
        takers = focusTakers(window);
        QVERIFY(window->close());
        QTRY_VERIFY(!window);
        byCloseBox = afterClose(h);
    }
    for (int taker : takers) {
        Harness h;
        QPointer<QWidget> window = openOverAGame(h, w);
        QVERIFY(window);
        QWidget* control = taker < 0 ? window.data() : window->findChildren<QWidget*>().at(taker);
        activateAndSettle(window);
        control->setFocus(Qt::TabFocusReason);
        const QByteArray name = control->metaObject()->className();
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape); // to the control with the keyboard
        QVERIFY2(!window || !window->isVisible(), name.constData());
        QTRY_VERIFY2(!window, name.constData()); // unloaded
        QVERIFY2(afterClose(h) == byCloseBox, name.constData());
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

VORNIX_WINDOW_TEST(SideWindowsTest)
#include "tst_sidewindows.moc"
