// The top-ten list window: a title over a list of the ten entries of one level.
#include "windows/side/FormScore.h"

#include "platform/Backdrop.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "logic/texts/WindowTexts.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vx {

namespace {

// A line of the list is drawn without its trailing blanks: the name field's padding is not text,
// so only a line whose characters do not fit the box ends in an ellipsis.
class ScoreLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        qsizetype end = option->text.size();
        while (end > 0 && option->text.at(end - 1) == QLatin1Char(' ')) --end;
        option->text.truncate(end);
    }
};

} // namespace

FormScore::FormScore(MainWindow& main) : SideWindow(main, toolWindowFlags()) {
    setWindowTitle(fromUtf8(windowText(WindowText::ScoresCaption, main.language())));
    setClientTwips(3135, 4035);
    moveTwips(4440, 3555);

    Label1 = new QLabel(fromUtf8(windowText(WindowText::ScoresTitle, main.language())), this);
    Label1->setGeometry(pxRect(240, 240, 2655, 375));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(displayFont(18));
    setFore(Label1, kYellow);

    Frame1 = new QFrame(this);
    Frame1->setGeometry(pxRect(240, 720, 2655, 3135));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBack(Frame1, kDarkGrey);

    List1 = new QListWidget(Frame1);
    List1->setGeometry(pxRect(240, 360, 2175, 2460));
    List1->setSortingEnabled(false);
    // Ten lines fit exactly; a long name is cut at the edge and read whole in the line's tip.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideRight);
    List1->setItemDelegate(new ScoreLineDelegate(List1));
    List1->setFont(sansFont(9.75, true));
    setBack(List1, kListGrey);
    setFore(List1, kGreen);
}

void FormScore::addLine(const QString& line) {
    auto* item = new QListWidgetItem(line, List1);
    item->setToolTip(line.trimmed());
}

void FormScore::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackdrop(p, rect());
}

} // namespace vx
