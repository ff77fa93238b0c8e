// The floor for the start-up benchmark: a bare Qt Widgets window of the main window's shape
// (377 x 475 client, four menus of five items, six tool buttons, 36 cells of 41 x 41 pixmaps,
// two labels): what any Qt Widgets program of that shape costs, without files, fonts or art.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Floor"));
    auto* client = new QWidget;
    client->setFixedSize(377, 475);
    w.setCentralWidget(client);
    for (const char* m : {"&File", "&Vornix", "&Option", "&Help"}) {
        QMenu* menu = w.menuBar()->addMenu(QString::fromLatin1(m));
        for (int i = 1; i <= 5; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QPixmap pm(41, 41);
    pm.fill(QColor(90, 100, 120));
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(client);
        b->setGeometry(40 + 48 * i, 88, 41, 41);
        b->setIcon(pm);
    }
    for (int k = 0; k < 36; ++k) {
        auto* c = new QLabel(client);
        c->setGeometry(72 + 40 * (k % 6), 168 + 40 * (k / 6), 41, 41);
        c->setPixmap(pm);
    }
    auto* a = new QLabel(QStringLiteral("000"), client);
    a->setGeometry(72, 432, 105, 25);
    auto* b = new QLabel(QStringLiteral("00:00:00"), client);
    b->setGeometry(208, 432, 105, 25);
    w.show();
    return app.exec();
}
