// The texts of the game's windows in English and French: captions, titles, labels, buttons and
// tooltips. A text the game shows the same in both languages has the same two columns.
// Plain C++ (UTF-8), so the table is checked without windows.
#pragma once

#include "logic/files/Lang.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vx {

enum class WindowText {
    // The main window: its caption and title, tooltips and the two menus that keep their
    // English captions.
    MainCaption,
    MainTitle,
    FrenchFlagTip,
    EnglishFlagTip,
    MotifTip,
    HintTip,
    SolutionTip,
    PointsTip,
    TimeTip,
    ScoreMenu,
    OptionMenu,
    // The score sheet.
    SheetCaption,
    SheetTitle,
    SheetHints,
    SheetWrong,
    SheetRight,
    SheetTime,
    SheetHintFactor,
    SheetWrongFactor,
    SheetRightFactor,
    SheetTimeFactor,
    SheetTotal,
    // The top-ten list.
    ScoresCaption,
    ScoresTitle,
    // The name window.
    NameCaption,
    NameCongratulation,
    NameInTopTen,
    NameFrame,
    NameSave,
    // The Options window.
    OptionsCaption,
    OptionsSave,
    OptionsExit,
    OptionsTitle,
    // The intro.
    AboutCaption,
    // The help window.
    HelpCaption,
    HelpAuthorTip,
    HelpGameInfoTip,
    HelpRulesTip,
    HelpMailButton,
};

constexpr int kWindowTexts = static_cast<int>(WindowText::HelpMailButton) + 1;

// "&" marks an access letter.
struct WindowTextRow {
    WindowText id;
    std::string_view english;
    std::string_view french;
};

extern const std::array<WindowTextRow, kWindowTexts> kWindowTextTable;

// A window's text in a language.
std::string_view windowText(WindowText id, Lang lang);

} // namespace vx
