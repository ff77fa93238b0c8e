// A system without Qt's SVG image plugin (Debian 13 ships it apart, in qt6-svg-plugins): the
// icons on a scaled screen are the baked pictures scaled, never blank, and the start tells
// what is missing. The process sees only Qt's platform plugins, not its image plugins.
#include "platform/Art.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace vx;

namespace {

// Mean difference of two pictures of one size, over the four channels, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

int opaquePixels(const QImage& img) {
    int n = 0;
    for (int row = 0; row < img.height(); ++row)
        for (int col = 0; col < img.width(); ++col) n += qAlpha(img.pixel(col, row)) > 128;
    return n;
}

} // namespace

class TestPicturesNoPlugin : public QObject {
    Q_OBJECT
private slots:
    void theSvgPluginIsMissingHere();
    void aScaledScreenGetsTheBakedPictureScaled();
    void theStartTellsAMissingPluginOnlyWhenAScreenNeedsIt();
};

void TestPicturesNoPlugin::theSvgPluginIsMissingHere() {
    QVERIFY(!svgPluginLoads());
}

void TestPicturesNoPlugin::aScaledScreenGetsTheBakedPictureScaled() {
    // Ratios nothing was baked for, up and down; the icon is the one asked for, not another.
    struct Case {
        const char* svg;
        const char* other; // a different icon of the same size, which the picture must not resemble
        int logical;
        qreal dpr;
    } cases[] = {
        {":/icons/motif2.svg", ":/icons/motif1.svg", 32, 1.5},
        {":/icons/flag_uk.svg", ":/icons/flag_fr.svg", 32, 2.0},
        {":/icons/emblem.svg", nullptr, 245, 1.25},
        {":/icons/save.svg", nullptr, 16, 3.0},
        {":/icons/bulb.svg", ":/icons/book.svg", 32, 0.75},
        {":/icons/vornix.svg", ":/icons/letter.svg", 32, 3.0}, // baked at 1 and 2: scaled from 2
    };
    for (const Case& c : cases) {
        const QSize logical(c.logical, c.logical);
        const Picture picture = Picture::fromSvg(QString::fromLatin1(c.svg), logical);
        QVERIFY2(!picture.isNull(), c.svg);
        QVERIFY(picture.isBaked(1.0));
        QVERIFY(!picture.isBaked(c.dpr));
        const QPixmap pm = picture.pixmap(c.dpr);
        const QSize pixels(std::lround(c.logical * c.dpr), std::lround(c.logical * c.dpr));
        QCOMPARE(pm.size(), pixels);
        QCOMPARE(pm.devicePixelRatio(), c.dpr);
        // Back at the plain size it is the baked picture, up to the blur of two scalings.
        const QImage back = pm.toImage().scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage plain = picture.pixmap(1.0).toImage();
        QVERIFY2(opaquePixels(back) > plain.width() * plain.height() / 10, c.svg);
        const double own = meanDifference(back, plain);
        QVERIFY2(own < 12.0, qPrintable(QStringLiteral("%1 differs by %2").arg(QLatin1String(c.svg)).arg(own)));
        if (c.other) {
            const QImage other = Picture::fromSvg(QString::fromLatin1(c.other), logical).pixmap(1.0).toImage();
            QVERIFY2(meanDifference(back, other) > 2 * own, c.svg);
        }
    }
}

void TestPicturesNoPlugin::theStartTellsAMissingPluginOnlyWhenAScreenNeedsIt() {
    // screens' pixel ratios | the ratios the note names (none: no note)
    struct Case {
        QList<qreal> ratios;
        const char* named;
    } cases[] = {
        {{1.0}, nullptr},
        {{}, nullptr},
        {{1.0, 2.0}, "scaled 2 times"},
        {{1.5}, "scaled 1.5 times"},
        {{1.25, 1.0, 2.0}, "scaled 1.25, 2 times"},
    };
    for (const Case& c : cases) {
        const QString note = missingSvgPluginNote(c.ratios);
        if (!c.named) {
            QVERIFY2(note.isEmpty(), qPrintable(note));
            continue;
        }
        QVERIFY2(note.contains(QLatin1String(c.named)), qPrintable(note));
        QVERIFY2(note.contains(QLatin1String("SVG image plugin is missing")), qPrintable(note));
        QVERIFY2(note.contains(QLatin1String("qt6-svg-plugins")) && note.contains(QLatin1String("libqt6svg6")),
                 qPrintable(note));
    }
}

int main(int argc, char* argv[]) {
    // Qt looks for plugins only here: its platform plugins, and no image plugin at all.
    QTemporaryDir plugins;
    if (!plugins.isValid() ||
        !QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"),
                     plugins.filePath(QStringLiteral("platforms")))) {
        std::fprintf(stderr, "cannot make the plugin folder\n");
        return 1;
    }
    QCoreApplication::setLibraryPaths({plugins.path()});
    QApplication app(argc, argv);
    TestPicturesNoPlugin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures_noplugin.moc"
