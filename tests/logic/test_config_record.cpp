// The configuration record: its bytes, what a read makes of them, the save's fields and the file.
#include "logic/files/ConfigRecord.h"
#include "logic/files/RecordFile.h"
#include "logic/files/Numbers.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace vx;

namespace {

// Copies `width` bytes from offset `at` into a string unchanged, zeros and high bytes included, so
// a field can be compared byte for byte; `at + width` must stay within the record's 265 bytes.
std::string field(const ConfigBytes& b, size_t at, size_t width) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), width);
}

// A record as another run could have left it: the signature, tile, path and language as given.
ConfigBytes rawRecord(const std::string& signature, int16_t tile, const std::string& path, int16_t language) {
    // Blanks first, so the path field past the given text is padded the way a save pads it; the
    // signature is cut at 6 bytes and the path at 255. The offsets are: signature 0–5, tile 6–7,
    // path 8–262, language 263–264.
    ConfigBytes b{};
    std::memset(b.data(), ' ', b.size());
    std::memcpy(b.data(), signature.data(), std::min<size_t>(signature.size(), 6));
    putI16(b.data() + 6, tile);
    std::memcpy(b.data() + 8, path.data(), std::min<size_t>(path.size(), 255));
    putI16(b.data() + 263, language);
    return b;
}

} // namespace

TEST(ConfigRecordBytes, SaveLaysOutEveryField) {
    const ConfigRecord r = makeConfig("/home/ann/vornix/", "3", Lang::French);
    ConfigBytes b{};
    // Any byte that `encode` skipped would still read 0xEE, so a gap in the layout cannot pass as
    // zero.
    b.fill(0xEE);
    r.encode(b.data());
    EXPECT_EQ(b.size(), 265u);
    EXPECT_EQ(field(b, 0, 6), "QWENDO");
    EXPECT_EQ(getI16(b.data() + 6), 3);
    // makeConfig appends one more separator to the directory it is given: "/home/ann/vornix/" (17
    // characters) becomes 18, and the remaining 237 bytes are blanks.
    const std::string path = "/home/ann/vornix//";
    EXPECT_EQ(field(b, 8, path.size()), path) << "the data directory and one more separator";
    EXPECT_EQ(field(b, 8 + path.size(), 255 - path.size()), std::string(255 - path.size(), ' '));
    EXPECT_EQ(getI16(b.data() + 263), 0);
}

// The stored language, both ways: 0 is French and every other number English, whatever its low
// byte; a save writes -1 or 0.
TEST(ConfigRecordLanguage, OnlyTheWholeNumberZeroIsFrench) {
    const struct {
        int16_t stored;
        Lang lang;
    } cases[] = {{0, Lang::French},         {-1, Lang::English},     {1, Lang::English},
                 {7, Lang::English},        {256, Lang::English},    {-256, Lang::English},
                 {0x7F00, Lang::English},   {-32768, Lang::English}, {32767, Lang::English}};
    // 256, -256 and 0x7F00 have a zero low byte, so a check of one byte alone would read them as
    // French; only the whole value 0 must.
    for (const auto& c : cases) EXPECT_EQ(langOfFlag(c.stored), c.lang) << c.stored;
    EXPECT_EQ(langFlag(Lang::English), -1);
    EXPECT_EQ(langFlag(Lang::French), 0);
}

TEST(ConfigRecordBytes, TextFieldsAreWindows1252) {
    ConfigBytes b{};
    // The UTF-8 pair C3 A9 is stored as the single byte E9 at offset 13 (8 + "/donn"). The field
    // "/donn" + é + "es//" is 10 bytes, and decode turns E9 back into two bytes, giving 11.
    makeConfig("/donn\xc3\xa9" "es/", "1", Lang::English).encode(b.data()); // "/données/"
    EXPECT_EQ(b[8 + 5], 0xE9);
    EXPECT_EQ(field(b, 8, 10), "/donn\xe9" "es//");
    EXPECT_EQ(ConfigRecord::decode(b.data()).dataPath.substr(0, 11), "/donn\xc3\xa9" "es//");
}

TEST(ConfigRecordBytes, ReadBackAsStored) {
    const struct {
        const char* what;
        ConfigBytes bytes;
        bool valid;
        int16_t tile, language;
        std::string path; // trimmed
    } cases[] = {
        {"French", rawRecord("QWENDO", 2, "/data//", 0), true, 2, 0, "/data//"},
        {"English", rawRecord("QWENDO", 0, "/data//", -1), true, 0, -1, "/data//"},
        {"another language value", rawRecord("QWENDO", 4, "/data//", 1), true, 4, 1, "/data//"},
        {"tile out of range", rawRecord("QWENDO", 9, "/data//", -1), true, 9, -1, "/data//"},
        {"blanks around the path", rawRecord("QWENDO", 1, "   /data// ", -1), true, 1, -1, "/data//"},
        {"lower-case signature", rawRecord("qwendo", 1, "/data//", 0), false, 1, 0, "/data//"},
        {"one letter off", rawRecord("QWENDo", 1, "/data//", 0), false, 1, 0, "/data//"},
        {"nothing read", ConfigBytes{}, false, 0, 0, std::string(255, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Validity rests on the signature alone: tile 9 and language 1 still decode as valid, and
        // the exact upper-case six letters are needed. An all-zero buffer decodes to tile 0,
        // language 0 and a path of 255 NULs, which trim keeps because it strips blanks only.
        const ConfigRecord r = ConfigRecord::decode(c.bytes.data());
        EXPECT_EQ(r.valid(), c.valid);
        EXPECT_EQ(r.tile, c.tile);
        EXPECT_EQ(r.language, c.language);
        EXPECT_EQ(r.dataPath.size(), 255u) << "the field is taken whole";
        EXPECT_EQ(trim(r.dataPath), c.path);
    }
}

TEST(ConfigRecordSave, TileIsTheTagRoundedHalfToEven) {
    const struct {
        const char* tag;
        int16_t tile;
    } cases[] = {{"1", 1}, {"0", 0}, {"9", 9}, {"-3", -3}, {"2.5", 2}, {"3.5", 4}, {"", 0}, {"x", 0}};
    // Half-way tags go to the even neighbour (2.5 → 2, 3.5 → 4); an empty or non-numeric tag gives
    // 0.
    for (const auto& c : cases) EXPECT_EQ(makeConfig("/d/", c.tag, Lang::English).tile, c.tile) << '"' << c.tag << '"';
}

TEST(ConfigRecordSave, OnlyPathsThatReadBackWholeFit) {
    const struct {
        const char* what;
        std::string field;
        PathFit fit;
    } cases[] = {
        {"plain", "/home/ann/vornix//", PathFit::Fits},
        {"255 characters", "/" + std::string(252, 'a') + "//", PathFit::Fits},
        {"256 characters", "/" + std::string(253, 'a') + "//", PathFit::TooLong},
        {"accents count one byte each", "/" + std::string(126, 'a') + [] {
             std::string s;
             for (int i = 0; i < 126; ++i) s += "\xc3\xa9";
             return s;
         }() + "//", PathFit::Fits},
        {"euro sign", "/\xe2\x82\xac//", PathFit::Fits},
        {"letter the code page lacks", "/\xc5\x82\xc3\xb3" "d\xc5\xba//", PathFit::NotInCodePage},
        {"C1 control", "/a\xc2\x81//", PathFit::NotInCodePage},
        {"bytes that are not UTF-8", "/a\xff//", PathFit::NotInCodePage},
        {"a question mark is stored as it is", "/what?//", PathFit::Fits},
    };
    // Length is counted in Windows-1252 bytes, not UTF-8 bytes. 1 + 126 + 126 é + 2 is 255
    // code-page bytes and fits, though it is 381 UTF-8 bytes. The euro sign has a code-page byte;
    // U+0081 has none, and 0xFF is not UTF-8.
    for (const auto& c : cases) EXPECT_EQ(fitDataPath(c.field), c.fit) << c.what;
}

TEST(ConfigRecordSave, TheDoubledSeparatorGivesWayAtTheFieldsEnd) {
    const struct {
        size_t directory; // characters of the data directory, without its separator
        size_t field;     // characters of the stored field
        PathFit fit;
    } cases[] = {{253, 255, PathFit::Fits}, {254, 255, PathFit::Fits}, {255, 257, PathFit::TooLong}};
    for (const auto& c : cases) {
        // dir has exactly `directory` characters.
        const std::string dir = "/" + std::string(c.directory - 1, 'd');
        // 253 characters plus "/" plus the extra separator make 255. At 254, "/" already fills the
        // field, so the extra separator is left out and the field is still 255. At 255 the result
        // is 257 and TooLong.
        const ConfigRecord r = makeConfig(dir + "/", "1", Lang::English);
        EXPECT_EQ(r.dataPath.size(), c.field) << c.directory;
        EXPECT_EQ(fitDataPath(r.dataPath), c.fit) << c.directory;
        // What the next start reads back names the same directory.
        if (c.fit == PathFit::Fits) {
            // Even when the extra separator was dropped, the field still begins with the directory
            // and its one separator.
            EXPECT_EQ(r.dataPath.substr(0, dir.size() + 1), dir + "/") << c.directory;
        }
    }
}

TEST(ConfigFile, MissingFileIsCreatedEmptyAndReadsAsNoRecord) {
    test::TempDir dir;
    ConfigBytes b{};
    // 0x41 everywhere shows that the read clears the whole buffer rather than leaving old bytes in
    // it.
    b.fill(0x41);
    readConfigFile(dir.file("Config.Dat"), b);
    EXPECT_EQ(b, ConfigBytes{});
    EXPECT_FALSE(ConfigRecord::decode(b.data()).valid());
    ASSERT_TRUE(dir.exists("Config.Dat"));
    EXPECT_TRUE(dir.read("Config.Dat").empty());
}

TEST(ConfigFile, WriteMakesOneRecordThatReadsBack) {
    test::TempDir dir;
    dir.write("Config.Dat", {});
    ConfigBytes out{};
    makeConfig("/srv/vx/", "4", Lang::French).encode(out.data());
    ASSERT_TRUE(writeConfigFile(dir.file("Config.Dat"), out));
    // Exactly one 265-byte record, with nothing appended to the empty file.
    EXPECT_EQ(dir.read("Config.Dat").size(), 265u);
    ConfigBytes in{};
    ASSERT_TRUE(readConfigFile(dir.file("Config.Dat"), in));
    EXPECT_EQ(in, out);
}

TEST(ConfigFile, ShortFileReadsZerosBeyondItsEnd) {
    test::TempDir dir;
    // Bytes 3, 0 must read as tile 3, so the low byte comes first. The path field holds only "/x"
    // and the language is absent.
    dir.write("Config.Dat", {'Q', 'W', 'E', 'N', 'D', 'O', 3, 0, '/', 'x'});
    ConfigBytes b{};
    ASSERT_TRUE(readConfigFile(dir.file("Config.Dat"), b));
    const ConfigRecord r = ConfigRecord::decode(b.data());
    EXPECT_TRUE(r.valid());
    EXPECT_EQ(r.tile, 3);
    EXPECT_EQ(r.dataPath.substr(0, 3), std::string("/x\0", 3));
    // Language bytes past the file's end read as zero, which is French.
    EXPECT_EQ(r.language, 0);
}

TEST(ConfigFile, FailuresAnswerFalse) {
    test::TempDir dir;
    // Opening a directory as the file fails for both read and write.
    std::filesystem::create_directory(dir.file("Config.Dat")); // a directory under the file's name
    ConfigBytes b{};
    b.fill(0x51);
    EXPECT_FALSE(readConfigFile(dir.file("Config.Dat"), b));
    EXPECT_EQ(b, ConfigBytes{}) << "a failed read leaves no record";
    EXPECT_FALSE(writeConfigFile(dir.file("Config.Dat"), b));
    // Missing parent folders are not created, so the write fails.
    EXPECT_FALSE(writeConfigFile(dir.file("no/such/dir/Config.Dat"), b));
}
