// Board model: drawing rules for each cell state, the click that clears, the tile choice.
#include "logic/rules/Board.h"

#include "logic/files/Numbers.h"

namespace vx {

Board::Board() { reset(); }

void Board::setPicture(int k, int tile) {
    cells[k].tile = tile;
    cells[k].painted.clear();
}

void Board::clearPicture(int k) { setPicture(k, kNoTile); }

void Board::paint(int k, int picture) {
    if (picture < 0 || picture > kCrossPicture) return;
    auto& painted = cells[k].painted;
    // Painting the picture that is already on top looks the same; keep the list short.
    if (!painted.empty() && painted.back() == picture) return;
    painted.push_back(picture);
}

void Board::paintMotifPicture(int k, int m) {
    if (m >= 0 && m <= kHintPicture) paint(k, m);
}

int16_t Board::hidden(int k) const { return cint16(val(Tag[k])); }

void Board::reset() {
    scored = false;
    for (int k = 0; k < kCells; ++k) {
        PlayerGrid[k] = kEmpty;
        // Assigning one character, not a literal: GCC 12 at -O2 and above inlines
        // `Tag[k] = "5"` into a memcpy it wrongly reports as overlapping (-Wrestrict).
        Tag[k].assign(1, '5');
        setPicture(k, usePatPicture);
    }
}

void Board::PaintMotif(int k, int m) {
    setPicture(k, usePatPicture);
    paintMotifPicture(k, m);
}

void Board::RedrawBoard() {
    for (int k = 0; k < kCells; ++k) {
        const int16_t s = PlayerGrid[k];
        if (s >= 0 && s <= 3) {
            PaintMotif(k, s);
        } else if (s == kHinted) {
            clearPicture(k);
            paintMotifPicture(k, hidden(k));
        } else if (s == kEmpty) {
            setPicture(k, usePatPicture);
        } else if (s == kWrong) {
            paint(k, kCrossPicture); // over whatever the cell shows now
        }
    }
}

void Board::Cell_Click(int k) {
    if (PlayerGrid[k] == kHinted) return;
    setPicture(k, usePatPicture);
    PlayerGrid[k] = kEmpty;
}

void Board::setCurrentTile(int t) {
    usePatPicture = (t >= 0 && t < kTiles) ? t : kNoTile;
    usePatTag = std::to_string(t);
}

void Board::ComMotif_Click(int i) {
    for (int k = 0; k < kCells; ++k) {
        setPicture(k, i);
        if (PlayerGrid[k] < kEmpty) paintMotifPicture(k, PlayerGrid[k]);
    }
    setCurrentTile(i);
}

} // namespace vx
