// Test doubles of the desktop seams, and a fresh main window for each window test.
#pragma once

#include "windows/side/FormResultat.h"
#include "windows/main/FormStart.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"

#include "Files.h"
#include "PlayFixture.h"
#include "Records.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <string_view>

#include <functional>
#include <memory>
#include <vector>

namespace vx {
class FormAbout;
class FormResultat;
class FormWin;
} // namespace vx

namespace vx::test {

// The controls, menus and side windows of a main window, and the labels and boxes of a score
// sheet, as a window test reaches them; the windows keep them private from every other class.
struct WindowAccess {
    static FormStartParts& parts(FormStart& main) { return main; }
    static FormResultatParts& parts(FormResultat& sheet) { return sheet; }
    static FormWinParts& parts(FormWin& window) { return window; }
    static FormScoreParts& parts(FormScore& window) { return window; }
    static FormOptionParts& parts(FormOption& window) { return window; }
    static FormAboutParts& parts(FormAbout& window) { return window; }
    static FormHelpParts& parts(FormHelp& window) { return window; }
    // The top of the intro's credits, in twips: where the scroll has taken them.
    static int labelTopTwips(const FormAbout& about) { return about.labelTop_; }
};
inline FormStartParts& parts(FormStart& main) { return WindowAccess::parts(main); }
inline FormResultatParts& parts(FormResultat& sheet) { return WindowAccess::parts(sheet); }
inline FormWinParts& parts(FormWin& window) { return WindowAccess::parts(window); }
inline FormScoreParts& parts(FormScore& window) { return WindowAccess::parts(window); }
inline FormOptionParts& parts(FormOption& window) { return WindowAccess::parts(window); }
inline FormAboutParts& parts(FormAbout& window) { return WindowAccess::parts(window); }
inline FormHelpParts& parts(FormHelp& window) { return WindowAccess::parts(window); }
inline int labelTopTwips(const FormAbout& about) { return WindowAccess::labelTopTwips(about); }

// Records every message; an optional hook runs while the "box" is open.
class RecordingMessages final : public MessageBoxSeam {
public:
    void show(QWidget*, const QString& text) override {
        texts << text;
        if (whileOpen) whileOpen(text);
    }
    QStringList texts;
    std::function<void(const QString&)> whileOpen;
};

class RecordingSound final : public SoundSeam {
public:
    bool playWave(const QString& path) override {
        played << path;
        return result;
    }
    QStringList played;
    bool result = true;
};

class RecordingMail final : public MailSeam {
public:
    bool open(const QUrl& url) override {
        opened << url;
        return result;
    }
    QList<QUrl> opened;
    bool result = true;
};

// A main window started in a temporary start directory (the current directory during the test).
struct Harness {
    Harness();
    ~Harness();
    QTemporaryDir dir;
    QString oldCwd;
    Play shared;
    RecordingMessages messages;
    RecordingSound sound;
    RecordingMail mail;
    Services services{&messages, &sound, &mail};
    std::unique_ptr<FormStart> main;

    // Starts the game as a player does: the window (Form_Load), then the start-up intro, which
    // the test runs through its ticks until it closes by itself.
    FormStart& start();
    // Form_Load alone: the intro is still to open, after the main window's first drawing.
    FormStart& launch();
    // A game of level 1 under way on a grid of skulls, its message read and its clock running.
    void runClock();
    // A game of `level` played as a player plays it to `total` (a multiple of 5, at most 1440) on
    // a grid of skulls in the data folder: skulls on the first cells, the others left empty, the
    // hint dropped on the last cell as often as a low total needs, whole minutes on the clock,
    // then the bulb. The level's message is read and taken off `messages`. The score sheet it
    // opened, or null when the game did not end on that total.
    FormResultat* scoreGame(int total, int level = 1);
    // The open score sheet closed by its close box: the marks, the top-ten check of its total;
    // the name window that opened, or null.
    FormWin* closeSheet();
    // Both: a game of `level` that ends on `total`, up to its name window.
    FormWin* finishGame(int total, int level = 1);
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes a grid table of `count` copies of the grid `rows` (see grid()), the first `played` played.
    void writeGrids(const QString& name, const char* rows, int count = 1, int played = 0);
    void writeFile(const QString& name, const QByteArray& bytes);
    // A "Config.Dat" of one record in the start directory.
    void writeConfig(const ConfigRecord& r);
    // The record of "Config.Dat" as the next start reads it.
    ConfigRecord savedConfig() const;
    QByteArray read(const QString& name) const;
};

// Activates a window and waits for the window system to have done it (a side window counts as
// active with its parent before it is), its events handled.
void activateAndSettle(QWidget* w);

// The first things the main window shows otherwise than the game says (its enabled state, each
// menu and item as a player meets it, the motif frame, the hint button and the bulb, the clock's
// timer and the counters), or nothing.
QString renderDifferences(Harness& h);
// Draws the started main window for the first time, as its exposure does, and runs what waits
// for that drawing: the start-up intro opens.
void drawStartedMainWindow();
// A start as a player gets it, up to the intro opened over the main window once it is drawn.
FormAbout* launchWithIntro(Harness& h);
// The intro's own clock, `times` steps of its scroll; it closes by itself after the last.
void tickIntro(FormAbout* about, int times);

// Form_Load and the start-up intro played to its end, as Harness::start does.
void startAsPlayer(FormStart& main);

// A main window started over a level 1 table of `count` copies of the grid `rows`, the first
// `played` of them played.
struct StartedGame : Harness {
    explicit StartedGame(const char* rows, int count = 1, int played = 0) {
        writeGrids(QStringLiteral("Level1.dat"), rows, count, played);
        start();
    }
    FormStart& m = *main;
};

// What a screen reader gets on this Qt, as docs/ORCA.md measured it: from Qt 6.8 (Orca 48 on
// Debian 13) lines go out as announcements and the focused control's new name is read out;
// before it (Qt 6.4, Orca 43 on Debian 12) a line is a notification shown anew, and a focused
// control's new name goes unheard. The tests expect the game to follow this, whatever the game's
// own code says of it.
inline constexpr bool kQtAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QByteArray qbytes(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}
// The entry at a rank (1 ... 10) of a score table's bytes.
inline ScoreRecord entryAt(const QByteArray& table, int rank) {
    return scoreEntries(Bytes(table.begin(), table.end())).at(static_cast<size_t>(rank - 1));
}

// Whether a menu shows as usable: neither its entry in the bar (or in the menu above it) nor the
// menu itself greyed, nor any menu above it, nor the window of the bar.
bool menuShown(QMenu* menu);

// One way to open a side window of a started main window, the window it opens.
struct SideWindowCase {
    const char* what;
    std::function<QWidget*(Harness&)> open;
};
// Every side window the player meets: score sheet, name window, top-ten list, Options, help
// and the intro from the menu.
std::vector<SideWindowCase> sideWindows();

} // namespace vx::test
