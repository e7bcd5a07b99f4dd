#include "kit/Surface.h"

#include "kit/Fonts.h"

#include <QPaintEvent>
#include <QPainter>

Surface::Surface(QWidget *parent) : QWidget(parent) {}

void Surface::ensureImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    if (!m_image.isNull() && m_image.width() >= wanted.width() &&
        m_image.height() >= wanted.height() && qFuzzyCompare(m_image.devicePixelRatio(), ratio))
        return;
    QImage grown(wanted.expandedTo(m_image.size()), QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (!m_image.isNull()) {
        QPainter p(&grown);
        p.drawImage(QPoint(0, 0), m_image);
    }
    m_image = grown;
}

void Surface::setFill(const QColor &colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    update();
}

void Surface::drawText(QPoint topLeft, const QString &text, const QFont &font, const QColor &colour)
{
    m_pending.append({topLeft, text, font, colour});
    update();
}

const QImage &Surface::image()
{
    drawPending();
    return m_image;
}

// Text printed before the window is first shown is drawn when it is first painted: drawing
// glyphs loads the whole font stack, which would otherwise hold up the window's first map.
void Surface::drawPending()
{
    if (m_pending.isEmpty())
        return;
    ensureImage();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const PendingText &t : std::as_const(m_pending)) {
        // Printed in the font the window names, on the installed family that stands for it.
        p.setFont(Fonts::installed(t.font));
        p.setPen(t.colour);
        p.drawText(QRect(t.topLeft, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop, t.text);
    }
    m_pending.clear();
}

void Surface::paintEvent(QPaintEvent *event)
{
    drawPending();
    QPainter p(this);
    if (m_fill.isValid())
        p.fillRect(event->rect(), m_fill);
    if (!m_image.isNull())
        p.drawImage(QPoint(0, 0), m_image);
}

void Surface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_image.isNull())
        ensureImage();
}
