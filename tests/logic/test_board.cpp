// The board model: what each cell shows in each state, clicks, and the tile choice.
#include "logic/rules/Board.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A board with tile 1 and a hidden grid where cell k hides motif k % 4.
Board loadedBoard() {
    Board b;
    b.setCurrentTile(1);
    b.reset();
    for (int k = 0; k < kCells; ++k) b.Tag[k] = std::to_string(k % 4);
    return b;
}

CellView view(int tile, Rgb back, std::vector<int> painted) { return CellView{tile, back, std::move(painted)}; }

} // namespace

TEST(BoardModel, ResetShowsTheTileEverywhereWithNothingPainted) {
    Board b = loadedBoard();
    b.PlayerGrid[3] = 2;
    b.reset();
    b.RedrawBoard();
    for (int k = 0; k < kCells; ++k) {
        EXPECT_EQ(b.PlayerGrid[k], kEmpty);
        EXPECT_EQ(b.Tag[k], "5");
        EXPECT_EQ(b.cells[k], view(1, kCellBack, {}));
    }
}

TEST(BoardModel, RedrawFollowsEachState) {
    Board b = loadedBoard();
    b.PlayerGrid[0] = 2;          // a placed motif
    b.PlayerGrid[1] = kHinted;    // hidden motif 1 on grey
    b.cells[1].back = kHintGrey;
    b.PlayerGrid[2] = kEmpty;
    b.PlayerGrid[3] = kWrong;     // a cross over whatever the cell shows
    b.PaintMotif(3, 0);
    b.RedrawBoard();
    EXPECT_EQ(b.cells[0], view(1, kCellBack, {2}));
    EXPECT_EQ(b.cells[1], view(kNoTile, kHintGrey, {1}));
    EXPECT_EQ(b.cells[2], view(1, kCellBack, {}));
    EXPECT_EQ(b.cells[3], view(1, kCellBack, {0, kCrossPicture}));
    b.RedrawBoard(); // a second redraw paints the cross again, which looks the same
    EXPECT_EQ(b.cells[3], view(1, kCellBack, {0, kCrossPicture}));
}

TEST(BoardModel, ClickClearsAllButHintedCells) {
    Board b = loadedBoard();
    b.PlayerGrid[0] = kHinted;
    b.clearPicture(0);
    b.cells[0].back = kHintGrey;
    b.paint(0, 0);
    b.PlayerGrid[1] = kWrong;
    b.paint(1, kCrossPicture);
    b.PaintMotif(2, 3);
    b.PlayerGrid[2] = 3;
    const CellView hinted = b.cells[0];
    for (int k : {0, 1, 2, 3}) b.Cell_Click(k);
    EXPECT_EQ(b.PlayerGrid[0], kHinted);
    EXPECT_EQ(b.cells[0], hinted);
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(b.PlayerGrid[k], kEmpty) << k;
        EXPECT_EQ(b.cells[k], view(1, kCellBack, {})) << k;
    }
    b.RedrawBoard(); // the hinted cell still shows its hidden motif on grey
    EXPECT_EQ(b.cells[0], view(kNoTile, kHintGrey, {0}));
}

TEST(BoardModel, TileChoiceWithHintsAndCrossesThenFullRedraw) {
    Board b = loadedBoard();
    b.PlayerGrid[0] = 2;
    b.PlayerGrid[1] = kHinted;
    b.cells[1].back = kHintGrey;
    b.PlayerGrid[2] = kWrong;
    b.RedrawBoard();
    b.ComMotif_Click(3);
    EXPECT_EQ(b.usePatPicture, 3);
    EXPECT_EQ(b.usePatTag, "3");
    EXPECT_EQ(b.cells[0], view(3, kCellBack, {2}));
    EXPECT_EQ(b.cells[1], view(3, kHintGrey, {kHintPicture})); // the question mark on the new tile
    EXPECT_EQ(b.cells[2], view(3, kCellBack, {}));             // the cross is gone for now
    b.RedrawBoard();
    EXPECT_EQ(b.cells[1], view(kNoTile, kHintGrey, {1}));
    EXPECT_EQ(b.cells[2], view(3, kCellBack, {kCrossPicture}));
}

TEST(BoardModel, TileOutsideTheFiveLeavesNoPictureButKeepsTheTag) {
    Board b;
    b.setCurrentTile(9);
    b.reset();
    EXPECT_EQ(b.usePatTag, "9");
    EXPECT_EQ(b.cells[0], view(kNoTile, kCellBack, {}));
}

TEST(BoardModel, PaintingAnUnknownPictureDoesNothing) {
    Board b = loadedBoard();
    b.paint(0, 9);
    b.paint(0, -1);
    EXPECT_TRUE(b.cells[0].painted.empty());
    b.PlayerGrid[5] = kHinted;
    b.Tag[5] = "5"; // no grid loaded: motif 5 is no motif, and must not come out as the cross
    b.Tag[6] = "12";
    b.PlayerGrid[6] = kHinted;
    b.RedrawBoard();
    EXPECT_TRUE(b.cells[5].painted.empty());
    EXPECT_TRUE(b.cells[6].painted.empty());
}
