// The game object set up for a test: on a data folder of its own whose four level tables each
// hold one unplayed grid, or with a grid hidden on its board and no files behind it.
#pragma once

#include "Records.h"
#include "TempDir.h"

#include "board/Play.h"

namespace vx::test {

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

// A board on tile 1 that hides `cells`, as a level load leaves it.
struct PlayWithGrid {
    explicit PlayWithGrid(const Cells& cells = cycling());
    Play s;
};

} // namespace vx::test
