// The folder lock (flock on the start folder itself, released by the kernel when the process
// ends, however it ends) and the local socket through which a later start asks for the window.
#include "platform/OneCopy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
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

// One connect and one write on the folder's socket, without any Qt machinery: the second start
// has no application object and should cost next to nothing.
bool sendRaise(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (static_cast<size_t>(p.size()) >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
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
    if (server_) server_->close();
    if (folderFd_ >= 0) ::close(folderFd_);
}

void OneCopy::listen() {
    if (claim_ != Claim::First || server_) return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed: the folder lock says no copy runs now.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_)) return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains('\n')) emit raiseRequested();
            });
        }
    });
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
