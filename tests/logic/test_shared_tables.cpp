// Two copies of the game sharing one data folder: each table operation holds its file for its
// whole read-and-write, and a name saved after the other copy changed the top ten loses nobody.
#include "Records.h"
#include "TempDir.h"

#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vx {
namespace {

using test::TempDir;

ScoreRecord e(int16_t score, const char* name) { return ScoreRecord::entry(score, name); }

// A top ten from its first entries; the rest are blank.
TopTenEntries top(std::initializer_list<ScoreRecord> first) { return test::topTen(first); }
using test::topTenBytes;

// A full top ten of Old's entries: 1000, 900, ... 100.
TopTenEntries tenOld() {
    TopTenEntries t;
    // Scores run from 1000 at i = 0 down to 100 at i = 9, all within int16.
    for (size_t i = 0; i < kTopTenSize; ++i) t[i] = ScoreRecord::entry(static_cast<int16_t>(1000 - 100 * i), "Old");
    return t;
}

// The lines of a table's list, without their trailing blanks.
std::vector<std::string> linesOf(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> out;
    for (const ScoreRecord& r : test::scoreEntries(bytes)) {
        std::string line = r.line();
        // Everything after the last non-blank character is erased, so a blank record's line
        // shrinks to "-10000".
        out.push_back(line.erase(line.find_last_not_of(' ') + 1));
    }
    return out;
}

// rank is where the total goes. displaced is the rank whose current entry is lost; in these cases,
// any entry between the two moves down one place.
struct PlaceCase {
    const char* what;
    TopTenEntries seen; // what this copy's check read
    TopTenEntries now;  // the table at Save
    int16_t total;
    Placement expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

class PlaceAfterCheck : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceAfterCheck, PlacesByTheTableAsItIsNow) {
    const PlaceCase& c = GetParam();
    const Placement p = placeAfterCheck(c.seen, c.now, c.total);
    EXPECT_EQ(p.rank, c.expected.rank);
    EXPECT_EQ(p.displaced, c.expected.displaced);
}

// Ann, Bob and Cy fill the first three ranks of the tables below. Dee, at 250, stands for an entry
// the other copy saved at rank 2.
const ScoreRecord ann = e(300, "Ann"), bob = e(200, "Bob"), cy = e(100, "Cy"), dee = e(250, "Dee");

// Trace of the third case: the check saw only blanks, and the table now has Other's 500 at rank 1.
// 600 beats it, so this copy takes rank 1, and Other moves down onto the blank at rank 2, which is
// the one lost.
INSTANTIATE_TEST_SUITE_P(
    Tables, PlaceAfterCheck,
    ::testing::Values(
        PlaceCase{"unchanged: the beaten entry goes, as with one copy", top({ann, bob, cy}), top({ann, bob, cy}), 250,
                  {2, 2}},
        PlaceCase{"unchanged: an equal score looks further down", top({ann, bob, cy}), top({ann, bob, cy}), 300, {2, 2}},
        PlaceCase{"the other copy took rank 1 with less: it moves down onto a blank", top({}), top({e(500, "Other")}),
                  600, {1, 2}},
        PlaceCase{"the other copy took rank 1 with more: the next blank", top({}), top({e(500, "Other")}), 400, {2, 2}},
        PlaceCase{"the other copy's entry moves onto the first entry this check saw", top({ann, bob, cy}),
                  top({ann, dee, cy}), 260, {2, 3}},
        PlaceCase{"below the other copy's entry the rule is the usual one", top({ann, bob, cy}), top({ann, dee, cy}),
                  150, {3, 3}},
        PlaceCase{"no longer enters: the other copy filled the table with better scores", top({}),
                  [] {
                      TopTenEntries t;
                      // Ten entries of 900 each, so 500 beats none of them.
                      t.fill(e(900, "Other"));
                      return t;
                  }(),
                  500, {0, 0}},
        PlaceCase{"no longer enters without losing the other copy's last entry",
                  tenOld(),
                  [] {
                      TopTenEntries t = tenOld();
                      t[9] = e(150, "Other");
                      return t;
                  }(),
                  160, {0, 0}}));

// Two copies check the same table one after the other, then both save: every entry stays.
TEST(SharedTopTen, BothCopiesEntriesAreStored) {
    const struct {
        const char* what;
        TopTenEntries before;
        int16_t first, second;
        SaveOutcome secondOutcome;
        std::vector<std::string> after; // the first lines of the list
    } cases[] = {
        {"a fresh table, the later save beats the earlier", top({}), 120, 300, SaveOutcome::Stored,
         {"00300   Second", "00120   First", "-10000"}},
        {"a fresh table, the later save below the earlier", top({}), 300, 120, SaveOutcome::Stored,
         {"00300   First", "00120   Second", "-10000"}},
        {"both beat the same entry", top({ann, bob, cy}), 260, 250, SaveOutcome::Stored,
         {"00300   Ann", "00260   First", "00250   Second", "-10000"}},
        {"one rank left, taken by the better score", tenOld(), 150, 120, SaveOutcome::NoLongerEnters, {"01000   Old"}},
    };
    // Both checks run before either save, so the second copy's check saw the table as the first
    // copy's did. The second save is then placed against the table as the first save left it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("Pts2.Dat", topTenBytes(c.before));
        // Separate buffer sets stand for the two copies' own memory.
        ScoreBuffers mine{}, theirs{};
        const TopTenCheck a = CheckTopTen(dir.path(), 2, c.first, mine);
        const TopTenCheck b = CheckTopTen(dir.path(), 2, c.second, theirs);
        ASSERT_TRUE(a.rankFound());
        ASSERT_TRUE(b.rankFound());
        EXPECT_EQ(WriteScore(dir.path(), 2, a, c.first, "First", mine), SaveOutcome::Stored);
        EXPECT_EQ(WriteScore(dir.path(), 2, b, c.second, "Second", theirs), c.secondOutcome);
        const std::vector<std::string> lines = linesOf(dir.read("Pts2.Dat"));
        ASSERT_EQ(lines.size(), 10u);
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(lines[i], c.after[i]) << "rank " << i + 1;
        // In the last case, 120 no longer beats the tenth entry, which is now First's 150, so that
        // entry stays at the bottom of the list.
        if (c.secondOutcome == SaveOutcome::NoLongerEnters) {
            EXPECT_EQ(lines[9], "00150   First");
        }
    }
}

// A check that found no rank (-10000 ties the blanks), a failed check, and a save into a missing
// folder all give Failed and leave the table unchanged.
TEST(SharedTopTen, OnlyACheckThatFoundARankSaves) {
    TempDir dir;
    dir.write("Pts1.Dat", topTenBytes(top({})));
    ScoreBuffers buffers{};
    const TopTenCheck none = CheckTopTen(dir.path(), 1, -10000, buffers);
    EXPECT_EQ(WriteScore(dir.path(), 1, none, -10000, "X", buffers), SaveOutcome::Failed);
    const TopTenCheck failed = CheckTopTen(dir.path() + "missing/", 1, 50, buffers);
    EXPECT_EQ(WriteScore(dir.path(), 1, failed, 50, "X", buffers), SaveOutcome::Failed);
    const TopTenCheck found = CheckTopTen(dir.path(), 1, 50, buffers);
    EXPECT_EQ(WriteScore(dir.path() + "missing/", 1, found, 50, "X", buffers), SaveOutcome::Failed);
    EXPECT_EQ(dir.read("Pts1.Dat"), topTenBytes(top({})));
}

// ---- the lock: an operation waits while another process holds its table

// Unplayed grids, record r of motif r % 4 everywhere.
std::vector<uint8_t> gridTable(int records) {
    return test::gridTableOfMarks(std::vector<int16_t>(static_cast<size_t>(records), 0),
                                  [](int r) { return test::filled(static_cast<int16_t>(r % 4)); });
}

// True once the kernel lists a process waiting for a flock on this file.
bool someoneWaitsFor(const std::string& path) {
    // Each waiting entry in /proc/locks contains "->" and the type FLOCK. Its device field ends in
    // ":<inode> ", which ties the entry to this file's inode.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find("FLOCK") != std::string::npos &&
            line.find(inode) != std::string::npos)
            return true;
    return false;
}

// before builds the table's starting bytes. run performs one operation against a data folder and
// reports whether it did what was expected. sizeAfter is the file size expected once run finishes.
struct LockedOp {
    const char* what;
    const char* file;
    std::vector<uint8_t> (*before)();
    std::function<bool(const std::string& dataPath)> run;
    size_t sizeAfter;
};

TEST(TableLock, EachOperationWaitsForTheOtherCopy) {
    const LockedOp ops[] = {
        {"picking a grid", "Level1.dat", [] { return gridTable(2); },
         [](const std::string& d) {
             GridRecord buf;
             const GridLoad l = loadGridFile(d + "Level1.dat", buf);
             return l.ok && l.k == 1;
         },
         2 * kGridRecordSize},
        {"appending a grid", "Level3.dat", [] { return gridTable(1); },
         [](const std::string& d) {
             GridRecord buf;
             return appendGridFile(d + "Level3.dat", {}, buf) == TableAppend::Appended;
         },
         2 * kGridRecordSize},
        {"the top-ten check", "Pts1.Dat", [] { return std::vector<uint8_t>{}; },
         [](const std::string& d) {
             ScoreBuffers b{};
             return CheckTopTen(d, 1, 10, b).answer == 1;
         },
         kTopTenSize * kScoreRecordSize},
        {"saving a name", "Pts2.Dat", [] { return topTenBytes(top({})); },
         [](const std::string& d) {
             TopTenCheck check{1, false};
             check.seen = top({});
             ScoreBuffers b{};
             return WriteScore(d, 2, check, 10, "Kim", b) == SaveOutcome::Stored;
         },
         kTopTenSize * kScoreRecordSize},
        {"listing a top ten", "Pts3.Dat", [] { return topTenBytes(top({})); },
         [](const std::string& d) {
             ScoreBuffers b{};
             return ShowScores(d, 3, b).size() == kTopTenSize;
         },
         kTopTenSize * kScoreRecordSize},
    };
    for (const LockedOp& op : ops) {
        SCOPED_TRACE(op.what);
        TempDir dir;
        const std::vector<uint8_t> before = op.before();
        dir.write(op.file, before);
        // The other copy holds the table in the middle of its own operation.
        const int other = ::open(dir.file(op.file).c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);

        bool result = false;
        // The operation runs on its own thread because it blocks until the lock is released.
        std::thread mine([&] { result = op.run(dir.path()); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool waited = false;
        // Polls every 5 ms, for up to 10 s, until the kernel lists a waiter on the file.
        while (!(waited = someoneWaitsFor(dir.file(op.file))) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(waited) << "the operation did not wait for the table";
        // While the operation waits, the file must still hold exactly its starting bytes.
        EXPECT_EQ(dir.read(op.file), before) << "the operation touched the table while the other copy held it";

        ::close(other);
        mine.join();
        EXPECT_TRUE(result);
        EXPECT_EQ(dir.read(op.file).size(), op.sizeAfter);
    }
}

// A shared lock is a reader's: two copies reading a table under shared locks could both take the
// same grid. The table an operation holds shuts out another copy's readers as well as its writers.
TEST(TableLock, AnOpenTableShutsOutAnotherCopysReadersToo) {
    TempDir dir;
    dir.write("Level1.dat", gridTable(1));
    // The RecordFile stays open for the whole test, so any lock it takes is held while the other
    // descriptor tries its own.
    const RecordFile mine(dir.file("Level1.dat"), kGridRecordSize);
    ASSERT_TRUE(mine.isOpen());
    const int other = ::open(dir.file("Level1.dat").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    for (const int lock : {LOCK_SH, LOCK_EX}) {
        errno = 0;
        // With LOCK_NB, flock returns -1 and sets EWOULDBLOCK at once instead of waiting, for a
        // shared lock as well as an exclusive one.
        EXPECT_EQ(::flock(other, lock | LOCK_NB), -1) << (lock == LOCK_SH ? "shared" : "exclusive");
        EXPECT_EQ(errno, EWOULDBLOCK);
    }
    ::close(other);
}

} // namespace
} // namespace vx
