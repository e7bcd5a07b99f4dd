#include "app/Application.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Product.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef QUORVANE_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace Application {

void setUp()
{
    QCoreApplication::setApplicationName(QLatin1String(Product::Name));
    QCoreApplication::setOrganizationName(QLatin1String(Product::Name));
    QCoreApplication::setApplicationVersion(QLatin1String(Product::Version));
    Fonts::installSubstitutes();
}

void setProgramIcon()
{
    QApplication::setWindowIcon(Pictures::programIcon());
}

bool displayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // An explicit platform such as offscreen or vnc needs no display.
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0)
        return true;
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const bool haveX = x && *x;
    const bool haveWayland = wayland && *wayland;
    if (!haveX && !haveWayland) {
        std::fprintf(stderr, "quorvane: no display to open a window on: neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set\n");
        return false;
    }
#ifdef QUORVANE_HAVE_X11
    if (haveX && !haveWayland) {
        Display *display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "quorvane: cannot open the display DISPLAY=%s\n", x);
            return false;
        }
        XCloseDisplay(display);
    }
#endif
    return true;
}

} // namespace Application
