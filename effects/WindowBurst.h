#pragma once

#include "effects/WindowCover.h"

#include <QTimer>

// The burst where the screen cannot be read and no window can be put over it (Wayland): the
// same rectangles, drawn over the window's own area once it is on the screen, from its
// background, a share of them each frame; then the cover goes and the window shows its
// controls. It runs from a timer, never from a loop of its own, and goes with the window
// however early that is closed.
class WindowBurst : public WindowCover
{
    Q_OBJECT
public:
    // `outer` is the window's outer rectangle and `windowAt` its inner area's top-left, both in
    // screen pixels as the window knows them; rectangle i of `count` is explodeRect(i, count,
    // outer), drawn where it falls on the window.
    WindowBurst(QWidget *window, const QRect &outer, QPoint windowAt, int count, const QColor &fill,
                const QColor &background);

    // Whether the window has been on the screen, so that the frames are coming.
    bool running() const { return m_frames.isActive(); }
    // Draws the next frame's share of the rectangles. Once every one has been shown, the next
    // call takes the cover away: it is hidden at once and deleted later.
    void nextFrame();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_outer;
    QPoint m_windowAt;
    int m_count;
    int m_perFrame;
    QColor m_fill;
    QTimer m_frames;
    bool m_started = false;
};
