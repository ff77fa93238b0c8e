// The top ten: the name window after a game, its Save, and the list window of a level.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "logic/files/ScoreTable.h"
#include "platform/Announcer.h"
#include "platform/Art.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// The single English text every failing Save in these tests is expected to put in the message
// list; the French row of saveThatCannotStoreTellsThePlayer spells out its own text.
const QString kNotStored = QStringLiteral("Your score could not be stored.");

// Entries become the file bytes through topTenBytes, so a test can write a PtsN.Dat with writeFile
// and compare what read returns with a whole expected table.
QByteArray tableBytes(const TopTenEntries& entries) { return qbytes(topTenBytes(entries)); }
// topTen() given no entries; titleBarCloseWritesNothingAndRedrawsTheBoard expects a level that had
// no table to hold exactly these bytes once its name window is open.
QByteArray blankTable() { return tableBytes(topTen()); }
// Scores 300, 200, 100 and seven blank entries.
QByteArray threeEntriesTable() { return tableBytes(threeEntries()); }

// A started main window whose data directory is the test's directory, where its games are of
// `level`.
struct TopTen : Harness {
    // The window is started before its data path is chosen, so every table the tests write or read
    // lies in the harness's dir.
    explicit TopTen(int level = 1) : level(level) {
        start();
        shared.chooseDataPath(dir.path().toStdString());
    }
    // A game that ends on `total`: its sheet closed, the total offered to the top ten.
    FormWin* finishGame(int total) { return Harness::finishGame(total, level); }
    // The level each finished game is scored in, and so the N of the PtsN.Dat that a Save is
    // expected to change.
    int level;
};

// Records, line by line, the text the list asks its style to draw and what of it fits the line:
// the style cuts a wider text at the right and ends it with an ellipsis.
class DrawnLines : public QProxyStyle {
public:
    // Only item-view lines are recorded; every other element goes straight to the base style, and
    // each line is forwarded too, so the list paints as it would without this proxy.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* line = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            line && element == CE_ItemViewItem) {
            const QRect room = subElementRect(SE_ItemViewItemText, line, widget);
            // The text rectangle loses this margin on both sides: a 100-pixel rectangle with a
            // focus metric of 2 gives a margin of 3 and leaves 100 − 6 = 94 pixels for the elided
            // text.
            const int margin = pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
            shown << line->fontMetrics.elidedText(line->text, line->textElideMode, room.width() - 2 * margin);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const; one string per line drawn, in drawing order, and
    // repaints keep appending, so a test reads only the first lines.
    mutable QStringList shown;
};

} // namespace

class TopTenTest : public QObject {
    Q_OBJECT
private slots:
    void windowsHaveTheirCaptionsPlacesAndTexts();
    void frenchTextsOfTheNameWindow();
    void nameWindowOpensOnlyWhenTheCheckAnswers_data();
    void nameWindowOpensOnlyWhenTheCheckAnswers();
    void threeGamesEndWhileOneNameWindowIsOpen();
    void saveWritesTheTotalTheCheckFound();
    void saveAfterAnotherCopyChangedTheTable_data();
    void saveAfterAnotherCopyChangedTheTable();
    void titleBarCloseWritesNothingAndRedrawsTheBoard();
    void returnSavesAsSaveDoesAndTheSaveIsSaid();
    void saveThatCannotStoreTellsThePlayer_data();
    void saveThatCannotStoreTellsThePlayer();
    void listWindowPausesTheClockWhileOpen_data();
    void listWindowPausesTheClockWhileOpen();
    void listShowsTheTenEntriesAndStartsEmptyEachTime();
    void aLineIsCutOnlyWhenItsCharactersDoNotFit();
};

void TopTenTest::windowsHaveTheirCaptionsPlacesAndTexts() {
    TopTen h;
    // Opens the list window of level 1 from its menu item; it is closed again before a game is
    // finished so the name window is checked on its own.
    h.main->MnuLItem_Click(1);
    FormScore* list = parts(*h.main).formScore.get();
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), QStringLiteral("Scores"));
    QCOMPARE(list->size(), pxSize(3135, 4035));
    QCOMPARE(list->geometry().topLeft(), pxPoint(4440, 3555)); // the client area's corner
    QVERIFY(list->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(parts(*list).Label1->text(), QStringLiteral("Top 10"));
    QCOMPARE(parts(*list).List1->geometry(), pxRect(240, 360, 2175, 2460));
    QVERIFY(!parts(*list).List1->isSortingEnabled());
    list->close();

    // finishGame returns the name window, or null when none opened.
    FormWin* win = h.finishGame(50);
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QStringLiteral("I' m So Good"));
    QCOMPARE(win->size(), pxSize(4575, 3195));
    QCOMPARE(win->geometry().topLeft(), pxPoint(3705, 3840));
    QVERIFY(win->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(parts(*win).Label1->text(), QStringLiteral("Congratulation!"));
    QCOMPARE(parts(*win).Label2->text(), QStringLiteral("You AreIn the Top 10"));
    QCOMPARE(parts(*win).Frame1->title(), QStringLiteral(" Your Name "));
    QCOMPARE(parts(*win).Command1->text(), QStringLiteral("&Save"));
    QVERIFY(parts(*win).Command1->picture());
    QVERIFY(parts(*win).TextName->text().isEmpty());
    QVERIFY(parts(*win).TextName->maxLength() > 32767); // no length limit of its own
    QVERIFY(h.main->isEnabled());                 // the name window leaves the main window usable
}

void TopTenTest::frenchTextsOfTheNameWindow() {
    TopTen h;
    h.shared.setLanguage(Lang::French);
    FormWin* win = h.finishGame(50);
    QVERIFY(win);
    // The caption stays English in French; only the labels, frame and button change.
    QCOMPARE(win->windowTitle(), QStringLiteral("I' m So Good"));
    QCOMPARE(parts(*win).Label1->text(), QStringLiteral("Félicitations!"));
    QCOMPARE(parts(*win).Label2->text(), QStringLiteral("Vous Entrez Au Top 10"));
    QCOMPARE(parts(*win).Frame1->title(), QStringLiteral(" Votre Nom "));
    QCOMPARE(parts(*win).Command1->text(), QStringLiteral("&Sauver"));
    // The longer caption still fits beside the picture, clear of the button's bevel.
    const int room = parts(*win).Command1->width() - parts(*win).Command1->picture()->size().width() - 8;
    QVERIFY(QFontMetrics(parts(*win).Command1->font()).horizontalAdvance(QStringLiteral("Sauver")) <= room);
}

// An empty table means no file is written; rank is the rank the check offered, 0 when it offered
// none.
void TopTenTest::nameWindowOpensOnlyWhenTheCheckAnswers_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("missingDirectory");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("rank");

    QTest::newRow("first game of a level") << 2 << QByteArray() << false << 120 << true << 1;
    QTest::newRow("beats the second entry") << 1 << threeEntriesTable() << false << 250 << true << 2;
    // A tie ranks below the entry it equals: 300 against a first entry of 300 is offered rank 2.
    QTest::newRow("equals the first entry") << 1 << threeEntriesTable() << false << 300 << true << 2;
    // Blank entries hold -10000 (the list shows them so), and ties go below, so -10000 beats none
    // of the ten entries and no window opens.
    QTest::newRow("beats no entry") << 1 << threeEntriesTable() << false << -10000 << false << 0;
    // When the table cannot be read the window still opens, but with no rank.
    QTest::newRow("table cannot be opened") << 1 << QByteArray() << true << -10000 << true << 0;
}

void TopTenTest::nameWindowOpensOnlyWhenTheCheckAnswers() {
    QFETCH(int, level);
    QFETCH(QByteArray, table);
    QFETCH(bool, missingDirectory);
    QFETCH(int, total);
    QFETCH(bool, opens);
    QFETCH(int, rank);

    TopTen h(level);
    // With no table bytes no file is written, so the level starts without a table.
    if (!table.isEmpty()) h.writeFile(QStringLiteral("Pts%1.Dat").arg(level), table);

    // scoreGame and closeSheet are the two halves of finishGame, split so the data directory can
    // be moved between them.
    QVERIFY(h.scoreGame(total, level));
    // The data directory goes while the sheet is open.
    if (missingDirectory) h.shared.chooseDataPath(h.path(QStringLiteral("missing")).toStdString());
    FormWin* win = h.closeSheet();
    QCOMPARE(win != nullptr, opens);
    if (win) QVERIFY(win->isVisible());
    QCOMPARE(PlayAccess::rankOffered(h.shared), rank);
}

// Three games end while the first one's name window is open: the windows come one after the
// other in the order the games ended, and each name goes with its own game's score.
void TopTenTest::threeGamesEndWhileOneNameWindowIsOpen() {
    TopTen h(1);
    FormWin* first = h.finishGame(1440);
    QVERIFY(first);
    // The name window leaves the main window usable: two more games beside it, no second window.
    QCOMPARE(h.finishGame(1080), first);
    QCOMPARE(h.finishGame(600), first);

    // Scores in the order the games ended, which is also their rank order since 1440 > 1080 > 600.
    const struct {
        const char* name;
        int score;
    } games[] = {{"Ada", 1440}, {"Bob", 1080}, {"Cy", 600}};
    // Each Save stores one name; the window for the next game ended is expected to be the loaded
    // formWin before the following pass.
    for (const auto& g : games) {
        FormWin* win = parts(*h.main).formWin.get();
        QVERIFY2(win, g.name);
        QVERIFY(win->isVisible());
        parts(*win).TextName->setText(QString::fromLatin1(g.name));
        QTest::mouseClick(parts(*win).Command1, Qt::LeftButton);
    }
    QVERIFY(!parts(*h.main).formWin.loaded());
    QVERIFY(h.messages.texts.isEmpty());
    const QByteArray table = h.read(QStringLiteral("Pts1.Dat"));
    for (int rank = 1; rank <= 3; ++rank) {
        const auto& g = games[rank - 1];
        QCOMPARE(int(entryAt(table, rank).score), g.score);
        // Names are padded with spaces in the table, so they are trimmed before comparison.
        QCOMPARE(QString::fromStdString(entryAt(table, rank).nameText()).trimmed(), QString::fromLatin1(g.name));
    }
}

void TopTenTest::saveWritesTheTotalTheCheckFound() {
    TopTen h(3);
    h.writeFile(QStringLiteral("Pts3.Dat"), threeEntriesTable());
    FormWin* win = h.finishGame(250);
    QVERIFY(win);
    // 250 falls between 300 and 200, so the check offers rank 2.
    QCOMPARE(PlayAccess::rankOffered(h.shared), 2);

    // Before the name is saved the player tries a level whose table is missing, then opens the
    // editor, which shows "000": Save still stores the total the check saw, in its level.
    parts(*h.main).MnuLevelItem[3]->trigger();
    parts(*h.main).MnuCreateItem->trigger();
    QCOMPARE(parts(*h.main).PointS->text(), QStringLiteral("000"));
    QCOMPARE(int(PlayAccess::counters(h.shared).CurrentLevel), 4);
    h.messages.texts.clear();
    parts(*win).TextName->setText(QStringLiteral("Renée Fairweather-Longname"));
    QTest::mouseClick(parts(*win).Command1, Qt::LeftButton);

    QVERIFY(!parts(*h.main).formWin.loaded());
    QVERIFY(h.messages.texts.isEmpty());
    const QByteArray after = h.read(QStringLiteral("Pts3.Dat"));
    QCOMPARE(after.size(), 220);
    QCOMPARE(int(entryAt(after, 1).score), 300);
    QCOMPARE(int(entryAt(after, 2).score), 250);
    // A name longer than 20 characters is cut to its first 20: "Renée Fairweather-Lo" is exactly
    // 20, the é counting as one.
    QCOMPARE(QString::fromStdString(entryAt(after, 2).nameText()), QStringLiteral("Renée Fairweather-Lo"));
    QCOMPARE(int(entryAt(after, 3).score), 100);
    // From the fourth record on, the table must be byte for byte the one written at the start.
    QCOMPARE(after.mid(3 * kScoreRecordSize), threeEntriesTable().mid(3 * kScoreRecordSize));
}

// Another copy of the game sharing the data folder writes the table between the check and Save.
void TopTenTest::saveAfterAnotherCopyChangedTheTable_data() {
    QTest::addColumn<QByteArray>("byTheOtherCopy");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("messages");
    const ScoreRecord other = ScoreRecord::entry(300, "Other");
    const QByteArray both = tableBytes(topTen({other, ScoreRecord::entry(120, "Kim")}));
    // The other copy put 300 at the top after the check; Save still stores Kim's 120, now below
    // it, and says nothing.
    QTest::newRow("took the rank") << tableBytes(topTen({other})) << both << QStringList();
    TopTenEntries filled;
    // Ten entries of 900 leave no place for 120, so Save stores nothing and tells the player.
    filled.fill(ScoreRecord::entry(900, "Other"));
    const QByteArray full = tableBytes(filled);
    QTest::newRow("filled the table") << full << full << QStringList{kNotStored};
}

void TopTenTest::saveAfterAnotherCopyChangedTheTable() {
    QFETCH(QByteArray, byTheOtherCopy);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, messages);
    TopTen h(1);
    // A blank table, so the check offers 120 the first rank.
    h.writeFile(QStringLiteral("Pts1.Dat"), blankTable());
    FormWin* win = h.finishGame(120);
    QVERIFY(win);
    // Written after the name window opened and before Save, as the other copy would.
    h.writeFile(QStringLiteral("Pts1.Dat"), byTheOtherCopy);
    parts(*win).TextName->setText(QStringLiteral("Kim"));
    QTest::mouseClick(parts(*win).Command1, Qt::LeftButton);
    QVERIFY(!parts(*h.main).formWin.loaded());
    QCOMPARE(h.messages.texts, messages);
    QCOMPARE(h.read(QStringLiteral("Pts1.Dat")), after);
}

// For a player who cannot see the window: its name box carries the congratulation, Return saves,
// and the main window says the score is saved once it is active again.
void TopTenTest::returnSavesAsSaveDoesAndTheSaveIsSaid() {
    TopTen h(1);
    h.writeFile(QStringLiteral("Pts1.Dat"), blankTable());
    FormWin* win = h.finishGame(120);
    QVERIFY(win);
    // Said by itself as the window opens where lines are announcements (tst_announcer).
    if (!kQtAnnounces)
        QCOMPARE(parts(*win).TextName->accessibleDescription(), QStringLiteral("Congratulation! You AreIn the Top 10"));
    // The announcer is looked for among the main window's children; the test needs one to read its
    // line.
    Announcer* said = h.main->findChild<Announcer*>();
    QVERIFY(said);
    parts(*win).TextName->setText(QStringLiteral("Kim"));
    QTest::keyClick(parts(*win).TextName, Qt::Key_Return);
    QVERIFY(!parts(*h.main).formWin.loaded());
    QVERIFY(h.messages.texts.isEmpty());
    const QByteArray after = h.read(QStringLiteral("Pts1.Dat"));
    QCOMPARE(int(entryAt(after, 1).score), 120);
    h.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.main.get()));
    // The line is only said once the main window is active again, so the comparison retries until
    // it appears.
    QTRY_COMPARE(said->line(), QStringLiteral("Your score is saved"));
}

void TopTenTest::titleBarCloseWritesNothingAndRedrawsTheBoard() {
    TopTen h(2);
    FormWin* win = h.finishGame(120);
    QVERIFY(win);
    // The check alone leaves the blank-table bytes behind, and closing must not change them.
    QCOMPARE(h.read(QStringLiteral("Pts2.Dat")), blankTable());

    // A motif in the player grid that the cell does not show yet (it shows its cross): the
    // close's redraw paints it.
    PlayAccess::board(h.shared).PlayerGrid[35] = 2;
    const Picture* mask = Art::get().overlay(2);
    QVERIFY(!parts(*h.main).Cell[35]->content().painted.contains(mask));
    parts(*win).TextName->setText(QStringLiteral("Nobody"));
    // close() is what the title bar's close button does: no Save, no name stored.
    win->close();

    QVERIFY(!parts(*h.main).formWin.loaded());
    QCOMPARE(h.read(QStringLiteral("Pts2.Dat")), blankTable());
    QVERIFY(h.messages.texts.isEmpty());
    QVERIFY(parts(*h.main).Cell[35]->content().painted.contains(mask));
}

void TopTenTest::saveThatCannotStoreTellsThePlayer_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");

    QTest::newRow("the check failed") << "missing" << true << kNotStored;
    QTest::newRow("the check failed, in French")
        << "missing" << false << QStringLiteral("Votre score n'a pas pu être enregistré.");
    QTest::newRow("the table went away") << "gone" << true << kNotStored;
}

void TopTenTest::saveThatCannotStoreTellsThePlayer() {
    QFETCH(QString, how);
    QFETCH(bool, english);
    QFETCH(QString, message);

    TopTen h(1);
    h.shared.setLanguage(english ? Lang::English : Lang::French);
    const QString table = QStringLiteral("Pts1.Dat");
    h.writeFile(table, threeEntriesTable());

    // "missing" scores 50 and then loses its directory before the sheet closes, so the check
    // fails; "gone" scores 400, which beats all three entries and opens the window normally.
    QVERIFY(h.scoreGame(how == "missing" ? 50 : 400));
    if (how == "missing") h.shared.chooseDataPath(h.path(QStringLiteral("missing")).toStdString());
    FormWin* win = h.closeSheet();
    QVERIFY(win);
    if (how == "gone") {
        // The table is replaced by a directory of the same name after the window opened, so Save
        // finds no file it can store into.
        QVERIFY(QFile::remove(h.path(table)));
        QVERIFY(QDir(h.dir.path()).mkdir(table));
    }
    const QByteArray before = h.read(table);
    parts(*win).TextName->setText(QStringLiteral("Zed"));
    // Save's handler is called directly rather than through a click.
    win->Command1_Click();

    QCOMPARE(h.messages.texts, QStringList{message});
    QVERIFY(!parts(*h.main).formWin.loaded());
    // Whatever was at the table's path before Save must be there unchanged after the failure.
    QCOMPARE(h.read(table), before);
    // Only the "missing" rows still have the original file to compare with.
    if (how != "gone") QCOMPARE(before, threeEntriesTable());
}

void TopTenTest::listWindowPausesTheClockWhileOpen_data() {
    QTest::addColumn<bool>("clockWasOn");
    QTest::newRow("during a game") << true;
    QTest::newRow("clock stopped") << false;
}

void TopTenTest::listWindowPausesTheClockWhileOpen() {
    QFETCH(bool, clockWasOn);
    TopTen h;
    // Only the first row starts the clock; the second checks that closing the list does not start
    // a stopped clock.
    if (clockWasOn) h.runClock();
    // A motif in cell 5 that only a redraw paints, so the check after closing shows the board was
    // redrawn.
    PlayAccess::board(h.shared).PlayerGrid[5] = 1;

    h.main->MnuLItem_Click(2);
    FormScore* list = parts(*h.main).formScore.get();
    QVERIFY(list && list->isVisible());
    // Unlike the name window, the list window disables the main window while open.
    QVERIFY(!h.main->isEnabled());
    QVERIFY(!parts(*h.main).Timer1->isActive());

    list->close();
    QVERIFY(!parts(*h.main).formScore.loaded());
    QVERIFY(h.main->isEnabled());
    // The clock resumes only if it ran before the list opened.
    QCOMPARE(parts(*h.main).Timer1->isActive(), clockWasOn);
    QVERIFY(!parts(*h.main).Cell[5]->content().painted.isEmpty()); // the board was redrawn
}

void TopTenTest::listShowsTheTenEntriesAndStartsEmptyEachTime() {
    TopTen h;
    const TopTenEntries two = topTen({ScoreRecord::entry(40, "Ann"), ScoreRecord::entry(-5, "Élise")});
    h.writeFile(QStringLiteral("Pts3.Dat"), tableBytes(two));

    // Names take 20 characters, padded with spaces, after the score and three spaces.
    const QString blanks(20, QLatin1Char(' '));
    // Blank entries read -10000; scores print as five digits, with a minus before them when
    // negative.
    QStringList expected(10, QStringLiteral("-10000   ") + blanks);
    // 40 prints as 00040 and "Ann" takes 3 of the 20 name characters, leaving 17 spaces; -5 prints
    // as -00005 and "Élise" leaves 15.
    expected[0] = QStringLiteral("00040   Ann") + QString(17, QLatin1Char(' '));
    expected[1] = QStringLiteral("-00005   Élise") + QString(15, QLatin1Char(' '));

    // Opened twice: the second opening must show the same ten lines, not twenty, so the list
    // starts empty each time.
    for (int opening = 0; opening < 2; ++opening) {
        h.main->MnuLItem_Click(3);
        FormScore* list = parts(*h.main).formScore.get();
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < parts(*list).List1->count(); ++i) shown << parts(*list).List1->item(i)->text();
        QCOMPARE(shown, expected);
        list->close();
    }

    // A level without a table lists ten zero entries and leaves an empty table behind.
    h.main->MnuLItem_Click(4);
    FormScore* list = parts(*h.main).formScore.get();
    QVERIFY(list);
    QCOMPARE(parts(*list).List1->count(), 10);
    QCOMPARE(parts(*list).List1->item(9)->text(), QStringLiteral("00000   ") + blanks);
    QVERIFY(QFile::exists(h.path(QStringLiteral("Pts4.Dat"))));
    QCOMPARE(h.read(QStringLiteral("Pts4.Dat")), QByteArray());
    list->close();
}

void TopTenTest::aLineIsCutOnlyWhenItsCharactersDoNotFit() {
    TopTen h;
    const QString wide(20, QLatin1Char('W'));
    h.writeFile(QStringLiteral("Pts1.Dat"),
                tableBytes(topTen({ScoreRecord::entry(1080, "Newcomer"), ScoreRecord::entry(-5, "Jo"),
                                   ScoreRecord::entry(-30, wide.toStdString())})));
    h.main->MnuLItem_Click(1);
    FormScore* list = parts(*h.main).formScore.get();
    QVERIFY(list);
    // The style is parented to the list so it goes with it; setStyle does not take ownership.
    auto* style = new DrawnLines;
    style->setParent(parts(*list).List1);
    parts(*list).List1->setStyle(style);
    // Grabbing paints the list once, which makes DrawnLines record its lines.
    parts(*list).List1->grab();
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char* entry;
        QString shown; // empty: cut, ending in the ellipsis
    } lines[] = {
        {"a short name", QStringLiteral("01080   Newcomer")},
        {"a name of two letters", QStringLiteral("-00005   Jo")},
        {"twenty wide letters", QString()},
        {"a blank entry", QStringLiteral("-10000")},
    };
    // Repaints can record more than four lines; only the first four, the ones listed above, are
    // compared.
    QVERIFY(style->shown.size() >= 4);
    for (int i = 0; i < 4; ++i) {
        const QString drawn = style->shown[i];
        // Where twenty W's are cut depends on the font, so only the start and the ellipsis are
        // checked.
        if (lines[i].shown.isEmpty())
            QVERIFY2(drawn.endsWith(ellipsis) && drawn.startsWith(QStringLiteral("-00030   W")), lines[i].entry);
        else
            QVERIFY2(drawn == lines[i].shown, qPrintable(QString::fromLatin1(lines[i].entry) + ": " + drawn));
    }
    list->close();
}

VORNIX_WINDOW_TEST(TopTenTest)
#include "tst_topten.moc"
