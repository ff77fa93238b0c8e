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
//
// What a write has stored is on the disk before the write answers true, and a crash at any
// moment leaves each record file as it was before the write or as the write left it:
// - a write changes only the bytes that differ, and is synced (fdatasync) before it answers,
//   under the lock, so no other copy of the game sees or acts on bytes that are not yet stored;
// - a write that grows the file, or whose changed bytes span more than one 512-byte sector of
//   the disk, first saves what it overwrites, and the file's length, in a rollback journal beside
//   the table (the table's name and ".journal"), synced with the folder before the table is
//   touched; the journal is emptied and removed once the table is synced. Opening a table whose
//   journal holds a whole entry (a crash came between) puts the old bytes and length back first;
// - a file this object created has its folder synced before a write to it answers true;
// - a write or a sync that fails puts back what the file held and answers false.
// In a folder where no journal can be made (read-only, with writable tables) the write goes in
// place, synced, without the journal.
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

    // The journal kept beside a table while a write to it is under way.
    static std::string journalPath(const std::string& tablePath);

private:
    // Puts back what an unfinished write's journal saved; false when that cannot be done.
    bool recover();
    // The changed bytes `data` (n of them at `at`) written over `old` (what the range held inside
    // the file of length `end`), with or without the journal.
    bool writeInPlace(off_t at, const uint8_t* data, size_t n, const std::vector<uint8_t>& old, off_t end);
    bool writeJournaled(off_t at, const uint8_t* data, size_t n, const std::vector<uint8_t>& old, off_t end);
    // Puts back `old` at `at` and the length `end`, synced.
    bool restore(off_t at, const std::vector<uint8_t>& old, off_t end);
    // Syncs the folder when this object created the file and has not synced it yet.
    bool nameStored();

    std::string path_;
    int fd_ = -1;
    int size_;
    bool created_ = false;
};

} // namespace vx
