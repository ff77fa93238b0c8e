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

// One row per control, holding both languages. The AccessText views of the hint's row point into
// kHintEnglish and kHintFrench, so those strings must be built before kControls, which their
// earlier place in this file ensures.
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
               "Delete or Backspace empties it; Return clicks the bulb; R, C and B read its row, its column and the "
               "whole board; P reads the points and the time"},
     {"Grille", "Six lignes de six cases. Les flèches déplacent le curseur ; 1, 2, 3, 4 posent un motif "
                "sur sa case, H un indice, Suppr ou Retour arrière la vide ; Entrée clique sur l'ampoule ; "
                "R, C et B lisent sa ligne, sa colonne et toute la grille ; P lit les points et le temps"}},
}};

// Indexed by motif number 0 to 3, in the same order as the first four rows of kControls. English
// plurals are made by adding "s"; French takes its plurals from kMotifFrenchPlural, since
// "tonneau" becomes "tonneaux".
const std::array<std::string_view, 4> kMotifEnglish = {"skull", "atom", "mask", "barrel"};
const std::array<std::string_view, 4> kMotifFrench = {"crâne", "atome", "masque", "tonneau"};
const std::array<std::string_view, 4> kMotifFrenchPlural = {"crânes", "atomes", "masques", "tonneaux"};

// Indexed by SheetRow, so these entries must stay in the order Hints, Wrong, Right, Time, Total.
const std::array<std::string_view, 5> kRowsEnglish = {"Hints", "Wrong", "Right", "Time", "Total"};
const std::array<std::string_view, 5> kRowsFrench = {"Indices", "Faux", "Correct", "Temps", "Total"};

} // namespace

// Indexes kControls directly by the enum's value, so each row must sit at the position of its
// Control. The control must be one of the enum's 11 values.
AccessText controlText(Control control, Lang lang) {
    const Pair& p = kControls[static_cast<size_t>(control)];
    return lang == Lang::English ? p.english : p.french;
}

// A number outside 0 to 3 gives an empty view instead of an index into the tables.
std::string_view motifWord(int m, Lang lang) {
    if (m < 0 || m > 3) return {};
    return (lang == Lang::English ? kMotifEnglish : kMotifFrench)[static_cast<size_t>(m)];
}

namespace {

// What `count` cells alike show, their parts joined: "hint: skull" in a cell's name ("hint skull"
// in a row read whole), "skull, right" ("skull right"); more than one take the plural.
std::string cellWhat(int16_t state, int16_t hidden, Lang lang, bool scored, std::string_view hintJoin,
                     std::string_view verdictJoin, int count = 1) {
    // State codes as handled below: 0 to 3 is a motif, 4 is a hint, 7 is wrong, and every other
    // value, the default 5 among them, reads as empty.
    const bool en = lang == Lang::English;
    const bool many = count > 1;
    // For several cells, English adds "s" ("skulls") and French picks the plural table
    // ("tonneaux"). A single cell gets motifWord as it is.
    const auto motif = [&](int m) {
        if (!many) return std::string(motifWord(m, lang));
        return en ? std::string(motifWord(m, lang)) + "s" : std::string(kMotifFrenchPlural[static_cast<size_t>(m)]);
    };
    std::string what;
    if (state >= 0 && state <= 3) {
        what = motif(state);
        // The verdict is only appended when the board has been scored. French agrees it in number:
        // "crânes corrects" for a run, "crâne correct" for one cell.
        if (scored) (what += verdictJoin) += en ? "right" : many ? "corrects" : "correct";
    } else if (state == 4) {
        if (!en) what = many ? "indices" : "indice";
        else what = "hint";
        // The hidden motif is added only if it is a valid motif number. English pluralizes it for
        // a run ("2 hint masks"), while French keeps it singular.
        if (hidden >= 0 && hidden <= 3) (what += hintJoin) += en ? motif(hidden) : std::string(motifWord(hidden, lang));
    } else if (state == 7) {
        what = en ? "wrong" : "faux";
    } else {
        what = en ? "empty" : many ? "vides" : "vide";
    }
    // The count goes in front only for a run. For example, count 3 with state 5 in English gives
    // "3 empty".
    return many ? std::to_string(count) + " " + what : what;
}

// "4 motifs", "1 motif"; French has the singular for 0 and 1.
std::string countedWord(int n, std::string_view one, std::string_view many, Lang lang) {
    // English uses the singular only for exactly 1. French also uses it for 0, so 0 empty cells
    // read "0 vide" but "0 empty".
    const bool singular = lang == Lang::English ? n == 1 : n <= 1;
    return std::to_string(n) + " " + std::string(singular ? one : many);
}

} // namespace

std::string cellText(int k, int16_t state, int16_t hidden, Lang lang, bool scored) {
    const bool en = lang == Lang::English;
    // French typography puts a space before the colon, so the hint join is " : " in French. The
    // verdict join is ", " in both languages: "atom, right".
    const std::string what = cellWhat(state, hidden, lang, scored, en ? ": " : " : ", ", ");
    // The cell index runs row by row over six columns. For example, k = 13 gives row 13/6+1 = 3
    // and column 13%6+1 = 2.
    const std::string row = std::to_string(k / 6 + 1), column = std::to_string(k % 6 + 1);
    return en ? "Row " + row + ", column " + column + ": " + what
              : "Ligne " + row + ", colonne " + column + " : " + what;
}

// Both joins are plain spaces, because a row read whole separates its cells with commas. This
// gives "hint mask" and "skull right".
std::string cellWord(int16_t state, int16_t hidden, Lang lang, bool scored, int count) {
    return cellWhat(state, hidden, lang, scored, " ", " ", count);
}

std::string boardLineText(BoardLine line, int number, const std::array<CellShown, 6>& cells, Lang lang, bool scored) {
    const bool en = lang == Lang::English;
    // number is printed exactly as passed; the header says it counts from 1.
    std::string s = line == BoardLine::Row ? (en ? "Row " : "Ligne ") : (en ? "Column " : "Colonne ");
    s += std::to_string(number) + (en ? ": " : " : ");
    std::array<std::string, 6> words;
    // Every cell is first rendered in the singular. Two cells form a run only when these words
    // match exactly, so "hint mask" and "hint skull" stay apart.
    for (size_t i = 0; i < cells.size(); ++i) words[i] = cellWord(cells[i].state, cells[i].hidden, lang, scored);
    // Each pass covers one run of equal words, from i up to but not including end. For example,
    // "wrong, wrong, skull right" gives one run of 2 and one of 1, read as "2 wrong, skull right".
    for (size_t i = 0; i < cells.size();) {
        size_t end = i + 1;
        while (end < cells.size() && words[end] == words[i]) ++end;
        (s += i ? ", " : "") += end - i == 1 ? words[i]
                                             : cellWord(cells[i].state, cells[i].hidden, lang, scored, static_cast<int>(end - i));
        i = end;
    }
    return s;
}

// The parts appear in a fixed order: empty cells, then motifs (right and wrong if scored), then
// hints, complete rows and the cursor.
std::string boardText(const BoardCounts& c, Lang lang) {
    const bool en = lang == Lang::English;
    std::string s = en ? "Board: " : "Grille : ";
    // English "empty" has the same form for one cell and many, so only French varies here.
    s += en ? countedWord(c.empty, "empty", "empty", lang) : countedWord(c.empty, "vide", "vides", lang);
    if (c.scored) {
        // Once scored, c.motifs is read as the right cells. The French adjectives are feminine,
        // agreeing with "case".
        s += ", " + (en ? countedWord(c.motifs, "right", "right", lang) : countedWord(c.motifs, "correcte", "correctes", lang));
        s += ", " + (en ? countedWord(c.wrong, "wrong", "wrong", lang) : countedWord(c.wrong, "fausse", "fausses", lang));
    } else {
        s += ", " + countedWord(c.motifs, "motif", "motifs", lang);
    }
    s += ", " + (en ? countedWord(c.hints, "hint", "hints", lang) : countedWord(c.hints, "indice", "indices", lang));
    const size_t complete = c.completeRows.size();
    // Only a count of exactly 1 takes the singular heading. No complete rows reads "Complete rows:
    // none".
    s += en ? (complete == 1 ? ". Complete row: " : ". Complete rows: ")
            : (complete == 1 ? ". Ligne complète : " : ". Lignes complètes : ");
    if (complete == 0) s += en ? "none" : "aucune";
    // Row numbers are printed as given, separated by ", ".
    for (size_t i = 0; i < complete; ++i) (s += i ? ", " : "") += std::to_string(c.completeRows[i]);
    // The cursor's row and column are printed as stored; BoardCounts starts both at 1.
    const std::string row = std::to_string(c.cursorRow), column = std::to_string(c.cursorColumn);
    s += en ? ". Cursor: row " + row + ", column " + column : ". Curseur : ligne " + row + ", colonne " + column;
    return s;
}

std::string_view edgeText(Edge edge, Lang lang) {
    const bool en = lang == Lang::English;
    switch (edge) {
    case Edge::Left: return en ? "Left edge" : "Bord gauche";
    case Edge::Right: return en ? "Right edge" : "Bord droit";
    case Edge::Top: return en ? "Top edge" : "Bord du haut";
    case Edge::Bottom: return en ? "Bottom edge" : "Bord du bas";
    }
    // Reached only for a value outside the four edges, and gives an empty view.
    return {};
}

std::string counterText(Control counter, std::string_view shown, Lang lang) {
    // Reuses the control's name from kControls, so the counter's name always matches its label.
    // For example, Points with "-20" gives "Points: -20".
    std::string s(controlText(counter, lang).name);
    s += lang == Lang::English ? ": " : " : ";
    s += shown;
    return s;
}

std::string sheetBoxName(SheetRow row, bool product, Lang lang) {
    // Indexed by the enum's value, so kRowsEnglish must keep SheetRow's order.
    std::string s((lang == Lang::English ? kRowsEnglish : kRowsFrench)[static_cast<size_t>(row)]);
    // Total has a single box, so it never takes ", points". A Wrong product box reads "Wrong,
    // points"; its count box reads just "Wrong".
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
    // Reached only for a value outside the enum's four cases, and gives an empty view.
    return {};
}

std::string sheetText(const SheetNumbers& n, Lang lang) {
    const bool en = lang == Lang::English;
    const auto& rows = en ? kRowsEnglish : kRowsFrench;
    const char* colon = en ? ": " : " : ";
    std::string s;
    // The first four rows read count then product. For example, counts[0] "1" with products[0]
    // "-20" gives "Hints: 1, -20 points. ".
    for (size_t i = 0; i < 4; ++i) s += std::string(rows[i]) + colon + n.counts[i] + ", " + n.products[i] + " points. ";
    // The total comes last, with no "points" and no closing full stop.
    return s + std::string(rows[4]) + colon + n.total;
}

std::string countersText(std::string_view points, std::string_view time, Lang lang) {
    // The two counters are joined by ". ", as the P key reads them: "Points: -20. Time: 00:01:05".
    return counterText(Control::Points, points, lang) + ". " + counterText(Control::Time, time, lang);
}

} // namespace vx
