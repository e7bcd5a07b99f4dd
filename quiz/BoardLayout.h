#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a board puts its slots and controls (twips, inside the client area). The two boards
// differ in these tables alone; everything else they share.
struct BoardLayout
{
    QSize client;
    int slotCount;
    int columns;
    QSize slotSize;
    QPoint firstSlot;
    QSize slotStep;
    QRect title;
    QRect instruct;
    QRect score;
    QRect time;
    QRect num;
    QRect pcent;
    QRect learn;
    QRect start;
    QRect done;
    QRect face;
    const char *designTitle;

    // Slot k (from 0) in reading order: left to right, then top to bottom.
    QRect slot(int k) const;

    static const BoardLayout OldTestament; // frmOT: 39 slots in 5 columns
    static const BoardLayout Shared;       // frmNT: 27 slots in 4 columns

    // The board of a list of `count` items (clamped to 1..MaxSlots): frmOT's slots, spacing
    // and controls, in five columns up to frmOT's 39 items and six beyond, as many rows as the
    // items fill, the grid and the controls centred in the window. Its title is the list's.
    // Its slots are `slotWidth` twips wide when given (a list's long items widen them), frmOT's
    // otherwise, with frmOT's spacing between them.
    static BoardLayout forItems(int count, int slotWidth = 0);
    static int columnsFor(int count);
    static constexpr int ListColumns = 5;
    static constexpr int WideListColumns = 6;
    static constexpr int MaxNarrowList = 39;
    static constexpr int MaxSlots = 66;
};
