#include "platform/X11Window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QThread>
#include <QWidget>

#include <optional>

#ifdef QUORVANE_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace X11Window {

#ifdef QUORVANE_HAVE_X11
namespace {

constexpr int MaxFrameExtentsWaitMs = 300;

Display *display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

Atom atom(Display *dpy, const char *name)
{
    return XInternAtom(dpy, name, False);
}

// A property's values as the server holds them: 32-bit items (`longs`) or bytes (`bytes`), at
// most `most` 32-bit units of them; nothing where the window has no property of that type.
struct Property
{
    QList<long> longs;
    QByteArray bytes;
};

Property readProperty(Display *dpy, Window w, Atom property, Atom type, long most)
{
    Property read;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, w, property, 0, most, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data && actual == type) {
        if (format == 32) {
            const auto *v = reinterpret_cast<const long *>(data);
            read.longs = QList<long>(v, v + count);
        } else if (format == 8) {
            read.bytes = QByteArray(reinterpret_cast<const char *>(data), int(count));
        }
    }
    if (data)
        XFree(data);
    return read;
}

// The window a desktop-conventions window manager names on `owner` as its own, or None.
Window supportingWindow(Display *dpy, Window owner)
{
    const QList<long> named =
        readProperty(dpy, owner, atom(dpy, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 1).longs;
    return named.size() == 1 ? Window(named.constFirst()) : Window(None);
}

// Whether a window manager that follows the desktop conventions runs, and offers `feature`.
bool managerSupports(Display *dpy, Atom feature)
{
    const Window root = DefaultRootWindow(dpy);
    if (supportingWindow(dpy, root) == None)
        return false;
    return readProperty(dpy, root, atom(dpy, "_NET_SUPPORTED"), XA_ATOM, 4096)
        .longs.contains(long(feature));
}

// The name the running window manager gives itself, empty where none follows the desktop
// conventions. Its check window must name itself too, or it is a leftover of one that has gone.
QByteArray managerName(Display *dpy)
{
    const Window manager = supportingWindow(dpy, DefaultRootWindow(dpy));
    if (manager == None)
        return {};
    // The check window may vanish between the two reads; its errors are not the program's.
    int (*previous)(Display *, XErrorEvent *) =
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    QByteArray name;
    if (supportingWindow(dpy, manager) == manager)
        name = readProperty(dpy, manager, atom(dpy, "_NET_WM_NAME"), atom(dpy, "UTF8_STRING"), 64)
                   .bytes;
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return name;
}

std::optional<QMargins> readFrameExtents(Display *dpy, Window id)
{
    const QList<long> v =
        readProperty(dpy, id, atom(dpy, "_NET_FRAME_EXTENTS"), XA_CARDINAL, 4).longs;
    if (v.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom; a frame wider than a screen is no frame.
    const auto side = [](long value) { return int(qBound(0L, value, 4096L)); };
    return QMargins(side(v[0]), side(v[2]), side(v[1]), side(v[3]));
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

void offerOnlyClosing(QWidget *window)
{
    Display *dpy = display();
    if (!dpy || !window || managerName(dpy) != "Openbox")
        return;
    // openbox draws minimise and maximise boxes on every ordinary or dialog window, whatever its
    // Motif hints ask for, and leaves them off a window declared a toolbar. Other managers are
    // asked through those hints alone, since a toolbar may mean much more to them.
    const auto id = static_cast<Window>(window->winId());
    const Atom property = atom(dpy, "_NET_WM_WINDOW_TYPE");
    QList<Atom> types{atom(dpy, "_NET_WM_WINDOW_TYPE_TOOLBAR")};
    for (const long declared : readProperty(dpy, id, property, XA_ATOM, 16).longs) {
        if (!types.contains(Atom(declared)))
            types.append(Atom(declared));
    }
    XChangeProperty(dpy, id, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(types.constData()), int(types.size()));
    XFlush(dpy);
}

QMargins frameExtents(QWidget *window, bool askAgain)
{
    Display *dpy = display();
    if (!dpy || !window)
        return {};
    const auto id = static_cast<Window>(window->winId());
    if (askAgain)
        XDeleteProperty(dpy, id, atom(dpy, "_NET_FRAME_EXTENTS"));
    else if (std::optional<QMargins> known = readFrameExtents(dpy, id))
        return *known;
    const Atom request = atom(dpy, "_NET_REQUEST_FRAME_EXTENTS");
    if (!managerSupports(dpy, request))
        return {};
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = id;
    ev.xclient.message_type = request;
    ev.xclient.format = 32;
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    // The manager answers by setting the property, usually within a round trip or two; a busy or
    // silent one must not hold the window up for long.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < MaxFrameExtentsWaitMs) {
        XSync(dpy, False);
        if (std::optional<QMargins> answered = readFrameExtents(dpy, id))
            return *answered;
        QThread::msleep(2);
    }
    return {};
}

bool isActive(const QWidget *window)
{
    Display *dpy = display();
    if (!dpy || !window)
        return true;
    const Window root = DefaultRootWindow(dpy);
    if (supportingWindow(dpy, root) == None)
        return true;
    const QList<long> active =
        readProperty(dpy, root, atom(dpy, "_NET_ACTIVE_WINDOW"), XA_WINDOW, 1).longs;
    if (active.isEmpty())
        return true;
    return Window(active.constFirst()) == static_cast<Window>(window->internalWinId());
}

bool isListed(unsigned long id)
{
    Display *dpy = display();
    if (!dpy)
        return false;
    const Window root = DefaultRootWindow(dpy);
    if (supportingWindow(dpy, root) == None)
        return false;
    return readProperty(dpy, root, atom(dpy, "_NET_CLIENT_LIST"), XA_WINDOW, 65536)
        .longs.contains(long(id));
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
void offerOnlyClosing(QWidget *) {}
QMargins frameExtents(QWidget *, bool)
{
    return {};
}
bool isActive(const QWidget *)
{
    return true;
}
bool isListed(unsigned long)
{
    return false;
}
void setUrgent(QWidget *, bool) {}

#endif

} // namespace X11Window
