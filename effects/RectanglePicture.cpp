/*
 * Keeps an image of rectangles drawn in screen coordinates and shows them in a widget placed at
 * m_origin, with each repaint either at once or deferred. The widget lets mouse events pass
 * through.
 */
#include "effects/RectanglePicture.h"

#include <QPaintEvent>
#include <QPainter>

RectanglePicture::RectanglePicture(QWidget *parent, Qt::WindowFlags flags, QPoint origin,
                                   Shown shown)
    : QWidget(parent, flags), m_origin(origin), m_shown(shown)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel comes from the picture; letting Qt clear first would flash the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void RectanglePicture::drawRectangle(const QRect &rect, const QColor &fill, const QColor &outline)
{
    // The count and the last rectangle are recorded even when nothing is drawn.
    ++m_drawn;
    m_last = rect;
    const QRect local = rect.translated(-m_origin);
    if (local.isEmpty())
        return;
    {
        QPainter p(&m_image);
        p.fillRect(local, outline);
        // A one-pixel outline is drawn, then the inside is filled. A 4 by 4 rectangle gets a 2 by
        // 2 fill, and one of 2 or less across stays all outline.
        if (local.width() > 2 && local.height() > 2)
            p.fillRect(local.adjusted(1, 1, -1, -1), fill);
    }
    if (m_shown == Shown::AtOnce)
        repaint(local);
    else
        update(local);
}

void RectanglePicture::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    // The source rectangle is scaled by the image's device pixel ratio, so a high-DPI image maps
    // onto logical widget pixels.
    p.drawImage(r, m_image,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}
