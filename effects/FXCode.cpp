#include "effects/FXCode.h"

#include "effects/ScreenOverlay.h"
#include "effects/WindowBurst.h"
#include "kit/Form.h"
#include "kit/Units.h"
#include "platform/Services.h"
#include "platform/X11Window.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace FXCode {

namespace {

constexpr qint32 MinimumSteps = 20;
constexpr int RectanglesPerStep = 10;
constexpr char FlashProperty[] = "quorvaneFlashOn";

// Shadow first, then highlight, then the face on top; offsets in twips from the given point.
struct EmbossLayer
{
    quint32 colour;
    int dx;
    int dy;
};
constexpr EmbossLayer EmbossLayers[] = {
    {0x00202020, 0, 0},
    {Units::White, -35, -45},
    {Units::Blue, -25, -35},
};

} // namespace

int explodeRectangleCount(qint32 steps)
{
    const qint64 count = qint64(qMax(steps, MinimumSteps)) * RectanglesPerStep;
    return int(qMin<qint64>(count, std::numeric_limits<int>::max()));
}

QRect explodeRect(int i, int n, const QRect &outer)
{
    const double share = double(i) / n;
    const auto w = int(roundHalfEven(share * outer.width()));
    const auto h = int(roundHalfEven(share * outer.height()));
    // The halves are rounded after the offset is added, so which way a half goes depends on
    // where the window stands as well as on its size.
    const auto x = int(roundHalfEven((outer.width() - w) / 2.0 + outer.x()));
    const auto y = int(roundHalfEven((outer.height() - h) / 2.0 + outer.y()));
    return {x, y, w, h};
}

void ExplodeForm(Form &form, qint32 steps, quint32 colour)
{
    const int count = explodeRectangleCount(steps);
    const QColor fill = Units::fromVbColor(colour == 0 ? form.BackColor() : colour);
    // The outer rectangle is known before the window is shown, once it has been placed.
    const QRect frame = form.outerGeometry();
    const QRect outer(frame.x(), frame.y(), qint16(frame.width()), qint16(frame.height()));
    if (outer.isEmpty())
        return;
    const QColor background = Units::fromVbColor(form.BackColor());
    const QPixmap under = services().grabScreen(outer);
    if (under.isNull()) {
        // Without a picture of the screen an overlay would stand out as a blank box, and under
        // Wayland not even where the window will: the window shows the burst itself, once it
        // is on the screen.
        new WindowBurst(&form, outer, form.geometry().topLeft(), count, fill, background);
        return;
    }
    auto *overlay = new ScreenOverlay(&form, outer, under, background);
    if (!overlay->present())
        return;
    for (int i = 1; i <= count; ++i)
        overlay->drawRectangle(explodeRect(i, count, outer), fill);
}

bool flashState(const QWidget *window)
{
    return window && window->window()->property(FlashProperty).toBool();
}

void FlashForm(QWidget *window, qint16 invert)
{
    if (!window)
        return;
    QWidget *top = window->window();
    const bool on = invert != 0 && !flashState(top);
    top->setProperty(FlashProperty, on);
#ifdef Q_OS_WIN
    FlashWindow(reinterpret_cast<HWND>(top->winId()), invert != 0 ? TRUE : FALSE);
#else
    // The urgency hint is what X11 window managers flash; QApplication::alert does not set it.
    X11Window::setUrgent(top, on);
#endif
}

void PrintEmbossed(Form &form, const QString &text, qint16 x, qint16 y)
{
    const int oldScaleMode = form.ScaleMode();
    const quint32 oldForeColor = form.ForeColor();
    if (oldScaleMode != Form::Twips)
        form.setScaleMode(Form::Twips);
    form.raise();
    QFont font = form.printFont();
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(24);
    form.setPrintFont(font);
    for (const EmbossLayer &layer : EmbossLayers) {
        form.setForeColor(layer.colour);
        form.CurrentX = x + layer.dx;
        form.CurrentY = y + layer.dy;
        form.Print(text);
    }
    form.setScaleMode(oldScaleMode);
    form.setForeColor(oldForeColor);
}

} // namespace FXCode
