// The main window in English and French: the start-up language, the flags and what they change.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "logic/files/ConfigRecord.h"
#include "logic/texts/Captions.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace vx;
using vx::test::Harness;
using vx::test::parts;
using vx::test::q;

namespace {

// Depth first: each action gives one line, "-" for a separator, and a submenu's items follow right
// after the item that opens it, so a title and its items stay together in order. With details, " |
// enabled | shortcut" is added; the enabled flag prints as 1 or 0.
void walk(const QList<QAction*>& actions, QStringList& out, bool details) {
    for (QAction* a : actions) {
        QString line = a->isSeparator() ? QStringLiteral("-") : a->text();
        if (details)
            line += QStringLiteral(" | %1 | %2").arg(a->isEnabled()).arg(a->shortcut().toString());
        out << line;
        if (a->menu()) walk(a->menu()->actions(), out, details);
    }
}

// Every item of the menu bar, depth first in menu order: its caption, and with details its
// enabled state and shortcut.
QStringList menus(FormStart& w, bool details = false) {
    QStringList out;
    // The walk starts from the bar's own actions, so the menu titles are lines too, each before
    // its items.
    walk(w.menuBar()->actions(), out, details);
    return out;
}

// What the menu bar reads when the 25 switched items show one column of the caption table.
QStringList expectedMenus(std::string_view CaptionRow::*column) {
    QStringList out;
    // Each table row adds one caption, read through the member pointer, so a single function
    // serves the French, English and creation columns.
    for (const CaptionRow& row : kMenuCaptions) {
        out << q(row.*column);
        // Lines the table does not switch are put after the row they follow on the bar: the
        // "&Score" and "&Option" titles and four separators. This makes the list match menus()
        // without details line for line.
        switch (row.item) {
        case MenuItem::MnuLevel4Item: out << QStringLiteral("&Score"); break;
        case MenuItem::MnuL4Item:
        case MenuItem::MnuLev4:
        case MenuItem::MnuCheatItem:
        case MenuItem::MnuHowItem: out << QStringLiteral("-"); break;
        case MenuItem::MnuStopItem: out << QStringLiteral("&Option"); break;
        default: break;
        }
    }
    return out;
}

// Both prompts are compared through QString::fromUtf8, so the accented letters of the French one
// must be stored as UTF-8.
const char* kPromptEnglish = "You must complete the grid in order to save it !";
const char* kPromptFrench = "Vous devez compléter la grille avant d' enregistrer !";

// The prompt a player gets for saving an unfinished grid: the editor opened, its empty grid
// saved to level 1, which closes the editor again.
QString promptShown(Harness& h) {
    parts(*h.main).MnuCreateItem->trigger();
    // The count is taken before the save, and a prompt is returned only if exactly one message was
    // added. With none or with two, the empty string fails the comparison.
    const qsizetype before = h.messages.texts.size();
    parts(*h.main).MnuLev[0]->trigger();
    return h.messages.texts.size() == before + 1 ? h.messages.texts.last() : QString();
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // The start-up language: French only from a signed record that says so.
    void startUpLanguageFollowsTheRecord_data() {
        // language is an int here and is narrowed to int16_t when the record is written; every row
        // fits that range, 0x7F00 being 32512.
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("french");
        QTest::newRow("no record") << false << QString() << 0 << false;
        QTest::newRow("French") << true << "QWENDO" << 0 << true;
        QTest::newRow("English") << true << "QWENDO" << -1 << false;
        QTest::newRow("language 1") << true << "QWENDO" << 1 << false;
        QTest::newRow("language 7") << true << "QWENDO" << 7 << false;
        // Numbers whose low byte is 0: only the whole number 0 is French.
        QTest::newRow("language 256") << true << "QWENDO" << 256 << false;
        QTest::newRow("language -256") << true << "QWENDO" << -256 << false;
        QTest::newRow("language 0x7F00") << true << "QWENDO" << 0x7F00 << false;
        // The signature test is case-sensitive: a lower-case signature counts as no record, so the
        // language stays English.
        QTest::newRow("lower-case signature, French") << true << "qwendo" << 0 << false;
        QTest::newRow("no signature, French") << true << "      " << 0 << false;
    }
    void startUpLanguageFollowsTheRecord() {
        QFETCH(bool, record);
        QFETCH(QString, signature);
        QFETCH(int, language);
        QFETCH(bool, french);
        Harness h;
        if (record) h.writeConfig({signature.toStdString(), 1, "/data//", static_cast<int16_t>(language)});
        h.start();
        // An English start shows the creation column, not the english one; the English flag later
        // changes three captions of it.
        QCOMPARE(menus(*h.main), expectedMenus(french ? &CaptionRow::french : &CaptionRow::creation));
        QCOMPARE(h.shared.language(), french ? Lang::French : Lang::English);
        QCOMPARE(promptShown(h), QString::fromUtf8(french ? kPromptFrench : kPromptEnglish));
        QCOMPARE(h.main->windowTitle(), QStringLiteral("Vornix"));
    }

    // A second click on the French flag must change nothing: the menus, with enabled states and
    // shortcuts, stay exactly as after the first click.
    void frenchFlagTwiceIsFrenchFlagOnce() {
        Harness h;
        h.start();
        QTest::mouseClick(parts(*h.main).French, Qt::LeftButton);
        const QStringList once = menus(*h.main, true);
        QCOMPARE(h.shared.language(), Lang::French);
        QTest::mouseClick(parts(*h.main).French, Qt::LeftButton);
        QCOMPARE(menus(*h.main, true), once);
        QCOMPARE(h.shared.language(), Lang::French);
        QCOMPARE(promptShown(h), QString::fromUtf8(kPromptFrench));
        QCOMPARE(menus(*h.main), expectedMenus(&CaptionRow::french));
    }

    void englishFlagRightAfterStartChangesThreeCaptions() {
        Harness h;
        h.start();
        const QStringList before = menus(*h.main, true);
        QTest::mouseClick(parts(*h.main).English, Qt::LeftButton);
        const QStringList after = menus(*h.main, true);
        QCOMPARE(after.size(), before.size());
        QStringList changed;
        // The whole lines are compared, but only the captions are reported. A change of enabled
        // state or shortcut alone would show as an unchanged caption on both sides of the arrow.
        for (int i = 0; i < before.size(); ++i)
            if (before[i] != after[i]) changed << before[i].section(QStringLiteral(" | "), 0, 0) + " -> " +
                                                     after[i].section(QStringLiteral(" | "), 0, 0);
        // The first expected change differs only by a space: the start-up caption has two spaces
        // before the arrow.
        QCOMPARE(changed, (QStringList{QStringLiteral("Level 2  -> Level 2"), QStringLiteral("&Vornix -> &Pattern"),
                                       QStringLiteral("How &To Play ? -> &How &To Play?")}));
        QCOMPARE(h.shared.language(), Lang::English);
    }

    void switchingBackAndForthChangesOnlyTheCaptions() {
        Harness h;
        h.writeGrids(QStringLiteral("Level1.dat"), test::kAllSkulls);
        h.start();
        // A started level and a hint dropped on cell 0 leave a running timer and a score of -20;
        // both must survive the switches.
        parts(*h.main).MnuLevelItem[0]->trigger();
        h.main->Cell_DragDrop(0, kHintPicture);
        // The English state is taken after one switch to English, so the French round trip must
        // restore exactly that state, enabled items and shortcuts included.
        const QStringList englishState = [&] {
            h.main->SetEnglish();
            return menus(*h.main, true);
        }();
        h.main->SetFrench();
        QCOMPARE(menus(*h.main), expectedMenus(&CaptionRow::french));
        h.main->SetEnglish();
        QCOMPARE(menus(*h.main, true), englishState);
        QCOMPARE(menus(*h.main), expectedMenus(&CaptionRow::english));
        QVERIFY(parts(*h.main).Timer1->isActive());
        QCOMPARE(parts(*h.main).PointS->text(), QStringLiteral("-20"));
        QCOMPARE(parts(*h.main).French->toolTip(), QStringLiteral(" Version Francisée "));
    }

    void levelFailureMessageFollowsTheFlag() {
        Harness h;
        h.start();
        h.main->SetFrench();
        h.main->MnuLevelItem_Click(3); // no Level3.dat in the data directory
        QCOMPARE(h.messages.texts.last(), QStringLiteral("Le programme ne peut trouver le fichier de données."));
        // The click goes through the flag itself rather than SetEnglish, so the flag must change
        // the message language too.
        QTest::mouseClick(parts(*h.main).English, Qt::LeftButton);
        h.main->MnuLevelItem_Click(3);
        QCOMPARE(h.messages.texts.last(), QStringLiteral("Program unable to find the data file."));
    }
};

VORNIX_WINDOW_TEST(TestLanguages)
#include "tst_languages.moc"
