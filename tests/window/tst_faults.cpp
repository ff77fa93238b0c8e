// The game in a hostile data or start directory: missing, read-only, full, a directory where a
// table should be, tables that shrink between two games, a start directory that refuses
// "Config.Dat". The game shows its message or stays silent, changes no file it could not write
// whole, and goes on.
#include "FaultConditions.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "logic/files/ScoreTable.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <optional>
#include <sys/stat.h>

using namespace vx;
using namespace vx::test;

namespace {

const QString kNoDataFile = QStringLiteral("Program unable to find the data file.");
const QString kGridNotSaved = QStringLiteral("The grid could not be saved: the data file cannot be written.");
const QString kScoreNotStored = QStringLiteral("Your score could not be stored.");

// Every entry under a directory, by its path in it.
Snapshot snapshot(const QString& dir) { return test::snapshot(dir.toStdString()); }

// The ways a data directory turns hostile.
enum class Fault { Missing, ReadOnly, Full, Directories };

void addFaultRows() {
    QTest::addColumn<int>("fault");
    QTest::newRow("data directory missing") << int(Fault::Missing);
    QTest::newRow("data directory read-only") << int(Fault::ReadOnly);
    QTest::newRow("disk full") << int(Fault::Full);
    QTest::newRow("directories under the tables' names") << int(Fault::Directories);
}

// A started main window whose data directory is "data" in the start directory, holding a level 2
// table of three grids.
struct Hostile : Harness {
    QString data;
    std::optional<OrdinaryUser> user;

    Hostile() {
        start();
        data = dir.path() + QStringLiteral("/data");
        QDir().mkpath(data);
        shared.chooseDataPath(data.toStdString());
        writeGrids(QStringLiteral("data/Level2.dat"), kAllMotifs, 3);
    }
    ~Hostile() {
        user.reset();
        ::chmod(data.toLocal8Bit().constData(), 0755);
    }
    qint64 sizeOf(const QString& name) const { return QFileInfo(data + "/" + name).size(); }

    // Turns the data directory hostile for the tables named (they exist beforehand, played
    // out and cut short, unless `absent`). False when the fault cannot be made here.
    bool makeHostile(Fault fault, const QStringList& names, bool absent = false) {
        for (const QString& n : names) {
            if (absent || fault == Fault::Directories) continue;
            QByteArray bytes = read(QStringLiteral("data/Level2.dat"));
            for (int r = 0; r < 2; ++r) bytes[r * kGridRecordSize + 72] = char(255);
            bytes.chop(20); // the last grid cut short, its mark gone: playing it must grow the file
            writeFile(QStringLiteral("data/") + n, n.startsWith(QLatin1String("Pts")) ? QByteArray() : bytes);
        }
        switch (fault) {
        case Fault::Missing:
            shared.chooseDataPath((dir.path() + QStringLiteral("/gone")).toStdString());
            return true;
        case Fault::ReadOnly:
            for (const QString& n : names) ::chmod((data + "/" + n).toLocal8Bit().constData(), 0444);
            ::chmod(data.toLocal8Bit().constData(), 0555);
            user.emplace();
            return modeBitsBite();
        case Fault::Full:
            return true; // limited around each action: see during()
        case Fault::Directories:
            for (const QString& n : names) QDir(data).mkdir(n);
            return true;
        }
        return false;
    }
    // Runs an action; on a full disk no file may grow past the size of `file` meanwhile.
    template <class Action>
    void during(Fault fault, const QString& file, Action action) {
        if (fault != Fault::Full) return action();
        const DiskFull full(static_cast<rlim_t>(sizeOf(file)));
        action();
    }
};

#define MAKE_HOSTILE(h, fault, ...)                                                                 \
    if (!(h).makeHostile(fault, __VA_ARGS__)) QSKIP("mode bits do not stop this process (root without capset)")

// What a failed level command may not touch.
struct PlayState {
    std::array<int16_t, kCells> playerGrid;
    std::array<std::string, kCells> tags;
    std::array<CellView, kCells> cells;
    QString points, time;
    int16_t score, gridLoaded;
    bool clock;
    bool operator==(const PlayState&) const = default;
};
PlayState playState(Harness& h) {
    const Board& b = h.shared.board();
    return {b.PlayerGrid, b.Tag, b.cells, parts(*h.main).PointS->text(), parts(*h.main).Temps->text(),
            PlayAccess::counters(h.shared).Score, PlayAccess::gridLoaded(h.shared), parts(*h.main).Timer1->isActive()};
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void levelThatCannotLoadReportsItAndLeavesTheGameAsItWas_data() { addFaultRows(); }
    void levelThatCannotLoadReportsItAndLeavesTheGameAsItWas();
    void topTenThatCannotBeKeptStillAsksTheNameAndSaysSo_data() { addFaultRows(); }
    void topTenThatCannotBeKeptStillAsksTheNameAndSaysSo();
    void editedGridThatCannotBeSavedStaysOnTheBoard_data() { addFaultRows(); }
    void editedGridThatCannotBeSavedStaysOnTheBoard();
    void startDirectoryThatRefusesConfigDat_data();
    void startDirectoryThatRefusesConfigDat();
    void gridTableThatShrinksBetweenTwoGames_data();
    void gridTableThatShrinksBetweenTwoGames();
    void scoreTableThatShrinksBetweenTwoGames();
};

void FaultsTest::levelThatCannotLoadReportsItAndLeavesTheGameAsItWas() {
    QFETCH(int, fault);
    Hostile h;
    FormStart& m = *h.main;
    // A game of level 2 under way: motifs placed, a hint bought, the clock at 00:01:05.
    parts(m).MnuLevelItem[1]->trigger();
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral(" playing Pattern 1 of 3")});
    m.Cell_DragDrop(0, 2);
    m.Cell_DragDrop(7, 4);
    for (int i = 0; i < 65; ++i) m.Timer1_Timer();
    MAKE_HOSTILE(h, Fault(fault), {QStringLiteral("Level1.dat")});

    const PlayState before = playState(h);
    const Snapshot files = snapshot(h.dir.path());
    h.messages.texts.clear();
    h.during(Fault(fault), QStringLiteral("Level1.dat"), [&] { parts(m).MnuLevelItem[0]->trigger(); });

    QCOMPARE(h.messages.texts, QStringList{kNoDataFile});
    QVERIFY(snapshot(h.dir.path()) == files);
    // The old game is over, its clock stopped; the rest as it was.
    PlayState expected = before;
    expected.clock = false;
    QVERIFY(playState(h) == expected);
    QCOMPARE(PlayAccess::counters(h.shared).CurrentLevel, 1);
    QCOMPARE(PlayAccess::counters(h.shared).HintCount, 0);
    QCOMPARE(PlayAccess::counters(h.shared).PenaltyMinutes, 0);
    QVERIFY(!parts(m).Frame1->isEnabled());
    QVERIFY(menuShown(parts(m).MnuPatern));
    QVERIFY(menuShown(parts(m).MnuOption));
    QVERIFY(!QDir(h.dir.path() + QStringLiteral("/gone")).exists());

    // The game goes on: a level that can be read still starts.
    h.user.reset();
    if (Fault(fault) == Fault::Missing) h.shared.chooseDataPath(h.data.toStdString());
    h.messages.texts.clear();
    parts(m).MnuLevelItem[1]->trigger();
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral(" playing Pattern 2 of 3")});
    QVERIFY(parts(m).Frame1->isEnabled());
}

void FaultsTest::topTenThatCannotBeKeptStillAsksTheNameAndSaysSo() {
    QFETCH(int, fault);
    Hostile h;
    FormStart& m = *h.main;
    QVERIFY(h.scoreGame(120));
    MAKE_HOSTILE(h, Fault(fault), {QStringLiteral("Pts1.Dat")}, Fault(fault) == Fault::ReadOnly);
    const Snapshot files = snapshot(h.dir.path());

    // An unreadable table counts as qualifying: the name window opens, with no rank found.
    h.during(Fault(fault), QStringLiteral("Pts1.Dat"), [&] { h.closeSheet(); });
    FormWin* win = parts(m).formWin.get();
    QVERIFY(win);
    QCOMPARE(PlayAccess::rankOffered(h.shared), 0);
    parts(*win).TextName->setText(QStringLiteral("Ines"));
    h.during(Fault(fault), QStringLiteral("Pts1.Dat"), [&] { win->Command1_Click(); });
    QCOMPARE(h.messages.texts, QStringList{kScoreNotStored});
    QVERIFY(!parts(m).formWin.loaded());

    // The list of that level stays empty, or shows the ten zero entries of an empty table.
    parts(m).MnuLItem[0]->trigger();
    FormScore* list = parts(m).formScore.get();
    QVERIFY(list);
    QCOMPARE(parts(*list).List1->count(), Fault(fault) == Fault::Full ? 10 : 0);
    list->close();
    QVERIFY(m.isEnabled());

    QVERIFY(snapshot(h.dir.path()) == files);
}

void FaultsTest::editedGridThatCannotBeSavedStaysOnTheBoard() {
    QFETCH(int, fault);
    Hostile h;
    FormStart& m = *h.main;
    MAKE_HOSTILE(h, Fault(fault), {QStringLiteral("Level1.dat")});
    const Snapshot files = snapshot(h.dir.path());

    parts(m).MnuCreateItem->trigger();
    const std::array<int16_t, 36> drawn = grid(kAllMotifs);
    for (int k = 0; k < kCells; ++k) m.Cell_DragDrop(k, drawn[static_cast<size_t>(k)]);
    h.during(Fault(fault), QStringLiteral("Level1.dat"), [&] { parts(m).MnuLev[0]->trigger(); });

    QCOMPARE(h.messages.texts, QStringList{kGridNotSaved});
    QVERIFY(snapshot(h.dir.path()) == files);
    // Still in the editor with the drawing, so the player can mend the directory and save again.
    QCOMPARE(h.shared.board().PlayerGrid, drawn);
    QVERIFY(!menuShown(parts(m).FileMenu));
    QVERIFY(parts(m).MnuStopItem->isEnabled());

    parts(m).MnuStopItem->trigger();
    QVERIFY(menuShown(parts(m).FileMenu));
    QCOMPARE(h.shared.board().PlayerGrid[0], kEmpty);
}

void FaultsTest::startDirectoryThatRefusesConfigDat_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a directory named Config.Dat") << QStringLiteral("directory");
    QTest::newRow("read-only start directory") << QStringLiteral("read-only");
    QTest::newRow("disk full") << QStringLiteral("full");
}

void FaultsTest::startDirectoryThatRefusesConfigDat() {
    QFETCH(QString, how);
    Harness h;
    std::optional<OrdinaryUser> user;
    const QByteArray start = h.dir.path().toLocal8Bit();
    if (how == QLatin1String("directory")) QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("Config.Dat")));
    if (how == QLatin1String("read-only")) {
        ::chmod(start.constData(), 0555);
        user.emplace();
        if (!modeBitsBite()) {
            user.reset();
            ::chmod(start.constData(), 0755);
            QSKIP("mode bits do not stop this process (root without capset)");
        }
    }
    const Snapshot before = snapshot(h.dir.path());
    {
        std::optional<DiskFull> full;
        if (how == QLatin1String("full")) full.emplace(0);
        h.start();
    }
    // Start-up says nothing and takes the defaults.
    QVERIFY(h.messages.texts.isEmpty());
    QCOMPARE(PlayAccess::dataPath(h.shared), QDir::currentPath().toStdString() + "/");
    QCOMPARE(h.shared.language(), Lang::English);
    QCOMPARE(h.shared.board().usePatTag, std::string("1"));
    Snapshot afterStart = snapshot(h.dir.path());
    if (how == QLatin1String("full")) {
        QCOMPARE(afterStart.at("Config.Dat"), std::string()); // created empty, as any start does
        afterStart.erase("Config.Dat");
    }
    QVERIFY(afterStart == before);

    // The Options window's Save fails silently and the window stays open; Exit closes it.
    h.main->MnuSaveOptItem_Click();
    FormOption* options = parts(*h.main).formOption.get();
    QVERIFY(options);
    const Snapshot beforeSave = snapshot(h.dir.path());
    {
        std::optional<DiskFull> full;
        if (how == QLatin1String("full")) full.emplace(0);
        options->MnuSave_Click();
    }
    QVERIFY(h.messages.texts.isEmpty());
    QVERIFY(parts(*h.main).formOption.loaded());
    QVERIFY(snapshot(h.dir.path()) == beforeSave);
    options->MnuExit_Click();
    QVERIFY(h.main->isEnabled());

    user.reset();
    ::chmod(start.constData(), 0755);
}

void FaultsTest::gridTableThatShrinksBetweenTwoGames_data() {
    QTest::addColumn<int>("keep");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("sizeAfter");
    QTest::addColumn<int>("playedRecord");
    // Two of four grids played, then the table is cut to `keep` bytes.
    QTest::newRow("one whole grid, played") << 74 << QStringLiteral(" playing Pattern 1 of 1") << 74 << 1;
    QTest::newRow("one and a half grids") << 111 << QStringLiteral(" playing Pattern 2 of 2") << 148 << 2;
    QTest::newRow("two grids and a bit") << 150 << QStringLiteral(" playing Pattern 1 of 2") << 150 << 1;
    QTest::newRow("less than half a grid") << 37 << kNoDataFile << 37 << 0;
    QTest::newRow("empty") << 0 << kNoDataFile << 0 << 0;
}

void FaultsTest::gridTableThatShrinksBetweenTwoGames() {
    QFETCH(int, keep);
    QFETCH(QString, message);
    QFETCH(int, sizeAfter);
    QFETCH(int, playedRecord);
    Harness h;
    h.writeGrids(QStringLiteral("Level1.dat"), kAllMotifs, 4);
    h.start();
    FormStart& m = *h.main;
    parts(m).MnuLevelItem[0]->trigger();
    parts(m).MnuLevelItem[0]->trigger();
    QCOMPARE(h.messages.texts.last(), QStringLiteral(" playing Pattern 2 of 4"));
    QVERIFY(QFile::resize(h.path(QStringLiteral("Level1.dat")), keep));

    parts(m).MnuLevelItem[0]->trigger();
    QCOMPARE(h.messages.texts.last(), message);
    const QByteArray after = h.read(QStringLiteral("Level1.dat"));
    QCOMPARE(after.size(), sizeAfter);
    if (playedRecord) {
        QCOMPARE(uint8_t(after[(playedRecord - 1) * kGridRecordSize + 72]), uint8_t(255));
        QVERIFY(parts(m).Frame1->isEnabled());
    } else {
        QVERIFY(!parts(m).Frame1->isEnabled());
    }
}

void FaultsTest::scoreTableThatShrinksBetweenTwoGames() {
    Harness h;
    h.start();
    auto game = [&](int total, const QString& name) {
        FormWin* win = h.finishGame(total);
        if (!win) return;
        parts(*win).TextName->setText(name);
        win->Command1_Click();
    };
    game(120, QStringLiteral("Ada"));
    QCOMPARE(h.read(QStringLiteral("Pts1.Dat")).size(), 10 * kScoreRecordSize);

    // Cut to its first entry: the missing ranks read as zero scores and are not filled again.
    QVERIFY(QFile::resize(h.path(QStringLiteral("Pts1.Dat")), kScoreRecordSize));
    game(50, QStringLiteral("Bo"));
    QByteArray table = h.read(QStringLiteral("Pts1.Dat"));
    QCOMPARE(table.size(), 2 * kScoreRecordSize);
    QCOMPARE(entryAt(table, 1).score, 120);
    QCOMPARE(entryAt(table, 2).score, 50);

    // Cut to nothing: the next check starts a fresh table of blank entries.
    QVERIFY(QFile::resize(h.path(QStringLiteral("Pts1.Dat")), 0));
    game(-20, QStringLiteral("Cy"));
    table = h.read(QStringLiteral("Pts1.Dat"));
    QCOMPARE(table.size(), 10 * kScoreRecordSize);
    QCOMPARE(entryAt(table, 1).score, -20);
    QCOMPARE(entryAt(table, 2).score, kBlankScore);
    QVERIFY(h.messages.texts.isEmpty());
}

VORNIX_WINDOW_TEST(FaultsTest)
#include "tst_faults.moc"
