#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

// A widget that shows a picture of its own in place of what lies beneath, drawn on in
// rectangles: what the effects draw on instead of the screen or a window. It ignores the mouse,
// which reaches what lies beneath.
class RectanglePicture : public QWidget
{
    Q_OBJECT
public:
    // Draws a rectangle given in the coordinates the picture stands in (its top-left is `origin`),
    // covering rect.left()..rect.right() and rect.top()..rect.bottom(): a one-pixel outline inside
    // that area, the rest filled. An empty rectangle draws nothing.
    void drawRectangle(const QRect &rect, const QColor &fill, const QColor &outline = Qt::black);

    // The picture as it stands, in pixels of the widget.
    const QImage &image() const { return m_image; }
    // Every rectangle asked for counts, empty ones too.
    int rectanglesDrawn() const { return m_drawn; }
    // The last rectangle drawn, as it was given.
    QRect lastRectangle() const { return m_last; }

protected:
    // How a drawn rectangle reaches the screen: before drawRectangle returns, without running
    // the event loop, or with the widget's next paint.
    enum class Shown
    {
        AtOnce,
        WithNextPaint,
    };
    RectanglePicture(QWidget *parent, Qt::WindowFlags flags, QPoint origin, Shown shown);

    void setPicture(const QImage &picture) { m_image = picture; }
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_origin;
    Shown m_shown;
    QImage m_image;
    int m_drawn = 0;
    QRect m_last;
};
