// The configuration record: data directory, background tile and language, record 1 of Config.Dat.
#pragma once

#include "logic/files/Lang.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

constexpr int kConfigRecordSize = 265;
constexpr size_t kConfigPathWidth = 255;
inline constexpr std::string_view kConfigSignature = "QWENDO";
inline constexpr std::string_view kConfigFileName = "Config.Dat";

using ConfigBytes = std::array<uint8_t, kConfigRecordSize>;

// Layout: signature 6 bytes at 0, tile int16 at 6, data path 255 bytes (Windows-1252) at 8,
// language int16 at 263.
struct ConfigRecord {
    std::string signature;  // UTF-8, as read
    int16_t tile = 0;
    std::string dataPath;   // UTF-8, blanks included
    int16_t language = 0;

    // Only an exact "QWENDO", letter case included, makes a configuration.
    bool valid() const { return signature == kConfigSignature; }

    void encode(uint8_t* out) const;
    static ConfigRecord decode(const uint8_t* in);
};

// What the Options window's Save writes for the game's state. The data path field is DataPath and
// one more separator, or DataPath alone when the extra separator is all that would not fit.
ConfigRecord makeConfig(const std::string& dataPath, const std::string& usePatTag, Lang lang);

// Whether a data directory's field text (DataPath and one more separator) can be stored so that
// reading it back names the same directory: at most 255 single-byte characters, every one of
// them in Windows-1252. A path that would be cut or have characters replaced is refused rather
// than saved as the name of some other directory.
enum class PathFit { Fits, TooLong, NotInCodePage };
PathFit fitDataPath(const std::string& field);

// Record 1 of a configuration file. read: fills `out` (zeros beyond the end of the file) and
// answers false when the file cannot be opened or read, `out` then being all zeros.
bool readConfigFile(const std::string& path, ConfigBytes& out);
bool writeConfigFile(const std::string& path, const ConfigBytes& record);

// What the Options window's Save came to: the record written, or not; a message to show (empty
// for none).
struct ConfigSave {
    bool written = false;
    std::string message;
};

} // namespace vx
