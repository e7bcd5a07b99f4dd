#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <functional>

// Where a board stands on the classroom screen: its one layout in twips, enlarged by one scale
// chosen from the screen. Plain arithmetic of sizes, so that any screen can be worked out
// without one.
namespace ClassroomLayout {

struct Placement
{
    double scale = 1.0;
    QRect board; // the board's client area on the screen, in pixels from the screen's corner
};

// The board of `clientTwips` on a screen of `screen` pixels at `twipsPerPixel`: as large as it
// fits whole, so that it fills the screen's height or its width, and centred.
Placement place(QSize clientTwips, QSize screen, double twipsPerPixel);

// Item text on a screen `screenHeight` pixels tall is at least a fortieth of it high.
double leastItemHeight(int screenHeight);

// The slots' font on that screen. It starts from `scaled` (the board's, enlarged with the
// board) and grows until its own size (its em) is a fortieth of the screen's height; then it
// gives back what the widest item needs to fit its slot (`fits`), never below a line of a
// fortieth of the screen's height, ascent and descent.
QFont itemFont(const QFont &scaled, int screenHeight,
               const std::function<bool(const QFont &)> &fits);

} // namespace ClassroomLayout
