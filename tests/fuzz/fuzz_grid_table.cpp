// Fuzz target: any bytes as a grid table "Level1.dat". Runs a level load's file half (count,
// NextGrid, read), the editor's append, and a second level load, and checks each against a
// model of the table worked out here from the raw bytes: which record is chosen, that its mark
// reads 255 afterwards, and that the file changes only in the records the operation writes
// (a short last record is completed only when it is written back whole).
#include "FuzzSupport.h"

#include "logic/files/GridTable.h"

#include <array>

using namespace vx;
using namespace vx::fuzz;

namespace {

constexpr size_t kSize = kGridRecordSize;

int16_t markOf(const std::vector<uint8_t>& rec) { return i16(rec.data() + 72); }

void setMark(std::vector<uint8_t>& rec, int16_t m) {
    rec[72] = static_cast<uint8_t>(m & 0xFF);
    rec[73] = static_cast<uint8_t>((m >> 8) & 0xFF);
}

// One level load checked against the model; answers the file it leaves.
std::vector<uint8_t> checkedLoad(const std::string& path, const std::vector<uint8_t>& before) {
    const int64_t count = roundedCount(static_cast<int64_t>(before.size()), kSize);
    GridRecord buf;
    buf.mark = 1234;
    const GridLoad load = loadGridFile(path, buf);
    const std::vector<uint8_t> after = readWhole(path);

    if (count > 32767) { // more grids than the count can hold: no game, the table untouched
        FUZZ_CHECK(!load.ok && after == before);
        return after;
    }
    FUZZ_CHECK(load.count == count);
    if (count == 0) { // nothing to choose: record 0 fails, nothing is written
        FUZZ_CHECK(!load.ok && load.k == 0 && after == before);
        return after;
    }

    // The model: scan, reset when every mark reads 255, choose the first other one.
    std::vector<uint8_t> expect = before;
    bool anyUnplayed = false;
    for (int64_t r = 1; r <= count; ++r) anyUnplayed = anyUnplayed || markOf(recordAt(before, r, kSize)) != 255;
    if (!anyUnplayed) {
        for (int64_t r = 1; r <= count; ++r) {
            std::vector<uint8_t> rec = recordAt(expect, r, kSize);
            setMark(rec, 0);
            putRecord(expect, r, rec);
        }
    }
    int64_t k = 0;
    for (int64_t r = 1; r <= count && k == 0; ++r)
        if (markOf(recordAt(expect, r, kSize)) != 255) k = r;
    FUZZ_CHECK(k >= 1);
    std::vector<uint8_t> chosen = recordAt(expect, k, kSize);
    setMark(chosen, 255);
    putRecord(expect, k, chosen);

    FUZZ_CHECK(load.ok);
    FUZZ_CHECK(load.k >= 0 && load.k <= load.count);
    FUZZ_CHECK(load.k == k);
    FUZZ_CHECK(markOf(recordAt(after, k, kSize)) == 255);
    FUZZ_CHECK(buf.mark == 255);
    for (size_t i = 0; i < 36; ++i) FUZZ_CHECK(buf.cells[i] == i16(chosen.data() + 2 * i));
    FUZZ_CHECK(after == expect);
    return after;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clearScratch();
    const std::string path = scratchDir() + gridFileName(1);
    writeWhole(path, data, size);

    const std::vector<uint8_t> loaded = checkedLoad(path, std::vector<uint8_t>(data, data + size));

    // The editor's append: one record at length / 74 + 1 rounded half to even, mark 0.
    std::array<int16_t, 36> cells{};
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = size ? static_cast<int16_t>(data[i % size] & 3) : 0;
    GridRecord buf;
    FUZZ_CHECK(appendGridFile(path, cells, buf) == TableAppend::Appended);
    const int64_t at = roundedCount(static_cast<int64_t>(loaded.size()) + static_cast<int64_t>(kSize), kSize);
    std::vector<uint8_t> rec(kSize, 0);
    for (size_t i = 0; i < 36; ++i) {
        rec[2 * i] = static_cast<uint8_t>(cells[i]);
        rec[2 * i + 1] = 0;
    }
    std::vector<uint8_t> expect = loaded;
    putRecord(expect, at, rec);
    const std::vector<uint8_t> appended = readWhole(path);
    FUZZ_CHECK(appended == expect);
    FUZZ_CHECK(buf.cells == cells && buf.mark == 0);

    // And the table still plays by the same rules afterwards.
    checkedLoad(path, appended);
    FUZZ_CHECK(listing() == std::set<std::string>{gridFileName(1)});
    return 0;
}
