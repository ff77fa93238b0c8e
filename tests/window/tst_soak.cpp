// A seeded walk through what a player can do, from a start with its intro: after every step the
// main window shows what the game says (as tst_render checks it), no entry reported stored is
// missing from its table, no grid table is cut short, and what a screen reader is told (each
// cell's name, the counters', the line said) is the game.
#include "AccessibleEvents.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/main/BoardKeys.h"
#include "windows/side/FormResultat.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "platform/Announcer.h"
#include "logic/texts/AccessTexts.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <numeric>
#include <random>

using namespace vx;
using namespace vx::test;

namespace {

// One seeded walk through what a player can do.
class Walk {
public:
    Walk(Harness& h, unsigned seed)
        : h_(h), m_(*h.main), rng_(seed), announcer_(m_.findChild<Announcer*>()) {}

    // Runs `steps` steps; the first fault found, or nothing.
    QString run(int steps) {
        for (int i = 0; i < steps; ++i) {
            const int lines = heard_.linesSaid(announcer_);
            const int hints = PlayAccess::counters(h_.shared).HintCount;
            const int16_t loaded = PlayAccess::gridLoaded(h_.shared);
            key_ = Qt::Key_unknown;
            step();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            followVerdicts(loaded);
            QString d = renderDifferences(h_);
            if (d.isEmpty()) d = heard(heard_.linesSaid(announcer_) > lines, PlayAccess::counters(h_.shared).HintCount > hints);
            if (d.isEmpty()) d = tablesHold();
            if (!d.isEmpty()) return QStringLiteral("step %1 (%2): %3").arg(i).arg(log_.join(QStringLiteral(", ")), d);
            if (log_.size() > 12) log_.removeFirst();
        }
        return {};
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    void note(const QString& what) { log_ << what; }

    // A shortcut acts when its item is not greyed itself; a greyed menu does not stop it.
    void key(QAction* a, const QString& what) {
        note(what);
        if (a->isEnabled()) a->trigger();
    }
    // A click on a menu item reaches it only through menus that open.
    void click(QMenu* menu, QAction* a, const QString& what) {
        note(what);
        if (menuShown(menu) && a->isEnabled() && m_.isEnabled()) a->trigger();
    }

    // Each open side window the player can close by its close box, the intro at start-up
    // excepted (it takes no input).
    QList<QWidget*> openWindows() {
        QList<QWidget*> out;
        for (QWidget* w : std::initializer_list<QWidget*>{parts(m_).formResultat.get(), parts(m_).formWin.get(), parts(m_).formScore.get(),
                                                          parts(m_).formOption.get(), parts(m_).formHelp.get(), parts(m_).formAbout.get()})
            if (w && w->isVisible()) out << w;
        return out;
    }

    // What a player does next, each with its weight.
    enum Act { Level, Drop, BoardKey, Bulb, Second, Name, CloseBox, Create, SaveGrid, Abort, Help, Config,
               Background, Reveal, List, Flag, Intro, NewMenu, SaveMenu, QuickGame, kActs };
    static constexpr int kWeights[kActs] = {3, 14, 8, 8, 5, 3, 12, 3, 3, 2, 3, 2, 2, 2, 2, 2, 5, 2, 3, 3};

    void step() {
        int pick = below(std::accumulate(std::begin(kWeights), std::end(kWeights), 0));
        int act = 0;
        while (pick >= kWeights[act]) pick -= kWeights[act++];
        switch (act) {
        case Level: key(parts(m_).MnuLevelItem[static_cast<size_t>(below(4))], QStringLiteral("F1-F4")); break;
        case Drop: {
            const int k = below(kCells), b = below(5);
            note(QStringLiteral("drop %1 on %2").arg(b).arg(k));
            if (parts(m_).Motif[static_cast<size_t>(b)]->isEnabled()) m_.Cell_DragDrop(k, b);
            break;
        }
        case BoardKey: {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down, Qt::Key_1,
                                           Qt::Key_2,    Qt::Key_3,     Qt::Key_4,    Qt::Key_H,    Qt::Key_Delete,
                                           Qt::Key_Escape, Qt::Key_H,   Qt::Key_P,     Qt::Key_Return,
                                           Qt::Key_R,    Qt::Key_C,     Qt::Key_B};
            const Qt::Key k = keys[below(static_cast<int>(std::size(keys)))];
            note(QStringLiteral("key %1").arg(k));
            key_ = k;
            QTest::keyClick(&m_, k);
            // A player presses H again to hear the cell, and pays again.
            if (k == Qt::Key_H && chance(30)) {
                note(QStringLiteral("H again"));
                QTest::keyClick(&m_, k);
            }
            break;
        }
        case Bulb:
            note(QStringLiteral("bulb"));
            QTest::mouseClick(parts(m_).Solution, Qt::LeftButton);
            break;
        case Second:
            note(QStringLiteral("a second"));
            if (parts(m_).Timer1->isActive()) m_.Timer1_Timer();
            break;
        case Name: nameWindow(); break;
        case CloseBox: {
            const QList<QWidget*> open = openWindows();
            note(QStringLiteral("close box"));
            if (open.isEmpty()) break;
            QWidget* w = open[below(static_cast<int>(open.size()))];
            // A player types a name rather than closing its window, mostly.
            if (w == parts(m_).formWin.get() && chance(75)) break;
            if (w == parts(m_).formResultat.get()) sheetCloses();
            else if (w == parts(m_).formWin.get()) nameCloses();
            else w->close();
            break;
        }
        case Create: key(parts(m_).MnuCreateItem, QStringLiteral("Ctrl+C")); break;
        case SaveGrid: key(parts(m_).MnuLev[static_cast<size_t>(below(4))], QStringLiteral("Ctrl+F1-F4")); break;
        case Abort: key(parts(m_).MnuStopItem, QStringLiteral("Ctrl+A")); break;
        case Help: key(chance(50) ? parts(m_).MnuHowItem : parts(m_).MnuAboutItem, QStringLiteral("F6/F7")); break;
        case Config: key(parts(m_).MnuSaveOptItem, QStringLiteral("Shift+F9")); break;
        case Background:
            key(parts(m_).MnuPaternItem, QStringLiteral("Ctrl+B"));
            if (parts(m_).ComMotif[0]->isVisible() && chance(50)) QTest::mouseClick(parts(m_).ComMotif[static_cast<size_t>(below(5))], Qt::LeftButton);
            break;
        case Reveal: key(parts(m_).MnuCheatItem, QStringLiteral("Ctrl+Shift+F1")); break;
        case List: click(parts(m_).MnuScoreItem, parts(m_).MnuLItem[static_cast<size_t>(below(4))], QStringLiteral("File > Score")); break;
        case Flag:
            note(QStringLiteral("a flag"));
            QTest::mouseClick(chance(50) ? parts(m_).French : parts(m_).English, Qt::LeftButton);
            break;
        case Intro:
            if (FormAbout* about = parts(m_).formAbout.get()) {
                note(QStringLiteral("the intro scrolls"));
                tickIntro(about, 1 + below(200));
            }
            break;
        case NewMenu: click(parts(m_).MnuNew, parts(m_).MnuLevelItem[static_cast<size_t>(below(4))], QStringLiteral("File > New")); break;
        case QuickGame: {
            // A whole game at once, from its level key to the close of its sheet, as a player
            // may play one beside an open name window.
            key(parts(m_).MnuLevelItem[static_cast<size_t>(below(3))], QStringLiteral("a quick game"));
            for (int i = below(40); i > 0; --i)
                if (parts(m_).Motif[0]->isEnabled()) m_.Cell_DragDrop(below(kCells), below(5));
            QTest::mouseClick(parts(m_).Solution, Qt::LeftButton);
            followVerdicts(kFalse); // the bulb scored the board, if it could
            if (parts(m_).formResultat.get()) sheetCloses();
            break;
        }
        default: click(parts(m_).MnuSaveItem, parts(m_).MnuLev[static_cast<size_t>(below(4))], QStringLiteral("Vornix > Save")); break;
        }
    }

    // The score sheet's close box: the game's total is checked against the level's table as it
    // is now; when it enters, its entry waits for a name window.
    void sheetCloses() {
        note(QStringLiteral("the sheet closes"));
        const int16_t total = static_cast<int16_t>(parts(*parts(m_).formResultat.get()).FinalTotal->text().toInt());
        const QString table = QStringLiteral("Pts%1.Dat").arg(PlayAccess::counters(h_.shared).CurrentLevel);
        const QByteArray before = h_.read(table);
        bool enters = before.isEmpty(); // a fresh table is ten blank entries of -10000
        if (enters) enters = total > -10000;
        for (int r = 1; r <= 10 && !before.isEmpty(); ++r) enters = enters || total > entryAt(before, r).score;
        parts(m_).formResultat.get()->close();
        if (enters) entries_.push_back({table, total, h_.read(table)});
    }

    // The name window's close box: its entry goes unsaved.
    void nameCloses() {
        note(QStringLiteral("the name window closes"));
        if (!entries_.empty()) entries_.pop_front();
        parts(m_).formWin.get()->close();
    }

    void nameWindow() {
        FormWin* win = parts(m_).formWin.get();
        if (!win) return;
        if (chance(25)) return nameCloses();
        const QString name = QStringLiteral("P%1").arg(++names_);
        note(QStringLiteral("Save ") + name);
        const int said = static_cast<int>(h_.messages.texts.size());
        parts(*win).TextName->setText(name);
        if (entries_.empty()) {
            failure_ = QStringLiteral("a name window opened with no entry that enters");
            return;
        }
        const Entry e = entries_.front();
        entries_.pop_front();
        const QByteArray before = h_.read(e.table);
        QTest::mouseClick(parts(*win).Command1, Qt::LeftButton);
        const QByteArray after = h_.read(e.table);
        if (h_.messages.texts.size() == said) {
            bool found = false;
            for (int r = 1; r <= 10; ++r) {
                const ScoreRecord rec = entryAt(after, r);
                const QByteArray stored(reinterpret_cast<const char*>(rec.name.data()), name.size());
                found = found || (rec.score == e.total && stored == name.toLatin1());
            }
            if (!found) failure_ = QStringLiteral("%1 with %2 reported stored is not in %3").arg(name).arg(e.total).arg(e.table);
        } else if (before == e.seen) {
            failure_ = QStringLiteral("%1 with %2 was refused though %3 is as its check read it").arg(name).arg(e.total).arg(e.table);
        }
    }

    // Whether the board on show is one the bulb scored, as a player follows it: from the bulb
    // until a game starts, the editor opens or the reveal shows the hidden grid (the grid is no
    // longer loaded after it).
    void followVerdicts(int16_t loadedBefore) {
        const Phase phase = h_.shared.phase();
        if (phase == Phase::Scored)
            verdicts_ = true;
        else if (phase != Phase::NoGame || (loadedBefore == kTrue && PlayAccess::gridLoaded(h_.shared) != kTrue))
            verdicts_ = false;
    }

    // What a screen reader was told against the game: every cell's name (its verdict only while
    // the scored board is shown), the counters' names, and the line the step said, if any.
    QString heard(bool lineSaid, bool hinted) {
        const Play& s = h_.shared;
        const Lang lang = s.language();
        for (int k = 0; k < kCells; ++k) {
            const QString expected = q(cellText(k, s.board().PlayerGrid[static_cast<size_t>(k)], s.board().hidden(k),
                                                lang, verdicts_));
            const QString name = parts(m_).Cell[static_cast<size_t>(k)]->accessibleName();
            if (name != expected) return QStringLiteral("cell %1 is called \"%2\", not \"%3\"").arg(k).arg(name, expected);
        }
        const QString points = q(counterText(Control::Points, parts(m_).PointS->text().toStdString(), lang));
        const QString time = q(counterText(Control::Time, parts(m_).Temps->text().toStdString(), lang));
        if (parts(m_).PointS->accessibleName() != points) return QStringLiteral("points called ") + parts(m_).PointS->accessibleName();
        if (parts(m_).Temps->accessibleName() != time) return QStringLiteral("time called ") + parts(m_).Temps->accessibleName();
        // A hint by its key says the points it leaves, as the counter shows them.
        if (key_ == Qt::Key_H && hinted && (!lineSaid || !announcer_->line().endsWith(points)))
            return QStringLiteral("a hint left %1 and said \"%2\"").arg(points, lineSaid ? announcer_->line() : QString());
        if (!lineSaid) return {};
        const QString line = announcer_->line();
        const QString why = QStringLiteral("said \"%1\" ").arg(line);
        const auto spoken = [lang](Spoken what) { return q(spokenText(what, lang)); };
        if (line == spoken(Spoken::NoGame))
            return s.phase() == Phase::NoGame ? QString() : why + QStringLiteral("in a game or the editor");
        if (line == spoken(Spoken::NotInEditor))
            return s.phase() == Phase::Editing ? QString() : why + QStringLiteral("outside the editor");
        // The save is said once the main window is active again, maybe after a flag's click.
        if (line == q(spokenText(Spoken::Saved, Lang::English)) || line == q(spokenText(Spoken::Saved, Lang::French)))
            return {};
        if (key_ == Qt::Key_P) return line == points + QStringLiteral(". ") + time ? QString() : why + QStringLiteral("for P");
        const int at = parts(m_).boardKeys->cursor().cell;
        const QString colon = lang == Lang::English ? QStringLiteral(": ") : QStringLiteral(" : ");
        // R and C read the cursor's row and column by what each cell's name says it shows.
        if (key_ == Qt::Key_R || key_ == Qt::Key_C) {
            const bool row = key_ == Qt::Key_R;
            QStringList words;
            for (int i = 0; i < 6; ++i) {
                const int k = row ? at / 6 * 6 + i : i * 6 + at % 6;
                const QString name = parts(m_).Cell[static_cast<size_t>(k)]->accessibleName();
                words << name.mid(name.indexOf(colon) + colon.size()).replace(colon, QStringLiteral(" ")).replace(QStringLiteral(", "), QStringLiteral(" "));
            }
            const QString english = row ? QStringLiteral("Row %1: ") : QStringLiteral("Column %1: ");
            const QString french = row ? QStringLiteral("Ligne %1 : ") : QStringLiteral("Colonne %1 : ");
            const QString prefix = (lang == Lang::English ? english : french).arg(row ? at / 6 + 1 : at % 6 + 1);
            const QString bad = why + QStringLiteral("for %1 of %2").arg(row ? "R" : "C", words.join(QStringLiteral(", ")));
            if (!line.startsWith(prefix)) return bad;
            // Cells alike side by side are said once with their count first.
            const QStringList said = line.mid(prefix.size()).split(QStringLiteral(", "));
            qsizetype i = 0;
            for (const QString& item : said) {
                qsizetype end = i + 1;
                while (end < words.size() && words[end] == words[i]) ++end;
                if (i >= words.size()) return bad;
                if (end - i == 1 ? item != words[i] : !item.startsWith(QString::number(end - i) + QLatin1Char(' '))) return bad;
                i = end;
            }
            return i == words.size() ? QString() : bad;
        }
        if (key_ == Qt::Key_B) {
            const QString place = lang == Lang::English ? QStringLiteral(". Cursor: row %1, column %2")
                                                        : QStringLiteral(". Curseur : ligne %1, colonne %2");
            return line.endsWith(place.arg(at / 6 + 1).arg(at % 6 + 1)) ? QString() : why + QStringLiteral("for B");
        }
        // An arrow against the edge says the edge the cursor is at.
        const struct {
            Qt::Key key;
            Edge edge;
            bool atEdge;
        } edges[] = {{Qt::Key_Left, Edge::Left, at % 6 == 0}, {Qt::Key_Right, Edge::Right, at % 6 == 5},
                     {Qt::Key_Up, Edge::Top, at / 6 == 0}, {Qt::Key_Down, Edge::Bottom, at / 6 == 5}};
        for (const auto& e : edges)
            if (key_ == e.key) return e.atEdge && line == q(edgeText(e.edge, lang)) ? QString() : why + QStringLiteral("for an arrow");
        // Else a board key said its cell as it is now, maybe with the points or why it stays.
        const QString cell = parts(m_).Cell[static_cast<size_t>(at)]->accessibleName();
        for (const QString& fits : {points, cell, cell + QStringLiteral(". ") + points, cell + colon + spoken(Spoken::HintKeeps)})
            if (line == fits) return {};
        return why + QStringLiteral("of \"%1\"").arg(cell);
    }

    // The tables as the walk left them: every grid table at least as long as before.
    QString tablesHold() {
        if (!failure_.isEmpty()) return failure_;
        if (entries_.empty() != !parts(m_).formWin.loaded())
            return QStringLiteral("%1 entries wait, name window %2").arg(entries_.size()).arg(parts(m_).formWin.loaded());
        for (int n = 1; n <= 4; ++n) {
            const qint64 size = QFileInfo(h_.path(QStringLiteral("Level%1.dat").arg(n))).size();
            qint64& was = sizes_[static_cast<size_t>(n - 1)];
            if (size < was) return QStringLiteral("Level%1.dat shrank").arg(n);
            was = size;
        }
        return {};
    }

    struct Entry {
        QString table;
        int16_t total;
        QByteArray seen; // the table as its check read it
    };
    Harness& h_;
    FormStart& m_;
    std::mt19937 rng_;
    Announcer* announcer_;
    AccessibleEvents heard_; // what a reader is told, as the walk goes
    Qt::Key key_ = Qt::Key_unknown; // the board key of the step
    bool verdicts_ = false;
    QStringList log_;
    std::deque<Entry> entries_;
    QString failure_;
    int names_ = 0;
    std::array<qint64, 4> sizes_{};
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void soak();
};

// Seeded walks from a start with the intro on; VORNIX_WINDOW_SOAK_STEPS makes them longer.
void SoakTest::soak() {
    const char* env = std::getenv("VORNIX_WINDOW_SOAK_STEPS");
    const int steps = env ? std::atoi(env) : 1500;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Harness h;
        // Three levels with a few grids each; level 4 has no table, so F4 fails to load.
        for (int n = 1; n <= 3; ++n) h.writeGrids(QStringLiteral("Level%1.dat").arg(n), kAllSkulls, 3);
        FormAbout* about = launchWithIntro(h);
        QVERIFY(about);
        Walk walk(h, seed);
        const QString fault = walk.run(steps);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(fault)));
    }
}

VORNIX_WINDOW_TEST(SoakTest)
#include "tst_soak.moc"
