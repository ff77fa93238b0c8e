// Every caption in the display face fits the place its window gives it, in both languages: the
// face is wider than the one the places were first measured with.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// Single-line labels and frame titles of `window` whose caption is cut by its box.
QStringList cutCaptions(QWidget* window) {
    QStringList cut;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(window)) continue;
        const QFontMetrics fm(l->font());
        const QRect ink = fm.tightBoundingRect(l->text());
        if (fm.horizontalAdvance(l->text()) > l->contentsRect().width() || ink.height() > l->contentsRect().height())
            cut << QStringLiteral("\"%1\": %2x%3 in %4x%5")
                       .arg(l->text())
                       .arg(fm.horizontalAdvance(l->text()))
                       .arg(ink.height())
                       .arg(l->contentsRect().width())
                       .arg(l->contentsRect().height());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (QFontMetrics(g->font()).horizontalAdvance(g->title()) > g->width() - 16) cut << g->title();
    return cut;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void displayFaceIsInstalled();
    void captionsFitTheirPlaces();
};

void CaptionsTest::displayFaceIsInstalled() {
    // The game depends on the face's package; a fallback would hide a missing dependency.
    QCOMPARE(QFontInfo(displayFont(18)).family(), QStringLiteral("Gamaliel"));
}

void CaptionsTest::captionsFitTheirPlaces() {
    std::vector<SideWindowCase> windows = sideWindows();
    windows.push_back({"main window", [](Harness& h) -> QWidget* { return h.main.get(); }});
    for (const bool french : {false, true})
        for (const SideWindowCase& w : windows) {
            Harness h;
            h.start();
            if (french) h.main->SetFrench();
            QWidget* window = w.open(h);
            QVERIFY2(window, w.what);
            const QStringList cut = cutCaptions(window);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1%2: ").arg(QString::fromLatin1(w.what),
                                                                           french ? QStringLiteral(", French") : QString()) +
                                               cut.join(QStringLiteral("; "))));
        }
}

VORNIX_WINDOW_TEST(CaptionsTest)
#include "tst_captions.moc"
