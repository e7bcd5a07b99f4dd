/*
 * Tries each blank as a break and keeps the one whose wider half is narrowest; that break is used
 * only if this half fits in room.
 */
#include "kit/Wrap.h"

QString wrapToTwoLines(const QString &caption, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(caption) <= room)
        return caption;
    QString best = caption;
    int narrowest = metrics.horizontalAdvance(caption);
    // A blank at index 0 is skipped, since it would leave an empty first line.
    for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at > 0;
         at = caption.indexOf(QLatin1Char(' '), at + 1)) {
        const int wider = std::max(metrics.horizontalAdvance(caption.left(at)),
                                   metrics.horizontalAdvance(caption.mid(at + 1)));
        if (wider < narrowest) {
            narrowest = wider;
            best = caption.left(at) + QLatin1Char('\n') + caption.mid(at + 1);
        }
    }
    return narrowest <= room ? best : caption;
}
