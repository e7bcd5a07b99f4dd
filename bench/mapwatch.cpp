// Starts a program on an X server and reports, from outside it, when each of its top-level
// windows is mapped, and how much memory it held at its peak.
//
//   bench_mapwatch [--until-name NAME] [--until-size WxH] [--until-maps N] [--wait]
//                  [--timeout SECONDS] [--frame-size WxH --frame-shim LIBRARY]
//                  -- PROGRAM [ARGS...]
//
// Prints one line per map, "map MS WxH NAME", MS counted from the moment before the fork, then
// "end MS STATUS MAXRSS_KB". Without --wait the program is ended (SIGTERM) as soon as a map
// matches every --until condition given (or after the first map when none is); with --wait it
// is left to end by itself. Exits non-zero when the timeout passes first.
//
// With --frame-size and --frame-shim (bench_firstframe) preloaded into the program, also prints
// "frame MS" when the program has sent every pixel of its first window of that size: its first
// whole frame. The program is then not ended before that frame.
//
// There is no window manager on the bench's server, so a window's frame is the window itself and
// a map request is carried out at once: the MapNotify is the moment the window is on the screen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Options
{
    std::string untilName;
    int untilWidth = 0;
    int untilHeight = 0;
    int untilMaps = 0;
    bool wait = false;
    double timeoutMs = 30000;
    std::string frameSize;
    std::string frameShim;
    std::vector<char *> program;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: bench_mapwatch [--until-name NAME] [--until-size WxH] "
                         "[--until-maps N] [--wait] [--timeout S] -- PROGRAM [ARGS...]\n");
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--") {
            ++i;
            break;
        } else if (a == "--until-name" && hasValue) {
            o.untilName = argv[++i];
        } else if (a == "--until-size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.untilWidth, &o.untilHeight) != 2)
                usage();
        } else if (a == "--until-maps" && hasValue) {
            o.untilMaps = std::atoi(argv[++i]);
        } else if (a == "--timeout" && hasValue) {
            o.timeoutMs = std::atof(argv[++i]) * 1e3;
        } else if (a == "--frame-size" && hasValue) {
            o.frameSize = argv[++i];
        } else if (a == "--frame-shim" && hasValue) {
            o.frameShim = argv[++i];
        } else if (a == "--wait") {
            o.wait = true;
        } else {
            usage();
        }
    }
    for (; i < argc; ++i)
        o.program.push_back(argv[i]);
    if (o.program.empty() || o.frameSize.empty() != o.frameShim.empty())
        usage();
    o.program.push_back(nullptr);
    return o;
}

// The window's title as Qt sets it: the UTF-8 _NET_WM_NAME, else the ICCCM WM_NAME.
std::string windowName(Display *dpy, Window w)
{
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string name;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        name.assign(reinterpret_cast<const char *>(data), count);
        XFree(data);
        return name;
    }
    char *legacy = nullptr;
    if (XFetchName(dpy, w, &legacy) && legacy) {
        name = legacy;
        XFree(legacy);
    }
    return name;
}

// A window that went away before it could be asked about must not end the watch.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "bench_mapwatch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    // Selected and confirmed before the program exists, so no map can be missed.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    // The program writes the moment of its first whole frame into this pipe.
    int framePipe[2] = {-1, -1};
    const bool watchFrame = !options.frameSize.empty();
    if (watchFrame && pipe(framePipe) != 0) {
        std::perror("pipe");
        return 2;
    }

    const double t0 = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(dpy));
        if (watchFrame) {
            close(framePipe[0]);
            setenv("QUORVANE_BENCH_FRAME_SIZE", options.frameSize.c_str(), 1);
            setenv("QUORVANE_BENCH_FRAME_FD", std::to_string(framePipe[1]).c_str(), 1);
            setenv("LD_PRELOAD", options.frameShim.c_str(), 1);
        }
        execvp(options.program[0], options.program.data());
        std::perror("exec");
        _exit(127);
    }

    if (watchFrame)
        close(framePipe[1]);
    bool framed = !watchFrame;
    std::string frameText;
    int maps = 0;
    bool matched = false;
    bool killed = false;
    bool exited = false;
    int status = 0;
    rusage usage{};
    const int fd = ConnectionNumber(dpy);
    while (!exited) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify)
                continue;
            const double at = nowMs() - t0;
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(dpy, ev.xmap.window, &attributes))
                continue;
            const std::string name = windowName(dpy, ev.xmap.window);
            ++maps;
            std::printf("map %.3f %dx%d %s\n", at, attributes.width, attributes.height,
                        name.c_str());
            const bool nameOk = options.untilName.empty() || name == options.untilName;
            const bool sizeOk =
                options.untilWidth == 0 || (attributes.width == options.untilWidth &&
                                            attributes.height == options.untilHeight);
            const bool countOk = maps >= options.untilMaps;
            if (!matched && nameOk && sizeOk && countOk)
                matched = true;
        }
        if (watchFrame && !framed) {
            char buffer[128];
            pollfd p{framePipe[0], POLLIN, 0};
            while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
                const ssize_t n = read(framePipe[0], buffer, sizeof buffer);
                if (n <= 0)
                    break;
                frameText.append(buffer, size_t(n));
            }
            double at = 0;
            if (frameText.find('\n') != std::string::npos &&
                std::sscanf(frameText.c_str(), "frame %lf", &at) == 1) {
                framed = true;
                std::printf("frame %.3f\n", at - t0);
            }
        }
        if (matched && framed && !options.wait && !killed) {
            killed = true;
            kill(child, SIGTERM);
        }
        std::fflush(stdout);
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) {
            exited = true;
            break;
        }
        if (nowMs() - t0 > options.timeoutMs) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            std::printf("timeout %.3f\n", nowMs() - t0);
            return 1;
        }
        // Woken by the server's next event, or every few milliseconds to see the child go.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5) < 0 && errno != EINTR)
            break;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("end %.3f %d %ld\n", nowMs() - t0, code, usage.ru_maxrss);
    XCloseDisplay(dpy);
    // A program that was to be watched to its end must have ended well; one ended on purpose
    // ends by the SIGTERM it was sent.
    if (options.wait)
        return code == 0 ? 0 : 1;
    return matched ? 0 : 1;
}
