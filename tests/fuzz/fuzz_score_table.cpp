// Fuzz target: a score table and the game's numbers from one input. Bytes 0..4 are the level
// (byte 0 mod 6, so 0 and 5 stand for a bad level), the total (bytes 1..2, int16 little-endian),
// the rank a second, stale Save claims (byte 3, signed) and the length of the name (byte 4 mod
// 41); the name follows, and every byte after it is the table "PtsN.Dat". Runs what the game runs
// after a game: `CheckTopTen`, the name window's Save (`WriteScore`) on that check, a second Save
// on the same check with a total one higher after the first one changed the table, and
// `ShowScores`; each is checked against a model of the table worked out here from the raw bytes.
#include "FuzzSupport.h"

#include "logic/files/ScoreTable.h"

#include <cstdlib>

using namespace vx;
using namespace vx::fuzz;

namespace {

constexpr size_t kSize = kScoreRecordSize;

std::vector<uint8_t> blankRecord() {
    std::vector<uint8_t> rec(kSize, ' ');
    rec[0] = static_cast<uint8_t>(-10000 & 0xFF);
    rec[1] = static_cast<uint8_t>((-10000 >> 8) & 0xFF);
    return rec;
}

std::vector<uint8_t> entryRecord(int16_t score, const std::string& name) {
    std::vector<uint8_t> rec(kSize, ' ');
    rec[0] = static_cast<uint8_t>(score & 0xFF);
    rec[1] = static_cast<uint8_t>((score >> 8) & 0xFF);
    const std::string field = to1252(name);
    for (size_t i = 0; i < 20 && i < field.size(); ++i) rec[2 + i] = static_cast<uint8_t>(field[i]);
    bool ascii = true;
    for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) { // a plain name is stored byte for byte, cut after 20 or padded with blanks
        for (size_t i = 0; i < 20; ++i) FUZZ_CHECK(rec[2 + i] == (i < name.size() ? static_cast<uint8_t>(name[i]) : ' '));
    }
    return rec;
}

// The line of the list for one record, built by hand: "0####", three blanks, the name field.
void checkLine(const std::string& line, const std::vector<uint8_t>& rec) {
    const int16_t score = i16(rec.data());
    std::string digits = std::to_string(std::abs(static_cast<int>(score)));
    while (digits.size() < 5) digits.insert(digits.begin(), '0');
    const std::string head = (score < 0 ? "-" : "") + digits + "   ";
    FUZZ_CHECK(line.compare(0, head.size(), head) == 0);
    const std::string name = line.substr(head.size());
    const std::string back = to1252(name);
    FUZZ_CHECK(back.size() == 20);
    for (size_t i = 0; i < 20; ++i) {
        const uint8_t b = rec[2 + i];
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        const uint8_t shown = b == 0 ? ' ' : undefined ? '?' : b;
        FUZZ_CHECK(static_cast<uint8_t>(back[i]) == shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto byte = [&](size_t i) -> uint8_t { return i < size ? data[i] : 0; };
    const int level = byte(0) % 6;
    const int16_t total = static_cast<int16_t>(byte(1) | (byte(2) << 8));
    const int otherRank = static_cast<int8_t>(byte(3));
    const size_t nameLen = byte(4) % 41;
    const size_t nameAt = 5, tableAt = std::min(size, nameAt + nameLen);
    const std::string name(reinterpret_cast<const char*>(data) + std::min(size, nameAt),
                           reinterpret_cast<const char*>(data) + tableAt);
    const std::vector<uint8_t> before(data + tableAt, data + size);

    clearScratch();
    const bool goodLevel = level >= 1 && level <= 4;
    const std::string dir = scratchDir();
    const std::string path = dir + scoreFileName(goodLevel ? level : 1);
    writeWhole(path, before.data(), before.size());
    const std::set<std::string> files = listing();
    ScoreBuffers buffers{};

    const TopTenCheck check = CheckTopTen(dir, level, total, buffers);
    if (!goodLevel) { // a level outside 1..4 opens nothing and answers 0
        FUZZ_CHECK(check.answer == 0 && !check.failed);
        FUZZ_CHECK(WriteScore(dir, level, TopTenCheck{1, false}, total, name, buffers) == SaveOutcome::Failed);
        FUZZ_CHECK(ShowScores(dir, level, buffers).empty());
        FUZZ_CHECK(readWhole(path) == before && listing() == files);
        return 0;
    }

    // The check: ten blank entries into a table without records, then the first lower score.
    std::vector<uint8_t> expect = before;
    const int64_t count = roundedCount(static_cast<int64_t>(before.size()), kSize);
    if (count > 32767) {
        FUZZ_CHECK(check.failed && check.answer == 1 && readWhole(path) == before);
        return 0;
    }
    if (count == 0)
        for (int r = 1; r <= 10; ++r) putRecord(expect, r, blankRecord());
    int rank = 0;
    for (int r = 1; r <= 10 && rank == 0; ++r)
        if (total > i16(recordAt(expect, r, kSize).data())) rank = r;
    FUZZ_CHECK(!check.failed);
    FUZZ_CHECK(check.answer == rank);
    FUZZ_CHECK(readWhole(path) == expect);

    // The name window's Save on that check, with the table as the check left it: the entry goes
    // at the rank found, that one record and nothing else.
    const SaveOutcome first = WriteScore(dir, level, check, total, name, buffers);
    FUZZ_CHECK((first == SaveOutcome::Stored) == check.rankFound());
    if (first == SaveOutcome::Stored) putRecord(expect, check.answer, entryRecord(total, name));
    FUZZ_CHECK(readWhole(path) == expect);

    // A second Save on the same check, claiming any rank, once the table has changed since, with
    // a total one higher so that it beats the first entry: it is refused unless the check found a
    // rank (1..10); otherwise the entry goes at the first rank it beats in the table as it is now,
    // the entries from there down move one rank lower, and the one entry that leaves the ten is
    // one the check saw: nothing written since is lost.
    const int16_t total2 = total < 32767 ? static_cast<int16_t>(total + 1) : total;
    TopTenCheck stale = check;
    stale.answer = static_cast<int16_t>(otherRank);
    const std::vector<uint8_t> before2 = expect;
    const SaveOutcome second = WriteScore(dir, level, stale, total2, name, buffers);
    const std::vector<uint8_t> after2 = readWhole(path);
    if (!stale.rankFound()) FUZZ_CHECK(second == SaveOutcome::Failed);
    int beaten = 0;
    for (int r = 1; r <= 10 && beaten == 0; ++r)
        if (total2 > i16(recordAt(before2, r, kSize).data())) beaten = r;
    if (beaten == 0 && second != SaveOutcome::Failed) FUZZ_CHECK(second == SaveOutcome::NoLongerEnters);
    if (second != SaveOutcome::Stored) {
        FUZZ_CHECK(after2 == before2);
    } else {
        FUZZ_CHECK(beaten != 0);
        // The rank that gave way: the table is the one before, the new entry at `beaten`, the
        // entries beaten .. leaving - 1 one lower, and the rest as they were.
        bool matched = false;
        for (int leaving = beaten; leaving <= 10 && !matched; ++leaving) {
            std::vector<uint8_t> model = before2;
            putRecord(model, beaten, entryRecord(total2, name));
            for (int r = beaten; r < leaving; ++r) putRecord(model, r + 1, recordAt(before2, r, kSize));
            if (model != after2) continue;
            matched = true;
            bool seen = false;
            for (const ScoreRecord& e : check.seen) {
                std::vector<uint8_t> rec(kSize);
                e.encode(rec.data());
                seen = seen || rec == recordAt(before2, leaving, kSize);
            }
            FUZZ_CHECK(seen);
        }
        FUZZ_CHECK(matched);
        expect = after2;
    }

    // The list: ten lines in record order, and the table untouched by it.
    const std::vector<std::string> lines = ShowScores(dir, level, buffers);
    FUZZ_CHECK(lines.size() == 10);
    for (int r = 1; r <= 10; ++r) checkLine(lines[static_cast<size_t>(r - 1)], recordAt(expect, r, kSize));
    FUZZ_CHECK(readWhole(path) == expect);
    FUZZ_CHECK(listing() == files);
    return 0;
}
