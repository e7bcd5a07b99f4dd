#pragma once

#include "base/Rounding.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <optional>

class QWidget;

// Lengths in this program are twips (1/1440 inch) and colours are &H00BBGGRR values, as the
// window layouts are written; these helpers turn them into what Qt draws with.
namespace Units {

inline constexpr int TwipsPerInch = 1440;

// One axis of the centring rule: the difference rounded to whole twips, then halved by integer
// division that drops the remainder toward zero (7 -> 3, -7 -> -3, 2953 -> 1476).
qint64 centreOffset(double difference);

// Left and top (twips) that centre a window of outer size `window` on a screen of size `screen`.
QPoint centredPosition(QSize screen, QSize window);

// 1440 / logical DPI of the primary screen: 15 at 96 DPI.
double twipsPerPixel();
int toPixels(double twips);
int toTwips(double pixels);
QRect toPixels(const QRect &twips);
QSize toPixels(const QSize &twips);

// Size of the primary screen in twips.
QSize screenSizeTwips();

// Places a control at a rectangle given in twips, inside its parent, enlarged by the scale of
// its window (scaleOf). The rectangle is kept with the control (placedTwips), so that a window
// given another scale places it again.
void place(QWidget *widget, int left, int top, int width, int height);
std::optional<QRect> placedTwips(const QWidget *widget);

// How many times its layout a window is drawn: 1 as laid out, more on a screen that a room
// reads from afar. Set by the window (Form::setScale) and read by the controls placed in it.
double scaleOf(const QWidget *widget);
void setScaleOf(QWidget *window, double scale);
// Twips of a window drawn at `scale` to pixels.
int toPixels(double twips, double scale);
QRect toPixels(const QRect &twips, double scale);

// &H00BBGGRR; values with the high bit set name system colours (&H80000004 menu and so on).
QColor fromVbColor(quint32 value);
quint32 toVbColor(const QColor &colour);

inline constexpr quint32 Blue = 0x00FF0000;
inline constexpr quint32 Red = 0x000000FF;
// The red of a picture read from afar: at least 4.5:1 against the windows' grey, where pure
// red gives 3.5:1.
inline constexpr quint32 StrongRed = 0x000000B0;
inline constexpr quint32 Black = 0x00000000;
inline constexpr quint32 White = 0x00FFFFFF;
inline constexpr quint32 SystemMenu = 0x80000004;
inline constexpr quint32 SystemWindowText = 0x80000008;
inline constexpr quint32 SystemButtonFace = 0x8000000F;

} // namespace Units
