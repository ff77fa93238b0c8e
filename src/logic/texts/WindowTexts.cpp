// The texts of the windows in both languages.
#include "logic/texts/WindowTexts.h"

#include "logic/files/Numbers.h"
#include "logic/rules/Scoring.h"

#include <string>

namespace vx {

namespace {

// A rule's points as the score sheet's factors show them: a sign and at least two digits.
std::string signedPoints(int points) { return (points < 0 ? "-" : "+") + format2(points < 0 ? -points : points); }

// The texts that quote the rules' points.
const std::string kHintTip = " Hint cost " + std::to_string(-kHintPoints) + " points!";
// The hint and wrong factors put two spaces after the X, and the right and time factors one. Each
// points value goes through signedPoints: a rule worth -5 points would read "X  (-05) =". These
// strings are defined above the table in the same file, so they are built before the table's views
// point into them.
const std::string kHintFactor = "X  (" + signedPoints(kHintPoints) + ") =";
const std::string kWrongFactor = "X  (" + signedPoints(kWrongPoints) + ") =";
const std::string kRightFactor = "X (" + signedPoints(kRightPoints) + ") =";
const std::string kTimeFactor = "X (" + signedPoints(kMinutePoints) + ") =";

} // namespace

// windowText finds a row by the enumerator's value alone and never reads its id, so the rows must
// stay in the enum's order. The array holds HelpMailButton plus one rows. More rows than that do
// not compile, and missing rows at the end are value-initialized, with empty texts and the id
// MainCaption.
const std::array<WindowTextRow, kWindowTexts> kWindowTextTable = {{
    {WindowText::MainCaption, "Vornix", "Vornix"},
    {WindowText::MainTitle, "Vornix", "Vornix"},
    {WindowText::FrenchFlagTip, " Version Francisée ", " Version Francisée "},
    {WindowText::EnglishFlagTip, " English version ", " English version "},
    {WindowText::MotifTip, " Drag me into the grid", " Drag me into the grid"},
    {WindowText::HintTip, kHintTip, kHintTip},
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
    {WindowText::SheetHintFactor, kHintFactor, kHintFactor},
    {WindowText::SheetWrongFactor, kWrongFactor, kWrongFactor},
    {WindowText::SheetRightFactor, kRightFactor, kRightFactor},
    {WindowText::SheetTimeFactor, kTimeFactor, kTimeFactor},
    {WindowText::SheetTotal, "TOTAL = ", "TOTAL = "},

    {WindowText::ScoresCaption, "Scores", "Scores"},
    {WindowText::ScoresTitle, "Top 10", "Top 10"},

    {WindowText::NameCaption, "I' m So Good", "I' m So Good"},
    {WindowText::NameCongratulation, "Congratulation!", "Félicitations!"},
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

// Takes the row at the id's position with no range check, so id must be one of the enum's values.
// Any language other than English gets the French column. The returned view points into static
// strings that last for the program's run.
std::string_view windowText(WindowText id, Lang lang) {
    const WindowTextRow& row = kWindowTextTable[static_cast<size_t>(id)];
    return lang == Lang::English ? row.english : row.french;
}

} // namespace vx
