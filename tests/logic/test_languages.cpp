// The caption tables of both languages, the save prompt and the windows' texts.
#include "logic/texts/AccessTexts.h"
#include "logic/texts/Captions.h"
#include "logic/texts/WindowTexts.h"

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
    {"MnuCreateItem", "&Create", "&Create", "&Créer"},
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

constexpr Lang kEnglish = Lang::English;
constexpr Lang kFrench = Lang::French;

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
        Lang lang;
        const char* prompt;
        const char* save;
        const char* exit;
    } cases[] = {
        {kEnglish, "You must complete the grid in order to save it !", "&Save", "&Exit"},
        {kFrench, "Vous devez compléter la grille avant d' enregistrer !", "&Sauver", "&Quitter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        EXPECT_EQ(savePrompt(c.lang), c.prompt);
        EXPECT_EQ(windowText(WindowText::OptionsSave, c.lang), c.save);
        EXPECT_EQ(windowText(WindowText::OptionsExit, c.lang), c.exit);
    }
}

TEST(LanguageTexts, PathFaultsAreToldApartInBothLanguages) {
    for (const Lang lang : {kEnglish, kFrench})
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
        {WindowText::FrenchFlagTip, " Version Francisée ", " Version Francisée "},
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

// Every message in both languages as the player reads it, written out again by hand: a row whose
// columns were swapped, or a French text that lost its blank before the colon, shows up here.
TEST(MessageTable, EveryMessageInBothLanguages) {
    const struct {
        const char* what;
        std::string_view (*text)(Lang);
        const char* english;
        const char* french;
    } rows[] = {
        {"a level that cannot be loaded", [](Lang l) { return messageText(Message::LoadFailed, l); },
         "Program unable to find the data file.", "Le programme ne peut trouver le fichier de données."},
        {"a reveal without a grid", [](Lang l) { return messageText(Message::NoGridLoaded, l); },
         "No Grid Loaded !!", "No Grid Loaded !!"},
        {"a grid the editor cannot save", [](Lang l) { return messageText(Message::GridNotSaved, l); },
         "The grid could not be saved: the data file cannot be written.",
         "La grille n'a pu être enregistrée : le fichier de données ne peut être écrit."},
        {"a level full of grids", [](Lang l) { return messageText(Message::LevelFull, l); },
         "The grid could not be saved: this level holds no more grids. Another level can take it.",
         "La grille n'a pu être enregistrée : ce niveau ne peut plus recevoir de grille. Un autre niveau peut "
         "l'accueillir."},
        {"a score not stored", [](Lang l) { return messageText(Message::ScoreNotStored, l); },
         "Your score could not be stored.", "Votre score n'a pas pu être enregistré."},
        {"a data path too long", [](Lang l) { return pathFaultText(PathFault::TooLong, l); },
         "The configuration cannot be saved: the name of this data directory is too long.",
         "La configuration ne peut être enregistrée : le nom de ce répertoire de données est trop long."},
        {"a data path outside the code page", [](Lang l) { return pathFaultText(PathFault::NotStorable, l); },
         "The configuration cannot be saved: the name of this data directory holds characters that cannot be "
         "stored.",
         "La configuration ne peut être enregistrée : le nom de ce répertoire de données contient des caractères "
         "qui ne peuvent être stockés."},
        {"the editor's incomplete grid", [](Lang l) { return savePrompt(l); },
         "You must complete the grid in order to save it !",
         "Vous devez compléter la grille avant d' enregistrer !"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.text(kEnglish), r.english);
        EXPECT_EQ(r.text(kFrench), r.french);
    }
}

// What a screen reader is told of each control, both languages written out again by hand.
TEST(AccessTextTable, EveryControlInBothLanguages) {
    const struct {
        Control control;
        AccessText english, french;
    } rows[] = {
        {Control::Skull,
         {"Skull", "Motif button: drag it onto a cell, or press 1 to put it on the cursor's cell"},
         {"Crâne", "Bouton de motif : glissez-le sur une case, ou appuyez sur 1 pour le poser sur la case du curseur"}},
        {Control::Atom,
         {"Atom", "Motif button: drag it onto a cell, or press 2 to put it on the cursor's cell"},
         {"Atome", "Bouton de motif : glissez-le sur une case, ou appuyez sur 2 pour le poser sur la case du curseur"}},
        {Control::Mask,
         {"Mask", "Motif button: drag it onto a cell, or press 3 to put it on the cursor's cell"},
         {"Masque", "Bouton de motif : glissez-le sur une case, ou appuyez sur 3 pour le poser sur la case du curseur"}},
        {Control::Barrel,
         {"Barrel", "Motif button: drag it onto a cell, or press 4 to put it on the cursor's cell"},
         {"Tonneau", "Bouton de motif : glissez-le sur une case, ou appuyez sur 4 pour le poser sur la case du curseur"}},
        {Control::Hint,
         {"Hint", "Shows the motif a cell hides, for 20 points: drag it onto a cell, or press H"},
         {"Indice", "Montre le motif caché d'une case, pour 20 points : glissez-le sur une case, ou appuyez sur H"}},
        {Control::Bulb,
         {"Bulb", "Ends the game and scores the board: click it, or press Return"},
         {"Ampoule", "Termine la partie et compte les points : cliquez dessus, ou appuyez sur Entrée"}},
        {Control::FrenchFlag, {"French", "Switches the game to French"}, {"Français", "Passe le jeu en français"}},
        {Control::EnglishFlag, {"English", "Switches the game to English"}, {"Anglais", "Passe le jeu en anglais"}},
        {Control::Points, {"Points", "The points of the game"}, {"Points", "Les points de la partie"}},
        {Control::Time, {"Time", "The time of the game"}, {"Temps", "Le temps de la partie"}},
        {Control::Board,
         {"Board", "Six rows of six cells. Arrows move the cursor; 1, 2, 3, 4 put a motif on its cell, H a hint, "
                   "Delete or Backspace empties it; Return clicks the bulb; R, C and B read its row, its column and "
                   "the whole board; P reads the points and the time"},
         {"Grille", "Six lignes de six cases. Les flèches déplacent le curseur ; 1, 2, 3, 4 posent un motif sur sa "
                    "case, H un indice, Suppr ou Retour arrière la vide ; Entrée clique sur l'ampoule ; "
                    "R, C et B lisent sa ligne, sa colonne et toute la grille ; P lit les points et le temps"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.english.name);
        const AccessText en = controlText(r.control, kEnglish);
        const AccessText fr = controlText(r.control, kFrench);
        EXPECT_EQ(en.name, r.english.name);
        EXPECT_EQ(en.description, r.english.description);
        EXPECT_EQ(fr.name, r.french.name);
        EXPECT_EQ(fr.description, r.french.description);
    }
    const char* const english[] = {"skull", "atom", "mask", "barrel"};
    const char* const french[] = {"crâne", "atome", "masque", "tonneau"};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(motifWord(m, kEnglish), english[m]);
        EXPECT_EQ(motifWord(m, kFrench), french[m]);
    }
}
