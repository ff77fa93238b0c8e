// Every crash state of every table operation: each workload runs once on the explorer's disk,
// which logs each call under the record layer; then a crash is put at each point of that log,
// as a process crash and as a power cut, and the game's readers run on what is left. Each table
// must read as the result of whole operations, keep everything acknowledged, and play on.
#include "CrashExplorer.h"

#include "logic/files/ConfigRecord.h"
#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace vx;
using namespace vx::test;

namespace {

const std::string kGrids = "Level1.dat";
const std::string kScores = "Pts1.Dat";
const std::string kConfig = std::string(kConfigFileName);

// The game's operations, each acknowledged as the game acknowledges it when it works.
TopTenCheck checkTopTen(Recording& r, int16_t total) {
    ScoreBuffers buffers{};
    const TopTenCheck check = CheckTopTen(kCrashData, 1, total, buffers);
    EXPECT_FALSE(check.failed);
    // The name window opens on the rank found: the table it was found in counts as there.
    r.acknowledge("the top-ten check of " + std::to_string(total));
    return check;
}

void saveName(Recording& r, const TopTenCheck& check, int16_t total, const std::string& name) {
    ScoreBuffers buffers{};
    const SaveOutcome saved = WriteScore(kCrashData, 1, check, total, name, buffers);
    EXPECT_EQ(saved, SaveOutcome::Stored) << name;
    if (saved == SaveOutcome::Stored) r.acknowledge(name + "'s score saved");
}

void showScores(Recording& r) {
    ScoreBuffers buffers{};
    EXPECT_EQ(ShowScores(kCrashData, 1, buffers).size(), size_t{kTopTenSize});
    r.acknowledge("the top ten shown");
}

void chooseGrid(Recording& r) {
    GridRecord grid;
    const GridLoad load = loadGridFile(kCrashData + kGrids, grid);
    EXPECT_TRUE(load.ok);
    if (load.ok) r.acknowledge("playing pattern " + std::to_string(load.k));
}

void append(Recording& r, TableAppend expected, int first = 0) {
    GridRecord grid;
    const TableAppend done = appendGridFile(kCrashData + kGrids, cycling(first), grid);
    EXPECT_EQ(done, expected);
    if (done == expected) r.acknowledge(done == TableAppend::Appended ? "grid appended" : "level full, refused");
}

void saveOptions(Recording& r, const char* tile) {
    ConfigBytes bytes{};
    makeConfig("/home/kim/vornix", tile, Lang::French).encode(bytes.data());
    EXPECT_TRUE(writeConfigFile(kCrashData + kConfig, bytes));
    r.acknowledge(std::string("options saved, tile ") + tile);
}

// Ten entries of 1000, 900 ... 100.
Bytes fullTopTen() {
    std::vector<ScoreRecord> entries;
    const char* names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Flo", "Gus", "Hal", "Ida", "Jo"};
    for (int r = 0; r < kTopTenSize; ++r) entries.push_back(ScoreRecord::entry(static_cast<int16_t>(1000 - 100 * r), names[r]));
    return scoreTable(entries);
}

Bytes gridsOfMarks(std::vector<int16_t> marks) { return gridTableOfMarks(marks, cycling); }

std::vector<Workload> workloads() {
    std::vector<Workload> all;
    const std::map<std::string, int> scores{{kScores, kScoreRecordSize}};
    const std::map<std::string, int> grids{{kGrids, kGridRecordSize}};

    all.push_back({"a first top ten", {}, scores, [](Recording& r) {
                       const TopTenCheck check = checkTopTen(r, 120);
                       saveName(r, check, 120, "Ann");
                       showScores(r);
                   }});
    for (int rank = 1; rank <= kTopTenSize; ++rank) {
        const auto total = static_cast<int16_t>(1000 - 100 * (rank - 1) + 50);
        all.push_back({"a save at rank " + std::to_string(rank), {{kScores, fullTopTen()}}, scores,
                       [total](Recording& r) {
                           const TopTenCheck check = checkTopTen(r, total);
                           saveName(r, check, total, "Zoë Kowalczyk-Ferreira");
                       }});
    }
    // Record 7 of 74 bytes spans the sectors' boundary at 512; the last grid is cut short.
    all.push_back({"choosing a grid", {{kGrids, gridsOfMarks({255, 255, 255, 255, 255, 255, 0, 0})}}, grids,
                   [](Recording& r) {
                       chooseGrid(r);
                       chooseGrid(r);
                   }});
    Bytes shortLast = gridsOfMarks({255, 255, 255, 0});
    shortLast.resize(3 * kGridRecordSize + 40);
    all.push_back({"choosing a grid cut short", {{kGrids, shortLast}}, grids, [](Recording& r) { chooseGrid(r); }});
    all.push_back({"the reset when every grid is played", {{kGrids, gridsOfMarks(std::vector<int16_t>(20, 255))}}, grids,
                   [](Recording& r) {
                       chooseGrid(r);
                       chooseGrid(r);
                   }});
    all.push_back({"an append", {{kGrids, gridsOfMarks({255, 0, 0, 0, 0, 0})}}, grids, [](Recording& r) {
                       append(r, TableAppend::Appended, 1);
                       append(r, TableAppend::Appended, 2);
                   }});
    all.push_back({"an append to a new table", {}, grids, [](Recording& r) { append(r, TableAppend::Appended); }});
    all.push_back({"an append to a full level", {{kGrids, Bytes(size_t{32767} * kGridRecordSize, 0)}}, grids,
                   [](Recording& r) { append(r, TableAppend::Full); }});
    all.push_back({"an options save", {}, {{kConfig, kConfigRecordSize}}, [](Recording& r) {
                       saveOptions(r, "2");
                       saveOptions(r, "4");
                   }});
    // Two copies on one folder. Each of copy 1's operations runs the moment copy 0 lets go of
    // the table's lock, before copy 0 goes on: copy 1 sees, shows and builds on what copy 0 has
    // just written.
    all.push_back({"two copies interleaved", {{kScores, fullTopTen()}, {kGrids, gridsOfMarks({255, 0, 0})}},
                   {{kScores, kScoreRecordSize}, {kGrids, kGridRecordSize}}, [](Recording& r) {
                       const TopTenCheck first = checkTopTen(r, 950);
                       r.asCopy(1);
                       const TopTenCheck second = checkTopTen(r, 960);
                       r.whenReleased(kGrids, 0, [&r] { chooseGrid(r); });
                       append(r, TableAppend::Appended, 3);
                       r.asCopy(0);
                       r.whenReleased(kScores, 1, [&r, second] {
                           showScores(r);
                           saveName(r, second, 960, "Bob");
                       });
                       saveName(r, first, 950, "Ann");
                       showScores(r);
                       chooseGrid(r);
                   }});
    return all;
}

class CrashStates : public ::testing::TestWithParam<Workload> {};

TEST_P(CrashStates, EveryStateReadsAsWholeOperationsAndKeepsWhatWasAcknowledged) {
    const auto began = std::chrono::steady_clock::now();
    const Exploration found = explore(GetParam());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    EXPECT_EQ(found.failureCount, 0u) << "the recorded calls:\n" << found.log;
    for (const auto& f : found.failures) ADD_FAILURE() << f;
    // VORNIX_EXPLORER_LOG=1 prints each workload's recorded calls.
    if (std::getenv("VORNIX_EXPLORER_LOG")) std::printf("%s", found.log.c_str());
    // A workload whose log the explorer never cut would prove nothing.
    EXPECT_GT(found.points, 2u);
    std::printf("[ explorer ] %s: %zu crash points, %zu process-crash and %zu power-cut states, %zu distinct "
                "checked%s, %lld ms\n",
                GetParam().name.c_str(), found.points, found.processStates, found.powerStates, found.checked,
                found.reduced ? (", " + std::to_string(found.reduced) + " points reduced").c_str() : "",
                static_cast<long long>(ms.count()));
}

std::string workloadName(const ::testing::TestParamInfo<Workload>& info) {
    std::string n;
    for (char c : info.param.name) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Workloads, CrashStates, ::testing::ValuesIn(workloads()), workloadName);

} // namespace
