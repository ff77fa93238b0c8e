// A file system that hands every call on to another (the POSIX one, as a rule): a test or a
// benchmark overrides only the calls it changes.
#pragma once

#include "logic/files/FileSystem.h"

namespace vx::test {

class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& real) : real_(real) {}
    int open(const std::string& p, int f, mode_t m) override { return real_.open(p, f, m); }
    int close(int fd) override { return real_.close(fd); }
    int lock(int fd, int op) override { return real_.lock(fd, op); }
    bool stat(int fd, off_t& l, bool& r) override { return real_.stat(fd, l, r); }
    ssize_t pread(int fd, void* b, size_t n, off_t at) override { return real_.pread(fd, b, n, at); }
    ssize_t pwrite(int fd, const void* b, size_t n, off_t at) override { return real_.pwrite(fd, b, n, at); }
    int truncate(int fd, off_t l) override { return real_.truncate(fd, l); }
    int sync(int fd) override { return real_.sync(fd); }
    int syncFolder(const std::string& f) override { return real_.syncFolder(f); }
    int unlink(const std::string& p) override { return real_.unlink(p); }

private:
    FileSystem& real_;
};

} // namespace vx::test
