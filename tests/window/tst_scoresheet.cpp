// The score sheet's numbers at the extremes: every count, product and total the game can reach
// shows whole in its box, each digit and the sign in sight.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/side/FormResultat.h"
#include "logic/rules/Game.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace vx;
using namespace vx::test;

namespace {

// The columns where two pictures of one size differ, first and last; -1 for none.
std::pair<int, int> columnsThatDiffer(const QImage& a, const QImage& b) {
    int first = -1, last = -1;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// How wide the ink of a number is in a box as the player sees it: the box drawn with its text
// against the same box drawn empty.
int inkShown(QLineEdit* box) {
    const QString text = box->text();
    const QImage with = box->grab().toImage();
    box->setText(QString());
    const QImage without = box->grab().toImage();
    box->setText(text);
    const auto [first, last] = columnsThatDiffer(with, without);
    return first < 0 ? 0 : last - first + 1;
}

// How wide the ink of the same text is, drawn whole in the same face on a page of its own.
int inkWhole(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    QImage blank(fm.horizontalAdvance(text) + 4 * fm.height(), 3 * fm.height(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage page = blank;
    QPainter p(&page);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(2 * fm.height(), 2 * fm.height()), text);
    p.end();
    const auto [first, last] = columnsThatDiffer(page, blank);
    return first < 0 ? 0 : last - first + 1;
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
        QTest::newRow("every cell right: the largest total") << 0 << 0 << 36 << 0
                                          << QStringList{"0", "0", "36", "0", "0", "0", "1440", "0", "1440"};
        QTest::newRow("a thousand hints") << 1000 << 35 << 0 << 0
                                          << QStringList{"1000", "35", "0", "0", "-20000", "-700", "0", "0", "-20700"};
        QTest::newRow("17 hours on the clock") << 0 << 36 << 0 << 1020
                                               << QStringList{"0", "36", "0", "1020", "0", "-720", "0", "-5100", "-5820"};
        QTest::newRow("the counters at their limit: the smallest total")
            << 32767 << 35 << 0 << 32767
            << QStringList{"32767", "35", "0", "32767", "-655340", "-700", "0", "-163835", "-819875"};
    }
    void everyNumberIsShownWhole() {
        QFETCH(int, hints);
        QFETCH(int, wrong);
        QFETCH(int, right);
        QFETCH(int, minutes);
        QFETCH(QStringList, texts);
        // A game on a grid of skulls: skulls on the first cells, then empty ones, which count
        // wrong, then a hint on each cell left; the hints beyond those and the minutes are set
        // on the counters, which no test could reach at their limit by playing.
        Harness h;
        h.writeGrids(QStringLiteral("Level1.dat"), kAllSkulls);
        h.start();
        parts(*h.main).MnuLevelItem[0]->trigger();
        for (int k = 0; k < right; ++k) QVERIFY(h.shared.drop(k, 0));
        for (int k = right + wrong; k < kCells; ++k) QVERIFY(h.shared.drop(k, kHintPicture));
        PlayAccess::counters(h.shared).HintCount = static_cast<int16_t>(hints);
        PlayAccess::counters(h.shared).PenaltyMinutes = static_cast<int16_t>(minutes);
        h.main->Solution_Click();
        FormResultat* sheet = parts(*h.main).formResultat.get();
        QVERIFY(sheet);
        QLineEdit* const boxes[] = {parts(*sheet).TextHint,   parts(*sheet).TextErreur, parts(*sheet).TextJuste,
                                    parts(*sheet).TextPenality, parts(*sheet).TotHint,  parts(*sheet).TotFaux,
                                    parts(*sheet).TotJuste,   parts(*sheet).TotPenality, parts(*sheet).FinalTotal};
        for (int i = 0; i < 9; ++i) {
            QLineEdit* box = boxes[i];
            const QString what = box->accessibleName() + QStringLiteral(": ") + box->text();
            QCOMPARE(box->text(), texts[i]);
            // All the ink of the number, the sign first, is in the box: a front that the box cuts
            // off would leave it narrower. A pixel of faint edge may blend into the box's colour.
            const int whole = inkWhole(box->font(), texts[i]);
            QVERIFY2(whole > 0, qPrintable(what));
            QVERIFY2(inkShown(box) >= whole - 1,
                     qPrintable(what + QStringLiteral(" shows %1 of %2 pixels").arg(inkShown(box)).arg(whole)));
            // Short numbers keep the sheet's face.
            if (texts[i].size() <= 3) QVERIFY2(box->font().pointSizeF() >= 12, qPrintable(what));
        }
    }
};

VORNIX_WINDOW_TEST(ScoreSheetTest)
#include "tst_scoresheet.moc"
