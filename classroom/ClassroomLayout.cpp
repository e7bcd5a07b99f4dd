#include "classroom/ClassroomLayout.h"

#include "base/Rounding.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace ClassroomLayout {

Placement place(QSize clientTwips, QSize screen, double twipsPerPixel)
{
    Placement placement;
    if (clientTwips.isEmpty() || screen.isEmpty() || !(twipsPerPixel > 0))
        return placement;
    const double width = clientTwips.width() / twipsPerPixel;
    const double height = clientTwips.height() / twipsPerPixel;
    placement.scale = std::min(screen.width() / width, screen.height() / height);
    const QSize board(std::min(screen.width(), int(roundHalfEven(width * placement.scale))),
                      std::min(screen.height(), int(roundHalfEven(height * placement.scale))));
    placement.board =
        QRect(QPoint((screen.width() - board.width()) / 2, (screen.height() - board.height()) / 2),
              board);
    return placement;
}

double leastItemHeight(int screenHeight)
{
    return screenHeight / 40.0;
}

QFont itemFont(const QFont &scaled, int screenHeight,
               const std::function<bool(const QFont &)> &fits)
{
    const double least = leastItemHeight(screenHeight);
    QFont font = scaled;
    // Sizes come in whole pixels, and a line does not grow exactly with its font: a few steps
    // settle each bound.
    for (int step = 0; step < 8 && QFontInfo(font).pixelSize() < least; ++step) {
        const double size = QFontInfo(font).pixelSize();
        font.setPointSizeF(font.pointSizeF() * std::max(size > 0 ? least / size : 1.1, 1.01));
    }
    for (int step = 0; step < 8 && QFontMetricsF(font).height() < least; ++step) {
        const double height = QFontMetricsF(font).height();
        font.setPointSizeF(font.pointSizeF() * std::max(height > 0 ? least / height : 1.1, 1.01));
    }
    // A slot too narrow for its item at that size: smaller, a percent at a time, while a line
    // stays tall enough.
    for (int step = 0; step < 30 && !fits(font); ++step) {
        QFont smaller = font;
        smaller.setPointSizeF(font.pointSizeF() * 0.99);
        if (QFontMetricsF(smaller).height() < least)
            break;
        font = smaller;
    }
    return font;
}

} // namespace ClassroomLayout
