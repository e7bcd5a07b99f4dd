#include "kit/Timer.h"

#include <QPointer>

Timer::Timer(QObject *parent, int intervalMs, std::function<void()> handler)
    : QObject(parent), m_handler(std::move(handler))
{
    m_timer.setInterval(intervalMs);
    // A coarse timer may fire up to 5% early or late: the splash would show for anywhere
    // between 950 and 1050 ms.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled && !m_timer.isActive())
        m_timer.start();
    else if (!enabled)
        m_timer.stop();
}

void Timer::tick()
{
    if (m_inTick)
        return;
    m_inTick = true;
    QPointer<Timer> self(this);
    m_handler();
    // The handler may have closed and destroyed the window that owns this timer.
    if (self)
        m_inTick = false;
}
