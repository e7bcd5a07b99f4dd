#include "platform/KeyboardReturn.h"

#include "platform/X11Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace KeyboardReturn {

namespace {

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

void install()
{
    static QPointer<KeyboardKeeper> keeper;
    if (keeper || !qApp)
        return;
    keeper = new KeyboardKeeper;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace KeyboardReturn
