#pragma once

#include <QPixmap>
#include <QRect>

namespace ScreenGrab {

// What the screen shows in `area` (desktop pixels). Null where the screen cannot be read: under
// Wayland, which lets a program neither read the screen nor put a window at a place on it, and
// wherever the platform gives no picture.
QPixmap grab(const QRect &area);

} // namespace ScreenGrab
