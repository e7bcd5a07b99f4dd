#include "quiz/BoardLayout.h"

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
