#include "kit/HandCursor.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <map>

namespace {

constexpr int ArtSide = 32;

QImage blankMono(int side)
{
    QImage image(side, side, QImage::Format_MonoLSB);
    // Index 1 must be black: a set bit of a cursor bitmap is a black pixel, of a mask opaque.
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    return image;
}

void setBlock(QImage &image, int x, int y, int scale)
{
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx)
            image.setPixel(x * scale + dx, y * scale + dy, 1);
    }
}

} // namespace

QCursor cursorFromArt(const QString &art, QPoint hotSpot, int scale)
{
    scale = qMax(1, scale);
    QImage bitmap = blankMono(ArtSide * scale);
    QImage mask = blankMono(ArtSide * scale);
    const QStringList lines = art.split(QLatin1Char('\n'));
    for (int y = 0; y < qMin(ArtSide, int(lines.size())); ++y) {
        const QString &line = lines[y];
        for (int x = 0; x < qMin(ArtSide, int(line.size())); ++x) {
            const QChar c = line[x];
            if (c == QLatin1Char('#')) {
                setBlock(bitmap, x, y, scale);
                setBlock(mask, x, y, scale);
            } else if (c == QLatin1Char('o')) {
                setBlock(mask, x, y, scale);
            }
        }
    }
    // A bitmap cursor goes to the screen as it is, in device pixels, hot spot included.
    return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), hotSpot.x() * scale,
                   hotSpot.y() * scale);
}

QCursor handCursor()
{
    // Whole multiples only: the art stays sharp, and a ratio such as 1.5 gets the larger hand.
    const int scale = qMax(1, qRound(qApp->devicePixelRatio()));
    // Built on first use for each scale, so a run that never opens the support window never
    // pays for it.
    static std::map<int, QCursor> cached;
    auto found = cached.find(scale);
    if (found == cached.end()) {
        QFile file(QStringLiteral(":/pictures/hand-cursor.txt"));
        const QCursor cursor =
            file.open(QIODevice::ReadOnly | QIODevice::Text)
                ? cursorFromArt(QString::fromLatin1(file.readAll()), QPoint(6, 0), scale)
                : QCursor(Qt::PointingHandCursor);
        found = cached.emplace(scale, cursor).first;
    }
    return found->second;
}
