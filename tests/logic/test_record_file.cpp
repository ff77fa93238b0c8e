// Record files: counts, reads beyond the end, writes that extend, int16 and Windows-1252 fields.
#include "logic/files/RecordFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vx;

struct CountCase {
    int64_t length;
    int recordSize;
    int expected;
};

TEST(RecordCount, RoundsHalfToEven) {
    const CountCase cases[] = {
        {0, 74, 0},   {37, 74, 0},  {38, 74, 1},  {74, 74, 1},   {110, 74, 1}, {111, 74, 2},
        {185, 74, 2}, {259, 74, 4}, {22, 22, 1},  {33, 22, 2},   {11, 22, 0},  {265, 265, 1},
        {132, 265, 0}, {133, 265, 1}, {74 * 32767, 74, 32767}};
    for (const auto& c : cases) {
        const auto count = recordCount(c.length, c.recordSize);
        ASSERT_TRUE(count.has_value()) << c.length;
        EXPECT_EQ(*count, c.expected) << c.length << " bytes of " << c.recordSize;
    }
}

TEST(RecordCount, BeyondInt16IsRefused) {
    // One record past 32767, or a negative length, gives an empty optional rather than a clamped
    // count.
    EXPECT_FALSE(recordCount(74LL * 32768, 74).has_value());
    EXPECT_FALSE(recordCount(-1, 74).has_value());
}

TEST(Int16Field, LittleEndianTwosComplement) {
    const struct {
        int16_t value;
        uint8_t lo, hi;
    } cases[] = {{0, 0, 0}, {255, 0xFF, 0}, {-1, 0xFF, 0xFF}, {-10000, 0xF0, 0xD8}, {-32768, 0, 0x80}, {32767, 0xFF, 0x7F}};
    for (const auto& c : cases) {
        uint8_t b[2];
        putI16(b, c.value);
        EXPECT_EQ(b[0], c.lo);
        EXPECT_EQ(b[1], c.hi);
        EXPECT_EQ(getI16(b), c.value);
    }
}

TEST(TextField, PaddedCutAndConverted) {
    uint8_t out[8];
    encode1252("ab", out, 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 8), "ab      ");
    encode1252("abcdefghijk", out, 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 8), "abcdefgh");
    // The seven characters convert to seven single bytes: é to 0xE9, € to 0x80, and ł, which
    // Windows-1252 lacks, to '?'. One space then pads the field to eight bytes.
    encode1252("\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xc5\x82", out, 8); // "été € ł"
    const uint8_t expected[8] = {0xE9, 't', 0xE9, ' ', 0x80, ' ', '?', ' '};
    EXPECT_EQ(0, std::memcmp(out, expected, 8));
    // Decoding only the first six bytes turns 0xE9 and 0x80 back into their multi-byte UTF-8
    // sequences.
    EXPECT_EQ(decode1252(expected, 6), "\xc3\xa9t\xc3\xa9 \xe2\x82\xac ");
}

TEST(TextField, UndefinedBytesDecodeAsQuestionMark) {
    // 0x81 and 0x9D have no character assigned in Windows-1252.
    const uint8_t bytes[] = {0x81, 'x', 0x9D};
    EXPECT_EQ(decode1252(bytes, 3), "?x?");
}

TEST(RecordFileIo, MissingFileCreatedEmptyAndReadsZeroBeyondEnd) {
    test::TempDir dir;
    {
        // Record numbers start at 1. With 4-byte records, reading record 3 of the empty file
        // succeeds and zero-fills the buffer, while record 0 is refused.
        RecordFile f(dir.file("t.dat"), 4);
        ASSERT_TRUE(f.isOpen());
        EXPECT_EQ(f.length(), 0);
        uint8_t buf[4] = {9, 9, 9, 9};
        ASSERT_TRUE(f.read(3, buf));
        EXPECT_EQ(buf[0] | buf[1] | buf[2] | buf[3], 0);
        EXPECT_FALSE(f.read(0, buf)); // record 0 does not exist
    }
    // Opening created the missing file, and the reads left it at zero bytes.
    EXPECT_TRUE(dir.exists("t.dat"));
    EXPECT_TRUE(dir.read("t.dat").empty());
}

TEST(RecordFileIo, PartialRecordReadsZeroTailAndWriteExtends) {
    test::TempDir dir;
    dir.write("t.dat", {1, 2, 3, 4, 5, 6});
    RecordFile f(dir.file("t.dat"), 4);
    uint8_t buf[4];
    // Record 2 covers bytes 4 to 7. Only bytes 4 and 5 exist, holding 5 and 6, so the last two
    // buffer bytes come back as zeros.
    ASSERT_TRUE(f.read(2, buf));
    EXPECT_EQ(buf[0], 5);
    EXPECT_EQ(buf[1], 6);
    EXPECT_EQ(buf[2], 0);
    EXPECT_EQ(buf[3], 0);
    const uint8_t rec[4] = {7, 7, 7, 7};
    // Writing record 4 at bytes 12 to 15 grows the 6-byte file to 16 bytes and leaves bytes 6 to
    // 11 as a gap.
    ASSERT_TRUE(f.write(4, rec));
    EXPECT_EQ(f.length(), 16);
    ASSERT_TRUE(f.read(3, buf)); // the gap reads as zeros
    EXPECT_EQ(buf[0] | buf[1] | buf[2] | buf[3], 0);
}

TEST(RecordFileIo, DirectoryOrMissingFolderDoesNotOpen) {
    test::TempDir dir;
    // A directory with the table's name stands where the file would be.
    std::filesystem::create_directory(dir.file("Level1.dat"));
    EXPECT_FALSE(RecordFile(dir.file("Level1.dat"), 74).isOpen());
    // Opening does not create a missing parent folder.
    EXPECT_FALSE(RecordFile(dir.file("nowhere/Level1.dat"), 74).isOpen());
    EXPECT_FALSE(dir.exists("nowhere"));
}
