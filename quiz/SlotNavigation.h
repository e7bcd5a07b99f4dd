#pragma once

#include <QObject>
#include <QVector>

#include <functional>

class QPushButton;
class QWidget;

// Keyboard play on a board's grid: the arrow keys walk the slots, and a found slot that is
// switched off while it has the focus hands the focus to a slot still open rather than to the
// buttons below the grid.
class SlotNavigation : public QObject
{
    Q_OBJECT
public:
    SlotNavigation(QWidget *board, const QVector<QPushButton *> &slots, int columns);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool canTakeFocus(int slot) const;
    void keepFocusAmongSlots(int blanked);

    QWidget *m_board;
    QVector<QPushButton *> m_slots;
    int m_columns;
    int m_focusedSlot = -1; // the slot that has or last lost the focus to being switched off
};

// The slot an arrow key moves the focus to from slot `from` (0-based, in reading order on a grid
// of `columns`): Left and Right go to the previous and next slot in reading order, across the
// ends of rows, Up and Down to the nearest slot above or below in the same column. Slots that
// cannot take the focus are passed over. -1 when there is none that way, or for another key.
int slotAfterArrow(int from, int key, int count, int columns,
                   const std::function<bool(int)> &canTakeFocus);
