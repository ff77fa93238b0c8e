// A soak through the model: ten thousand seeded games of random play on random well-formed
// tables, checking the board after every step, then a thousand on corrupt tables where only
// surviving counts. A failure names its seed; VORNIX_SOAK_SEED=<seed> replays that one game.
#include "board/Game.h"
#include "editor/Editor.h"
#include "files/GridTable.h"
#include "files/ScoreTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t s_;
};

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int16_t clamp16(long long v) { return static_cast<int16_t>(std::max(-32768LL, std::min(32767LL, v))); }

enum class Phase { Idle, Playing, Scored, Editing };

// One game: fresh tables from the seed, then a few level commands played out at random.
class Game {
public:
    Game(uint64_t seed, const std::string& dataPath, bool corrupt)
        : rng_(seed), corrupt_(corrupt) {
        s_.DataPath = dataPath;
        s_.board.setCurrentTile(1);
        s_.board.reset();
        for (int level = 1; level <= 4; ++level) {
            writeFile(gridFileName(level), corrupt_ ? garbage(800) : wellFormedTable());
            if (corrupt_ || rng_.chance(30))
                writeFile(scoreFileName(level), corrupt_ ? garbage(300) : sortedScoreTable());
            else
                std::remove((dataPath + scoreFileName(level)).c_str());
        }
    }

    // Plays the game; answers the first broken rule, if any.
    std::optional<std::string> play() {
        const int rounds = rng_.between(1, 4);
        for (int round = 0; round < rounds && !fault_; ++round) {
            if (rng_.chance(15)) {
                editorRound();
                continue;
            }
            levelCommand(rng_.between(1, 4));
            const int steps = rng_.between(0, 40);
            for (int i = 0; i < steps && !fault_ && phase_ == Phase::Playing; ++i) step();
            if (!fault_ && phase_ == Phase::Playing && rng_.chance(70)) bulb();
            // Otherwise the game is abandoned, as a level command under way does.
            for (int i = rng_.below(4); i > 0 && !fault_; --i) step(); // clicks, tiles and reveals after it
        }
        return fault_;
    }

private:
    // ---- tables
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(s_.DataPath + name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> wellFormedTable() {
        std::vector<uint8_t> bytes;
        const int grids = rng_.chance(10) ? 0 : rng_.between(1, 12);
        for (int r = 0; r < grids; ++r) {
            GridRecord g;
            for (auto& c : g.cells) c = static_cast<int16_t>(rng_.below(4));
            g.mark = rng_.chance(50) ? kPlayedMark : 0;
            uint8_t raw[kGridRecordSize];
            g.encode(raw);
            bytes.insert(bytes.end(), raw, raw + kGridRecordSize);
        }
        return bytes;
    }
    std::vector<uint8_t> sortedScoreTable() {
        std::vector<uint8_t> bytes;
        int16_t score = static_cast<int16_t>(rng_.between(-500, 1500));
        for (int r = 0; r < kTopTenSize; ++r) {
            score = static_cast<int16_t>(score - rng_.between(0, 200));
            uint8_t raw[kScoreRecordSize];
            ScoreRecord::entry(score, "Soak").encode(raw);
            bytes.insert(bytes.end(), raw, raw + kScoreRecordSize);
        }
        return bytes;
    }
    std::vector<uint8_t> garbage(int maxBytes) {
        std::vector<uint8_t> bytes(static_cast<size_t>(rng_.below(maxBytes + 1)));
        for (auto& b : bytes) b = static_cast<uint8_t>(rng_.chance(30) ? (rng_.chance(50) ? 0xFF : 0) : rng_.below(256));
        return bytes;
    }

    // ---- the rules, checked
    void fail(const std::string& what) {
        if (!fault_) fault_ = what;
    }
    // A rule of well-formed tables; corrupt ones only have to be survived.
    void expect(bool ok, const char* what) {
        if (!ok && !corrupt_) fail(what);
    }
    // A rule whatever the tables hold.
    void always(bool ok, const char* what) {
        if (!ok) fail(what);
    }

    void checkBoard() {
        if (corrupt_) return; // out-of-range cells go into the board as they are
        const Board& b = s_.board;
        for (int k = 0; k < kCells; ++k) {
            const int16_t v = b.PlayerGrid[k];
            if (!((v >= 0 && v <= 5) || v == kWrong)) return fail("PlayerGrid holds " + std::to_string(v));
            if (v == kHinted) {
                const int16_t h = b.hidden(k);
                if (h < 0 || h > 3) return fail("a hinted cell hides " + std::to_string(h));
            }
            if (phase_ == Phase::Editing && v != kEmpty && (v < 0 || v > 3))
                return fail("the editor's board holds " + std::to_string(v));
            for (int p : b.cells[k].painted)
                if (p < 0 || p > kCrossPicture) return fail("a cell is painted with picture " + std::to_string(p));
        }
        if (phase_ == Phase::Playing) {
            expect(s_.game.HintCount == hints_, "HintCount is not the number of hints bought");
            expect(s_.game.Score == clamp16(-20LL * hints_), "the running score is not -20 a hint");
            expect(s_.game.PenaltyMinutes == ticks_ / 60, "PenaltyMinutes is not the full minutes played");
        }
    }

    void levelCommand(int level) {
        Counters& c = s_.game;
        c.PenaltyMinutes = c.HintCount = c.RightCount = c.WrongCount = 0;
        c.CurrentLevel = static_cast<int16_t>(level);
        GridRecord& buffer = s_.gridBuffer[static_cast<size_t>(level - 1)];
        const GridLoad load = loadGridFile(s_.DataPath + gridFileName(level), buffer);
        always(load.k >= 0 && load.k <= load.count, "NextGrid answered outside 0..count");
        if (!load.ok) {
            // The failure path: as between games, the rest as it was.
            expect(load.k == 0 || corrupt_, "a table with grids failed to load");
            if (phase_ == Phase::Playing) phase_ = Phase::Idle;
            return;
        }
        always(buffer.mark == kPlayedMark, "the chosen grid is not marked played");
        loadHidden(s_.board, buffer);
        for (int k = 0; k < kCells; ++k) s_.board.setPicture(k, s_.board.usePatPicture);
        c.Score = 0;
        c.Seconds = c.Minutes = c.Hours = 0;
        s_.GridLoaded = kTrue;
        phase_ = Phase::Playing;
        hints_ = 0;
        ticks_ = 0;
        checkBoard();
    }

    void step() {
        Board& b = s_.board;
        const int k = rng_.below(kCells);
        switch (rng_.below(10)) {
        case 0: case 1: case 2: // a motif dropped
            if (phase_ == Phase::Playing || phase_ == Phase::Editing) dropOnCell(b, s_.game, k, rng_.below(4));
            break;
        case 3: // the hint, only while a game is under way
            if (phase_ == Phase::Playing) {
                dropOnCell(b, s_.game, k, kHintPicture);
                ++hints_;
            }
            break;
        case 4: b.Cell_Click(k); break;
        case 5: { // the clock runs for a while
            if (phase_ != Phase::Playing) break;
            const int n = rng_.chance(5) ? rng_.between(60, 4000) : rng_.between(1, 90);
            for (int i = 0; i < n; ++i) clockTick(s_.game);
            ticks_ += n;
            break;
        }
        case 6: { // the reveal: only a loaded grid, then every cell holds its hidden motif
            const bool loaded = s_.GridLoaded == kTrue;
            expect(reveal(s_) == loaded, "the reveal answered against GridLoaded");
            if (loaded)
                for (int i = 0; i < kCells; ++i)
                    expect(b.PlayerGrid[i] == b.hidden(i), "the reveal left a cell unlike the hidden grid");
            expect(s_.GridLoaded == kFalse, "GridLoaded still set after the reveal");
            break;
        }
        case 7: b.ComMotif_Click(rng_.below(kTiles)); break;
        case 8: b.RedrawBoard(); break;
        default: b.tilesShown = true; break;
        }
        checkBoard();
    }

    void bulb() {
        const Board& b = s_.board;
        long long right = 0, wrong = 0;
        for (int k = 0; k < kCells; ++k) {
            if (b.PlayerGrid[k] == kHinted) continue;
            (b.PlayerGrid[k] == b.hidden(k) ? right : wrong) += 1;
        }
        scoreBoard(s_.board, s_.game);
        phase_ = Phase::Scored;
        const Counters& c = s_.game;
        expect(c.RightCount == right && c.WrongCount == wrong, "the bulb miscounted right and wrong cells");
        int crosses = 0;
        for (int k = 0; k < kCells; ++k) crosses += b.PlayerGrid[k] == kWrong;
        expect(crosses == wrong, "a wrong cell is not marked 7");
        expect(c.Score == clamp16(40 * right - 20LL * hints_ - 20 * wrong), "the bulb's score is not 40R-20H-20W");
        const ScoreSheet sheet = makeSheet(c);
        const long long total = 40 * right - 20LL * hints_ - 20 * wrong - 5LL * (ticks_ / 60);
        expect(sheet.total == total, "the total is not 40R-20H-20W-5P");
        markResults(s_.board);
        checkBoard();
        if (!fault_) topTen(clamp16(total));
    }

    // The top-ten check and, when it finds a rank, the name's Save; a table kept in order.
    void topTen(int16_t total) {
        const int level = s_.game.CurrentLevel;
        const TopTenCheck check = CheckTopTen(s_.DataPath, level, total, s_.scoreBuffer, s_.ScoreRank);
        always(!check.failed, "the top-ten check failed on a readable table");
        if (corrupt_ || !check.rankFound()) return;
        expect(WriteScore(s_.DataPath, level, s_.ScoreRank, total, "Soak player", s_.scoreBuffer),
               "the score was not written");
        const std::vector<std::string> lines = ShowScores(s_.DataPath, level, s_.scoreBuffer);
        expect(lines.size() == kTopTenSize, "the list does not have ten lines");
        long long previous = 32767;
        for (const std::string& line : lines) {
            const long long score = std::atoll(line.c_str());
            expect(score <= previous, "the top ten is out of order");
            previous = score;
        }
        expect(std::atoll(lines[static_cast<size_t>(s_.ScoreRank - 1)].c_str()) == total,
               "the new entry is not at its rank");
    }

    void editorRound() {
        // Create: the board empty with no hidden grid.
        s_.board.reset();
        s_.GridLoaded = kFalse;
        s_.GridSaved = kFalse;
        phase_ = Phase::Editing;
        const int drops = rng_.chance(50) ? 36 * 3 : rng_.between(0, 60);
        for (int i = 0; i < drops && !fault_; ++i) {
            if (rng_.chance(95)) dropOnCell(s_.board, s_.game, rng_.below(kCells), rng_.below(4));
            else s_.board.Cell_Click(rng_.below(kCells));
            checkBoard();
        }
        bool complete = true;
        for (int16_t v : s_.board.PlayerGrid) complete = complete && v != kEmpty;
        const int level = rng_.between(1, 4);
        const std::string table = s_.DataPath + gridFileName(level);
        const std::vector<uint8_t> before = readFile(table);
        always(AppendGrid(s_, level), "the append failed");
        const std::vector<uint8_t> after = readFile(table);
        expect(s_.GridSaved == (complete ? kTrue : kFalse), "GridSaved does not say whether the grid was whole");
        if (!complete) {
            always(after == before, "an incomplete grid changed the table");
        } else if (!corrupt_) {
            expect(after.size() == before.size() + kGridRecordSize, "the append did not add one record");
            if (after.size() == before.size() + kGridRecordSize) {
                const GridRecord added = GridRecord::decode(after.data() + before.size());
                expect(added.mark == 0, "an appended grid is not unplayed");
                for (int k = 0; k < kCells; ++k)
                    expect(added.cells[k] == s_.board.PlayerGrid[k], "the appended grid is not the drawn one");
            }
        }
        // EndEditor.
        s_.GridSaved = kFalse;
        s_.board.reset();
        phase_ = Phase::Idle;
        checkBoard();
    }

    Rng rng_;
    bool corrupt_;
    Shared s_;
    Phase phase_ = Phase::Idle;
    long long hints_ = 0, ticks_ = 0;
    std::optional<std::string> fault_;
};

std::optional<uint64_t> replaySeed() {
    if (const char* s = std::getenv("VORNIX_SOAK_SEED")) return std::strtoull(s, nullptr, 10);
    return std::nullopt;
}

// The tables live in memory when /dev/shm is there: rewriting small files thousands of times
// costs a disk file system most of the run.
class ScratchDir {
public:
    ScratchDir() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "vornix-soak-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_ + "/"; }

private:
    std::string path_;
};

// Plays `games` games from `firstSeed` on; stops at the first broken rule and names its seed.
void soak(uint64_t firstSeed, int games, bool corrupt) {
    ScratchDir dir;
    const auto replay = replaySeed();
    for (int g = 0; g < games; ++g) {
        const uint64_t seed = replay ? *replay : firstSeed + static_cast<uint64_t>(g);
        const auto fault = Game(seed, dir.path(), corrupt).play();
        if (fault) {
            ADD_FAILURE() << "game with seed " << seed << ": " << *fault << " (replay with VORNIX_SOAK_SEED=" << seed
                          << ")";
            return;
        }
        if (replay) return;
    }
}

} // namespace

TEST(Soak, TenThousandGamesOnWellFormedTables) { soak(1'000'000, 10'000, false); }

TEST(Soak, AThousandGamesOnCorruptTablesSurvive) {
    const auto start = std::chrono::steady_clock::now();
    soak(9'000'000, 1'000, true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "corrupt tables slow play down";
}
