/*
 * Converts between twips and screen pixels using the primary screen's logical DPI, centres
 * windows, and turns colour values into QColor and back. A control's twip rectangle is kept as a
 * property on the control and the scale as a property on its top-level window. That is how place
 * can map the same layout again at another scale without rounding errors building up.
 */
#include "kit/Units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace Units {

qint64 centreOffset(double difference)
{
    // The halving is done on the rounded integer, so an odd difference loses its half twip toward
    // zero. A window larger than the screen gets a negative offset.
    return roundHalfEven(difference) / 2;
}

QPoint centredPosition(QSize screen, QSize window)
{
    // Each axis is centred on its own; a window taller than the screen sticks out equally above
    // and below.
    return {int(centreOffset(double(screen.width()) - window.width())),
            int(centreOffset(double(screen.height()) - window.height()))};
}

double twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 96 DPI is assumed.
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // A DPI of zero or less falls back to 15, the 96-DPI value, so nothing is ever divided by
    // zero; at 120 DPI this gives 12.
    return dpi > 0 ? TwipsPerInch / dpi : 15.0;
}

int toPixels(double twips)
{
    // At 96 DPI, 3000 twips is 200 pixels and 100 twips is 6.67, rounded to 7.
    return int(roundHalfEven(twips / twipsPerPixel()));
}

int toTwips(double pixels)
{
    return int(roundHalfEven(pixels * twipsPerPixel()));
}

QRect toPixels(const QRect &twips)
{
    // Each field is rounded on its own here, unlike the scaled overload, which works from edges.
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
    // With no screen the result is a default QSize, which is invalid.
    if (!screen)
        return {};
    const QRect g = screen->geometry();
    return {toTwips(g.width()), toTwips(g.height())};
}

namespace {

// Dynamic property names: the rectangle is stored on each placed control and the scale on its
// window.
constexpr const char *PlacedProperty = "quorvanePlacedTwips";
constexpr const char *ScaleProperty = "quorvaneScale";

} // namespace

void place(QWidget *widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    // The twips are stored before the geometry is set, so placing again at a new scale starts from
    // the layout and not from rounded pixels.
    widget->setProperty(PlacedProperty, twips);
    widget->setGeometry(toPixels(twips, scaleOf(widget)));
}

std::optional<QRect> placedTwips(const QWidget *widget)
{
    const QVariant placed = widget->property(PlacedProperty);
    // A control never passed to place has no property and gives nullopt.
    if (!placed.isValid())
        return std::nullopt;
    return placed.toRect();
}

double scaleOf(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    const QVariant scale = window ? window->property(ScaleProperty) : QVariant();
    // A null widget, or a window with no scale set, gives 1.0.
    return scale.isValid() ? scale.toDouble() : 1.0;
}

void setScaleOf(QWidget *window, double scale)
{
    // Setting the scale moves nothing by itself; controls follow only when they are placed again.
    window->setProperty(ScaleProperty, scale);
}

int toPixels(double twips, double scale)
{
    // As laid out, exactly as toPixels(twips): the windowed program is not touched by scaling.
    return scale == 1.0 ? toPixels(twips) : int(roundHalfEven(twips * scale / twipsPerPixel()));
}

QRect toPixels(const QRect &twips, double scale)
{
    if (scale == 1.0)
        return toPixels(twips);
    // Edges scaled, not sizes, so that controls that meet at scale 1 still meet.
    const int left = toPixels(twips.x(), scale);
    const int top = toPixels(twips.y(), scale);
    // A control from 0 to 100 twips and a neighbour starting at 100 both round their shared edge
    // to 100 × 2 / 15 = 13.3, so pixel 13 at scale 2.
    return {left, top, toPixels(twips.x() + twips.width(), scale) - left,
            toPixels(twips.y() + twips.height(), scale) - top};
}

QColor fromVbColor(quint32 value)
{
    if (value & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        // When the high bit is set, the low byte picks an entry of the application palette, so the
        // colour follows the platform theme.
        switch (value & 0xFFu) {
        case 0x04: // menu
        case 0x0F: // button face
            return palette.color(QPalette::Window);
        case 0x08: // window text
            return palette.color(QPalette::WindowText);
        case 0x05: // window background
            return palette.color(QPalette::Base);
        default:
            // Any other index gets the window colour.
            return palette.color(QPalette::Window);
        }
    }
    // Red is in the low byte, green in the next and blue in the third; the top byte is ignored, so
    // 0x00FF0000 gives (0, 0, 255).
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 toVbColor(const QColor &colour)
{
    // Alpha is dropped, and a system colour comes back as its current RGB without the high bit.
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

} // namespace Units
