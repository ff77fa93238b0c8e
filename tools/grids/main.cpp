// gridtool: the level grid workshop.
//   gridtool generate <outdir>          writes level1.txt ... level4.txt (same output every run)
//   gridtool convert <srcdir> <outdir>  writes Level1.dat ... Level4.dat from the sources
//   gridtool stats <srcdir> [--grids]   hints an ideal player needs, per level (Markdown)
#include "GridSource.h"

#include "logic/files/GridTable.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using namespace vx::grids;

namespace {

// Prints the command summary to standard error and answers 2, which keeps bad arguments apart from
// the 1 that file and parse failures return.
int usage() {
    std::cerr << "usage: gridtool generate <outdir>\n"
                 "       gridtool convert <srcdir> <outdir>\n"
                 "       gridtool stats <srcdir> [--grids]\n";
    return 2;
}

// Reads the whole source into memory in binary mode before parsing it. On any failure it prints
// the reason, prefixed with the path, and answers false. Callers then drop `entries`, which may
// hold the blocks parsed before the error.
bool readLevel(const fs::path& dir, int level, std::vector<Entry>& entries) {
    const fs::path path = dir / sourceFileName(level);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "gridtool: cannot read " << path << "\n";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!parseSource(ss.str(), entries, error)) {
        std::cerr << path.string() << ": " << error << "\n";
        return false;
    }
    return true;
}

int generate(const fs::path& outdir) {
    std::error_code ec;
    // A failure here is not reported directly; it surfaces when the ofstream below cannot open its
    // file.
    fs::create_directories(outdir, ec);
    const auto levels = generateAll();
    for (int level = 1; level <= kLevels; ++level) {
        const fs::path path = outdir / sourceFileName(level);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Writing to a stream that failed to open sets its failbit, so the single check after the
        // write catches both open and write failures.
        out << formatSource(level, levels[level - 1]);
        if (!out) {
            std::cerr << "gridtool: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << ": " << levels[level - 1].size() << " grids\n";
    }
    return 0;
}

int convert(const fs::path& srcdir, const fs::path& outdir) {
    std::error_code ec;
    fs::create_directories(outdir, ec);
    for (int level = 1; level <= kLevels; ++level) {
        std::vector<Entry> entries;
        if (!readLevel(srcdir, level, entries)) return 1;
        // Tables take the game's own file names, while sources use sourceFileName, so the two
        // directories use different naming schemes.
        const fs::path path = outdir / vx::gridFileName(level);
        if (!writeTable(path.string(), entries)) {
            std::cerr << "gridtool: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << ": " << entries.size() << " records of " << vx::kGridRecordSize << " bytes\n";
    }
    return 0;
}

// Works on twice the median so halves stay exact in integers. For {2,3,5,7}, twice is 3+5=8 and
// the result is "4". For {2,3,4,7}, twice is 7 and the result is "3.5". An empty list gives "-".
std::string median(std::vector<int> v) {
    if (v.empty()) return "-";
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const int twice = n % 2 ? 2 * v[n / 2] : v[n / 2 - 1] + v[n / 2];
    return twice % 2 ? std::to_string(twice / 2) + ".5" : std::to_string(twice / 2);
}

int stats(const fs::path& srcdir, bool perGrid) {
    for (int level = 1; level <= kLevels; ++level) {
        std::vector<Entry> entries;
        if (!readLevel(srcdir, level, entries)) return 1;
        // Shipped grids are scored against every grid the level's rules can make, including their
        // rotations and mirrors.
        const auto universe = levelUniverse(level);
        std::vector<Grid> targets;
        for (const auto& e : entries) targets.push_back(e.grid);
        const auto hints = hintsNeededAll(targets, universe);

        // Per family: the rule name before the colon.
        std::map<std::string, std::vector<int>> byFamily;
        std::map<int, int> histogram;
        for (size_t i = 0; i < entries.size(); ++i) {
            // The family key is the rule text before its first colon. With no colon, find returns
            // npos and the whole rule becomes the key.
            byFamily[entries[i].rule.substr(0, entries[i].rule.find(':'))].push_back(hints[i]);
            ++histogram[hints[i]];
        }
        std::cout << "### Level " << level << "\n\n"
                  << entries.size() << " grids, " << universe.size() << " grids the rules can make; median "
                  << median(hints) << " hints.\n\n";
        std::cout << "| hints |";
        // std::map yields hint counts in ascending order, so the table's columns run from fewest
        // to most hints.
        for (const auto& [h, n] : histogram) std::cout << " " << h << " |";
        std::cout << "\n|---|";
        for (size_t i = 0; i < histogram.size(); ++i) std::cout << "---|";
        std::cout << "\n| grids |";
        for (const auto& [h, n] : histogram) std::cout << " " << n << " |";
        std::cout << "\n\n| family | grids | median hints | fewest | most |\n|---|---|---|---|---|\n";
        // Each family list received at least one value above, so min_element and max_element
        // always point at an element.
        for (const auto& [name, hs] : byFamily)
            std::cout << "| " << name << " | " << hs.size() << " | " << median(hs) << " | "
                      << *std::min_element(hs.begin(), hs.end()) << " | " << *std::max_element(hs.begin(), hs.end())
                      << " |\n";
        std::cout << "\n";
        if (perGrid)
            for (size_t i = 0; i < entries.size(); ++i)
                std::cout << "  " << level << "." << i + 1 << "  " << hints[i] << "  " << entries[i].rule << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    // Argument counts must match exactly; any extra or missing argument falls through to usage.
    if (cmd == "generate" && argc == 3) return generate(argv[2]);
    if (cmd == "convert" && argc == 4) return convert(argv[2], argv[3]);
    // `--grids` is accepted only as the fourth argument and turns on the per-grid listing.
    if (cmd == "stats" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "--grids")))
        return stats(argv[2], argc == 4);
    return usage();
}
