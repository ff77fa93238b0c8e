// The main window: its controls and menus, start-up, the board's clicks and tiles, and exit.
#include "windows/main/FormStart.h"

#include "platform/Art.h"
#include "platform/Backdrop.h"
#include "windows/main/BoardKeys.h"
#include "windows/side/FormResultat.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "platform/WindowHints.h"
#include "logic/texts/WindowTexts.h"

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

// The main window's own texts and the menus "&Score" and "&Option" read the same in both
// languages.
QString englishText(WindowText id) { return fromUtf8(windowText(id, Lang::English)); }

QFrame* makeFrame(QWidget* parent, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setGeometry(geometry);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setLineWidth(1);
    setBack(f, kDarkGrey);
    return f;
}

QLabel* makeCounter(QWidget* parent, const QRect& geometry, const QString& text, const QString& tip) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Digits, colons and a minus sign only, all in the face itself: no fallback fonts to look up,
    // and nothing to shape (the face's large kerning tables would otherwise be read before the
    // first drawing).
    QFont digits = sansFont(12, true);
    digits.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    l->setFont(digits);
    setBack(l, kOrange);
    setFore(l, kYellow);
    l->setToolTip(tip);
    return l;
}

} // namespace

FormStart::FormStart(Play& play, Services& services) : play_(play), services_(services) {
    setWindowTitle(englishText(WindowText::MainCaption));
    setWindowFlags(fixedWindowFlags());
    if (!Art::get().icon.isNull()) setWindowIcon(QIcon(Art::get().icon.pixmap(2.0)));
    buildControls();
    boardKeys = new BoardKeys(*this);
    buildMenus();
}

FormStart::~FormStart() = default;

void FormStart::buildControls() {
    auto* client = new Backdrop(this);
    client->setFixedSize(pxSize(5655, 7125));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(englishText(WindowText::MainTitle), client);
    Label1->setGeometry(pxRect(800, 0, 3855, 1125));
    Label1->setAlignment(Qt::AlignCenter);
    // The game's name has no letter the display face lacks: no fallback fonts to look up.
    QFont title = displayFont(48, true);
    title.setStyleStrategy(QFont::NoFontMerging);
    Label1->setFont(title);
    setFore(Label1, kYellow);

    const Art& art = Art::get();
    auto makeFlag = [&](const QRect& r, const Picture& pic, const QString& tip) {
        auto* box = new PictureBox(client);
        box->setGeometry(r);
        box->setContent({pic.isNull() ? nullptr : &pic, kNavy, {}});
        box->setToolTip(tip);
        return box;
    };
    French = makeFlag(pxRect(600, 720, 390, 300), art.flagFr, englishText(WindowText::FrenchFlagTip));
    English = makeFlag(pxRect(4680, 720, 400, 300), art.flagUk, englishText(WindowText::EnglishFlagTip));
    French->setFocusPolicy(Qt::ClickFocus);
    connect(French, &PictureBox::clicked, this, [this] { French_Click(); });
    connect(English, &PictureBox::clicked, this, [this] { English_Click(); });

    Frame1 = makeFrame(client, pxRect(480, 1080, 4695, 975));
    const int motifLefts[4] = {120, 840, 1560, 2280};
    for (int i = 0; i < 5; ++i) {
        auto* b = new GraphicButton(Frame1);
        b->setGeometry(pxRect(i < 4 ? motifLefts[i] : 3240, 240, 615, 615));
        b->setBackColor(i < 4 ? kPeach : kOrange);
        b->setPicture(art.overlay(i));
        b->setToolTip(englishText(i < 4 ? WindowText::MotifTip : WindowText::HintTip));
        Motif[i] = b;
    }
    Solution = new GraphicButton(Frame1);
    Solution->setGeometry(pxRect(3960, 240, 615, 615));
    Solution->setBackColor(kOrange);
    Solution->setPicture(art.bulb.isNull() ? nullptr : &art.bulb);
    Solution->setToolTip(englishText(WindowText::SolutionTip));
    connect(Solution, &QAbstractButton::clicked, this, [this] { Solution_Click(); });

    Frame2 = makeFrame(client, pxRect(960, 2280, 3820, 3975));
    for (int k = 0; k < kCells; ++k) {
        auto* c = new PictureBox(Frame2);
        c->setGeometry(pxRect(120 + 600 * (k % 6), 240 + 600 * (k / 6), 615, 615));
        c->setPaintOffset(pxPoint(30, 30));
        c->setDropTarget(true, [this](int button) { return play_.mayDrop(button); });
        connect(c, &PictureBox::clicked, this, [this, k] { Cell_Click(k); });
        // The drop's work runs after the drag has finished.
        connect(c, &PictureBox::dropped, this, [this, k](int button) { Cell_DragDrop(k, button); },
                Qt::QueuedConnection);
        Cell[k] = c;
    }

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

    PointS = makeCounter(client, pxRect(1080, 6480, 1575, 375), QStringLiteral("000"), englishText(WindowText::PointsTip));
    Temps = makeCounter(client, pxRect(3120, 6480, 1575, 375), QStringLiteral("00:00:00"), englishText(WindowText::TimeTip));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

namespace {
QString caption(MenuItem item) { return fromUtf8(captionRow(item).creation); }
} // namespace

template <class F>
QAction* FormStart::addItem(QMenu* menu, MenuItem item, const QKeySequence& key, Command command, F handler) {
    auto* a = menu->addAction(caption(item));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The window owns the shortcut too, so an item answers its key even while the menu
        // above it is greyed out; the game's phase decides whether the command runs.
        addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, command, handler] {
        if (!play_.mayRun(command)) return;
        handler();
        render();
    });
    return a;
}

QAction* FormStart::addItem(QMenu* menu, MenuItem item, const QKeySequence& key, Command command,
                            void (FormStart::*handler)()) {
    return addItem(menu, item, key, command, [this, handler] { (this->*handler)(); });
}

void FormStart::buildMenus() {
    QMenuBar* bar = menuBar();
    // The menus stay in the window, also on desktops with a global menu bar.
    bar->setNativeMenuBar(false);
    FileMenu = bar->addMenu(caption(MenuItem::FileMenu));
    MnuNew = FileMenu->addMenu(caption(MenuItem::MnuNew));
    const MenuItem levelItems[4] = {MenuItem::MnuLevel1Item, MenuItem::MnuLevel2Item, MenuItem::MnuLevel3Item,
                                    MenuItem::MnuLevel4Item};
    for (int n = 1; n <= 4; ++n)
        MnuLevelItem[n - 1] = addItem(MnuNew, levelItems[n - 1], QKeySequence(Qt::Key_F1 + (n - 1)),
                                      Command::NewLevel, [this, n] { MnuLevelItem_Click(n); });
    // "&Score" keeps its caption in both languages.
    MnuScoreItem = FileMenu->addMenu(englishText(WindowText::ScoreMenu));
    const MenuItem listItems[4] = {MenuItem::MnuL1Item, MenuItem::MnuL2Item, MenuItem::MnuL3Item,
                                   MenuItem::MnuL4Item};
    for (int n = 1; n <= 4; ++n)
        MnuLItem[n - 1] = addItem(MnuScoreItem, listItems[n - 1], QKeySequence(), Command::ShowScores,
                                  [this, n] { MnuLItem_Click(n); });
    FileMenu->addSeparator();
    MnuExitItem = addItem(FileMenu, MenuItem::MnuExitItem, QKeySequence(Qt::CTRL | Qt::Key_E), Command::Exit,
                          &FormStart::MnuExitItem_Click);

    MnuPatern = bar->addMenu(caption(MenuItem::MnuPatern));
    MnuCreateItem = addItem(MnuPatern, MenuItem::MnuCreateItem, QKeySequence(Qt::CTRL | Qt::Key_C), Command::Create,
                            &FormStart::MnuCreateItem_Click);
    MnuSaveItem = MnuPatern->addMenu(caption(MenuItem::MnuSaveItem));
    const MenuItem saveItems[4] = {MenuItem::MnuLev1, MenuItem::MnuLev2, MenuItem::MnuLev3, MenuItem::MnuLev4};
    for (int n = 1; n <= 4; ++n)
        MnuLev[n - 1] = addItem(MnuSaveItem, saveItems[n - 1], QKeySequence(Qt::CTRL | (Qt::Key_F1 + (n - 1))),
                                Command::SaveGrid, [this, n] { MnuLev_Click(n); });
    MnuPatern->addSeparator();
    MnuStopItem = addItem(MnuPatern, MenuItem::MnuStopItem, QKeySequence(Qt::CTRL | Qt::Key_A), Command::Abort,
                          &FormStart::MnuStopItem_Click);

    // "&Option" keeps its caption in both languages.
    MnuOption = bar->addMenu(englishText(WindowText::OptionMenu));
    MnuPaternItem = addItem(MnuOption, MenuItem::MnuPaternItem, QKeySequence(Qt::CTRL | Qt::Key_B),
                            Command::Background, &FormStart::MnuPaternItem_Click);
    MnuCheatItem = addItem(MnuOption, MenuItem::MnuCheatItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1),
                           Command::Reveal, &FormStart::MnuCheatItem_Click);
    MnuOption->addSeparator();
    MnuSaveOptItem = addItem(MnuOption, MenuItem::MnuSaveOptItem, QKeySequence(Qt::SHIFT | Qt::Key_F9),
                             Command::Config, &FormStart::MnuSaveOptItem_Click);

    MnuHelp = bar->addMenu(caption(MenuItem::MnuHelp));
    MnuHowItem = addItem(MnuHelp, MenuItem::MnuHowItem, QKeySequence(Qt::Key_F6), Command::Help,
                         &FormStart::MnuHowItem_Click);
    MnuHelp->addSeparator();
    MnuAboutItem = addItem(MnuHelp, MenuItem::MnuAboutItem, QKeySequence(Qt::Key_F7), Command::Help,
                           &FormStart::MnuAboutItem_Click);
    render();
}

void FormStart::Form_Load() {
    play_.beginRun();
    ReadConfig();
    for (int i = 0; i < 5; ++i) Motif[i]->setDragIndex(i);
    ApplyTile();
    // The main window is drawn disabled until the start-up intro has opened and closed.
    play_.awaitIntro();
    render();

    // Centred on the screen when first shown.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    forbidMove(this); // the player cannot move the main window
    show();
    parkFocus();
    // The start-up intro opens as soon as the main window is on the screen, not before: its
    // window and its picture of the credits would hold back the main window's first drawing.
    // The main window is drawn disabled all the same, as the intro leaves it.
    afterFirstDrawing(this, [this] { OpenIntroAtStartup(); });
}

// ---- shared helpers

void FormStart::render() {
    showBoard();
    const ControlStates c = play_.controls();
    setEnabled(play_.mainUsable());
    // A greyed menu is disabled itself, not only its entry in the bar above it: Qt gives that
    // entry back its menu's enabled state each time the window is disabled and enabled again.
    // Its items' shortcuts still reach the window, where the game decides whether they run.
    const auto grey = [](QMenu* menu, bool on) {
        menu->setEnabled(on);
        menu->menuAction()->setEnabled(on);
    };
    grey(FileMenu, c.fileMenu);
    grey(MnuPatern, c.patternMenu);
    grey(MnuOption, c.optionMenu);
    grey(MnuSaveItem, c.saveMenu);
    MnuCreateItem->setEnabled(c.createItem);
    MnuStopItem->setEnabled(c.abortItem);
    Frame1->setEnabled(c.frame1);
    // Out of use, the hint button and the bulb turn light grey; else they wear the clock's orange.
    const QColor back = c.hintAndBulb ? kOrange : kLightGrey;
    for (GraphicButton* b : {Motif[4], Solution}) {
        b->setBackColor(back);
        b->setEnabled(c.hintAndBulb);
    }
    // A running clock keeps its second; a clock that starts begins a full one.
    if (!play_.clockOn())
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
    PointS->setText(QString::fromStdString(play_.pointsShown()));
    Temps->setText(QString::fromStdString(play_.timeShown()));
    boardKeys->phaseShown();
}

std::optional<Side> FormStart::sideOf(const SideWindow& window) const {
    if (formResultat.holds(&window)) return Side::Sheet;
    if (formWin.holds(&window)) return Side::Name;
    if (formScore.holds(&window)) return Side::TopTen;
    if (formOption.holds(&window)) return Side::Options;
    if (formHelp.holds(&window)) return Side::Help;
    if (formAbout.holds(&window)) return Side::About;
    return std::nullopt;
}

void FormStart::sideWindowClosed(SideWindow& window) {
    const std::optional<Side> found = sideOf(window);
    if (!found) return; // not opened through a slot: the game never counted it
    const Side side = *found;
    play_.closeSide(side);
    render();
    // The next entry that waits for a name gets its window once the last one has closed.
    if (side == Side::Name && play_.nameDue()) ShowNameWindow();
}

void FormStart::showBoard() {
    const Art& art = Art::get();
    for (int k = 0; k < kCells; ++k) {
        const CellView& v = play_.board().cells[k];
        PictureContent c;
        c.picture = art.tilePicture(v.tile);
        c.back = QColor(v.back.r, v.back.g, v.back.b);
        for (int pic : v.painted) c.painted.push_back(art.overlay(pic));
        Cell[k]->setContent(c); // a cell that shows the same is left alone
    }
}

void FormStart::RedrawBoard() {
    play_.redrawBoard();
    render();
}

void FormStart::Refresh() { repaint(); }

void FormStart::parkFocus() {
    if (!isVisible() || !play_.mainUsable()) return;
    French->setFocus(Qt::OtherFocusReason);
}

void FormStart::showMessage(const QString& text) {
    if (services_.messages) services_.messages->show(this, text);
}

void FormStart::showMessage(const std::string& utf8) { showMessage(QString::fromStdString(utf8)); }

int FormStart::leftTwips() const { return twips(frameGeometry().left()); }
int FormStart::topTwips() const { return twips(frameGeometry().top()); }

// ---- the board

void FormStart::Cell_Click(int k) {
    parkFocus();
    play_.clickCell(k);
    render();
}

void FormStart::MnuPaternItem_Click() {
    for (auto* b : ComMotif) b->show();
}

void FormStart::ComMotif_Click(int i) {
    for (auto* b : ComMotif) b->hide();
    play_.chooseTile(i);
    render();
}

void FormStart::Form_KeyDown(int keyCode, int shift) {
    if (keyCode != key::Escape) {
        boardKeys->keyDown(keyCode, shift);
        return;
    }
    for (auto* b : ComMotif) b->hide();
}

void FormStart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Form_KeyDown(key::Escape, 0);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- ending

void FormStart::Form_QueryUnload() {
    if (ending_) return;
    ending_ = true;
    Timer1->stop();
    emit ended();
    QApplication::exit(0);
}

void FormStart::MnuExitItem_Click() {
    if (play_.mayRun(Command::Exit)) Form_QueryUnload();
}

void FormStart::closeEvent(QCloseEvent* event) {
    // While the main window takes no input, its close box does nothing either (the intro and
    // the side windows that block it are open).
    if (!play_.mainUsable()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_QueryUnload();
}

} // namespace vx
