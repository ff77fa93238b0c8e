// The game object: which commands each phase lets through, and what each sequence leaves.
#include "logic/game/Play.h"

#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace vx;

namespace {

// One unplayed grid of skulls in each level's table.
struct Game : ::testing::Test, test::PlayOnTables {
    void startGame(int level = 1) { ASSERT_TRUE(PlayOnTables::startGame(level)) << level; }
};

// What a player can do at one moment of play: the commands that run (every other is refused)
// and which buttons the board takes a drop of.
struct Reach {
    const char* moment;
    Phase phase;
    std::set<Command> runs;
    bool motifs; // the four motif buttons
    bool hint;   // the hint button (the bulb is enabled with it)
};

constexpr Command kCommands[] = {Command::NewLevel, Command::ShowScores, Command::Exit,       Command::Create,
                                 Command::SaveGrid, Command::Abort,      Command::Background, Command::Reveal,
                                 Command::Config,   Command::Help};

const char* nameOf(Command c) {
    switch (c) {
    case Command::NewLevel: return "New > Level";
    case Command::ShowScores: return "Score > Level";
    case Command::Exit: return "Exit";
    case Command::Create: return "Create";
    case Command::SaveGrid: return "Save > Level";
    case Command::Abort: return "Abort";
    case Command::Background: return "Background";
    case Command::Reveal: return "I'll Cheat";
    case Command::Config: return "Config";
    case Command::Help: return "Help";
    }
    return "?";
}

void expectReach(const Play& p, const Reach& e) {
    SCOPED_TRACE(e.moment);
    EXPECT_EQ(p.phase(), e.phase);
    for (const Command c : kCommands) EXPECT_EQ(p.mayRun(c), e.runs.count(c) == 1) << nameOf(c);
    for (int motif = 0; motif < kHintPicture; ++motif) EXPECT_EQ(p.mayDrop(motif), e.motifs) << "motif " << motif;
    EXPECT_EQ(p.mayDrop(kHintPicture), e.hint) << "the hint";
}

// Between games: a level, the scores, the editor, the options and help; nothing to save or abort,
// and the board takes nothing.
Reach between(const char* moment) {
    return {moment, Phase::NoGame,
            {Command::NewLevel, Command::ShowScores, Command::Exit, Command::Create, Command::Background,
             Command::Reveal, Command::Config, Command::Help},
            false, false};
}

} // namespace

TEST_F(Game, EachMomentLetsThePlayerDoWhatItsPhaseAllows) {
    expectReach(play, between("start-up"));
    startGame();
    // A game: the File menu, the motifs, the hint and the bulb; no editor and no options, but the
    // background and the reveal by their keys, and help.
    expectReach(play, {"a game", Phase::Playing,
                       {Command::NewLevel, Command::ShowScores, Command::Exit, Command::Background, Command::Reveal,
                        Command::Help},
                       true, true});
    ASSERT_TRUE(play.bulb());
    // The score sheet is all the player can use.
    expectReach(play, {"the sheet", Phase::Scored, {}, false, false});
    ASSERT_TRUE(play.closeSheet().ran);
    expectReach(play, between("after the sheet"));
    ASSERT_TRUE(play.create());
    // The editor: the motifs are drawn, saved or abandoned; no File menu, no second editor, no
    // hint and no bulb.
    expectReach(play, {"the editor", Phase::Editing,
                       {Command::SaveGrid, Command::Abort, Command::Background, Command::Reveal, Command::Config,
                        Command::Help},
                       true, false});
    ASSERT_TRUE(play.abort());
    expectReach(play, between("after Abort"));
    std::filesystem::remove(dir.file("Level2.dat"));
    startGame(1);
    EXPECT_FALSE(play.startLevel(2).loaded);
    expectReach(play, between("a failed load"));
}

TEST_F(Game, TheEditorRefusesTheFileMenu) {
    ASSERT_TRUE(play.create());
    const auto before = tables();
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(play.startLevel(n).ran) << n;
    EXPECT_FALSE(play.mayRun(Command::Exit));
    EXPECT_FALSE(play.mayRun(Command::ShowScores));
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(play.phase(), Phase::Editing);
    EXPECT_FALSE(play.clockOn());
}

TEST_F(Game, AGameRefusesTheEditorAndOptionsButNotTheReveal) {
    startGame();
    EXPECT_FALSE(play.create());
    EXPECT_FALSE(play.mayRun(Command::Config));
    EXPECT_FALSE(play.saveGrid(1).ran);
    EXPECT_TRUE(play.mayRun(Command::Reveal));
    EXPECT_TRUE(play.mayRun(Command::Background));
    EXPECT_EQ(play.phase(), Phase::Playing);
}

TEST_F(Game, TheClockCountsOnlyOnceTheLevelsMessageIsDismissed) {
    ASSERT_TRUE(play.startLevel(1).loaded);
    EXPECT_FALSE(play.tick());
    play.levelMessageDismissed();
    EXPECT_TRUE(play.tick());
    EXPECT_EQ(play.timeShown(), "00:00:01");
    ASSERT_TRUE(play.bulb());
    EXPECT_FALSE(play.tick());
}

TEST_F(Game, TheNameIsSavedWithTheTotalTheCheckFound) {
    startGame(3);
    for (int k = 0; k < kCells; ++k) play.drop(k, 0);
    ASSERT_TRUE(play.bulb());
    EXPECT_EQ(play.sheet().total, 1440);
    ASSERT_TRUE(play.closeSheet().offerName);
    ASSERT_TRUE(play.nameDue());
    play.openSide(Side::Name);
    // A failed level load and the editor come between the check and the Save.
    std::filesystem::remove(dir.file("Level4.dat"));
    EXPECT_FALSE(play.startLevel(4).loaded);
    ASSERT_TRUE(play.create());
    EXPECT_EQ(play.pointsShown(), "000");
    EXPECT_EQ(play.saveName("Ada").message, "");
    const std::vector<std::string> lines = play.showScores(3);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].substr(0, 8), "01440   ");
    // The entry is saved once.
    EXPECT_EQ(play.saveName("Ada").message, "Your score could not be stored.");
}

TEST_F(Game, WithNoGameUnderWayTheClockStandsStill) {
    startGame(1);
    ASSERT_TRUE(play.tick());
    // A level that cannot load ends the game, and its clock with it, into the editor too.
    std::filesystem::remove(dir.file("Level2.dat"));
    EXPECT_FALSE(play.startLevel(2).loaded);
    EXPECT_FALSE(play.clockOn());
    EXPECT_FALSE(play.tick());
    ASSERT_TRUE(play.create());
    EXPECT_FALSE(play.clockOn());
    EXPECT_FALSE(play.tick());
    EXPECT_EQ(play.timeShown(), "00:00:00");
}

// Each side window, opened during a game: whether the main window takes input and whether the
// clock runs while it is open, and both as they were once it closes.
TEST_F(Game, SideWindowsHoldTheMainWindowAndTheClockAsTheirRuleSays) {
    const struct {
        Side side;
        bool usable; // the main window takes input beside it
        bool clock;  // the clock runs on
    } cases[] = {
        {Side::Name, true, true},     {Side::TopTen, false, false}, {Side::Options, false, true},
        {Side::Help, false, false},   {Side::About, false, false},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        ASSERT_TRUE(play.clockOn());
        play.openSide(c.side);
        EXPECT_EQ(play.mainUsable(), c.usable);
        EXPECT_EQ(play.mayRun(Command::NewLevel), c.usable);
        EXPECT_EQ(play.mayDrop(0), c.usable);
        EXPECT_EQ(play.clockOn(), c.clock);
        EXPECT_EQ(play.tick(), c.clock);
        // A second window over it (help from the keyboard) changes nothing when it closes.
        play.openSide(Side::Help);
        play.closeSide(Side::Help);
        EXPECT_EQ(play.mainUsable(), c.usable);
        EXPECT_EQ(play.clockOn(), c.clock);
        play.closeSide(c.side);
        EXPECT_TRUE(play.mainUsable());
        EXPECT_TRUE(play.clockOn());
        EXPECT_EQ(play.phase(), Phase::Playing);
    }
    // The score sheet holds the main window; closing it ends the game.
    ASSERT_TRUE(play.bulb());
    EXPECT_FALSE(play.clockOn()); // the bulb stopped the clock already
    play.openSide(Side::Sheet);
    EXPECT_FALSE(play.clockOn());
    EXPECT_FALSE(play.mainUsable());
    play.closeSide(Side::Sheet);
    EXPECT_TRUE(play.closeSheet().ran);
    EXPECT_TRUE(play.mainUsable());
    EXPECT_FALSE(play.clockOn());
}

TEST_F(Game, TheStartUpIntroHoldsTheMainWindowFromTheStart) {
    play.awaitIntro();
    EXPECT_FALSE(play.mainUsable());
    EXPECT_FALSE(play.mayRun(Command::Help));
    play.openSide(Side::About);
    EXPECT_FALSE(play.mainUsable());
    play.closeSide(Side::About);
    EXPECT_TRUE(play.mainUsable());
}

namespace {

// Ten entries, 1000 down to 100, in level 1's top ten, and two unplayed grids of skulls.
struct FullTopTen : test::PlayOnTables {
    FullTopTen() {
        TopTenEntries ten{};
        for (size_t i = 0; i < ten.size(); ++i)
            ten[i] = ScoreRecord::entry(static_cast<int16_t>(1000 - 100 * static_cast<int>(i)), "Old" + std::to_string(i));
        dir.write("Pts1.Dat", test::topTenBytes(ten));
        dir.write(gridFileName(1), test::gridTable({test::gridRecord(test::Cells{}), test::gridRecord(test::Cells{})}));
    }
    // A game of level 1 with skulls, all right, on the first `right` cells, the rest empty, up to
    // the close of its score sheet; whether it offered a name.
    bool game(int right) {
        if (!startGame(1)) return false;
        for (int k = 0; k < right; ++k) play.drop(k, 0);
        if (!play.bulb()) return false;
        return play.closeSheet().offerName;
    }
    std::vector<ScoreRecord> entries() const { return test::scoreEntries(dir.read("Pts1.Dat")); }
};

std::string nameOf(const ScoreRecord& r) {
    const std::string bytes = test::nameBytes(r);
    return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

} // namespace

// A name window keeps the entry it shows while the player finishes another game beside it: the
// next check neither erases nor replaces it, and an entry of that game waits for a window of
// its own.
TEST(NameWindows, AnEntryBelongsToItsNameWindowWhateverTheNextGameScores) {
    const struct {
        const char* what;
        int right;   // skulls of the second game: 36 x 40 = 1440 for the first
        bool enters; // the second total enters the top ten
    } cases[] = {
        {"the next game does not enter", 0, false}, // -720
        {"the next game enters too", 30, true},     // 30 x 40 - 6 x 20 = 1080
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FullTopTen t;
        ASSERT_TRUE(t.game(36));
        ASSERT_TRUE(t.play.nameDue());
        t.play.openSide(Side::Name);
        ASSERT_TRUE(test::PlayAccess::pendingEntry(t.play));
        EXPECT_EQ(test::PlayAccess::pendingEntry(t.play)->total, 1440);
        // The name window leaves the main window usable: another game, while it is open.
        EXPECT_FALSE(t.game(c.right)); // no second name window over the first
        EXPECT_EQ(t.play.nameDue(), false);
        ASSERT_TRUE(test::PlayAccess::pendingEntry(t.play));
        EXPECT_EQ(test::PlayAccess::pendingEntry(t.play)->total, 1440);

        EXPECT_EQ(t.play.saveName("Ada").message, "");
        t.play.closeSide(Side::Name);
        std::vector<ScoreRecord> now = t.entries();
        ASSERT_EQ(now.size(), 10u);
        EXPECT_EQ(now[0].score, 1440);
        EXPECT_EQ(nameOf(now[0]), "Ada");
        EXPECT_EQ(now[1].score, 900); // an entry takes the place of the one at its rank

        EXPECT_EQ(t.play.nameDue(), c.enters);
        if (!c.enters) continue;
        t.play.openSide(Side::Name);
        ASSERT_TRUE(test::PlayAccess::pendingEntry(t.play));
        EXPECT_EQ(test::PlayAccess::pendingEntry(t.play)->total, 1080);
        EXPECT_EQ(t.play.saveName("Bob").message, "");
        t.play.closeSide(Side::Name);
        now = t.entries();
        ASSERT_EQ(now.size(), 10u);
        EXPECT_EQ(now[0].score, 1440);
        EXPECT_EQ(now[1].score, 1080);
        EXPECT_EQ(nameOf(now[1]), "Bob"); // placed by the table as Ada's Save left it
        EXPECT_EQ(now[2].score, 800);
        EXPECT_EQ(now[9].score, 100);
        EXPECT_FALSE(t.play.nameDue());
    }
}

// A name window closed by its close box stores nothing, and its entry does not come back.
TEST(NameWindows, ClosedWithoutSaveTheEntryGoes) {
    FullTopTen t;
    const test::Bytes before = t.dir.read("Pts1.Dat");
    ASSERT_TRUE(t.game(36));
    t.play.openSide(Side::Name);
    t.play.closeSide(Side::Name);
    EXPECT_FALSE(t.play.nameDue());
    EXPECT_FALSE(test::PlayAccess::pendingEntry(t.play));
    EXPECT_EQ(t.play.saveName("Ada").message, "Your score could not be stored.");
    EXPECT_EQ(t.dir.read("Pts1.Dat"), before);
}

// The 32,768th grid of a level: the player is told the level is full and another can take the
// grid, which stays drawn for it; the full table is left as it was, and another level takes it.
TEST_F(Game, TheEditorsSaveToAFullLevelSaysSoAndTheLevelStillPlays) {
    const test::Bytes full = test::gridTable(std::vector<GridRecord>(32767, test::gridRecord(test::cycling())));
    dir.write("Level2.dat", full);
    ASSERT_TRUE(play.create());
    for (int k = 0; k < kCells; ++k) ASSERT_TRUE(play.drop(k, k % 4));
    const struct {
        Lang lang;
        const char* message;
    } languages[] = {
        {Lang::English, "The grid could not be saved: this level holds no more grids. Another level can take it."},
        {Lang::French, "La grille n'a pu être enregistrée : ce niveau ne peut plus recevoir de grille. Un autre "
                       "niveau peut l'accueillir."},
    };
    for (const auto& l : languages) {
        play.setLanguage(l.lang);
        const Play::Outcome out = play.saveGrid(2);
        EXPECT_TRUE(out.ran);
        EXPECT_EQ(out.message, l.message);
        EXPECT_EQ(play.phase(), Phase::Editing); // the drawing is kept
        EXPECT_EQ(play.board().PlayerGrid[kCells - 1], (kCells - 1) % 4);
        EXPECT_EQ(dir.read("Level2.dat"), full);
    }
    const test::Bytes level3 = dir.read("Level3.dat");
    EXPECT_TRUE(play.saveGrid(3).message.empty());
    EXPECT_EQ(play.phase(), Phase::NoGame);
    const test::Bytes grown = dir.read("Level3.dat");
    ASSERT_EQ(grown.size(), level3.size() + kGridRecordSize);
    EXPECT_EQ(GridRecord::decode(grown.data() + level3.size()).cells, test::cycling());
    EXPECT_EQ(dir.read("Level2.dat"), full);
    const Play::LevelStart start = play.startLevel(2);
    EXPECT_TRUE(start.loaded);
    EXPECT_EQ(start.message, " playing Pattern 1 of 32767");
}

// The clock runs whole minutes, and a part of the next one: each whole minute costs its points
// on the sheet and in the total the top ten keeps; the part costs nothing.
TEST_F(Game, MinutesOnTheClockCostTheTotalTheTopTenKeeps) {
    startGame(2);
    for (int k = 0; k < kCells - 2; ++k) ASSERT_TRUE(play.drop(k, 0));
    ASSERT_TRUE(play.drop(kCells - 2, 1)); // wrong
    ASSERT_TRUE(play.drop(kCells - 1, kHintPicture));
    for (int s = 0; s < 3 * 60 + 59; ++s) ASSERT_TRUE(play.tick());
    EXPECT_EQ(play.timeShown(), "00:03:59");
    ASSERT_TRUE(play.bulb());
    const ScoreSheet& sheet = play.sheet();
    EXPECT_EQ(sheet.penalty, 3);
    EXPECT_EQ(sheet.totPenalty, -15);
    EXPECT_EQ(sheet.total, 34 * 40 - 20 - 20 - 15);
    EXPECT_EQ(play.pointsShown(), "1305");
    ASSERT_TRUE(play.closeSheet().offerName);
    play.openSide(Side::Name);
    EXPECT_EQ(play.saveName("Min").message, "");
    const std::vector<std::string> lines = play.showScores(2);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "01305   Min" + std::string(17, ' '));
}

TEST_F(Game, ANamelessFolderLeavesTheDataFolderAsItWas) {
    play.chooseDataPath("/srv/tables");
    EXPECT_EQ(test::PlayAccess::dataPath(play), "/srv/tables/");
    play.chooseDataPath("");
    EXPECT_EQ(test::PlayAccess::dataPath(play), "/srv/tables/");
}
