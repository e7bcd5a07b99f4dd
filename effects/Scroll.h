#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

class Label;

// Captions that slide into place on the results window.
namespace Scroll {

// Where a slide comes from.
enum Direction : qint16
{
    FromLeft = 1,
    FromRight = 2,
    FromTop = 3,
    FromBottom = 4,
};

// Gives the label the caption " text " and the colour, puts it at targetTop and slides it in
// from one edge of its window by `step` twips at a time, yielding to the event loop between
// steps. Sideways slides stop once the label's middle reaches the window's middle; vertical
// ones once the top reaches targetTop. The last step may pass the target: the label is left
// where that step put it. An unknown direction or a step below 1 moves nothing. Stops without
// touching the label if it, or its window, goes while the slide yields.
void ScrollLabel(Label *label, const QString &text, quint32 colour, qint16 targetTop,
                 qint16 direction, qint16 step);

// The same, with the outer size of the label's window given in twips.
void ScrollLabel(Label *label, const QString &text, quint32 colour, qint16 targetTop,
                 qint16 direction, qint16 step, QSize parentOuterTwips);

} // namespace Scroll
