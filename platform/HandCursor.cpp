#include "platform/HandCursor.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <optional>

namespace {

constexpr int CursorSide = 32;

QImage blankMono()
{
    QImage image(CursorSide, CursorSide, QImage::Format_MonoLSB);
    // Index 1 must be black: a set bit of a cursor bitmap is a black pixel, of a mask opaque.
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    return image;
}

} // namespace

QCursor cursorFromArt(const QString &art, QPoint hotSpot)
{
    QImage bitmap = blankMono();
    QImage mask = blankMono();
    const QStringList lines = art.split(QLatin1Char('\n'));
    for (int y = 0; y < qMin(CursorSide, int(lines.size())); ++y) {
        const QString &line = lines[y];
        for (int x = 0; x < qMin(CursorSide, int(line.size())); ++x) {
            const QChar c = line[x];
            if (c == QLatin1Char('#')) {
                bitmap.setPixel(x, y, 1);
                mask.setPixel(x, y, 1);
            } else if (c == QLatin1Char('o')) {
                mask.setPixel(x, y, 1);
            }
        }
    }
    return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), hotSpot.x(), hotSpot.y());
}

QCursor handCursor()
{
    // Built on first use, so a run that never opens the support window never pays for it.
    static std::optional<QCursor> cached;
    if (!cached) {
        QFile file(QStringLiteral(":/pictures/hand-cursor.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            cached = cursorFromArt(QString::fromLatin1(file.readAll()), QPoint(6, 0));
        else
            cached = QCursor(Qt::PointingHandCursor);
    }
    return *cached;
}
