// A soak through the game object: ten thousand seeded players giving random commands in any
// phase on random well-formed tables, checking the rules after every step, then a thousand on
// corrupt tables where the phase rules hold and the rest only has to be survived. A failure names its seed; VORNIX_SOAK_SEED=<seed> replays that one game.
#include "logic/game/Play.h"

#include "Files.h"
#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace vx;

namespace {

// splitmix64: small, and the same sequence on every platform, so a seed replays anywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    // Each call advances the state by a fixed step and mixes the result through two
    // xor-shift-multiply rounds, so the output depends only on the seed and how many calls came
    // before.
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be positive; the remainder gives 0 to n-1, so below(4) picks one of the four motifs
    // 0, 1, 2, 3.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // Both ends are included: between(10, 60) draws from 51 values.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // A draw from 0 to 99 under `percent`, so chance(30) is true about 30 times in 100.
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t s_;
};

// Saturates instead of wrapping, so the expected value matches a 16-bit counter: 2000 hints give
// -40000, kept as -32768.
int16_t clamp16(long long v) { return static_cast<int16_t>(std::max(-32768LL, std::min(32767LL, v))); }

// Used only to tag a fault with its phase; a value outside the four cases reads "?".
const char* name(Phase p) {
    switch (p) {
    case Phase::NoGame: return "no game";
    case Phase::Playing: return "playing";
    case Phase::Scored: return "scored";
    case Phase::Editing: return "editing";
    }
    return "?";
}

// One player: fresh tables from the seed, then random commands in any order, through the game
// object itself. A command the phase does not allow must be refused and change nothing.
class Player {
public:
    // rng_ is declared before s_ and is the first member built, so every table below comes from
    // the seed. Each of the four levels gets a fresh grid table. Its score table is written in
    // every corrupt game and in about 30% of the others; otherwise it is removed. No file from an
    // earlier game in the shared folder survives.
    Player(uint64_t seed, const std::string& dataPath, bool corrupt) : rng_(seed), corrupt_(corrupt) {
        std::string folder = dataPath;
        // The game is given the folder without its trailing slash.
        if (!folder.empty() && folder.back() == '/') folder.pop_back();
        s_.chooseDataPath(folder);
        s_.applySavedTile();
        for (int level = 1; level <= 4; ++level) {
            writeFile(gridFileName(level), corrupt_ ? garbage(800) : wellFormedTable());
            if (corrupt_ || rng_.chance(30))
                writeFile(scoreFileName(level), corrupt_ ? garbage(300) : sortedScoreTable());
            else
                std::remove((dataPath + scoreFileName(level)).c_str());
        }
    }

    // Plays; answers the first broken rule, if any.
    std::optional<std::string> play() {
        // Each game runs 10 to 60 top-level steps. It stops early at the first broken rule.
        const int steps = rng_.between(10, 60);
        for (int i = 0; i < steps && !fault_; ++i) step();
        return fault_;
    }

private:
    // ---- tables
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Writes into the game's own data path, so each file lands where the game will read it.
        test::writeBytes(test::PlayAccess::dataPath(s_) + name, bytes);
    }
    std::vector<uint8_t> wellFormedTable() {
        // About 10% of tables hold no records and the rest hold 1 to 12. Each cell holds a motif 0
        // to 3, and about half the grids are already marked played.
        std::vector<GridRecord> records(static_cast<size_t>(rng_.chance(10) ? 0 : rng_.between(1, 12)));
        for (GridRecord& g : records) {
            for (auto& c : g.cells) c = static_cast<int16_t>(rng_.below(4));
            g.mark = rng_.chance(50) ? kPlayedMark : 0;
        }
        return test::gridTable(records);
    }
    std::vector<uint8_t> sortedScoreTable() {
        std::vector<ScoreRecord> entries;
        // Ten scores drop by 0 to 200 each from a start of -500 to 1500, so the list never rises,
        // e.g. 1000, 950, 950, 780. The lowest possible is -2500, well inside 16 bits.
        int16_t score = static_cast<int16_t>(rng_.between(-500, 1500));
        for (int r = 0; r < kTopTenSize; ++r) {
            score = static_cast<int16_t>(score - rng_.between(0, 200));
            entries.push_back(ScoreRecord::entry(score, "Soak"));
        }
        return test::scoreTable(entries);
    }
    std::vector<uint8_t> garbage(int maxBytes) {
        // The length is 0 to maxBytes. About 30% of the bytes are 0xFF or 0, half each, and the
        // rest are uniform.
        std::vector<uint8_t> bytes(static_cast<size_t>(rng_.below(maxBytes + 1)));
        for (auto& b : bytes) b = static_cast<uint8_t>(rng_.chance(30) ? (rng_.chance(50) ? 0xFF : 0) : rng_.below(256));
        return bytes;
    }
    std::vector<uint8_t> tables() {
        // Concatenates all eight files in a fixed order. The 0xEE after each file means bytes
        // moving from one file to the next still change the result. A missing file adds only its
        // separator.
        std::vector<uint8_t> all;
        for (int level = 1; level <= 4; ++level) {
            for (const std::string& name : {gridFileName(level), scoreFileName(level)}) {
                const std::vector<uint8_t> bytes = test::readBytes(test::PlayAccess::dataPath(s_) + name);
                all.insert(all.end(), bytes.begin(), bytes.end());
                all.push_back(0xEE); // keeps the files apart
            }
        }
        return all;
    }

    // ---- the rules, checked
    void fail(const std::string& what) {
        // Only the first fault is kept. It carries the phase at the moment it was found.
        if (!fault_) fault_ = what + " (" + name(s_.phase()) + ")";
    }
    // A rule of well-formed tables; corrupt ones only have to be survived.
    void expect(bool ok, const char* what) {
        // Ignored on corrupt tables, where only the always() rules count.
        if (!ok && !corrupt_) fail(what);
    }
    // A rule whatever the tables hold.
    void always(bool ok, const char* what) {
        if (!ok) fail(what);
    }

    // The motif frame is live exactly while playing or editing, and the File menu is off exactly
    // in the editor. A clock may run in the editor only if it already ran when Create was chosen.
    void checkBoard() {
        const Board& b = s_.board();
        const ControlStates c = s_.controls();
        always(c.frame1 == (s_.phase() == Phase::Playing || s_.phase() == Phase::Editing),
               "the motif frame is live outside a game and the editor");
        always(c.fileMenu != (s_.phase() == Phase::Editing), "the File menu is live in the editor");
        always(!s_.clockOn() || s_.phase() != Phase::Editing || clockBeforeEditor_,
               "the clock runs in the editor though none ran before it");
        for (int k = 0; k < kCells; ++k) {
            const int16_t v = b.PlayerGrid[k];
            // Every shown value must be 0 to 5 or kWrong. In the editor a cell may show only
            // kEmpty or a motif 0 to 3.
            if (!((v >= 0 && v <= 5) || v == kWrong)) return fail("PlayerGrid holds " + std::to_string(v));
            if (s_.phase() == Phase::Editing && v != kEmpty && (v < 0 || v > 3))
                return fail("the editor's board holds " + std::to_string(v));
            // A corrupt table may hide anything, so a hinted cell's hidden motif is checked only
            // on well-formed tables.
            if (v == kHinted && !corrupt_) {
                const int16_t h = b.hidden(k);
                if (h < 0 || h > 3) return fail("a hinted cell hides " + std::to_string(h));
            }
            for (int p : b.cells[k].painted)
                if (p < 0 || p > kCrossPicture) return fail("a cell is painted with picture " + std::to_string(p));
        }
        // While a game is under way, the counters must follow the test's own tally. For example, 2
        // hints and 125 ticks mean HintCount 2, Score -40 and PenaltyMinutes 2.
        if (s_.phase() == Phase::Playing) {
            always(test::PlayAccess::counters(s_).HintCount == hints_, "HintCount is not the number of hints bought");
            always(test::PlayAccess::counters(s_).Score == clamp16(-20LL * hints_), "the running score is not -20 a hint");
            always(test::PlayAccess::counters(s_).PenaltyMinutes == ticks_ / 60, "PenaltyMinutes is not the full minutes played");
        }
    }

    // A command the phase refuses leaves the phase, the board and the tables as they were.
    template <class F>
    void refused(bool allowed, const char* what, F run, bool filesToo = true) {
        // When the command is allowed, nothing is checked here; the caller runs it for real
        // afterwards.
        if (allowed) return;
        const Phase before = s_.phase();
        const auto grid = s_.board().PlayerGrid;
        // Reading every table back is dear: one refusal in ten is checked on disk too.
        filesToo = filesToo && rng_.chance(10);
        std::vector<uint8_t> files;
        if (filesToo) files = tables();
        // A refused command must answer false.
        const bool ran = run();
        always(!ran, what);
        always(s_.phase() == before, "a refused command changed the phase");
        always(s_.board().PlayerGrid == grid, "a refused command changed the board");
        if (filesToo) always(tables() == files, "a refused command touched a table");
    }

    void step() {
        // Twelve equally likely branches: motif drops take three, and the default covers only
        // value 11.
        switch (rng_.below(12)) {
        case 0: levelCommand(rng_.between(1, 4)); break;
        case 1: case 2: case 3: drop(rng_.below(kCells), rng_.below(4)); break;
        case 4: drop(rng_.below(kCells), kHintPicture); break;
        case 5: s_.clickCell(rng_.below(kCells)); break;
        case 6: clock(); break;
        case 7: reveal(); break;
        case 8: bulbAndSheet(); break;
        case 9: editor(); break;
        case 10: s_.chooseTile(rng_.below(kTiles)); break;
        default: s_.redrawBoard(); break;
        }
        // The rules are checked after every step, whatever branch ran.
        checkBoard();
    }

    void levelCommand(int level) {
        // Only a refusal is exercised here. When the command is allowed, refused returns at once
        // and the level is started below.
        refused(s_.mayRun(Command::NewLevel), "a level started in the editor or on the score sheet", [&] {
            return s_.startLevel(level).ran;
        });
        if (!s_.mayRun(Command::NewLevel)) return;
        const Play::LevelStart start = s_.startLevel(level);
        always(start.ran, "an allowed level command did not run");
        const GridRecord& buffer = test::PlayAccess::gridBuffer(s_, level);
        // A failed load must leave no game and give the fixed message. On well-formed tables a
        // failure is accepted only when the grid file reads back empty.
        if (!start.loaded) {
            always(s_.phase() == Phase::NoGame, "a failed level load left a game under way");
            always(start.message == "Program unable to find the data file.", "the failure message is wrong");
            expect(test::readBytes(test::PlayAccess::dataPath(s_) + gridFileName(level)).empty(), "a table with grids failed to load");
            return;
        }
        always(s_.phase() == Phase::Playing, "a loaded level is not under way");
        always(buffer.mark == kPlayedMark, "the chosen grid is not marked played");
        // The clock must stay still until the level's message is dismissed. The test's hint and
        // tick tallies restart with each level.
        always(!s_.tick(), "the clock counted while the level's message was open");
        s_.levelMessageDismissed();
        always(s_.clockOn(), "the clock does not run after the level's message");
        hints_ = 0;
        ticks_ = 0;
    }

    void drop(int k, int button) {
        const ControlStates c = s_.controls();
        // A motif button needs only the frame. Buttons from kHintPicture on also need the hint and
        // bulb controls.
        const bool allowed = c.frame1 && (button < kHintPicture || c.hintAndBulb);
        refused(allowed, "a drop reached a board whose frame or button is out of use",
                [&] { return s_.drop(k, button); }, false);
        if (!allowed) return;
        always(s_.drop(k, button), "an allowed drop was refused");
        // Only hints that went through count toward the expected score.
        if (button == kHintPicture) ++hints_;
    }

    void clock() {
        // About 5% of bursts last 60 to 4000 ticks, so whole penalty minutes build up; the rest
        // last 1 to 90.
        const int n = rng_.chance(5) ? rng_.between(60, 4000) : rng_.between(1, 90);
        int counted = 0;
        for (int i = 0; i < n; ++i) counted += s_.tick();
        // Ticks counted outside a game, such as in the editor, are not added to the game's
        // minutes.
        always(counted == 0 || s_.clockOn(), "a stopped clock counted");
        if (s_.phase() == Phase::Playing) ticks_ += counted;
    }

    void reveal() {
        // GridLoaded is read before the reveal. A reveal that did not run is not checked.
        const bool loaded = test::PlayAccess::gridLoaded(s_) == kTrue;
        const Play::Outcome out = s_.reveal();
        if (!out.ran) return;
        always(out.message.empty() == loaded, "the reveal answered against GridLoaded");
        if (loaded && !corrupt_)
            for (int i = 0; i < kCells; ++i)
                always(s_.board().PlayerGrid[i] == s_.board().hidden(i), "the reveal left a cell unlike the hidden grid");
        always(test::PlayAccess::gridLoaded(s_) == kFalse, "GridLoaded still set after the reveal");
    }

    void bulbAndSheet() {
        // The expected counts are taken before the bulb. Hinted cells count as neither. A cell is
        // right only when it shows the motif 0 to 3 it hides; anything else counts wrong, empty
        // cells included.
        const bool allowed = s_.phase() == Phase::Playing;
        refused(allowed, "the bulb scored outside a game", [&] { return s_.bulb().has_value(); });
        if (!allowed) return;
        const Board& b = s_.board();
        long long right = 0, wrong = 0;
        for (int k = 0; k < kCells; ++k) {
            if (b.PlayerGrid[k] == kHinted) continue;
            const int16_t h = b.hidden(k);
            (h >= 0 && h <= 3 && b.PlayerGrid[k] == h ? right : wrong) += 1;
        }
        const std::optional<ScoreSheet> sheet = s_.bulb();
        always(sheet.has_value(), "the bulb did not score a game under way");
        if (!sheet) return;
        always(!s_.clockOn(), "the clock runs on after the bulb");
        always(!s_.mayRun(Command::NewLevel) && !s_.mayRun(Command::Create), "the score sheet lets commands through");
        const Counters& c = test::PlayAccess::counters(s_);
        always(c.RightCount == right && c.WrongCount == wrong, "the bulb miscounted right and wrong cells");
        int crosses = 0;
        for (int k = 0; k < kCells; ++k) crosses += b.PlayerGrid[k] == kWrong;
        // The board is read again after the bulb, so every wrong cell must now show kWrong.
        always(crosses == wrong, "a wrong cell is not marked 7");
        // Score is clamped to 16 bits but the sheet's total is not. For example, 3 right, 1 hint,
        // 32 wrong and 130 ticks give a total of 120 - 20 - 640 - 2*5 = -550.
        always(c.Score == clamp16(40 * right - 20LL * hints_ - 20 * wrong), "the bulb's score is not 40R-20H-20W");
        const long long total = 40 * right - 20LL * hints_ - 20 * wrong - 5LL * (ticks_ / 60);
        always(sheet->total == total, "the total is not 40R-20H-20W-5P");
        always(s_.pointsShown() == std::to_string(total), "the points do not show the sheet's total");
        // Something may happen before the sheet closes; the main window is disabled then.
        if (rng_.chance(20)) step();
        const Play::SheetClose close = s_.closeSheet();
        always(close.ran && s_.phase() == Phase::NoGame, "closing the sheet did not end the game");
        always(s_.pointsShown() == std::to_string(total), "closing the sheet changed the points");
        always(!s_.closeSheet().ran, "the sheet closed twice");
        // offerName and nameDue must agree.
        if (!close.offerName) {
            always(!s_.nameDue(), "an entry waits though no name is asked");
            return;
        }
        always(s_.nameDue(), "a name is asked though no entry waits");
        s_.openSide(Side::Name);
        // The player may do something else before typing a name, another game included: its
        // entry waits for this one.
        for (int i = rng_.below(3); i > 0 && !fault_; --i) step();
        if (fault_) return;
        // The first Save belongs to this game, so its total is checked. Later entries pass no
        // total.
        saveName(clamp16(total));
        // Each entry that waited gets its own name window in turn.
        while (s_.nameDue() && !fault_) {
            s_.openSide(Side::Name);
            saveName(std::nullopt);
        }
    }

    // The name window's Save: the entry of the check, kept in order, and the window closed.
    void saveName(std::optional<int16_t> total) {
        // The entry is taken before Save, because Save must leave none pending.
        const std::optional<TopTenEntry> entry = test::PlayAccess::pendingEntry(s_);
        const Play::Outcome out = s_.saveName("Soak player");
        always(!test::PlayAccess::pendingEntry(s_), "an entry is left after Save");
        s_.closeSide(Side::Name);
        // With no entry, or one whose rank failed, Save must still say something.
        if (!entry || entry->failed) {
            always(!out.message.empty(), "a Save with no rank said nothing");
            return;
        }
        always(!total || entry->total == *total, "the entry is not the game's total");
        // Writing to a corrupt table may fail, so nothing further is required there.
        if (corrupt_) return;
        always(out.message.empty(), "the score was not written");
        // The list is read back from the file and parsed by each line's leading number. It must
        // not rise, starting from the 16-bit ceiling 32767.
        const std::vector<std::string> lines = ShowScores(entry->dataPath, entry->level, test::PlayAccess::scoreBuffer(s_));
        always(lines.size() == kTopTenSize, "the list does not have ten lines");
        long long previous = 32767;
        for (const std::string& line : lines) {
            const long long score = std::atoll(line.c_str());
            always(score <= previous, "the top ten is out of order");
            previous = score;
        }
        // An entry that waited for another's window may have moved down since its check.
        if (lines.size() == kTopTenSize && total)
            always(std::atoll(lines[static_cast<size_t>(entry->rank - 1)].c_str()) == total,
                   "the new entry is not at its rank");
    }

    void editor() {
        const bool allowed = s_.mayRun(Command::Create);
        // The grid-save refusal is tried in whatever phase the step found, before Create may
        // change it.
        refused(allowed, "the editor started during a game or on the score sheet", [&] { return s_.create(); });
        const int level = rng_.between(1, 4);
        refused(s_.phase() == Phase::Editing, "a grid was saved outside the editor",
                [&] { return s_.saveGrid(level).ran; });
        if (!allowed) return;
        // Kept for checkBoard's rule on a clock running in the editor.
        clockBeforeEditor_ = s_.clockOn();
        always(s_.create(), "Create did not run");
        always(s_.phase() == Phase::Editing && test::PlayAccess::gridLoaded(s_) == kFalse, "Create did not start the editor");
        always(s_.pointsShown() == "000" && s_.timeShown() == "00:00:00", "Create left the counters shown");
        // Half the sessions drop 108 times, enough to usually fill all 36 cells. The rest drop 0
        // to 60 times, so incomplete grids occur too. Buttons 0 to 4 include the hint button,
        // which the editor must refuse.
        const int drops = rng_.chance(50) ? 36 * 3 : rng_.between(0, 60);
        for (int i = 0; i < drops && !fault_; ++i) {
            if (rng_.chance(95)) drop(rng_.below(kCells), rng_.below(5));
            else s_.clickCell(rng_.below(kCells));
            if (rng_.chance(3)) levelCommand(rng_.between(1, 4)); // F1 ... F4 do nothing here
            checkBoard();
        }
        // About 20% of sessions leave through Abort instead of a save.
        if (rng_.chance(20)) {
            always(s_.abort() && s_.phase() == Phase::NoGame, "Abort did not end the editor");
            return;
        }
        bool complete = true;
        // The grid is whole when no cell is kEmpty. The drawn cells and the table bytes are kept
        // to compare with what the save writes.
        for (int16_t v : s_.board().PlayerGrid) complete = complete && v != kEmpty;
        const std::array<int16_t, 36> drawn = s_.board().PlayerGrid;
        const std::string table = test::PlayAccess::dataPath(s_) + gridFileName(level);
        const std::vector<uint8_t> before = test::readBytes(table);
        const Play::Outcome out = s_.saveGrid(level);
        const std::vector<uint8_t> after = test::readBytes(table);
        always(out.ran, "Save did not run in the editor");
        // The prompt is empty exactly when the grid was whole, and either way the save ends the
        // editor.
        always(out.message.empty() == complete, "the prompt does not say whether the grid was whole");
        always(s_.phase() == Phase::NoGame, "the editor goes on after a save");
        if (!complete) {
            always(after == before, "an incomplete grid changed the table");
        } else if (!corrupt_) {
            // On well-formed tables, a save appends one record at the old end of the file. The
            // record must be unplayed and hold the drawn cells.
            expect(after.size() == before.size() + kGridRecordSize, "the append did not add one record");
            if (after.size() == before.size() + kGridRecordSize) {
                const GridRecord added = GridRecord::decode(after.data() + before.size());
                expect(added.mark == 0, "an appended grid is not unplayed");
                for (int k = 0; k < kCells; ++k)
                    expect(added.cells[k] == drawn[k], "the appended grid is not the drawn one");
            }
        }
    }

    Rng rng_;
    bool corrupt_;
    Play s_;
    // Expected hints bought and ticks counted since the current level started.
    long long hints_ = 0, ticks_ = 0;
    bool clockBeforeEditor_ = false;
    // The first broken rule; once set, every loop stops.
    std::optional<std::string> fault_;
};

std::optional<uint64_t> replaySeed() {
    // Read as a decimal number.
    if (const char* s = std::getenv("VORNIX_SOAK_SEED")) return std::strtoull(s, nullptr, 10);
    return std::nullopt;
}

// The tables live in memory when /dev/shm is there: rewriting small files thousands of times
// costs a disk file system most of the run.
class ScratchDir {
public:
    ScratchDir() {
        std::error_code ec;
        // Falls back to the system's temporary folder when /dev/shm is missing.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "vornix-soak-XXXXXX").string();
        // mkdtemp replaces the Xs in place. If it fails, path_ stays empty.
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        // Errors are kept in ec, so the destructor never throws.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_ + "/"; }

private:
    std::string path_;
};

// Plays `games` games from `firstSeed` on; stops at the first broken rule and names its seed.
void soak(uint64_t firstSeed, int games, bool corrupt) {
    // All games share one folder, which works because each Player rewrites or removes every table
    // first.
    ScratchDir dir;
    const auto replay = replaySeed();
    for (int g = 0; g < games; ++g) {
        // Seeds run consecutively from firstSeed. A replay seed plays only that game, once.
        const uint64_t seed = replay ? *replay : firstSeed + static_cast<uint64_t>(g);
        const auto fault = Player(seed, dir.path(), corrupt).play();
        if (fault) {
            ADD_FAILURE() << "game with seed " << seed << ": " << *fault << " (replay with VORNIX_SOAK_SEED=" << seed
                          << ")";
            return;
        }
        if (replay) return;
    }
}

} // namespace

// Seeds 1,000,000 to 1,009,999; the corrupt run uses 9,000,000 to 9,000,999, so the two ranges
// never overlap.
TEST(Soak, TenThousandGamesOnWellFormedTables) { soak(1'000'000, 10'000, false); }

TEST(Soak, AThousandGamesOnCorruptTablesSurvive) {
    soak(9'000'000, 1'000, true);
}
