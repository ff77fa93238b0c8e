// The file layer in a hostile data directory: missing, read-only, full, a directory where a table
// should be, a name the system would cut short. Every operation either does its whole work or
// fails and leaves every file as it was; nothing crashes.
#include "logic/files/ConfigRecord.h"
#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"
#include "FaultConditions.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace vx;
namespace fs = std::filesystem;
using vx::test::DiskFull;
using vx::test::modeBitsBite;
using vx::test::OrdinaryUser;
using vx::test::Snapshot;
using vx::test::snapshot;

namespace {

// A grid table of one record per mark; record r holds the cycle of motifs from r.
std::vector<uint8_t> gridTable(const std::vector<int16_t>& marks) {
    return test::gridTableOfMarks(marks, test::cycling);
}

// A score table of Kim's entries.
std::vector<uint8_t> scoreTable(const std::vector<int16_t>& scores) {
    std::vector<ScoreRecord> entries;
    for (int16_t s : scores) entries.push_back(ScoreRecord::entry(s, "Kim"));
    return test::scoreTable(entries);
}

// The operations of the game on the data and start directories, each answering whether it did
// its work.
enum class Op { Load, Append, Check, Write, Show, ReadConfig, WriteConfig };
const char* opName(Op op) {
    switch (op) {
    case Op::Load: return "level load";
    case Op::Append: return "append";
    case Op::Check: return "CheckTopTen";
    case Op::Write: return "WriteScore";
    case Op::Show: return "ShowScores";
    case Op::ReadConfig: return "configuration read";
    case Op::WriteConfig: return "configuration save";
    }
    return "";
}

bool run(Op op, const std::string& dataPath) {
    GridRecord grid;
    ScoreBuffers buffers{};
    ConfigBytes config{};
    switch (op) {
    case Op::Load: return loadGridFile(dataPath + "Level1.dat", grid).ok;
    case Op::Append: return appendGridFile(dataPath + "Level1.dat", test::cycling(), grid) == TableAppend::Appended;
    case Op::Check: {
        const TopTenCheck c = CheckTopTen(dataPath, 1, 120, buffers);
        if (c.failed) {
            EXPECT_EQ(c.answer, 1) << "a failed check still answers 1";
        }
        return !c.failed;
    }
    case Op::Write: {
        // The name window's Save after a check that saw the table as it is now.
        TopTenCheck check{1, false};
        // (Read only when it is a file: opening a pipe under the table's name would wait.)
        const std::string file = dataPath + "Pts1.Dat";
        std::error_code ec;
        test::Bytes table = fs::is_regular_file(file, ec) ? test::readBytes(file) : test::Bytes{};
        table.resize(kTopTenSize * kScoreRecordSize, 0); // entries past the end read as zeros
        const std::vector<ScoreRecord> seen = test::scoreEntries(table);
        std::copy(seen.begin(), seen.end(), check.seen.begin());
        return WriteScore(dataPath, 1, check, 120, "Kim", buffers) == SaveOutcome::Stored;
    }
    case Op::Show: return ShowScores(dataPath, 1, buffers).size() == 10;
    case Op::ReadConfig: return readConfigFile(dataPath + "Config.Dat", config);
    case Op::WriteConfig: {
        makeConfig(dataPath, "1", Lang::English).encode(config.data());
        return writeConfigFile(dataPath + "Config.Dat", config);
    }
    }
    return false;
}

constexpr Op kAllOps[] = {Op::Load, Op::Append, Op::Check, Op::Write, Op::Show, Op::ReadConfig, Op::WriteConfig};

class HostileDirectory : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string data() const { return dir.path() + "data/"; }

    // The data (and start) directory of the cases: a level table whose two grids are played and
    // whose third is cut short, so a load must complete it; an empty score table; an empty
    // "Config.Dat".
    void fillData() {
        fs::create_directory(data());
        auto bytes = gridTable({255, 255, 0});
        bytes.resize(2 * kGridRecordSize + 40);
        writeFile("Level1.dat", bytes);
        writeFile("Pts1.Dat", {});
        writeFile("Config.Dat", {});
    }
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) { test::writeBytes(data() + name, bytes); }
    void TearDown() override {
        std::error_code ec;
        for (auto& p : fs::recursive_directory_iterator(dir.path(), ec))
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }

    // Runs every operation in turn; each must give `works(op)`, and one that fails must leave
    // the directory exactly as it was. `during` wraps each operation (a full disk, say).
    void expectEach(const std::string& dataPath, const std::function<bool(Op)>& works,
                    const std::function<bool(Op, const std::function<bool()>&)>& during = {}) {
        for (Op op : kAllOps) {
            SCOPED_TRACE(opName(op));
            const Snapshot before = snapshot(dir.path());
            const auto operation = [&] { return run(op, dataPath); };
            const bool ok = during ? during(op, operation) : operation();
            const Snapshot after = snapshot(dir.path());
            EXPECT_EQ(ok, works(op));
            if (!ok) {
                EXPECT_EQ(after, before) << "a failed operation changed the files";
            }
        }
    }
};

} // namespace

TEST_F(HostileDirectory, DataDirectoryThatDoesNotExist) {
    expectEach(dir.path() + "nowhere/", [](Op) { return false; });
    EXPECT_FALSE(fs::exists(dir.path() + "nowhere"));
}

TEST_F(HostileDirectory, NamesTakenByDirectories) {
    fs::create_directory(data());
    for (const char* name : {"Level1.dat", "Pts1.Dat", "Config.Dat"}) fs::create_directory(data() + name);
    expectEach(data(), [](Op) { return false; });
}

TEST_F(HostileDirectory, NamesTakenByPipesNeitherBlockNorFail) {
    // Nobody writes into these pipes: an open or a read that waited for a writer would hang.
    fs::create_directory(data());
    for (const char* name : {"Level1.dat", "Pts1.Dat", "Config.Dat"})
        ASSERT_EQ(::mkfifo((data() + name).c_str(), 0644), 0);
    expectEach(data(), [](Op) { return false; });
}

TEST_F(HostileDirectory, PathWithAZeroByteNamesNoFile) {
    // A data path field padded with zeros instead of blanks: cut at the zero, the name would be
    // "data/Lev" here, another file of the directory.
    fillData();
    writeFile("Lev", {1, 2, 3});
    expectEach(data() + "Lev" + std::string(3, '\0'), [](Op) { return false; });
}

TEST_F(HostileDirectory, ReadOnlyDirectoryWithoutTables) {
    fs::create_directory(data());
    ::chmod(data().c_str(), 0555);
    const OrdinaryUser user;
    if (!modeBitsBite()) GTEST_SKIP() << "mode bits do not stop this process (root without capset)";
    expectEach(data(), [](Op) { return false; });
    EXPECT_TRUE(fs::is_empty(data())) << "no table may be created in a read-only directory";
}

TEST_F(HostileDirectory, ReadOnlyTables) {
    fillData();
    for (const char* name : {"Level1.dat", "Pts1.Dat", "Config.Dat"}) ::chmod((data() + name).c_str(), 0444);
    const OrdinaryUser user;
    if (!modeBitsBite()) GTEST_SKIP() << "mode bits do not stop this process (root without capset)";
    // Opened for reading and writing, a read-only table cannot be opened at all.
    expectEach(data(), [](Op) { return false; });
}

TEST_F(HostileDirectory, ReadOnlyDirectoryStillPlaysItsTables) {
    fillData();
    ::chmod(data().c_str(), 0555);
    const OrdinaryUser user;
    if (!modeBitsBite()) GTEST_SKIP() << "mode bits do not stop this process (root without capset)";
    // The tables themselves stay writable: marks, appends and entries go in as usual.
    expectEach(data(), [](Op) { return true; });
}

TEST_F(HostileDirectory, FullDisk) {
    fillData();
    // The disk fills up to the end of the file each operation works on: nothing may grow.
    const auto full = [this](Op op, const std::function<bool()>& operation) {
        const char* file = op == Op::Load || op == Op::Append                ? "Level1.dat"
                           : op == Op::ReadConfig || op == Op::WriteConfig ? "Config.Dat"
                                                                             : "Pts1.Dat";
        const DiskFull limit(fs::file_size(data() + file));
        return operation();
    };
    // Everything that would grow a file fails untouched: completing the cut-short grid, the
    // append, the ten blank entries, an entry in the empty table, the first configuration save.
    // Reading still works.
    expectEach(data(), [](Op op) { return op == Op::Show || op == Op::ReadConfig; }, full);
}

TEST_F(HostileDirectory, FullDiskStillRewritesInPlace) {
    fs::create_directory(data());
    writeFile("Level1.dat", gridTable({255, 0, 0}));
    writeFile("Pts1.Dat", scoreTable({300, 200, 100, 0, 0, 0, 0, 0, 0, 0}));
    const DiskFull full(3 * kGridRecordSize);
    GridRecord grid;
    const GridLoad load = loadGridFile(data() + "Level1.dat", grid);
    EXPECT_TRUE(load.ok);
    EXPECT_EQ(load.k, 2);
    ScoreBuffers buffers{};
    const TopTenCheck check = CheckTopTen(data(), 1, 250, buffers);
    EXPECT_EQ(check.answer, 2);
    EXPECT_EQ(WriteScore(data(), 1, check, 250, "Noor", buffers), SaveOutcome::Stored);
    const std::vector<std::string> lines = ShowScores(data(), 1, buffers);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "00250   Noor                ");
    EXPECT_EQ(dir.read("data/Pts1.Dat").size(), 10u * kScoreRecordSize);
}

TEST_F(HostileDirectory, FullDiskDuringAResetTouchesNoRecord) {
    // Every grid of the table played, the last one short of the high byte of its mark (which
    // still reads 255): the reset writes the whole table back, completing that grid. When the
    // disk cannot take the one missing byte, the marks already in the file stay as they were,
    // so the next game finds the same table.
    fs::create_directory(data());
    auto bytes = gridTable({255, 255, 255});
    bytes.pop_back();
    writeFile("Level1.dat", bytes);
    const std::vector<uint8_t> before = dir.read("data/Level1.dat");
    {
        const DiskFull full(before.size());
        GridRecord grid;
        EXPECT_FALSE(loadGridFile(data() + "Level1.dat", grid).ok);
    }
    EXPECT_EQ(dir.read("data/Level1.dat"), before) << "the marks were reset though the load failed";
    GridRecord grid;
    const GridLoad retry = loadGridFile(data() + "Level1.dat", grid);
    EXPECT_TRUE(retry.ok);
    EXPECT_EQ(retry.k, 1);
}

TEST_F(HostileDirectory, FullDiskHalfwayThroughTheBlankTopTenLeavesNoEntry) {
    // A fresh top ten is ten blank entries: a disk that fills after five of them must not leave
    // a table of five, which every later check would read as short.
    fs::create_directory(data());
    writeFile("Pts1.Dat", {});
    ScoreBuffers buffers{};
    {
        const DiskFull full(5 * kScoreRecordSize);
        EXPECT_TRUE(CheckTopTen(data(), 1, 120, buffers).failed);
    }
    EXPECT_EQ(dir.read("data/Pts1.Dat").size(), 0u);
    EXPECT_EQ(CheckTopTen(data(), 1, 120, buffers).answer, 1);
    EXPECT_EQ(dir.read("data/Pts1.Dat").size(), 10u * kScoreRecordSize);
}
