// The game object set up for a test: on a data folder of its own whose four level tables each
// hold one unplayed grid, or with a grid hidden on its board and no files behind it.
#pragma once

#include "Records.h"
#include "TempDir.h"

#include "logic/game/Play.h"

namespace vx::test {

// What a test sets up that no operation reaches (a board or counters in a chosen state, for the
// rules' own functions), and the state it looks at that no window shows. Everything else goes
// through the game's operations.
struct PlayAccess {
    static Board& board(Play& p) { return p.board_; }
    static Counters& counters(Play& p) { return p.counters_; }
    static int16_t& gridLoaded(Play& p) { return p.GridLoaded; }
    static const Counters& counters(const Play& p) { return p.counters_; }
    static int16_t gridLoaded(const Play& p) { return p.GridLoaded; }
    static int16_t introSound(const Play& p) { return p.IntroSound; }
    static const std::string& dataPath(const Play& p) { return p.DataPath; } // ends in a separator
    // The entry of the open name window.
    static const std::optional<TopTenEntry>& pendingEntry(const Play& p) { return p.named_; }
    // The rank the open name window's entry would take: 0 for none, or when the check failed.
    static int rankOffered(const Play& p) { return p.named_ ? p.named_->rank : 0; }
    static ScoreBuffers& scoreBuffer(Play& p) { return p.scoreBuffer; }
    static const GridRecord& gridBuffer(const Play& p, int level) { return p.gridBuffer[static_cast<size_t>(level - 1)]; }
};

class PlayOnTables {
public:
    explicit PlayOnTables(const Cells& cells = Cells{});

    // The four level tables' bytes, one after the other.
    Bytes tables() const;
    // Starts a game of `level` and dismisses its message: true when its grid loaded.
    bool startGame(int level = 1);

    TempDir dir;
    Play play;
};

// A board on tile 1 that hides `cells`, as a level load leaves it; its board and counters for
// the rules' functions to work on.
struct PlayWithGrid {
    explicit PlayWithGrid(const Cells& cells = cycling());
    Play s;
    Board& board = PlayAccess::board(s);
    Counters& game = PlayAccess::counters(s);
};

} // namespace vx::test
