#include "app/Application.h"

#include "app/Language.h"
#include "base/Product.h"
#include "history/History.h"
#include "kit/Fonts.h"
#include "kit/Pictures.h"
#include "platform/EndRequest.h"
#include "platform/KeyboardReturn.h"
#include "quiz/Catalogue.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef QUORVANE_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace Application {

namespace {

// An X display that is named but cannot be reached is no reason to leave Wayland.
bool xDisplayOpens()
{
#ifdef QUORVANE_HAVE_X11
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
#else
    return false;
#endif
}

} // namespace

void setUp()
{
    // Practice and Progress read the pairs a session can drill: both items in the list.
    History::setTopicItems(Catalogue::itemTexts);
    QCoreApplication::setApplicationName(QLatin1String(Product::Name));
    QCoreApplication::setOrganizationName(QLatin1String(Product::Name));
    QCoreApplication::setApplicationVersion(QLatin1String(Product::Version));
    Fonts::installSubstitutes();
    // English until a language is chosen: its plural forms come from a catalogue too.
    Language::install(QStringLiteral("en"));
    KeyboardReturn::install();
}

void setProgramIcon()
{
    QApplication::setWindowIcon(Pictures::programIcon());
}

void closeEverything()
{
    // Bounded in case a window will not close; closeAllWindows stops at the first that refuses.
    for (int n = 0; n < 64; ++n) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->close())
            break;
    }
    QApplication::closeAllWindows();
}

namespace {
bool ended = false;
}

void endOnRequest()
{
    EndRequest::watch([] {
        ended = true;
        closeEverything();
        QCoreApplication::quit();
    });
}

bool endRequested()
{
    return ended;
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

bool prefersX11(const char *chosenPlatform, const char *xDisplay, const char *waylandDisplay,
                bool platformArgument)
{
    const auto set = [](const char *value) { return value && *value; };
    return !set(chosenPlatform) && !platformArgument && set(xDisplay) && set(waylandDisplay);
}

std::vector<char *> qtArguments(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platformArgument = true;
    }
    if (prefersX11(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                   std::getenv("WAYLAND_DISPLAY"), platformArgument) &&
        xDisplayOpens()) {
        static char option[] = "-platform";
        static char xcb[] = "xcb";
        arguments.push_back(option);
        arguments.push_back(xcb);
    }
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace Application
