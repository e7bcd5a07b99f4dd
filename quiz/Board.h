#pragma once

#include "platform/Form.h"

#include <QRect>
#include <QVector>

#include <functional>

class Label;
class QLabel;
class QPushButton;
class Timer;

// Where a board puts its slots and controls (twips, inside the client area).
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
};

// A quiz board: one slot button per item, Learn, Quiz and Exit, the status lines, the two faces
// and the 500 ms timer. The two boards differ only in their grid and in how they pick their
// topic; the engine in Game works on either through the controls named here.
class Board : public Form
{
    Q_OBJECT
public:
    ~Board() override;

    QVector<QPushButton *> cb;
    Label *lblTitle = nullptr;
    Label *lblInstruct = nullptr;
    Label *lblScore = nullptr;
    Label *lblTime = nullptr;
    Label *lblNum = nullptr;
    Label *lblPcent = nullptr;
    QPushButton *cmdLearn = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdDone = nullptr;
    QLabel *picRight = nullptr;
    QLabel *picWrong = nullptr;
    Timer *Timer1 = nullptr;

    void cmdLearn_Click();
    void cmdDone_Click();
    void cmdStart_Click();
    void cb_Click(int index);
    void Timer1_Timer();
    void LabelRandom();

protected:
    Board(QWidget *owner, const BoardLayout &layout);

    // Keyboard play: the arrow keys walk the grid of slots, and Enter presses the focused
    // button as Space does.
    bool eventFilter(QObject *watched, QEvent *event) override;

    void Form_Load() override;
    void Form_Unload() override;
    void Form_Terminate();

    // Fills the item table for the topic and sets the title and instruction.
    virtual void loadTopic() = 0;
    // Puts back the topic's instruction when Learn mode ends.
    virtual void restoreInstruction() = 0;

private:
    void keepFocusAmongSlots(int blanked);

    int m_columns = 1;
    int m_focusedSlot = -1; // the slot that has or last lost the focus to being switched off
};

// The slot an arrow key moves the focus to from slot `from` (0-based, in reading order on a grid
// of `columns`): Left and Right go to the previous and next slot in reading order, across the
// ends of rows, Up and Down to the nearest slot above or below in the same column. Slots that
// cannot take the focus are passed over. -1 when there is none that way, or for another key.
int slotAfterArrow(int from, int key, int count, int columns,
                   const std::function<bool(int)> &canTakeFocus);

// The board of the Old Testament books: 39 slots.
class frmOT : public Board
{
    Q_OBJECT
public:
    explicit frmOT(QWidget *owner = nullptr);
    void Init_OT_Books();

protected:
    void loadTopic() override;
    void restoreInstruction() override;
};

// The board of the other five topics: 27 slots, the topic chosen by gTopic.
class frmNT : public Board
{
    Q_OBJECT
public:
    explicit frmNT(QWidget *owner = nullptr);
    void Init_NT_Books();
    void Init_NT_Events();
    void Init_NT_Christ();
    void Init_OT_People();
    void Init_OT_Events();

protected:
    void loadTopic() override;
    void restoreInstruction() override;
};
