// Record file layer: open/read/write/close with POSIX calls, and the Windows-1252 codec.
#include "logic/files/RecordFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

RecordFile::RecordFile(const std::string& path, int recordSize) : size_(recordSize) {
    // A name with a zero byte in it (a data path field padded with zeros, say) would reach the
    // system cut short and open some other file: it names no record file.
    if (path.find('\0') != std::string::npos) return;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
        struct stat st {};
        // A directory or device under a table's name is not a record file.
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        // Another copy of the game may share the data folder: each operation holds the file
        // from its first read to its last write. A file system without locks goes on unlocked.
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

int64_t RecordFile::length() const {
    if (fd_ < 0) return -1;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool RecordFile::readBlock(int64_t first, int64_t count, std::vector<uint8_t>& out) const {
    if (fd_ < 0 || first < 1 || count < 0) return false;
    const auto bytes = static_cast<size_t>(count) * static_cast<size_t>(size_);
    out.assign(bytes, 0);
    const off_t start = static_cast<off_t>(first - 1) * size_;
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(fd_, out.data() + done, bytes - done, start + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break; // the rest lies beyond the end and reads as zero
        done += static_cast<size_t>(n);
    }
    return true;
}

bool RecordFile::read(int64_t recno, uint8_t* buf) const {
    std::vector<uint8_t> block;
    if (!readBlock(recno, 1, block)) return false;
    std::memcpy(buf, block.data(), block.size());
    return true;
}

namespace {

bool writeAll(int fd, const uint8_t* data, size_t bytes, off_t at) {
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pwrite(fd, data + done, bytes - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool RecordFile::writeBlock(int64_t first, const uint8_t* data, size_t bytes) {
    if (fd_ < 0 || first < 1) return false;
    const off_t start = static_cast<off_t>(first - 1) * size_;
    // A write that runs past the end grows the file first: when the disk is full that part fails
    // before any record already in the file has been touched, and nothing is written at all, so
    // a block of records is never left half there.
    const int64_t end = length();
    if (end < 0) return false;
    const auto stop = static_cast<int64_t>(start + static_cast<off_t>(bytes));
    if (stop > end) {
        const int err = ::posix_fallocate(fd_, static_cast<off_t>(end), static_cast<off_t>(stop - end));
        if (err != 0) {
            // A failed reservation may have grown the file in part: give the length back.
            const int restored = ::ftruncate(fd_, static_cast<off_t>(end));
            (void)restored;
            return false;
        }
    }
    if (end > start && stop > end) {
        const auto inside = static_cast<size_t>(end - start);
        return writeAll(fd_, data + inside, bytes - inside, static_cast<off_t>(end)) &&
               writeAll(fd_, data, inside, start);
    }
    return writeAll(fd_, data, bytes, start);
}

bool RecordFile::write(int64_t recno, const uint8_t* buf) {
    return writeBlock(recno, buf, static_cast<size_t>(size_));
}

} // namespace vx
