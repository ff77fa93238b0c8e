// The shipped grid tables data/Level1.dat ... Level4.dat and their letter sources in data/grids.
#include "logic/files/GridTable.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if __has_include("GridSource.h")
#include "GridSource.h"
#define VORNIX_HAVE_GRIDSOURCE 1
#endif

namespace {

namespace fs = std::filesystem;
using Cells = std::array<int16_t, 36>;

// Root of the source tree, taken from a macro the build must define; every data path below is
// resolved against it.
const fs::path kRoot = VORNIX_SOURCE_DIR;

std::string slurp(const fs::path& path) {
    // Reads the file's raw bytes and copies them into a string, so binary tables and text sources
    // go through the same comparison and slicing code.
    const std::vector<uint8_t> bytes = vx::test::readBytes(path.string());
    return {bytes.begin(), bytes.end()};
}

// A reader of the letter sources of its own, so that the tables are checked against the
// files rather than against gridtool's parser.
struct SourceGrid {
    // Motif numbers in row-major order, row * 6 + column, each being the index of its letter in
    // "SAMB", or -1 for a letter outside that set.
    Cells cells{};
    // The last '#' line seen before the grid's first row.
    std::string heading;
};

// Rows are six letters each, and six rows make one grid. Blank and '#' lines are allowed only
// between grids, and the last '#' line before a grid becomes its heading.
std::vector<SourceGrid> readSource(int level) {
    const fs::path path = kRoot / "data" / "grids" / ("level" + std::to_string(level) + ".txt");
    std::istringstream in(slurp(path));
    std::vector<SourceGrid> out;
    std::string line, heading;
    SourceGrid g;
    int row = 0;
    while (std::getline(in, line)) {
        // A blank or comment line while row is not 0 means the grid above it has fewer than six
        // rows.
        if (line.empty() || line[0] == '#') {
            EXPECT_EQ(row, 0) << path << ": grid cut short before '" << line << "'";
            if (!line.empty()) heading = line;
            continue;
        }
        EXPECT_EQ(line.size(), 6u) << path << ": row '" << line << "'";
        // The heading is taken at a grid's first row and then cleared, so each grid needs a '#'
        // line of its own.
        if (row == 0) {
            EXPECT_FALSE(heading.empty()) << path << ": grid " << out.size() + 1 << " has no heading";
            g.heading = heading;
            heading.clear();
        }
        // The size bound keeps a short row from being read past its end; the length check above
        // has already reported it.
        for (size_t c = 0; c < 6 && c < line.size(); ++c) {
            const auto pos = std::string("SAMB").find(line[c]);
            EXPECT_NE(pos, std::string::npos) << path << ": letter '" << line[c] << "'";
            g.cells[row * 6 + c] = static_cast<int16_t>(pos == std::string::npos ? -1 : pos);
        }
        // After the sixth row the grid is stored and counting starts again for the next one.
        if (++row == 6) {
            out.push_back(g);
            row = 0;
        }
    }
    // A trailing grid with one to five rows is reported here and not returned.
    EXPECT_EQ(row, 0) << path << ": grid cut short at the end";
    return out;
}

fs::path tablePath(int level) {
    return kRoot / "data" / vx::gridFileName(level);
}

std::vector<vx::GridRecord> readTable(int level) {
    const std::string bytes = slurp(tablePath(level));
    std::vector<vx::GridRecord> out;
    // The loop condition drops any trailing partial record, so a length of 2.5 records decodes as
    // two; the size test checks the length on its own.
    for (size_t at = 0; at + vx::kGridRecordSize <= bytes.size(); at += vx::kGridRecordSize)
        out.push_back(vx::GridRecord::decode(reinterpret_cast<const uint8_t*>(bytes.data() + at)));
    return out;
}

// One of the 8 symmetries of the square: t & 3 quarter turns, after a mirror when t >= 4.
Cells turned(const Cells& g, int t) {
    Cells out{};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // The mirror is applied first, then t & 3 quarter turns, each mapping (r, c) to (c, 5
            // - r). For t = 5, cell (0, 0) mirrors to (0, 5) and turns to (5, 5), so g[0] lands in
            // out[35].
            int rr = r, cc = t >= 4 ? 5 - c : c;
            for (int q = 0; q < (t & 3); ++q) std::tie(rr, cc) = std::pair{cc, 5 - rr};
            out[rr * 6 + cc] = g[r * 6 + c];
        }
    return out;
}

// Returns the lexicographically smallest of the 8 images, using std::array's ordering. Grids that
// match up to a turn or mirror therefore share a key, which lets the duplicate checks compare keys
// directly.
Cells symmetryKey(const Cells& g) {
    Cells best = g;
    for (int t = 1; t < 8; ++t) best = std::min(best, turned(g, t));
    return best;
}

std::string show(const Cells& g) {
    std::string s;
    for (int k = 0; k < 36; ++k) {
        if (k % 6 == 0) s.push_back('\n');
        // Values outside 0..3 print as '?' so that a bad cell is still visible in a failure
        // message.
        s.push_back(g[k] >= 0 && g[k] < 4 ? "SAMB"[g[k]] : '?');
    }
    return s;
}

// The duplicate checks below lean on symmetryKey; make sure it can tell.
TEST(SymmetryKey, MatchesEveryTurnAndMirrorButNotAChangedGrid) {
    Cells g{};
    // Four distinct set cells in a corner make all 8 images different, so the test can tell the
    // transforms apart.
    g[1] = 1; // an L of atoms in a corner: no symmetry of its own
    g[6] = 1;
    g[7] = 2;
    g[12] = 3;
    std::set<Cells> images;
    for (int t = 0; t < 8; ++t) {
        images.insert(turned(g, t));
        EXPECT_EQ(symmetryKey(turned(g, t)), symmetryKey(g)) << "symmetry " << t;
    }
    EXPECT_EQ(images.size(), 8u) << "the 8 symmetries must all differ on an asymmetric grid";
    Cells changed = g;
    // Any single changed cell must change the key, or the duplicate check would merge grids that
    // really differ.
    changed[35] = 1;
    EXPECT_NE(symmetryKey(changed), symmetryKey(g));
}

struct LevelCase {
    int level;
    int motifs; // distinct motifs in every grid of the level
};
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.motifs << " motifs";
}

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

// Checks the shipped file length, then that every record is unplayed (mark 0) and every cell is a
// motif 0..3.
TEST_P(LevelTable, HoldsAtLeastAHundredWholeUnplayedRecords) {
    const int level = GetParam().level;
    const auto length = fs::file_size(tablePath(level));
    EXPECT_EQ(length % vx::kGridRecordSize, 0u) << "a partial record at the end";
    const auto table = readTable(level);
    EXPECT_GE(table.size(), 100u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].mark, 0) << "record " << i + 1 << " ships marked as played";
        // Stops at the first bad cell, so one broken record does not flood the output.
        for (int16_t v : table[i].cells) ASSERT_TRUE(v >= 0 && v <= 3) << "record " << i + 1 << " cell " << v;
    }
}

// Builds the table from the letter source through appendGridFile into a scratch file, then
// requires the shipped file to match it byte for byte.
TEST_P(LevelTable, IsExactlyWhatTheConverterMakesFromItsSource) {
    const int level = GetParam().level;
    const auto source = readSource(level);
    ASSERT_FALSE(source.empty());
    // Rebuild the table the way the converter does, through the game's own append.
    const vx::test::TempDir scratch;
    vx::GridRecord buf;
    for (const auto& g : source)
        ASSERT_EQ(vx::appendGridFile(scratch.file("rebuilt.dat"), g.cells, buf), vx::TableAppend::Appended);
    const std::string expected = slurp(scratch.file("rebuilt.dat"));
    EXPECT_EQ(expected.size(), source.size() * vx::kGridRecordSize);
    const std::string shipped = slurp(tablePath(level));
    // A length mismatch is reported first with the command that regenerates the table, since a
    // per-record comparison would be meaningless.
    ASSERT_EQ(shipped.size(), expected.size()) << "regenerate with gridtool convert data/grids data";
    // Name the first record that differs rather than dumping bytes.
    const auto table = readTable(level);
    // Compares cells record by record and names the source heading of the first mismatch before
    // the whole-file comparison below.
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(table[i].cells, source[i].cells) << "record " << i + 1 << " (" << source[i].heading << ")";
    EXPECT_TRUE(shipped == expected);
}

TEST_P(LevelTable, EveryGridUsesTheLevelsNumberOfMotifs) {
    const auto [level, motifs] = GetParam();
    const auto table = readTable(level);
    for (size_t i = 0; i < table.size(); ++i) {
        // The number of distinct values in a grid must equal the level's motif count; a grid
        // missing a motif fails as surely as one with an extra motif.
        const std::set<int16_t> used(table[i].cells.begin(), table[i].cells.end());
        EXPECT_EQ(static_cast<int>(used.size()), motifs) << "record " << i + 1 << show(table[i].cells);
    }
}

TEST_P(LevelTable, NoTwoGridsAreTheSameUpToTurnsAndMirrors) {
    const int level = GetParam().level;
    const auto table = readTable(level);
    std::map<Cells, size_t> seen;
    for (size_t i = 0; i < table.size(); ++i) {
        // emplace keeps the first entry on a clash, so at->second is the 1-based number of the
        // earlier record with the same key.
        const auto [at, fresh] = seen.emplace(symmetryKey(table[i].cells), i + 1);
        EXPECT_TRUE(fresh) << "records " << at->second << " and " << i + 1 << " are alike" << show(table[i].cells);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTable,
                         ::testing::Values(LevelCase{1, 2}, LevelCase{2, 3}, LevelCase{3, 4}, LevelCase{4, 4}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Compares exact grids across levels, not grids up to symmetry.
TEST(LevelTables, NoGridIsShippedInTwoTables) {
    std::map<Cells, int> seen; // grid -> first level that ships it
    for (int level = 1; level <= 4; ++level) {
        std::set<Cells> mine; // repeats within a level are the test above's business
        // Deduplicating within a level first means a grid repeated inside one table is reported
        // once here, by the level check above, and not as a cross-level clash.
        for (const auto& rec : readTable(level)) mine.insert(rec.cells);
        for (const auto& cells : mine) {
            const auto [at, fresh] = seen.emplace(cells, level);
            EXPECT_TRUE(fresh) << "levels " << at->second << " and " << level << show(cells);
        }
    }
}

#ifdef VORNIX_HAVE_GRIDSOURCE

namespace g = vx::grids;

// Runs the generator twice and compares grids and rules, so any nondeterminism in generation fails
// here. Then requires the formatted output for each level to equal the committed source file.
TEST(GridGenerator, GivesTheSameGridsOnEveryRunAndThoseAreTheCommittedSources) {
    const auto first = g::generateAll();
    const auto second = g::generateAll();
    for (int level = 1; level <= g::kLevels; ++level) {
        const auto& a = first[level - 1];
        const auto& b = second[level - 1];
        ASSERT_EQ(a.size(), b.size()) << "level " << level;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].grid, b[i].grid) << "level " << level << " grid " << i + 1;
            EXPECT_EQ(a[i].rule, b[i].rule) << "level " << level << " grid " << i + 1;
        }
        const auto committed = slurp(kRoot / "data" / "grids" / g::sourceFileName(level));
        EXPECT_TRUE(g::formatSource(level, a) == committed)
            << "data/grids/" << g::sourceFileName(level) << " is not the generator's output; run gridtool generate";
    }
}

TEST(GridSourceText, FormattedGridsReadBackUnchanged) {
    const auto levels = g::generateAll();
    std::vector<g::Entry> back;
    std::string error;
    // Round-trips level 3 (index 2) through formatSource and parseSource; every grid and its rule
    // must come back unchanged.
    ASSERT_TRUE(g::parseSource(g::formatSource(3, levels[2]), back, error)) << error;
    ASSERT_EQ(back.size(), levels[2].size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].grid, levels[2][i].grid);
        EXPECT_EQ(back[i].rule, levels[2][i].rule);
    }
}

struct BadSource {
    const char* what;
    const char* text;
    const char* error; // start of the expected message
};
void PrintTo(const BadSource& c, std::ostream* os) { *os << c.what; }

class GridSourceErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(GridSourceErrors, AreRefusedWithTheLine) {
    std::vector<g::Entry> out;
    std::string error;
    EXPECT_FALSE(g::parseSource(GetParam().text, out, error));
    // rfind with position 0 is a starts-with test, so only the leading part of the message,
    // including its line number, is pinned down.
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << "got: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridSourceErrors,
    ::testing::Values(
        BadSource{"NoHeading", "SSSAAA\nSSSAAA\nSSSAAA\nSSSAAA\nSSSAAA\nSSSAAA\n", "line 1: grid without a heading"},
        BadSource{"SecondGridWithoutHeading",
                  "# a\nSSSSSS\nSSSSSS\nSSSSSS\nAAAAAA\nAAAAAA\nAAAAAA\nSSSSSS\n", "line 8: grid without a heading"},
        BadSource{"ShortRow", "# a\nSSSAAA\nSSSAA\n", "line 3: row 'SSSAA' has 5 letters"},
        BadSource{"LongRow", "# a\nSSSAAAA\n", "line 2: row 'SSSAAAA' has 7 letters"},
        BadSource{"UnknownLetter", "# a\nSSSAAA\nSSXAAA\n", "line 3: unknown motif letter 'X'"},
        BadSource{"LowerCase", "# a\nsssaaa\n", "line 2: unknown motif letter 's'"},
        BadSource{"CutByBlankLine", "# a\nSSSAAA\nSSSAAA\n\nSSSAAA\n", "line 4: grid has 2 rows"},
        BadSource{"CutAtEnd", "# a\nSSSAAA\nSSSAAA\nSSSAAA\n", "line 4: grid has 3 rows at the end"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GridSourceText, KeepsTheLastCommentAsTheRuleAndToleratesCarriageReturns) {
    std::vector<g::Entry> out;
    std::string error;
    // The file note is followed by a blank line and then a second comment, so only the last
    // comment before the grid becomes the rule. The \r endings and trailing spaces on the last row
    // must be ignored.
    ASSERT_TRUE(g::parseSource("# file notes\n\n# halves: left S, right A\r\n"
                               "SSSAAA\r\nSSSAAA\nSSSAAA\nSSSAAA\nSSSAAA\nSSSAAA  \n",
                               out, error))
        << error;
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rule, "halves: left S, right A");
    // Row 0 is "SSSAAA", so cell 2 is S (0) and cell 3 is A (1); cell 35 is the last A of the
    // sixth row.
    EXPECT_EQ(out[0].grid[2], 0);
    EXPECT_EQ(out[0].grid[3], 1);
    EXPECT_EQ(out[0].grid[35], 1);
}

TEST(GridSymmetry, CanonicalFormIsSharedByAllEightImages) {
    // Cells 1, 6 and 14 hold three different values in no symmetric arrangement, so the eight
    // images differ.
    g::Grid grid{};
    grid[1] = 1;
    grid[6] = 2;
    grid[14] = 3;
    std::set<g::Grid> images;
    for (int t = 0; t < 8; ++t) {
        images.insert(g::transform(grid, t));
        EXPECT_EQ(g::canonical(g::transform(grid, t)), g::canonical(grid)) << "symmetry " << t;
    }
    EXPECT_EQ(images.size(), 8u);
}

// Three grids of skulls: `a` plain, `b` with an atom in the last cell, `c` with one in the first.
TEST(HintsNeeded, CountsTheCellsThatSingleAGridOut) {
    g::Grid a{}, b{}, c{};
    b[35] = 1;
    c[0] = 1;
    const std::vector<g::Grid> universe = {a, b, c};
    EXPECT_EQ(g::hintsNeeded(a, universe), 2); // must see both cells that tell it from b and c
    EXPECT_EQ(g::hintsNeeded(b, universe), 1); // the atom in the last cell gives it away
    EXPECT_EQ(g::hintsNeeded(c, universe), 1);
    // An empty universe leaves nothing to distinguish the target from.
    EXPECT_EQ(g::hintsNeeded(a, {}), 0);          // alone, nothing to tell apart
    EXPECT_EQ(g::hintsNeeded(b, {a}), 1);         // a target outside the list still counts
    EXPECT_EQ(g::hintsNeededAll({a, b, c}, universe), (std::vector<int>{2, 1, 1}));
}

TEST(GridTableWriter, ReplacesAnOldTableWithOneUnplayedRecordPerGrid) {
    const vx::test::TempDir dir;
    const std::string path = dir.file("Level1.dat");
    // The stale 100 bytes must be replaced rather than appended to, which the two-record length
    // check below confirms.
    dir.write("Level1.dat", std::vector<uint8_t>(100, 'x')); // a stale table
    g::Entry e;
    // Cell k holds k % 4, so in the second record cell 5 is 1 and cell 35 is 3.
    for (int k = 0; k < g::kCells; ++k) e.grid[k] = static_cast<uint8_t>(k % 4);
    ASSERT_TRUE(g::writeTable(path, {e, e}));
    const std::string bytes = slurp(path);
    ASSERT_EQ(bytes.size(), 2u * vx::kGridRecordSize);
    const auto rec = vx::GridRecord::decode(reinterpret_cast<const uint8_t*>(bytes.data() + vx::kGridRecordSize));
    EXPECT_EQ(rec.mark, 0);
    EXPECT_EQ(rec.cells[5], 1);
    EXPECT_EQ(rec.cells[35], 3);
}

#else

// When the generator header is absent, this test fails instead of silently skipping the generator
// tests.
TEST(GridGenerator, IsLinkedIntoTheTests) {
    FAIL() << "link the gridsource library to logic_tests (tests/CMakeLists.txt) so that the generator's "
              "determinism and the source parser are tested";
}

#endif

} // namespace
