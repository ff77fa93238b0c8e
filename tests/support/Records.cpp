/*
 * Converts between test values and the game's record bytes. Grids come from letters or patterns.
 * Tables are records encoded one after another at their fixed record size. Readers walk a table
 * record by record and ignore a short tail.
 */
#include "Records.h"

#include <algorithm>

namespace vx::test {

Cells grid(const char* rows) {
    Cells g{};
    size_t k = 0;
    // Reading stops after 36 cells even if letters remain; fewer letters leave the remaining cells
    // 0, so "SAMB" gives cells 0, 1, 2, 3 and then skulls.
    for (const char* p = rows; *p && k < g.size(); ++p) {
        switch (*p) {
        case 'S': g[k++] = 0; break;
        case 'A': g[k++] = 1; break;
        case 'M': g[k++] = 2; break;
        case 'B': g[k++] = 3; break;
        default: break;
        }
    }
    return g;
}

Cells cycling(int first) {
    Cells g{};
    // With first 1, cell 0 holds 1, cell 2 holds 3 and cell 3 wraps to 0.
    for (size_t k = 0; k < g.size(); ++k) g[k] = static_cast<int16_t>((first + static_cast<int>(k)) % 4);
    return g;
}

Cells filled(int16_t motif) {
    Cells g{};
    g.fill(motif);
    return g;
}

GridRecord gridRecord(const Cells& cells, int16_t mark) {
    GridRecord r;
    r.cells = cells;
    r.mark = mark;
    return r;
}

Bytes gridTable(const std::vector<GridRecord>& records) {
    Bytes bytes(records.size() * kGridRecordSize);
    for (size_t i = 0; i < records.size(); ++i) records[i].encode(bytes.data() + i * kGridRecordSize);
    return bytes;
}

Bytes gridTableOfMarks(const std::vector<int16_t>& marks, Cells (*cells)(int r)) {
    std::vector<GridRecord> records;
    // Record r pairs marks[r] with cells(r), so the table has exactly as many records as marks.
    for (size_t r = 0; r < marks.size(); ++r) records.push_back(gridRecord(cells(static_cast<int>(r)), marks[r]));
    return gridTable(records);
}

std::vector<int16_t> marksOf(const Bytes& table) {
    std::vector<int16_t> marks;
    // A record is taken only when all of its bytes are present, so a table two and a half records
    // long gives two marks.
    for (size_t at = 0; at + kGridRecordSize <= table.size(); at += kGridRecordSize)
        marks.push_back(GridRecord::decode(table.data() + at).mark);
    return marks;
}

TopTenEntries topTen(std::initializer_list<ScoreRecord> first) {
    TopTenEntries t;
    t.fill(ScoreRecord::blank());
    // Entries past the tenth are dropped; any entry not given stays blank.
    std::copy_n(first.begin(), std::min(first.size(), t.size()), t.begin());
    return t;
}

TopTenEntries threeEntries() {
    return topTen({ScoreRecord::entry(300, "Ann"), ScoreRecord::entry(200, "Bob"), ScoreRecord::entry(100, "Cy")});
}

Bytes scoreTable(const std::vector<ScoreRecord>& entries) {
    Bytes bytes(entries.size() * kScoreRecordSize);
    for (size_t i = 0; i < entries.size(); ++i) entries[i].encode(bytes.data() + i * kScoreRecordSize);
    return bytes;
}

Bytes topTenBytes(const TopTenEntries& entries) {
    return scoreTable(std::vector<ScoreRecord>(entries.begin(), entries.end()));
}

std::vector<ScoreRecord> scoreEntries(const Bytes& table) {
    std::vector<ScoreRecord> out;
    for (size_t at = 0; at + kScoreRecordSize <= table.size(); at += kScoreRecordSize)
        out.push_back(ScoreRecord::decode(table.data() + at));
    return out;
}

std::vector<int16_t> scoresOf(const Bytes& table) {
    std::vector<int16_t> out;
    for (const ScoreRecord& r : scoreEntries(table)) out.push_back(r.score);
    return out;
}

std::string nameBytes(const ScoreRecord& r) { return std::string(r.name.begin(), r.name.end()); }

Bytes configBytes(const ConfigRecord& r) {
    Bytes bytes(kConfigRecordSize);
    r.encode(bytes.data());
    return bytes;
}

ConfigRecord configOf(const Bytes& file) {
    ConfigBytes b{};
    // A short file fills only its leading bytes and the rest stay zero; bytes past the record's
    // size are ignored.
    std::copy_n(file.begin(), std::min(file.size(), b.size()), b.begin());
    return ConfigRecord::decode(b.data());
}

} // namespace vx::test
