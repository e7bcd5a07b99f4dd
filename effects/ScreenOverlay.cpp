#include "effects/ScreenOverlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Long enough for a window server under load to map the overlay.
constexpr int MaxExposeWaitMs = 250;

QImage startingPicture(const QRect &area, const QPixmap &under, const QColor &background)
{
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QImage picture(area.size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    // With no compositor a see-through window shows black, so the overlay starts as a copy
    // of the screen.
    if (!under.isNull()) {
        QPainter p(&picture);
        p.drawPixmap(QRect(QPoint(0, 0), area.size()), under);
    }
    return picture;
}

} // namespace

ScreenOverlay::ScreenOverlay(QWidget *announced, const QRect &area, const QPixmap &under,
                             const QColor &background)
    : RectanglePicture(announced,
                       Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus,
                       area.topLeft(), Shown::AtOnce)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(area);
    setPicture(startingPicture(area, under, background));
    if (announced)
        announced->installEventFilter(this);
}

bool ScreenOverlay::present()
{
    const QPointer<ScreenOverlay> self(this);
    show();
    // A window paints nothing on X11 until it has been exposed; after that repaint() is
    // synchronous, so the drawing never has to run the event loop again. One turn of the loop
    // is usually enough, but the first overlay of a run can take a little longer to map, so
    // wait for the exposure, never beyond a bound: an overlay that cannot be seen is no reason
    // to hold the program up.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(MaxExposeWaitMs);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (self && !exposed() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    // The event loop may have shown or destroyed the window meanwhile.
    if (!self || m_withdrawing)
        return false;
    // A window already on the screen announces nothing: the drawing lasts until the event loop
    // next runs.
    const QWidget *announced = parentWidget();
    if (!announced || announced->isVisible())
        withdrawSoon();
    return true;
}

bool ScreenOverlay::exposed() const
{
    return windowHandle() && windowHandle()->isExposed();
}

bool ScreenOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Show)
        withdrawSoon();
    return QWidget::eventFilter(watched, event);
}

void ScreenOverlay::withdrawSoon()
{
    if (m_withdrawing)
        return;
    m_withdrawing = true;
    // One turn of the event loop later the window has asked to be mapped, so the overlay does
    // not uncover the screen beneath before it appears. A timer also fires inside a modal
    // window's loop, where a deferred delete posted now would wait until that window closed.
    QTimer::singleShot(0, this, [this] {
        hide();
        deleteLater();
    });
}
