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
// tells, or off X11.
QMargins frameExtents(QWidget *window);

// Sets or clears the urgency hint, which window managers show by flashing the title bar or
// the taskbar entry.
void setUrgent(QWidget *window, bool urgent);

} // namespace X11Window
