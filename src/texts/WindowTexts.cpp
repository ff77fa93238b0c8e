// The texts of the windows in both languages.
#include "texts/WindowTexts.h"

namespace vx {

// One row per window text, giving its id, its English text and then its French text. Many rows
// carry the same words in both columns. Lookup indexes by the id's enum value and never reads the
// id field, so row k must hold id k and the rows must keep the enum's order. The factor strings
// such as "X  (-20) =" are written out here as literal text.
const std::array<WindowTextRow, kWindowTexts> kWindowTextTable = {{
    {WindowText::MainCaption, "Vornix", "Vornix"},
    {WindowText::MainTitle, "Vornix", "Vornix"},
    {WindowText::FrenchFlagTip, " Version Francis\u00e9e ", " Version Francis\u00e9e "},
    {WindowText::EnglishFlagTip, " English version ", " English version "},
    {WindowText::MotifTip, " Drag me into the grid", " Drag me into the grid"},
    {WindowText::HintTip, " Hint cost 20 points!", " Hint cost 20 points!"},
    {WindowText::SolutionTip, " Solution", " Solution"},
    {WindowText::PointsTip, " Points ", " Points "},
    {WindowText::TimeTip, " Time ", " Time "},
    {WindowText::ScoreMenu, "&Score", "&Score"},
    {WindowText::OptionMenu, "&Option", "&Option"},

    {WindowText::SheetCaption, "Score", "Score"},
    {WindowText::SheetTitle, "Scores", "Scores"},
    {WindowText::SheetHints, "Hints", "Indices"},
    {WindowText::SheetWrong, "Wrong", "Faux"},
    {WindowText::SheetRight, "Right", "Correct"},
    {WindowText::SheetTime, "Time ", "Temps"},
    {WindowText::SheetHintFactor, "X  (-20) =", "X  (-20) ="},
    {WindowText::SheetWrongFactor, "X  (-20) =", "X  (-20) ="},
    {WindowText::SheetRightFactor, "X (+40) =", "X (+40) ="},
    {WindowText::SheetTimeFactor, "X (-05) =", "X (-05) ="},
    {WindowText::SheetTotal, "TOTAL = ", "TOTAL = "},

    {WindowText::ScoresCaption, "Scores", "Scores"},
    {WindowText::ScoresTitle, "Top 10", "Top 10"},

    {WindowText::NameCaption, "I' m So Good", "I' m So Good"},
    {WindowText::NameCongratulation, "Congratulation!", "F\u00e9licitations!"},
    {WindowText::NameInTopTen, "You AreIn the Top 10", "Vous Entrez Au Top 10"},
    {WindowText::NameFrame, " Your Name ", " Votre Nom "},
    {WindowText::NameSave, "&Save", "&Sauver"},

    {WindowText::OptionsCaption, "Options", "Options"},
    {WindowText::OptionsSave, "&Save", "&Sauver"},
    {WindowText::OptionsExit, "&Exit", "&Quitter"},
    {WindowText::OptionsTitle, "Access To Vornix' Files", "Access To Vornix' Files"},

    {WindowText::AboutCaption, "About", "A Propos"},

    {WindowText::HelpCaption, "How To Play", "Comment Jouer?"},
    {WindowText::HelpAuthorTip, " How to join me ", " How to join me "},
    {WindowText::HelpGameInfoTip, " Vornix ", " Vornix "},
    {WindowText::HelpRulesTip, " How To Play ? ", " How To Play ? "},
    {WindowText::HelpMailButton, "!! &Send email Now !!", "!! &Send email Now !!"},
}};

// Only -1 selects English; every other value, 0 and 1 included, selects French. For example,
// SheetWrong with -1 gives "Wrong", and with 0 gives "Faux".
std::string_view windowText(WindowText id, int16_t langEnglish) {
    // The index is unchecked, so id must be below kWindowTexts. The returned view points into this
    // namespace-scope table and stays valid for the program's life.
    const WindowTextRow& row = kWindowTextTable[static_cast<size_t>(id)];
    return langEnglish == -1 ? row.english : row.french;
}

} // namespace vx
