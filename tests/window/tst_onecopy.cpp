// One copy per start folder: who holds a folder, and the request a later start sends.
#include "platform/OneCopy.h"
#include "WindowTestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vx;

// Each slot makes its own QTemporaryDir. Different folders give different socket paths, so a copy
// left by one test cannot answer another.
class TestOneCopy : public QObject {
    Q_OBJECT
private slots:
    void aFolderIsHeldByItsFirstStartUnderAnyName();
    void aLaterStartReachesTheRunningCopy();
    void aCopyStillStartingIsWaitedForOnlyBriefly();
    void aSocketLeftByACrashedCopyDoesNotStopTheNext();
    void theSocketIsTheUsersAloneAndGoesWithTheCopy();
    void aSilentCallerDoesNotStopTheNextStart();
};

void TestOneCopy::aFolderIsHeldByItsFirstStartUnderAnyName() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // "link" is a symbolic link to "game" and is used to show that a folder is recognised under
    // any of its names.
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("game")));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("other")));
    const QString game = root.filePath(QStringLiteral("game"));
    const QString link = root.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(game, link));

    // The first copy lives on the heap so that reset() can end it partway through the test.
    auto first = std::make_unique<OneCopy>(game);
    QCOMPARE(first->claim(), OneCopy::Claim::First);
    struct Name {
        QString path;
        OneCopy::Claim claim;
    };
    // The same folder must give Other whether it is named directly, through the link, or through
    // ".." and ".". A different folder gives First, and a folder that does not exist gives
    // Unguarded.
    const Name names[] = {
        {game, OneCopy::Claim::Other},
        {link, OneCopy::Claim::Other},
        {game + QStringLiteral("/../game/."), OneCopy::Claim::Other},
        {root.filePath(QStringLiteral("other")), OneCopy::Claim::First},
        {root.filePath(QStringLiteral("missing")), OneCopy::Claim::Unguarded},
    };
    for (const Name& n : names) {
        OneCopy later(n.path);
        QVERIFY2(later.claim() == n.claim, qPrintable(n.path));
    }
    // Every name of one folder maps to one socket path, and different folders map to different
    // paths.
    QCOMPARE(OneCopy::socketPath(link), OneCopy::socketPath(game));
    QVERIFY(OneCopy::socketPath(root.filePath(QStringLiteral("other"))) != OneCopy::socketPath(game));

    // The folder is free again once the first copy has ended.
    first.reset();
    // Once the first copy is gone, claiming through the link gives First again.
    QCOMPARE(OneCopy(link).claim(), OneCopy::Claim::First);
}

void TestOneCopy::aLaterStartReachesTheRunningCopy() {
    QTemporaryDir dir;
    OneCopy running(dir.path());
    // listen() is what lets a later start reach this copy; the next test covers a holder that
    // never listens.
    running.listen();
    QSignalSpy raised(&running, &OneCopy::raiseRequested);

    const OneCopy second(dir.path());
    QCOMPARE(second.claim(), OneCopy::Claim::Other);
    // With its default wait, askToRaise succeeds, and within 2 s the spy sees exactly one
    // raiseRequested.
    QVERIFY(second.askToRaise());
    QVERIFY(raised.wait(2000));
    QCOMPARE(raised.count(), 1);
    // A copy that holds its folder asks nobody.
    QVERIFY(!running.askToRaise(100));
}

void TestOneCopy::aCopyStillStartingIsWaitedForOnlyBriefly() {
    QTemporaryDir dir;
    const OneCopy starting(dir.path()); // holds the folder, not listening yet
    const OneCopy second(dir.path());
    QCOMPARE(second.claim(), OneCopy::Claim::Other);
    // With no one listening, the call gives up within its limit of 200 and returns false instead
    // of blocking.
    QVERIFY(!second.askToRaise(200));
}

void TestOneCopy::aSocketLeftByACrashedCopyDoesNotStopTheNext() {
    QTemporaryDir dir;
    const QString socket = OneCopy::socketPath(dir.path());
    {
        // A plain file where the socket goes stands in for what a killed copy leaves.
        QFile stale(socket);
        // Opening with WriteOnly creates an empty ordinary file at the socket path.
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    OneCopy running(dir.path());
    QCOMPARE(running.claim(), OneCopy::Claim::First);
    running.listen();
    QSignalSpy raised(&running, &OneCopy::raiseRequested);
    // A fresh OneCopy must reach the copy that took the place of the stale file.
    QVERIFY(OneCopy(dir.path()).askToRaise());
    QVERIFY(raised.wait(2000));
}

void TestOneCopy::theSocketIsTheUsersAloneAndGoesWithTheCopy() {
    QTemporaryDir dir;
    const QByteArray socket = QFile::encodeName(OneCopy::socketPath(dir.path()));
    {
        OneCopy running(dir.path());
        running.listen();
        struct stat st{};
        QCOMPARE(::stat(socket.constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        // Only the owner's read, write and execute bits may be set, so mode & 0777 must equal
        // S_IRWXU, which is 0700.
        QCOMPARE(st.st_mode & 0777, static_cast<mode_t>(S_IRWXU));
    }
    // After running goes out of scope, the socket file must no longer exist.
    QVERIFY(!QFile::exists(QFile::decodeName(socket)));
}

void TestOneCopy::aSilentCallerDoesNotStopTheNextStart() {
    QTemporaryDir dir;
    OneCopy running(dir.path());
    running.listen();
    QSignalSpy raised(&running, &OneCopy::raiseRequested);

    // Something connects and neither writes nor hangs up.
    const QByteArray path = QFile::encodeName(OneCopy::socketPath(dir.path()));
    // addr is zero-filled, so the byte after the copied path acts as its terminator as long as the
    // path fits in sun_path.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(silent >= 0);
    QCOMPARE(::connect(silent, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    // A short wait gives the running copy time to see the connection. Since nothing is written, no
    // raise may be signalled.
    QTest::qWait(50);
    QCOMPARE(raised.count(), 0);

    // While the silent connection is still open, a real request must be served and counted exactly
    // once.
    QVERIFY(OneCopy(dir.path()).askToRaise());
    QVERIFY(raised.wait(2000));
    QCOMPARE(raised.count(), 1);
    ::close(silent);
}

VORNIX_WINDOW_TEST(TestOneCopy)
#include "tst_onecopy.moc"
