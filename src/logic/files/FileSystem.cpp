// The POSIX file system under the record layer.
#include "logic/files/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

// Each call goes straight to its system call. Only lock, sync and syncFolder retry when a signal
// interrupts them; the other calls hand an EINTR failure back to the caller.
class PosixFileSystem final : public FileSystem {
public:
    int open(const std::string& path, int flags, mode_t mode) override {
        // O_CLOEXEC is added to whatever flags the caller passes, so descriptors are not inherited
        // across exec.
        return ::open(path.c_str(), flags | O_CLOEXEC, mode);
    }
    int close(int fd) override { return ::close(fd); }
    int lock(int fd, int operation) override {
        int r;
        while ((r = ::flock(fd, operation)) != 0 && errno == EINTR) {
        }
        return r;
    }
    bool stat(int fd, off_t& length, bool& regular) override {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        length = st.st_size;
        regular = S_ISREG(st.st_mode);
        return true;
    }
    ssize_t pread(int fd, void* buf, size_t bytes, off_t at) override { return ::pread(fd, buf, bytes, at); }
    ssize_t pwrite(int fd, const void* buf, size_t bytes, off_t at) override { return ::pwrite(fd, buf, bytes, at); }
    int truncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
    int sync(int fd) override {
        int r;
        while ((r = ::fdatasync(fd)) != 0 && errno == EINTR) {
        }
        return r;
    }
    int syncFolder(const std::string& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return -1;
        int r;
        while ((r = ::fsync(fd)) != 0 && errno == EINTR) {
        }
        // close may overwrite errno, so fsync's errno is saved and put back for the caller to
        // read.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return r;
    }
    int unlink(const std::string& path) override { return ::unlink(path.c_str()); }
};

// The default lives for the whole program, and current starts out pointing at it.
PosixFileSystem posix;
FileSystem* current = &posix;

} // namespace

FileSystem& fileSystem() { return *current; }

FileSystem* setFileSystem(FileSystem* fs) {
    FileSystem* old = current;
    current = fs ? fs : &posix;
    // The answer is nullptr when the replaced one was the POSIX default, so passing it back
    // restores that default: setFileSystem(&t) answers nullptr, then setFileSystem(nullptr)
    // answers &t.
    return old == &posix ? nullptr : old;
}

} // namespace vx
