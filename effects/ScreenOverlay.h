#pragma once

#include "effects/RectanglePicture.h"

#include <QColor>
#include <QPixmap>
#include <QRect>

// Drawing straight on the screen, over a window that is about to appear: a borderless window
// that ignores the mouse and stays above the others, starting as a copy of what the screen
// showed there. Each rectangle drawn on it reaches the screen before the call returns, without
// running the event loop. It goes away when the window it stands over is shown, or with that
// window if it is destroyed first.
class ScreenOverlay : public RectanglePicture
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

    // Rectangles are drawn in screen pixels (drawRectangle); each reaches the screen before the
    // call returns.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool exposed() const;
    void withdrawSoon();

    bool m_withdrawing = false;
};
