// The caption tables of both languages, the save prompt and the windows' texts.
#include "texts/Captions.h"
#include "texts/WindowTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vx;

namespace {

struct Expected {
    const char* name;
    const char* creation;
    const char* english;
    const char* french;
};

// Written out again by hand so that a slip in the game's table shows up here.
const Expected kExpected[kSwitchedItems] = {
    {"FileMenu", "&File", "&File", "&Fichier"},
    {"MnuNew", "&New", "&New", "&Nouveau"},
    {"MnuLevel1Item", "Level 1", "Level 1", "Niveau 1"},
    {"MnuLevel2Item", "Level 2 ", "Level 2", "Niveau 2"},
    {"MnuLevel3Item", "Level 3", "Level 3", "Niveau 3"},
    {"MnuLevel4Item", "Level 4", "Level 4", "Niveau 4"},
    {"MnuL1Item", "Level 1", "Level 1", "Niveau 1"},
    {"MnuL2Item", "Level 2", "Level 2", "Niveau 2"},
    {"MnuL3Item", "Level 3", "Level 3", "Niveau 3"},
    {"MnuL4Item", "Level 4", "Level 4", "Niveau 4"},
    {"MnuExitItem", "&Exit", "&Exit", "&Quitter"},
    {"MnuPatern", "&Vornix", "&Pattern", "&Motif"},
    {"MnuCreateItem", "&Create", "&Create", "&Cr\xc3\xa9" "er"},
    {"MnuSaveItem", "&Save", "&Save", "&Sauver"},
    {"MnuLev1", "Level 1", "Level 1", "Niveau 1"},
    {"MnuLev2", "Level 2", "Level 2", "Niveau 2"},
    {"MnuLev3", "Level 3", "Level 3", "Niveau 3"},
    {"MnuLev4", "Level 4", "Level 4", "Niveau 4"},
    {"MnuStopItem", "&Abort", "&Abort", "&Abandonner"},
    {"MnuPaternItem", "&Background", "&Background", "&Fond de Grille"},
    {"MnuCheatItem", "&I' ll Cheat", "&I' ll Cheat", "&Allez hop; je triche !"},
    {"MnuSaveOptItem", "&Config", "&Config", "&Configurer"},
    {"MnuHelp", "&Help", "&Help", "&Aide"},
    {"MnuHowItem", "How &To Play ?", "&How &To Play?", "&Mais comment que je joue alors ?"},
    {"MnuAboutItem", "&About", "&About", "&A propos"},
};

constexpr int16_t kEnglish = -1;
constexpr int16_t kFrench = 0;

} // namespace

TEST(CaptionTable, EveryItemInMenuOrderWithItsThreeCaptions) {
    for (int i = 0; i < kSwitchedItems; ++i) {
        const CaptionRow& row = kMenuCaptions[static_cast<size_t>(i)];
        const Expected& e = kExpected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(row.name, e.name);
        EXPECT_EQ(static_cast<int>(row.item), i) << "row out of menu order";
        EXPECT_EQ(&captionRow(row.item), &row);
        EXPECT_EQ(row.creation, e.creation);
        EXPECT_EQ(menuCaption(row.item, kEnglish), e.english);
        EXPECT_EQ(menuCaption(row.item, kFrench), e.french);
    }
}

TEST(CaptionTable, OnlyThreeEnglishCaptionsDifferFromTheCreationOnes) {
    std::set<std::string> differing;
    for (const CaptionRow& row : kMenuCaptions)
        if (row.creation != row.english) differing.insert(std::string(row.name));
    EXPECT_EQ(differing, (std::set<std::string>{"MnuLevel2Item", "MnuPatern", "MnuHowItem"}));
}

TEST(CaptionTable, MenusThatKeepTheirCaptionAreNotSwitched) {
    for (const CaptionRow& row : kMenuCaptions) {
        EXPECT_NE(row.creation, "&Score");
        EXPECT_NE(row.creation, "&Option");
    }
}

TEST(LanguageTexts, EachLanguageHasItsOwn) {
    const struct {
        int16_t lang;
        const char* prompt;
        const char* save;
        const char* exit;
    } cases[] = {
        {kEnglish, "You must complete the grid in order to save it !", "&Save", "&Exit"},
        {kFrench, "Vous devez compl\xc3\xa9ter la grille avant d' enregistrer !", "&Sauver", "&Quitter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(savePrompt(c.lang), c.prompt);
        EXPECT_EQ(windowText(WindowText::OptionsSave, c.lang), c.save);
        EXPECT_EQ(windowText(WindowText::OptionsExit, c.lang), c.exit);
    }
}

TEST(LanguageTexts, PathFaultsAreToldApartInBothLanguages) {
    for (const int16_t lang : {kEnglish, kFrench})
        EXPECT_NE(pathFaultText(PathFault::TooLong, lang), pathFaultText(PathFault::NotStorable, lang));
    for (const PathFault f : {PathFault::TooLong, PathFault::NotStorable})
        EXPECT_NE(pathFaultText(f, kEnglish), pathFaultText(f, kFrench));
}

// Every window text as the player reads it, written out again by hand: English, then French.
TEST(WindowTextTable, EveryTextInBothLanguagesInItsRow) {
    const struct {
        WindowText id;
        const char* english;
        const char* french;
    } expected[] = {
        {WindowText::MainCaption, "Vornix", "Vornix"},
        {WindowText::MainTitle, "Vornix", "Vornix"},
        {WindowText::FrenchFlagTip, " Version Francis\xc3\xa9" "e ", " Version Francis\xc3\xa9" "e "},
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
        {WindowText::NameCongratulation, "Congratulation!", "F\xc3\xa9licitations!"},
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
    };
    ASSERT_EQ(std::size(expected), kWindowTextTable.size());
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.english);
        EXPECT_EQ(kWindowTextTable[i].id, e.id) << "row out of order: the lookup would give another text";
        EXPECT_EQ(windowText(e.id, kEnglish), e.english);
        EXPECT_EQ(windowText(e.id, kFrench), e.french);
    }
}
