// Texts of the intro and the help window.
#include "logic/texts/HelpTexts.h"

#include "logic/files/Numbers.h"
#include "logic/rules/Scoring.h"

#include <iterator>
#include <utility>

#ifndef VORNIX_CONTACT_EMAIL
// The build can define the contact address; this default applies only when it does not.
#define VORNIX_CONTACT_EMAIL "makers@vornix.example.org"
#endif
#ifndef VORNIX_SHIPPED_GRIDS
// The default gives four zero counts, so without build counts every level reports no shipped
// grids.
#define VORNIX_SHIPPED_GRIDS 0, 0, 0, 0
#endif
#ifndef VORNIX_CONTACT_CARD
// Card parts are separated by '|'; contactCard splits them into lines.
#define VORNIX_CONTACT_CARD "The Vornix makers|makers@vornix.example.org"
#endif

namespace vx {

namespace {

// Every "%1" in `text` becomes `value`.
std::string withNumber(std::string text, int value) {
    // After each replacement, the search resumes past the inserted number, so digits already
    // written are not scanned again. With value 12, "with %1 grids ... every %1 games" becomes
    // "with 12 grids ... every 12 games".
    const std::string number = std::to_string(value);
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

// The rules' points where the rules quote them: "%h" what a hint costs, "%m" what a minute
// costs, and "%H", "%W", "%R", "%M" the factors of the score's sum (hints, wrong and right
// cells, minutes) with their signs.
std::string withPoints(std::string text) {
    // The keys are case-sensitive, so "%h" and "%H" are different keys. The lower-case keys negate
    // the factor to quote a cost; the capitals keep the sign of the score's factor.
    const std::pair<const char*, std::string> keys[] = {
        {"%h", std::to_string(-kHintPoints)},   {"%m", std::to_string(-kMinutePoints)},
        {"%H", std::to_string(kHintPoints)},    {"%W", std::to_string(kWrongPoints)},
        {"%R", std::to_string(kRightPoints)},   {"%M", std::to_string(kMinutePoints)},
    };
    // Each key is replaced everywhere before the next key is searched. The 2 in replace is the
    // length of every key.
    for (const auto& [key, number] : keys)
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + number.size()))
            text.replace(at, 2, number);
    return text;
}

// White space of any kind around the build's texts.
constexpr const char* kWhiteSpace = " \t\n\r\f\v";

} // namespace

// A level outside 1 to 4 gives 0.
int shippedGrids(int level) {
    // Counted from the shipped tables when the game is built.
    constexpr int counts[] = {VORNIX_SHIPPED_GRIDS};
    // This check holds the build's macro to exactly one count per level, so counts[level - 1]
    // stays in range.
    static_assert(std::size(counts) == 4, "one count per level");
    return level >= 1 && level <= 4 ? counts[level - 1] : 0;
}

// The text is the same in both languages.
std::string creditsText() {
    // Short enough to have scrolled out of the top before the intro starts it again.
    return std::string(
        "Vornix began as a paper game among friends; we taught a computer to keep the secret. "
        "A trick, a bug? E-mail us!");
}

// The English rules fill "%1" with level 1's shipped count before the points are substituted.
std::string rulesText(bool english) {
    if (english)
        return withPoints(withNumber(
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
            "shows what it hides. Each hint costs %h points, and a hinted cell counts neither right nor "
            "wrong.\n"
            "\n"
            "PLAYING\n"
            "When you think you have guessed the pattern, fill the grid by dragging the four motif icons "
            "into its cells. A motif dropped on a filled cell replaces the one that was there; a click on a "
            "cell empties it again. Be quick: each full minute on the clock costs %m points.\n"
            "Keys: arrows move a cursor; 1-4, H, Delete act on its cell; R, C and B read its row, its column "
            "and the board.\n"
            "\n"
            "THE SCORE\n"
            "Click the bulb to see your score:\n"
            "(hints x %H) + (wrong cells x %W) + (right cells x %R) + (minutes x %M)\n"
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
            shippedGrids(1)));
    // The French text has no grid-count sentence, so only the points are substituted.
    return withPoints(
        "LE BUT\n"
        "Un motif fait de quatre dessins est caché dans la grille de six sur six. À vous de le "
        "retrouver et de le reconstruire.\n"
        "\n"
        "POUR COMMENCER\n"
        "Chargez d'abord une grille avec Fichier > Nouveau > Niveau 1, 2, 3 ou 4 (touches F1 à F4). "
        "L'horloge démarre aussitôt.\n"
        "\n"
        "LES INDICES\n"
        "Pour vous faire une idée du motif caché, faites glisser l'icône d'indice [?] sur une "
        "case de la grille : la case montre ce qu'elle cache. Chaque indice coûte %h points, et une "
        "case dévoilée ne compte ni juste ni fausse.\n"
        "\n"
        "LE JEU\n"
        "Quand vous pensez avoir deviné le motif, remplissez la grille en faisant glisser les quatre "
        "icônes dans ses cases. Un dessin lâché sur une case pleine remplace le "
        "précédent ; un clic sur une case la vide. Faites vite : chaque minute entière "
        "coûte %m points.\n"
        "Au clavier : les flèches déplacent un curseur ; 1 à 4, H, Suppr agissent sur sa case ; R, C et B "
        "lisent sa ligne, sa colonne et la grille.\n"
        "\n"
        "LE SCORE\n"
        "Cliquez sur l'ampoule pour voir votre score :\n"
        "(indices x %H) + (cases fausses x %W) + (cases justes x %R) + (minutes x %M)\n"
        "Une case vide compte fausse. Après la feuille de score, la grille montre vos bonnes "
        "réponses et couvre les mauvaises d'une croix rouge.\n"
        "\n"
        "ET AUSSI\n"
        "Option > Allez hop; je triche ! dévoile toute la grille cachée.\n"
        "Créez vos propres grilles avec Motif > Créer : remplissez la grille en y faisant "
        "glisser les quatre dessins, puis rangez-la avec Motif > Sauver et le niveau.\n"
        "\n"
        "Une question, une idée de grille ? Ouvrez la page de la lettre dans cette fenêtre et "
        "écrivez-nous !");
}

// Fixed text in each language, with nothing substituted.
std::string gameInfoText(bool english) {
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
        "D'OÙ VIENT VORNIX\n"
        "\n"
        "Vornix est né d'un jeu de raisonnement qui se jouait avec du papier et un crayon, à "
        "quatre, cinq ou six autour d'une table. Un joueur dessinait un motif secret sur une petite grille ; "
        "les autres l'interrogeaient tour à tour sur ses cases, notaient chaque réponse et "
        "rayaient ce qui était impossible, jusqu'à ce que l'un d'eux ose nommer le motif entier.\n"
        "\n"
        "Devant un ordinateur, personne n'est assis en face : Vornix garde lui-même le secret et l'on "
        "joue seul. Les quatre dessins remplacent les marques de crayon, le bouton d'indice répond "
        "à vos questions contre des points, et l'horloge tient le rôle des amis qui attendent "
        "leur tour.\n"
        "\n"
        "Le score garde l'esprit du jeu sur papier : le raisonnement paie, le hasard non. Chaque niveau a "
        "ses propres grilles, des plus douces aux plus enchevêtrées.");
}

// Blanks and line breaks the build leaves around the address are dropped before it is shown.
std::string contactEmail() { return trim(VORNIX_CONTACT_EMAIL, kWhiteSpace); }

std::string contactCard() {
    const std::string card = VORNIX_CONTACT_CARD;
    std::string lines;
    // Each pass takes the part from `from` up to the next '|', or to the end of the card.
    for (size_t from = 0;;) {
        const size_t bar = card.find('|', from);
        // A newline goes before every part except the first. `from` is only above 0 after a bar,
        // so "A | b" gives "A\nb", and a trailing bar gives an empty last line.
        if (from > 0) lines += '\n';
        lines += trim(card.substr(from, bar == std::string::npos ? std::string::npos : bar - from), kWhiteSpace);
        // The part after the last bar ends the loop. A card with no bar gives one line.
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return lines;
}

} // namespace vx
