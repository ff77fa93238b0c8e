// The folder lock (flock on the start folder itself, released by the kernel when the process
// ends, however it ends) and the Unix socket through which a later start asks for the window.
#include "platform/OneCopy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace vx {

namespace {

constexpr char kRaise[] = "raise\n";

QString runtimeDir() {
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QFileInfo(QString::fromLocal8Bit(dir)).isDir()) return QString::fromLocal8Bit(dir);
    return QDir::tempPath();
}

// The socket's address; false when the path does not fit one.
bool socketAddress(const QString& path, sockaddr_un& addr) {
    const QByteArray p = QFile::encodeName(path);
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (static_cast<size_t>(p.size()) >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
    return true;
}

// One connect and one write on the folder's socket, without any Qt machinery: the second start
// has no application object and should cost next to nothing.
bool sendRaise(const QString& path) {
    sockaddr_un addr;
    if (!socketAddress(path, addr)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    if (ok) {
        const ssize_t n = ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL);
        ok = n == static_cast<ssize_t>(sizeof kRaise - 1);
    }
    ::close(fd);
    return ok;
}

bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

} // namespace

QString OneCopy::socketPath(const QString& folder) {
    QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty()) real = QDir::cleanPath(QDir(folder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(real), QCryptographicHash::Sha1).toHex().left(24);
    QString dir = runtimeDir();
    QString path = dir + QStringLiteral("/vornix-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    // A socket's path must fit the address (108 bytes); a long runtime folder falls back.
    if (QFile::encodeName(path).size() > 100)
        path = QStringLiteral("/tmp/vornix-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    return path;
}

OneCopy::OneCopy(const QString& folder) : socketPath_(socketPath(folder)) {
    folderFd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return;
    if (::flock(folderFd_, LOCK_EX | LOCK_NB) == 0) {
        claim_ = Claim::First;
        return;
    }
    claim_ = errno == EWOULDBLOCK ? Claim::Other : Claim::Unguarded;
    ::close(folderFd_);
    folderFd_ = -1;
}

OneCopy::~OneCopy() {
    // The listening socket and any later start still connected.
    for (QSocketNotifier* n : findChildren<QSocketNotifier*>()) {
        n->setEnabled(false);
        ::close(static_cast<int>(n->socket()));
    }
    if (serverFd_ >= 0) ::unlink(QFile::encodeName(socketPath_).constData());
    if (folderFd_ >= 0) ::close(folderFd_);
}

void OneCopy::listen() {
    if (claim_ != Claim::First || serverFd_ >= 0) return;
    sockaddr_un addr;
    if (!socketAddress(socketPath_, addr)) return;
    // A socket left by a copy that crashed: the folder lock says no copy runs now.
    ::unlink(addr.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return;
    }
    // Only this user's later starts may knock.
    if (::chmod(addr.sun_path, S_IRWXU) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        ::unlink(addr.sun_path);
        return;
    }
    serverFd_ = fd;
    server_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(server_, &QSocketNotifier::activated, this, [this] { acceptPeers(); });
}

void OneCopy::acceptPeers() {
    for (;;) {
        const int peer = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            // Out of descriptors or the like: the pending start would wake the loop for ever, so
            // this copy stops answering (later starts then give up after their short wait).
            if (!wouldBlock() && errno != ECONNABORTED) server_->setEnabled(false);
            return;
        }
        // A later start writes one line and hangs up.
        auto* reader = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        connect(reader, &QSocketNotifier::activated, this, [this, reader, peer] {
            char buf[64];
            bool line = false;
            ssize_t n;
            while ((n = ::read(peer, buf, sizeof buf)) > 0)
                if (std::memchr(buf, '\n', static_cast<size_t>(n))) line = true;
            if (n == 0 || !wouldBlock()) {
                reader->setEnabled(false);
                ::close(peer);
                reader->setParent(nullptr); // no longer closed with the others
                reader->deleteLater();
            }
            if (line) emit raiseRequested();
        });
    }
}

bool OneCopy::askToRaise(int timeoutMs) const {
    if (claim_ != Claim::Other) return false;
    // The running copy may be between its lock and its listen: try again for a short while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!sendRaise(socketPath_)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void bringForward(QWidget* mainWindow) {
    if (!mainWindow) return;
    if (mainWindow->isMinimized()) mainWindow->showNormal();
    mainWindow->raise();
    if (mainWindow->isEnabled()) mainWindow->activateWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == mainWindow || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        w->raise();
        if (!mainWindow->isEnabled() && w->isEnabled()) w->activateWindow();
    }
}

} // namespace vx
