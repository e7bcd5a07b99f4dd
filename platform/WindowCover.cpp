/*
 * Keeps a device-pixel picture covering the window, draws rectangles into it and repaints only the
 * part they touch.
 */
#include "platform/WindowCover.h"

#include "platform/ScreenOverlay.h"

#include <QPaintEvent>
#include <QPainter>

WindowCover::WindowCover(QWidget *window, const QColor &background) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Every pixel comes from the picture; letting Qt clear first would flash the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    const qreal ratio = window->devicePixelRatioF();
    // In device pixels: a 200×100 window at ratio 2 gets a 400×200 image.
    m_image = QImage(size() * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(background);
    raise();
    show();
}

void WindowCover::drawRectangle(const QRect &rect, const QColor &fill, const QColor &outline)
{
    // Counted before clipping, so off-window rectangles still count.
    ++m_drawn;
    m_last = rect;
    const QRect visible = rect & this->rect();
    if (visible.isEmpty())
        return;
    drawOutlinedRectangle(m_image, rect, fill, outline);
    update(visible);
}

void WindowCover::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    // The damaged logical area is scaled to picture pixels: (10,10,5,5) at ratio 2 reads
    // (20,20,10,10).
    p.drawImage(r, m_image,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}
