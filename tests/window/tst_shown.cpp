// What a screen reader or a magnifier is told of the main window matches the screen: every menu
// item is named as the menu draws it, access marks and all, in both languages and after either
// flag; and each object's box is in the screen's pixels. ctest runs this file at scale 1, and
// again under QT_SCALE_FACTOR 1.5 and 2.
#include "AccessibleEvents.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/ShownAccessible.h"
#include "windows/main/BoardKeys.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// Each item of a menu or the menu bar as a reader reaches it: the menu's interface, then its
// child; with its caption and where it is.
struct Item {
    QString caption, name, where;
};

void walk(QWidget* menu, const QList<QAction*>& actions, const QString& path, QList<Item>& out) {
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < actions.size(); ++i) {
        QAction* a = actions[i];
        if (a->isSeparator()) continue;
        QAccessibleInterface* item = owner->child(i);
        out.push_back({a->text(), item ? item->text(QAccessible::Name) : QStringLiteral("<none>"), path + a->text()});
        if (a->menu()) walk(a->menu(), a->menu()->actions(), path + a->text() + QStringLiteral(" > "), out);
    }
}

QList<Item> menuItems(FormStart& m) {
    QList<Item> out;
    walk(m.menuBar(), m.menuBar()->actions(), QString(), out);
    return out;
}

QString nameOf(FormStart& m, const QString& caption) {
    for (const Item& i : menuItems(m))
        if (i.caption == caption) return i.name;
    return QStringLiteral("<no item %1>").arg(caption);
}

// The scale this run's screen has, as the run was started.
qreal runScale() {
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1.0 : f.toDouble();
}

} // namespace

class ShownTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsAreNamedAsDrawn();
    void boxesAreInTheScreensPixels();
    void boxMapping();
};

void ShownTest::menuItemsAreNamedAsDrawn() {
    Harness h;
    FormStart& m = h.start();
    const struct {
        const char* moment;
        void (*flag)(FormStart&);
        const char* howTo;
    } moments[] = {
        {"at start-up", nullptr, "How To Play ?"},
        {"after the English flag", [](FormStart& w) { w.English_Click(); }, "How To Play?"},
        {"after the French flag", [](FormStart& w) { w.French_Click(); }, "Mais comment que je joue alors ?"},
        {"after the English flag again", [](FormStart& w) { w.English_Click(); }, "How To Play?"},
        {"after the French flag again", [](FormStart& w) { w.French_Click(); }, "Mais comment que je joue alors ?"},
    };
    for (const auto& moment : moments) {
        if (moment.flag) moment.flag(m);
        const QList<Item> items = menuItems(m);
        QVERIFY(items.size() > 25);
        for (const Item& i : items) {
            // The captions hold no doubled mark: each '&' marks a key and is drawn as none.
            QVERIFY2(!i.caption.contains(QStringLiteral("&&")), qPrintable(i.where));
            const QString drawn = QString(i.caption).remove(QLatin1Char('&'));
            QVERIFY2(i.name == drawn, qPrintable(QStringLiteral("%1, %2: \"%3\", drawn \"%4\"").arg(moment.moment, i.where, i.name, drawn)));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(parts(m).MnuHowItem)->text(QAccessible::Name), QString::fromUtf8(moment.howTo));
    }
    // The text Qt draws is untouched: the marks stay in the captions.
    QCOMPARE(parts(m).MnuHowItem->text(), QStringLiteral("&Mais comment que je joue alors ?"));
    m.English_Click();
    QCOMPARE(parts(m).MnuHowItem->text(), QStringLiteral("&How &To Play?"));
    QCOMPARE(nameOf(m, QStringLiteral("&How &To Play?")), QStringLiteral("How To Play?"));
}

void ShownTest::boxesAreInTheScreensPixels() {
    // Accessibility on from the start, as under a screen reader: the window's names are told as it
    // is built, before the factory that scales the boxes is installed.
    test::AccessibleEvents log;
    StartedGame h("SAMBSA MBSAMB SAMBSA MBSAMB SAMBSA MBSAMB");
    FormStart& m = h.m;
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    parts(m).MnuLevelItem[0]->trigger();
    QTest::keyClick(parts(m).French, Qt::Key_Right); // the cursor's cell, as a magnifier follows it
    QCOMPARE(parts(m).boardKeys->cursor().cell, 1);
    const qreal scale = runScale();
    QCOMPARE(m.windowHandle()->devicePixelRatio(), scale);
    const QPoint origin = m.screen()->geometry().topLeft();
    const auto screenBox = [&](QWidget* w) {
        const QRectF logical(QPointF(w->mapToGlobal(QPoint(0, 0)) - origin), QSizeF(w->size()));
        return QRectF(logical.topLeft() * scale + QPointF(origin), logical.size() * scale);
    };
    // The focused cell, a motif button, the bulb, a counter and the board's frame.
    QWidget* focused = parts(m).Cell[1];
    QVERIFY(QAccessible::queryAccessibleInterface(focused)->state().focused);
    for (QWidget* w : {focused, static_cast<QWidget*>(parts(m).Cell[35]), static_cast<QWidget*>(parts(m).Motif[2]),
                       static_cast<QWidget*>(parts(m).Solution), static_cast<QWidget*>(parts(m).PointS),
                       static_cast<QWidget*>(parts(m).Frame2)}) {
        const QRect got = QAccessible::queryAccessibleInterface(w)->rect();
        const QRectF want = screenBox(w);
        const QString why = QStringLiteral("%1 at scale %2: %3,%4 %5x%6, wanted %7,%8 %9x%10")
                                .arg(w->objectName())
                                .arg(scale)
                                .arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())
                                .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height());
        QVERIFY2(std::abs(got.x() - want.x()) <= 1 && std::abs(got.y() - want.y()) <= 1, qPrintable(why));
        QVERIFY2(std::abs(got.width() - want.width()) <= 1 && std::abs(got.height() - want.height()) <= 1, qPrintable(why));
        if (scale == 1.0) QCOMPARE(got, QRect(w->mapToGlobal(QPoint(0, 0)), w->size())); // unchanged at scale 1
        // A point asked for in the screen's pixels finds the object there.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m);
        const QPoint centre = got.center();
        QAccessibleInterface* at = window->childAt(centre.x(), centre.y());
        QVERIFY2(at, qPrintable(why));
    }
}

void ShownTest::boxMapping() {
    const struct {
        QRect logical;
        qreal factor;
        QPoint origin;
        QRect screen;
    } cases[] = {
        {{243, 195, 41, 41}, 1.0, {0, 0}, {243, 195, 41, 41}},
        {{243, 195, 41, 41}, 2.0, {0, 0}, {486, 390, 82, 82}},
        {{243, 195, 41, 41}, 1.5, {0, 0}, {365, 293, 62, 62}},
        // A screen right of another: its own corner stays where it is.
        {{1100, 10, 40, 20}, 2.0, {1024, 0}, {1176, 20, 80, 40}},
    };
    for (const auto& c : cases) {
        QCOMPARE(toScreenPixels(c.logical, c.factor, c.origin), c.screen);
        QCOMPARE(fromScreenPixels(c.screen.topLeft(), c.factor, c.origin), c.logical.topLeft());
    }
}

VORNIX_WINDOW_TEST(ShownTest)
#include "tst_shown.moc"
