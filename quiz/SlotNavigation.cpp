#include "quiz/SlotNavigation.h"

#include "platform/Services.h"
#include "quiz/ListSlot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Arrows with Shift, Ctrl or Alt keep their usual meaning; the keypad's arrows count as plain.
bool isPlainArrow(const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Letters with Ctrl, Alt or Meta are shortcuts, not a search.
bool mayType(const QKeyEvent &key)
{
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

SlotNavigation::SlotNavigation(QWidget *board, const QVector<QPushButton *> &slots, int columns)
    : QObject(board), m_board(board), m_slots(slots), m_columns(columns)
{
    for (QAbstractButton *button : m_board->findChildren<QAbstractButton *>())
        button->installEventFilter(this);
    // A letter that no control of the board takes reaches the window itself: typed on a slot,
    // on Quiz or Exit alike, it searches the slots.
    m_board->installEventFilter(this);
}

bool SlotNavigation::canTakeFocus(int slot) const
{
    return m_slots[slot]->isEnabled() && m_slots[slot]->isVisibleTo(m_board);
}

bool SlotNavigation::searching() const
{
    if (m_typed.isEmpty() || !m_lastTyped)
        return false;
    const double now = services().quizClock();
    return now >= *m_lastTyped && now - *m_lastTyped <= TypeAheadPause;
}

void SlotNavigation::endSearch()
{
    m_typed.clear();
    m_lastTyped.reset();
}

bool SlotNavigation::searchKeys(const QKeyEvent &key)
{
    if (!mayType(key))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The click itself is the window's or the button's; the next letter starts afresh
        // however soon it comes.
        endSearch();
        return false;
    case Qt::Key_Escape:
        if (!searching())
            return false;
        endSearch();
        return true;
    case Qt::Key_Space:
        if (!searching())
            return false;
        // A blank between words: the search goes on, its pause counted from now.
        if (key.type() == QEvent::KeyPress)
            m_lastTyped = services().quizClock();
        return true;
    default:
        return false;
    }
}

void SlotNavigation::paintWithMark(QPushButton *slot, QPaintEvent *event)
{
    // The slot draws itself as ever, but for a list's item too long for one line; the mark
    // goes over its edge.
    if (!ListSlot::paint(slot))
        static_cast<QObject *>(slot)->event(event);
    QStyleOptionButton option;
    option.initFrom(slot);
    if (!(option.state & QStyle::State_HasFocus) ||
        !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    QPainter painter(slot);
    const int w = FocusMarkWidth;
    const QRect r = slot->rect();
    const QColor colour = focusMarkColour();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
}

bool SlotNavigation::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        searchKeys(*static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_board) {
        if (type == QEvent::KeyPress && typeAhead(*static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
    auto *button = qobject_cast<QPushButton *>(watched);
    const int slot = int(m_slots.indexOf(button));
    if (slot < 0)
        return QObject::eventFilter(watched, event);
    switch (type) {
    case QEvent::Paint:
        paintWithMark(button, static_cast<QPaintEvent *>(event));
        return true;
    case QEvent::FocusIn:
        m_focusedSlot = slot;
        break;
    case QEvent::FocusOut:
        // A slot that loses the focus because it was switched off still counts as focused
        // until the change has been handled.
        if (button->isEnabled())
            m_focusedSlot = -1;
        break;
    case QEvent::EnabledChange:
        keepFocusAmongSlots(slot);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!isPlainArrow(*key))
            break;
        const int to = slotAfterArrow(slot, key->key(), int(m_slots.size()), m_columns,
                                      [this](int i) { return canTakeFocus(i); });
        if (to >= 0)
            moveFocusByKeyboard(to);
        // An arrow that leads nowhere keeps the focus in the grid rather than leaving it.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool SlotNavigation::typeAhead(const QKeyEvent &key)
{
    if (!mayType(key))
        return false;
    const QString typed = searchKey(key.text());
    if (typed.isEmpty())
        return false;
    const double now = services().quizClock();
    if (!m_lastTyped || now - *m_lastTyped > TypeAheadPause || now < *m_lastTyped)
        m_typed.clear();
    m_lastTyped = now;
    m_typed += typed;

    QStringList captions;
    captions.reserve(m_slots.size());
    for (const QPushButton *slot : std::as_const(m_slots))
        captions.append(slot->text());
    const int from = int(m_slots.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
    const int to =
        slotForTypedText(captions, from, m_typed, [this](int i) { return canTakeFocus(i); });
    // A search that fits nothing leaves the focus where it is.
    if (to >= 0 && to != from)
        moveFocusByKeyboard(to);
    return true;
}

void SlotNavigation::moveFocusByKeyboard(int slot)
{
    // Moved by a key, so the focus is shown where it went, mark and all, even when the quiz
    // was started with the mouse.
    m_board->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    m_slots[slot]->setFocus(Qt::TabFocusReason);
    m_slots[slot]->update();
}

void SlotNavigation::keepFocusAmongSlots(int blanked)
{
    if (blanked != m_focusedSlot || m_slots[blanked]->isEnabled())
        return;
    m_focusedSlot = -1;
    // A found slot is switched off while it has the focus, and the focus passes to the next
    // control in the tab order; past the last slot that would be Stop, which one more Enter
    // would press. It goes to the next slot still open instead, or the one before.
    if (m_slots.contains(qobject_cast<QPushButton *>(QApplication::focusWidget())))
        return;
    const auto open = [this](int i) { return canTakeFocus(i); };
    int to = slotAfterArrow(blanked, Qt::Key_Right, int(m_slots.size()), m_columns, open);
    if (to < 0)
        to = slotAfterArrow(blanked, Qt::Key_Left, int(m_slots.size()), m_columns, open);
    if (to >= 0)
        m_slots[to]->setFocus(Qt::TabFocusReason);
}

int slotAfterArrow(int from, int key, int count, int columns,
                   const std::function<bool(int)> &canTakeFocus)
{
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -columns;
        break;
    case Qt::Key_Down:
        step = columns;
        break;
    default:
        return -1;
    }
    if (step == 0 || from < 0 || from >= count)
        return -1;
    for (int i = from + step; i >= 0 && i < count; i += step) {
        if (canTakeFocus(i))
            return i;
    }
    return -1;
}

QString searchKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber())
            key.append(c);
    }
    return key.toCaseFolded();
}

int slotForTypedText(const QStringList &captions, int from, const QString &typed,
                     const std::function<bool(int)> &canTakeFocus)
{
    const auto count = int(captions.size());
    if (typed.isEmpty() || count == 0)
        return -1;
    const bool oneLetterAgain =
        std::all_of(typed.begin(), typed.end(), [&](QChar c) { return c == typed.front(); });
    const QString wanted = oneLetterAgain ? typed.left(1) : typed;
    // One letter moves on; a longer search keeps the slot it found while that still fits.
    const int first = oneLetterAgain ? from + 1 : qMax(from, 0);
    for (int k = 0; k < count; ++k) {
        const int i = ((first + k) % count + count) % count;
        if (canTakeFocus(i) && searchKey(captions[i]).startsWith(wanted))
            return i;
    }
    return -1;
}
