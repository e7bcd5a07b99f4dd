#include "platform/services/ScreenGrab.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenGrab {

QPixmap grab(const QRect &area)
{
    // Wayland shows no client what the others draw, so the screen is not even asked there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Window 0 is the whole desktop, addressed in desktop coordinates.
    return screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                  : QPixmap();
}

} // namespace ScreenGrab
