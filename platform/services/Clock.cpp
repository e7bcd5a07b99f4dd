/*
 * Starts the steady clock on the first call and reports the nanoseconds since then as seconds.
 */
#include "platform/services/Clock.h"

#include <QElapsedTimer>

namespace Clock {

double steadySeconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(clock.nsecsElapsed()) / 1e9;
}

QDateTime wallClockUtc()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace Clock
