// Fuzz target: any bytes as "Config.Dat". Runs start-up's configuration read (record 1, the
// signature, the trimmed data path, a saved French, the tile into UsePat) and then the Options
// window's Save of what was read, and checks each against the record layout worked out here
// from the raw bytes.
#include "FuzzSupport.h"

#include "logic/rules/Board.h"
#include "logic/files/ConfigRecord.h"
#include "logic/files/RecordFile.h"
#include "logic/files/Numbers.h"

#include <cstring>

using namespace vx;
using namespace vx::fuzz;

namespace {

bool undefined1252(uint8_t b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clearScratch();
    const std::string startPath = scratchDir();
    const std::string file = startPath + std::string(kConfigFileName);
    writeWhole(file, data, size);
    const std::vector<uint8_t> before(data, data + size);

    // Start-up: record 1, then the rules that pick DataPath, the language and the tile.
    ConfigBytes raw{};
    FUZZ_CHECK(readConfigFile(file, raw));
    const std::vector<uint8_t> expectRaw = recordAt(before, 1, kConfigRecordSize);
    FUZZ_CHECK(std::memcmp(raw.data(), expectRaw.data(), raw.size()) == 0);
    FUZZ_CHECK(readWhole(file) == before); // reading changes nothing
    FUZZ_CHECK(listing() == std::set<std::string>{std::string(kConfigFileName)});

    const ConfigRecord record = ConfigRecord::decode(raw.data());
    const bool signed_ = std::memcmp(raw.data(), "QWENDO", 6) == 0;
    FUZZ_CHECK(record.valid() == signed_);
    std::string dataPath = startPath;
    int16_t language = -1;
    if (record.valid()) {
        dataPath = trim(record.dataPath);
        if (record.language == 0) language = 0;
    }
    Board board;
    board.setCurrentTile(record.valid() ? record.tile : 1);

    if (signed_) {
        // The data path: the field between its first and last non-blank byte, as text.
        const uint8_t* field = raw.data() + 8;
        size_t b = 0, e = kConfigPathWidth;
        while (b < e && field[b] == ' ') ++b;
        while (e > b && field[e - 1] == ' ') --e;
        FUZZ_CHECK(dataPath == decode1252(field + b, e - b));
        FUZZ_CHECK(dataPath.empty() || (dataPath.front() != ' ' && dataPath.back() != ' '));
        FUZZ_CHECK((language == 0) == (i16(raw.data() + 263) == 0));
        const int16_t tile = i16(raw.data() + 6);
        FUZZ_CHECK(board.usePatTag == std::to_string(tile));
        FUZZ_CHECK(board.usePatPicture == (tile >= 0 && tile <= 4 ? tile : kNoTile));
    } else {
        FUZZ_CHECK(dataPath == startPath && language == -1);
        FUZZ_CHECK(board.usePatTag == "1" && board.usePatPicture == 1);
    }

    // The codec gives back every byte it read, except the five the code page leaves undefined.
    ConfigBytes again{};
    record.encode(again.data());
    for (size_t i = 0; i < again.size(); ++i)
        FUZZ_CHECK(again[i] == (undefined1252(raw[i]) && i != 6 && i != 7 && i != 263 && i != 264 ? '?' : raw[i]));

    // The Options window's Save of the state start-up left: record 1 only, the rest untouched.
    const ConfigRecord saved = makeConfig(dataPath, board.usePatTag, langOfFlag(language));
    const PathFit fit = fitDataPath(saved.dataPath);
    const std::string field1252 = to1252(saved.dataPath);
    if (fit == PathFit::TooLong) {
        FUZZ_CHECK(field1252.size() > kConfigPathWidth);
        return 0;
    }
    if (fit == PathFit::NotInCodePage) {
        FUZZ_CHECK(decode1252(reinterpret_cast<const uint8_t*>(field1252.data()), field1252.size()) !=
                   saved.dataPath);
        return 0;
    }
    ConfigBytes out{};
    saved.encode(out.data());
    FUZZ_CHECK(writeConfigFile(file, out));
    std::vector<uint8_t> expectFile = before;
    putRecord(expectFile, 1, std::vector<uint8_t>(out.begin(), out.end()));
    FUZZ_CHECK(readWhole(file) == expectFile);

    // The next start-up finds the same directory, tile and language. The directory keeps its
    // doubled separator, unless the second one would overflow the field: a directory that already
    // ends in a separator and fills the field is stored as it is.
    const std::string expectPath =
        to1252(dataPath + "/").size() > kConfigPathWidth ? dataPath : dataPath + "/";
    ConfigBytes next{};
    FUZZ_CHECK(readConfigFile(file, next));
    const ConfigRecord reread = ConfigRecord::decode(next.data());
    FUZZ_CHECK(reread.valid());
    FUZZ_CHECK(trim(reread.dataPath) == expectPath);
    FUZZ_CHECK(reread.language == language);
    FUZZ_CHECK(std::to_string(reread.tile) == board.usePatTag);
    return 0;
}
