#pragma once

#include <QMargins>

class QWidget;

// Window-manager requests that Qt has no portable call for. They do nothing where the
// program does not run on an X server.
namespace X11Window {

bool available();

// Asks for _NET_WM_STATE_SKIP_TASKBAR; call after the native window exists, before it maps.
void setSkipTaskbar(QWidget *window);

// Asks for a title bar with a close box alone where the window manager keeps minimise and
// maximise boxes despite the Motif hints Qt writes; only for a window without a taskbar entry,
// since taskbars leave out what it is then declared to be. Before the window maps.
void offerOnlyClosing(QWidget *window);

// The frame the window manager will put around the window, asked for before the window maps
// (_NET_REQUEST_FRAME_EXTENTS) and waited for briefly; no margins without a window manager that
// tells, or off X11. `askAgain` forgets an earlier answer, for a window whose size hints have
// changed since (a fixed size loses the resize handle).
QMargins frameExtents(QWidget *window, bool askAgain = false);

// Whether the window manager names `window` as the active window; true where nobody says
// (off X11, or a window manager that does not follow the desktop conventions).
bool isActive(const QWidget *window);

// Whether the window manager still lists the window `id` among those it manages; false where
// no window manager says.
bool isListed(unsigned long id);

// Sets or clears the urgency hint, which window managers show by flashing the title bar or
// the taskbar entry.
void setUrgent(QWidget *window, bool urgent);

} // namespace X11Window
