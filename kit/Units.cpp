#include "kit/Units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace Units {

qint64 centreOffset(double difference)
{
    return roundHalfEven(difference) / 2;
}

QPoint centredPosition(QSize screen, QSize window)
{
    return {int(centreOffset(double(screen.width()) - window.width())),
            int(centreOffset(double(screen.height()) - window.height()))};
}

double twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? TwipsPerInch / dpi : 15.0;
}

int toPixels(double twips)
{
    return int(roundHalfEven(twips / twipsPerPixel()));
}

int toTwips(double pixels)
{
    return int(roundHalfEven(pixels * twipsPerPixel()));
}

QRect toPixels(const QRect &twips)
{
    return {toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()),
            toPixels(twips.height())};
}

QSize toPixels(const QSize &twips)
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}

QSize screenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect g = screen->geometry();
    return {toTwips(g.width()), toTwips(g.height())};
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(QRect(left, top, width, height)));
}

QColor fromVbColor(quint32 value)
{
    if (value & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (value & 0xFFu) {
        case 0x04: // menu
        case 0x0F: // button face
            return palette.color(QPalette::Window);
        case 0x08: // window text
            return palette.color(QPalette::WindowText);
        case 0x05: // window background
            return palette.color(QPalette::Base);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 toVbColor(const QColor &colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

} // namespace Units
