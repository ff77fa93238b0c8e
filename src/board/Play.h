// The game object: the one owner of a game's state and of its phase (no game, playing, scored,
// editing). Every sequence that spans several steps is one of its operations; each checks the
// phase itself and answers what the windows should show. The enabled states of the main
// window's menus, items, frame and buttons all come from the phase, through one table.
// Plain C++: the windows only show it.
#pragma once

#include "board/Board.h"
#include "board/Game.h"
#include "files/ConfigRecord.h"
#include "files/GridTable.h"
#include "files/ScoreTable.h"
#include "texts/Intro.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vx {

enum class Phase : uint8_t {
    NoGame,  // after start-up, after a score sheet closed, after a failed level load or the editor
    Playing, // from a level command that loaded its grid until the bulb
    Scored,  // the bulb was clicked: the score sheet is open
    Editing, // the grid editor runs
};

// What the main window's controls that carry a mode show, in one phase.
struct Controls {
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
Controls controlsFor(Phase phase);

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

// What the name window saves: the total, level and rank that the top-ten check found.
struct TopTenEntry {
    std::string dataPath; // the folder of the table checked
    int16_t level = 0;
    int16_t rank = 0;
    int16_t total = 0;
    // The ten entries the check read: Save tells by them what another copy of the game sharing
    // the data folder has written since.
    TopTenEntries seen{};
};

class Play {
public:
    Play();

    Phase phase() const { return phase_; }
    Controls controls() const { return controlsFor(phase_); }
    bool mayRun(Command c) const { return vx::mayRun(phase_, c); }
    bool clockOn() const { return clockOn_; }
    // A side window pauses a running clock while it is open and gives it back when it closes.
    void setClockOn(bool on) { clockOn_ = on; }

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
    // The top-ten check of a total for the level last played; true when the name window opens.
    bool checkTopTen(int16_t total);
    const std::optional<TopTenEntry>& pendingEntry() const { return entry_; }
    // The name window's Save: the entry the check found. False when nothing could be stored.
    // The message when it stored nothing.
    Outcome saveName(const std::string& name);

    // ---- the grid editor
    bool create();
    // Save to level N: the incomplete-grid prompt, or why the table could not be written (the
    // editor then goes on, the drawing kept).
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
    // UsePat without a picture but still takes the number as its Tag.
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
    void showTiles() { tilesShown_ = true; }
    void hideTiles() { tilesShown_ = false; }
    bool tilesShown() const { return tilesShown_; }
    void chooseTile(int i);
    void setLanguage(Lang lang);
    std::string failureText() const; // a level that cannot be loaded

    // What the points and clock labels show.
    const std::string& pointsShown() const { return points_; }
    const std::string& timeShown() const { return time_; }

    // ---- the state the windows read (module-level data of the game)
    Board board;
    Counters game;
    int16_t GridLoaded = kFalse;
    int16_t IntroSound = kTrue;
    int16_t IntroTicks = 0;
    Lang LangEnglish = Lang::English;
    int16_t ScoreRank = 0;
    int16_t GridSaved = kFalse;
    std::string SavePrompt;
    std::string StartPath; // ends in a separator
    std::string DataPath;  // ends in a separator
    std::array<GridRecord, 4> gridBuffer{};     // one per level
    ScoreBuffers scoreBuffer{};                 // one per level
    std::array<uint8_t, 265> configBuffer{};    // the configuration record read at start-up
    bool configValid = false;                   // it carried the signature
    bool introAtStartup = true;                 // tests turn the start-up intro off

private:
    void endEditor();

    Phase phase_ = Phase::NoGame;
    bool clockOn_ = false;
    bool levelMessageOpen_ = false;
    bool tilesShown_ = false;
    ScoreSheet sheet_{};
    std::optional<TopTenEntry> entry_;
    std::string points_ = "000";
    std::string time_ = "00:00:00";
};

inline bool english(const Play& s) { return s.LangEnglish == Lang::English; }

} // namespace vx
