// What the syncs cost a save: each operation that stores something, timed in a folder on the disk
// (the current directory by default, or the folder given), once as the game makes it and once
// with every sync and folder sync taken out (the seam's calls do nothing), as before they were
// added. Prints the median and the slowest of each, in milliseconds.
//   bench_save [folder] [rounds]
#include "logic/files/ConfigRecord.h"
#include "logic/files/FileSystem.h"
#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"
#include "ForwardingFileSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The POSIX calls, but a sync does nothing.
class NoSync final : public vx::test::ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    // Returning 0 reports success, so save code that checks the result goes on as if the data had
    // reached the disk. Every other call still goes through to the wrapped file system.
    int sync(int) override { return 0; }
    int syncFolder(const std::string&) override { return 0; }
};

namespace fs = std::filesystem;

// One measured operation. prepare puts the folder back in the same state before each round, so
// every timed save starts from the same files. A save that returns false ends the program with
// exit code 1.
struct Case {
    const char* name;
    std::function<void(const std::string&)> prepare; // untimed
    std::function<bool(const std::string&)> save;    // timed
};

// File names are appended directly, so dir must end in a slash. A table that is already absent is
// simply not removed.
void removeTables(const std::string& dir) {
    for (const char* f : {"Pts1.Dat", "Level1.dat", "Config.Dat"}) fs::remove(dir + f);
}

// Lays count grid records end to end. Every cell of record r holds r % 4, and every record gets
// the same mark. For example, grids(120, 0) gives 120 * kGridRecordSize bytes with every mark 0.
std::vector<uint8_t> grids(int count, int16_t mark) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * vx::kGridRecordSize);
    for (int r = 0; r < count; ++r) {
        vx::GridRecord g;
        g.cells.fill(static_cast<int16_t>(r % 4));
        g.mark = mark;
        g.encode(bytes.data() + static_cast<size_t>(r) * vx::kGridRecordSize);
    }
    return bytes;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // Exits with 2, the same code as a failed mkdtemp in main; a short fwrite is not checked.
    if (!f) std::exit(2);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<Case> cases() {
    return {
        {"a name saved (rank 1 of a full top ten)",
         [](const std::string& d) {
             removeTables(d);
             vx::ScoreBuffers b{};
             // On a folder with no tables, this first check builds the table, as the second case
             // times. The loop then stores scores 100 to 109, so ten entries are in place before
             // the timed save.
             vx::CheckTopTen(d, 1, 100, b);
             for (int k = 0; k < 10; ++k) {
                 vx::TopTenCheck c = vx::CheckTopTen(d, 1, static_cast<int16_t>(100 + k), b);
                 vx::WriteScore(d, 1, c, static_cast<int16_t>(100 + k), "Kim", b);
             }
         },
         [](const std::string& d) {
             vx::ScoreBuffers b{};
             // 500 is above every prepared score (100 to 109), the placing the case name calls
             // rank 1. The round counts only if WriteScore reports Stored.
             const vx::TopTenCheck c = vx::CheckTopTen(d, 1, 500, b);
             return vx::WriteScore(d, 1, c, 500, "Noor", b) == vx::SaveOutcome::Stored;
         }},
        {"a first top ten (a new table of ten blanks)", removeTables,
         [](const std::string& d) {
             vx::ScoreBuffers b{};
             // prepare is removeTables itself, so every round times CheckTopTen building a new
             // table from nothing; only its failed flag is checked.
             return !vx::CheckTopTen(d, 1, 500, b).failed;
         }},
        {"a grid marked played (a level of 120)",
         [](const std::string& d) { writeFile(d + "Level1.dat", grids(120, 0)); },
         [](const std::string& d) {
             vx::GridRecord g;
             return vx::loadGridFile(d + "Level1.dat", g).ok;
         }},
        {"the reset of a level of 120",
         [](const std::string& d) { writeFile(d + "Level1.dat", grids(120, 255)); },
         [](const std::string& d) {
             // This is the same call as the case above. Only the prepared marks differ (255
             // instead of 0), which is what makes this the reset case.
             vx::GridRecord g;
             return vx::loadGridFile(d + "Level1.dat", g).ok;
         }},
        {"a grid appended (to a level of 120)",
         [](const std::string& d) { writeFile(d + "Level1.dat", grids(120, 0)); },
         [](const std::string& d) {
             vx::GridRecord g;
             // Appends the cells of a default-built record; anything but Appended counts as a
             // failure.
             return vx::appendGridFile(d + "Level1.dat", g.cells, g) == vx::TableAppend::Appended;
         }},
        {"the options saved (over a saved record)",
         [](const std::string& d) {
             vx::ConfigBytes c{};
             // A record is saved first so the timed write replaces an existing file. The timed
             // record differs only in its second field and its language.
             vx::makeConfig("/home/kim/vornix", "1", vx::Lang::English).encode(c.data());
             vx::writeConfigFile(d + "Config.Dat", c);
         },
         [](const std::string& d) {
             vx::ConfigBytes c{};
             vx::makeConfig("/home/kim/vornix", "2", vx::Lang::French).encode(c.data());
             return vx::writeConfigFile(d + "Config.Dat", c);
         }},
    };
}

} // namespace

int main(int argc, char** argv) {
    const std::string parent = argc > 1 ? argv[1] : ".";
    // With no arguments the folder is the current directory and there are 30 rounds per mode.
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 30;
    // mkdtemp fills in the XXXXXX inside tmpl itself, so tmpl names the created folder afterwards.
    // dir adds the slash that the cases' file names rely on.
    std::string tmpl = (fs::path(parent) / "vornix-bench-save-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 2;
    const std::string dir = tmpl + "/";
    // Wraps the file system in use before any setFileSystem call, so the no-sync mode differs from
    // the normal one only in its syncs.
    NoSync nosync(vx::fileSystem());
    std::printf("%-46s %21s %21s\n", "", "with syncs (ms)", "without (ms)");
    std::printf("%-46s %10s %10s %10s %10s\n", "operation", "median", "slowest", "median", "slowest");
    for (const Case& c : cases()) {
        double med[2], max[2];
        for (int mode = 0; mode < 2; ++mode) {
            vx::setFileSystem(mode == 0 ? nullptr : &nosync);
            std::vector<double> ms;
            for (int r = 0; r < rounds; ++r) {
                // prepare runs before t0, so its own writes are never part of the time.
                c.prepare(dir);
                const auto t0 = std::chrono::steady_clock::now();
                if (!c.save(dir)) {
                    std::fprintf(stderr, "%s failed\n", c.name);
                    return 1;
                }
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            // Restores the default after each mode, so the seam does not stay on nosync once a
            // case's timings are taken.
            vx::setFileSystem(nullptr);
            std::sort(ms.begin(), ms.end());
            // After sorting, the median is the upper middle value. With 30 rounds it is ms[15],
            // the 16th fastest, and back() is the slowest.
            med[mode] = ms[ms.size() / 2];
            max[mode] = ms.back();
        }
        std::printf("%-46s %10.2f %10.2f %10.2f %10.2f\n", c.name, med[0], max[0], med[1], max[1]);
    }
    // Removes the temporary folder and everything in it. The failure return above leaves it in
    // place.
    fs::remove_all(tmpl);
    return 0;
}
