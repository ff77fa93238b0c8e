// One copy of the game per start folder: the first start in a folder holds it for its whole
// run; a later start in the same folder asks that copy to come forward and ends.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace vx {

class OneCopy : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,     // this process holds the folder
        Other,     // another copy runs in the same folder
        Unguarded, // the folder could not be locked: run without the guard
    };

    // Claims `folder` (the start folder, any spelling of it). Cheap: one open and one flock.
    explicit OneCopy(const QString& folder);
    ~OneCopy() override;

    Claim claim() const { return claim_; }

    // First copy, once the application exists: listens for later starts. A plain Unix socket
    // watched by the event loop, so the game links no network library.
    void listen();
    // Other copy: asks the running copy to raise its main window; false when it could not be
    // reached within the time allowed (it may be starting or ending).
    bool askToRaise(int timeoutMs = 2000) const;

    // The socket the running copy of a folder listens on: its name comes from the folder's
    // real path, so a symbolic link or "dir/../dir" names the same copy.
    static QString socketPath(const QString& folder);

signals:
    void raiseRequested();

private:
    Claim claim_ = Claim::Unguarded;
    int folderFd_ = -1;
    QString socketPath_;
    int serverFd_ = -1;
    QSocketNotifier* server_ = nullptr;
    void acceptPeers();
};

// Brings the game's windows to the front: the main window raised and given the keyboard, and
// any side window open over it raised again above it (taking the keyboard when the main window
// is disabled under it).
void bringForward(QWidget* mainWindow);

} // namespace vx
