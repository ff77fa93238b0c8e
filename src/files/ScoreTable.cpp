// Score tables: record codec, the top-ten check, the write of an entry and the list lines.
#include "files/ScoreTable.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace vx {

// Ten of these, written as one block, seed an empty table.
ScoreRecord ScoreRecord::blank() {
    ScoreRecord r;
    r.score = kBlankScore;
    r.name.fill(' ');
    return r;
}

ScoreRecord ScoreRecord::entry(int16_t score, const std::string& utf8Name) {
    ScoreRecord r;
    r.score = score;
    encode1252(utf8Name, r.name.data(), r.name.size());
    return r;
}

// Layout: the score as int16 at offset 0, then the name bytes from offset 2; decode reads back the
// same layout.
void ScoreRecord::encode(uint8_t* out) const {
    putI16(out, score);
    std::copy(name.begin(), name.end(), out + 2);
}

ScoreRecord ScoreRecord::decode(const uint8_t* in) {
    ScoreRecord r;
    r.score = getI16(in);
    std::copy(in + 2, in + 2 + kScoreNameWidth, r.name.begin());
    return r;
}

std::string ScoreRecord::nameText() const {
    std::array<uint8_t, kScoreNameWidth> shown = name;
    // Zero bytes show as spaces, so a zero-padded name reads like a blank-padded one.
    std::replace(shown.begin(), shown.end(), uint8_t{0}, static_cast<uint8_t>(' '));
    return decode1252(shown.data(), shown.size());
}

std::string ScoreRecord::line() const { return format5(score) + "   " + nameText(); }

std::string scoreFileName(int level) {
    // Only levels 1..4 have a table, e.g. level 2 gives "Pts2.Dat"; any other level gives an empty
    // name, which the callers here take as no table.
    if (level < 1 || level > 4) return {};
    return "Pts" + std::to_string(level) + ".Dat";
}

TopTenCheck CheckTopTen(const std::string& dataPath, int level, int16_t total, ScoreBuffers& buffers,
                        int16_t& scoreRank) {
    const std::string file = scoreFileName(level);
    // A level outside 1..4 answers 0, so no name window opens and scoreRank is left untouched.
    if (file.empty()) return {0, false};
    ScoreBuffer& buf = buffers[static_cast<size_t>(level - 1)];
    // Any file failure answers rank 1, a non-zero answer, so the name window still opens.
    const TopTenCheck failure{1, true};

    RecordFile table(dataPath + file, kScoreRecordSize);
    if (!table.isOpen()) return failure;
    const auto count = recordCount(table.length(), kScoreRecordSize);
    if (!count) return failure;
    if (*count == 0) {
        // The ten blank entries go in as one block, so a full disk leaves none rather than a few.
        ScoreRecord::blank().encode(buf.data());
        std::vector<uint8_t> blanks;
        for (int r = 1; r <= kTopTenSize; ++r) blanks.insert(blanks.end(), buf.begin(), buf.end());
        if (!table.writeBlock(1, blanks.data(), blanks.size())) return failure;
    }
    // Ranks are read from the top: with scores 900, 800, 750 a total of 800 beats neither 900 nor
    // 800 and takes rank 3.
    for (int16_t rank = 1; rank <= kTopTenSize; ++rank) {
        if (!table.read(rank, buf.data())) return failure;
        // Strictly greater: an equal score keeps its place and the total looks further down.
        if (total > ScoreRecord::decode(buf.data()).score) {
            // scoreRank changes only on a hit.
            scoreRank = rank;
            return {rank, false};
        }
    }
    // A total that beats none of the ten answers 0.
    return {0, false};
}

bool WriteScore(const std::string& dataPath, int level, int rank, int16_t score, const std::string& name,
                ScoreBuffers& buffers) {
    const std::string file = scoreFileName(level);
    if (file.empty() || rank < 1 || rank > kTopTenSize) return false;
    ScoreBuffer& buf = buffers[static_cast<size_t>(level - 1)];
    RecordFile table(dataPath + file, kScoreRecordSize);
    if (!table.isOpen()) return false;
    // Only the record at `rank` is written; the entries below it are not moved down.
    ScoreRecord::entry(score, name).encode(buf.data());
    return table.write(rank, buf.data());
}

std::vector<std::string> ShowScores(const std::string& dataPath, int level, ScoreBuffers& buffers) {
    std::vector<std::string> lines;
    const std::string file = scoreFileName(level);
    if (file.empty()) return lines;
    ScoreBuffer& buf = buffers[static_cast<size_t>(level - 1)];
    RecordFile table(dataPath + file, kScoreRecordSize);
    if (!table.isOpen()) return lines;
    for (int r = 1; r <= kTopTenSize; ++r) {
        // A failed read ends the list early, so fewer than ten lines come back.
        if (!table.read(r, buf.data())) break;
        lines.push_back(ScoreRecord::decode(buf.data()).line());
    }
    return lines;
}

} // namespace vx
