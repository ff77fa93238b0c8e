// The system calls under the record layer, behind one small interface: the game runs on the
// POSIX one, and a test can put a file system of its own in its place to watch or break every
// call (the crash explorer logs them all and rebuilds what a crash would leave).
#pragma once

#include <string>
#include <sys/types.h>

namespace vx {

// Each call answers as its POSIX namesake does: -1 with errno set on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // open(2): flags among O_RDWR, O_CREAT, O_EXCL, O_TRUNC (O_CLOEXEC is added by the POSIX one).
    virtual int open(const std::string& path, int flags, mode_t mode) = 0;
    virtual int close(int fd) = 0;
    // flock(2): LOCK_EX or LOCK_UN.
    virtual int lock(int fd, int operation) = 0;
    // The file's length, and whether it is a regular file; false on failure.
    virtual bool stat(int fd, off_t& length, bool& regular) = 0;
    virtual ssize_t pread(int fd, void* buf, size_t bytes, off_t at) = 0;
    virtual ssize_t pwrite(int fd, const void* buf, size_t bytes, off_t at) = 0;
    virtual int truncate(int fd, off_t length) = 0;
    // fdatasync(2): the file's data and length on the disk.
    virtual int sync(int fd) = 0;
    // fsync(2) of a folder: the names made or removed in it on the disk.
    virtual int syncFolder(const std::string& folder) = 0;
    virtual int unlink(const std::string& path) = 0;
};

// The file system every record file uses: the POSIX one unless a test has set another.
FileSystem& fileSystem();
// Puts `fs` in place (nullptr for the POSIX one) and answers the one it replaces.
FileSystem* setFileSystem(FileSystem* fs);

} // namespace vx
