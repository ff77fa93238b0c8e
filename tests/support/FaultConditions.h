// Conditions a player's machine can put the game in, made on purpose by the fault tests:
// a read-only file system (even for root) and a full disk.
#pragma once

#include "TempDir.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vx::test {

// Root writes through any mode bits. While one of these lives, the thread gives up the
// capabilities that allow that, so a read-only directory or file stops it as it stops a player.
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() != 0) return;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct now[2];
        std::memcpy(now, saved_, sizeof now);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            now[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, now) == 0;
    }
    ~OrdinaryUser() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// Whether mode bits stop this process now: it tries to create a file in a read-only folder.
// Root without the means to give up its capabilities writes anyway; the tests that need a
// read-only folder skip then.
inline bool modeBitsBite() {
    const TempDir scratch;
    const std::string probe = scratch.file("read-only");
    ::mkdir(probe.c_str(), 0555);
    const int fd = ::open((probe + "/x").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
    ::chmod(probe.c_str(), 0755);
    return fd < 0;
}

// A full disk: no file of this process may grow past `bytes`. Writes there fail with EFBIG
// instead of raising SIGXFSZ.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit now{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace vx::test
