#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

class Form;
class QWidget;

// The effects the results window puts on: a rectangle bursting out of the screen where the
// window will stand, a flashing title bar, and raised lettering on the window itself.
namespace FXCode {

// How many rectangles an explosion of `steps` draws: ten per step, never fewer than 200.
int explodeRectangleCount(qint32 steps);

// Rectangle i (1..n) of an explosion over `outer` (screen pixels): it grows about the centre
// of `outer` and rectangle n is `outer` itself. Covers left()..right(), top()..bottom().
QRect explodeRect(int i, int n, const QRect &outer);

// Draws the growing rectangles on the screen over the window's outer rectangle, filled with
// `colour` (&H00BBGGRR; 0 means the window's BackColor). Meant for a window that is about to
// be shown: the drawing stays until it is. Where the screen cannot be read (Wayland), the
// rectangles are drawn over the window's own area instead once it is shown (WindowBurst), and
// this returns at once.
void ExplodeForm(Form &form, qint32 steps, quint32 colour);

// Every call with a non-zero `invert` turns the title-bar flash over (on, off, on ...); a call
// with zero turns it off.
void FlashForm(QWidget *window, qint16 invert);
bool flashState(const QWidget *window);

// Prints `text` at (x, y) twips three times over, shadow, highlight and face, so it looks
// raised. The print font is Arial 24 pt afterwards.
void PrintEmbossed(Form &form, const QString &text, qint16 x, qint16 y);

} // namespace FXCode
