#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// Drawing straight on the screen, over a window that is about to appear: a borderless window
// that ignores the mouse and stays above the others, starting as a copy of what the screen
// showed there. Each rectangle drawn on it reaches the screen before the call returns, without
// running the event loop. It goes away when the window it stands over is shown, or with that
// window if it is destroyed first.
class ScreenOverlay : public QWidget
{
    Q_OBJECT
public:
    // `area` is in screen pixels; `under` is what the screen shows there (Services::grabScreen),
    // the starting picture. Where it is null, the picture starts as `background`.
    ScreenOverlay(QWidget *announced, const QRect &area, const QPixmap &under,
                  const QColor &background);

    // Shows the overlay and waits (briefly, at most) until it is exposed, so that what is drawn
    // next reaches the screen at once. That runs the event loop: false means the overlay is on
    // its way out, or already destroyed, and must not be used any more.
    [[nodiscard]] bool present();

    // Draws a rectangle given in screen pixels, covering rect.left()..rect.right() and
    // rect.top()..rect.bottom(): a one-pixel outline inside that area, the rest filled. An empty
    // rectangle draws nothing.
    void drawRectangle(const QRect &rect, const QColor &fill, const QColor &outline = Qt::black);

    // The picture as it stands, in pixels of the overlay (its top-left is area's top-left).
    const QImage &image() const { return m_image; }
    // Every rectangle asked for counts, empty ones too.
    int rectanglesDrawn() const { return m_drawn; }
    // The last rectangle drawn, in screen pixels.
    QRect lastRectangle() const { return m_last; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool exposed() const;
    void withdrawSoon();

    QPoint m_origin;
    QImage m_image;
    int m_drawn = 0;
    QRect m_last;
    bool m_withdrawing = false;
};

// Draws `rect` on `image` as the overlays draw their rectangles: a one-pixel outline inside
// rect.left()..rect.right() and rect.top()..rect.bottom(), the rest filled.
void drawOutlinedRectangle(QImage &image, const QRect &rect, const QColor &fill,
                           const QColor &outline);
