// Grid tables: NextGrid's rotation through unplayed grids, the level load's file work, the append.
#include "logic/files/GridTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vx {

void GridRecord::encode(uint8_t* out) const {
    for (size_t k = 0; k < cells.size(); ++k) putI16(out + 2 * k, cells[k]);
    putI16(out + kGridMarkAt, mark);
}

GridRecord GridRecord::decode(const uint8_t* in) {
    GridRecord r;
    for (size_t k = 0; k < r.cells.size(); ++k) r.cells[k] = getI16(in + 2 * k);
    r.mark = getI16(in + kGridMarkAt);
    return r;
}

std::string gridFileName(int level) {
    if (level < 1 || level > 4) return {};
    return "Level" + std::to_string(level) + ".dat";
}

std::optional<int16_t> NextGrid(RecordFile& table, int16_t count, GridRecord& buf) {
    if (count <= 0) return int16_t{0};
    std::vector<uint8_t> block;
    if (!table.readBlock(1, count, block)) return std::nullopt;
    auto markAt = [&](int r) { return getI16(block.data() + r * kGridRecordSize + kGridMarkAt); };

    // Scan: is any record unplayed?
    bool anyUnplayed = false;
    for (int r = 0; r < count; ++r) anyUnplayed = anyUnplayed || markAt(r) != kPlayedMark;

    // Reset: every record rewritten with mark 0; this also completes a short last record.
    if (!anyUnplayed) {
        for (int r = 0; r < count; ++r) putI16(block.data() + r * kGridRecordSize + kGridMarkAt, 0);
    }

    // Choose: the first unplayed record (record 1 after a reset).
    int chosen = -1;
    for (int r = 0; r < count && chosen < 0; ++r)
        if (markAt(r) != kPlayedMark) chosen = r;
    if (chosen < 0) return int16_t{0};
    putI16(block.data() + chosen * kGridRecordSize + kGridMarkAt, kPlayedMark);

    if (!anyUnplayed) {
        if (!table.writeBlock(1, block.data(), block.size())) return std::nullopt;
    } else if (!table.write(chosen + 1, block.data() + chosen * kGridRecordSize)) {
        return std::nullopt;
    }
    buf = GridRecord::decode(block.data() + chosen * kGridRecordSize);
    return static_cast<int16_t>(chosen + 1);
}

GridLoad loadGridFile(const std::string& path, GridRecord& buf) {
    GridLoad result;
    RecordFile table(path, kGridRecordSize);
    if (!table.isOpen()) return result;
    const auto count = recordCount(table.length(), kGridRecordSize);
    if (!count) return result; // more records than an int16 can count
    result.count = *count;
    const auto k = NextGrid(table, *count, buf);
    if (!k) return result;
    result.k = *k;
    uint8_t bytes[kGridRecordSize];
    if (!table.read(*k, bytes)) return result; // record 0 does not exist
    buf = GridRecord::decode(bytes);
    result.ok = true;
    return result;
}

TableAppend appendGridFile(const std::string& path, const std::array<int16_t, kCells>& cells, GridRecord& buf) {
    RecordFile table(path, kGridRecordSize);
    if (!table.isOpen()) return TableAppend::Failed;
    const int64_t length = table.length();
    if (length < 0) return TableAppend::Failed;
    const double position = std::nearbyint(static_cast<double>(length) / kGridRecordSize + 1.0);
    // The new record ends the file, so its number becomes the table's count: past what an int16
    // counts, every later load of the level would fail. The table stays as it was.
    if (position > std::numeric_limits<int16_t>::max()) return TableAppend::Full;
    buf.cells = cells;
    buf.mark = 0;
    uint8_t bytes[kGridRecordSize];
    buf.encode(bytes);
    return table.write(static_cast<int64_t>(position), bytes) ? TableAppend::Appended : TableAppend::Failed;
}

} // namespace vx
