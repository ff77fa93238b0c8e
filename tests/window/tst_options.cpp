// The configuration at start-up and the Options window: choosing the data directory and saving.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Art.h"
#include "logic/files/ConfigRecord.h"
#include "windows/side/FormOption.h"
#include "logic/files/Numbers.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStorageInfo>
#include <QTest>

#include <unistd.h>

using namespace vx;
using vx::test::Harness;
using vx::test::parts;
using vx::test::q;

namespace {

// Calls the menu handler directly instead of triggering the action. It returns whatever window the
// main form now holds in formOption.
FormOption* openOptions(Harness& h) {
    h.main->MnuSaveOptItem_Click();
    return parts(*h.main).formOption.get();
}

// Returns the current directory with no trailing slash; callers append "/" or "//" to match the
// stored forms.
std::string cwd() { return QDir::currentPath().toStdString(); }

// While it lives, the process runs as a player without privileges (the user "nobody"), so that
// mode bits stop it; root takes its rights back afterwards. Another user does nothing.
class AsPlayer {
public:
    // root_ records whether the effective user is root; ids are switched only in that case. The
    // saved id stays 0, which is what lets the destructor switch back.
    AsPlayer() : root_(::geteuid() == 0) {
        if (root_) QVERIFY(::setresuid(65534, 65534, 0) == 0);
    }
    ~AsPlayer() {
        if (root_) QVERIFY(::setresuid(0, 0, 0) == 0);
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

private:
    bool root_;
};

// Opens a line of the directory list the way the player does, with a double-click.
bool doubleClickDir(FormOption& w, const QString& path) {
    // Scans Dir1 for the line whose path equals the given path. If no line matches, nothing is
    // clicked and the function returns false.
    for (int i = 0; i < parts(w).Dir1->count(); ++i) {
        QListWidgetItem* item = parts(w).Dir1->item(i);
        if (DirList::pathOf(item) != path) continue;
        // The line is scrolled into view first so that visualItemRect gives a point inside the
        // viewport.
        parts(w).Dir1->scrollToItem(item);
        const QPoint at = parts(w).Dir1->visualItemRect(item).center();
        // what the system sends for a double-click: press, release, double-click, release
        QTest::mousePress(parts(w).Dir1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(parts(w).Dir1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(parts(w).Dir1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(parts(w).Dir1->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    return false;
}

// A second run of the game in the same start directory.
struct NextStart {
    // Builds a second FormStart with its own Play object but sharing h.services, then starts it
    // the way the player does.
    explicit NextStart(Harness& h) : main(shared, h.services) {
        vx::test::startAsPlayer(main);
    }
    // shared is declared before main, so it is constructed before main and destroyed after it.
    Play shared;
    FormStart main;
};

// The next start takes its data directory from the saved record and plays level 1 from there.
void expectNextStartPlaysFrom(Harness& h, const std::string& dataPath) {
    // The check reads h.messages, which is where the next start's message is expected to arrive.
    NextStart next(h);
    QCOMPARE(PlayAccess::dataPath(next.shared), dataPath);
    next.main.MnuLevelItem_Click(1);
    QCOMPARE(h.messages.texts.last(), QStringLiteral(" playing Pattern 1 of 1"));
}

} // namespace

// Tests that need a stored record write Config.Dat before start(). With no file present, start-up
// creates an empty one.
class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesAnEmptyRecordAndUsesTheDefaults() {
        Harness h;
        h.start();
        QVERIFY(QFile::exists(h.path(QStringLiteral("Config.Dat"))));
        // An empty record counts as no record: both paths fall back to the current directory plus
        // "/", and the tile falls back to 1.
        QCOMPARE(h.read(QStringLiteral("Config.Dat")).size(), 0);
        QCOMPARE(h.shared.startPath(), cwd() + "/");
        QCOMPARE(PlayAccess::dataPath(h.shared), cwd() + "/");
        QCOMPARE(h.shared.board().usePatTag, std::string("1"));
        QCOMPARE(parts(*h.main).Cell[0]->content().picture, Art::get().tilePicture(1));
    }

    void savedRecordGivesTheDataDirectoryTrimmed() {
        Harness h;
        // Leading and trailing spaces of the stored path are trimmed, but its doubled final slash
        // is kept. The start path still comes from the current directory.
        h.writeConfig({"QWENDO", 3, "   /srv/vornix data//  ", -1});
        h.start();
        QCOMPARE(PlayAccess::dataPath(h.shared), std::string("/srv/vornix data//"));
        QCOMPARE(h.shared.startPath(), cwd() + "/");
        QCOMPARE(h.shared.board().usePatTag, std::string("3"));
    }

    void tileOutOfRangeLeavesCellsWithoutATile() {
        Harness h;
        // With tile 9, every cell ends up with no picture, yet usePatTag keeps "9" and a save
        // writes 9 back unchanged.
        h.writeConfig({"QWENDO", 9, "/data//", -1});
        h.start();
        QCOMPARE(h.shared.board().usePatTag, std::string("9"));
        for (int k = 0; k < kCells; ++k) QVERIFY2(parts(*h.main).Cell[k]->content().picture == nullptr, qPrintable(QString::number(k)));
        // and a save keeps that number
        FormOption* w = openOptions(h);
        QVERIFY(w);
        w->MnuSave_Click();
        QCOMPARE(h.savedConfig().tile, int16_t(9));
    }

    void openingDisablesTheMainWindowAndStartsAtTheCurrentDirectory() {
        Harness h;
        h.writeConfig({"QWENDO", 1, "/somewhere/else//", -1});
        h.start();
        // The clock is started first so that the last check can show that opening Options leaves
        // it running.
        h.runClock();
        FormOption* w = openOptions(h);
        QVERIFY(w);
        QVERIFY(!h.main->isEnabled());
        QVERIFY(w->isVisible());
        QVERIFY(w->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(parts(*w).MnuSave->text(), QStringLiteral("&Save"));
        QCOMPARE(parts(*w).MnuExit->text(), QStringLiteral("&Exit"));
        // The window opens on the current directory, not the stored /somewhere/else//. The data
        // path follows that directory at once, before any save.
        QCOMPARE(parts(*w).Text1->text().toStdString(), cwd());
        QCOMPARE(parts(*w).Dir1->path().toStdString(), cwd());
        QCOMPARE(PlayAccess::dataPath(h.shared), cwd() + "/");
        QVERIFY2(parts(*h.main).Timer1->isActive(), "the Options window leaves the clock alone");
    }

    void exitKeepsTheCurrentDirectoryAndWritesNothing() {
        Harness h;
        h.writeConfig({"QWENDO", 1, "/somewhere/else//", -1});
        h.start();
        // Exit must leave Config.Dat byte for byte as it was, unload the window, and re-enable the
        // main one.
        const QByteArray before = h.read(QStringLiteral("Config.Dat"));
        parts(*openOptions(h)).MnuExit->trigger();
        QVERIFY(!parts(*h.main).formOption.loaded());
        QVERIFY(h.main->isEnabled());
        QCOMPARE(PlayAccess::dataPath(h.shared), cwd() + "/");
        QCOMPARE(h.read(QStringLiteral("Config.Dat")), before);
    }

    void titleBarClosesLikeExit() {
        Harness h;
        h.start();
        FormOption* w = openOptions(h);
        // Closing through the title bar acts like Exit: the file stays empty, and reopening makes
        // a fresh window that disables the main one again.
        w->close();
        QVERIFY(!parts(*h.main).formOption.loaded());
        QVERIFY(h.main->isEnabled());
        QCOMPARE(h.read(QStringLiteral("Config.Dat")).size(), 0);
        // it opens again afresh
        QVERIFY(openOptions(h) != nullptr);
        QVERIFY(!h.main->isEnabled());
    }

    void frenchWindowHasFrenchMenus() {
        Harness h;
        // A stored language of 0 gives French menu captions, while the window title is the same in
        // both languages.
        h.writeConfig({"QWENDO", 1, "/data//", 0});
        h.start();
        FormOption* w = openOptions(h);
        QCOMPARE(parts(*w).MnuSave->text(), QStringLiteral("&Sauver"));
        QCOMPARE(parts(*w).MnuExit->text(), QStringLiteral("&Quitter"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Options"));
    }

    void chosenDirectoryIsSavedAndUsedByTheNextStart() {
        Harness h;
        QVERIFY(QDir(h.dir.path()).mkpath(QStringLiteral("tables")));
        // A level file is written into "tables" so that the next start can actually play level 1
        // from there.
        h.writeGrids(QStringLiteral("tables/Level1.dat"), "SSSSSS AAAAAA MMMMMM BBBBBB SSSSSS AAAAAA");
        h.start();
        FormOption* w = openOptions(h);
        const QString tables = QDir::currentPath() + QStringLiteral("/tables");
        // Double-clicking the tables line moves Dir1 and Text1 and sets the data path with a
        // single trailing slash.
        QVERIFY(doubleClickDir(*w, tables));
        QCOMPARE(parts(*w).Dir1->path(), tables);
        QCOMPARE(parts(*w).Text1->text(), tables);
        QCOMPARE(PlayAccess::dataPath(h.shared), tables.toStdString() + "/");

        parts(*w).MnuSave->trigger();
        QVERIFY(!parts(*h.main).formOption.loaded());
        QVERIFY(h.main->isEnabled());
        // The saved record is exactly kConfigRecordSize bytes long and stores the path with a
        // doubled slash, as in ".../tables//". The next start takes that doubled form as its data
        // path, while tile and language keep their defaults of 1 and -1.
        QCOMPARE(h.read(QStringLiteral("Config.Dat")).size(), kConfigRecordSize);
        const ConfigRecord saved = h.savedConfig();
        QVERIFY(saved.valid());
        QCOMPARE(trim(saved.dataPath), tables.toStdString() + "//");
        QCOMPARE(saved.tile, int16_t(1));
        QCOMPARE(saved.language, int16_t(-1));
        expectNextStartPlaysFrom(h, tables.toStdString() + "//");
    }

    void aDataFolderOf254CharactersIsStored() {
        Harness h;
        const QString here = QDir::currentPath();
        // The name's length is chosen so the full path is exactly 254 characters. For example,
        // with a 30-character current directory the name is 223 letters, and 30 + 1 + 223 = 254.
        const QString name(254 - here.size() - 1, QLatin1Char('t'));
        QVERIFY(name.size() < 256);
        QVERIFY(QDir(h.dir.path()).mkpath(name));
        const QString tables = here + QLatin1Char('/') + name;
        QCOMPARE(tables.size(), 254);
        h.writeGrids(name + QStringLiteral("/Level1.dat"), "SSSSSS AAAAAA MMMMMM BBBBBB SSSSSS AAAAAA");
        h.start();
        FormOption* w = openOptions(h);
        QVERIFY(parts(*w).Dir1->setPath(tables));
        parts(*w).MnuSave->trigger();
        QCOMPARE(h.messages.texts, QStringList());
        QVERIFY(!parts(*h.main).formOption.loaded());
        // At 254 characters the stored path gets one trailing slash instead of two, no message is
        // shown, and the next start still plays from it.
        QCOMPARE(h.savedConfig().dataPath, tables.toStdString() + "/");
        expectNextStartPlaysFrom(h, tables.toStdString() + "/");
    }

    void saveStoresTheTileAndLanguageInForce() {
        Harness h;
        h.start();
        // Tile 3 and French, chosen in the running window, are what Save writes (tile 3, language
        // 0), and the next start applies both.
        h.main->ComMotif_Click(3);
        h.main->SetFrench();
        openOptions(h)->MnuSave_Click();
        const ConfigRecord saved = h.savedConfig();
        QCOMPARE(saved.tile, int16_t(3));
        QCOMPARE(saved.language, int16_t(0));
        QCOMPARE(trim(saved.dataPath), cwd() + "//");

        NextStart next(h);
        QCOMPARE(next.shared.language(), Lang::French);
        QCOMPARE(next.shared.board().usePatTag, std::string("3"));
        QCOMPARE(parts(next.main).Cell[7]->content().picture, Art::get().tilePicture(3));
    }

    // Each row pairs a directory name with the language in force and the exact refusal text. One
    // name is 240 letters long; the other holds letters outside the stored code page.
    void pathThatCannotBeStoredIsRefusedWithAMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        const QString longName(240, QLatin1Char('d'));
        QTest::newRow("too long")
            << longName << -1
            << QStringLiteral("The configuration cannot be saved: the name of this data directory is too long.");
        QTest::newRow("too long, French")
            << longName << 0
            << QStringLiteral("La configuration ne peut être enregistrée : le nom de ce répertoire de données est "
                              "trop long.");
        QTest::newRow("letters outside the code page")
            << QStringLiteral("łódź") << -1
            << QStringLiteral("The configuration cannot be saved: the name of this data directory holds characters "
                              "that cannot be stored.");
        QTest::newRow("letters outside the code page, French")
            << QStringLiteral("łódź") << 0
            << QStringLiteral("La configuration ne peut être enregistrée : le nom de ce répertoire de données "
                              "contient des caractères qui ne peuvent être stockés.");
    }
    // On refusal the message is shown once and nothing is written. The Options window stays open
    // with the main window disabled, and the data path keeps the chosen folder.
    void pathThatCannotBeStoredIsRefusedWithAMessage() {
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(QString, message);
        Harness h;
        QVERIFY(QDir(h.dir.path()).mkpath(name));
        h.start();
        if (language == 0) h.main->SetFrench();
        FormOption* w = openOptions(h);
        const QString target = QDir::currentPath() + "/" + name;
        QVERIFY(parts(*w).Dir1->setPath(target));
        QCOMPARE(PlayAccess::dataPath(h.shared), target.toStdString() + "/");

        w->MnuSave_Click();
        QCOMPARE(h.messages.texts, QStringList{message});
        QCOMPARE(h.read(QStringLiteral("Config.Dat")).size(), 0);
        QVERIFY(parts(*h.main).formOption.loaded());
        QVERIFY(!h.main->isEnabled());
        QCOMPARE(PlayAccess::dataPath(h.shared), target.toStdString() + "/");
    }

    // A start folder the player may write and enter but not list: the window opens on it all the
    // same, and the data folder is that folder, not the root.
    void startFolderThatCannotBeListedIsTheDataFolder() {
        Harness h;
        h.start();
        const QString locked = h.path(QStringLiteral("locked"));
        QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("locked")));
        // "locked" gets write and execute bits but no read bits for anyone, so it can be entered
        // but not listed. The harness directory loses read for group and others.
        QVERIFY(QFile::setPermissions(locked, QFile::WriteUser | QFile::ExeUser | QFile::WriteGroup | QFile::ExeGroup |
                                                  QFile::WriteOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(h.dir.path(), QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                                        QFile::ExeGroup | QFile::ExeOther));
        // The current directory is set to "locked" because the Options window opens on the current
        // directory.
        QVERIFY(QDir::setCurrent(locked));
        FormOption* w = nullptr;
        {
            // The readability check and the opening both run while AsPlayer is alive, because root
            // can read the folder regardless of its mode bits.
            const AsPlayer player;
            QVERIFY2(!QFileInfo(locked).isReadable(), "the folder can still be read");
            w = openOptions(h);
        }
        QVERIFY(w);
        QCOMPARE(parts(*w).Text1->text(), locked);
        QCOMPARE(parts(*w).Dir1->path(), locked);
        QCOMPARE(PlayAccess::dataPath(h.shared), locked.toStdString() + "/");
        // The current directory is moved back to the harness folder so that nothing later runs
        // from inside "locked".
        QVERIFY(QDir::setCurrent(h.dir.path()));
    }

    void saveThatCannotWriteStaysOpenSilently() {
        Harness h;
        // A directory named Config.Dat leaves nothing that can be written as the record. Save then
        // shows no message and keeps the window open, and only Exit re-enables the main window.
        QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("Config.Dat"))); // not a file that can be written
        h.start();
        QCOMPARE(PlayAccess::dataPath(h.shared), cwd() + "/");
        FormOption* w = openOptions(h);
        w->MnuSave_Click();
        QVERIFY(h.messages.texts.isEmpty());
        QVERIFY(parts(*h.main).formOption.loaded());
        QVERIFY(!h.main->isEnabled());
        w->MnuExit_Click();
        QVERIFY(h.main->isEnabled());
    }

    void driveListStartsOnTheCurrentVolume() {
        Harness h;
        h.start();
        FormOption* w = openOptions(h);
        // The first drive entry is "/", and the selected entry is the root of the volume that
        // holds the current directory.
        QVERIFY(parts(*w).Drive1->count() >= 1);
        QCOMPARE(parts(*w).Drive1->itemData(0).toString(), QStringLiteral("/"));
        QCOMPARE(parts(*w).Drive1->currentData().toString(), QStorageInfo(QDir::currentPath()).rootPath());
    }

    void choosingADriveMovesTheDirectoryList() {
        Harness h;
        h.start();
        FormOption* w = openOptions(h);
        const QString here = QDir::currentPath();
        // If the current directory is on "/", the test first moves Dir1 to "/" and clears the
        // selection, so that choosing "/" is a real change. Choosing "/" is then expected to bring
        // Dir1 back to the current directory; on any other volume it is expected to go to "/"
        // itself.
        const bool hereOnRoot = QStorageInfo(here).rootPath() == QStringLiteral("/");
        if (hereOnRoot) {
            // move away first, so that choosing the root volume has something to undo
            QVERIFY(parts(*w).Dir1->setPath(QStringLiteral("/")));
            parts(*w).Drive1->setCurrentIndex(-1);
        }
        parts(*w).Drive1->setCurrentIndex(0); // "/"
        const QString expected = hereOnRoot ? here : QStringLiteral("/");
        QCOMPARE(parts(*w).Dir1->path(), expected);
        QCOMPARE(parts(*w).Text1->text(), expected);
        QCOMPARE(PlayAccess::dataPath(h.shared), expected.toStdString() + "/");
    }

    void driveThatCannotBeReadLeavesTheListsAlone() {
        Harness h;
        h.start();
        FormOption* w = openOptions(h);
        const int before = parts(*w).Drive1->currentIndex();
        // The drive name includes the process id, so it names no real volume. Selecting it must
        // restore the previous selection and leave Dir1, Text1 and the data path on the current
        // directory.
        const QString missing = QStringLiteral("/no-such-volume-%1").arg(QCoreApplication::applicationPid());
        parts(*w).Drive1->addItem(missing, missing);
        parts(*w).Drive1->setCurrentIndex(parts(*w).Drive1->count() - 1);
        QCOMPARE(parts(*w).Drive1->currentIndex(), before);
        QCOMPARE(parts(*w).Dir1->path().toStdString(), cwd());
        QCOMPARE(parts(*w).Text1->text().toStdString(), cwd());
        QCOMPARE(PlayAccess::dataPath(h.shared), cwd() + "/");
    }

    void directoryListShowsThePathThenItsDirectories() {
        Harness h;
        // The list starts with "/" and includes the current directory. After that line come only
        // its subdirectories, Alpha then beta; file.txt must not appear.
        QDir(h.dir.path()).mkdir(QStringLiteral("beta"));
        QDir(h.dir.path()).mkdir(QStringLiteral("Alpha"));
        QFile(h.path(QStringLiteral("file.txt"))).open(QIODevice::WriteOnly);
        h.start();
        FormOption* w = openOptions(h);
        QStringList paths;
        for (int i = 0; i < parts(*w).Dir1->count(); ++i) paths << DirList::pathOf(parts(*w).Dir1->item(i));
        const QString here = QDir::currentPath();
        QCOMPARE(paths.first(), QStringLiteral("/"));
        QCOMPARE(paths.mid(paths.indexOf(here)), (QStringList{here, here + "/Alpha", here + "/beta"}));
        QCOMPARE(DirList::pathOf(parts(*w).Dir1->currentItem()), here);
        // opening the parent line goes up
        const QString parent = QFileInfo(here).absolutePath();
        // Double-clicking the parent line moves up one level. setPath on a file must then fail and
        // leave the path at the parent.
        QVERIFY(doubleClickDir(*w, parent));
        QCOMPARE(parts(*w).Text1->text(), parent);
        QVERIFY(!parts(*w).Dir1->setPath(here + "/file.txt"));
        QCOMPARE(parts(*w).Dir1->path(), parent);
    }
};

VORNIX_WINDOW_TEST(TestOptions)
#include "tst_options.moc"
