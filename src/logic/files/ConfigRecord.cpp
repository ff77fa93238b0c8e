// The configuration record's codec and its one-record file.
#include "logic/files/ConfigRecord.h"

#include "logic/files/RecordFile.h"
#include "logic/files/Numbers.h"

namespace vx {

namespace {

constexpr size_t kSignatureAt = 0;
constexpr size_t kSignatureWidth = 6;
constexpr size_t kTileAt = 6;
constexpr size_t kPathAt = 8;
constexpr size_t kLanguageAt = 263;

} // namespace

void ConfigRecord::encode(uint8_t* out) const {
    encode1252(signature, out + kSignatureAt, kSignatureWidth);
    putI16(out + kTileAt, tile);
    encode1252(dataPath, out + kPathAt, kConfigPathWidth);
    putI16(out + kLanguageAt, language);
}

ConfigRecord ConfigRecord::decode(const uint8_t* in) {
    ConfigRecord r;
    r.signature = decode1252(in + kSignatureAt, kSignatureWidth);
    r.tile = getI16(in + kTileAt);
    r.dataPath = decode1252(in + kPathAt, kConfigPathWidth);
    r.language = getI16(in + kLanguageAt);
    return r;
}

ConfigRecord makeConfig(const std::string& dataPath, const std::string& usePatTag, Lang lang) {
    ConfigRecord r;
    r.signature = std::string(kConfigSignature);
    r.dataPath = dataPath + "/"; // a doubled separator names the same directory
    // A directory of 254 characters fills the field with its one separator: the second one is
    // dropped rather than refusing a path that reads back as the same directory.
    if (to1252(r.dataPath).size() == kConfigPathWidth + 1 && !dataPath.empty() && dataPath.back() == '/')
        r.dataPath = dataPath;
    r.tile = cint16(val(usePatTag));
    r.language = langFlag(lang);
    return r;
}

PathFit fitDataPath(const std::string& field) {
    const std::string bytes = to1252(field);
    if (bytes.size() > kConfigPathWidth) return PathFit::TooLong;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    // A character the code page lacks came out as '?', so the text would not read back whole.
    if (decode1252(p, bytes.size()) != field) return PathFit::NotInCodePage;
    return PathFit::Fits;
}

bool readConfigFile(const std::string& path, ConfigBytes& out) {
    out.fill(0);
    RecordFile file(path, kConfigRecordSize);
    if (!file.read(1, out.data())) {
        out.fill(0);
        return false;
    }
    return true;
}

bool writeConfigFile(const std::string& path, const ConfigBytes& record) {
    RecordFile file(path, kConfigRecordSize);
    return file.write(1, record.data());
}

} // namespace vx
