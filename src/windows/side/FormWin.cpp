// The name entry window and its Save.
#include "windows/side/FormWin.h"

#include "platform/Announcer.h"
#include "platform/Art.h"
#include "platform/Backdrop.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "platform/Utf8.h"
#include "logic/texts/WindowTexts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <limits>

namespace vx {

namespace {

QLabel* title(QWidget* parent, const QString& text, int top, double points) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(pxRect(240, top, 4095, 495));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(displayFont(points));
    setFore(l, kLightYellow);
    return l;
}

// The save picture at a size that leaves room for the caption on the low button.
const Picture& savePicture() {
    static const Picture small = Picture::fromSvg(QStringLiteral(":/icons/save.svg"), QSize(16, 16));
    return small.isNull() ? Art::get().save : small;
}

// The caption keeps its face but gives up size until it fits beside the picture on the
// narrow button ("Sauver" is wider than the button leaves room for at 12 points).
void fitCaption(GraphicButton* button) {
    const int room = button->width() - (button->picture() ? button->picture()->size().width() : 0) - 10;
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    button->setFont(fitWidth(button->font(), caption, room));
}

} // namespace

FormWin::FormWin(MainWindow& main, SaveName save, const QString& congratulation)
    : SideWindow(main, toolWindowFlags()), save_(std::move(save)) {
    const auto text = [lang = main.language()](WindowText id) { return fromUtf8(windowText(id, lang)); };
    setWindowTitle(text(WindowText::NameCaption));
    setClientTwips(4575, 3195);
    moveTwips(3705, 3840);

    Label1 = title(this, text(WindowText::NameCongratulation), 240, 18);
    Label2 = title(this, text(WindowText::NameInTopTen), 840, 14.25);

    Frame1 = new QGroupBox(text(WindowText::NameFrame), this);
    Frame1->setGeometry(pxRect(600, 1440, 3375, 975));
    Frame1->setFont(displayFont(9.75, true));
    setBack(Frame1, kDarkGrey);
    setFore(Frame1, kLightGreen);

    TextName = new QLineEdit(Frame1);
    TextName->setGeometry(pxRect(360, 360, 2655, 375));
    TextName->setMaxLength(std::numeric_limits<int>::max());
    TextName->setFont(sansFont(9.75, true));
    QPalette pal = TextName->palette();
    pal.setColor(QPalette::Base, kLightGrey);
    pal.setColor(QPalette::Text, kDeepBlue);
    TextName->setPalette(pal);

    Command1 = new GraphicButton(this);
    Command1->setGeometry(pxRect(1800, 2640, 855, 375));
    Command1->setPicture(&savePicture());
    Command1->setText(text(WindowText::NameSave));
    Command1->setFont(displayFont(12));
    Command1->setFocusPolicy(Qt::StrongFocus);
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });

    fitCaption(Command1);
    // A screen reader hears the congratulation as the window opens: said by itself where it may
    // not present the name box then, else with the name box. Return saves as Save does.
    TextName->setAccessibleName(Frame1->title().remove(QLatin1Char('&')));
    if (Announcer::windowTextsAnnounced())
        sayOnOpening(congratulation);
    else
        TextName->setAccessibleDescription(congratulation);
    connect(TextName, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    show();
    TextName->setFocus(Qt::OtherFocusReason);
}

void FormWin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackdrop(p, rect());
}

// Save stores the entry bound to this window: the total, rank and level its own top-ten check found.
void FormWin::Command1_Click() {
    const std::string message = save_(TextName->text().toStdString());
    if (!message.empty()) main_.showMessage(QString::fromStdString(message));
    Unload();
}

} // namespace vx
