// Keyboard play and accessible texts of the main window.
#include "board/BoardKeys.h"

#include "board/FormStart.h"
#include "texts/AccessTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace vx {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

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
    w->setAccessibleName(qs(t.name));
    w->setAccessibleDescription(qs(t.description));
}

} // namespace

BoardKeys::BoardKeys(FormStart& main) : QObject(&main), m_(main) {
    static const bool factoryInstalled = (QAccessible::installFactory(cellFactory), true);
    (void)factoryInstalled;
    for (PictureBox* cell : m_.Cell) cell->setObjectName(QLatin1String(kCellName));
    m_.Frame2->setToolTip(qs(kBoardToolTip));
    languageChanged();
    qApp->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Keys of other windows, and of the menu bar while it is being walked with the keyboard,
    // are not the board's.
    if (!w || w->window() != &m_ || qobject_cast<QMenuBar*>(w)) return false;
    const auto& e = static_cast<const QKeyEvent&>(*event);
    const int code = keyCodeOf(e);
    if (code < 0 || boardActionOf(code, shiftOf(e)) == BoardAction::None) return false;
    m_.Form_KeyDown(code, shiftOf(e));
    return true;
}

bool BoardKeys::keyDown(int keyCode, int shift) {
    const BoardAction action = boardActionOf(keyCode, shift);
    if (action == BoardAction::None) return false;
    // The game's enabled states say what may act, as they say what the mouse may reach.
    const Controls can = m_.play().controls();
    if (!m_.isEnabled() || !can.mainWindow) return true;
    switch (action) {
    case BoardAction::Left:
    case BoardAction::Right:
    case BoardAction::Up:
    case BoardAction::Down: {
        const bool wasShown = cursor_.shown;
        const bool moved = cursor_.move(action);
        showCursor();
        if (moved || !wasShown) focusCell();
        break;
    }
    case BoardAction::Empty:
        showCursor();
        m_.Cell_Click(cursor_.cell);
        break;
    case BoardAction::Bulb:
        // The bulb answers only while it can be clicked: during a game.
        if (can.frame1 && can.hintAndBulb) m_.Solution_Click();
        break;
    default: {
        // A motif or the hint: only while its button could be dragged.
        const int button = droppedButton(action);
        if (!can.frame1 || (button == kHintPicture && !can.hintAndBulb)) break;
        showCursor();
        m_.Cell_DragDrop(cursor_.cell, button);
        break;
    }
    }
    return true;
}

void BoardKeys::newBoard() {
    cursor_.reset();
    drawFrame();
}

void BoardKeys::phaseShown() {
    const Phase phase = m_.play().phase();
    if (phase != Phase::Playing && phase != Phase::Editing) {
        cursor_.shown = false;
        drawFrame();
    }
    countersChanged();
}

void BoardKeys::showCursor() {
    cursor_.shown = true;
    drawFrame();
}

void BoardKeys::drawFrame() {
    for (int k = 0; k < 36; ++k) m_.Cell[static_cast<size_t>(k)]->setCursorFrame(cursor_.shown && k == cursor_.cell);
}

void BoardKeys::focusCell() {
    QAccessibleEvent focus(m_.Cell[static_cast<size_t>(cursor_.cell)], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void BoardKeys::nameCells(bool announce) {
    const Play& s = m_.play();
    for (int k = 0; k < 36; ++k) {
        const QString text = qs(cellText(k, s.board.PlayerGrid[static_cast<size_t>(k)], s.board.hidden(k), s.LangEnglish));
        QString& old = texts_[static_cast<size_t>(k)];
        if (text == old) continue;
        const bool changed = announce && !old.isEmpty();
        old = text;
        QWidget* cell = m_.Cell[static_cast<size_t>(k)];
        cell->setAccessibleName(text);
        if (changed) {
            QAccessibleValueChangeEvent value(cell, text);
            QAccessible::updateAccessibility(&value);
        }
    }
}

void BoardKeys::boardChanged() {
    nameCells(true);
    countersChanged();
}

void BoardKeys::languageChanged() {
    const Lang lang = m_.play().LangEnglish;
    for (int i = 0; i < 5; ++i) name(m_.Motif[static_cast<size_t>(i)], controlText(static_cast<Control>(i), lang));
    name(m_.Solution, controlText(Control::Bulb, lang));
    name(m_.French, controlText(Control::FrenchFlag, lang));
    name(m_.English, controlText(Control::EnglishFlag, lang));
    name(m_.Frame2, controlText(Control::Board, lang));
    m_.PointS->setAccessibleDescription(qs(controlText(Control::Points, lang).description));
    m_.Temps->setAccessibleDescription(qs(controlText(Control::Time, lang).description));
    countersChanged();
    for (int k = 0; k < 36; ++k)
        m_.Cell[static_cast<size_t>(k)]->setAccessibleDescription(qs(controlText(Control::Board, lang).description));
    nameCells(false);
}

void BoardKeys::countersChanged() {
    const Lang lang = m_.play().LangEnglish;
    // A name is set only when it changes, so that a reader hears of real changes alone.
    auto tell = [lang](QLabel* label, Control counter) {
        const QString text = qs(counterText(counter, label->text().toStdString(), lang));
        if (label->accessibleName() != text) label->setAccessibleName(text);
    };
    tell(m_.PointS, Control::Points);
    tell(m_.Temps, Control::Time);
}

} // namespace vx
