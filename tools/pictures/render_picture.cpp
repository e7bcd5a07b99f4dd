// Draws an SVG picture as a PNG of an exact size, at build time, so that the program shows
// pictures without parsing SVG or loading Qt Svg: render_picture <svg> <png> <width> <height>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_picture <svg> <png> <width> <height>\n");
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
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
