// Builders of the game's records and of the bytes of the files that hold them, and readers of
// those bytes back: grid tables, top-ten tables and the configuration record.
#pragma once

#include "logic/files/ConfigRecord.h"
#include "logic/files/GridTable.h"
#include "logic/files/ScoreTable.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vx::test {

using Bytes = std::vector<uint8_t>;
using Cells = std::array<int16_t, 36>;

// ---- grids

// A grid from six rows of six letters S A M B (motifs 0..3); anything else between them is
// ignored, so rows may be written apart: "SAMBSA MBSAMB ...".
Cells grid(const char* rows);
// Six rows of skulls.
inline constexpr const char* kAllSkulls = "SSSSSS SSSSSS SSSSSS SSSSSS SSSSSS SSSSSS";
// The four motifs in turn, row after row.
inline constexpr const char* kAllMotifs = "SAMBSA MBSAMB SAMBSA MBSAMB SAMBSA MBSAMB";
// A grid whose cell k holds motif (first + k) % 4.
Cells cycling(int first = 0);
// A grid of one motif, any value, stored as it is.
Cells filled(int16_t motif);

GridRecord gridRecord(const Cells& cells, int16_t mark = 0);
// The bytes of a grid table holding these records, one after the other.
Bytes gridTable(const std::vector<GridRecord>& records);
// A grid table of one record per mark; record r holds `cells(r)`.
Bytes gridTableOfMarks(const std::vector<int16_t>& marks, Cells (*cells)(int r));
// The marks of the whole records of a grid table.
std::vector<int16_t> marksOf(const Bytes& table);

// ---- top tens

// A top ten from its first entries; the rest are blank.
TopTenEntries topTen(std::initializer_list<ScoreRecord> first = {});
// Scores 300 (Ann), 200 (Bob), 100 (Cy) and seven blank entries.
TopTenEntries threeEntries();
Bytes scoreTable(const std::vector<ScoreRecord>& entries);
// The bytes of a whole top ten.
Bytes topTenBytes(const TopTenEntries& entries);
// The whole records of a score table.
std::vector<ScoreRecord> scoreEntries(const Bytes& table);
std::vector<int16_t> scoresOf(const Bytes& table);
// The twenty bytes of a record's name field, as stored.
std::string nameBytes(const ScoreRecord& r);

// ---- configuration

Bytes configBytes(const ConfigRecord& r);
// The record at the start of a "Config.Dat", zeros past the end of a short file.
ConfigRecord configOf(const Bytes& file);

} // namespace vx::test
