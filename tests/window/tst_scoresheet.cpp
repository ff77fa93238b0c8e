// The score sheet's numbers at the extremes: every count, product and total the game can reach
// is shown whole in its box, the sign included.
#include "WindowTestSupport.h"

#include "board/FormResultat.h"
#include "board/Game.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

using namespace vx;
using namespace vx::test;

namespace {

// Where the box's text area begins: the style's contents of a line edit, and the two pixels
// a line edit keeps clear there.
int textAreaLeft(const QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->contentsRect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).left() + box->textMargins().left() + 2;
}

// Where the box, as drawn, puts the first character of its text: the cursor stands after the
// last one, in the middle of the rectangle the box gives for it, so the text begins its width
// before that.
int textLeft(const QLineEdit* box) {
    const QRect end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return end.left() + end.width() / 2 - QFontMetrics(box->font()).horizontalAdvance(box->text());
}

} // namespace

class ScoreSheetTest : public QObject {
    Q_OBJECT
private slots:
    void everyNumberIsShownWhole_data() {
        QTest::addColumn<int>("hints");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QStringList>("texts"); // counts, products, total
        // hints, wrong, right, minutes; texts in the order hints, wrong, right, time, then their
        // products, then the total
        QTest::newRow("an ordinary game") << 2 << 4 << 30 << 3
                                          << QStringList{"2", "4", "30", "3", "-40", "-80", "1200", "-15", "1065"};
        QTest::newRow("every cell right") << 0 << 0 << 36 << 0
                                          << QStringList{"0", "0", "36", "0", "0", "0", "1440", "0", "1440"};
        QTest::newRow("a thousand hints") << 1000 << 35 << 0 << 0
                                          << QStringList{"1000", "35", "0", "0", "-20000", "-700", "0", "0", "-20700"};
        QTest::newRow("17 hours on the clock") << 0 << 36 << 0 << 1020
                                               << QStringList{"0", "36", "0", "1020", "0", "-720", "0", "-5100", "-5820"};
        QTest::newRow("the counters at their limit")
            << 32767 << 35 << 0 << 32767
            << QStringList{"32767", "35", "0", "32767", "-655340", "-700", "0", "-163835", "-819875"};
    }
    void everyNumberIsShownWhole() {
        QFETCH(int, hints);
        QFETCH(int, wrong);
        QFETCH(int, right);
        QFETCH(int, minutes);
        QFETCH(QStringList, texts);
        Harness h;
        h.start();
        Counters c;
        c.HintCount = static_cast<int16_t>(hints);
        c.WrongCount = static_cast<int16_t>(wrong);
        c.RightCount = static_cast<int16_t>(right);
        c.PenaltyMinutes = static_cast<int16_t>(minutes);
        const auto sheet = std::make_unique<FormResultat>(*h.main, makeSheet(c));
        sheet->grab(); // drawn, so each box has scrolled its text as the player sees it
        QLineEdit* const boxes[] = {sheet->TextHint,   sheet->TextErreur, sheet->TextJuste,
                                    sheet->TextPenality, sheet->TotHint,  sheet->TotFaux,
                                    sheet->TotJuste,   sheet->TotPenality, sheet->FinalTotal};
        for (int i = 0; i < 9; ++i) {
            QLineEdit* box = boxes[i];
            const QString what = box->accessibleName() + QStringLiteral(": ") + box->text();
            QCOMPARE(box->text(), texts[i]);
            QVERIFY2(textLeft(box) >= textAreaLeft(box), qPrintable(what + " loses its front"));
            // Short numbers keep the sheet's face.
            if (texts[i].size() <= 3) QVERIFY2(box->font().pointSizeF() >= 12, qPrintable(what));
        }
    }
};

QTEST_MAIN(ScoreSheetTest)
#include "tst_scoresheet.moc"
