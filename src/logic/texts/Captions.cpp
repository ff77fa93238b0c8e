// The caption tables of both languages.
#include "logic/texts/Captions.h"

namespace vx {

// "Level 2 " is built with a trailing blank and "&Vornix", "How &To Play ?" differ from what
// SetEnglish sets: switching to English right after start changes exactly those three.
const std::array<CaptionRow, kSwitchedItems> kMenuCaptions = {{
    {MenuItem::FileMenu, "&File", "&File", "&Fichier"},
    {MenuItem::MnuNew, "&New", "&New", "&Nouveau"},
    {MenuItem::MnuLevel1Item, "Level 1", "Level 1", "Niveau 1"},
    {MenuItem::MnuLevel2Item, "Level 2 ", "Level 2", "Niveau 2"},
    {MenuItem::MnuLevel3Item, "Level 3", "Level 3", "Niveau 3"},
    {MenuItem::MnuLevel4Item, "Level 4", "Level 4", "Niveau 4"},
    {MenuItem::MnuL1Item, "Level 1", "Level 1", "Niveau 1"},
    {MenuItem::MnuL2Item, "Level 2", "Level 2", "Niveau 2"},
    {MenuItem::MnuL3Item, "Level 3", "Level 3", "Niveau 3"},
    {MenuItem::MnuL4Item, "Level 4", "Level 4", "Niveau 4"},
    {MenuItem::MnuExitItem, "&Exit", "&Exit", "&Quitter"},
    {MenuItem::MnuPatern, "&Vornix", "&Pattern", "&Motif"},
    {MenuItem::MnuCreateItem, "&Create", "&Create", "&Créer"},
    {MenuItem::MnuSaveItem, "&Save", "&Save", "&Sauver"},
    {MenuItem::MnuLev1, "Level 1", "Level 1", "Niveau 1"},
    {MenuItem::MnuLev2, "Level 2", "Level 2", "Niveau 2"},
    {MenuItem::MnuLev3, "Level 3", "Level 3", "Niveau 3"},
    {MenuItem::MnuLev4, "Level 4", "Level 4", "Niveau 4"},
    {MenuItem::MnuStopItem, "&Abort", "&Abort", "&Abandonner"},
    {MenuItem::MnuPaternItem, "&Background", "&Background", "&Fond de Grille"},
    {MenuItem::MnuCheatItem, "&I' ll Cheat", "&I' ll Cheat", "&Allez hop; je triche !"},
    {MenuItem::MnuSaveOptItem, "&Config", "&Config", "&Configurer"},
    {MenuItem::MnuHelp, "&Help", "&Help", "&Aide"},
    {MenuItem::MnuHowItem, "How &To Play ?", "&How &To Play?", "&Mais comment que je joue alors ?"},
    {MenuItem::MnuAboutItem, "&About", "&About", "&A propos"},
}};

// Indexes kMenuCaptions by the enum's value, not by searching for the row's item field. Rows must
// therefore stay in MenuItem order, and the item must be one of the 25.
const CaptionRow& captionRow(MenuItem item) { return kMenuCaptions[static_cast<size_t>(item)]; }

// Only the English and French captions are reached here; the creation caption is read through
// captionRow.
std::string_view menuCaption(MenuItem item, Lang lang) {
    const CaptionRow& row = captionRow(item);
    return lang == Lang::English ? row.english : row.french;
}

// The prompt strings are defined inline in the header, so this only chooses one of them by
// language.
std::string_view savePrompt(Lang lang) {
    return lang == Lang::English ? kSavePromptEnglish : kSavePromptFrench;
}

// Each language-dependent case returns its own text. A case that does not return falls through to
// the score message after the switch.
std::string_view messageText(Message message, Lang lang) {
    const bool en = lang == Lang::English;
    switch (message) {
    case Message::LoadFailed:
        return en ? "Program unable to find the data file." : "Le programme ne peut trouver le fichier de données.";
    case Message::NoGridLoaded:
        // This message is the same in both languages, so lang plays no part here.
        return "No Grid Loaded !!";
    case Message::GridNotSaved:
        return en ? "The grid could not be saved: the data file cannot be written."
                  : "La grille n'a pu être enregistrée : le fichier de données ne peut être "
                    "écrit.";
    case Message::LevelFull:
        return en ? "The grid could not be saved: this level holds no more grids. Another level can take it."
                  : "La grille n'a pu être enregistrée : ce niveau ne peut plus recevoir de grille. Un autre "
                    "niveau peut l'accueillir.";
    case Message::ScoreNotStored:
        // The break hands this case to the final return. That return also answers any value
        // outside the enum.
        break;
    }
    return en ? "Your score could not be stored." : "Votre score n'a pas pu être enregistré.";
}

// As in messageText, the last case breaks out and shares the text after the switch.
std::string_view pathFaultText(PathFault fault, Lang lang) {
    const bool en = lang == Lang::English;
    switch (fault) {
    case PathFault::TooLong:
        return en ? "The configuration cannot be saved: the name of this data directory is too long."
                  : "La configuration ne peut être enregistrée : le nom de ce répertoire de "
                    "données est trop long.";
    case PathFault::NotStorable:
        // This case gets its text from the return after the switch, and so does any value outside
        // the enum.
        break;
    }
    return en ? "The configuration cannot be saved: the name of this data directory holds characters "
                "that cannot be stored."
              : "La configuration ne peut être enregistrée : le nom de ce répertoire de "
                "données contient des caractères qui ne peuvent être stockés.";
}

} // namespace vx
