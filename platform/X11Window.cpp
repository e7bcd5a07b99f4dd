#include "platform/X11Window.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef QUORVANE_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace X11Window {

#ifdef QUORVANE_HAVE_X11
namespace {

Display *display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool available()
{
    return display() != nullptr;
}

void setSkipTaskbar(QWidget *window)
{
    Display *dpy = display();
    if (!dpy || !window)
        return;
    const auto id = static_cast<Window>(window->winId());
    Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    Atom skip = XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);
    if (window->isVisible()) {
        // A mapped window asks the window manager instead of writing its own state.
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = id;
        ev.xclient.message_type = state;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = 1; // add
        ev.xclient.data.l[1] = long(skip);
        ev.xclient.data.l[3] = 1; // from an application
        XSendEvent(dpy, DefaultRootWindow(dpy), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    } else {
        XChangeProperty(dpy, id, state, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char *>(&skip), 1);
    }
    XFlush(dpy);
}

void setUrgent(QWidget *window, bool urgent)
{
    Display *dpy = display();
    if (!dpy || !window)
        return;
    const auto id = static_cast<Window>(window->winId());
    XWMHints *hints = XGetWMHints(dpy, id);
    XWMHints fresh{};
    XWMHints *h = hints ? hints : &fresh;
    if (urgent)
        h->flags |= XUrgencyHint;
    else
        h->flags &= ~XUrgencyHint;
    XSetWMHints(dpy, id, h);
    if (hints)
        XFree(hints);
    XFlush(dpy);
}

#else

bool available()
{
    return false;
}
void setSkipTaskbar(QWidget *) {}
void setUrgent(QWidget *, bool) {}

#endif

} // namespace X11Window
