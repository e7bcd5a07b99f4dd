#include "app/Application.h"

#include "app/Language.h"
#include "history/History.h"
#include "quiz/Catalogue.h"

#include "platform/EndRequest.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Product.h"
#include "platform/X11Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

// How long a closed window's successor is looked after, and how often: a window manager takes
// a few round trips to let go of a window.
constexpr int KeepTryingMs = 2000;
constexpr int LookEveryMs = 25;

bool isOrdinaryWindow(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
           !(w->windowFlags() & (Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint));
}

// The window that takes the keyboard when `closed` goes: a modal window still open, else the
// window it was opened from, else the topmost of the program's windows still shown.
QWidget *windowBelow(const QWidget *closed)
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != closed)
        return modal;
    QWidget *owner = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return owner;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w != closed && w->isVisible() && isOrdinaryWindow(w) && !w->isMinimized())
            return w;
    }
    return nullptr;
}

// Looks after the window below a closed one until it is active, on the window manager's word
// as well as Qt's, or until the user has gone elsewhere.
void lookAfter(QWidget *below, unsigned long closedId)
{
    auto *timer = new QTimer(qApp);
    auto *since = new QElapsedTimer;
    since->start();
    QPointer<QWidget> target(below);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, since, target, closedId] {
        const auto stop = [&] {
            timer->stop();
            timer->deleteLater();
            delete since;
        };
        if (!target || !target->isVisible() || since->elapsed() > KeepTryingMs) {
            stop();
            return;
        }
        QWidget *active = QApplication::activeWindow();
        // Another window of the program has the keyboard: the user has moved on.
        if (active && active != target) {
            stop();
            return;
        }
        if (active == target && X11Window::isActive(target)) {
            stop();
            return;
        }
        // While the window manager still holds the closed window it sends a request for its
        // owner to the closed window itself, or drops it.
        if (!X11Window::isListed(closedId) && target->windowHandle())
            target->windowHandle()->requestActivate();
    });
    timer->start(LookEveryMs);
}

class KeyboardKeeper : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto *closed = static_cast<QWidget *>(watched);
            if (isOrdinaryWindow(closed) && !event->spontaneous()) {
                if (QWidget *below = windowBelow(closed))
                    lookAfter(below, closed->internalWinId());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void giveBackTheKeyboard()
{
    static QPointer<KeyboardKeeper> keeper;
    if (keeper || !qApp)
        return;
    keeper = new KeyboardKeeper;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
}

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
    giveBackTheKeyboard();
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
