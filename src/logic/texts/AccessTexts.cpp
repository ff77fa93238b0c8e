// The screen reader's texts of both languages.
#include "logic/texts/AccessTexts.h"

#include "logic/rules/Scoring.h"

#include <array>
#include <string>

namespace vx {

namespace {

// The hint's descriptions quote what a hint costs.
const std::string kHintCost = std::to_string(-kHintPoints);
const std::string kHintEnglish = "Shows the motif a cell hides, for " + kHintCost +
                                 " points: drag it onto a cell, or press H";
const std::string kHintFrench = "Montre le motif caché d'une case, pour " + kHintCost +
                                " points : glissez-le sur une case, ou appuyez sur H";

struct Pair {
    AccessText english, french;
};

// In the order of Control.
const std::array<Pair, 11> kControls = {{
    {{"Skull", "Motif button: drag it onto a cell, or press 1 to put it on the cursor's cell"},
     {"Crâne", "Bouton de motif : glissez-le sur une case, ou appuyez sur 1 pour le poser sur la case du curseur"}},
    {{"Atom", "Motif button: drag it onto a cell, or press 2 to put it on the cursor's cell"},
     {"Atome", "Bouton de motif : glissez-le sur une case, ou appuyez sur 2 pour le poser sur la case du curseur"}},
    {{"Mask", "Motif button: drag it onto a cell, or press 3 to put it on the cursor's cell"},
     {"Masque", "Bouton de motif : glissez-le sur une case, ou appuyez sur 3 pour le poser sur la case du curseur"}},
    {{"Barrel", "Motif button: drag it onto a cell, or press 4 to put it on the cursor's cell"},
     {"Tonneau", "Bouton de motif : glissez-le sur une case, ou appuyez sur 4 pour le poser sur la case du curseur"}},
    {{"Hint", kHintEnglish}, {"Indice", kHintFrench}},
    {{"Bulb", "Ends the game and scores the board: click it, or press Return"},
     {"Ampoule", "Termine la partie et compte les points : cliquez dessus, ou appuyez sur Entrée"}},
    {{"French", "Switches the game to French"}, {"Français", "Passe le jeu en français"}},
    {{"English", "Switches the game to English"}, {"Anglais", "Passe le jeu en anglais"}},
    {{"Points", "The points of the game"}, {"Points", "Les points de la partie"}},
    {{"Time", "The time of the game"}, {"Temps", "Le temps de la partie"}},
    {{"Board", "Six rows of six cells. Arrows move the cursor; 1, 2, 3, 4 put a motif on its cell, H a hint, "
               "Delete or Backspace empties it; Return clicks the bulb; P reads the points and the time"},
     {"Grille", "Six lignes de six cases. Les flèches déplacent le curseur ; 1, 2, 3, 4 posent un motif "
                "sur sa case, H un indice, Suppr ou Retour arrière la vide ; Entrée clique sur l'ampoule ; "
                "P lit les points et le temps"}},
}};

const std::array<std::string_view, 4> kMotifEnglish = {"skull", "atom", "mask", "barrel"};
const std::array<std::string_view, 4> kMotifFrench = {"crâne", "atome", "masque", "tonneau"};

const std::array<std::string_view, 5> kRowsEnglish = {"Hints", "Wrong", "Right", "Time", "Total"};
const std::array<std::string_view, 5> kRowsFrench = {"Indices", "Faux", "Correct", "Temps", "Total"};

} // namespace

AccessText controlText(Control control, Lang lang) {
    const Pair& p = kControls[static_cast<size_t>(control)];
    return lang == Lang::English ? p.english : p.french;
}

std::string_view motifWord(int m, Lang lang) {
    if (m < 0 || m > 3) return {};
    return (lang == Lang::English ? kMotifEnglish : kMotifFrench)[static_cast<size_t>(m)];
}

std::string cellText(int k, int16_t state, int16_t hidden, Lang lang, bool scored) {
    const bool en = lang == Lang::English;
    std::string what;
    if (state >= 0 && state <= 3) {
        what = motifWord(state, lang);
        if (scored) what += en ? ", right" : ", correct";
    } else if (state == 4) {
        what = en ? "hint" : "indice";
        if (hidden >= 0 && hidden <= 3) (what += en ? ": " : " : ") += motifWord(hidden, lang);
    } else if (state == 7) {
        what = en ? "wrong" : "faux";
    } else {
        what = en ? "empty" : "vide";
    }
    const std::string row = std::to_string(k / 6 + 1), column = std::to_string(k % 6 + 1);
    return en ? "Row " + row + ", column " + column + ": " + what
              : "Ligne " + row + ", colonne " + column + " : " + what;
}

std::string counterText(Control counter, std::string_view shown, Lang lang) {
    std::string s(controlText(counter, lang).name);
    s += lang == Lang::English ? ": " : " : ";
    s += shown;
    return s;
}

std::string sheetBoxName(SheetRow row, bool product, Lang lang) {
    std::string s((lang == Lang::English ? kRowsEnglish : kRowsFrench)[static_cast<size_t>(row)]);
    if (product && row != SheetRow::Total) s += ", points";
    return s;
}

std::string_view spokenText(Spoken what, Lang lang) {
    const bool en = lang == Lang::English;
    switch (what) {
    case Spoken::HintKeeps: return en ? "a hinted cell keeps its motif" : "une case d'indice garde son motif";
    case Spoken::NoGame: return en ? "No game under way: F1 to F4 start one" : "Pas de partie en cours : F1 à F4 en lancent une";
    case Spoken::NotInEditor:
        return en ? "No hint or bulb in the editor: Ctrl+F1 to F4 save the grid, Ctrl+A leaves it"
                  : "Pas d'indice ni d'ampoule dans l'éditeur : Ctrl+F1 à F4 enregistrent la grille, Ctrl+A en sort";
    case Spoken::Saved: return en ? "Your score is saved" : "Votre score est enregistré";
    }
    return {};
}

std::string sheetText(const SheetNumbers& n, Lang lang) {
    const bool en = lang == Lang::English;
    const auto& rows = en ? kRowsEnglish : kRowsFrench;
    const char* colon = en ? ": " : " : ";
    std::string s;
    for (size_t i = 0; i < 4; ++i) s += std::string(rows[i]) + colon + n.counts[i] + ", " + n.products[i] + " points. ";
    return s + std::string(rows[4]) + colon + n.total;
}

std::string countersText(std::string_view points, std::string_view time, Lang lang) {
    return counterText(Control::Points, points, lang) + ". " + counterText(Control::Time, time, lang);
}

} // namespace vx
