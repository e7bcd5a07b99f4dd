/*
 * Makes a child covering the whole window, fills its picture with the background at the window's
 * pixel ratio, then raises and shows it.
 */
#include "effects/WindowCover.h"

WindowCover::WindowCover(QWidget *window, const QColor &background)
    : RectanglePicture(window, {}, QPoint(0, 0), Shown::WithNextPaint)
{
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    const qreal ratio = window->devicePixelRatioF();
    // At ratio 2, a 100×50 window gets a 200×100 image, so each logical pixel has its own device
    // pixels.
    QImage picture(size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    setPicture(picture);
    raise();
    show();
}
