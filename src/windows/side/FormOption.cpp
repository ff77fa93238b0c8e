// The Options window: drive list, directory list, the chosen data directory, Save and Exit.
#include "windows/side/FormOption.h"

#include "platform/Backdrop.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "logic/texts/WindowTexts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

// A role beside Qt::UserRole, which holds a line's full path; the delegate reads each line's depth
// from it, and each level shifts the line kIndentPx pixels, so depth 3 starts 30 pixels in.
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPx = 10;

// Each line of the directory list stands in from the left by its depth below the root.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the copied option's left edge moves, so icon and text shift right together; a line with
    // no depth set reads 0 from the empty value and stays flush.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        o.rect.adjust(index.data(kDepthRole).toInt() * kIndentPx, 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
    // Widened by the same depth times kIndentPx that paint adds, so the reported width covers the
    // shifted text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kDepthRole).toInt() * kIndentPx, 0);
    }
};

// Background, text colour and font in one call, used for the frame and each list control.
void colour(QWidget* w, const QColor& back, const QColor& fore, const QFont& font) {
    setBack(w, back);
    setFore(w, fore);
    w->setFont(font);
}

// The volume a path lies on, as the drive list names it.
QString volumeOf(const QString& path) { return QStorageInfo(path).rootPath(); }

} // namespace

// ---- the directory list

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    // Opening a line goes through setPath, so an unreadable directory is refused and the list
    // stays as it was.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { setPath(pathOf(item)); });
}

// A null item gives an empty path, which setPath answers with false.
QString DirList::pathOf(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toString() : QString(); }

// The path is made absolute against the process's current directory and cleaned, so
// "/srv/x/../games" becomes "/srv/games"; comparing the cleaned form means reopening the same
// directory refills the list without emitting changed.
bool DirList::setPath(const QString& path) {
    if (path.isEmpty()) return false;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(clean);
    // Read right is needed to list the entries, execute right to enter the directory.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    const bool changedPath = clean != path_;
    path_ = clean;
    fill();
    if (changedPath) emit changed();
    return true;
}

// The fallback skips the read and execute checks, so a directory that setPath refused still
// becomes the path; it emits no changed.
bool DirList::startAt(const QString& path) {
    if (setPath(path)) return true;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (path.isEmpty() || !QFileInfo(clean).isDir()) return false;
    path_ = clean;
    fill();
    return true;
}

// Walks up from path_ to the root, prepending each step, so for "/srv/games/data" the chain is
// "/", "/srv", "/srv/games", "/srv/games/data" at depths 0 to 3, and the folders inside it get
// depth 4.
void DirList::fill() {
    clear();
    QStringList chain;
    for (QDir d(path_);; d.cdUp()) {
        chain.prepend(d.absolutePath());
        if (d.isRoot()) break;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QString& name, const QString& full, int depth, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, name, this);
        item->setData(Qt::UserRole, full);
        item->setData(kDepthRole, depth);
        return item;
    };
    QListWidgetItem* here = nullptr;
    for (int i = 0; i < chain.size(); ++i)
        here = add(i == 0 ? chain[i] : QFileInfo(chain[i]).fileName(), chain[i], i, open);
    // Subfolders only, without "." and "..", sorted by name ignoring case.
    const auto inside = QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : inside) add(sub.fileName(), sub.absoluteFilePath(), static_cast<int>(chain.size()), closed);
    setCurrentItem(here);
    scrollToItem(here);
}

// ---- the window

// It leaves the clock alone: the Options menu is out of use while a game runs.
FormOption::FormOption(MainWindow& main, Calls calls)
    : SideWindow(main, toolWindowFlags()), calls_(std::move(calls)) {
    // The language is captured once, so every caption in this window uses the language in force
    // when it opened.
    const auto text = [lang = main.language()](WindowText id) { return fromUtf8(windowText(id, lang)); };
    setWindowTitle(text(WindowText::OptionsCaption));
    setWindowIcon(main.widget().windowIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar = new QMenuBar(this);
    // Kept inside the window so the layout counts its height, which the final placement subtracts.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    MnuSave = menuBar->addAction(text(WindowText::OptionsSave));
    MnuExit = menuBar->addAction(text(WindowText::OptionsExit));
    connect(MnuSave, &QAction::triggered, this, [this] { MnuSave_Click(); });
    connect(MnuExit, &QAction::triggered, this, [this] { MnuExit_Click(); });

    auto* client = new Backdrop(this);
    client->setFixedSize(pxSize(4680, 4650));
    layout->addWidget(client);

    Frame1 = new QFrame(client);
    Frame1->setGeometry(pxRect(220, 120, 4215, 4215));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    colour(Frame1, kDarkGrey, kYellow, sansFont(9.75, true));

    Label2 = new QLabel(text(WindowText::OptionsTitle), Frame1);
    Label2->setGeometry(pxRect(240, 260, 3735, 375));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(displayFont(18));
    setFore(Label2, kLightYellow);

    Drive1 = new QComboBox(Frame1);
    Drive1->setGeometry(pxRect(240, 840, 2415, 315));
    colour(Drive1, kListGrey, kBlue, sansFont(8.25, true));

    Dir1 = new DirList(Frame1);
    Dir1->setGeometry(pxRect(240, 1440, 3735, 1890));
    colour(Dir1, kListGrey, kBlue, sansFont(8.25, true));

    Text1 = new QLineEdit(Frame1);
    Text1->setGeometry(pxRect(240, 3600, 3735, 375));
    Text1->setReadOnly(true);
    colour(Text1, kListGrey, kDarkOrange, sansFont(9.75, true));

    // The drive list and the directory list start where the process is, even in a folder that
    // may not be listed: the data folder is then that folder, never the root.
    const QString here = QDir::currentPath();
    Dir1->startAt(here);
    fillDrives();
    // When the directory's volume is not among the listed drives, findData answers -1 and the
    // drive list shows no selection.
    driveShown_ = Drive1->findData(volumeOf(Dir1->path()));
    {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(driveShown_);
    }
    // Connected only after the first selection, so setting up the lists never runs Drive1_Change
    // or Dir1_Change.
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &DirList::changed, this, [this] { Dir1_Change(); });

    Text1->setText(Dir1->path().isEmpty() ? here : Dir1->path());
    // The data folder is chosen as the window opens, before any Save.
    calls_.chooseDataPath(Text1->text().toStdString());

    // The client area's top-left corner, under the menu bar, goes to 3660, 2865 on the screen.
    layout->activate();
    // activate fixes the window's final size first; the top is raised by the menu bar's height so
    // the client area, not the menu, lands at 3660, 2865 twips.
    setGeometry(QRect(QPoint(px(3660), px(2865) - menuBar->sizeHint().height()), size()));
}

void FormOption::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid, not ready or whose root is not a directory are skipped, and a
        // root listed twice is kept once.
        if (!v.isValid() || !v.isReady() || !QFileInfo(v.rootPath()).isDir()) continue;
        if (!roots.contains(v.rootPath())) roots << v.rootPath();
    }
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        // "/" sorts before every other root; the rest keep plain string order, so "/", "/boot",
        // "/mnt/usb".
        if (a == QLatin1String("/") || b == QLatin1String("/")) return a == QLatin1String("/") && b != a;
        return a < b;
    });
    const QSignalBlocker quiet(Drive1);
    // The item text and its data are both the root path, so findData with volumeOf's answer finds
    // it.
    for (const QString& r : roots) Drive1->addItem(r, r);
}

void FormOption::Drive1_Change() {
    const int i = Drive1->currentIndex();
    if (i < 0) return;
    const QString root = Drive1->itemData(i).toString();
    // The drive holding the current directory opens there, any other at its root.
    const QString here = QDir::currentPath();
    const QString target = volumeOf(here) == root ? here : root;
    if (!Dir1->setPath(target)) {
        // A drive that cannot be read leaves both lists as they were.
        const QSignalBlocker quiet(Drive1);
        // The blocker keeps this reset from running Drive1_Change again.
        Drive1->setCurrentIndex(driveShown_);
        return;
    }
    driveShown_ = i;
}

void FormOption::Dir1_Change() {
    Text1->setText(Dir1->path());
    calls_.chooseDataPath(Dir1->path().toStdString());
    // Opening a directory on another volume moves the drive list with it.
    const int drive = Drive1->findData(volumeOf(Dir1->path()));
    if (drive >= 0 && drive != Drive1->currentIndex()) {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(drive);
    }
    // A volume missing from the drive list leaves driveShown_ as it was.
    if (drive >= 0) driveShown_ = drive;
}

void FormOption::MnuSave_Click() {
    const ConfigSave saved = calls_.save();
    if (!saved.message.empty()) main_.showMessage(QString::fromStdString(saved.message));
    // A message is shown whenever save returns one; the window closes only when the record was
    // written.
    if (saved.written) Unload();
}

// Exit saves nothing, but the data folder chosen by each directory change stays chosen.
void FormOption::MnuExit_Click() { Unload(); }

} // namespace vx
