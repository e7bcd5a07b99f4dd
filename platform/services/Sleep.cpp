#include "platform/services/Sleep.h"

#include <QCoreApplication>
#include <QThread>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace Sleep {

void sleep(int milliseconds)
{
#ifdef Q_OS_LINUX
    // Linux lets a sleeper wake up to its timer slack (50 us unless set) late, to batch wake-ups.
    // The slides sleep 5 ms per step and should cost little more than that, so for the length
    // of the sleep the slack is the least the kernel allows.
    const int slack = prctl(PR_GET_TIMERSLACK);
    prctl(PR_SET_TIMERSLACK, 1UL);
    QThread::msleep(ulong(milliseconds));
    if (slack > 0)
        prctl(PR_SET_TIMERSLACK, ulong(slack));
#else
    QThread::msleep(ulong(milliseconds));
#endif
}

void yield()
{
    QCoreApplication::processEvents();
}

} // namespace Sleep
