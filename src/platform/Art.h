// Every picture of the game, loaded once from the embedded resources.
#pragma once

#include "platform/Picture.h"

#include <array>

namespace vx {

struct Art {
    std::array<Picture, 5> motif;  // 0..3 the motifs, 4 the hint
    Picture cross, bulb, icon, flagFr, flagUk, letter, book, save, emblem;
    std::array<Picture, 5> tile;
    Picture clouds, woodLeft, woodRight;

    // The picture painted over a cell for a board picture index (0..4 motifs and hint, 5 cross).
    const Picture* overlay(int index) const;
    const Picture* tilePicture(int index) const;

    static const Art& get();
};

} // namespace vx
