// Draws an SVG picture as a PNG of an exact size, at build time, so that the program shows
// pictures without parsing SVG or loading Qt Svg: render_picture <svg> <png> <width> <height>
// With a C++ file and a name in place of the PNG, it writes the pixels themselves as a constant
// of that name, in the layout a window draws from, so the program shows them without decoding:
// render_picture <svg> <file.cpp> <width> <height> <name>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The image as a C++ constant of type Pictures::Pixels. A picture without transparency is kept
// as opaque pixels, which a window copies without blending.
bool writePixels(QImage image, const char *svg, const char *file, const char *name)
{
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            opaque = opaque && qAlpha(line[x]) == 255;
    }
    image =
        image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QByteArray text = "// Drawn from " + QByteArray(svg).mid(QByteArray(svg).lastIndexOf('/') + 1) +
                      " by render_picture at build time.\n"
                      "#include \"kit/Pictures.h\"\n\n"
                      "namespace {\n\n"
                      "alignas(16) const char pixels[] =\n";
    const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()),
                           qsizetype(image.sizeInBytes()));
    static const char hex[] = "0123456789abcdef";
    for (qsizetype at = 0; at < bytes.size(); at += 32) {
        text += "    \"";
        for (qsizetype i = at; i < qMin(at + 32, bytes.size()); ++i) {
            const auto b = uchar(bytes[i]);
            text += "\\x";
            text += hex[b >> 4];
            text += hex[b & 15];
        }
        text += "\"\n";
    }
    text += ";\n\n} // namespace\n\n"
            "const Pictures::Pixels Pictures::Compiled::" +
            QByteArray(name) + " = {" + QByteArray::number(image.width()) + ", " +
            QByteArray::number(image.height()) + ", " + QByteArray::number(image.bytesPerLine()) +
            ", " + (opaque ? "false" : "true") + ", pixels};\n";
    QFile out(QString::fromLocal8Bit(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", file);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: render_picture <svg> <png> <width> <height>\n"
                             "       render_picture <svg> <file.cpp> <width> <height> <name>\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    bool wide = false;
    bool high = false;
    const int width = QString::fromLatin1(argv[3]).toInt(&wide);
    const int height = QString::fromLatin1(argv[4]).toInt(&high);
    if (!wide || !high || width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_picture: not a size: %s x %s\n", argv[3], argv[4]);
        return 2;
    }
    // Drawn from the vector source at the size it is shown at, never scaled from a bitmap.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    if (argc == 6)
        return writePixels(image, argv[1], argv[2], argv[5]) ? 0 : 1;
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
