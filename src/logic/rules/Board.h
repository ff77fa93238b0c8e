// The board's model: the player grid, the hidden grid in the cells' tags, the current tile,
// and what each cell shows. Plain C++; the main window only mirrors it.
#pragma once

#include "logic/files/Cells.h"
#include "logic/rules/PictureIndex.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb kHintGrey{192, 192, 192};
constexpr Rgb kCellBack{96, 96, 96};

struct CellView {
    int tile = kNoTile;          // the cell's picture: a tile index, or none
    Rgb back = kCellBack;        // shows only where the cell has no picture
    std::vector<int> painted;    // pictures painted over it, in order
    bool operator==(const CellView&) const = default;
};

struct Board {
    std::array<int16_t, kCells> PlayerGrid{};
    std::array<std::string, kCells> Tag{};
    std::array<CellView, kCells> cells{};
    // UsePat: the current tile's picture (kNoTile when a bad index left it without one) and Tag.
    int usePatPicture = kNoTile;
    std::string usePatTag;
    // The bulb scored the board on show: each motif left on it is a right one, until the board
    // is revealed or cleared.
    bool scored = false;

    Board();

    // Setting a cell's picture wipes what was painted over it.
    void setPicture(int k, int tile);
    void clearPicture(int k);
    // Paints picture 0..5 over the cell; any other index paints nothing.
    void paint(int k, int picture);
    // Paints the picture of motif button m (0..4); a motif index outside that, as a corrupt
    // table or a tag of "5" would give, paints nothing.
    void paintMotifPicture(int k, int m);

    // The hidden motif of cell k: its tag read as a number.
    int16_t hidden(int k) const;

    void reset();                  // every cell empty, tag "5", showing the current tile
    void PaintMotif(int k, int m); // the tile, then motif m over it
    void RedrawBoard();
    void Cell_Click(int k);
    // UsePat takes tile t (picture only when t is 0..4) and the Tag t.
    void setCurrentTile(int t);
    void ComMotif_Click(int i);
};

} // namespace vx
