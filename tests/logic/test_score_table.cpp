// Score tables: the record layout, the top-ten check, the write of an entry and the list lines.
#include "Records.h"
#include "TempDir.h"

#include "logic/files/ScoreTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vx {
namespace {

using test::TempDir;

// Twenty spaces: the name field of a blank record or an empty name.
const std::string kBlanks20(20, ' ');

using test::nameBytes;
using test::scoresOf;
using test::threeEntries;
using test::topTenBytes;

TEST(ScoreRecordTest, LayoutIsScoreThenTwentyNameBytes) {
    uint8_t raw[kScoreRecordSize];
    // A blank record stores score -10000 in bytes 0 and 1, then twenty spaces in bytes 2 to 21.
    ScoreRecord::blank().encode(raw);
    EXPECT_EQ(raw[0], 0xF0); // -10000 little-endian
    EXPECT_EQ(raw[1], 0xD8);
    EXPECT_EQ(std::string(raw + 2, raw + 22), kBlanks20);

    ScoreRecord::entry(40, "Zoe").encode(raw);
    EXPECT_EQ(raw[0], 40);
    EXPECT_EQ(raw[1], 0);
    EXPECT_EQ(std::string(raw + 2, raw + 22), "Zoe" + std::string(17, ' '));
}

// typed is the name as UTF-8, the way a player enters it.
struct NameCase {
    const char* what;
    std::string typed;
    std::string stored; // the 20 bytes of the field, Windows-1252
};
// Test names show the case's name, not its raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class StoredName : public ::testing::TestWithParam<NameCase> {};

// Both the record built from the typed name and the record decoded from its encoded bytes must
// give the same 20 bytes, so the conversion survives a round trip through the file layout.
TEST_P(StoredName, IsCutOrPaddedToTwentySingleByteCharacters) {
    const NameCase& c = GetParam();
    const ScoreRecord r = ScoreRecord::entry(1, c.typed);
    EXPECT_EQ(nameBytes(r), c.stored);
    uint8_t raw[kScoreRecordSize];
    r.encode(raw);
    EXPECT_EQ(nameBytes(ScoreRecord::decode(raw)), c.stored);
}

// The name lambda labels each instance with its what field. The blanksKept case keeps leading
// blanks and pads only after the name.
INSTANTIATE_TEST_SUITE_P(
    Names, StoredName,
    ::testing::Values(
        NameCase{"short", "Ann", "Ann" + std::string(17, ' ')},
        NameCase{"twentyFive", "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
        NameCase{"empty", "", kBlanks20},
        NameCase{"blanksKept", "  Al  ", "  Al" + std::string(16, ' ')},
        NameCase{"accent", "Renée", "Ren\xe9" "e" + std::string(15, ' ')},
        NameCase{"notInCodePage", "Michał", "Micha?" + std::string(14, ' ')},
        NameCase{"euroIsOneByte", "€5", "\x80" "5" + std::string(18, ' ')},
        // The cut counts the converted single bytes, not the UTF-8 bytes typed.
        NameCase{"cutAfterConversion", std::string(18, 'a') + "ééx", std::string(18, 'a') + "\xe9\xe9"}),
    [](const auto& info) { return std::string(info.param.what); });

// The score shows as five digits, with a leading minus when negative, then three spaces and all
// twenty name bytes decoded to UTF-8, trailing blanks included. -10000 already has five digits.
TEST(ScoreRecordTest, LineShowsScoreAsFiveDigitsThenTheWholeName) {
    EXPECT_EQ(ScoreRecord::entry(40, "Ann").line(), "00040   Ann" + std::string(17, ' '));
    EXPECT_EQ(ScoreRecord::blank().line(), "-10000   " + kBlanks20);
    EXPECT_EQ(ScoreRecord::entry(-5, "").line(), "-00005   " + kBlanks20);
    EXPECT_EQ(ScoreRecord::entry(1, "Renée").line(), "00001   Renée" + std::string(15, ' '));
    // A value-initialised record lists as score 00000 followed by twenty blanks.
    EXPECT_EQ(ScoreRecord{}.line(), "00000   " + kBlanks20); // a record past the end: all zeros
}

TEST(ScoreTableTest, FileNamesKeepTheirCase) {
    // Only levels 1 to 4 have a table name; any other level gives an empty string.
    EXPECT_EQ(scoreFileName(1), "Pts1.Dat");
    EXPECT_EQ(scoreFileName(4), "Pts4.Dat");
    EXPECT_EQ(scoreFileName(0), "");
    EXPECT_EQ(scoreFileName(5), "");
}

// ---- the check

struct CheckCase {
    // total is the game's score. answer is the expected rank from 1 to 10, or 0 when the total
    // enters nowhere.
    const char* what;
    int16_t total;
    int16_t answer;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

// Each instance gets its own temporary folder and zeroed buffers.
class CheckAgainstThreeEntries : public ::testing::TestWithParam<CheckCase> {
protected:
    TempDir dir;
    ScoreBuffers buffers{};
};

// The table holds three entries, 300 first and 100 third, followed by blanks of -10000. The answer
// is the first rank whose score the total strictly exceeds, so a tie lands one rank lower.
TEST_P(CheckAgainstThreeEntries, FindsTheFirstEntryStrictlyBeaten) {
    const CheckCase& c = GetParam();
    dir.write("Pts3.Dat", topTenBytes(threeEntries()));
    const TopTenCheck check = CheckTopTen(dir.path(), 3, c.total, buffers);
    EXPECT_EQ(check.answer, c.answer);
    EXPECT_FALSE(check.failed);
    EXPECT_EQ(dir.read("Pts3.Dat"), topTenBytes(threeEntries())); // the check writes nothing here
}

// Traces: 300 ties the first entry, so 2. 100 ties the third, so 4. -9999 beats the first blank,
// at rank 4. -10000 and -32768 beat nothing, so 0.
INSTANTIATE_TEST_SUITE_P(Ranks, CheckAgainstThreeEntries,
                         ::testing::Values(CheckCase{"aboveAll", 301, 1}, CheckCase{"between", 250, 2},
                                           CheckCase{"equalToFirst", 300, 2}, CheckCase{"equalToThird", 100, 4},
                                           CheckCase{"justAboveBlank", -9999, 4},
                                           CheckCase{"equalToBlank", -10000, 0},
                                           CheckCase{"lowest", -32768, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// A full table: rank r holds 1100 - 100 r, from 1000 down to 100 at the tenth.
TopTenEntries fullTable() {
    TopTenEntries entries{};
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = ScoreRecord::entry(static_cast<int16_t>(1000 - 100 * static_cast<int>(i)), "Player");
    return entries;
}

class CheckAgainstAFullTable : public ::testing::TestWithParam<CheckCase> {
protected:
    TempDir dir;
    ScoreBuffers buffers{};
};

// rankFound matches a nonzero answer in each of these cases.
TEST_P(CheckAgainstAFullTable, EntersOnlyByBeatingAnEntry) {
    const CheckCase& c = GetParam();
    dir.write("Pts1.Dat", topTenBytes(fullTable()));
    const TopTenCheck check = CheckTopTen(dir.path(), 1, c.total, buffers);
    EXPECT_EQ(check.answer, c.answer);
    EXPECT_EQ(check.rankFound(), c.answer != 0);
    EXPECT_FALSE(check.failed);
    EXPECT_EQ(dir.read("Pts1.Dat"), topTenBytes(fullTable()));
}

// Traces: 201 beats the ninth entry (200), giving 9. 200 only ties it but beats the tenth (100),
// giving 10. 100 ties the tenth and beats nothing, giving 0.
INSTANTIATE_TEST_SUITE_P(Ranks, CheckAgainstAFullTable,
                         ::testing::Values(CheckCase{"aboveAll", 1001, 1}, CheckCase{"beatsTheNinth", 201, 9},
                                           CheckCase{"equalToTheNinth", 200, 10},
                                           CheckCase{"beatsOnlyTheTenth", 101, 10},
                                           CheckCase{"equalToTheTenth", 100, 0},
                                           CheckCase{"justBelowTheTenth", 99, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ScoreTableTest, FirstCheckFillsAMissingTableWithTenBlanks) {
    TempDir dir;
    ScoreBuffers buffers{};
    // With no Pts2.Dat, the check creates it and writes ten blank records; 120 beats the first
    // blank, so the answer is rank 1.
    const TopTenCheck check = CheckTopTen(dir.path(), 2, 120, buffers);
    EXPECT_EQ(check.answer, 1);
    EXPECT_TRUE(check.rankFound());
    EXPECT_EQ(dir.read("Pts2.Dat"), topTenBytes(test::topTen()));
    EXPECT_FALSE(dir.exists("Pts1.Dat"));
    // buffers[0] left at its default shows that the level-2 check did not use the first buffer.
    EXPECT_EQ(buffers[0], ScoreBuffer{}); // only level 2's buffer was used
}

TEST(ScoreTableTest, RecordCountRoundsHalfToEvenAndShortTablesReadZerosPastTheEnd) {
    TempDir dir;
    ScoreBuffers buffers{};

    // 11 bytes are half a record: they count 0, so the ten blanks are written over them.
    dir.write("Pts1.Dat", std::vector<uint8_t>(11, 0x7F));
    // 11 bytes over 22-byte records is exactly 0.5, which rounds to 0 records. The table counts as
    // empty, and the ten blanks replace those bytes; 5 beats the first blank.
    EXPECT_EQ(CheckTopTen(dir.path(), 1, 5, buffers).answer, 1);
    EXPECT_EQ(dir.read("Pts1.Dat"), topTenBytes(test::topTen()));

    // 12 bytes count one record: nothing is written, and record 2 reads as score 0.
    std::vector<uint8_t> twelve = test::scoreTable({ScoreRecord::entry(300, "Ann")});
    twelve.resize(12);
    dir.write("Pts4.Dat", twelve);
    EXPECT_EQ(CheckTopTen(dir.path(), 4, 5, buffers).answer, 2);
    EXPECT_EQ(dir.read("Pts4.Dat"), twelve);
}

TEST(ScoreTableTest, AFailedCheckAnswersOneWithNoRankFound) {
    TempDir dir;
    ScoreBuffers buffers{};

    // A path into a missing folder makes the check fail. The answer is still 1, but rankFound is
    // false, so the failure wins.
    TopTenCheck check = CheckTopTen(dir.path() + "missing/", 1, 50, buffers);
    EXPECT_EQ(check.answer, 1);
    EXPECT_TRUE(check.failed);
    EXPECT_FALSE(check.rankFound());

    // A directory under the table's name cannot be opened as a table either.
    std::filesystem::create_directory(dir.file("Pts2.Dat"));
    check = CheckTopTen(dir.path(), 2, 50, buffers);
    EXPECT_TRUE(check.failed);
}

// Levels outside 1 to 4 answer 0 without failing, and create nothing in the folder.
TEST(ScoreTableTest, NoLevelMeansNoCheckAndNoFile) {
    TempDir dir;
    ScoreBuffers buffers{};
    for (int level : {0, 5, -1}) {
        const TopTenCheck check = CheckTopTen(dir.path(), level, 999, buffers);
        EXPECT_EQ(check.answer, 0) << level;
        EXPECT_FALSE(check.failed) << level;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// ---- the write

TEST(ScoreTableTest, WriteOverwritesTheEntryAtItsRankWithoutMovingTheOthers) {
    TempDir dir;
    ScoreBuffers buffers{};
    dir.write("Pts3.Dat", topTenBytes(threeEntries()));
    const TopTenCheck check = CheckTopTen(dir.path(), 3, 250, buffers);
    ASSERT_EQ(check.answer, 2);
    // The save uses the check's rank. It overwrites rank 2 in place instead of shifting entries,
    // so the third entry stays 100 and the fourth stays blank.
    ASSERT_EQ(WriteScore(dir.path(), 3, check, 250, "Dee", buffers), SaveOutcome::Stored);

    const std::vector<uint8_t> after = dir.read("Pts3.Dat");
    // 220 bytes is ten 22-byte records; the write neither grows nor shrinks the table.
    ASSERT_EQ(after.size(), 220u);
    const std::vector<int16_t> scores = scoresOf(after);
    EXPECT_EQ(std::vector<int16_t>(scores.begin(), scores.begin() + 4), (std::vector<int16_t>{300, 250, 100, -10000}));
    EXPECT_EQ(nameBytes(test::scoreEntries(after)[1]), "Dee" + std::string(17, ' '));
}

TEST(ScoreTableTest, WriteStoresOnlyRanksOneToTenOfARealLevel) {
    TempDir dir;
    ScoreBuffers buffers{};
    const std::vector<uint8_t> table = topTenBytes(threeEntries());
    dir.write("Pts1.Dat", table);
    // A hand-built check with answer 1, not failed, and seen set to the table, so each loop
    // changes a single input.
    TopTenCheck check{1, false};
    check.seen = threeEntries();
    // Ranks outside 1 to 10 are refused, and the file stays byte-for-byte the same.
    for (int badRank : {0, -1, 11, 32767}) {
        TopTenCheck bad = check;
        bad.answer = static_cast<int16_t>(badRank);
        EXPECT_EQ(WriteScore(dir.path(), 1, bad, 500, "X", buffers), SaveOutcome::Failed) << badRank;
        EXPECT_EQ(dir.read("Pts1.Dat"), table) << badRank;
    }
    // Levels 0 and 5, and a missing folder, are refused in the same way.
    for (int badLevel : {0, 5})
        EXPECT_EQ(WriteScore(dir.path(), badLevel, check, 500, "X", buffers), SaveOutcome::Failed);
    EXPECT_EQ(WriteScore(dir.path() + "missing/", 1, check, 500, "X", buffers), SaveOutcome::Failed);
    EXPECT_EQ(dir.read("Pts1.Dat"), table);
}

TEST(ScoreTableTest, FirstGameOfALevelShowsTheNewEntryOverNineBlanks) {
    TempDir dir;
    ScoreBuffers buffers{};
    // The check fills the new table with ten blanks, and the write puts Eve over the first of
    // them.
    const TopTenCheck check = CheckTopTen(dir.path(), 2, 120, buffers);
    ASSERT_EQ(check.answer, 1);
    ASSERT_EQ(WriteScore(dir.path(), 2, check, 120, "Eve", buffers), SaveOutcome::Stored);

    std::vector<std::string> expected(10, "-10000   " + kBlanks20);
    expected[0] = "00120   Eve" + std::string(17, ' ');
    EXPECT_EQ(ShowScores(dir.path(), 2, buffers), expected);
}

// ---- the list

TEST(ScoreTableTest, ListOfALevelWithoutTableShowsZerosAndLeavesAnEmptyFile) {
    TempDir dir;
    ScoreBuffers buffers{};
    // Listing creates the missing file but writes nothing, so all ten records read past the end as
    // zeros.
    EXPECT_EQ(ShowScores(dir.path(), 4, buffers), std::vector<std::string>(10, "00000   " + kBlanks20));
    ASSERT_TRUE(dir.exists("Pts4.Dat"));
    EXPECT_TRUE(dir.read("Pts4.Dat").empty());
}

TEST(ScoreTableTest, ListIsEmptyWhenTheTableCannotBeOpenedOrTheLevelIsNone) {
    TempDir dir;
    ScoreBuffers buffers{};
    // An unopenable table, or a level outside 1 to 4, gives an empty list. Level 0 creates no
    // Pts0.Dat.
    EXPECT_TRUE(ShowScores(dir.path() + "missing/", 1, buffers).empty());
    EXPECT_TRUE(ShowScores(dir.path(), 0, buffers).empty());
    EXPECT_TRUE(ShowScores(dir.path(), 5, buffers).empty());
    EXPECT_FALSE(dir.exists("Pts0.Dat"));
}

} // namespace
} // namespace vx
