// Grid tables: the 74-byte grid record, the choice of the next unplayed grid, and the append.
#pragma once

#include "logic/files/Cells.h"
#include "logic/files/RecordFile.h"

#include <array>
#include <cstdint>
#include <string>

namespace vx {

constexpr int kGridRecordSize = 74;
// The record: the 36 cells, an int16 each, then the mark at byte 72.
constexpr int kGridMarkAt = 2 * kCells;
static_assert(kGridMarkAt + 2 == kGridRecordSize);
constexpr int16_t kPlayedMark = 255;

struct GridRecord {
    std::array<int16_t, kCells> cells{};
    int16_t mark = 0;

    void encode(uint8_t* out) const;
    static GridRecord decode(const uint8_t* in);
};

// File name of a level's grid table ("Level1.dat" ... "Level4.dat"); empty outside 1..4.
std::string gridFileName(int level);

// Marks the next unplayed grid of the open table as played and answers its record number,
// or 0 when count is 0 or less. Three passes (scan, reset when all are played, choose), done
// in memory over one block read so that every byte written is what record-by-record passes
// would leave. `buf` ends holding the last record handled. nullopt when the file fails.
std::optional<int16_t> NextGrid(RecordFile& table, int16_t count, GridRecord& buf);

// The file half of a level load: open, count, NextGrid, read record k into buf, close.
struct GridLoad {
    bool ok = false;
    int16_t k = 0;
    int16_t count = 0;
};
GridLoad loadGridFile(const std::string& path, GridRecord& buf);

// The file half of AppendGrid: the 36 cells go in as a new unplayed grid one past the end.
enum class TableAppend {
    Appended,
    Full,   // that record's number would not fit the count (32,767): the table stays as it was
    Failed, // the table could not be opened or written
};
TableAppend appendGridFile(const std::string& path, const std::array<int16_t, kCells>& cells, GridRecord& buf);

} // namespace vx
