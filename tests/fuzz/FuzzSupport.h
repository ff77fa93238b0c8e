// What the three fuzz targets share: one scratch directory per process, whole-file reads and
// writes, a listing to prove nothing else appeared, and a check that stops the run on a broken
// invariant (libFuzzer then keeps the input that did it).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vx::fuzz {

#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

inline void removeScratch();

// A private directory, in memory when /dev/shm is there (the file work is most of each run),
// removed when the run ends normally; a run stopped by a finding leaves it behind, so
// VORNIX_FUZZ_SCRATCH can name a directory to hold it instead.
inline const std::string& scratchDir() {
    // Kept for the whole process: the exit handler below still needs the name.
    static const std::string& dir = *new std::string([] {
        struct stat st {};
        std::string base = (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode)) ? "/dev/shm" : "/tmp";
        if (const char* chosen = std::getenv("VORNIX_FUZZ_SCRATCH")) base = chosen;
        std::string tmpl = base + "/vornix-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data())) std::abort();
        std::atexit(removeScratch);
        return tmpl + "/";
    }());
    return dir;
}

inline std::vector<uint8_t> readWhole(const std::string& path) {
    std::vector<uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    uint8_t chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    ::close(fd);
    return bytes;
}

inline void writeWhole(const std::string& path, const uint8_t* data, size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

inline bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Names in the scratch directory, to show an operation made no file it should not.
inline std::set<std::string> listing() {
    std::set<std::string> names;
    if (DIR* d = ::opendir(scratchDir().c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") names.insert(n);
        }
        ::closedir(d);
    }
    return names;
}

// Empties the scratch directory between runs.
inline void clearScratch() {
    for (const std::string& n : listing()) ::unlink((scratchDir() + n).c_str());
}

inline void removeScratch() {
    clearScratch();
    ::rmdir(scratchDir().c_str());
}

// A record count by integers only: length / size, the half going to the even neighbour.
inline int64_t roundedCount(int64_t length, int64_t size) {
    const int64_t q = length / size, r = length % size;
    if (2 * r > size || (2 * r == size && q % 2 == 1)) return q + 1;
    return q;
}

// The bytes of record `recno` (from 1) as a read sees them: zero past the end of the file.
inline std::vector<uint8_t> recordAt(const std::vector<uint8_t>& file, int64_t recno, size_t size) {
    std::vector<uint8_t> rec(size, 0);
    const size_t start = static_cast<size_t>(recno - 1) * size;
    for (size_t i = 0; i < size && start + i < file.size(); ++i) rec[i] = file[start + i];
    return rec;
}

// What a whole-record write at `recno` leaves: the file extended with zeros when needed.
inline void putRecord(std::vector<uint8_t>& file, int64_t recno, const std::vector<uint8_t>& rec) {
    const size_t start = static_cast<size_t>(recno - 1) * rec.size();
    if (file.size() < start + rec.size()) file.resize(start + rec.size(), 0);
    for (size_t i = 0; i < rec.size(); ++i) file[start + i] = rec[i];
}

inline int16_t i16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

} // namespace vx::fuzz
