// The game object: the one owner of a game's state and of everything that decides what may run
// and what shows: the phase (no game, playing, scored, editing), the side windows open over the
// main window, whether the clock runs, and the top-ten entries waiting for a name. Every
// sequence that spans several steps is one of its operations; each checks the phase itself and
// answers what the windows should show. The enabled states of the main window's menus, items,
// frame and buttons all come from the phase, through one table; the main window's own from the
// side windows. Plain C++: the windows only show it.
#pragma once

#include "logic/rules/Board.h"
#include "logic/rules/Game.h"
#include "logic/files/ConfigRecord.h"
#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"
#include "logic/texts/Intro.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vx {

namespace test {
struct PlayAccess;
}

enum class Phase : uint8_t {
    NoGame,  // after start-up, after a score sheet closed, after a failed level load or the editor
    Playing, // from a level command that loaded its grid until the bulb
    Scored,  // the bulb was clicked: the score sheet is open
    Editing, // the grid editor runs
};

// What the main window's controls that carry a mode show, in one phase: enabled or not.
struct ControlStates {
    bool fileMenu;    // "&File": out of use while editing
    bool patternMenu; // "&Vornix": out of use from a game's start until its score sheet closes
    bool optionMenu;  // "&Option": likewise
    bool createItem;  // "&Create"
    bool saveMenu;    // "&Save" > Level 1 ... 4
    bool abortItem;   // "&Abort"
    bool frame1;      // the motif buttons, the hint button and the bulb
    bool hintAndBulb; // the hint button and the bulb themselves (grey and disabled in the editor)
    bool mainWindow;  // false while the score sheet is open: the sheet is all the player can use
};

// The one table: every enabled state of the main window, by phase.
ControlStates controlsFor(Phase phase);

// The commands whose menu items can be greyed out; a shortcut acts only when its command may run.
enum class Command {
    NewLevel,   // F1 ... F4
    ShowScores, // File > Score > Level N
    Exit,       // Ctrl+E
    Create,     // Ctrl+C
    SaveGrid,   // Ctrl+F1 ... Ctrl+F4
    Abort,      // Ctrl+A
    Background, // Ctrl+B: under "&Option" yet reachable by its key during a game
    Reveal,     // Ctrl+Shift+F1: likewise; that is what it is for
    Config,     // Shift+F9
    Help,       // F6, F7
};
bool mayRun(Phase phase, Command command);

// The windows that open over the main window.
enum class Side : uint8_t {
    Sheet,   // the score sheet
    Name,    // the name window of a top-ten entry
    TopTen,  // a level's top-ten list
    Options, // the Options window
    Help,    // the help window
    About,   // the intro and credits window, at start-up or from the menu
};
constexpr int kSides = 6;

// What a side window does to the main window while it is open.
struct SideRule {
    bool leavesMainUsable; // the main window takes input beside it (the name window alone)
    bool pausesClock;      // a running clock stands still until it closes
};
SideRule sideRule(Side side);

// What the name window saves: the total, level and rank that the top-ten check found.
struct TopTenEntry {
    std::string dataPath; // the folder of the table checked
    int16_t level = 0;
    int16_t rank = 0;
    int16_t total = 0;
    bool failed = false; // the check could not read the table: Save stores nothing
    // The ten entries the check read: Save tells by them what another copy of the game sharing
    // the data folder has written since.
    TopTenEntries seen{};
};

class Play {
public:
    Play();

    Phase phase() const { return phase_; }
    ControlStates controls() const { return controlsFor(phase_); }
    // Whether the main window takes input: not while a side window that blocks it is open (the
    // score sheet among them), nor while the start-up intro is on its way.
    bool mainUsable() const;
    // A command runs only while the main window takes input and the phase lets it.
    bool mayRun(Command c) const { return mainUsable() && vx::mayRun(phase_, c); }
    // Whether the clock runs: a game's, started once its level message was read, and no side
    // window that pauses it open. With no game under way it never runs.
    bool clockOn() const;

    // ---- side windows
    // A side window opened: the main window and the clock as its rule says.
    void openSide(Side side);
    // A side window closed: the main window and the clock as its rule says. The name window
    // takes its entry with it, saved or not.
    void closeSide(Side side);
    bool sideOpen(Side side) const { return open_[static_cast<size_t>(side)] > 0; }
    // Start-up: the intro is on its way, and the main window waits for it.
    void awaitIntro() { introDue_ = true; }

    // ---- a game
    struct LevelStart {
        bool ran = false;      // the phase allowed it
        bool loaded = false;   // the grid loaded; the message names it, else it tells the failure
        std::string message;
    };
    // File > New > Level N: the next grid of the level, the board cleared, the counters zeroed.
    // The clock waits for levelMessageDismissed.
    LevelStart startLevel(int level);
    // The level's message was dismissed: the clock starts afresh, its first tick a second later.
    void levelMessageDismissed();
    // One tick of the clock; false when the clock does not count (stopped, or a level's message open).
    bool tick();
    // A motif (0..3) or the hint (4) dropped on cell k; false when the board takes no drop now.
    bool drop(int k, int button);
    // Whether the board takes a drop of this button now: the motif frame and the button in use.
    bool mayDrop(int button) const;
    void clickCell(int k);
    // The reveal; its message when there is no grid to reveal.
    struct Outcome {
        bool ran = false;    // the phase allowed it
        std::string message; // a message box to show, empty for none
    };
    Outcome reveal();
    // The bulb: scores the board, stops the clock, opens the score sheet with these numbers.
    std::optional<ScoreSheet> bulb();
    const ScoreSheet& sheet() const { return sheet_; }
    // Closing the score sheet: marks the board, then the top-ten check of the game's total.
    // True when the name window opens.
    struct SheetClose {
        bool ran = false;
        bool offerName = false;
    };
    SheetClose closeSheet();
    // An entry waits and no name window is open: the next one opens for it. One name window at
    // a time: a second entry waits until the first window has closed.
    bool nameDue() const { return !waiting_.empty() && !sideOpen(Side::Name); }
    // The name window's Save: its entry, placed again by the table as it is now. The message
    // when it stored nothing.
    Outcome saveName(const std::string& name);
    // File > Score > Level N: the lines of the level's list.
    std::vector<std::string> showScores(int level);

    // ---- the grid editor
    bool create();
    // Save to level N: the incomplete-grid prompt, or why the table could not be written or the
    // level takes no more grids (the editor then goes on, the drawing kept).
    Outcome saveGrid(int level);
    bool abort();

    // ---- start-up
    // A run begins in English, with the intro's sound still to play and no grid loaded.
    void beginRun();
    // Reads the configuration record (Config.Dat by its plain name, in the current folder).
    // StartPath becomes `startFolder` (ending in a separator), DataPath the saved data folder,
    // or the start folder when the record lacks the signature. True when it asks for French.
    bool loadConfig(const std::string& startFolder);
    // The saved tile into UsePat; tile 1 without a configuration. A tile outside 0..4 leaves
    // UsePat without a picture but still takes the number as its Tag. Then the board is reset
    // on it.
    void applySavedTile();

    // ---- the Options window
    // The data folder it shows (without the closing separator) becomes DataPath.
    void chooseDataPath(const std::string& folder);
    // Its Save: the configuration record of DataPath, the tile and the language, written to the
    // start folder. A path that could not be stored as it is gives a message and writes nothing.
    ConfigSave saveOptions();

    // ---- the intro
    // One tick of its scroll: counts it and says what follows.
    IntroTick introTick() { return countIntroTick(IntroTicks, IntroSound); }
    // It closed: the count starts again and the sound does not play again in this run.
    void introClosed();

    // ---- other commands
    void chooseTile(int i);
    // A side window closed over the board: its motifs painted again from the grid.
    void redrawBoard() { board_.RedrawBoard(); }
    void setLanguage(Lang lang);

    // What the points and clock labels show.
    const std::string& pointsShown() const { return points_; }
    const std::string& timeShown() const { return time_; }

    // ---- the state the windows read
    const Board& board() const { return board_; }
    int16_t introTicks() const { return IntroTicks; }
    Lang language() const { return language_; }
    const std::string& startPath() const { return StartPath; } // ends in a separator

private:
    friend struct test::PlayAccess; // tests look at the state no window shows
    void endEditor();
    std::string failureText() const; // a level that cannot be loaded
    // The top-ten check of a total at a level; true when the total enters (or the check failed,
    // which asks for a name all the same). An entry it finds waits for a name window of its own:
    // a later check neither erases nor replaces it.
    bool checkTopTen(int level, int16_t total);

    // Module-level data of the game.
    Board board_;
    Counters counters_;
    int16_t GridLoaded = kFalse;
    int16_t IntroSound = kTrue;
    int16_t IntroTicks = 0;
    Lang language_ = Lang::English;
    std::string StartPath;
    std::string DataPath;
    std::array<GridRecord, 4> gridBuffer{};  // one per level
    ScoreBuffers scoreBuffer{};              // one per level
    std::array<uint8_t, 265> configBuffer{}; // the configuration record read at start-up
    bool configValid = false;                // it carried the signature

    Phase phase_ = Phase::NoGame;
    bool clockStarted_ = false; // the game's clock was started and not stopped since
    bool levelMessageOpen_ = false;
    bool introDue_ = false;
    std::array<uint8_t, kSides> open_{}; // how many of each side window are open
    ScoreSheet sheet_{};
    std::deque<TopTenEntry> waiting_;    // entries found, their name window not yet open
    std::optional<TopTenEntry> named_;   // the entry of the open name window
    std::string points_ = "000";
    std::string time_ = "00:00:00";
};

// Whether the game speaks English (else French).
inline bool english(const Play& s) { return s.language() == Lang::English; }

} // namespace vx
