// Grid sources for the level tables: the letter format of data/grids/*.txt, the families of
// rules that draw the grids, the deterministic choice of each level's grids, the difficulty
// measure, and the conversion to the game's Level1.dat ... Level4.dat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::grids {

constexpr int kSide = 6;
constexpr int kCells = kSide * kSide;
constexpr int kMotifs = 4;
constexpr int kLevels = 4;
// Grids each level ships; the game wants at least 100.
constexpr int kGridsPerLevel = 120;

// Motif per cell, row-major, cell 0 top-left; values 0..3 (skull, atom, mask, barrel).
using Grid = std::array<uint8_t, kCells>;

// The FNV-1a hash of a grid's cells, for sets of grids.
struct GridHash {
    size_t operator()(const Grid& g) const {
        uint64_t h = 1469598103934665603ull;
        for (uint8_t v : g) h = (h ^ v) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

// One letter per motif, in motif order.
constexpr char kLetters[kMotifs] = {'S', 'A', 'M', 'B'};
char letterOf(int motif);
// Motif of a letter (upper case only), or -1.
int motifOf(char letter);

// A grid with the rule that drew it, as its source block's heading reads.
struct Entry {
    Grid grid{};
    std::string rule;
};

// ---- Source text ----------------------------------------------------------------------

// Parses one level source: blocks of six lines of six letters, each headed by a '#' line.
// Blank lines are ignored. On a malformed file answers false and sets `error`
// ("line N: ..."); `out` then holds the blocks read so far.
bool parseSource(const std::string& text, std::vector<Entry>& out, std::string& error);
// The text parseSource reads back into the same entries.
std::string formatSource(int level, const std::vector<Entry>& entries);
// File names under a source directory / a table directory.
std::string sourceFileName(int level); // "level1.txt"

// ---- Geometry ---------------------------------------------------------------------------

// The 8 symmetries of the square: t = 0..3 rotations by t quarter turns, 4..7 the same
// after a left-right mirror.
Grid transform(const Grid& g, int t);
// The smallest of the 8 images (byte order): equal for grids that are the same up to symmetry.
Grid canonical(const Grid& g);
// Number of distinct motifs in a grid.
int motifCount(const Grid& g);

// ---- Families and levels ----------------------------------------------------------------

// A named family of rules and everything it can draw.
struct Family {
    std::string name;
    std::vector<Entry> grids;
};

// The families of a level (1..4) with every grid each can make, in a fixed order.
std::vector<Family> levelFamilies(int level);
// Motifs every grid of a level uses: 2, 3, 4, 4.
int motifsForLevel(int level);

// The shipped grids of all four levels, chosen from the families with a fixed seed:
// same result on every run. Index 0 is level 1.
std::array<std::vector<Entry>, kLevels> generateAll();

// ---- Difficulty -------------------------------------------------------------------------

// Every distinct grid a level's families can make, closed under the 8 symmetries
// (a player cannot tell which way up a rule was drawn).
std::vector<Grid> levelUniverse(int level);

// Hints an ideal player needs for `target`: a greedy count of cells whose motifs single the
// target out among `universe` (the target counts as a member whether listed or not).
// Each step reveals the cell that leaves the fewest grids agreeing.
int hintsNeeded(const Grid& target, const std::vector<Grid>& universe);

// As above for many targets against one universe, faster than calling hintsNeeded in a loop.
std::vector<int> hintsNeededAll(const std::vector<Grid>& targets, const std::vector<Grid>& universe);

// ---- Tables -------------------------------------------------------------------------------

// Writes a level's grid table at `path` (replacing any file there) with the game's record
// code: one 74-byte record per grid, every mark 0. Answers false on a file error.
bool writeTable(const std::string& path, const std::vector<Entry>& entries);

} // namespace vx::grids
