#pragma once

#include "effects/RectanglePicture.h"

#include <QColor>

// Drawing over a window's own area, for where nothing can be drawn on the screen around it: a
// child that covers the whole window above its controls and shows a picture of its own in their
// place, starting as the window's background, until it is taken away. The mouse and the keyboard
// still reach the controls beneath. It goes with the window.
class WindowCover : public RectanglePicture
{
    Q_OBJECT
public:
    WindowCover(QWidget *window, const QColor &background);

    // Rectangles are drawn in pixels of the window (drawRectangle); they reach the screen when
    // the window is next painted, so drawing never runs the event loop.
};
