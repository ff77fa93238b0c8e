// Bakes the game's pictures into C++ while the game is built: each texture decoded and each SVG
// icon rendered at the sizes the windows draw it, exactly as the game would at run time, so the
// first windows draw without decoding a PNG or parsing an SVG.
//
//   bake_pictures <out.cpp> <key>=<png file> ... <key>=<svg file>@<logical size>@<scale × 100> ...
//
// A key is the resource path the game names the picture by (":/icons/motif0.svg"). The output
// defines vx::bakedPictures() (platform/Baked.h). Exit 1, writing nothing, when a picture cannot
// be read.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Entry {
    QString key;
    QImage image;
    int logical = 0; // SVG: the logical width and height; texture: 0
    int scale100 = 0;
};

// The same rendering the game's pictures did at run time: antialiased, over transparency, into
// premultiplied ARGB of the logical size times the scale.
QImage renderSvg(const QString& file, int logical, int scale100) {
    QSvgRenderer svg(file);
    if (!svg.isValid()) return {};
    const int pixels = static_cast<int>(std::lround(logical * scale100 / 100.0));
    QImage img(QSize(pixels, pixels), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
    p.end();
    return img;
}

QByteArray cIdentifier(int n) { return "picture" + QByteArray::number(n); }

// Bytes as a string literal in lines of 32, octal escapes throughout: quick to compile.
void writeBytes(QByteArray& out, const uchar* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        if (i % 32 == 0) out += i ? "\"\n    \"" : "\n    \"";
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\%03o", data[i]);
        out += esc;
    }
    out += "\"";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bake_pictures <out.cpp> <key>=<file>[@<size>@<scale100>] ...\n");
        return 2;
    }
    std::vector<Entry> entries;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QStringList parts = arg.mid(eq + 1).split(QLatin1Char('@'));
        Entry e;
        e.key = arg.left(eq);
        if (eq <= 0 || (parts.size() != 1 && parts.size() != 3)) {
            std::fprintf(stderr, "bake_pictures: cannot read the argument %s\n", argv[i]);
            return 2;
        }
        if (parts.size() == 3) {
            e.logical = parts[1].toInt();
            e.scale100 = parts[2].toInt();
            e.image = renderSvg(parts[0], e.logical, e.scale100);
        } else {
            e.image = QImage(parts[0]);
        }
        if (e.image.isNull() || e.logical < 0 || (parts.size() == 3 && (e.logical == 0 || e.scale100 <= 0))) {
            std::fprintf(stderr, "bake_pictures: cannot make a picture of %s\n", qPrintable(parts[0]));
            return 1;
        }
        entries.push_back(e);
    }

    QByteArray out = "// Made by tools/bake/bake_pictures while the game was built: do not edit.\n"
                     "#include \"platform/Baked.h\"\n\nnamespace vx {\n\nnamespace {\n";
    for (size_t n = 0; n < entries.size(); ++n) {
        const QImage& img = entries[n].image;
        out += "\n// " + entries[n].key.toUtf8() + "\nalignas(16) const char " + cIdentifier(int(n)) + "Bits[] =";
        writeBytes(out, img.constBits(), img.sizeInBytes());
        out += ";\n";
        if (img.colorCount() > 0) {
            out += "const unsigned " + cIdentifier(int(n)) + "Colors[] = {";
            for (int c = 0; c < img.colorCount(); ++c) out += (c % 8 ? " " : "\n    ") + QByteArray::number(img.color(c)) + "u,";
            out += "\n};\n";
        }
    }
    out += "\nconst BakedPicture kPictures[] = {\n";
    for (size_t n = 0; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        const QImage& img = e.image;
        const QByteArray id = cIdentifier(int(n));
        out += "    {\"" + e.key.toUtf8() + "\", " + QByteArray::number(img.width()) + ", " +
               QByteArray::number(img.height()) + ", " + QByteArray::number(e.logical) + ", " +
               QByteArray::number(e.scale100) + ", " + QByteArray::number(int(img.format())) + ", " +
               QByteArray::number(img.bytesPerLine()) + ", reinterpret_cast<const unsigned char*>(" + id + "Bits), " +
               (img.colorCount() > 0 ? id + "Colors, " : QByteArray("nullptr, ")) +
               QByteArray::number(img.colorCount()) + "},\n";
    }
    out += "};\n\n} // namespace\n\nstd::span<const BakedPicture> bakedPictures() { return kPictures; }\n\n"
           "} // namespace vx\n";

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "bake_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
