// Texts of the intro and the help window.
#include "texts/HelpTexts.h"

#include <iterator>

#ifndef VORNIX_CONTACT_EMAIL
// A build may define VORNIX_CONTACT_EMAIL itself; either way contactEmail strips blanks from both
// ends of it.
#define VORNIX_CONTACT_EMAIL "makers@vornix.example.org"
#endif
#ifndef VORNIX_SHIPPED_GRIDS
// VORNIX_SHIPPED_GRIDS must expand to exactly four comma-separated integers, one per level from 1
// to 4, because shippedGrids puts it in a fixed array and checks the size at compile time.
#define VORNIX_SHIPPED_GRIDS 0, 0, 0, 0
#endif
#ifndef VORNIX_CONTACT_CARD
// VORNIX_CONTACT_CARD gives the card's lines separated by '|', and contactCard turns each bar into
// a line break.
#define VORNIX_CONTACT_CARD "The Vornix makers|makers@vornix.example.org"
#endif

namespace vx {

namespace {

// Every "%1" in `text` becomes `value`.
std::string withNumber(std::string text, int value) {
    // The value is turned into text once, before the loop, so every "%1" gets the same digits.
    const std::string number = std::to_string(value);
    // Each new search starts just past the digits it has inserted, so they are never scanned
    // again. For example, "%1 of %1" with 12 replaces at 0, giving "12 of %1", then searches from
    // 2 and replaces at 6.
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

// Strips spaces, tabs, line breaks, form feeds and vertical tabs from both ends, keeping the ones
// inside. For example, "  a b \n" has its first kept character at 2 and its last at 4, so the
// result is "a b".
std::string trimmed(const std::string& s) {
    const char* blank = " \t\n\r\f\v";
    const size_t first = s.find_first_not_of(blank);
    // An empty or all-blank string has no first kept character, so it gives an empty string.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

} // namespace

int shippedGrids(int level) {
    // Counted from the shipped tables when the game is built.
    constexpr int counts[] = {VORNIX_SHIPPED_GRIDS};
    // Fails the build if the macro does not give exactly four counts, which keeps the index below
    // in range.
    static_assert(std::size(counts) == 4, "one count per level");
    // Level 1 reads counts[0] and level 4 reads counts[3]; any level outside 1 to 4 gives 0
    // instead of reading past the array.
    return level >= 1 && level <= 4 ? counts[level - 1] : 0;
}

std::string creditsText() {
    // Short enough to have scrolled out of the top before the intro starts it again.
    return std::string(
        "Vornix began as a paper game among friends; we taught a computer to keep the secret. "
        "A trick, a bug? E-mail us!");
}

std::string rulesText(bool english) {
    // Only the English rules have "%1" in them, and both places are filled with the level 1 grid
    // count; the French text is returned as it is written.
    if (english)
        return withNumber(
            "THE AIM\n"
            "A pattern made of four motifs is hidden in the six by six grid. Your task is to find it and "
            "rebuild it.\n"
            "\n"
            "STARTING\n"
            "First load a grid with File > New > Level 1, 2, 3 or 4 (keys F1 to F4). The clock starts at "
            "once. The grids of a level come back in turn: with %1 grids in level 1, a grid returns every "
            "%1 games of that level.\n"
            "\n"
            "HINTS\n"
            "To get an idea of the hidden pattern, drag the hint icon [?] onto a cell of the grid: the cell "
            "shows what it hides. Each hint costs 20 points, and a hinted cell counts neither right nor "
            "wrong.\n"
            "\n"
            "PLAYING\n"
            "When you think you have guessed the pattern, fill the grid by dragging the four motif icons "
            "into its cells. A motif dropped on a filled cell replaces the one that was there; a click on a "
            "cell empties it again. Be quick: each full minute on the clock costs 5 points.\n"
            "\n"
            "THE SCORE\n"
            "Click the bulb to see your score:\n"
            "(hints x -20) + (wrong cells x -20) + (right cells x 40) + (minutes x -5)\n"
            "An empty cell counts as wrong. After the score sheet the grid shows your correct entries and "
            "covers the wrong ones with a red cross.\n"
            "\n"
            "MORE\n"
            "Option > I' ll Cheat reveals the whole hidden grid, and Option > Background changes the "
            "grid's background.\n"
            "Make your own grids with Vornix > Create (Pattern > Create once the English flag has been "
            "clicked): fill the grid by dragging the four motifs, then store it with Vornix > Save "
            "(Pattern > Save) and the level.\n"
            "\n"
            "A question, an idea for a grid? Open the letter page of this window and write to us!",
            shippedGrids(1));
    return std::string(
        "LE BUT\n"
        "Un motif fait de quatre dessins est cach\u00e9 dans la grille de six sur six. \u00c0 vous de le "
        "retrouver et de le reconstruire.\n"
        "\n"
        "POUR COMMENCER\n"
        "Chargez d'abord une grille avec Fichier > Nouveau > Niveau 1, 2, 3 ou 4 (touches F1 \u00e0 F4). "
        "L'horloge d\u00e9marre aussit\u00f4t.\n"
        "\n"
        "LES INDICES\n"
        "Pour vous faire une id\u00e9e du motif cach\u00e9, faites glisser l'ic\u00f4ne d'indice [?] sur une "
        "case de la grille : la case montre ce qu'elle cache. Chaque indice co\u00fbte 20 points, et une "
        "case d\u00e9voil\u00e9e ne compte ni juste ni fausse.\n"
        "\n"
        "LE JEU\n"
        "Quand vous pensez avoir devin\u00e9 le motif, remplissez la grille en faisant glisser les quatre "
        "ic\u00f4nes dans ses cases. Un dessin l\u00e2ch\u00e9 sur une case pleine remplace le "
        "pr\u00e9c\u00e9dent ; un clic sur une case la vide. Faites vite : chaque minute enti\u00e8re "
        "co\u00fbte 5 points.\n"
        "\n"
        "LE SCORE\n"
        "Cliquez sur l'ampoule pour voir votre score :\n"
        "(indices x -20) + (cases fausses x -20) + (cases justes x 40) + (minutes x -5)\n"
        "Une case vide compte fausse. Apr\u00e8s la feuille de score, la grille montre vos bonnes "
        "r\u00e9ponses et couvre les mauvaises d'une croix rouge.\n"
        "\n"
        "ET AUSSI\n"
        "Option > Allez hop; je triche ! d\u00e9voile toute la grille cach\u00e9e.\n"
        "Cr\u00e9ez vos propres grilles avec Motif > Cr\u00e9er : remplissez la grille en y faisant "
        "glisser les quatre dessins, puis rangez-la avec Motif > Sauver et le niveau.\n"
        "\n"
        "Une question, une id\u00e9e de grille ? Ouvrez la page de la lettre dans cette fen\u00eatre et "
        "\u00e9crivez-nous !");
}

std::string gameInfoText(bool english) {
    // Neither language has a placeholder here, so the texts are returned without going through
    // withNumber.
    if (english)
        return std::string(
            "WHERE VORNIX COMES FROM\n"
            "\n"
            "Vornix grew out of a reasoning game played with paper and pencil by four to six people around "
            "a table. One player drew a secret pattern on a small grid; the others asked about its cells in "
            "turn, noted every answer and crossed out what could not be, until someone dared to name the "
            "whole pattern.\n"
            "\n"
            "On a computer nobody sits across the table, so Vornix keeps the secret itself and the game is "
            "played alone. The four motifs stand in for the pencil marks, the hint button answers your "
            "questions at a price, and the clock takes the place of the friends waiting for their turn.\n"
            "\n"
            "The scoring keeps the spirit of the paper game: careful reasoning pays, blind guessing does "
            "not. Each level holds its own set of grids, from gentle ones with broad areas of one motif to "
            "tangled ones where every cell counts.");
    return std::string(
        "D'O\u00d9 VIENT VORNIX\n"
        "\n"
        "Vornix est n\u00e9 d'un jeu de raisonnement qui se jouait avec du papier et un crayon, \u00e0 "
        "quatre, cinq ou six autour d'une table. Un joueur dessinait un motif secret sur une petite grille ; "
        "les autres l'interrogeaient tour \u00e0 tour sur ses cases, notaient chaque r\u00e9ponse et "
        "rayaient ce qui \u00e9tait impossible, jusqu'\u00e0 ce que l'un d'eux ose nommer le motif entier.\n"
        "\n"
        "Devant un ordinateur, personne n'est assis en face : Vornix garde lui-m\u00eame le secret et l'on "
        "joue seul. Les quatre dessins remplacent les marques de crayon, le bouton d'indice r\u00e9pond "
        "\u00e0 vos questions contre des points, et l'horloge tient le r\u00f4le des amis qui attendent "
        "leur tour.\n"
        "\n"
        "Le score garde l'esprit du jeu sur papier : le raisonnement paie, le hasard non. Chaque niveau a "
        "ses propres grilles, des plus douces aux plus enchev\u00eatr\u00e9es.");
}

std::string contactEmail() { return trimmed(VORNIX_CONTACT_EMAIL); }

// Each piece between bars becomes one trimmed line. For example, "a | b|" gives "a", then "b",
// then an empty line for the trailing bar, so the result is "a\nb\n". An empty card gives an empty
// string.
std::string contactCard() {
    const std::string card = VORNIX_CONTACT_CARD;
    std::string lines;
    for (size_t from = 0;;) {
        const size_t bar = card.find('|', from);
        // A line break goes before every piece except the first, so n bars always give n+1 lines,
        // some of which may be empty.
        if (from > 0) lines += '\n';
        // When there is no bar left, npos takes everything from `from` to the end of the card.
        // Otherwise the piece stops just before the bar.
        lines += trimmed(card.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        // The next piece starts after the bar. A bar at the very end leaves `from` equal to the
        // size, and substr then gives an empty last piece.
        from = bar + 1;
    }
    return lines;
}

} // namespace vx
