#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

// Drawing over a window's own area, for where nothing can be drawn on the screen around it: a
// child that covers the whole window above its controls and shows a picture of its own in their
// place, starting as the window's background, until it is taken away. The mouse and the keyboard
// still reach the controls beneath. It goes with the window.
class WindowCover : public QWidget
{
    Q_OBJECT
public:
    WindowCover(QWidget *window, const QColor &background);

    // Draws a rectangle given in pixels of the window, as ScreenOverlay draws one. It reaches
    // the screen when the window is next painted: this never runs the event loop.
    void drawRectangle(const QRect &rect, const QColor &fill, const QColor &outline = Qt::black);

    // The picture as it stands, in pixels of the window.
    const QImage &image() const { return m_image; }
    // Every rectangle asked for counts, empty ones too.
    int rectanglesDrawn() const { return m_drawn; }
    // The last rectangle drawn, in pixels of the window.
    QRect lastRectangle() const { return m_last; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_drawn = 0;
    QRect m_last;
};
