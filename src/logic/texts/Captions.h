// The game's texts in English and French: the main window's menu captions, the save prompt,
// and the messages. Plain C++, so the tables are checked without windows.
#pragma once

#include "logic/files/Lang.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vx {

// The 25 menu items of the main window that a language switch recaptions, in menu order.
// "&Score" and "&Option" keep their creation captions in both languages, so they are not here.
enum class MenuItem {
    FileMenu,
    MnuNew,
    MnuLevel1Item,
    MnuLevel2Item,
    MnuLevel3Item,
    MnuLevel4Item,
    MnuL1Item,
    MnuL2Item,
    MnuL3Item,
    MnuL4Item,
    MnuExitItem,
    MnuPatern,
    MnuCreateItem,
    MnuSaveItem,
    MnuLev1,
    MnuLev2,
    MnuLev3,
    MnuLev4,
    MnuStopItem,
    MnuPaternItem,
    MnuCheatItem,
    MnuSaveOptItem,
    MnuHelp,
    MnuHowItem,
    MnuAboutItem,
};

constexpr int kSwitchedItems = 25;

// UTF-8 captions; "&" marks the access letter.
struct CaptionRow {
    MenuItem item;
    std::string_view creation;  // what the main window is built with
    std::string_view english;   // what SetEnglish sets
    std::string_view french;    // what SetFrench sets
};

extern const std::array<CaptionRow, kSwitchedItems> kMenuCaptions;

// The caption of an item in a language.
std::string_view menuCaption(MenuItem item, Lang lang);
const CaptionRow& captionRow(MenuItem item);

// The grid editor's message when a grid with empty cells is saved.
inline constexpr std::string_view kSavePromptEnglish = "You must complete the grid in order to save it !";
inline constexpr std::string_view kSavePromptFrench = "Vous devez compléter la grille avant d' enregistrer !";
std::string_view savePrompt(Lang lang);

// Messages of the game that depend on the language.
enum class Message {
    LoadFailed,     // a level whose grid table cannot be read
    NoGridLoaded,   // a reveal with no hidden grid on the board (the same in both languages)
    GridNotSaved,   // the editor's grid table cannot be written
    LevelFull,      // the editor's level holds as many grids as it can count
    ScoreNotStored, // the name window's Save stored nothing
};
std::string_view messageText(Message message, Lang lang);

// Why the Options window's Save refused a data directory (see ConfigRecord.h).
enum class PathFault { TooLong, NotStorable };
std::string_view pathFaultText(PathFault fault, Lang lang);

} // namespace vx
