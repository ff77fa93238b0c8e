// Keyboard play and accessible texts of the main window.
#include "windows/main/BoardKeys.h"

#include "windows/main/FormStartParts.h"
#include "logic/game/Play.h"
#include "logic/game/BoardKeyRun.h"
#include "logic/game/Speech.h"
#include "platform/Utf8.h"
#include "logic/texts/AccessTexts.h"
#include "platform/Announcer.h"
#include "platform/ShownAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace vx {

namespace {

// The key code of a key event as Form_KeyDown takes it, or -1 for a key the board never uses.
int keyCodeOf(const QKeyEvent& e) {
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    switch (e.key()) {
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_H: return key::H;
    case Qt::Key_R: return key::R;
    case Qt::Key_C: return key::C;
    case Qt::Key_B: return key::B;
    case Qt::Key_P: return key::P;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4: return (keypad ? key::Numpad1 : key::Digit1) + (e.key() - Qt::Key_1);
    default: return -1;
    }
}

int shiftOf(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    return (m & Qt::ShiftModifier ? key::ShiftBit : 0) | (m & Qt::ControlModifier ? key::CtrlBit : 0) |
           (m & Qt::AltModifier ? key::AltBit : 0) | (m & Qt::MetaModifier ? 8 : 0);
}

// A cell of the board as a screen reader sees it: it takes the focus, and has it while the
// cursor's frame is on it, although the keyboard focus stays on the French flag.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(PictureBox* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = static_cast<PictureBox*>(widget())->hasCursorFrame();
        return s;
    }
};

const char* const kCellName = "vornixBoardCell";

QAccessibleInterface* cellFactory(const QString& className, QObject* object) {
    auto* cell = className == QLatin1String(PictureBox::staticMetaObject.className()) ? qobject_cast<PictureBox*>(object)
                                                                                       : nullptr;
    if (!cell || cell->objectName() != QLatin1String(kCellName)) return nullptr;
    return new CellAccessible(cell);
}

void name(QWidget* w, const AccessText& t) {
    w->setAccessibleName(fromUtf8(t.name));
    w->setAccessibleDescription(fromUtf8(t.description));
}

} // namespace

BoardKeys::BoardKeys(BoardWindow& main) : QObject(&main.widget()), main_(main), parts_(main.parts()) {
    static const bool factoryInstalled = (QAccessible::installFactory(cellFactory), true);
    (void)factoryInstalled;
    for (PictureBox* cell : parts_.Cell) cell->setObjectName(QLatin1String(kCellName));
    parts_.Frame2->setToolTip(fromUtf8(kBoardToolTip));
    announcer_ = new Announcer(&main_.widget());
    main_.widget().installEventFilter(this);
    languageChanged();
    qApp->installEventFilter(this);
    // After every other factory: the boxes in the screen's pixels, the menu items named as drawn.
    installShownAccessible(&main_.widget());
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &main_.widget() && event->type() == QEvent::WindowActivate) {
        // Back from another window: the reader's focus left the board, so the next cursor move
        // enters it again; a line kept for this moment is said once the reader has heard the
        // window's focus.
        cursor_.focused = false;
        if (!pending_.isEmpty()) QMetaObject::invokeMethod(this, [this] { sayPending(); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Keys of other windows, and of the menu bar while it is being walked with the keyboard,
    // are not the board's.
    if (!w || w->window() != &main_.widget() || qobject_cast<QMenuBar*>(w)) return false;
    const auto& e = static_cast<const QKeyEvent&>(*event);
    const int code = keyCodeOf(e);
    if (code < 0 || boardActionOf(code, shiftOf(e)) == BoardAction::None) return false;
    main_.Form_KeyDown(code, shiftOf(e));
    return true;
}

void BoardKeys::keyDown(int keyCode, int shift) {
    const BoardAction action = boardActionOf(keyCode, shift);
    if (action == BoardAction::None) return;
    // The game says whether the key acts, as its enabled states say what the mouse may reach;
    // what it runs is the handler of the click, drop or bulb it stands for.
    struct Handlers : BoardHandlers {
        explicit Handlers(BoardKeys& keys) : k(keys) {}
        void showCursor() override { k.drawFrame(); }
        void focusCell(int, bool first) override { k.focusCell(first); }
        void emptyCell(int cell) override { k.main_.Cell_Click(cell); }
        void drop(int cell, int button) override { k.main_.Cell_DragDrop(cell, button); }
        void bulb() override { k.main_.Solution_Click(); }
        BoardKeys& k;
    } handlers(*this);
    say(runBoardKey(main_.play(), cursor_, action, Announcer::focusedNameChangeSpoken(), handlers));
}

void BoardKeys::newBoard() {
    cursor_.reset();
    drawFrame();
}

void BoardKeys::phaseShown() {
    const Phase phase = main_.play().phase();
    if (phase != Phase::Playing && phase != Phase::Editing) {
        cursor_.shown = false;
        cursor_.focused = false;
        drawFrame();
    }
    nameCells();
    countersChanged();
}

void BoardKeys::drawFrame() {
    for (int k = 0; k < 36; ++k) parts_.Cell[static_cast<size_t>(k)]->setCursorFrame(cursor_.shown && k == cursor_.cell);
}

void BoardKeys::focusCell(bool first) {
    // The board's description comes once, with the cell the cursor enters the board on.
    const QString description = fromUtf8(controlText(Control::Board, main_.play().language()).description);
    for (int k = 0; k < 36; ++k) {
        QWidget* cell = parts_.Cell[static_cast<size_t>(k)];
        const QString wanted = first && k == cursor_.cell ? description : QString();
        if (cell->accessibleDescription() != wanted) cell->setAccessibleDescription(wanted);
    }
    QAccessibleEvent focus(parts_.Cell[static_cast<size_t>(cursor_.cell)], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void BoardKeys::nameCells() {
    // A name is set only when it changes, so that a reader hears of real changes alone.
    for (int k = 0; k < 36; ++k) {
        QWidget* cell = parts_.Cell[static_cast<size_t>(k)];
        const QString name = fromUtf8(cellName(main_.play(), k));
        if (cell->accessibleName() != name) cell->setAccessibleName(name);
    }
}

void BoardKeys::languageChanged() {
    const Lang lang = main_.play().language();
    for (int i = 0; i < 5; ++i) name(parts_.Motif[static_cast<size_t>(i)], controlText(static_cast<Control>(i), lang));
    name(parts_.Solution, controlText(Control::Bulb, lang));
    name(parts_.French, controlText(Control::FrenchFlag, lang));
    name(parts_.English, controlText(Control::EnglishFlag, lang));
    name(parts_.Frame2, controlText(Control::Board, lang));
    parts_.PointS->setAccessibleDescription(fromUtf8(controlText(Control::Points, lang).description));
    parts_.Temps->setAccessibleDescription(fromUtf8(controlText(Control::Time, lang).description));
    countersChanged();
    nameCells();
}

void BoardKeys::say(const std::string& line) {
    if (!line.empty()) announcer_->say(fromUtf8(line));
}

void BoardKeys::sayWhenActive(const QString& line) {
    pending_ = line;
    if (main_.widget().isActiveWindow()) QMetaObject::invokeMethod(this, [this] { sayPending(); }, Qt::QueuedConnection);
}

void BoardKeys::sayPending() {
    if (pending_.isEmpty()) return;
    announcer_->say(pending_);
    pending_.clear();
}

void BoardKeys::countersChanged() {
    const auto tell = [](QLabel* label, const std::string& name) {
        const QString text = fromUtf8(name);
        if (label->accessibleName() != text) label->setAccessibleName(text);
    };
    tell(parts_.PointS, pointsName(main_.play()));
    tell(parts_.Temps, timeName(main_.play()));
}

} // namespace vx
