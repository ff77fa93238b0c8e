// The game object: which commands each phase lets through, and what each sequence leaves.
#include "board/Play.h"

#include "PlayFixture.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// One unplayed grid of skulls in each level's table.
struct Game : ::testing::Test, test::PlayOnTables {
    void startGame(int level = 1) { ASSERT_TRUE(PlayOnTables::startGame(level)) << level; }
};

// The enabled states of each phase, as a player sees them.
struct Expected {
    const char* moment;
    Phase phase;
    Controls controls;
};

constexpr std::pair<const char*, bool Controls::*> kControls[] = {
    {"File", &Controls::fileMenu},       {"Vornix", &Controls::patternMenu}, {"Option", &Controls::optionMenu},
    {"Create", &Controls::createItem},   {"Save", &Controls::saveMenu},      {"Abort", &Controls::abortItem},
    {"Frame1", &Controls::frame1},       {"hint and bulb", &Controls::hintAndBulb},
    {"main window", &Controls::mainWindow},
};

void expectControls(const Play& p, const Expected& e) {
    SCOPED_TRACE(e.moment);
    EXPECT_EQ(p.phase(), e.phase);
    const Controls c = p.controls();
    for (const auto& [name, field] : kControls) EXPECT_EQ(c.*field, e.controls.*field) << name;
}

} // namespace

TEST_F(Game, EachMomentHasTheStatesOfItsPhase) {
    // File, Vornix, Option, Create, Save, Abort, Frame1, hint and bulb, main window
    const Controls noGame{true, true, true, true, false, false, false, true, true};
    expectControls(play, {"start-up", Phase::NoGame, noGame});
    startGame();
    expectControls(play, {"a game", Phase::Playing, {true, false, false, true, false, false, true, true, true}});
    ASSERT_TRUE(play.bulb());
    expectControls(play, {"the sheet", Phase::Scored, {true, false, false, true, false, false, false, true, false}});
    ASSERT_TRUE(play.closeSheet().ran);
    expectControls(play, {"after the sheet", Phase::NoGame, noGame});
    ASSERT_TRUE(play.create());
    expectControls(play, {"the editor", Phase::Editing, {false, true, true, false, true, true, true, false, true}});
    ASSERT_TRUE(play.abort());
    expectControls(play, {"after Abort", Phase::NoGame, noGame});
    std::filesystem::remove(dir.file("Level2.dat"));
    startGame(1);
    EXPECT_FALSE(play.startLevel(2).loaded);
    expectControls(play, {"a failed load", Phase::NoGame, noGame});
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
    // A failed level load and the editor come between the check and the Save.
    std::filesystem::remove(dir.file("Level4.dat"));
    EXPECT_FALSE(play.startLevel(4).loaded);
    ASSERT_TRUE(play.create());
    EXPECT_EQ(play.pointsShown(), "000");
    EXPECT_EQ(play.saveName("Ada").message, "");
    const std::vector<std::string> lines = ShowScores(dir.path(), 3, play.scoreBuffer);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].substr(0, 8), "01440   ");
    // The entry is saved once.
    EXPECT_EQ(play.saveName("Ada").message, "Your score could not be stored.");
}

TEST_F(Game, TheEditorsSaveToAFullTableIsRefusedAndTheLevelStillPlays) {
    const test::Bytes full = test::gridTable(std::vector<GridRecord>(32767, test::gridRecord(test::cycling())));
    dir.write("Level2.dat", full);
    ASSERT_TRUE(play.create());
    for (int k = 0; k < kCells; ++k) ASSERT_TRUE(play.drop(k, k % 4));
    const Play::Outcome out = play.saveGrid(2);
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.message, "The grid could not be saved: the data file cannot be written.");
    EXPECT_EQ(play.phase(), Phase::Editing); // the drawing is kept
    EXPECT_EQ(dir.read("Level2.dat"), full);
    ASSERT_TRUE(play.abort());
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
    EXPECT_EQ(play.saveName("Min").message, "");
    const std::vector<std::string> lines = ShowScores(dir.path(), 2, play.scoreBuffer);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "01305   Min" + std::string(17, ' '));
}

TEST_F(Game, ANamelessFolderLeavesTheDataFolderAsItWas) {
    play.chooseDataPath("/srv/tables");
    EXPECT_EQ(play.DataPath, "/srv/tables/");
    play.chooseDataPath("");
    EXPECT_EQ(play.DataPath, "/srv/tables/");
}
