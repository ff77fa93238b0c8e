// Record file layer: open/read/write/close through the file system seam, the rollback journal
// that makes a write whole across a crash, and the Windows-1252 codec.
#include "logic/files/RecordFile.h"

#include "logic/files/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>

namespace vx {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks the five undefined bytes.
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 string; malformed bytes yield U+FFFD and advance by one.
char32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) { ++i; return b0; }
    int n = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : 0;
    if (n == 0) { ++i; return 0xFFFD; }
    char32_t c = b0 & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        const int v = cont(k);
        if (v < 0) { ++i; return 0xFFFD; }
        c = (c << 6) | static_cast<char32_t>(v);
    }
    i += static_cast<size_t>(n) + 1;
    return c;
}

unsigned char byteFor(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int k = 0; k < 32; ++k)
        if (kHigh1252[k] != 0 && kHigh1252[k] == c) return static_cast<unsigned char>(0x80 + k);
    return '?';
}

} // namespace

std::string decode1252(const uint8_t* p, size_t n) {
    std::string s;
    s.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = p[i];
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kHigh1252[b - 0x80] ? kHigh1252[b - 0x80] : U'?';
        appendUtf8(s, c);
    }
    return s;
}

std::string to1252(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) out += static_cast<char>(byteFor(nextCodePoint(utf8, i)));
    return out;
}

void encode1252(const std::string& utf8, uint8_t* out, size_t width) {
    const std::string bytes = to1252(utf8);
    for (size_t k = 0; k < width; ++k)
        out[k] = k < bytes.size() ? static_cast<uint8_t>(bytes[k]) : static_cast<uint8_t>(' ');
}

std::optional<int16_t> roundToInt16(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v); // default rounding mode: to nearest, ties to even
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int16_t> recordCount(int64_t length, int recordSize) {
    if (length < 0 || recordSize <= 0) return std::nullopt;
    return roundToInt16(static_cast<double>(length) / recordSize);
}

namespace {

constexpr off_t kSector = 512;
// The journal: this mark, the table's length before the write, where the saved bytes go back,
// how many there are and a checksum of all that and the bytes, then the bytes themselves.
constexpr char kJournalMark[8] = {'V', 'X', 'U', 'N', 'D', 'O', '1', '\0'};
constexpr size_t kJournalHeader = 8 + 8 + 8 + 4 + 8;

void put64(uint8_t* p, uint64_t v) {
    for (int k = 0; k < 8; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
void put32(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t get32(const uint8_t* p) {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(p[k]) << (8 * k);
    return v;
}
uint64_t get64(const uint8_t* p) {
    uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= static_cast<uint64_t>(p[k]) << (8 * k);
    return v;
}
// FNV-1a, 64 bits: a journal cut short or torn by a crash does not check.
uint64_t checksum(const uint8_t* p, size_t n) {
    uint64_t h = 14695981039346656037ull;
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return h;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const uint8_t* data, size_t bytes, off_t at) {
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = fileSystem().pwrite(fd, data + done, bytes - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads up to `bytes` at `at`; what lies beyond the end stays as it is in buf. false on failure.
bool readAll(int fd, uint8_t* buf, size_t bytes, off_t at) {
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = fileSystem().pread(fd, buf + done, bytes - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string RecordFile::journalPath(const std::string& tablePath) { return tablePath + ".journal"; }

RecordFile::RecordFile(const std::string& path, int recordSize) : path_(path), size_(recordSize) {
    // A name with a zero byte in it (a data path field padded with zeros, say) would reach the
    // system cut short and open some other file: it names no record file.
    if (path.find('\0') != std::string::npos) return;
    FileSystem& fs = fileSystem();
    fd_ = fs.open(path, O_RDWR, 0);
    if (fd_ < 0 && errno == ENOENT) {
        // Made here, so its name must reach the disk with the first write that is acknowledged.
        fd_ = fs.open(path, O_RDWR | O_CREAT | O_EXCL, 0644);
        created_ = fd_ >= 0;
        if (fd_ < 0 && errno == EEXIST) fd_ = fs.open(path, O_RDWR, 0); // another copy made it first
    }
    if (fd_ < 0) return;
    off_t length = 0;
    bool regular = false;
    // A directory or device under a table's name is not a record file.
    if (!fs.stat(fd_, length, regular) || !regular) {
        fs.close(fd_);
        fd_ = -1;
        return;
    }
    // Another copy of the game may share the data folder: each operation holds the file from its
    // first read to its last write. A file system without locks goes on unlocked.
    fs.lock(fd_, LOCK_EX);
    // A write that a crash interrupted is undone before anything is read.
    if (!recover()) {
        fs.close(fd_);
        fd_ = -1;
    }
}

RecordFile::~RecordFile() {
    if (fd_ >= 0) fileSystem().close(fd_);
}

bool RecordFile::recover() {
    FileSystem& fs = fileSystem();
    const std::string journal = journalPath(path_);
    const int j = fs.open(journal, O_RDWR, 0);
    if (j < 0) return errno == ENOENT;
    bool ok = true;
    off_t jlength = 0;
    bool regular = false;
    std::vector<uint8_t> entry;
    if (!fs.stat(j, jlength, regular) || !regular) {
        ok = false;
    } else {
        entry.assign(static_cast<size_t>(jlength), 0);
        ok = readAll(j, entry.data(), entry.size(), 0);
    }
    // Only a whole entry was ever followed by a change to the table: anything less (a crash while
    // the journal was written, or one already emptied) leaves nothing to undo.
    if (ok && entry.size() >= kJournalHeader && std::equal(kJournalMark, kJournalMark + 8, entry.begin())) {
        const uint64_t oldLength = get64(entry.data() + 8);
        const uint64_t at = get64(entry.data() + 16);
        const uint32_t count = get32(entry.data() + 24);
        const uint64_t sum = get64(entry.data() + 28);
        if (entry.size() == kJournalHeader + count &&
            sum == checksum(entry.data(), 28) + checksum(entry.data() + kJournalHeader, count)) {
            const std::vector<uint8_t> old(entry.begin() + kJournalHeader, entry.end());
            ok = restore(static_cast<off_t>(at), old, static_cast<off_t>(oldLength));
        }
    }
    // The table is as it was before the write: the journal is emptied (so that it cannot undo a
    // later write) and removed.
    ok = ok && fs.truncate(j, 0) == 0 && fs.sync(j) == 0;
    fs.close(j);
    if (ok) fs.unlink(journal);
    return ok;
}

bool RecordFile::restore(off_t at, const std::vector<uint8_t>& old, off_t end) {
    FileSystem& fs = fileSystem();
    bool ok = writeAll(fd_, old.data(), old.size(), at);
    off_t length = 0;
    bool regular = false;
    if (ok && fs.stat(fd_, length, regular) && length != end) ok = fs.truncate(fd_, end) == 0;
    return fs.sync(fd_) == 0 && ok;
}

bool RecordFile::nameStored() {
    if (!created_) return true;
    if (fileSystem().syncFolder(folderOf(path_)) != 0) return false;
    created_ = false;
    return true;
}

int64_t RecordFile::length() const {
    if (fd_ < 0) return -1;
    off_t length = 0;
    bool regular = false;
    if (!fileSystem().stat(fd_, length, regular)) return -1;
    return length;
}

bool RecordFile::readBlock(int64_t first, int64_t count, std::vector<uint8_t>& out) const {
    if (fd_ < 0 || first < 1 || count < 0) return false;
    const auto bytes = static_cast<size_t>(count) * static_cast<size_t>(size_);
    out.assign(bytes, 0);
    // The rest lies beyond the end and reads as zero.
    return readAll(fd_, out.data(), bytes, static_cast<off_t>(first - 1) * size_);
}

bool RecordFile::read(int64_t recno, uint8_t* buf) const {
    std::vector<uint8_t> block;
    if (!readBlock(recno, 1, block)) return false;
    std::memcpy(buf, block.data(), block.size());
    return true;
}

bool RecordFile::writeBlock(int64_t first, const uint8_t* data, size_t bytes) {
    if (fd_ < 0 || first < 1) return false;
    const off_t start = static_cast<off_t>(first - 1) * size_;
    const int64_t end = length();
    if (end < 0) return false;
    const off_t stop = start + static_cast<off_t>(bytes);
    // What the range holds now, as far as it lies inside the file.
    const size_t inside = stop <= end ? bytes : end > start ? static_cast<size_t>(end - start) : 0;
    std::vector<uint8_t> held(inside);
    if (!readAll(fd_, held.data(), inside, start)) return false;
    // Only the bytes that change are written: marking a grid played touches its mark alone.
    size_t from = 0;
    while (from < inside && held[from] == data[from]) ++from;
    size_t to = bytes;
    if (stop <= end)
        while (to > from && held[to - 1] == data[to - 1]) --to;
    if (from == to) {
        // Nothing changes; what the file holds is on the disk all the same before it counts as stored.
        return fileSystem().sync(fd_) == 0 && nameStored();
    }
    const off_t at = start + static_cast<off_t>(from);
    const size_t n = to - from;
    const std::vector<uint8_t> old(held.begin() + static_cast<std::ptrdiff_t>(std::min(from, inside)), held.end());
    // One sector inside the file reaches the disk whole or not at all; anything else goes through the journal.
    const bool whole = stop <= end && at / kSector == (at + static_cast<off_t>(n) - 1) / kSector;
    return whole ? writeInPlace(at, data + from, n, std::vector<uint8_t>(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(n)), static_cast<off_t>(end))
                 : writeJournaled(at, data + from, n, old, static_cast<off_t>(end));
}

bool RecordFile::writeInPlace(off_t at, const uint8_t* data, size_t n, const std::vector<uint8_t>& old, off_t end) {
    if (writeAll(fd_, data, n, at) && fileSystem().sync(fd_) == 0 && nameStored()) return true;
    restore(at, old, end);
    return false;
}

bool RecordFile::writeJournaled(off_t at, const uint8_t* data, size_t n, const std::vector<uint8_t>& old, off_t end) {
    FileSystem& fs = fileSystem();
    const std::string journal = journalPath(path_);
    const int j = fs.open(journal, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (j < 0) {
        // A read-only folder whose tables are writable: no journal can be made there.
        if (errno == EACCES || errno == EROFS || errno == EPERM) return writeInPlace(at, data, n, old, end);
        return false;
    }
    std::vector<uint8_t> entry(kJournalHeader + old.size());
    std::copy(kJournalMark, kJournalMark + 8, entry.begin());
    put64(entry.data() + 8, static_cast<uint64_t>(end));
    put64(entry.data() + 16, static_cast<uint64_t>(at));
    put32(entry.data() + 24, static_cast<uint32_t>(old.size()));
    std::copy(old.begin(), old.end(), entry.begin() + kJournalHeader);
    put64(entry.data() + 28, checksum(entry.data(), 28) + checksum(old.data(), old.size()));
    // The journal, then its name (and the table's, when this object made it), on the disk before
    // the table changes.
    if (!writeAll(j, entry.data(), entry.size(), 0) || fs.sync(j) != 0 || fs.syncFolder(folderOf(path_)) != 0) {
        fs.close(j);
        fs.unlink(journal);
        return false;
    }
    created_ = false;
    bool stored = writeAll(fd_, data, n, at) && fs.sync(fd_) == 0;
    // Emptied and synced, the journal no longer undoes the write: that is the moment it is stored.
    bool settled = stored && fs.truncate(j, 0) == 0 && fs.sync(j) == 0;
    if (!settled) {
        // Failed: the table gets its old bytes back; the journal goes only once they are on the disk.
        stored = false;
        settled = restore(at, old, end);
    }
    fs.close(j);
    if (settled) fs.unlink(journal);
    return stored;
}

bool RecordFile::write(int64_t recno, const uint8_t* buf) {
    return writeBlock(recno, buf, static_cast<size_t>(size_));
}

} // namespace vx
