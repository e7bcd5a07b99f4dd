#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn from their SVG sources at build time at one and two device
// pixels to the pixel: nothing is parsed from SVG while the program runs.
namespace Pictures {

// A picture compiled into the program as pixels laid out as a window draws them: showing it
// decodes nothing.
struct Pixels
{
    int width;
    int height;
    int bytesPerLine;
    bool transparent;
    const char *bits;
};

// The splash picture at one and two device pixels to the pixel: the first window's first frame
// shows it at once.
namespace Compiled {
extern const Pixels splash;
extern const Pixels splash2x;
// The program icon, each size drawn for itself.
extern const Pixels icon16, icon24, icon32, icon48, icon64, icon128, icon256;
} // namespace Compiled

// The picture `name` for a box of `size` logical pixels on a screen of `ratio` device pixels to
// the pixel: the drawing made for that ratio, brought to the box's exact size when the screen's
// DPI asks for another.
QPixmap pixmap(const QString &name, QSize size, qreal ratio);

// Gives the label the picture `name` when it is first painted, for its size and ratio then:
// whatever reading a picture costs waits until the window is on the screen, and its first frame
// still shows it.
void setWhenPainted(QLabel *label, const QString &name);

// The program icon at every size a title bar, taskbar or switcher asks for, made from the
// compiled pixels only when one is asked for.
QIcon programIcon();

} // namespace Pictures
