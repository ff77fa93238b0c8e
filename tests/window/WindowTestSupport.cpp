// Harness for window tests: a temporary start directory and recording seams.
#include "WindowTestSupport.h"

#include "windows/side/FormResultat.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>

namespace vx::test {

Harness::Harness() {
    oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    main = std::make_unique<FormStart>(shared, services);
}

Harness::~Harness() {
    main.reset();
    QDir::setCurrent(oldCwd);
}

FormStart& Harness::launch() {
    main->Form_Load();
    return *main;
}

FormStart& Harness::start() {
    startAsPlayer(*main);
    // The start-up's sound is the intro's tests' own: a test of what follows hears only that.
    sound.played.clear();
    return *main;
}

void activateAndSettle(QWidget* w) {
    w->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), w->windowHandle());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void startAsPlayer(FormStart& main) {
    main.Form_Load();
    // The intro opens once the main window is first drawn...
    QDeadlineTimer deadline(10000);
    while (!parts(main).formAbout.loaded() && !deadline.hasExpired()) {
        QWindowSystemInterface::flushWindowSystemEvents();
        QCoreApplication::sendPostedEvents();
        if (!parts(main).formAbout.loaded()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // ... and closes by itself after its last tick, which the test gives it at once.
    for (int i = 0; i < 1000 && parts(main).formAbout.loaded(); ++i) parts(main).formAbout.get()->Timer1_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window manager gives the main window back its activation as the intro goes; the
    // offscreen platform has none to do it.
    main.activateWindow();
    QDeadlineTimer activation(5000);
    while (QGuiApplication::focusWindow() != main.windowHandle() && !activation.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Harness::runClock() {
    shared.chooseDataPath(dir.path().toStdString());
    writeGrids(QStringLiteral("Level1.dat"), kAllSkulls);
    parts(*main).MnuLevelItem[0]->trigger();
    QVERIFY(parts(*main).Timer1->isActive());
}

FormResultat* Harness::scoreGame(int total, int level) {
    // A total of 60 × skulls - 720 - 5 × minutes with every other cell empty; lower than -720,
    // the hint on the last cell costs 20 each time and leaves 35 cells to count.
    int skulls = 0, hints = 0, minutes = 0;
    if (total >= -720) {
        skulls = (total + 720 + 59) / 60;
        minutes = (60 * skulls - 720 - total) / 5;
    } else {
        hints = (-700 - total) / 20;
        minutes = (-700 - 20 * hints - total) / 5;
    }
    if (total % 5 != 0 || skulls > kCells) return nullptr;
    QFile table(QString::fromStdString(PlayAccess::dataPath(shared)) + QStringLiteral("Level%1.dat").arg(level));
    const QByteArray skullGrid = qbytes(gridTable({gridRecord(grid(kAllSkulls))}));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate) || table.write(skullGrid) != skullGrid.size())
        return nullptr;
    table.close();
    const qsizetype messagesBefore = messages.texts.size();
    parts(*main).MnuLevelItem[static_cast<size_t>(level - 1)]->trigger();
    // The level's message was read; the test looks at what follows it.
    if (messages.texts.size() != messagesBefore + 1 || !messages.texts.last().startsWith(" playing Pattern"))
        return nullptr;
    messages.texts.removeLast();
    for (int k = 0; k < skulls; ++k) main->Cell_DragDrop(k, 0);
    for (int i = 0; i < hints; ++i) main->Cell_DragDrop(kCells - 1, kHintPicture);
    for (int s = 0; s < 60 * minutes; ++s) main->Timer1_Timer();
    main->Solution_Click();
    FormResultat* sheet = parts(*main).formResultat.get();
    if (!sheet || shared.sheet().total != total) return nullptr;
    return sheet;
}

FormWin* Harness::closeSheet() {
    if (FormResultat* sheet = parts(*main).formResultat.get()) sheet->close();
    return parts(*main).formWin.get();
}

FormWin* Harness::finishGame(int total, int level) {
    if (!scoreGame(total, level)) return nullptr;
    return closeSheet();
}

void Harness::writeGrids(const QString& name, const char* rows, int count, int played) {
    std::vector<GridRecord> records;
    for (int i = 0; i < count; ++i) records.push_back(gridRecord(grid(rows), i < played ? kPlayedMark : int16_t{0}));
    writeFile(name, qbytes(gridTable(records)));
}

void Harness::writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void Harness::writeConfig(const ConfigRecord& r) {
    QVERIFY(test::writeConfig(path(QStringLiteral("Config.Dat")).toStdString(), r));
}

ConfigRecord Harness::savedConfig() const {
    const QByteArray bytes = read(QStringLiteral("Config.Dat"));
    return configOf(Bytes(bytes.begin(), bytes.end()));
}

QByteArray Harness::read(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool menuShown(QMenu* menu) {
    QWidget* w = menu;
    for (; qobject_cast<QMenu*>(w); w = w->parentWidget()) {
        auto* m = static_cast<QMenu*>(w);
        if (!m->isEnabled() || !m->menuAction()->isEnabled()) return false;
    }
    // The menu bar greys with its window.
    return w && w->window()->isEnabled();
}

std::vector<SideWindowCase> sideWindows() {
    return {
        {"score sheet",
         [](Harness& h) -> QWidget* {
             h.writeGrids(QStringLiteral("Level1.dat"), "SSSSSS AAAAAA MMMMMM BBBBBB SSSSSS AAAAAA");
             parts(*h.main).MnuLevelItem[0]->trigger();
             h.main->Solution_Click();
             return parts(*h.main).formResultat.get();
         }},
        {"name window",
         [](Harness& h) -> QWidget* {
             return h.finishGame(50);
         }},
        {"top-ten list",
         [](Harness& h) -> QWidget* {
             h.main->MnuLItem_Click(1);
             return parts(*h.main).formScore.get();
         }},
        {"Options",
         [](Harness& h) -> QWidget* {
             h.main->MnuSaveOptItem_Click();
             return parts(*h.main).formOption.get();
         }},
        {"help",
         [](Harness& h) -> QWidget* {
             h.main->MnuHowItem_Click();
             return parts(*h.main).formHelp.get();
         }},
        {"intro from the menu",
         [](Harness& h) -> QWidget* {
             h.main->MnuAboutItem_Click();
             return parts(*h.main).formAbout.get();
         }},
    };
}

// The first things the main window shows otherwise than the game says, or nothing.
QString renderDifferences(Harness& h) {
    FormStart& m = *h.main;
    const Play& s = h.shared;
    const ControlStates c = s.controls();
    const bool usable = s.mainUsable();
    QStringList out;
    const auto compare = [&](const QString& what, bool shown, bool expected) {
        if (shown != expected) out << what + (shown ? QStringLiteral(" usable") : QStringLiteral(" greyed"));
    };
    compare(QStringLiteral("the main window"), m.isEnabled(), usable);
    // Each menu, and each item as a player meets it: in a menu that opens, greyed or not.
    const struct {
        const char* name;
        QMenu* menu;
        bool shown;
    } menus[] = {
        {"File", parts(m).FileMenu, c.fileMenu},       {"New", parts(m).MnuNew, c.fileMenu},
        {"Score", parts(m).MnuScoreItem, c.fileMenu},  {"Vornix", parts(m).MnuPatern, c.patternMenu},
        {"Save", parts(m).MnuSaveItem, c.patternMenu && c.saveMenu}, {"Option", parts(m).MnuOption, c.optionMenu},
        {"Help", parts(m).MnuHelp, true},
    };
    for (const auto& mn : menus) {
        compare(QString::fromLatin1(mn.name), menuShown(mn.menu), usable && mn.shown);
        for (QAction* item : mn.menu->actions()) {
            if (item->isSeparator() || item->menu()) continue;
            bool itemOn = true;
            if (item == parts(m).MnuCreateItem) itemOn = c.createItem;
            if (item == parts(m).MnuStopItem) itemOn = c.abortItem;
            compare(QString::fromLatin1(mn.name) + QStringLiteral(" > ") + item->text(),
                    menuShown(mn.menu) && item->isEnabled(), usable && mn.shown && itemOn);
        }
    }
    compare(QStringLiteral("Frame1"), parts(m).Frame1->isEnabled(), usable && c.frame1);
    compare(QStringLiteral("the hint button"), parts(m).Motif[4]->isEnabled(), usable && c.frame1 && c.hintAndBulb);
    compare(QStringLiteral("the bulb"), parts(m).Solution->isEnabled(), usable && c.frame1 && c.hintAndBulb);
    compare(QStringLiteral("the clock's timer"), parts(m).Timer1->isActive(), s.clockOn());
    // With no game under way nothing can make the clock count.
    if (parts(m).Timer1->isActive() && s.phase() != Phase::Playing) out << QStringLiteral("a clock runs with no game");
    if (parts(m).PointS->text() != q(s.pointsShown())) out << QStringLiteral("points ") + parts(m).PointS->text();
    if (parts(m).Temps->text() != q(s.timeShown())) out << QStringLiteral("time ") + parts(m).Temps->text();
    return out.join(QStringLiteral("; "));
}

// Draws the started main window for the first time, as its exposure does, and runs what waits
// for that drawing: the start-up intro opens.
void drawStartedMainWindow() {
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
}

// A start as a player gets it: the intro opens over the main window once it is drawn.
FormAbout* launchWithIntro(Harness& h) {
    h.launch();
    drawStartedMainWindow();
    return parts(*h.main).formAbout.get();
}

// The intro's own clock, `times` steps of its scroll; it closes by itself after the last.
void tickIntro(FormAbout* about, int times) {
    const QPointer<FormAbout> alive(about);
    for (int i = 0; i < times && alive && !alive->isUnloading(); ++i) alive->Timer1_Timer();
}


} // namespace vx::test
