// The caption tables of both languages, the save prompt, the windows' texts, and what a screen
// reader is told of each control.
#include "logic/texts/AccessTexts.h"
#include "logic/texts/Captions.h"
#include "logic/texts/WindowTexts.h"
#include "logic/rules/Scoring.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vx;

namespace {

// One hand-written menu row: the item's name, used only in traces and in the set of differing
// rows, then its creation, English and French captions.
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

// Short names for the two languages used by the tests below.
constexpr Lang kEnglish = Lang::English;
constexpr Lang kFrench = Lang::French;

} // namespace

// Row i must hold item i, so the table's order is the menu's order; the address check shows
// captionRow returns that very row, not a copy.
TEST(CaptionTable, EveryItemInMenuOrderWithItsThreeCaptions) {
    for (int i = 0; i < kSwitchedItems; ++i) {
        const CaptionRow& row = kMenuCaptions[static_cast<size_t>(i)];
        const Expected& e = kExpected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(static_cast<int>(row.item), i) << "row out of menu order";
        EXPECT_EQ(&captionRow(row.item), &row);
        EXPECT_EQ(row.creation, e.creation);
        EXPECT_EQ(menuCaption(row.item, kEnglish), e.english);
        EXPECT_EQ(menuCaption(row.item, kFrench), e.french);
    }
}

// The creation captions differ from English only by the blank after "Level 2 ", "&Vornix" against
// "&Pattern", and the extra & of "&How &To Play?". Indexing kExpected by item relies on the menu
// order checked above.
TEST(CaptionTable, OnlyThreeEnglishCaptionsDifferFromTheCreationOnes) {
    std::set<std::string> differing;
    for (const CaptionRow& row : kMenuCaptions)
        if (row.creation != row.english) differing.insert(kExpected[static_cast<size_t>(row.item)].name);
    EXPECT_EQ(differing, (std::set<std::string>{"MnuLevel2Item", "MnuPatern", "MnuHowItem"}));
}

// The Score and Option menus read the same in both languages, as the window-text table below
// shows, so no switched row may carry them.
TEST(CaptionTable, MenusThatKeepTheirCaptionAreNotSwitched) {
    for (const CaptionRow& row : kMenuCaptions) {
        EXPECT_NE(row.creation, "&Score");
        EXPECT_NE(row.creation, "&Option");
    }
}

// The save prompt and the options window's two buttons each come in the chosen language.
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

// Within each language the two path faults read differently, and each fault reads differently from
// one language to the other.
TEST(LanguageTexts, PathFaultsAreToldApartInBothLanguages) {
    for (const Lang lang : {kEnglish, kFrench})
        EXPECT_NE(pathFaultText(PathFault::TooLong, lang), pathFaultText(PathFault::NotStorable, lang));
    for (const PathFault f : {PathFault::TooLong, PathFault::NotStorable})
        EXPECT_NE(pathFaultText(f, kEnglish), pathFaultText(f, kFrench));
}

// Every window text as the player reads it, written out again by hand: English, then French.
TEST(WindowTextTable, EveryTextInBothLanguagesInItsRow) {
    // Some texts, such as the tips, stay English in both columns; this table pins down which ones.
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
    // The size check comes first, so the loop never reads past the end of the table.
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
    // Each row wraps its lookup, messageText, pathFaultText or savePrompt, in a lambda of one
    // signature, so a single loop checks them all.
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

// ---- what a screen reader is told

namespace {

// Eleven controls; kMotifButtons lists the four motif buttons in motif order, so kMotifButtons[m]
// is the button of motif m.
constexpr Control kAllControls[] = {Control::Skull,      Control::Atom,        Control::Mask,   Control::Barrel,
                                    Control::Hint,       Control::Bulb,        Control::FrenchFlag,
                                    Control::EnglishFlag, Control::Points,     Control::Time,   Control::Board};
constexpr Control kMotifButtons[] = {Control::Skull, Control::Atom, Control::Mask, Control::Barrel};
// The four spoken lines that the tests below check in both languages.
constexpr Spoken kAllSpoken[] = {Spoken::HintKeeps, Spoken::NoGame, Spoken::NotInEditor, Spoken::Saved};

// ASCII letters lowered; the accented letters of the texts are lower case already or kept as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A case-blind substring test, but only for ASCII letters.
bool contains(std::string_view text, std::string_view part) { return lower(text).find(lower(part)) != std::string::npos; }

// The words of a text, lowered: runs of letters, accented ones included.
std::set<std::string> wordsOf(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    // A blank is appended so that the last word is stored too.
    for (const char c : lower(text) + " ") {
        // Any byte from 0x80 up counts as a letter, so UTF-8 accented letters stay inside their
        // word; apostrophes split words, so "d' enregistrer" gives "d" and "enregistrer".
        const bool letter = (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
        if (letter) {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// Small words that only one of the two languages uses, so a sentence tells its language by them.
const std::set<std::string> kEnglishWords = {"the", "it", "its", "or", "to", "of", "on", "and", "is", "your", "press"};
const std::set<std::string> kFrenchWords = {"le", "la", "les", "de", "du", "sur", "une", "ou", "pour",
                                            "en", "et", "est", "votre", "pas", "son", "appuyez"};

int countOf(const std::set<std::string>& words, const std::set<std::string>& marks) {
    int n = 0;
    // words is a set, so a small word used twice counts once.
    for (const std::string& w : words) n += static_cast<int>(marks.count(w));
    return n;
}

// A sentence is in `lang` when it uses that language's small words and none of the other's, and
// its colons and semicolons follow the language's typography: a blank before them in French,
// none in English.
::testing::AssertionResult inLanguage(std::string_view text, Lang lang) {
    const std::set<std::string> words = wordsOf(text);
    const bool english = lang == Lang::English;
    const int own = countOf(words, english ? kEnglishWords : kFrenchWords);
    const int other = countOf(words, english ? kFrenchWords : kEnglishWords);
    // One small word of the other language is enough to fail, even among many of the right one.
    if (own == 0 || other > 0)
        return ::testing::AssertionFailure() << "\"" << text << "\" is not " << (english ? "English" : "French");
    // Starting at 1 keeps text[i - 1] in range; a colon at the very start is not checked.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != ':' && text[i] != ';') continue;
        // English requires no blank before the mark and French requires one: "enregistrée : le"
        // passes as French, while "enregistrée: le" fails.
        if ((text[i - 1] == ' ') != !english)
            return ::testing::AssertionFailure() << "\"" << text << "\" has a " << (english ? "French" : "English")
                                                 << " blank before its " << text[i];
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// inLanguage runs on every control description and every spoken line, once per language.
TEST(AccessTexts, EveryDescriptionAndEverySpokenLineIsInItsLanguage) {
    for (const Lang lang : {kEnglish, kFrench}) {
        for (const Control c : kAllControls) EXPECT_TRUE(inLanguage(controlText(c, lang).description, lang));
        for (const Spoken s : kAllSpoken) EXPECT_TRUE(inLanguage(spokenText(s, lang), lang));
    }
}

// The flags must change every description, every spoken line and every motif word.
TEST(AccessTexts, TheFlagsSwitchEveryText) {
    for (const Control c : kAllControls) {
        const AccessText en = controlText(c, kEnglish), fr = controlText(c, kFrench);
        SCOPED_TRACE(en.name);
        EXPECT_NE(en.description, fr.description);
        // A name stays only where both languages have the same word.
        if (c != Control::Points) {
            EXPECT_NE(en.name, fr.name);
        }
    }
    for (const Spoken s : kAllSpoken) EXPECT_NE(spokenText(s, kEnglish), spokenText(s, kFrench));
    for (int m = 0; m < 4; ++m) EXPECT_NE(motifWord(m, kEnglish), motifWord(m, kFrench)) << m;
}

// In each language every control has a non-empty name, and no two controls share one.
TEST(AccessTexts, EachControlHasANameOfItsOwn) {
    for (const Lang lang : {kEnglish, kFrench}) {
        std::set<std::string_view> names;
        for (const Control c : kAllControls) {
            EXPECT_FALSE(controlText(c, lang).name.empty());
            // insert's second is false when the name is already in the set, so a shared name fails
            // here.
            EXPECT_TRUE(names.insert(controlText(c, lang).name).second) << controlText(c, lang).name;
        }
    }
}

// A control's name is a word of its own language: the other language's texts never use it,
// unless both languages name the control alike.
TEST(AccessTexts, EachNameIsAWordOfItsOwnLanguage) {
    for (const Lang lang : {kEnglish, kFrench}) {
        const Lang other = lang == kEnglish ? kFrench : kEnglish;
        std::set<std::string> otherWords;
        // merge moves the words of each temporary set into otherWords, gathering the vocabulary of
        // all the other language's descriptions and spoken lines.
        for (const Control c : kAllControls) otherWords.merge(wordsOf(controlText(c, other).description));
        for (const Spoken s : kAllSpoken) otherWords.merge(wordsOf(spokenText(s, other)));
        for (const Control c : kAllControls) {
            const std::string_view name = controlText(c, lang).name;
            // A name both languages share, such as the one for Points, is skipped.
            if (name == controlText(c, other).name) continue;
            // The name is lowered because wordsOf stores its words lowered.
            EXPECT_EQ(otherWords.count(lower(name)), 0u) << name;
        }
    }
}

// A motif is called by one word wherever a reader meets it: its button, a cell that shows it,
// a hint cell that reveals it; and its button tells the key that puts it down.
TEST(AccessTexts, AMotifHasOneNameOnItsButtonAndOnTheBoard) {
    for (const Lang lang : {kEnglish, kFrench}) {
        std::set<std::string_view> words;
        for (int m = 0; m < 4; ++m) {
            const std::string_view word = motifWord(m, lang);
            SCOPED_TRACE(std::string(word));
            EXPECT_TRUE(words.insert(word).second);
            const AccessText button = controlText(kMotifButtons[m], lang);
            // Lowering the button's name must give the word exactly, so every motif word is
            // written in lower case.
            EXPECT_EQ(lower(button.name), word);
            // With the same value as the second and third arguments, the text ends with the motif
            // word; with 4 as the second, the hint cell of the comment above, it must still
            // contain it.
            const std::string cell = cellText(7, static_cast<int16_t>(m), static_cast<int16_t>(m), lang);
            EXPECT_EQ(cell.substr(cell.size() - word.size()), word) << cell;
            EXPECT_TRUE(contains(cellText(7, 4, static_cast<int16_t>(m), lang), word));
            // A button's description holds only its own key's digit: motif 0's button names 1 and
            // none of 2, 3 or 4.
            for (int key = 1; key <= 4; ++key)
                EXPECT_EQ(button.description.find(std::to_string(key)) != std::string_view::npos, key == m + 1)
                    << "key " << key;
        }
        // Numbers outside 0 to 3 name no motif.
        EXPECT_EQ(motifWord(-1, lang), "");
        EXPECT_EQ(motifWord(4, lang), "");
    }
}

// The hint's description quotes what a hint costs, as the score counts it.
TEST(AccessTexts, TheHintQuotesItsPriceFromTheScoring) {
    // The price is the negation of kHintPoints followed by " points", so this test follows any
    // change to the hint's charge.
    const std::string price = std::to_string(-kHintPoints) + " points";
    for (const Lang lang : {kEnglish, kFrench}) {
        const std::string_view hint = controlText(Control::Hint, lang).description;
        EXPECT_TRUE(contains(hint, price)) << hint;
        EXPECT_TRUE(contains(hint, "H")) << hint;
    }
}

// The board's description names the controls it reaches by the names a reader hears for them,
// and the bulb by the same key the bulb's own description gives.
TEST(AccessTexts, TheBoardNamesTheControlsItReaches) {
    for (const Lang lang : {kEnglish, kFrench}) {
        const std::string_view board = controlText(Control::Board, lang).description;
        for (const Control c : {Control::Hint, Control::Bulb, Control::Points, Control::Time})
            EXPECT_TRUE(contains(board, controlText(c, lang).name)) << controlText(c, lang).name;
        const std::string_view bulb = controlText(Control::Bulb, lang).description;
        const std::string_view returnKey = lang == kEnglish ? "Return" : "Entrée";
        EXPECT_TRUE(contains(bulb, returnKey));
        EXPECT_TRUE(contains(board, returnKey));
        for (const char* key : {"1", "2", "3", "4", "H", "P"}) EXPECT_TRUE(contains(board, key)) << key;
        // The reading keys, each named as a key of its own (a capital standing alone).
        for (const std::string_view key : {"R", "C", "B", "P", "H"}) {
            bool alone = false;
            // Each occurrence is tried in turn until one stands alone.
            for (size_t at = board.find(key); at != std::string_view::npos && !alone; at = board.find(key, at + 1)) {
                const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
                // The checks at the start and end of the text keep both neighbours in range.
                alone = (at == 0 || !letter(board[at - 1])) && (at + 1 == board.size() || !letter(board[at + 1]));
            }
            EXPECT_TRUE(alone) << key;
        }
    }
}

// Each flag names, in both languages, the language it switches to.
TEST(AccessTexts, EachFlagTellsTheLanguageItSwitchesTo) {
    // Each flag's description must contain the flag's own name and not the other flag's name,
    // compared case-blind, in both languages.
    for (const Lang lang : {kEnglish, kFrench}) {
        for (const Control flag : {Control::FrenchFlag, Control::EnglishFlag}) {
            const AccessText t = controlText(flag, lang);
            EXPECT_TRUE(contains(t.description, t.name)) << t.description;
            const Control other = flag == Control::FrenchFlag ? Control::EnglishFlag : Control::FrenchFlag;
            EXPECT_FALSE(contains(t.description, controlText(other, lang).name)) << t.description;
        }
    }
}
