// Fixed-length record files: pure byte codecs plus a thin RAII file layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx {

// Little-endian two's complement int16, the only number type the record files hold.
inline int16_t getI16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0]) | (static_cast<uint16_t>(p[1]) << 8));
}
inline void putI16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

// Windows-1252 text fields. decode: bytes as stored -> UTF-8 (undefined code points become '?').
std::string decode1252(const uint8_t* p, size_t n);
// encode: UTF-8 -> exactly `width` bytes, cut after `width` characters or padded with blanks.
// A character the code page lacks becomes '?'.
void encode1252(const std::string& utf8, uint8_t* out, size_t width);
// The single-byte form of a text (no width), for counting what a field will keep.
std::string to1252(const std::string& utf8);

// Round half to even, then to int16; nullopt when the result does not fit.
std::optional<int16_t> roundToInt16(double v);

// Record count of a file of `length` bytes: length / recordSize rounded half to even,
// so 185 bytes of 74-byte records count 2 and 259 bytes count 4. nullopt past 32767.
std::optional<int16_t> recordCount(int64_t length, int recordSize);

// One open record file. Opened for reading and writing, a missing file created empty, and held
// with an exclusive advisory lock (flock) until the destructor closes it on every path, so that
// one operation's reads and writes never interleave with another process's.
class RecordFile {
public:
    RecordFile(const std::string& path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Current length in bytes, or -1 on failure.
    int64_t length() const;
    // Reads record `recno` (from 1) into buf (recordSize bytes); bytes beyond the end read as zero.
    // Record numbers below 1 fail.
    bool read(int64_t recno, uint8_t* buf) const;
    // Writes record `recno`; a write beyond the end extends the file.
    bool write(int64_t recno, const uint8_t* buf);
    // Block forms: `count` consecutive records starting at `first`, in one system call each.
    bool readBlock(int64_t first, int64_t count, std::vector<uint8_t>& out) const;
    bool writeBlock(int64_t first, const uint8_t* data, size_t bytes);

private:
    int fd_ = -1;
    int size_;
};

} // namespace vx
