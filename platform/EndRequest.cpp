#include "platform/EndRequest.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace EndRequest {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

int requestPipe[2] = {-1, -1};
volatile std::sig_atomic_t pending = 0;

std::function<void()> &handler()
{
    static std::function<void()> end;
    return end;
}

// Only what is safe in a signal handler: the byte wakes the event loop, which does the rest.
extern "C" void onRequest(int signal)
{
    if (pending) {
        std::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    pending = 1;
    const int saved = errno;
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
