// The help window and its mail link.
#include "windows/side/FormHelp.h"

#include "platform/Announcer.h"
#include "platform/Art.h"
#include "platform/Backdrop.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "logic/texts/HelpTexts.h"
#include "logic/texts/WindowTexts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace vx {

namespace {

// The contact card's button: a new mail to the author in the desktop's mail program.
void SendMail(Services& services) {
    // Without a mail service nothing happens; otherwise the contact address goes out with the
    // mailto: scheme in front of it.
    if (!services.mail) return;
    services.mail->open(QUrl(QStringLiteral("mailto:") + fromUtf8(contactEmail())));
}

// A little air between a page's text and the edges of the page area.
constexpr int kPagePadding = 4;

// The left position is in twips inside Frame1; every button is a 615-twip square at top 240, and a
// null picture leaves the button without one.
GraphicButton* barButton(QWidget* parent, int left, const Picture& picture, const QString& tip) {
    auto* b = new GraphicButton(parent);
    b->setGeometry(pxRect(left, 240, 615, 615));
    b->setBackColor(kPeach);
    b->setPicture(picture.isNull() ? nullptr : &picture);
    b->setToolTip(tip);
    b->setAccessibleName(tip); // a reader names the picture button by the page it opens
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// A page label inside the page area. Its text keeps clear of the part of the label that lies
// beyond the area's left edge or under the scroll bar.
QLabel* pageLabel(QWidget* area, int scrollLeft, const QString& text, int left, int top, int width,
                  int height, bool growToFit) {
    auto* l = new QLabel(text, area);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(sansFont(9.75, true));
    setBack(l, kDarkGrey);
    setFore(l, kLightGreen);
    const QRect r = pxRect(left, top, width, height);
    // A label placed left of the area, such as the rules page at -105 twips, gets those hidden
    // pixels added to its left margin; the part at or past scrollLeft, under the scroll bar, is
    // added to its right margin. For -105 plus a width of 3825 that part is 120 twips.
    const int hiddenLeft = std::max(0, -r.left());
    const int hiddenRight = std::max(0, r.right() + 1 - px(scrollLeft));
    l->setContentsMargins(hiddenLeft + kPagePadding, kPagePadding, hiddenRight + kPagePadding, kPagePadding);
    l->setGeometry(r);
    // With growToFit the given height is replaced by the height the wrapped text needs at that
    // width; the other labels keep their fixed height.
    if (growToFit) l->resize(r.width(), l->heightForWidth(r.width()));
    l->hide();
    return l;
}

// The card in the largest size, up to its own, at which every line fits the label.
void fitCard(QLabel* card) {
    const QStringList lines = card->text().split(QLatin1Char('\n'));
    QFont font = card->font();
    const QRect room = card->contentsRect().adjusted(4, 2, -4, -2);
    // The loop steps down 0.75 points at a time from the label's own size and stops at the first
    // size where the widest line and all the lines' spacing fit inside the inset room. From 18 it
    // tries at most 15 sizes, down to 7.5, and keeps the last one even if that does not fit.
    for (double pt = font.pointSizeF(); pt >= 7.0; pt -= 0.75) {
        font.setPointSizeF(pt);
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= room.width() && fm.lineSpacing() * int(lines.size()) <= room.height()) break;
    }
    card->setFont(font);
}

} // namespace

FormHelp::FormHelp(MainWindow& main) : SideWindow(main, toolWindowFlags()) {
    const auto text = [lang = main.language()](WindowText id) { return fromUtf8(windowText(id, lang)); };
    setWindowTitle(text(WindowText::HelpCaption));
    setClientTwips(4680, 5490);
    moveTwips(3660, 2595);

    const Art& art = Art::get();
    Frame1 = new QFrame(this);
    Frame1->setGeometry(pxRect(220, 240, 4215, 975));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBack(Frame1, kDarkGrey);
    Author = barButton(Frame1, 360, art.letter, text(WindowText::HelpAuthorTip));
    GameInfo = barButton(Frame1, 2280, art.icon, text(WindowText::HelpGameInfoTip));
    Rules = barButton(Frame1, 3240, art.book, text(WindowText::HelpRulesTip));
    connect(Author, &QAbstractButton::clicked, this, [this] { Author_Click(); });
    connect(GameInfo, &QAbstractButton::clicked, this, [this] { GameInfo_Click(); });
    connect(Rules, &QAbstractButton::clicked, this, [this] { Rules_Click(); });

    // The page area: the page labels and the scroll bar are its children, so hiding it hides them
    // all, and it clips whatever part of a label lies outside it.
    PictureKey = new PictureBox(this);
    PictureKey->setGeometry(pxRect(360, 1560, 3975, 3615));
    PictureKey->setContent({nullptr, kDarkGrey, {}});
    PictureKey->hide();

    constexpr int scrollLeft = 3600;
    // Index 0 is the English text and index 1 the French one, as page() chooses; the starting tops
    // do not last, because each page click moves both labels to 0.
    LabelHelp[0] = pageLabel(PictureKey, scrollLeft, fromUtf8(rulesText(true)), -105, 0, 3825, 11280, true);
    LabelHelp[1] = pageLabel(PictureKey, scrollLeft, fromUtf8(rulesText(false)), 0, -8500, 3615, 13000, false);
    LabelPatern[0] = pageLabel(PictureKey, scrollLeft, fromUtf8(gameInfoText(true)), -15, 0, 3645, 6960, true);
    LabelPatern[1] = pageLabel(PictureKey, scrollLeft, fromUtf8(gameInfoText(false)), 0, 0, 3615, 8000, false);

    VScroll1 = new QScrollBar(Qt::Vertical, PictureKey);
    VScroll1->setGeometry(pxRect(scrollLeft, 0, 375, 3550));
    // This range only holds until the first page click, which sets 10000 for the rules and 4000
    // for the game info. The value is read as twips of scroll.
    VScroll1->setRange(0, 3000);
    VScroll1->setSingleStep(250);
    VScroll1->setPageStep(1000);
    VScroll1->raise();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    // The mail button lies over the top of the page area and shows only with the contact card.
    Command1 = new GraphicButton(this);
    Command1->setGeometry(pxRect(360, 1560, 3975, 495));
    Command1->setText(text(WindowText::HelpMailButton));
    Command1->setBackColor(kDarkRed);
    Command1->setFont(displayFont(14.25));
    setFore(Command1, kYellow);
    Command1->setFocusPolicy(Qt::StrongFocus);
    Command1->hide();
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });

    LabelAuteur = new QLabel(fromUtf8(contactCard()), this);
    LabelAuteur->setTextFormat(Qt::PlainText);
    LabelAuteur->setGeometry(pxRect(360, 2400, 3975, 2295));
    LabelAuteur->setFrameStyle(QFrame::Box | QFrame::Plain);
    LabelAuteur->setAlignment(Qt::AlignCenter);
    LabelAuteur->setFont(sansFont(18, true));
    setFore(LabelAuteur, kLightGreen);
    // fitCard measures the contents rectangle and the current font, so it has to run after the
    // geometry, frame and font are set.
    fitCard(LabelAuteur);
    LabelAuteur->hide();

    announcer_ = new Announcer(this);

    // A flag of -1 marks the page that follows the scroll bar, and 0 marks a page that does not.
    RulesShown = 0;
    InfoShown = 0;
}

void FormHelp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackdrop(p, rect());
}

// The language is read at each call, so after a language switch the next page click shows the
// other label.
int FormHelp::page() const { return main_.language() == Lang::English ? 0 : 1; }

void FormHelp::Rules_Click() {
    LabelAuteur->hide();
    Command1->hide();
    LabelPatern[0]->hide();
    LabelPatern[1]->hide();
    LabelHelp[page()]->show();
    for (QLabel* l : LabelHelp) l->move(l->x(), 0);
    // Changing the range and value reaches VScroll1_Change while the flags still name the
    // page shown before; it moves that page's label, hidden by now.
    VScroll1->setMaximum(10000);
    VScroll1->setValue(0);
    PictureKey->show();
    InfoShown = 0;
    // From now on only the rules label moves with the bar, and scrolling the game info does
    // nothing.
    RulesShown = -1;
    announcer_->say(LabelHelp[page()]->text());
}

void FormHelp::GameInfo_Click() {
    LabelAuteur->hide();
    Command1->hide();
    LabelPatern[page()]->show();
    for (QLabel* l : LabelPatern) l->move(l->x(), 0);
    LabelHelp[0]->hide();
    LabelHelp[1]->hide();
    VScroll1->setMaximum(4000);
    VScroll1->setValue(0);
    PictureKey->show();
    InfoShown = -1;
    RulesShown = 0;
    announcer_->say(LabelPatern[page()]->text());
}

void FormHelp::Author_Click() {
    // Hiding the page area also hides the scroll bar inside it; the flags stay set but have
    // nothing visible to move.
    PictureKey->hide();
    LabelAuteur->show();
    Command1->show();
    announcer_->say(LabelAuteur->text());
}

void FormHelp::VScroll1_Change() {
    // The value is negated: a value of 1000 puts the page's top 1000 twips above the top of the
    // area.
    const int top = px(-VScroll1->value());
    if (InfoShown == -1) LabelPatern[page()]->move(LabelPatern[page()]->x(), top);
    if (RulesShown == -1) LabelHelp[page()]->move(LabelHelp[page()]->x(), top);
}

// The mail goes through the main window's services, so without a mail service the button does
// nothing.
void FormHelp::Command1_Click() { SendMail(main_.services()); }

} // namespace vx
