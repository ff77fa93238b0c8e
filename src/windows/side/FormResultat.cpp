// The score sheet window and the marks it leaves on the board when it closes.
#include "windows/side/FormResultat.h"

#include "platform/Announcer.h"
#include "platform/Art.h"
#include "platform/Controls.h"
#include "logic/game/Play.h"
#include "logic/game/Speech.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "logic/texts/AccessTexts.h"
#include "logic/texts/WindowTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vx {

namespace {

QString text(WindowText id, Lang lang = Lang::English) { return fromUtf8(windowText(id, lang)); }

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height, const QFont& font,
              const QColor& colour, bool autoSize) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    setFore(l, colour);
    l->move(px(left), px(top));
    if (autoSize) {
        l->adjustSize();
    } else {
        l->resize(px(width), px(height));
    }
    return l;
}

QLineEdit* box(QWidget* parent, const QString& text, int left, int top, int width, int height, const QFont& font,
               const QColor& fore, const QColor& back) {
    // A screen reader reads a box by its name, which holds its number: the box's own text reaches
    // it short.
    auto* e = new QLineEdit(parent);
    spokenAsIs(e);
    e->setText(text);
    e->setGeometry(pxRect(left, top, width, height));
    e->setFont(font);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setReadOnly(true);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, fore);
    e->setPalette(pal);
    return e;
}

// The width a line edit gives its text: its contents less the frame, the text margins and the
// two pixels it keeps clear at either end.
int textRoom(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2;
}

// A number wider than its box would lose its front, the minus sign first: the face gives up
// size instead, so that the count of a thousand hints or the product of a day on the clock
// shows whole. Ordinary numbers keep the sheet's face.
void showNumber(QLineEdit* box, long long value) {
    box->setText(QString::number(value));
    box->setFont(fitWidth(box->font(), box->text(), textRoom(box) - 1, 3));
}

} // namespace

FormResultat::FormResultat(MainWindow& main, const Play& play, std::function<void()> closed)
    : SideWindow(main, dialogWindowFlags(), {.redrawsBoard = false}), play_(play), closed_(std::move(closed)) {
    setWindowTitle(text(WindowText::SheetCaption));
    setWindowIcon(main.widget().windowIcon());
    setClientTwips(4740, 4560);

    const QFont rowFont = displayFont(15.75);
    const QFont factorFont = sansFont(9.75, true);
    const QFont countFont = sansFont(12, true);
    const QColor &countFore = kBlue, &countBack = kApricot, &prodFore = kRed, &prodBack = kPeach;

    // The title is read by its name too, which carries the whole sheet where the focus reads it.
    Label10 = label(this, {}, 1485, -20, 1815, 840, displayFont(36), kYellow, false);
    spokenAsIs(Label10);
    Label10->setText(text(WindowText::SheetTitle));
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setFont(fitWidth(Label10->font(), Label10->text(), Label10->contentsRect().width()));

    // The four rows, 600 twips apart: the row label (only "Hints" of fixed size), the count, the
    // factor and the product.
    const struct {
        QLabel*& name;
        WindowText nameText;
        int nameWidth;
        QLineEdit*& count;
        QLabel*& factor;
        WindowText factorText;
        int factorWidth;
        QLineEdit*& product;
    } sheetRows[] = {
        {Label1, WindowText::SheetHints, 855, TextHint, Label2, WindowText::SheetHintFactor, 915, TotHint},
        {Label3, WindowText::SheetWrong, 900, TextErreur, Label4, WindowText::SheetWrongFactor, 915, TotFaux},
        {Label5, WindowText::SheetRight, 705, TextJuste, Label6, WindowText::SheetRightFactor, 900, TotJuste},
        {Label7, WindowText::SheetTime, 675, TextPenality, Label8, WindowText::SheetTimeFactor, 855, TotPenality},
    };
    int rowTop = 1080;
    for (const auto& r : sheetRows) {
        r.name = label(this, text(r.nameText), 600, rowTop, r.nameWidth, 360, rowFont, kPaleYellow, &r.name != &Label1);
        r.count = box(this, QStringLiteral("0"), 1560, rowTop, 495, 375, countFont, countFore, countBack);
        r.factor = label(this, text(r.factorText), 2280, rowTop + 120, r.factorWidth, 240, factorFont, kPaleYellow, true);
        r.product = box(this, QStringLiteral("000"), 3360, rowTop, 735, 375, countFont, prodFore, prodBack);
        rowTop += 600;
    }

    Label9 = label(this, text(WindowText::SheetTotal), 960, 3360, 1560, 420, displayFont(18), kYellow, true);
    FinalTotal = box(this, QStringLiteral("0000"), 2520, 3360, 1215, 375, sansFont(13.5, true), kDarkRed, kPink);

    QWidget* order[] = {TextHint, TotHint, TextErreur, TotFaux, TextJuste, TotJuste, TextPenality, TotPenality,
                        FinalTotal};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Outer frame centred across the main window's outer frame, 460 twips below its middle.
    const QMargins frame = frameOf(main.widget());
    const int outerWidth = twips(width() + frame.left() + frame.right());
    const int outerHeight = twips(height() + frame.top() + frame.bottom());
    const QRect mainFrame = main.widget().frameGeometry();
    const double left = main.leftTwips() + (twips(mainFrame.width()) - outerWidth) / 2.0;
    const double top = main.topTwips() + (twips(mainFrame.height()) - outerHeight) / 2.0 + 460;
    moveFrameTwips(static_cast<int>(left), static_cast<int>(top), main.widget());

    const ScoreSheet& sheet = play_.sheet();
    const struct {
        QLineEdit* box;
        long long value;
    } rows[] = {{TextJuste, sheet.right},      {TextHint, sheet.hints},     {TextErreur, sheet.wrong},
                {TextPenality, sheet.penalty}, {TotJuste, sheet.totRight},  {TotHint, sheet.totHint},
                {TotFaux, sheet.totWrong},     {TotPenality, sheet.totPenalty}, {FinalTotal, sheet.total}};
    for (const auto& row : rows) showNumber(row.box, row.value);
    Label10->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Label10, TextHint);
    Label10->setFocus(Qt::OtherFocusReason);
    nameBoxes(Lang::English);
}

void FormResultat::nameBoxes(Lang lang) {
    // Read from the sheet the game computed, not from what the boxes show.
    const ScoreSheet& sheet = play_.sheet();
    const struct {
        QLineEdit* box;
        SheetRow row;
        bool product;
    } boxes[] = {{TextHint, SheetRow::Hints, false},   {TotHint, SheetRow::Hints, true},
                 {TextErreur, SheetRow::Wrong, false}, {TotFaux, SheetRow::Wrong, true},
                 {TextJuste, SheetRow::Right, false},  {TotJuste, SheetRow::Right, true},
                 {TextPenality, SheetRow::Time, false}, {TotPenality, SheetRow::Time, true},
                 {FinalTotal, SheetRow::Total, false}};
    for (const auto& b : boxes) b.box->setAccessibleName(fromUtf8(sheetBoxLine(sheet, b.row, b.product, lang)));
    // The whole sheet is heard as it opens: said by itself where the reader may not present the
    // focus then, the title keeping its own word; else the title, which takes the focus, reads it.
    const QString whole = fromUtf8(sheetTitleLine(sheet, lang));
    if (Announcer::windowTextsAnnounced()) {
        Label10->setAccessibleName(text(WindowText::SheetTitle, lang));
        sayOnOpening(whole);
    } else {
        Label10->setAccessibleName(whole);
    }
}

void FormResultat::setFrenchRowLabels() {
    Label1->setText(text(WindowText::SheetHints, Lang::French));
    // The one row label of fixed size: its face gives up size rather than cut "Indices" short.
    Label1->setFont(fitWidth(Label1->font(), Label1->text(), Label1->contentsRect().width()));
    Label3->setText(text(WindowText::SheetWrong, Lang::French));
    Label5->setText(text(WindowText::SheetRight, Lang::French));
    Label7->setText(text(WindowText::SheetTime, Lang::French));
    for (QLabel* l : {Label3, Label5, Label7}) l->adjustSize();
    nameBoxes(Lang::French);
}

void FormResultat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Art& art = Art::get();
    art.woodLeft.drawStretched(p, pxRect(0, 0, 2400, 4680));
    art.woodRight.drawStretched(p, pxRect(2400, 0, 2400, 4680));
}

void FormResultat::closed() { closed_(); }

} // namespace vx
