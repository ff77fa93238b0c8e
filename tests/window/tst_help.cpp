// The help window: its three pages, the scroll bar of the two long pages, French, the clock,
// and the mail button.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Controls.h"
#include "platform/Twips.h"
#include "windows/side/FormHelp.h"
#include "logic/texts/HelpTexts.h"
#include "platform/Announcer.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace vx;
using namespace vx::test;

namespace {

// The two scrolling pages; the contact card is opened through the Author button instead.
enum class Page { Rules, Info };

// Opens help through its menu item and returns the window the main window now holds, or null if
// none was loaded.
FormHelp* openHelp(Harness& h) {
    parts(*h.main).MnuHowItem->trigger();
    return parts(*h.main).formHelp.get();
}

// Chooses a page as a player does, with a mouse click on its picture button.
void choose(FormHelp* help, Page page) {
    QTest::mouseClick(page == Page::Rules ? parts(*help).Rules : parts(*help).GameInfo, Qt::LeftButton);
}

// Index 0 of each label pair is English and index 1 French.
QLabel* shownLabel(FormHelp* help, Page page, int language) {
    return page == Page::Rules ? parts(*help).LabelHelp[language] : parts(*help).LabelPatern[language];
}

// Every path of the main window's menus as a player reads it ("File > New > Level 1"), access
// marks left out.
QStringList menuPaths(const QList<QAction*>& actions, const QString& prefix = {}) {
    QStringList paths;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        // The & access marks are stripped so that a path matches the text as the rules write it.
        const QString path = prefix.isEmpty() ? QString(a->text()).remove(QLatin1Char('&'))
                                              : prefix + QStringLiteral(" > ") + QString(a->text()).remove(QLatin1Char('&'));
        if (!prefix.isEmpty()) paths << path;
        if (a->menu()) paths << menuPaths(a->menu()->actions(), path);
    }
    return paths;
}

// The " > " of the text that no menu path of `paths` covers, each with some text around it.
QStringList unknownMenuNames(const QString& text, const QStringList& paths) {
    // Holds one flag per character of text, set over every occurrence of every known path,
    // overlapping occurrences included.
    std::vector<bool> covered(static_cast<size_t>(text.size()), false);
    for (const QString& p : paths)
        for (qsizetype from = text.indexOf(p); from >= 0; from = text.indexOf(p, from + 1))
            std::fill_n(covered.begin() + from, p.size(), true);
    QStringList unknown;
    // Each " > " whose first character lies in no known path counts as an unknown menu name; the
    // failure message keeps 40 characters starting up to 20 before it, clamped at the start of the
    // text.
    for (qsizetype at = text.indexOf(QStringLiteral(" > ")); at >= 0; at = text.indexOf(QStringLiteral(" > "), at + 1))
        if (!covered[static_cast<size_t>(at)]) unknown << text.mid(std::max<qsizetype>(0, at - 20), 40);
    return unknown;
}

// Scroll maxima per page, in the units of VScroll1, which px converts to pixels for the label
// tops.
int maximumOf(Page page) { return page == Page::Rules ? 10000 : 4000; }

// The four page labels, English and French rules, then English and French information.
std::array<QLabel*, 4> pageLabels(FormHelp* help) {
    const FormHelpParts& p = parts(*help);
    return {p.LabelHelp[0], p.LabelHelp[1], p.LabelPatern[0], p.LabelPatern[1]};
}

// The tops of the four page labels.
std::vector<int> topsOf(FormHelp* help) {
    std::vector<int> tops;
    for (QLabel* l : pageLabels(help)) tops.push_back(l->y());
    return tops;
}

// `tops` with the top of `moved` as it is now: the other labels stayed where they were.
std::vector<int> othersAt(FormHelp* help, QLabel* moved, std::vector<int> tops) {
    const auto labels = pageLabels(help);
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == moved) tops[i] = moved->y();
    return tops;
}

// Exactly `shown` of the four page labels is visible.
bool onlyVisible(FormHelp* help, QLabel* shown) {
    for (QLabel* l : pageLabels(help))
        if (l->isVisible() != (l == shown)) return false;
    return true;
}

} // namespace

// Each test builds its own Harness, and looping tests build a fresh one per case, so no window or
// counter state carries between cases.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void freshWindowShowsOnlyTheButtons();
    void eachLongPageScrollsOverItsRange();
    void switchingPagesStartsFromTheTop();
    void contactPageAndBack();
    void frenchWindowShowsTheFrenchPages();
    void pageTextsFitTheirLabels();
    void rulesNameTheMenusThePlayerSees();
    void rulesCountTheShippedGrids();
    void rulesListTheReadingKeys();
    void clockPausesWhileHelpIsOpen();
    void mailButtonWritesToTheMakers();
    void aReaderHearsTheButtonsAndThePagesAndEscapeCloses();
};

void HelpTest::freshWindowShowsOnlyTheButtons() {
    Harness h;
    h.start();
    // Two openings check that closing drops every trace of the page left scrolled.
    for (int opening = 1; opening <= 2; ++opening) {
        FormHelp* help = openHelp(h);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("How To Play"));
        QVERIFY(help->isVisible());
        QVERIFY2(help->isEnabled(), "the help window takes input while the main window is disabled");
        QVERIFY(!h.main->isEnabled());
        // Size and place are given in twips and converted with pxSize and pxPoint.
        QCOMPARE(help->size(), pxSize(4680, 5490));
        QCOMPARE(help->geometry().topLeft(), pxPoint(3660, 2595));
        QVERIFY(parts(*help).Frame1->isVisible());
        QCOMPARE(parts(*help).Author->toolTip(), QStringLiteral(" How to join me "));
        QCOMPARE(parts(*help).GameInfo->toolTip(), QStringLiteral(" Vornix "));
        QCOMPARE(parts(*help).Rules->toolTip(), QStringLiteral(" How To Play ? "));
        for (GraphicButton* b : {parts(*help).Author, parts(*help).GameInfo, parts(*help).Rules}) {
            QVERIFY(b->isVisible());
            QVERIFY(b->picture());
        }
        QVERIFY(!parts(*help).PictureKey->isVisible());
        QVERIFY(!parts(*help).Command1->isVisible());
        QVERIFY(!parts(*help).LabelAuteur->isVisible());
        // Before any page is chosen, the bar's maximum is 3000, which is neither page's own
        // maximum.
        QCOMPARE(parts(*help).VScroll1->maximum(), 3000);
        // No page is chosen yet, so the scroll bar moves none.
        const std::vector<int> tops = topsOf(help);
        parts(*help).VScroll1->setValue(1000);
        QCOMPARE(topsOf(help), tops);

        // Leave it on a scrolled page: the next opening starts afresh all the same.
        choose(help, Page::Rules);
        parts(*help).VScroll1->setValue(2000);
        QPointer<FormHelp> closing = help;
        help->close();
        QVERIFY(!parts(*h.main).formHelp.loaded());
        QVERIFY(h.main->isEnabled());
        // Flushing deferred deletes and finding the QPointer null shows that the closed window was
        // deleted, not only hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closing);
    }
}

void HelpTest::eachLongPageScrollsOverItsRange() {
    for (Page page : {Page::Rules, Page::Info}) {
        Harness h;
        h.start();
        FormHelp* help = openHelp(h);
        choose(help, page);
        QLabel* label = shownLabel(help, page, 0);
        QVERIFY(onlyVisible(help, label));
        QVERIFY(parts(*help).PictureKey->isVisible());
        QVERIFY(parts(*help).VScroll1->isVisible());
        QCOMPARE(parts(*help).VScroll1->minimum(), 0);
        QCOMPARE(parts(*help).VScroll1->maximum(), maximumOf(page));
        QCOMPARE(parts(*help).VScroll1->value(), 0);
        QCOMPARE(label->y(), 0);

        // Steps traced from 0: a single step adds 250 to give 250, a page step adds 1000 to give
        // 1250, a single step back gives 1000, then the bar goes to each end.
        const struct {
            QAbstractSlider::SliderAction action;
            int value;
        } steps[] = {
            {QAbstractSlider::SliderSingleStepAdd, 250},
            {QAbstractSlider::SliderPageStepAdd, 1250},
            {QAbstractSlider::SliderSingleStepSub, 1000},
            {QAbstractSlider::SliderToMaximum, maximumOf(page)},
            {QAbstractSlider::SliderToMinimum, 0},
        };
        const std::vector<int> topsBefore = topsOf(help);
        for (const auto& s : steps) {
            parts(*help).VScroll1->triggerAction(s.action);
            QCOMPARE(parts(*help).VScroll1->value(), s.value);
            // The chosen label's top follows the bar as minus its value, converted through px.
            QCOMPARE(label->y(), px(-s.value));
            QCOMPARE(topsOf(help), othersAt(help, label, topsBefore)); // only the chosen page moves
        }
    }
}

void HelpTest::switchingPagesStartsFromTheTop() {
    const struct {
        Page first;
        int scrolledTo;
        Page second;
    } cases[] = {
        {Page::Info, 3000, Page::Rules},
        {Page::Rules, 3000, Page::Info},
        {Page::Rules, 8000, Page::Info}, // beyond the information page's own range
        {Page::Rules, 6000, Page::Rules},
    };
    for (const auto& c : cases) {
        Harness h;
        h.start();
        FormHelp* help = openHelp(h);
        choose(help, c.first);
        parts(*help).VScroll1->setValue(c.scrolledTo);
        QCOMPARE(shownLabel(help, c.first, 0)->y(), px(-c.scrolledTo));

        choose(help, c.second);
        QLabel* label = shownLabel(help, c.second, 0);
        QVERIFY(onlyVisible(help, label));
        QCOMPARE(parts(*help).VScroll1->maximum(), maximumOf(c.second));
        QCOMPARE(parts(*help).VScroll1->value(), 0);
        QCOMPARE(label->y(), 0);
        QCOMPARE(shownLabel(help, c.first, 0)->y(), 0);
        parts(*help).VScroll1->setValue(1000);
        QCOMPARE(label->y(), px(-1000));
        // When both cases name the same page, the check on the moved label above already covers
        // it.
        if (c.first != c.second) QCOMPARE(shownLabel(help, c.first, 0)->y(), 0);
    }
}

void HelpTest::contactPageAndBack() {
    for (Page back : {Page::Rules, Page::Info}) {
        Harness h;
        h.start();
        FormHelp* help = openHelp(h);
        choose(help, Page::Info);
        // The contact card hides the page labels and the key picture, but the bar still moves the
        // information page chosen before it.
        QTest::mouseClick(parts(*help).Author, Qt::LeftButton);
        QVERIFY(!parts(*help).PictureKey->isVisible());
        QVERIFY(onlyVisible(help, nullptr));
        QVERIFY(parts(*help).LabelAuteur->isVisible());
        QVERIFY(parts(*help).Command1->isVisible());
        QCOMPARE(parts(*help).Command1->text(), QStringLiteral("!! &Send email Now !!"));
        QCOMPARE(parts(*help).LabelAuteur->text(), QString::fromStdString(contactCard()));
        // The contactCard text is set on LabelAuteur as it is and must hold no '|' separators.
        QVERIFY2(!QString::fromStdString(contactCard()).contains(QLatin1Char('|')), "the card's parts stand on lines of their own");
        // The card covers the information page without changing which page the bar moves.
        parts(*help).VScroll1->setValue(1000);
        QCOMPARE(shownLabel(help, Page::Info, 0)->y(), px(-1000));
        QCOMPARE(shownLabel(help, Page::Rules, 0)->y(), 0);

        choose(help, back);
        QVERIFY(!parts(*help).LabelAuteur->isVisible());
        QVERIFY(!parts(*help).Command1->isVisible());
        QVERIFY(parts(*help).PictureKey->isVisible());
        QVERIFY(onlyVisible(help, shownLabel(help, back, 0)));
    }
}

void HelpTest::frenchWindowShowsTheFrenchPages() {
    Harness h;
    h.start();
    // SetFrench runs before opening, so the window is built in French: its title and the labels at
    // index 1.
    h.main->SetFrench();
    FormHelp* help = openHelp(h);
    QCOMPARE(help->windowTitle(), QStringLiteral("Comment Jouer?"));
    // Rules appears twice to check going back to a page already seen.
    for (Page page : {Page::Rules, Page::Info, Page::Rules}) {
        choose(help, page);
        QLabel* french = shownLabel(help, page, 1);
        QVERIFY(onlyVisible(help, french));
        QCOMPARE(french->y(), 0);
        parts(*help).VScroll1->setValue(2500);
        QCOMPARE(french->y(), px(-2500));
        QCOMPARE(shownLabel(help, page, 0)->y(), 0);
    }
    // Each page's French label must differ from its English one.
    QVERIFY(parts(*help).LabelHelp[1]->text() != parts(*help).LabelHelp[0]->text());
    QVERIFY(parts(*help).LabelPatern[1]->text() != parts(*help).LabelPatern[0]->text());
}

void HelpTest::rulesNameTheMenusThePlayerSees() {
    Harness h;
    h.start();
    // English: the menus a run starts with, and those after a click on the English flag.
    const QStringList atStart = menuPaths(h.main->menuBar()->actions());
    h.main->English_Click();
    const QStringList afterFlag = menuPaths(h.main->menuBar()->actions());
    const QString english = QString::fromStdString(rulesText(true));
    QCOMPARE(unknownMenuNames(english, atStart + afterFlag), QStringList());
    // A command named under one English caption is named under the other as well.
    QCOMPARE(atStart.size(), afterFlag.size());
    for (qsizetype i = 0; i < atStart.size(); ++i)
        if (english.contains(atStart[i]) || english.contains(afterFlag[i]))
            QVERIFY2(english.contains(atStart[i]) && english.contains(afterFlag[i]), qPrintable(atStart[i]));
    QVERIFY(english.contains(QStringLiteral("Vornix > Create")));

    h.main->French_Click();
    // The French rules are checked only against the menus as they stand after the French flag.
    QCOMPARE(unknownMenuNames(QString::fromStdString(rulesText(false)), menuPaths(h.main->menuBar()->actions())), QStringList());
}

// The keys that read the board aloud are on the rules page of both languages.
void HelpTest::rulesListTheReadingKeys() {
    // Each phrase must appear word for word in the rules text of its language; the French phrases
    // are read as UTF-8.
    const struct {
        bool english;
        std::vector<const char*> words;
    } pages[] = {{true, {"arrows move a cursor", "R, C and B read its row, its column and the board"}},
                 {false, {"les flèches déplacent un curseur", "R, C et B lisent sa ligne, sa colonne et la grille"}}};
    for (const auto& p : pages)
        for (const char* w : p.words)
            QVERIFY2(QString::fromStdString(rulesText(p.english)).contains(QString::fromUtf8(w)), w);
}

void HelpTest::rulesCountTheShippedGrids() {
    // The grid count is the size of the shipped level 1 table divided by the 74-byte record size,
    // and the rules must state it twice in one sentence through %1.
    QFile table(QStringLiteral(VORNIX_SOURCE_DIR "/data/Level1.dat"));
    QVERIFY(table.exists());
    const QString grids = QString::number(table.size() / 74);
    QVERIFY2(QString::fromStdString(rulesText(true)).contains(QStringLiteral("with %1 grids in level 1, a grid returns every %1 games").arg(grids)),
             qPrintable(grids));
}

void HelpTest::pageTextsFitTheirLabels() {
    Harness h;
    h.start();
    FormHelp* help = openHelp(h);
    const struct {
        QLabel* label;
        int scrollMaximum;
        const char* what;
    } cases[] = {
        {parts(*help).LabelHelp[0], 10000, "English rules"},
        {parts(*help).LabelHelp[1], 10000, "French rules"},
        {parts(*help).LabelPatern[0], 4000, "English information"},
        {parts(*help).LabelPatern[1], 4000, "French information"},
    };
    for (const auto& c : cases) {
        // heightForWidth gives the wrapped text height at the label's width, and that height must
        // fit inside the label.
        const int textHeight = c.label->heightForWidth(c.label->width());
        QVERIFY2(textHeight <= c.label->height(), c.what);
        // Scrolled to the end, the last lines still show at the top of the page.
        QVERIFY2(textHeight > px(c.scrollMaximum) + 40, c.what);
        QVERIFY2(textHeight < px(c.scrollMaximum + 3550), c.what);
    }
    // Every line of the card must fit the label's content width, so that no line wraps.
    const QFontMetrics fm(parts(*help).LabelAuteur->font());
    for (const QString& line : QString::fromStdString(contactCard()).split(QLatin1Char('\n')))
        QVERIFY2(fm.horizontalAdvance(line) <= parts(*help).LabelAuteur->contentsRect().width(), qPrintable(line));
}

void HelpTest::clockPausesWhileHelpIsOpen() {
    // Runs with the clock both running and stopped: help stops the timer while it is open, and
    // closing restarts it only if it ran before.
    for (bool running : {true, false}) {
        Harness h;
        FormStart& m = h.start();
        if (running) h.runClock();
        // Seconds and a motif in cell 7 are set directly in the shared state; afterwards Seconds
        // is still 42 and cell 7 shows one overlay, so closing redraws the board from that data.
        PlayAccess::counters(h.shared).Seconds = 42;
        PlayAccess::board(h.shared).PlayerGrid[7] = 1;
        FormHelp* help = openHelp(h);
        QVERIFY(!parts(m).Timer1->isActive());
        choose(help, Page::Rules);
        help->close();
        QVERIFY(!parts(m).formHelp.loaded());
        QVERIFY(m.isEnabled());
        QCOMPARE(parts(m).Timer1->isActive(), running);
        QCOMPARE(PlayAccess::counters(h.shared).Seconds, int16_t(42));
        QCOMPARE(parts(m).Cell[7]->content().painted.size(), 1); // the board was redrawn
    }
}

void HelpTest::mailButtonWritesToTheMakers() {
    // Whether opening the mail link succeeds or fails, the mailto address is passed once, no
    // message is shown, and the help window stays open with the main window disabled.
    for (bool mailWorks : {true, false}) {
        Harness h;
        h.mail.result = mailWorks;
        h.start();
        FormHelp* help = openHelp(h);
        QTest::mouseClick(parts(*help).Author, Qt::LeftButton);
        QTest::mouseClick(parts(*help).Command1, Qt::LeftButton);
        QCOMPARE(h.mail.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:") + QString::fromStdString(contactEmail()))});
        QVERIFY(h.messages.texts.isEmpty());
        QVERIFY(help->isVisible());
        QVERIFY(parts(*help).LabelAuteur->isVisible());
        QVERIFY(parts(*help).Command1->isVisible());
        QVERIFY(!h.main->isEnabled());
    }
}

VORNIX_WINDOW_TEST(HelpTest)
// The picture buttons are named by the page they open, a page is read as it is chosen (in the
// language shown), and Escape closes the window as its close box does.
void HelpTest::aReaderHearsTheButtonsAndThePagesAndEscapeCloses() {
    // In each language the picture buttons' accessible names equal their tooltips, and the
    // Announcer child speaks the text of the chosen page label in the language shown, or that of
    // the contact card.
    for (bool french : {false, true}) {
        Harness h;
        h.start();
        if (french) h.main->French_Click();
        FormHelp* help = openHelp(h);
        QVERIFY(help);
        QCOMPARE(parts(*help).Author->accessibleName(), parts(*help).Author->toolTip());
        QCOMPARE(parts(*help).GameInfo->accessibleName(), parts(*help).GameInfo->toolTip());
        QCOMPARE(parts(*help).Rules->accessibleName(), parts(*help).Rules->toolTip());
        QVERIFY(!parts(*help).Rules->accessibleName().trimmed().isEmpty());
        Announcer* said = help->findChild<Announcer*>();
        QVERIFY(said);
        const int language = french ? 1 : 0;
        choose(help, Page::Rules);
        QCOMPARE(said->line(), shownLabel(help, Page::Rules, language)->text());
        choose(help, Page::Info);
        QCOMPARE(said->line(), shownLabel(help, Page::Info, language)->text());
        QTest::mouseClick(parts(*help).Author, Qt::LeftButton);
        QCOMPARE(said->line(), parts(*help).LabelAuteur->text());
        // Escape reaches the window only once it is active, so the test waits for that before
        // pressing it; it then unloads help and enables the main window as the close box does.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!parts(*h.main).formHelp.loaded());
        QVERIFY(h.main->isEnabled());
    }
}

#include "tst_help.moc"
