#include "effects/WindowBurst.h"

#include "effects/FXCode.h"

#include <QWindow>

namespace {

// About a frame of a 60 Hz screen.
constexpr int FrameMs = 16;
// A third of a second in all: on the screen the burst holds the window back for about 0.4 s,
// but here the window is already up and its lines start sliding in half a second after it was
// loaded, which the cover would hide.
constexpr int Frames = 20;

} // namespace

WindowBurst::WindowBurst(QWidget *window, const QRect &outer, QPoint windowAt, int count,
                         const QColor &fill, const QColor &background)
    : WindowCover(window, background), m_outer(outer), m_windowAt(windowAt),
      m_count(qMax(count, 0)), m_perFrame(qMax(1, (m_count + Frames - 1) / Frames)), m_fill(fill)
{
    m_frames.setInterval(FrameMs);
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &WindowBurst::nextFrame);
}

void WindowBurst::nextFrame()
{
    if (isHidden())
        return;
    const int drawn = rectanglesDrawn();
    if (drawn >= m_count) {
        m_frames.stop();
        hide();
        deleteLater();
        return;
    }
    const int last = qMin(m_count, drawn + m_perFrame);
    // Drawn where the screen would have had them, then moved onto the window, so each one
    // rounds as it would on the screen.
    for (int i = drawn + 1; i <= last; ++i)
        drawRectangle(FXCode::explodeRect(i, m_count, m_outer).translated(-m_windowAt), m_fill);
}

void WindowBurst::paintEvent(QPaintEvent *event)
{
    WindowCover::paintEvent(event);
    // A picture of the window taken while it is not on the screen paints it too.
    const QWindow *handle = window()->windowHandle();
    if (m_started || !handle || !handle->isExposed())
        return;
    m_started = true;
    m_frames.start();
}
