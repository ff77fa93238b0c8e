// Loads the game's pictures from the resource file.
#include "platform/Art.h"

#include "logic/rules/PictureIndex.h"

namespace vx {

namespace {
// Each icon made here comes from ":/icons/<name>.svg" at 32 by 32 logical pixels; the emblem is
// loaded separately at 245.
Picture icon32(const char* name) {
    return Picture::fromSvg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)), QSize(32, 32));
}
Picture texture(const char* name) {
    return Picture::fromImage(QStringLiteral(":/textures/%1.png").arg(QLatin1String(name)));
}
} // namespace

// Built on the first call and kept for the program's run: the local static loads the pictures
// once, even if two threads call at the same time.
const Art& Art::get() {
    static const Art art = [] {
        Art a;
        // Slots 0 to 3 take motif0 to motif3, and slot 4 takes the hint.
        for (int i = 0; i < 4; ++i) a.motif[i] = icon32(("motif" + std::to_string(i)).c_str());
        a.motif[4] = icon32("hint");
        a.cross = icon32("cross");
        a.bulb = icon32("bulb");
        a.icon = icon32("vornix");
        a.flagFr = icon32("flag_fr");
        a.flagUk = icon32("flag_uk");
        a.letter = icon32("letter");
        a.book = icon32("book");
        a.save = icon32("save");
        a.emblem = Picture::fromSvg(QStringLiteral(":/icons/emblem.svg"), QSize(245, 245));
        for (int i = 0; i < 5; ++i) a.tile[i] = texture(("tile" + std::to_string(i)).c_str());
        a.clouds = texture("clouds");
        a.woodLeft = texture("wood_left");
        a.woodRight = texture("wood_right");
        return a;
    }();
    return art;
}

const Picture* Art::overlay(int index) const {
    // A picture that failed to load gives nullptr, so the caller paints nothing over the cell. A
    // negative index, or one past kHintPicture that is not kCrossPicture, gives nullptr as well.
    if (index >= 0 && index <= kHintPicture) return motif[index].isNull() ? nullptr : &motif[index];
    if (index == kCrossPicture) return cross.isNull() ? nullptr : &cross;
    return nullptr;
}

const Picture* Art::tilePicture(int index) const {
    // An index out of range and a tile that did not load both give nullptr.
    if (index < 0 || index >= kTiles || tile[index].isNull()) return nullptr;
    return &tile[index];
}

} // namespace vx
