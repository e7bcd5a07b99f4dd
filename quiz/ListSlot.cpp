/*
 * Fits a list item's caption into a slot button and sizes a list board's slots around their items.
 * caption tries one line, then two wrapped lines, shrinking to FloorPoints. paint, hooked in by
 * the event filter that make installs, draws that result. slotWidthFor widens a trial slot until
 * every item fits comfortably.
 */
#include "quiz/ListSlot.h"

#include "kit/Fonts.h"
#include "kit/Units.h"
#include "quiz/BoardLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <memory>

namespace ListSlot {

namespace {

// A board a 1024-pixel-wide screen holds with its frame: 1000 pixels inside.
constexpr int WidestBoard = 15000;

// Trial, measuring and real slots all use this font, so measurements match what the board draws.
QFont slotFont()
{
    return Fonts::font("MS Sans Serif", 7.8, true);
}

// `text` broken into lines no wider than `width`: at blanks where it can be, inside a word
// where a word alone is wider.
QStringList wrapped(const QString &text, const QFontMetricsF &metrics, double width)
{
    // Greedy fill: a word joins the current line while the result fits; otherwise the line closes
    // and the word starts anew, split by character when it alone overflows.
    QStringList lines;
    QString line;
    const auto fitsOn = [&](const QString &s) { return metrics.horizontalAdvance(s) <= width; };
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (fitsOn(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        for (const QChar c : word) {
            // The emptiness test keeps one character per line at least, so no empty line is
            // emitted even when a character is wider than width.
            if (!line.isEmpty() && !fitsOn(line + c)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Draws a slot made for showing an item, as the board's slots are drawn.
class FittedCaption : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true from paint suppresses the button's own drawing; false lets it draw the
        // one-line caption.
        if (event->type() == QEvent::Paint)
            return paint(static_cast<QPushButton *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Caption caption(const QString &text, const QFont &font, QSize room)
{
    const QFontMetricsF full(font);
    if (full.horizontalAdvance(text) <= room.width())
        return {font, {text}, true};
    // Two lines, a half point smaller each time down to the floor.
    QFont smaller = font;
    // Example: from 7.8 points the loop tries 7.8, 7.3, 6.8, 6.3, 5.8, then 5.3 clamped to 5.5,
    // after which points is at or below the floor and the loop ends.
    for (double points = font.pointSizeF();; points -= 0.5) {
        smaller.setPointSizeF(std::max(points, FloorPoints));
        const QFontMetricsF metrics(smaller);
        const QStringList lines = wrapped(text, metrics, room.width());
        // Both tests must pass: no more than two wrapped lines, and two line heights within the
        // room with half a pixel of slack.
        if (lines.size() <= 2 && 2 * metrics.height() <= room.height() + 0.5)
            return {smaller, lines, true};
        if (points <= FloorPoints)
            break;
    }
    smaller.setPointSizeF(FloorPoints);
    // Nothing fitted even at the floor: the first two lines at FloorPoints are kept, and whole is
    // false since the rest goes undrawn.
    return {smaller, wrapped(text, QFontMetricsF(smaller), room.width()).mid(0, 2), false};
}

QSize roomOf(const QPushButton *slot)
{
    QStyleOptionButton option;
    option.initFrom(slot);
    option.features = QStyleOptionButton::None;
    const QRect contents =
        slot->style()->subElementRect(QStyle::SE_PushButtonContents, &option, slot);
    // Less the margin the focus frame keeps.
    const int margin = slot->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, slot);
    return {contents.width() - margin, contents.height()};
}

QSize roomFor(QSize slotPixels)
{
    const std::unique_ptr<QPushButton> slot(new QPushButton);
    slot->setFont(slotFont());
    slot->setFixedSize(slotPixels);
    return roomOf(slot.get());
}

bool paint(QPushButton *slot)
{
    const QString text = slot->text();
    const QSize room = roomOf(slot);
    if (text.isEmpty() || QFontMetricsF(slot->font()).horizontalAdvance(text) <= room.width())
        return false;
    const Caption shown = caption(text, slot->font(), room);
    QStyleOptionButton option;
    option.initFrom(slot);
    option.features = QStyleOptionButton::None;
    if (slot->isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    QPainter painter(slot);
    slot->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, slot);
    const QRect contents =
        slot->style()->subElementRect(QStyle::SE_PushButtonContents, &option, slot);
    painter.setFont(shown.font);
    painter.setPen(slot->palette().color(slot->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter, shown.lines.join(u'\n'));
    return true;
}

int widestSlot(int columns)
{
    const BoardLayout &ot = BoardLayout::OldTestament;
    const int gap = ot.slotStep.width() - ot.slotSize.width();
    // The board's width less the outer margins on both sides and the gaps between columns, shared
    // equally, then rounded down to the 12-twip grid.
    const int width = (WidestBoard - 2 * ot.firstSlot.x() - (columns - 1) * gap) / columns;
    return width / 12 * 12;
}

int slotWidthFor(const QStringList &items, int columns)
{
    const BoardLayout &ot = BoardLayout::OldTestament;
    const int widest = std::max(ot.slotSize.width(), widestSlot(columns));
    const QFont font = slotFont();
    // Measured at the screen's size in pixels, which a board of any scale keeps in proportion.
    for (int width = ot.slotSize.width(); width < widest; width += 60) {
        const QSize room = roomFor(Units::toPixels(QSize(width, ot.slotSize.height())));
        const bool comfortable = std::all_of(items.begin(), items.end(), [&](const QString &item) {
            const Caption shown = caption(item, font, room);
            return shown.whole && shown.font.pointSizeF() >= ComfortPoints - 0.01;
        });
        if (comfortable)
            return width;
    }
    return widest;
}

QPushButton *make(QWidget *parent)
{
    auto *slot = new QPushButton(parent);
    slot->setFont(slotFont());
    slot->setAutoDefault(false);
    const BoardLayout &ot = BoardLayout::OldTestament;
    slot->setFixedSize(
        Units::toPixels(QSize(widestSlot(BoardLayout::WideListColumns), ot.slotSize.height())));
    // The filter is the slot's child, so it is deleted with the slot.
    slot->installEventFilter(new FittedCaption(slot));
    return slot;
}

bool fits(const QString &text)
{
    // Measured once, on a slot that is then let go of: the style and the font stay for the run.
    static const QSize room = [] {
        // make(nullptr) gives a parentless slot, freed by unique_ptr once its room is read.
        const std::unique_ptr<QPushButton> slot(make(nullptr));
        return roomOf(slot.get());
    }();
    return caption(text, slotFont(), room).whole;
}

} // namespace ListSlot
