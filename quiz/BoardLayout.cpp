#include "quiz/BoardLayout.h"

#include <QtGlobal>

QRect BoardLayout::slot(int k) const
{
    return {QPoint(firstSlot.x() + slotStep.width() * (k % columns),
                   firstSlot.y() + slotStep.height() * (k / columns)),
            slotSize};
}

const BoardLayout BoardLayout::OldTestament{
    {8220, 5724},
    39,
    5,
    {1452, 372},
    {252, 972},
    {1560, 480},
    {1896, 108, 4356, 384},
    {2004, 480, 4140, 276},
    {852, 5052, 1332, 252},
    {732, 5292, 1572, 252},
    {5652, 5052, 2292, 252},
    {6372, 5292, 852, 252},
    {2712, 5052, 792, 372},
    {3672, 5052, 792, 372},
    {4632, 5052, 792, 372},
    {6972, 4452, 492, 492},
    QT_TRANSLATE_NOOP("Board", "Old Testament Bible Books"),
};

const BoardLayout BoardLayout::Shared{
    {7692, 6060},
    27,
    4,
    {1572, 372},
    {348, 1032},
    {1800, 600},
    {1680, 108, 4476, 384},
    {1836, 480, 4140, 276},
    {468, 5352, 1332, 252},
    {348, 5592, 1572, 252},
    {5388, 5352, 2052, 252},
    {6048, 5592, 852, 252},
    {2448, 5352, 792, 372},
    {3408, 5352, 792, 372},
    {4368, 5352, 792, 372},
    {6288, 4632, 492, 492},
    QT_TRANSLATE_NOOP("Board", "New Testament Bible Books"),
};

namespace {

// Positions stay on the 12-twip grid the two topic boards are drawn on.
int onGrid(int twips)
{
    return twips / 12 * 12;
}

QRect moved(const QRect &r, int dx, int dy)
{
    return r.translated(dx, dy);
}

} // namespace

int BoardLayout::columnsFor(int count)
{
    return qBound(1, count, MaxSlots) <= MaxNarrowList ? ListColumns : WideListColumns;
}

BoardLayout BoardLayout::forItems(int count, int slotWidth)
{
    const BoardLayout &ot = OldTestament;
    const int n = qBound(1, count, MaxSlots);
    const int columns = columnsFor(n);
    const int rows = (n + columns - 1) / columns;
    const int usedColumns = qMin(n, columns);

    BoardLayout layout = ot;
    if (slotWidth > ot.slotSize.width()) {
        layout.slotStep.rwidth() += slotWidth - ot.slotSize.width();
        layout.slotSize.setWidth(slotWidth);
    }
    const auto gridWidth = [&layout](int across) {
        return (across - 1) * layout.slotStep.width() + layout.slotSize.width();
    };
    layout.slotCount = n;
    layout.columns = columns;
    layout.designTitle = "";
    // As wide as frmOT, so that its row of controls fits, or as the full grid with frmOT's
    // margin on each side; a short list's one row is centred in it.
    const int width = qMax(ot.client.width(), gridWidth(columns) + 2 * ot.firstSlot.x());
    layout.firstSlot = {onGrid((width - gridWidth(usedColumns)) / 2), ot.firstSlot.y()};
    const int slotsBottom =
        ot.firstSlot.y() + (rows - 1) * ot.slotStep.height() + ot.slotSize.height();

    // frmOT's controls keep their places relative to one another and to the grid's foot,
    // centred across the wider window.
    const int dx = onGrid((width - ot.client.width()) / 2);
    const int otSlotsBottom = ot.slot(ot.slotCount - 1).bottom() + 1;
    int dy = slotsBottom - otSlotsBottom;
    QRect face = moved(ot.face, dx, dy);
    // The faces sit in the room the last row leaves at its end; when a slot is there they
    // go below the grid, and the controls below them.
    for (int k = 0; k < n; ++k) {
        if (layout.slot(k).intersects(face)) {
            const int faceGap = ot.slotStep.height() - ot.slotSize.height();
            dy += slotsBottom + faceGap - face.top();
            face = moved(ot.face, dx, dy);
            break;
        }
    }
    layout.face = face;
    for (QRect BoardLayout::*control :
         {&BoardLayout::score, &BoardLayout::time, &BoardLayout::num, &BoardLayout::pcent,
          &BoardLayout::learn, &BoardLayout::start, &BoardLayout::done})
        layout.*control = moved(ot.*control, dx, dy);
    layout.title = moved(ot.title, dx, 0);
    layout.instruct = moved(ot.instruct, dx, 0);
    layout.client = {width, ot.client.height() + dy};
    return layout;
}
