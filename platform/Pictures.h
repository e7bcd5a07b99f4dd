#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn from their SVG sources at build time at one and two device
// pixels to the pixel: nothing is parsed from SVG while the program runs.
namespace Pictures {

// The picture `name` for a box of `size` logical pixels on a screen of `ratio` device pixels to
// the pixel: the drawing made for that ratio, brought to the box's exact size when the screen's
// DPI asks for another.
QPixmap pixmap(const QString &name, QSize size, qreal ratio);

// Gives the label the picture `name` when it is first painted, for its size and ratio then:
// decoding waits until the window is on the screen, and its first frame still shows it.
void setWhenPainted(QLabel *label, const QString &name);

// The program icon at every size a title bar, taskbar or switcher asks for.
QIcon programIcon();

} // namespace Pictures
