// The pictures baked into the program at build time: every one the windows draw is there, each
// is exactly what the windows drew from the sources before (an SVG rendered antialiased over
// transparency, a PNG decoded), and a screen scale nothing was baked for still gets that.
#include "platform/Art.h"
#include "platform/Baked.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using namespace vx;

namespace {

// How the windows rendered an SVG icon at run time before any was baked.
QImage renderedAtRunTime(const QString& svg, QSize pixels) {
    QSvgRenderer renderer(svg);
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return img;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureTheWindowsDrawIsBaked();
    void bakedIconsAreTheirSvgRendered();
    void bakedTexturesAreTheirPngDecoded();
    void aScaledScreenGetsTheSvgRenderedAtItsRatio();
};

void TestPictures::everyPictureTheWindowsDrawIsBaked() {
    const Art& art = Art::get();
    const Picture* all[] = {&art.motif[0], &art.motif[1], &art.motif[2], &art.motif[3], &art.motif[4],
                            &art.cross, &art.bulb, &art.icon, &art.flagFr, &art.flagUk, &art.letter,
                            &art.book, &art.save, &art.emblem, &art.tile[0], &art.tile[1], &art.tile[2],
                            &art.tile[3], &art.tile[4], &art.clouds, &art.woodLeft, &art.woodRight};
    for (const Picture* p : all) {
        QVERIFY(!p->isNull());
        QVERIFY(p->isBaked(1.0));
    }
    QVERIFY(art.icon.isBaked(2.0)); // the window icon
    QVERIFY(Picture::fromSvg(QStringLiteral(":/icons/save.svg"), QSize(16, 16)).isBaked(1.0)); // the name window's
    QVERIFY(!art.motif[0].isBaked(1.5));
}

void TestPictures::bakedIconsAreTheirSvgRendered() {
    int icons = 0;
    for (const BakedPicture& b : bakedPictures()) {
        if (b.logical == 0) continue;
        ++icons;
        const QString key = QString::fromLatin1(b.key);
        QVERIFY2(QFileInfo::exists(key), b.key);
        const QSize pixels(b.width, b.height);
        QCOMPARE(pixels, QSize(std::lround(b.logical * b.scale100 / 100.0), std::lround(b.logical * b.scale100 / 100.0)));
        const QImage baked = b.image();
        QCOMPARE(baked.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(baked == renderedAtRunTime(key, pixels), b.key);
        // And what the picture hands the windows.
        const Picture picture = Picture::fromSvg(key, QSize(b.logical, b.logical));
        const QPixmap pm = picture.pixmap(b.scale100 / 100.0);
        QCOMPARE(pm.size(), pixels);
        QVERIFY2(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == baked, b.key);
    }
    QCOMPARE(icons, QDir(QStringLiteral(VORNIX_SOURCE_DIR "/assets/icons")).entryList({QStringLiteral("*.svg")}).size() + 2);
}

void TestPictures::bakedTexturesAreTheirPngDecoded() {
    const QStringList pngs = QDir(QStringLiteral(VORNIX_SOURCE_DIR "/assets/textures")).entryList({QStringLiteral("*.png")});
    QVERIFY(!pngs.isEmpty());
    for (const QString& png : pngs) {
        const QString key = QStringLiteral(":/textures/") + png;
        const BakedPicture* found = nullptr;
        for (const BakedPicture& b : bakedPictures())
            if (b.logical == 0 && key == QLatin1String(b.key)) found = &b;
        QVERIFY2(found, qPrintable(key));
        const QImage decoded(QStringLiteral(VORNIX_SOURCE_DIR "/assets/textures/") + png);
        const QImage baked = found->image();
        QCOMPARE(baked.format(), decoded.format());
        QCOMPARE(baked.colorTable(), decoded.colorTable());
        QVERIFY2(baked == decoded, qPrintable(png));
    }
}

void TestPictures::aScaledScreenGetsTheSvgRenderedAtItsRatio() {
    // Sizes nothing was baked for: rendered from the resources when first drawn.
    struct Case {
        const char* svg;
        int logical;
        qreal dpr;
    } cases[] = {
        {":/icons/motif2.svg", 32, 1.5},
        {":/icons/emblem.svg", 245, 1.25},
        {":/icons/flag_uk.svg", 32, 2.0},
        {":/icons/save.svg", 16, 3.0},
    };
    for (const Case& c : cases) {
        const Picture picture = Picture::fromSvg(QString::fromLatin1(c.svg), QSize(c.logical, c.logical));
        QVERIFY(!picture.isBaked(c.dpr));
        const QPixmap pm = picture.pixmap(c.dpr);
        const QSize pixels(std::lround(c.logical * c.dpr), std::lround(c.logical * c.dpr));
        QCOMPARE(pm.size(), pixels);
        QCOMPARE(pm.devicePixelRatio(), c.dpr);
        QVERIFY2(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                     renderedAtRunTime(QString::fromLatin1(c.svg), pixels),
                 c.svg);
    }
    // With the plugin there, the start has nothing to tell.
    QVERIFY(svgPluginLoads());
    QVERIFY(missingSvgPluginNote({1.0, 2.0}).isEmpty());
    // A file that is no picture gives none.
    QVERIFY(Picture::fromSvg(QStringLiteral(":/icons/missing.svg"), QSize(32, 32)).isNull());
    QVERIFY(Picture::fromImage(QStringLiteral(":/textures/missing.png")).isNull());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
