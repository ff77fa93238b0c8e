// The caption tables of both languages, the save prompt and the Options window's menu captions.
#include "texts/Captions.h"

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
        EXPECT_EQ(optionSaveCaption(c.lang), c.save);
        EXPECT_EQ(optionExitCaption(c.lang), c.exit);
    }
}

TEST(LanguageTexts, PathFaultsAreToldApartInBothLanguages) {
    for (const int16_t lang : {kEnglish, kFrench})
        EXPECT_NE(pathFaultText(PathFault::TooLong, lang), pathFaultText(PathFault::NotStorable, lang));
    for (const PathFault f : {PathFault::TooLong, PathFault::NotStorable})
        EXPECT_NE(pathFaultText(f, kEnglish), pathFaultText(f, kFrench));
}
