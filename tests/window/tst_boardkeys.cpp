// Keyboard play in the main window and what it tells a screen reader: board keys run the same
// handlers as drops and clicks, the cursor frame, accessible names, descriptions and events.
#include "AccessibleEvents.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Art.h"
#include "windows/main/BoardKeys.h"
#include "windows/side/FormResultat.h"
#include "platform/Announcer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cmath>
#include <vector>

using namespace vx;
using namespace vx::test;

namespace {

// A key pressed where the main window keeps its focus, or on another of its controls.
void press(FormStart& m, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* to = nullptr) {
    QTest::keyClick(to ? to : static_cast<QWidget*>(parts(m).French), key, mods);
}

int16_t state(Harness& h, int k) { return h.shared.board().PlayerGrid[static_cast<size_t>(k)]; }

QString accName(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }
QString accDescription(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description); }

int framedCell(FormStart& m) {
    int found = -1;
    for (int k = 0; k < kCells; ++k) {
        if (!parts(m).Cell[k]->hasCursorFrame()) continue;
        if (found >= 0) return -2; // more than one
        found = k;
    }
    return found;
}

// A cell rendered on its own at a device pixel ratio.
QImage render(PictureBox* cell, qreal dpr) {
    QImage img(cell->size() * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::black);
    cell->render(&img);
    return img;
}

double distance(QRgb a, const QColor& b) {
    return std::hypot(std::hypot(qRed(a) - b.red(), qGreen(a) - b.green()), qBlue(a) - b.blue());
}

} // namespace

class BoardKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysPlayAGameAsTheMouseDoes();
    void keysWhileNoGameRunsOnlyMoveAndEmpty();
    void keysWithModifiersAndOtherKeysAreLeftToTheMenus();
    void keysInTheEditor();
    void keysReachTheBoardWhateverControlHasTheFocus();
    void cursorFrameFollowsTheGame();
    void cursorFrameIsTwoPixelsThatStandOutOnEveryCell();
    void controlsAreNamedInTheCurrentLanguage();
    void cellsTellWhatTheyShowAndAnnounceChanges();
    void scoreSheetBoxesAreNamedByTheirRows();
    void readingKeysSayTheBoardAndArrowsTheEdge();
};

void BoardKeysTest::keysPlayAGameAsTheMouseDoes() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    const Art& art = Art::get();
    const auto hidden = grid(kAllMotifs);

    press(m, Qt::Key_2); // cell 0
    QCOMPARE(state(h, 0), 1);
    QCOMPARE(parts(m).Cell[0]->content().painted, QVector<const Picture*>{art.overlay(1)});
    press(m, Qt::Key_Right);
    press(m, Qt::Key_3, Qt::KeypadModifier); // cell 1, from the keypad
    QCOMPARE(state(h, 1), 2);
    // The same as the drop it stands for: a drop of the mask on cell 2 shows the same.
    m.Cell_DragDrop(2, 2);
    QVERIFY(parts(m).Cell[1]->content() == parts(m).Cell[2]->content());

    press(m, Qt::Key_Down); // cell 7
    press(m, Qt::Key_H);
    QCOMPARE(state(h, 7), kHinted);
    QCOMPARE(PlayAccess::counters(h.shared).HintCount, 1);
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("-20"));
    QCOMPARE(parts(m).Cell[7]->content().back, QColor(192, 192, 192));
    QCOMPARE(parts(m).Cell[7]->content().painted, QVector<const Picture*>{art.overlay(hidden[7])});
    press(m, Qt::Key_1); // refused on a hinted cell
    press(m, Qt::Key_Delete); // as a click: a hinted cell stays
    QCOMPARE(state(h, 7), kHinted);

    press(m, Qt::Key_Left); // cell 6
    press(m, Qt::Key_4);
    QCOMPARE(state(h, 6), 3);
    press(m, Qt::Key_Backspace);
    QCOMPARE(state(h, 6), kEmpty);
    press(m, Qt::Key_Up); // cell 0
    press(m, Qt::Key_Delete);
    QCOMPARE(state(h, 0), kEmpty);
    QCOMPARE(parts(m).Cell[0]->content().painted, QVector<const Picture*>{});

    press(m, Qt::Key_Enter, Qt::KeypadModifier); // the bulb
    FormResultat* sheet = parts(m).formResultat.get();
    QVERIFY(sheet);
    QVERIFY(!m.isEnabled());
    QVERIFY(!parts(m).Timer1->isActive());
    QCOMPARE(parts(*sheet).TextHint->text(), QStringLiteral("1"));
    QCOMPARE(parts(*sheet).TextJuste->text(), QStringLiteral("1")); // cell 2; cell 1 holds a mask on an atom
    QCOMPARE(parts(*sheet).TextErreur->text(), QStringLiteral("34"));
    QCOMPARE(parts(m).boardKeys->cursor().shown, false);
    // A disabled main window takes no board key.
    const int cell = parts(m).boardKeys->cursor().cell;
    parts(m).boardKeys->keyDown(39, 0);
    QCOMPARE(parts(m).boardKeys->cursor().cell, cell);
    sheet->close();
    QVERIFY(m.isEnabled());
    // The score sheet has closed; keys still walk the board, and a key on a cross empties it as a click.
    QCOMPARE(state(h, 0), kWrong);
    press(m, Qt::Key_Delete);
    QCOMPARE(state(h, 0), kEmpty);
    press(m, Qt::Key_Return); // the bulb is out of use after the game
    QVERIFY(!parts(m).formResultat.loaded());
}

void BoardKeysTest::keysWhileNoGameRunsOnlyMoveAndEmpty() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    const Board before = h.shared.board();
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_H, Qt::Key_Return, Qt::Key_Enter})
        press(m, k);
    QVERIFY(h.shared.board().PlayerGrid == before.PlayerGrid);
    QCOMPARE(PlayAccess::counters(h.shared).HintCount, 0);
    QVERIFY(!parts(m).formResultat.loaded());
    QCOMPARE(framedCell(m), -1);
    press(m, Qt::Key_Right);
    QCOMPARE(parts(m).boardKeys->cursor().cell, 1);
    QCOMPARE(framedCell(m), 1);
}

void BoardKeysTest::keysWithModifiersAndOtherKeysAreLeftToTheMenus() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    press(m, Qt::Key_F1); // the level command's own key still starts a game
    QCOMPARE(h.messages.texts.size(), 1);
    QVERIFY(parts(m).Timer1->isActive());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{Qt::Key_2, Qt::ShiftModifier},   {Qt::Key_1, Qt::ControlModifier},
                {Qt::Key_H, Qt::AltModifier},     {Qt::Key_H, Qt::ShiftModifier},
                {Qt::Key_5, Qt::NoModifier},      {Qt::Key_5, Qt::KeypadModifier},
                {Qt::Key_Right, Qt::AltModifier}, {Qt::Key_Down, Qt::ShiftModifier},
                {Qt::Key_Return, Qt::ShiftModifier}};
    for (const auto& k : keys) press(m, k.key, k.mods);
    for (int c = 0; c < kCells; ++c) QCOMPARE(state(h, c), kEmpty);
    QCOMPARE(parts(m).boardKeys->cursor().cell, 0);
    QCOMPARE(PlayAccess::counters(h.shared).HintCount, 0);
    QVERIFY(!parts(m).formResultat.loaded());
    // Escape still hides the tiles.
    m.MnuPaternItem_Click();
    press(m, Qt::Key_Escape);
    QVERIFY(!parts(m).ComMotif[0]->isVisible());
}

void BoardKeysTest::keysInTheEditor() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    press(m, Qt::Key_Down);
    QCOMPARE(parts(m).boardKeys->cursor().cell, 6);
    m.MnuCreateItem_Click(); // the cursor starts again at the top left
    QCOMPARE(parts(m).boardKeys->cursor().cell, 0);
    QCOMPARE(framedCell(m), -1);
    press(m, Qt::Key_3);
    QCOMPARE(state(h, 0), 2);
    press(m, Qt::Key_Right);
    press(m, Qt::Key_H); // the hint is out of use in the editor, and says so
    QCOMPARE(m.findChild<Announcer*>()->line(),
             QStringLiteral("No hint or bulb in the editor: Ctrl+F1 to F4 save the grid, Ctrl+A leaves it"));
    press(m, Qt::Key_Return); // and so is the bulb
    QCOMPARE(state(h, 1), kEmpty);
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("000"));
    QVERIFY(!parts(m).formResultat.loaded());
    press(m, Qt::Key_1);
    QCOMPARE(state(h, 1), 0);
    m.MnuStopItem_Click();
    QCOMPARE(framedCell(m), -1);
    press(m, Qt::Key_2); // the motif frame is disabled again
    QCOMPARE(state(h, 1), kEmpty);
}

void BoardKeysTest::keysReachTheBoardWhateverControlHasTheFocus() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    parts(m).MnuLevelItem[0]->trigger();
    parts(m).Motif[1]->setFocus(); // a button would take the arrows to walk the focus
    press(m, Qt::Key_Right, Qt::NoModifier, parts(m).Motif[1]);
    QCOMPARE(parts(m).boardKeys->cursor().cell, 1);
    press(m, Qt::Key_Down, Qt::NoModifier, parts(m).Cell[20]);
    press(m, Qt::Key_2, Qt::NoModifier, parts(m).PointS);
    QCOMPARE(state(h, 7), 1);
    // The drop parks the focus on the French flag, as a drop with the mouse does.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(parts(m).French));
}

void BoardKeysTest::cursorFrameFollowsTheGame() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    // A game played with the mouse shows no frame.
    m.Cell_DragDrop(3, 1);
    m.Cell_DragDrop(4, kHintPicture);
    m.Cell_Click(3);
    QCOMPARE(framedCell(m), -1);
    press(m, Qt::Key_Down);
    QCOMPARE(framedCell(m), 6);
    press(m, Qt::Key_Right);
    QCOMPARE(framedCell(m), 7);
    m.RedrawBoard(); // a full redraw keeps it
    QCOMPARE(framedCell(m), 7);
    parts(m).MnuLevelItem[0]->trigger(); // a new game: top left, not drawn until a key
    QCOMPARE(framedCell(m), -1);
    QCOMPARE(parts(m).boardKeys->cursor().cell, 0);
    press(m, Qt::Key_1);
    QCOMPARE(framedCell(m), 0);
    press(m, Qt::Key_Return); // the bulb: the game ends
    QVERIFY(parts(m).formResultat.loaded());
    QCOMPARE(framedCell(m), -1);
    parts(m).formResultat.get()->close();
    QCOMPARE(framedCell(m), -1);
}

void BoardKeysTest::cursorFrameIsTwoPixelsThatStandOutOnEveryCell() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    PictureBox* cell = parts(m).Cell[14];
    const Art& art = Art::get();
    // Every tile and no tile, each motif, the hint's grey and the cross.
    std::vector<PictureContent> looks;
    for (int t = -1; t < kTiles; ++t) {
        looks.push_back({art.tilePicture(t), QColor(96, 96, 96), {}});
        for (int p = 0; p <= kCrossPicture; ++p) looks.push_back({art.tilePicture(t), QColor(96, 96, 96), {art.overlay(p)}});
    }
    for (int p = 0; p < 4; ++p) looks.push_back({nullptr, QColor(192, 192, 192), {art.overlay(p)}});
    for (qreal dpr : {1.0, 2.0}) {
        const int band = qRound(kCursorFrameWidth * dpr);
        for (const PictureContent& look : looks) {
            cell->setContent(look);
            cell->setCursorFrame(false);
            const QImage plain = render(cell, dpr);
            cell->setCursorFrame(true);
            const QImage framed = render(cell, dpr);
            // The part of the cell its neighbours do not overlap: one pixel less each way.
            const int inner = qRound((cell->width() - 1) * dpr);
            double nearest = 1e9;
            for (int y = 0; y < framed.height(); ++y) {
                for (int x = 0; x < framed.width(); ++x) {
                    const bool inBand = x < inner && y < inner &&
                                        (x < band || y < band || x >= inner - band || y >= inner - band);
                    if (inBand) {
                        QCOMPARE(QColor(framed.pixel(x, y)), kCursorFrame);
                    } else {
                        QCOMPARE(framed.pixel(x, y), plain.pixel(x, y));
                    }
                    nearest = std::min(nearest, distance(plain.pixel(x, y), kCursorFrame));
                }
            }
            QVERIFY2(nearest > 150, qPrintable(QString::number(nearest)));
        }
    }
}

void BoardKeysTest::controlsAreNamedInTheCurrentLanguage() {
    Harness h;
    FormStart& m = h.start();
    const struct {
        QWidget* w;
        const char* english;
        const char* french;
    } controls[] = {{parts(m).Motif[0], "Skull", "Crâne"},   {parts(m).Motif[1], "Atom", "Atome"},
                    {parts(m).Motif[2], "Mask", "Masque"},       {parts(m).Motif[3], "Barrel", "Tonneau"},
                    {parts(m).Motif[4], "Hint", "Indice"},       {parts(m).Solution, "Bulb", "Ampoule"},
                    {parts(m).French, "French", "Français"}, {parts(m).English, "English", "Anglais"},
                    {parts(m).PointS, "Points: 000", "Points : 000"}, {parts(m).Temps, "Time: 00:00:00", "Temps : 00:00:00"},
                    {parts(m).Frame2, "Board", "Grille"}};
    QStringList englishDescriptions;
    for (const auto& c : controls) {
        QCOMPARE(accName(c.w), QString::fromUtf8(c.english));
        QVERIFY(!accDescription(c.w).isEmpty());
        englishDescriptions << accDescription(c.w);
    }
    // Each motif's description names its key, the hint's H and the bulb's Return.
    for (int i = 0; i < 4; ++i) QVERIFY(accDescription(parts(m).Motif[i]).contains(QString::number(i + 1)));
    QVERIFY(accDescription(parts(m).Motif[4]).contains(QLatin1String("H")));
    QVERIFY(accDescription(parts(m).Solution).contains(QLatin1String("Return")));
    m.French_Click();
    int i = 0;
    for (const auto& c : controls) {
        QCOMPARE(accName(c.w), QString::fromUtf8(c.french));
        QVERIFY(accDescription(c.w) != englishDescriptions[i++]);
    }
    m.English_Click();
    QCOMPARE(accName(parts(m).Motif[0]), QStringLiteral("Skull"));
    // The board's tooltip names the keys, in English as every tooltip of the window.
    for (const char* word : {"arrows", "1 2 3 4", "H", "Delete", "Return"})
        QVERIFY2(parts(m).Frame2->toolTip().contains(QLatin1String(word)), word);
}

void BoardKeysTest::cellsTellWhatTheyShowAndAnnounceChanges() {
    StartedGame h(kAllMotifs, 3);
    FormStart& m = h.m;
    Announcer* said = m.findChild<Announcer*>();
    QVERIFY(said);
    test::AccessibleEvents log;
    QVERIFY2(QAccessible::isActive(), "the platform has no accessibility to turn on");
    // Each line goes to the reader once, by the route its Qt has (the announcer's own test checks
    // the route).
    const auto lines = [&] { return log.linesSaid(said); };

    // A motif key outside a game is refused aloud.
    press(m, Qt::Key_1);
    QCOMPARE(said->line(), QStringLiteral("No game under way: F1 to F4 start one"));
    QCOMPARE(lines(), 1);

    parts(m).MnuLevelItem[0]->trigger();
    QCOMPARE(accName(parts(m).Cell[0]), QStringLiteral("Row 1, column 1: empty"));
    QCOMPARE(accName(parts(m).Cell[8]), QStringLiteral("Row 2, column 3: empty"));
    press(m, Qt::Key_2);
    QCOMPARE(accName(parts(m).Cell[0]), QStringLiteral("Row 1, column 1: atom"));
    QCOMPARE(said->line(), QStringLiteral("Row 1, column 1: atom"));
    QCOMPARE(lines(), 2);

    // Moving the cursor moves the accessible focus; a move against the edge says the edge. The
    // board's description comes with the first cell only.
    press(m, Qt::Key_Down);
    QVERIFY(!accDescription(parts(m).Cell[6]).isEmpty());
    press(m, Qt::Key_Right);
    QVERIFY(accDescription(parts(m).Cell[7]).isEmpty());
    QVERIFY(accDescription(parts(m).Cell[6]).isEmpty());
    QCOMPARE(log.count(parts(m).Cell[6], QAccessible::Focus), 1);
    QCOMPARE(log.count(parts(m).Cell[7], QAccessible::Focus), 1);
    const int beforeEdge = lines();
    for (int i = 0; i < 6; ++i) press(m, Qt::Key_Right);
    QCOMPARE(log.count(parts(m).Cell[11], QAccessible::Focus), 1);
    QCOMPARE(said->line(), QStringLiteral("Right edge"));
    QCOMPARE(lines(), beforeEdge + 2); // four moves heard through the focus, two against the edge
    for (int k = 0; k < kCells; ++k) {
        const QAccessible::State s = QAccessible::queryAccessibleInterface(parts(m).Cell[k])->state();
        QVERIFY(s.focusable);
        QCOMPARE(bool(s.focused), k == 11);
    }
    int cellFocus = 0;
    for (PictureBox* c : parts(m).Cell) cellFocus += log.count(c, QAccessible::Focus);
    QCOMPARE(cellFocus, 6);

    // The hint says the motif and the points; a motif or Delete on that cell says why it stays.
    press(m, Qt::Key_H);
    QCOMPARE(accName(parts(m).Cell[11]), QStringLiteral("Row 2, column 6: hint: barrel"));
    // Where the reader speaks the focused cell's new name itself, the line brings the points alone.
    QCOMPARE(said->line(), kQtAnnounces
                               ? QStringLiteral("Points: -20")
                               : QStringLiteral("Row 2, column 6: hint: barrel. Points: -20"));
    for (Qt::Key refused : {Qt::Key_3, Qt::Key_Delete}) {
        const int before = lines();
        press(m, refused);
        QCOMPARE(said->line(), QStringLiteral("Row 2, column 6: hint: barrel: a hinted cell keeps its motif"));
        QCOMPARE(lines(), before + 1);
    }
    m.Timer1_Timer();
    QCOMPARE(accName(parts(m).Temps), QStringLiteral("Time: 00:00:01"));
    // The clock's tick renames its label alone; P reads both counters.
    const int beforeP = lines();
    m.Timer1_Timer();
    QCOMPARE(lines(), beforeP);
    press(m, Qt::Key_P);
    QCOMPARE(said->line(), QStringLiteral("Points: -20. Time: 00:00:02"));

    // A change made with the mouse renames the cell; the player saw it, nothing is said.
    const int beforeMouse = lines();
    m.Cell_DragDrop(8, kHintPicture);
    QCOMPARE(accName(parts(m).Cell[8]), QStringLiteral("Row 2, column 3: hint: skull"));
    QCOMPARE(accName(parts(m).PointS), QStringLiteral("Points: -40"));
    QCOMPARE(lines(), beforeMouse);

    // A language switch renames the cells without announcing a change.
    m.French_Click();
    QCOMPARE(accName(parts(m).Cell[0]), QStringLiteral("Ligne 1, colonne 1 : atome"));
    QCOMPARE(accName(parts(m).Cell[8]), QStringLiteral("Ligne 2, colonne 3 : indice : crâne"));
    QCOMPARE(accName(parts(m).Cell[35]), QStringLiteral("Ligne 6, colonne 6 : vide"));
    QCOMPARE(lines(), beforeMouse);

    // After the score sheet, the wrong cells say so; no cell has the focus once the game is over.
    m.Solution_Click();
    QVERIFY(!QAccessible::queryAccessibleInterface(parts(m).Cell[11])->state().focused);
    parts(m).formResultat.get()->close();
    QCOMPARE(accName(parts(m).Cell[35]), QStringLiteral("Ligne 6, colonne 6 : faux"));
    QCOMPARE(accName(parts(m).Cell[0]), QStringLiteral("Ligne 1, colonne 1 : faux")); // hidden skull, atom placed
}

void BoardKeysTest::scoreSheetBoxesAreNamedByTheirRows() {
    for (bool french : {false, true}) {
        StartedGame h(kAllMotifs, 3);
        FormStart& m = h.m;
        if (french) m.French_Click();
        parts(m).MnuLevelItem[0]->trigger();
        m.Solution_Click();
        FormResultat* s = parts(m).formResultat.get();
        QVERIFY(s);
        const struct {
            QLineEdit* box;
            const char* english;
            const char* french;
        } boxes[] = {{parts(*s).TextHint, "Hints", "Indices"},
                     {parts(*s).TotHint, "Hints, points", "Indices, points"},
                     {parts(*s).TextErreur, "Wrong", "Faux"},
                     {parts(*s).TotFaux, "Wrong, points", "Faux, points"},
                     {parts(*s).TextJuste, "Right", "Correct"},
                     {parts(*s).TotJuste, "Right, points", "Correct, points"},
                     {parts(*s).TextPenality, "Time", "Temps"},
                     {parts(*s).TotPenality, "Time, points", "Temps, points"},
                     {parts(*s).FinalTotal, "Total", "Total"}};
        // Each box is read by its name, which holds its number whole.
        const QString colon = french ? QStringLiteral(" : ") : QStringLiteral(": ");
        for (const auto& b : boxes)
            QCOMPARE(accName(b.box), QString::fromUtf8(french ? b.french : b.english) + colon + b.box->text());
        QCOMPARE(accName(parts(*s).TextErreur), (french ? QStringLiteral("Faux") : QStringLiteral("Wrong")) + colon + "36");
        QCOMPARE(accName(parts(*s).TotFaux), (french ? QStringLiteral("Faux, points") : QStringLiteral("Wrong, points")) + colon + "-720");
        // The title has the focus as the sheet opens and reads it whole, unless the sheet is said
        // whole by itself as it opens (tst_announcer).
        activateAndSettle(s);
        QVERIFY(parts(*s).Label10->hasFocus());
        if (kQtAnnounces) {
            QCOMPARE(accName(parts(*s).Label10), QStringLiteral("Scores"));
        } else {
            QVERIFY(accName(parts(*s).Label10).contains(colon + "36, -720 points."));
            QVERIFY(accName(parts(*s).Label10).endsWith(colon + "-720"));
        }
        // Escape closes the sheet as its close box does: the board shows its marks.
        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(!parts(m).formResultat.get());
        QCOMPARE(m.play().phase(), Phase::NoGame);
    }
}

// R, C and B say the row, the column and the board by what the cells show, each state in both
// languages, once each and without moving the cursor; an arrow against the edge says which edge.
void BoardKeysTest::readingKeysSayTheBoardAndArrowsTheEdge() {
    StartedGame h(kAllMotifs, 3); // row 1 hides skull, atom, mask, barrel, skull, atom
    FormStart& m = h.m;
    Announcer* said = m.findChild<Announcer*>();
    QVERIFY(said);
    test::AccessibleEvents log;
    parts(m).MnuLevelItem[0]->trigger();
    // Row 1 by keys: a skull and an atom where they belong, a hint, an empty cell, two wrong motifs.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_Right, Qt::Key_2, Qt::Key_Right, Qt::Key_H, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_3, Qt::Key_Right, Qt::Key_4})
        press(m, k);
    QCOMPARE(parts(m).boardKeys->cursor().cell, 5);
    const struct {
        Qt::Key key;
        const char *english, *french;
    } inGame[] = {
        {Qt::Key_R, "Row 1: skull, atom, hint mask, empty, mask, barrel",
         "Ligne 1 : crâne, atome, indice masque, vide, masque, tonneau"},
        {Qt::Key_C, "Column 6: barrel, 5 empty",
         "Colonne 6 : tonneau, 5 vides"},
        {Qt::Key_B, "Board: 31 empty, 4 motifs, 1 hint. Complete rows: none. Cursor: row 1, column 6",
         "Grille : 31 vides, 4 motifs, 1 indice. Lignes complètes : aucune. Curseur : ligne 1, colonne 6"},
        {Qt::Key_Right, "Right edge", "Bord droit"},
        {Qt::Key_Up, "Top edge", "Bord du haut"},
    };
    const int focusBefore = log.count(parts(m).Cell[5], QAccessible::Focus);
    for (bool french : {false, true}) {
        if (french) m.French_Click();
        for (const auto& c : inGame) {
            const int before = log.linesSaid(said);
            press(m, c.key);
            QCOMPARE(said->line(), QString::fromUtf8(french ? c.french : c.english));
            QCOMPARE(log.linesSaid(said), before + 1);
            QCOMPARE(parts(m).boardKeys->cursor().cell, 5);
        }
    }
    QCOMPARE(log.count(parts(m).Cell[5], QAccessible::Focus), focusBefore);
    // The other two edges, from the opposite corner.
    for (int i = 0; i < 5; ++i) press(m, Qt::Key_Down);
    for (int i = 0; i < 5; ++i) press(m, Qt::Key_Left);
    press(m, Qt::Key_Down);
    QCOMPARE(said->line(), QStringLiteral("Bord du bas"));
    press(m, Qt::Key_Left);
    QCOMPARE(said->line(), QStringLiteral("Bord gauche"));
    m.English_Click();
    press(m, Qt::Key_Left);
    QCOMPARE(said->line(), QStringLiteral("Left edge"));
    press(m, Qt::Key_Down);
    QCOMPARE(said->line(), QStringLiteral("Bottom edge"));
    press(m, Qt::Key_R);
    QCOMPARE(said->line(), QStringLiteral("Row 6: 6 empty"));

    // While the score sheet holds the keys, the board reads nothing; after it, the verdicts.
    press(m, Qt::Key_Return);
    QVERIFY(parts(m).formResultat.get());
    const int whileSheet = log.linesSaid(said);
    press(m, Qt::Key_R, Qt::NoModifier, parts(m).Cell[0]);
    QCOMPARE(log.linesSaid(said), whileSheet);
    parts(m).formResultat.get()->close();
    if (parts(m).formWin.get()) parts(m).formWin.get()->close();
    QVERIFY(m.play().mainUsable());
    for (int i = 0; i < 5; ++i) press(m, Qt::Key_Up); // from row 6 back to row 1
    QCOMPARE(parts(m).boardKeys->cursor().cell, 0);
    const struct {
        Qt::Key key;
        const char *english, *french;
    } scored[] = {
        {Qt::Key_R, "Row 1: skull right, atom right, hint mask, 3 wrong",
         "Ligne 1 : crâne correct, atome correct, indice masque, 3 faux"},
        {Qt::Key_B, "Board: 0 empty, 2 right, 33 wrong, 1 hint. Complete rows: none. Cursor: row 1, column 1",
         "Grille : 0 vide, 2 correctes, 33 fausses, 1 indice. Lignes complètes : aucune. Curseur : ligne 1, colonne 1"},
    };
    for (bool french : {false, true}) {
        if (french) m.French_Click();
        for (const auto& c : scored) {
            const int before = log.linesSaid(said);
            press(m, c.key);
            QCOMPARE(said->line(), QString::fromUtf8(french ? c.french : c.english));
            QCOMPARE(log.linesSaid(said), before + 1);
        }
    }
}

VORNIX_WINDOW_TEST(BoardKeysTest)
#include "tst_boardkeys.moc"
