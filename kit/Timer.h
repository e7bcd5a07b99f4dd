#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A window's timer: an interval, an on/off switch and a handler. A tick that comes while an
// earlier tick's handler is still running (it may yield to the event loop) is dropped, so a
// handler never runs inside itself.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs, std::function<void()> handler);

    void setEnabled(bool enabled);
    bool Enabled() const { return m_timer.isActive(); }
    int Interval() const { return m_timer.interval(); }

private:
    void tick();

    QTimer m_timer;
    std::function<void()> m_handler;
    bool m_inTick = false;
};
