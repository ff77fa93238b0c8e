// Grid tables: the rotation through unplayed grids, its reset, the level load and the append.
#include "logic/files/GridTable.h"
#include "Records.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace vx;
using test::marksOf;

namespace {

// Record r holds motif (r + 1) % 4 everywhere.
std::vector<uint8_t> table(const std::vector<int16_t>& marks) {
    // gridTableOfMarks passes the zero-based index, so record number r + 1, as loads count them,
    // holds motif (r + 1) % 4: record 2 holds motif 2.
    return test::gridTableOfMarks(marks, [](int r) { return test::filled(static_cast<int16_t>((r + 1) % 4)); });
}

// Each test gets its own temporary directory; buffer receives the record that a load decodes.
class GridTableTest : public ::testing::Test {
protected:
    test::TempDir dir;
    GridRecord buffer;
    GridLoad load() { return loadGridFile(dir.file("Level1.dat"), buffer); }
};

} // namespace

// Each load marks its record 255 as played; the fourth load finds none unplayed, resets every mark
// to 0, then takes and marks record 1.
TEST_F(GridTableTest, ThreeUnplayedGridsComeInTurnThenStartOver) {
    dir.write("Level1.dat", table({0, 0, 0}));
    const int16_t expected[] = {1, 2, 3, 1};
    for (int16_t k : expected) {
        const GridLoad l = load();
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.k, k);
        EXPECT_EQ(l.count, 3);
    }
    EXPECT_EQ(marksOf(dir.read("Level1.dat")), (std::vector<int16_t>{255, 0, 0}));
}

// The first record whose mark is not 255 is chosen; -1, like 7, counts as unplayed, so {-1, 255}
// needs no reset.
TEST_F(GridTableTest, ChoiceCases) {
    const struct {
        std::vector<int16_t> before;
        int16_t chosen;
        std::vector<int16_t> after;
    } cases[] = {
        {{255, 0, 255}, 2, {255, 255, 255}},  // no reset while one is unplayed
        {{255, 7, 0}, 2, {255, 255, 0}},      // a mark other than 255 counts as unplayed
        {{255, 255, 255}, 1, {255, 0, 0}},    // all played: reset, then record 1
        {{-1, 255}, 1, {255, 255}},
    };
    for (const auto& c : cases) {
        dir.write("Level1.dat", table(c.before));
        const GridLoad l = load();
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.k, c.chosen);
        EXPECT_EQ(marksOf(dir.read("Level1.dat")), c.after);
    }
}

TEST_F(GridTableTest, LoadedRecordIsTheChosenOne) {
    dir.write("Level1.dat", table({255, 0, 0}));
    ASSERT_TRUE(load().ok);
    EXPECT_EQ(buffer.cells, test::filled(2)); // record 2 holds motif 2 everywhere
    EXPECT_EQ(buffer.mark, 255);
}

// The record count is length / 74 rounded half to even: 37 bytes make 0.5, which rounds to 0 and
// fails, while 38 bytes make one record.
TEST_F(GridTableTest, MissingOrTinyTablesStartNothing) {
    GridLoad l = load();
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.k, 0);
    EXPECT_TRUE(dir.exists("Level1.dat")); // created empty, and it stays
    EXPECT_TRUE(dir.read("Level1.dat").empty());

    dir.write("Level1.dat", std::vector<uint8_t>(37, 0));
    EXPECT_FALSE(load().ok);
    EXPECT_EQ(dir.read("Level1.dat").size(), 37u); // nothing written

    dir.write("Level1.dat", std::vector<uint8_t>(38, 0));
    l = load();
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.count, 1);
    EXPECT_EQ(dir.read("Level1.dat").size(), 74u); // the chosen short record is completed
}

// 188 / 74 is about 2.54, so there are three records; a mark sits in bytes 72 and 73 of its
// record, and the file grows to 3 × 74 = 222.
TEST_F(GridTableTest, ShortLastRecordIsCompletedWhenChosen) {
    auto bytes = table({255, 255, 0});
    bytes.resize(2 * 74 + 40); // 188 bytes: record 3 cut short, count 3
    dir.write("Level1.dat", bytes);
    const GridLoad l = load();
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.k, 3);
    const auto after = dir.read("Level1.dat");
    ASSERT_EQ(after.size(), 222u);
    EXPECT_EQ(getI16(after.data() + 2 * 74 + 72), 255);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), after.begin())); // only the missing tail is added
}

// 185 / 74 = 2.5 rounds to 2; both counted records were played, so their marks reset and record 1
// is taken.
TEST_F(GridTableTest, BytesBeyondTheCountedRecordsAreLeftAlone) {
    auto bytes = table({255, 255, 9});
    bytes.resize(185); // counts 2: record 3's first 37 bytes are not a record
    dir.write("Level1.dat", bytes);
    ASSERT_TRUE(load().ok);
    const auto after = dir.read("Level1.dat");
    ASSERT_EQ(after.size(), 185u);
    EXPECT_TRUE(std::equal(after.begin() + 148, after.end(), bytes.begin() + 148));
    EXPECT_EQ(marksOf(after), (std::vector<int16_t>{255, 0}));
}

// 32,768 records exceed the largest 16-bit count, 32,767.
TEST_F(GridTableTest, TooManyRecordsForTheCountFailsWithoutWriting) {
    std::vector<uint8_t> huge(74ULL * 32768, 0);
    dir.write("Level1.dat", huge);
    EXPECT_FALSE(load().ok);
    const auto after = dir.read("Level1.dat");
    EXPECT_EQ(after.size(), huge.size());
    // The first record's mark, at byte 72, is still 0.
    EXPECT_EQ(getI16(after.data() + 72), 0);
}

// The new record is written at 5 × 74 with mark 0, so the next load takes it without a reset.
TEST_F(GridTableTest, AppendGoesOnePastTheEndUnplayedAndComesNext) {
    dir.write("Level1.dat", table({255, 255, 255, 255, 255}));
    const test::Cells cells = test::cycling();
    ASSERT_EQ(appendGridFile(dir.file("Level1.dat"), cells, buffer), TableAppend::Appended);
    auto bytes = dir.read("Level1.dat");
    ASSERT_EQ(bytes.size(), 6u * 74);
    const GridRecord six = GridRecord::decode(bytes.data() + 5 * 74);
    EXPECT_EQ(six.cells, cells);
    EXPECT_EQ(six.mark, 0);

    const GridLoad l = load();
    EXPECT_EQ(l.k, 6);
    EXPECT_EQ(marksOf(dir.read("Level1.dat")), (std::vector<int16_t>(6, 255)));
}

// The path's directory does not exist, and the append reports Failed.
TEST_F(GridTableTest, AppendIntoMissingDirectoryFails) {
    std::array<int16_t, 36> cells{};
    EXPECT_EQ(appendGridFile(dir.file("gone/Level1.dat"), cells, buffer), TableAppend::Failed);
}

TEST_F(GridTableTest, AppendStopsWhereTheCountWouldNoLongerFit) {
    // The appended record's number, length / 74 + 1 rounded half to even, becomes the count.
    const struct {
        const char* table;
        size_t bytes;
        TableAppend outcome;
    } cases[] = {
        {"32,766 grids", 74u * 32766, TableAppend::Appended},
        {"32,766 grids and 30 bytes", 74u * 32766 + 30, TableAppend::Appended}, // record 32,767 completes them
        {"32,766 grids and 40 bytes", 74u * 32766 + 40, TableAppend::Full},     // would be record 32,768
        {"32,767 grids", 74u * 32767, TableAppend::Full},
    };
    const test::Cells cells = test::cycling();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const std::vector<uint8_t> before(c.bytes, 0);
        dir.write("Level1.dat", before);
        EXPECT_EQ(appendGridFile(dir.file("Level1.dat"), cells, buffer), c.outcome);
        // A refused append leaves the file byte for byte as it was.
        if (c.outcome != TableAppend::Appended) {
            EXPECT_EQ(dir.read("Level1.dat"), before);
            continue;
        }
        const auto after = dir.read("Level1.dat");
        // Both appended cases end at 32,767 whole records; in the second, the new record written
        // at 74 × 32,766 covers the 30 stray bytes.
        ASSERT_EQ(after.size(), 74u * 32767);
        EXPECT_EQ(GridRecord::decode(after.data() + 74u * 32766).cells, cells);
        // and the level still loads
        const GridLoad l = load();
        EXPECT_TRUE(l.ok);
        // The count 32,767 still fits 16 bits, so the table stays loadable.
        EXPECT_EQ(l.count, 32767);
    }
}
