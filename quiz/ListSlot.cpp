#include "quiz/ListSlot.h"

#include "kit/Fonts.h"
#include "kit/Units.h"
#include "quiz/BoardLayout.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <memory>

namespace ListSlot {

namespace {

QSize slotSize()
{
    // A list's board may take either board's slots: the narrower one decides what fits.
    return {
        std::min(BoardLayout::OldTestament.slotSize.width(), BoardLayout::Shared.slotSize.width()),
        BoardLayout::OldTestament.slotSize.height()};
}

// The width a slot gives its text: its contents as the style draws them, less the margin of
// the focus frame.
int room(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return contents.width() -
           button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

} // namespace

QPushButton *make(QWidget *parent)
{
    auto *slot = new QPushButton(parent);
    slot->setFont(Fonts::font("MS Sans Serif", 7.8, true));
    slot->setAutoDefault(false);
    slot->setFixedSize(Units::toPixels(slotSize()));
    return slot;
}

bool fits(const QString &text)
{
    // Measured once, on a slot that is then let go of: the style and the font stay for the run.
    static const int width = [] {
        const std::unique_ptr<QPushButton> slot(make(nullptr));
        return room(slot.get());
    }();
    static const QFont font = Fonts::font("MS Sans Serif", 7.8, true);
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace ListSlot
