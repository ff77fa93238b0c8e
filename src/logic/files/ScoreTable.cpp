// Score tables: record codec, the top-ten check, the write of an entry and the list lines.
#include "logic/files/ScoreTable.h"

#include "logic/files/Numbers.h"

#include <algorithm>

namespace vx {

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
    std::replace(shown.begin(), shown.end(), uint8_t{0}, static_cast<uint8_t>(' '));
    return decode1252(shown.data(), shown.size());
}

std::string ScoreRecord::line() const { return format5(score) + "   " + nameText(); }

std::string scoreFileName(int level) {
    if (level < 1 || level > 4) return {};
    return "Pts" + std::to_string(level) + ".Dat";
}

TopTenCheck CheckTopTen(const std::string& dataPath, int level, int16_t total, ScoreBuffers& buffers) {
    const std::string file = scoreFileName(level);
    if (file.empty()) return {0, false};
    ScoreBuffer& buf = buffers[static_cast<size_t>(level - 1)];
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
    std::vector<uint8_t> block;
    if (!table.readBlock(1, kTopTenSize, block)) return failure;
    TopTenCheck check{0, false};
    for (size_t i = 0; i < kTopTenSize; ++i) check.seen[i] = ScoreRecord::decode(block.data() + i * kScoreRecordSize);
    for (int16_t rank = 1; rank <= kTopTenSize; ++rank) {
        std::copy_n(block.data() + (rank - 1) * kScoreRecordSize, kScoreRecordSize, buf.begin());
        // Strictly greater: an equal score keeps its place and the total looks further down.
        if (total > check.seen[static_cast<size_t>(rank - 1)].score) {
            check.answer = rank;
            return check;
        }
    }
    return check;
}

Placement placeAfterCheck(const TopTenEntries& seen, const TopTenEntries& now, int16_t total) {
    // An entry of the table now is one the check saw when it pairs with one of the seen entries
    // (each seen entry pairs once: ten blank entries are ten different entries).
    std::array<bool, kTopTenSize> used{};
    std::array<bool, kTopTenSize> old{};
    for (size_t i = 0; i < kTopTenSize; ++i)
        for (size_t j = 0; j < kTopTenSize; ++j)
            if (!used[j] && seen[j] == now[i]) {
                used[j] = old[i] = true;
                break;
            }
    for (size_t r = 0; r < kTopTenSize; ++r) {
        if (total <= now[r].score) continue;
        for (size_t k = r; k < kTopTenSize; ++k)
            if (old[k]) return {static_cast<int>(r) + 1, static_cast<int>(k) + 1};
        return {};
    }
    return {};
}

SaveOutcome WriteScore(const std::string& dataPath, int level, const TopTenCheck& check, int16_t score,
                     const std::string& name, ScoreBuffers& buffers) {
    const std::string file = scoreFileName(level);
    if (file.empty() || !check.rankFound()) return SaveOutcome::Failed;
    ScoreBuffer& buf = buffers[static_cast<size_t>(level - 1)];
    RecordFile table(dataPath + file, kScoreRecordSize); // holds the table's lock until the write is done
    std::vector<uint8_t> block;
    if (!table.isOpen() || !table.readBlock(1, kTopTenSize, block)) return SaveOutcome::Failed;
    TopTenEntries now{};
    for (size_t i = 0; i < kTopTenSize; ++i) now[i] = ScoreRecord::decode(block.data() + i * kScoreRecordSize);
    const Placement place = placeAfterCheck(check.seen, now, score);
    if (place.rank == 0) return SaveOutcome::NoLongerEnters;
    // The new entry, then the entries written since the check, each one rank lower; only the
    // ranks from the new entry to the one that gives way are written.
    std::vector<uint8_t> out(static_cast<size_t>(place.displaced - place.rank + 1) * kScoreRecordSize);
    ScoreRecord::entry(score, name).encode(out.data());
    for (int r = place.rank; r < place.displaced; ++r)
        now[static_cast<size_t>(r - 1)].encode(out.data() + static_cast<size_t>(r - place.rank + 1) * kScoreRecordSize);
    std::copy_n(out.data(), kScoreRecordSize, buf.begin());
    return table.writeBlock(place.rank, out.data(), out.size()) ? SaveOutcome::Stored : SaveOutcome::Failed;
}

std::vector<std::string> ShowScores(const std::string& dataPath, int level, ScoreBuffers& buffers) {
    std::vector<std::string> lines;
    const std::string file = scoreFileName(level);
    if (file.empty()) return lines;
    ScoreBuffer& buf = buffers[static_cast<size_t>(level - 1)];
    RecordFile table(dataPath + file, kScoreRecordSize);
    if (!table.isOpen()) return lines;
    for (int r = 1; r <= kTopTenSize; ++r) {
        if (!table.read(r, buf.data())) break;
        lines.push_back(ScoreRecord::decode(buf.data()).line());
    }
    return lines;
}

} // namespace vx
