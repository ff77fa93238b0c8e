// The score sheet window and the marks it leaves on the board when it closes.
#include "board/FormResultat.h"

#include "platform/Art.h"
#include "board/FormStart.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "texts/AccessTexts.h"
#include "texts/WindowTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace vx {

namespace {

// Looks up a window text in the given language (English unless told otherwise) and converts its
// UTF-8 to a QString.
QString text(WindowText id, int16_t langEnglish = kTrue) { return fromUtf8(windowText(id, langEnglish)); }

// Positions are given in twips and converted with px. With autoSize the label takes the size of
// its text and width and height are ignored; otherwise it keeps the given size.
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

// Builds a read-only number box, right-aligned. Its colours go through the palette's Text and Base
// roles, so the style keeps them.
QLineEdit* box(QWidget* parent, const QString& text, int left, int top, int width, int height, const QFont& font,
               const QColor& fore, const QColor& back) {
    auto* e = new QLineEdit(text, parent);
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

} // namespace

// Builds the labels and boxes, places the window over the main window, writes the sheet's numbers,
// then names the boxes. It neither pauses the clock nor redraws the board.
FormResultat::FormResultat(FormStart& main, const ScoreSheet& sheet)
    : SideWindow(main, dialogWindowFlags(), {.pausesClock = false, .redrawsBoard = false}), start_(main) {
    setWindowTitle(text(WindowText::SheetCaption));
    setWindowIcon(main.windowIcon());
    setClientTwips(4740, 4560);

    const QFont rowFont = displayFont(15.75);
    const QFont factorFont = sansFont(9.75, true);
    const QFont countFont = sansFont(12, true);
    // Count boxes are blue on apricot and product boxes red on peach. The total uses its own dark
    // red on pink further down.
    const QColor &countFore = kBlue, &countBack = kApricot, &prodFore = kRed, &prodBack = kPeach;

    Label10 = label(this, text(WindowText::SheetTitle), 1485, -20, 1815, 840, displayFont(36), kYellow, false);
    Label10->setAlignment(Qt::AlignCenter);
    // The title has a fixed size, so its font is passed through fitWidth against the label's inner
    // width, as Label1's is on a switch to French.
    Label10->setFont(fitWidth(Label10->font(), Label10->text(), Label10->contentsRect().width()));

    // Label1 is the one row label built with autoSize false; the others follow their text.
    Label1 = label(this, text(WindowText::SheetHints), 600, 1080, 855, 360, rowFont, kPaleYellow, false);
    TextHint = box(this, QStringLiteral("0"), 1560, 1080, 495, 375, countFont, countFore, countBack);
    Label2 = label(this, text(WindowText::SheetHintFactor), 2280, 1200, 915, 240, factorFont, kPaleYellow, true);
    TotHint = box(this, QStringLiteral("000"), 3360, 1080, 735, 375, countFont, prodFore, prodBack);

    Label3 = label(this, text(WindowText::SheetWrong), 600, 1680, 900, 360, rowFont, kPaleYellow, true);
    TextErreur = box(this, QStringLiteral("0"), 1560, 1680, 495, 375, countFont, countFore, countBack);
    Label4 = label(this, text(WindowText::SheetWrongFactor), 2280, 1800, 915, 240, factorFont, kPaleYellow, true);
    TotFaux = box(this, QStringLiteral("000"), 3360, 1680, 735, 375, countFont, prodFore, prodBack);

    Label5 = label(this, text(WindowText::SheetRight), 600, 2280, 705, 360, rowFont, kPaleYellow, true);
    TextJuste = box(this, QStringLiteral("0"), 1560, 2280, 495, 375, countFont, countFore, countBack);
    Label6 = label(this, text(WindowText::SheetRightFactor), 2280, 2400, 900, 240, factorFont, kPaleYellow, true);
    TotJuste = box(this, QStringLiteral("000"), 3360, 2280, 735, 375, countFont, prodFore, prodBack);

    Label7 = label(this, text(WindowText::SheetTime), 600, 2880, 675, 360, rowFont, kPaleYellow, true);
    TextPenality = box(this, QStringLiteral("0"), 1560, 2880, 495, 375, countFont, countFore, countBack);
    Label8 = label(this, text(WindowText::SheetTimeFactor), 2280, 3000, 855, 240, factorFont, kPaleYellow, true);
    TotPenality = box(this, QStringLiteral("000"), 3360, 2880, 735, 375, countFont, prodFore, prodBack);

    Label9 = label(this, text(WindowText::SheetTotal), 960, 3360, 1560, 420, displayFont(18), kYellow, true);
    FinalTotal = box(this, QStringLiteral("0000"), 2520, 3360, 1215, 375, sansFont(13.5, true), kDarkRed, kPink);

    QWidget* order[] = {TextHint, TotHint, TextErreur, TotFaux, TextJuste, TotJuste, TextPenality, TotPenality,
                        FinalTotal};
    // Tab order runs through each row's count and then its product, down to the total. With nine
    // boxes this links eight pairs, and the labels are never in the chain.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Outer frame centred across the main window's outer frame, 460 twips below its middle.
    const QMargins frame = frameOf(main);
    // Outer sizes are the client size plus the window frame, converted back to twips. For example,
    // with a main window 6000 twips wide and an outer width of 4900, left = main.leftTwips() +
    // 550.
    const int outerWidth = twips(width() + frame.left() + frame.right());
    const int outerHeight = twips(height() + frame.top() + frame.bottom());
    const double left = main.leftTwips() + (main.widthTwips() - outerWidth) / 2.0;
    const double top = main.topTwips() + (main.heightTwips() - outerHeight) / 2.0 + 460;
    // A half twip from an odd difference is cut off by the int conversion.
    moveFrameTwips(static_cast<int>(left), static_cast<int>(top), main);

    const struct {
        QLineEdit* box;
        long long value;
    } rows[] = {{TextJuste, sheet.right},      {TextHint, sheet.hints},     {TextErreur, sheet.wrong},
                {TextPenality, sheet.penalty}, {TotJuste, sheet.totRight},  {TotHint, sheet.totHint},
                {TotFaux, sheet.totWrong},     {TotPenality, sheet.totPenalty}, {FinalTotal, sheet.total}};
    for (const auto& row : rows) row.box->setText(QString::number(row.value));
    // Names all nine boxes with langEnglish -1; setFrenchRowLabels later names them again with 0.
    nameBoxes(-1);
}

// The same row is given for a count box and its product box, and the product flag tells them
// apart. FinalTotal is named as the Total row without the flag.
void FormResultat::nameBoxes(int16_t langEnglish) {
    const struct {
        QLineEdit* box;
        SheetRow row;
        bool product;
    } boxes[] = {{TextHint, SheetRow::Hints, false},   {TotHint, SheetRow::Hints, true},
                 {TextErreur, SheetRow::Wrong, false}, {TotFaux, SheetRow::Wrong, true},
                 {TextJuste, SheetRow::Right, false},  {TotJuste, SheetRow::Right, true},
                 {TextPenality, SheetRow::Time, false}, {TotPenality, SheetRow::Time, true},
                 {FinalTotal, SheetRow::Total, false}};
    for (const auto& b : boxes) b.box->setAccessibleName(QString::fromStdString(sheetBoxName(b.row, b.product, langEnglish)));
}

// Only the four row labels switch to French; the title and the factor labels keep their text.
void FormResultat::setFrenchRowLabels() {
    Label1->setText(text(WindowText::SheetHints, kFalse));
    // The one row label of fixed size: its face gives up size rather than cut "Indices" short.
    Label1->setFont(fitWidth(Label1->font(), Label1->text(), Label1->contentsRect().width()));
    Label3->setText(text(WindowText::SheetWrong, kFalse));
    Label5->setText(text(WindowText::SheetRight, kFalse));
    Label7->setText(text(WindowText::SheetTime, kFalse));
    // These three were built with autoSize, so they are sized again to fit their French text;
    // Label1 keeps its fixed size.
    for (QLabel* l : {Label3, Label5, Label7}) l->adjustSize();
    nameBoxes(0);
}

// Two wood images, each 2400 twips wide and 4680 tall, are stretched side by side. Together they
// are 4800 by 4680, which covers the 4740 by 4560 client area.
void FormResultat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Art& art = Art::get();
    art.woodLeft.drawStretched(p, pxRect(0, 0, 2400, 4680));
    art.woodRight.drawStretched(p, pxRect(2400, 0, 2400, 4680));
}

void FormResultat::CloseResults() { Unload(); }

// Hands over to the main window's CloseResults, where the board receives the marks this window
// leaves.
void FormResultat::closed() { start_.CloseResults(); }

} // namespace vx
