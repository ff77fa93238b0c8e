// Score tables: the 22-byte score record, the top-ten check after a game, the write of a
// new entry and the ten lines of a level's list. Plain C++; the windows only show the results.
#pragma once

#include "logic/files/RecordFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

constexpr int kScoreRecordSize = 22;
constexpr int kScoreNameWidth = 20;
constexpr int kTopTenSize = 10;
constexpr int16_t kBlankScore = -10000;

// One buffer per level, through which that level's check, write and list go.
using ScoreBuffer = std::array<uint8_t, kScoreRecordSize>;
using ScoreBuffers = std::array<ScoreBuffer, 4>;

struct ScoreRecord {
    int16_t score = 0;
    std::array<uint8_t, kScoreNameWidth> name{}; // Windows-1252, as stored

    // -10000 and twenty blanks: what a fresh table holds at every rank.
    static ScoreRecord blank();
    // A name typed by the player (UTF-8): converted to Windows-1252 ('?' for what the code
    // page lacks), then cut after 20 single-byte characters or padded with blanks.
    static ScoreRecord entry(int16_t score, const std::string& utf8Name);

    void encode(uint8_t* out) const;
    static ScoreRecord decode(const uint8_t* in);

    // The name field as UTF-8, all 20 characters; zero bytes (a record past the end of the
    // file) show as blanks.
    std::string nameText() const;
    // A line of the list: the score as "0####", three blanks, the name field whole.
    std::string line() const;

    bool operator==(const ScoreRecord&) const = default;
};

using TopTenEntries = std::array<ScoreRecord, kTopTenSize>;

// "Pts1.Dat" ... "Pts4.Dat"; empty outside 1..4.
std::string scoreFileName(int level);

struct TopTenCheck {
    // Rank 1..10 the total enters; 0 for none (or a level outside 1..4); 1 also when the
    // check failed, which `failed` tells apart.
    int16_t answer = 0;
    bool failed = false;
    // The ten entries as the check read them: a later save tells by them which entries another
    // copy of the game has written since.
    TopTenEntries seen{};
    // A rank was really found, so a Save may write at it.
    bool rankFound() const { return !failed && answer >= 1 && answer <= kTopTenSize; }
};

// The top-ten check of `level`'s table in dataPath. A table without records first gets ten
// blank entries. Its answer is the rank found (see TopTenCheck).
TopTenCheck CheckTopTen(const std::string& dataPath, int level, int16_t total, ScoreBuffers& buffers);

// Where a name saved now goes when the table may have changed since the check (another copy of
// the game shares the data folder): the same rule as the check, on the table as it is now; the
// entry beaten is overwritten when the check saw it too, but an entry written since is never
// lost: it and those below it move down one rank onto the first entry the check did see.
struct Placement {
    int rank = 0;      // 1..10, where the new entry goes; 0 when it no longer enters
    int displaced = 0; // the rank of the entry the check saw that gives way (rank .. 10)
};
Placement placeAfterCheck(const TopTenEntries& seen, const TopTenEntries& now, int16_t total);

enum class SaveOutcome { Stored, NoLongerEnters, Failed };
// The name window's Save: under the table's lock, the entries read again, the entry placed as
// placeAfterCheck says and written. Only a check that found a rank may save, and only in the
// tables of levels 1..4.
SaveOutcome WriteScore(const std::string& dataPath, int level, const TopTenCheck& check, int16_t score,
                     const std::string& name, ScoreBuffers& buffers);

// The ten lines of `level`'s list in record order. A failure ends the list where it happened;
// a table that cannot be opened, or a level outside 1..4, gives no lines.
std::vector<std::string> ShowScores(const std::string& dataPath, int level, ScoreBuffers& buffers);

} // namespace vx
