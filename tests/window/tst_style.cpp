// The game's widget style: the desktop's own, with the menu bar's overflow arrow made only when
// it is drawn.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/AppStyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

using namespace vx;
using namespace vx::test;

namespace {

// The style Qt picked, counting how often it is asked for the overflow arrows.
class CountingStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) ++arrowsMade;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable int arrowsMade = 0;
};

QImage pixels(const QIcon& icon, int size, qreal dpr) {
    return icon.pixmap(QSize(size, size), dpr).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage mainWindowPicture() {
    Harness h;
    h.start();
    return h.main->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class StyleTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowLooksTheSame();
    void theArrowIsMadeWhenDrawnAndLooksTheSame();
};

void StyleTest::theArrowIsMadeWhenDrawnAndLooksTheSame() {
    // The game's style goes over whatever style the application had: here, one that counts.
    auto* counting = new CountingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(counting);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* style = useDesktopStyle();
    QCOMPARE(QApplication::style(), style);
    QCOMPARE(static_cast<QProxyStyle*>(style)->baseStyle(), static_cast<QStyle*>(counting));

    // The main window is made and drawn without its menu bar's arrow's picture...
    {
        Harness h;
        h.start();
        QVERIFY(!h.main->grab().isNull());
        QCOMPARE(counting->arrowsMade, 0);
    }

    // ... which, once asked for, is the one the desktop's style draws, in either direction and
    // at either pixel ratio.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QStyle::StandardPixmap arrow :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon made = style->standardIcon(arrow, &option, nullptr);
            const QIcon drawn = fusion->standardIcon(arrow, &option, nullptr);
            QVERIFY(!drawn.isNull());
            for (const qreal dpr : {1.0, 2.0}) {
                QCOMPARE(pixels(made, 16, dpr), pixels(drawn, 16, dpr));
                QCOMPARE(pixels(made, 32, dpr), pixels(drawn, 32, dpr));
            }
            QCOMPARE(made.availableSizes(), drawn.availableSizes());
        }
    }
    QVERIFY(counting->arrowsMade > 0);
}

void StyleTest::theMainWindowLooksTheSame() {
    // The style is set for the whole application: everything else is drawn as before.
    const QImage before = mainWindowPicture();
    useDesktopStyle();
    const QImage after = mainWindowPicture();
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == before);
}

VORNIX_WINDOW_TEST(StyleTest)
#include "tst_style.moc"
