// Preloaded into a program by bench_mapwatch --frame-size: notes the moment the program has sent
// the X server every pixel of its first window of that size, its first whole frame.
//
// Qt sends a window's pixels with xcb_shm_put_image (or xcb_put_image without shared memory);
// both are passed on unchanged. Once the rectangles put on one window cover all of it, the
// CLOCK_MONOTONIC time in milliseconds is written as "frame MS" to the descriptor named by
// QUORVANE_BENCH_FRAME_FD, once.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

struct xcb_connection_t;
struct xcb_void_cookie_t
{
    unsigned int sequence;
};

namespace {

struct Frame
{
    int width = 0;
    int height = 0;
    int fd = -1;
    bool done = false;
    std::map<uint32_t, std::vector<bool>> covered;
    std::map<uint32_t, long> count;
};

Frame &frame()
{
    static Frame f = [] {
        Frame f;
        const char *size = std::getenv("QUORVANE_BENCH_FRAME_SIZE");
        const char *fd = std::getenv("QUORVANE_BENCH_FRAME_FD");
        if (!size || !fd || std::sscanf(size, "%dx%d", &f.width, &f.height) != 2)
            f.done = true;
        else
            f.fd = std::atoi(fd);
        return f;
    }();
    return f;
}

void drawn(uint32_t window, int x, int y, int width, int height)
{
    Frame &f = frame();
    if (f.done)
        return;
    std::vector<bool> &cells = f.covered[window];
    if (cells.empty())
        cells.assign(size_t(f.width) * size_t(f.height), false);
    long &count = f.count[window];
    for (int row = std::max(y, 0); row < std::min(y + height, f.height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, f.width); ++column) {
            const size_t at = size_t(row) * size_t(f.width) + size_t(column);
            if (!cells[at]) {
                cells[at] = true;
                ++count;
            }
        }
    if (count < long(f.width) * long(f.height))
        return;
    f.done = true;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    char line[64];
    const int n = std::snprintf(line, sizeof line, "frame %.3f\n",
                                double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6);
    if (write(f.fd, line, size_t(n)) != n)
        return;
}

// The real function: Qt's platform plugin is loaded with its libraries out of the global scope,
// so the library is asked by name when the next object in that scope does not have it.
template <class F> F next(const char *name, const char *library)
{
    void *found = dlsym(RTLD_NEXT, name);
    if (!found) {
        if (void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD))
            found = dlsym(handle, name);
    }
    if (!found)
        std::abort();
    return reinterpret_cast<F>(found);
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, uint32_t drawable, uint32_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t shmseg, uint32_t offset)
{
    static const auto real =
        next<decltype(&xcb_shm_put_image)>("xcb_shm_put_image", "libxcb-shm.so.0");
    const xcb_void_cookie_t cookie =
        real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
             depth, format, sendEvent, shmseg, offset);
    drawn(drawable, dstX, dstY, srcWidth, srcHeight);
    return cookie;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, uint32_t drawable, uint32_t gc,
                                uint16_t width, uint16_t height, int16_t dstX, int16_t dstY,
                                uint8_t leftPad, uint8_t depth, uint32_t dataLength,
                                const uint8_t *data)
{
    static const auto real = next<decltype(&xcb_put_image)>("xcb_put_image", "libxcb.so.1");
    const xcb_void_cookie_t cookie =
        real(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLength, data);
    drawn(drawable, dstX, dstY, width, height);
    return cookie;
}

} // extern "C"
