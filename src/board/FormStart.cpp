// The main window: its controls and menus, start-up, the board's clicks and tiles, and exit.
#include "board/FormStart.h"

#include "board/Art.h"
#include "board/Backdrop.h"
#include "board/BoardKeys.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vx {

namespace {

// The palette: dark grey backs the two frames and the tile buttons, navy the flag boxes, peach the
// four motif buttons, orange the hint, the bulb and the counters, and yellow is for the title and
// the counter text.
const QColor kDarkGrey(64, 64, 64);
const QColor kNavy(0, 0, 64);
const QColor kPeach(255, 224, 192);
const QColor kOrange(255, 128, 0);
const QColor kYellow(255, 255, 0);

// A one-pixel sunken box on dark grey, created as a child of parent. It holds the motif row
// (Frame1) or the grid (Frame2).
QFrame* makeFrame(QWidget* parent, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setGeometry(geometry);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setLineWidth(1);
    setBack(f, kDarkGrey);
    return f;
}

// A counter shows its text centred in a bold 12-point sans font, yellow on orange, with tip as its
// tooltip. The points and time counters are both built with it.
QLabel* makeCounter(QWidget* parent, const QRect& geometry, const QString& text, const QString& tip) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setFont(sansFont(12, true));
    setBack(l, kOrange);
    setFore(l, kYellow);
    l->setToolTip(tip);
    return l;
}

} // namespace

// Controls come first, then menus, then boardKeys. syncBoard, setPointsText and setTimeText all
// call through boardKeys, so none of them may run before it exists.
FormStart::FormStart(Shared& shared, Services& services) : s_(shared), services_(services) {
    setWindowTitle(QStringLiteral("Vornix"));
    setWindowFlags(fixedWindowFlags());
    if (!Art::get().icon.isNull()) setWindowIcon(QIcon(Art::get().icon.pixmap(2.0)));
    buildControls();
    buildMenus();
    boardKeys = new BoardKeys(*this);
}

FormStart::~FormStart() = default;

void FormStart::buildControls() {
    auto* client = new Backdrop(this);
    // Sizes and places are given in twips and turned into pixels by pxSize, pxRect and pxPoint.
    // The fixed client size and the layout constraint keep the window from being resized.
    client->setFixedSize(pxSize(5655, 7125));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(QStringLiteral("Vornix"), client);
    Label1->setGeometry(pxRect(800, 0, 3855, 1125));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(displayFont(48, true));
    setFore(Label1, kYellow);

    const Art& art = Art::get();
    // A flag whose picture is null gets no picture at all, only the navy back, rather than a
    // pointer to an empty picture.
    auto makeFlag = [&](const QRect& r, const Picture& pic, const QString& tip) {
        auto* box = new PictureBox(client);
        box->setGeometry(r);
        box->setContent({pic.isNull() ? nullptr : &pic, kNavy, {}});
        box->setToolTip(tip);
        return box;
    };
    French = makeFlag(pxRect(600, 720, 390, 300), art.flagFr, QStringLiteral(" Version Francis\u00e9e "));
    English = makeFlag(pxRect(4680, 720, 400, 300), art.flagUk, QStringLiteral(" English version "));
    // Only the French flag takes focus on a click, and parkFocus returns the focus to it.
    French->setFocusPolicy(Qt::ClickFocus);
    connect(French, &PictureBox::clicked, this, [this] { French_Click(); });
    connect(English, &PictureBox::clicked, this, [this] { English_Click(); });

    Frame1 = makeFrame(client, pxRect(480, 1080, 4695, 975));
    // Five buttons sit in Frame1. Indices 0 to 3 are the peach motifs at these lefts, and index 4
    // is the orange hint at 3240. Each shows overlay(i) and gets i as its drag index in Form_Load,
    // so i = 2 sits at 1560 and drags as 2.
    const int motifLefts[4] = {120, 840, 1560, 2280};
    for (int i = 0; i < 5; ++i) {
        auto* b = new GraphicButton(Frame1);
        b->setGeometry(pxRect(i < 4 ? motifLefts[i] : 3240, 240, 615, 615));
        b->setBackColor(i < 4 ? kPeach : kOrange);
        b->setPicture(art.overlay(i));
        b->setToolTip(i < 4 ? QStringLiteral(" Drag me into the grid") : QStringLiteral(" Hint cost 20 points!"));
        Motif[i] = b;
    }
    Solution = new GraphicButton(Frame1);
    Solution->setGeometry(pxRect(3960, 240, 615, 615));
    Solution->setBackColor(kOrange);
    Solution->setPicture(art.bulb.isNull() ? nullptr : &art.bulb);
    Solution->setToolTip(QStringLiteral(" Solution"));
    connect(Solution, &QAbstractButton::clicked, this, [this] { Solution_Click(); });

    Frame2 = makeFrame(client, pxRect(960, 2280, 3820, 3975));
    Frame2->hide();
    for (int k = 0; k < kCells; ++k) {
        auto* c = new PictureBox(Frame2);
        // The grid has six columns at a 600-twip pitch, but each cell is 615 wide, so neighbours
        // overlap by 15 twips. Cell k = 7 lies in column 1, row 1, at 720, 840 within Frame2.
        c->setGeometry(pxRect(120 + 600 * (k % 6), 240 + 600 * (k / 6), 615, 615));
        c->setPaintOffset(pxPoint(30, 30));
        c->setDropTarget(true);
        connect(c, &PictureBox::clicked, this, [this, k] { Cell_Click(k); });
        // The drop's work runs after the drag has finished.
        connect(c, &PictureBox::dropped, this, [this, k](int button) { Cell_DragDrop(k, button); },
                Qt::QueuedConnection);
        Cell[k] = c;
    }

    // The tile buttons stand in one column at left 4920. Their tops are not in index order, so
    // buttons 3 and 4 sit between buttons 0, 1 and 2.
    const int tileTops[5] = {2640, 4080, 5520, 3360, 4800};
    for (int i = 0; i < 5; ++i) {
        auto* b = new GraphicButton(client);
        b->setGeometry(pxRect(4920, tileTops[i], 615, 615));
        b->setBackColor(kDarkGrey);
        b->setPicture(art.tilePicture(i));
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, i] { ComMotif_Click(i); });
        ComMotif[i] = b;
    }

    PointS = makeCounter(client, pxRect(1080, 6480, 1575, 375), QStringLiteral("000"), QStringLiteral(" Points "));
    Temps = makeCounter(client, pxRect(3120, 6480, 1575, 375), QStringLiteral("00:00:00"), QStringLiteral(" Time "));

    // The timer ticks once a second, and each tick runs Timer1_Timer. It is created stopped and
    // only runs once setClockOn or LoadLevel starts it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// Adds an item with caption and handler to menu. An empty key adds no shortcut and leaves the item
// to the menu alone.
template <class F>
QAction* FormStart::addItem(QMenu* menu, const QString& caption, const QKeySequence& key, F handler) {
    auto* a = menu->addAction(caption);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The window owns the shortcut too, so an enabled item answers its key even while
        // the menu above it is greyed out.
        addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, handler] {
        if (!isEnabled()) return; // a disabled window takes no keys
        handler();
    });
    return a;
}

QAction* FormStart::addItem(QMenu* menu, const QString& caption, const QKeySequence& key,
                            void (FormStart::*handler)()) {
    return addItem(menu, caption, key, [this, handler] { (this->*handler)(); });
}

void FormStart::buildMenus() {
    QMenuBar* bar = menuBar();
    FileMenu = bar->addMenu(QStringLiteral("&File"));
    MnuNew = FileMenu->addMenu(QStringLiteral("&New"));
    const QString levelCaption[4] = {QStringLiteral("Level 1"), QStringLiteral("Level 2 "),
                                     QStringLiteral("Level 3"), QStringLiteral("Level 4")};
    // The four levels take F1 to F4, since Qt's function-key codes are consecutive: n = 3 gives
    // Key_F1 + 2, which is F3.
    for (int n = 1; n <= 4; ++n)
        MnuLevelItem[n - 1] = addItem(MnuNew, levelCaption[n - 1], QKeySequence(Qt::Key_F1 + (n - 1)),
                                      [this, n] { MnuLevelItem_Click(n); });
    MnuScoreItem = FileMenu->addMenu(QStringLiteral("&Score"));
    for (int n = 1; n <= 4; ++n)
        MnuLItem[n - 1] = addItem(MnuScoreItem, QStringLiteral("Level %1").arg(n), QKeySequence(),
                                  [this, n] { MnuLItem_Click(n); });
    FileMenu->addSeparator();
    MnuExitItem = addItem(FileMenu, QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_E),
                          &FormStart::MnuExitItem_Click);

    MnuPatern = bar->addMenu(QStringLiteral("&Vornix"));
    MnuCreateItem = addItem(MnuPatern, QStringLiteral("&Create"), QKeySequence(Qt::CTRL | Qt::Key_C),
                            &FormStart::MnuCreateItem_Click);
    MnuSaveItem = MnuPatern->addMenu(QStringLiteral("&Save"));
    // Saving a grid takes Ctrl with F1 to F4. The Save submenu, and Abort below it, start
    // disabled.
    for (int n = 1; n <= 4; ++n)
        MnuLev[n - 1] = addItem(MnuSaveItem, QStringLiteral("Level %1").arg(n),
                                QKeySequence(Qt::CTRL | (Qt::Key_F1 + (n - 1))), [this, n] { MnuLev_Click(n); });
    MnuSaveItem->menuAction()->setEnabled(false);
    MnuPatern->addSeparator();
    MnuStopItem = addItem(MnuPatern, QStringLiteral("&Abort"), QKeySequence(Qt::CTRL | Qt::Key_A),
                          &FormStart::MnuStopItem_Click);
    MnuStopItem->setEnabled(false);

    MnuOption = bar->addMenu(QStringLiteral("&Option"));
    MnuPaternItem = addItem(MnuOption, QStringLiteral("&Background"), QKeySequence(Qt::CTRL | Qt::Key_B),
                            &FormStart::MnuPaternItem_Click);
    MnuCheatItem = addItem(MnuOption, QStringLiteral("&I' ll Cheat"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), &FormStart::MnuCheatItem_Click);
    MnuOption->addSeparator();
    MnuSaveOptItem = addItem(MnuOption, QStringLiteral("&Config"), QKeySequence(Qt::SHIFT | Qt::Key_F9),
                             &FormStart::MnuSaveOptItem_Click);

    MnuHelp = bar->addMenu(QStringLiteral("&Help"));
    MnuHowItem = addItem(MnuHelp, QStringLiteral("How &To Play ?"), QKeySequence(Qt::Key_F6),
                         &FormStart::MnuHowItem_Click);
    MnuHelp->addSeparator();
    MnuAboutItem = addItem(MnuHelp, QStringLiteral("&About"), QKeySequence(Qt::Key_F7),
                           &FormStart::MnuAboutItem_Click);
}

// Defaults are set first so that ReadConfig can switch to French. ApplyTile runs after ReadConfig
// because it reads the buffer and validity that ReadConfig leaves. Then the board is emptied and
// drawn, and the motif row stays disabled until a game starts.
void FormStart::Form_Load() {
    s_.LangEnglish = kTrue;
    s_.SavePrompt = "You must complete the grid in order to save it !";
    s_.IntroSound = kTrue;
    s_.GridLoaded = kFalse;
    ReadConfig();
    for (int i = 0; i < 5; ++i) Motif[i]->setDragIndex(i);
    ApplyTile();
    s_.board.reset();
    syncBoard();
    setFrame1Enabled(false);

    // Centred on the screen when first shown.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    // The window is shown before parkFocus, which does nothing on a hidden window, and before the
    // intro, which is placed over the board. The grid frame appears only after the intro has
    // opened, and repaint draws it at once.
    show();
    parkFocus();
    OpenIntroAtStartup();
    Frame2->show();
    Frame2->repaint();
}

// ---- shared helpers

bool FormStart::clockOn() const { return Timer1->isActive(); }

// Starting only an idle timer matters: QTimer::start on a running timer restarts it, which would
// push the next tick a full second back.
void FormStart::setClockOn(bool on) {
    if (on && !Timer1->isActive()) Timer1->start();
    if (!on) Timer1->stop();
}

// Copies each board cell into its PictureBox: the current tile picture, the back colour and the
// painted overlays in their order. Afterwards boardKeys is told that the board changed.
void FormStart::syncBoard() {
    const Art& art = Art::get();
    for (int k = 0; k < kCells; ++k) {
        const CellView& v = s_.board.cells[k];
        PictureContent c;
        c.picture = art.tilePicture(v.tile);
        c.back = QColor(v.back.r, v.back.g, v.back.b);
        for (int pic : v.painted) c.painted.push_back(art.overlay(pic));
        Cell[k]->setContent(c);
    }
    boardKeys->boardChanged();
}

void FormStart::RedrawBoard() {
    s_.board.RedrawBoard();
    syncBoard();
}

void FormStart::Refresh() { repaint(); }

// Focus goes to the French flag only while the window is visible and enabled and the flag itself
// is enabled; otherwise it stays where it is.
void FormStart::parkFocus() {
    if (!isVisible() || !isEnabled() || !French->isEnabled()) return;
    French->setFocus(Qt::OtherFocusReason);
}

void FormStart::showMessage(const QString& text) {
    if (services_.messages) services_.messages->show(this, text);
}

void FormStart::setFrame1Enabled(bool on) { Frame1->setEnabled(on); }

bool FormStart::menuEnabled(QMenu* menu) const { return menu->menuAction()->isEnabled(); }

void FormStart::setMenuEnabled(QMenu* menu, bool on) { menu->menuAction()->setEnabled(on); }

QString FormStart::pointsText() const { return PointS->text(); }

// Each change of a counter is reported to boardKeys.
void FormStart::setPointsText(const QString& text) {
    PointS->setText(text);
    boardKeys->countersChanged();
}

void FormStart::setTimeText(const QString& text) {
    Temps->setText(text);
    boardKeys->countersChanged();
}

// The size is measured on the frame geometry, so the title bar and border count, and it is given
// in twips.
int FormStart::leftTwips() const { return twips(frameGeometry().left()); }
int FormStart::topTwips() const { return twips(frameGeometry().top()); }
int FormStart::widthTwips() const { return twips(frameGeometry().width()); }
int FormStart::heightTwips() const { return twips(frameGeometry().height()); }

// ---- the board

void FormStart::Cell_Click(int k) {
    parkFocus();
    s_.board.Cell_Click(k);
    syncBoard();
}

// Shows the tile buttons. ComMotif_Click or Escape hides them again.
void FormStart::MnuPaternItem_Click() {
    s_.board.tilesShown = true;
    for (auto* b : ComMotif) b->show();
}

void FormStart::ComMotif_Click(int i) {
    for (auto* b : ComMotif) b->hide();
    s_.board.ComMotif_Click(i);
    syncBoard();
}

// Code 27 is Escape, as keyPressEvent sends it, and it hides the tile buttons. Every other code
// goes to boardKeys with its shift state.
void FormStart::Form_KeyDown(int keyCode, int shift) {
    if (keyCode != 27) {
        boardKeys->keyDown(keyCode, shift);
        return;
    }
    s_.board.tilesShown = false;
    for (auto* b : ComMotif) b->hide();
}

// Only Escape is handled here; other keys take QMainWindow's default path.
void FormStart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Form_KeyDown(27, 0);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- ending

void FormStart::Form_QueryUnload() {
    // ending_ lets the shutdown run only once, so a second call from Exit or the close box does
    // nothing.
    if (ending_) return;
    ending_ = true;
    // The clock stops before ended is emitted and the event loop is told to exit, so no tick runs
    // during shutdown.
    Timer1->stop();
    emit ended();
    QApplication::exit(0);
}

void FormStart::MnuExitItem_Click() { Form_QueryUnload(); }

void FormStart::closeEvent(QCloseEvent* event) {
    // A disabled window takes no input, its close box included (the intro and the side
    // windows disable it while they are open).
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_QueryUnload();
}

} // namespace vx
