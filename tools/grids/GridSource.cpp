// Source text, symmetries, the difficulty measure and the table writer.
#include "GridSource.h"

#include "logic/files/GridTable.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unordered_set>

namespace vx::grids {

char letterOf(int motif) {
    // Any value outside 0 to kMotifs - 1 prints as '?', which motifOf never accepts.
    return motif >= 0 && motif < kMotifs ? kLetters[motif] : '?';
}

int motifOf(char letter) {
    // The inverse of letterOf; any character not in kLetters gives -1.
    for (int m = 0; m < kMotifs; ++m)
        if (kLetters[m] == letter) return m;
    return -1;
}

std::string sourceFileName(int level) {
    // For example, level 3 gives "level3.txt".
    return "level" + std::to_string(level) + ".txt";
}

// ---- Source text ----------------------------------------------------------------------

namespace {

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

std::string trimLeft(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // Used only for heading text after '#', so rule names lose the space after the hash.
    return s.substr(i);
}

} // namespace

// Entries are appended to out as each block completes, and out is never cleared, so on failure the
// grids read before the bad line remain there.
bool parseSource(const std::string& text, std::vector<Entry>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    std::string heading;     // last comment since the previous block
    bool haveHeading = false;
    Entry current;
    int rowsRead = 0;        // rows of the block being read, 0 outside a block
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trimRight(raw);
        // Blank and '#' lines are allowed only between blocks; one inside a block fails the parse.
        if (line.empty() || line[0] == '#') {
            if (rowsRead > 0) return fail("grid has " + std::to_string(rowsRead) + " rows, expected 6");
            if (!line.empty()) {
                // Only the last comment before a block becomes its rule; earlier comments are
                // overwritten.
                heading = trimLeft(line.substr(1));
                haveHeading = true;
            }
            continue;
        }
        // haveHeading is cleared after every block, so each grid needs a comment of its own.
        if (rowsRead == 0 && !haveHeading) return fail("grid without a heading comment");
        // Leading spaces are not trimmed, so an indented row fails the length check or the letter
        // check.
        if (line.size() != kSide)
            return fail("row '" + line + "' has " + std::to_string(line.size()) + " letters, expected 6");
        for (int c = 0; c < kSide; ++c) {
            const int m = motifOf(line[c]);
            if (m < 0) return fail(std::string("unknown motif letter '") + line[c] + "'");
            // current is reused for every block; each block writes all 36 cells before the push,
            // so nothing from the previous grid remains.
            current.grid[rowsRead * kSide + c] = static_cast<uint8_t>(m);
        }
        if (++rowsRead == kSide) {
            current.rule = heading;
            out.push_back(current);
            rowsRead = 0;
            haveHeading = false;
        }
    }
    // A block cut short by the end of the file is an error, just like one cut short by a blank
    // line.
    if (rowsRead > 0) return fail("grid has " + std::to_string(rowsRead) + " rows at the end of the file, expected 6");
    return true;
}

std::string formatSource(int level, const std::vector<Entry>& entries) {
    static const char* const kAbout[kLevels] = {
        "two motifs, bold shapes",
        "three motifs: mirror symmetry, bands, diagonals, nested frames",
        "all four motifs: rotational symmetry, rings, repeated tiles, diagonal waves",
        "all four motifs, subtle rules: spirals, shifted repeats, overlays, twisted symmetry"};
    std::string s;
    // The output is what parseSource reads back: header comments, then a blank line, a '#' rule
    // line and six rows for each entry.
    s += "# Vornix level " + std::to_string(level) + " grids";
    if (level >= 1 && level <= kLevels) s += std::string(" - ") + kAbout[level - 1];
    s += ".\n# S skull, A atom, M mask, B barrel. Each grid is six rows of six letters under\n"
         "# a comment naming its rule. Made by 'gridtool generate'; see data/README.md.\n";
    for (const auto& e : entries) {
        s += "\n# " + e.rule + "\n";
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) s += letterOf(e.grid[r * kSide + c]);
            s += '\n';
        }
    }
    return s;
}

// ---- Geometry ---------------------------------------------------------------------------

Grid transform(const Grid& g, int t) {
    // For t from 4 up the cell is first mirrored left to right, then turned clockwise t & 3 times,
    // and its value is written where it lands; for example, t 1 sends (0, 0) to (0, 5).
    Grid out{};
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            int rr = r, cc = t >= 4 ? kSide - 1 - c : c;
            for (int q = 0; q < (t & 3); ++q) { // quarter turn clockwise
                const int nr = cc, nc = kSide - 1 - rr;
                rr = nr;
                cc = nc;
            }
            out[rr * kSide + cc] = g[r * kSide + c];
        }
    }
    return out;
}

Grid canonical(const Grid& g) {
    Grid best = g;
    // Keeps the smallest of the eight images under the array's ordering, so any two grids that
    // differ only by a rotation or mirror get one canonical form; t starts at 1 because transform
    // with t 0 leaves the grid unchanged, and best already holds g.
    for (int t = 1; t < 8; ++t) best = std::min(best, transform(g, t));
    return best;
}

int motifCount(const Grid& g) {
    bool seen[kMotifs] = {};
    int n = 0;
    // Values of kMotifs or above are ignored rather than counted.
    for (uint8_t v : g)
        if (v < kMotifs && !seen[v]) {
            seen[v] = true;
            ++n;
        }
    return n;
}

// ---- Difficulty -------------------------------------------------------------------------

std::vector<Grid> levelUniverse(int level) {
    // Builds every grid of the level's filtered families in all eight orientations, without
    // duplicates, so the universe does not depend on how a grid is turned.
    std::unordered_set<Grid, GridHash> seen;
    std::vector<Grid> all;
    for (const auto& family : levelFamilies(level))
        for (const auto& e : family.grids)
            for (int t = 0; t < 8; ++t) {
                const Grid g = transform(e.grid, t);
                if (seen.insert(g).second) all.push_back(g);
            }
    return all;
}

std::vector<int> hintsNeededAll(const std::vector<Grid>& targets, const std::vector<Grid>& universe) {
    // Distinct grids, column by column: vals[c][u] is cell c of grid u.
    std::unordered_set<Grid, GridHash> seen;
    // The targets join the pool, so each target is a candidate for itself and the candidate list
    // never runs empty.
    std::vector<Grid> pool;
    pool.reserve(universe.size() + targets.size());
    for (const auto& g : universe)
        if (seen.insert(g).second) pool.push_back(g);
    for (const auto& g : targets)
        if (seen.insert(g).second) pool.push_back(g);
    const size_t n = pool.size();
    std::vector<std::vector<uint8_t>> vals(kCells, std::vector<uint8_t>(n));
    // For the first hint the candidates are the whole pool, so counting each cell's motifs once
    // serves every target.
    std::array<std::array<size_t, kMotifs>, kCells> firstCounts{};
    for (size_t u = 0; u < n; ++u)
        for (int c = 0; c < kCells; ++c) {
            vals[c][u] = pool[u][c];
            if (pool[u][c] < kMotifs) ++firstCounts[c][pool[u][c]];
        }

    std::vector<int> result;
    result.reserve(targets.size());
    for (const auto& t : targets) {
        // With at most one distinct grid there is nothing to tell apart, so no hints are needed.
        if (n <= 1) { // nothing to tell apart
            result.push_back(0);
            continue;
        }
        bool revealed[kCells] = {};
        // First hint from the precomputed counts.
        int best = 0;
        // Greedily reveals the cell whose target motif is shared by the fewest grids; strict <
        // means ties go to the lower cell index.
        for (int c = 1; c < kCells; ++c)
            if (firstCounts[c][t[c]] < firstCounts[best][t[best]]) best = c;
        revealed[best] = true;
        int hints = 1;
        std::vector<uint32_t> cand;
        for (size_t u = 0; u < n; ++u)
            if (vals[best][u] == t[best]) cand.push_back(static_cast<uint32_t>(u));
        // The pool holds distinct grids, so any other candidate differs from the target at some
        // unrevealed cell; each round removes at least one, and the loop ends by 36 hints.
        while (cand.size() > 1) {
            // Starts above any possible count, so the first unrevealed cell is always taken before
            // better ones replace it.
            size_t bestCount = cand.size() + 1;
            for (int c = 0; c < kCells; ++c) {
                if (revealed[c]) continue;
                size_t count = 0;
                const uint8_t want = t[c];
                const uint8_t* col = vals[c].data();
                for (uint32_t u : cand) count += col[u] == want;
                if (count < bestCount) {
                    bestCount = count;
                    best = c;
                }
            }
            revealed[best] = true;
            ++hints;
            std::vector<uint32_t> next;
            // bestCount is exactly the number of candidates that survive this reveal.
            next.reserve(bestCount);
            for (uint32_t u : cand)
                if (vals[best][u] == t[best]) next.push_back(u);
            cand.swap(next);
        }
        result.push_back(hints);
    }
    return result;
}

int hintsNeeded(const Grid& target, const std::vector<Grid>& universe) {
    // Builds the pool for a single target; a caller with many targets saves work by using
    // hintsNeededAll.
    return hintsNeededAll({target}, universe).front();
}

// ---- Tables -------------------------------------------------------------------------------

bool writeTable(const std::string& path, const std::vector<Entry>& entries) {
    std::error_code ec;
    // std::filesystem::remove sets no error when the path does not exist, so only a real failure
    // to remove stops the write.
    std::filesystem::remove(path, ec);
    if (ec) return false;
    {
        // An empty level still leaves an (empty) table behind.
        RecordFile table(path, kGridRecordSize);
        // The table goes out of scope at the closing brace, so the file exists before the first
        // append even when there are no entries.
        if (!table.isOpen()) return false;
    }
    GridRecord buf;
    for (const auto& e : entries) {
        // Widens each motif into a 36-cell int16 record, one record per entry in order.
        std::array<int16_t, 36> cells{};
        for (int k = 0; k < kCells; ++k) cells[k] = e.grid[k];
        // Stops at the first append that fails; the records written before it stay in the file.
        if (appendGridFile(path, cells, buf) != TableAppend::Appended) return false;
    }
    return true;
}

} // namespace vx::grids
