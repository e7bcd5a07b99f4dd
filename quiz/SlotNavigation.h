#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

#include <QColor>

class QKeyEvent;
class QPaintEvent;
class QPushButton;
class QWidget;

// Keyboard play on a board's grid: the arrow keys walk the slots, typing the first letters of
// an item anywhere on the board moves the focus to the slot that shows it, and a found slot that
// is switched off while it has the focus hands the focus to a slot still open rather than to the
// buttons below the grid. While a search is under way the keys serve it: Space is part of the
// name being typed ("1 c", "song of") and clicks nothing, Enter clicks the slot found and ends
// the search at once, Esc drops the search. The slot the keyboard moved to wears a mark thick
// and dark enough to be seen from the back of a classroom.
class SlotNavigation : public QObject
{
    Q_OBJECT
public:
    // Every button already on `board` (the slots, Learn, Quiz, Exit) follows these keys.
    SlotNavigation(QWidget *board, const QVector<QPushButton *> &slots, int columns);

    // Letters typed closer together than this (in seconds of the quiz clock) make one search;
    // after a longer pause the next letter starts a new one.
    static constexpr double TypeAheadPause = 1.0;

    // The mark of the slot with the keyboard focus: a frame this many pixels thick just inside
    // the slot's edge, in this colour (dark blue, far from the grey of the slot and the board).
    static constexpr int FocusMarkWidth = 3;
    static QColor focusMarkColour() { return QColor(0x00, 0x00, 0x8b); }

    // Whether letters typed now still add to the search begun before.
    bool searching() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool canTakeFocus(int slot) const;
    void keepFocusAmongSlots(int blanked);
    void moveFocusByKeyboard(int slot);
    bool typeAhead(const QKeyEvent &key);
    // Keys that mean something else while a search is under way; true when the key is used up.
    bool searchKeys(const QKeyEvent &key);
    void endSearch();
    void paintWithMark(QPushButton *slot, QPaintEvent *event);

    QWidget *m_board;
    QVector<QPushButton *> m_slots;
    int m_columns;
    int m_focusedSlot = -1; // the slot that has or last lost the focus to being switched off
    QString m_typed;        // the search so far, as searchKey gives it
    std::optional<double> m_lastTyped;
};

// The slot an arrow key moves the focus to from slot `from` (0-based, in reading order on a grid
// of `columns`): Left and Right go to the previous and next slot in reading order, across the
// ends of rows, Up and Down to the nearest slot above or below in the same column. Slots that
// cannot take the focus are passed over. -1 when there is none that way, or for another key.
int slotAfterArrow(int from, int key, int count, int columns,
                   const std::function<bool(int)> &canTakeFocus);

// A text as type-ahead compares it: case and accents folded away, and everything but letters
// and digits dropped, so that "1 Kings" is found by typing 1k and a name with an accent by
// typing it without.
QString searchKey(const QString &text);

// The slot a type-ahead search moves the focus to from slot `from` (-1 for none), with `typed`
// the search so far as searchKey gives it and `captions` what the slots show. A search of one
// letter, or of one letter typed again and again, goes on to the next slot after `from` that
// starts with it, round past the last; a longer search may stay on `from` while it still fits.
// Slots that cannot take the focus are passed over. -1 when no slot fits.
int slotForTypedText(const QStringList &captions, int from, const QString &typed,
                     const std::function<bool(int)> &canTakeFocus);
