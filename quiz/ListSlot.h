#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

// An item of a list as a board shows it. An item of up to 40 characters is shown whole: on one
// line in the slots' font when it fits, else on two lines, in the slots' font or smaller down to
// a floor; and a list's board widens its slots (as far as a 1024 × 768 screen allows) until each
// of its items fits on two lines without going below a size read from the back of a room.
namespace ListSlot {

// The smallest size a caption is drawn at, and the smallest a list's board is content with
// before it widens its slots instead (points).
inline constexpr double FloorPoints = 5.5;
inline constexpr double ComfortPoints = 7.0;

// A slot's caption as it is drawn: its font and one or two lines.
struct Caption
{
    QFont font;
    QStringList lines;
    bool whole = true; // false only when even the floor size cannot show it all
};

// How `text` is drawn in a slot's contents of `room` pixels, the slot's font `font`.
Caption caption(const QString &text, const QFont &font, QSize room);

// The contents of a slot button of `slot` pixels: what its caption may fill.
QSize roomOf(const QPushButton *slot);
QSize roomFor(QSize slotPixels);

// Draws `slot` with its caption fitted when its caption needs more than one line; false, with
// nothing drawn, when the slot's own drawing shows it whole.
bool paint(QPushButton *slot);

// The width in twips of the slots of a list of these items: the topic board's slot, or wider,
// in steps of the board's 12-twip grid, until every item fits at ComfortPoints or more, and never
// wider than a board of `columns` columns that fits a 1024-pixel-wide screen.
int slotWidthFor(const QStringList &items, int columns);
int widestSlot(int columns);

// A button made as a board's slot is, for showing an item as the learner will see it: as wide
// as the widest slot a list's board gives.
QPushButton *make(QWidget *parent);

// Whether `text` is shown whole on the widest slot a list's board gives.
bool fits(const QString &text);

} // namespace ListSlot
