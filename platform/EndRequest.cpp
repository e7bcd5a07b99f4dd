#include "platform/EndRequest.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace EndRequest {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

int requestPipe[2] = {-1, -1};
volatile std::sig_atomic_t pending = 0;
// A request comes twice at once when it is sent to the program and to its process group
// (timeout, some session managers do both): only a repeat after this long means "now".
std::atomic<long long> repeatAfterMs = 500;
std::atomic<long long> firstAtMs = 0;
static_assert(std::atomic<long long>::is_always_lock_free);

long long monotonicMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

std::function<void()> &handler()
{
    static std::function<void()> end;
    return end;
}

// Only what is safe in a signal handler: the byte wakes the event loop, which does the rest.
extern "C" void onRequest(int signal)
{
    const int saved = errno;
    const long long now = monotonicMs();
    if (pending) {
        if (now - firstAtMs >= repeatAfterMs) {
            std::signal(signal, SIG_DFL);
            ::raise(signal);
        }
        errno = saved;
        return;
    }
    pending = 1;
    firstAtMs = now;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
    errno = saved;
}

bool openPipe()
{
    if (requestPipe[0] >= 0)
        return true;
    return ::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

void drain()
{
    char bytes[64];
    while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

void setRepeatWait(int ms)
{
    repeatAfterMs = ms < 0 ? 0 : ms;
}

bool watch(std::function<void()> end)
{
    handler() = std::move(end);
    if (!openPipe())
        return false;
    static QSocketNotifier *notifier = nullptr;
    if (!notifier) {
        notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            drain();
            if (handler())
                handler()();
        });
    }
    drain();
    pending = 0;
    struct sigaction action = {};
    action.sa_handler = onRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

} // namespace EndRequest
