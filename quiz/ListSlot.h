#pragma once

#include <QString>

class QPushButton;
class QWidget;

// An item of a list as a board will show it: on a slot of the narrower board's size, in the
// slots' font.
namespace ListSlot {

// A button made as a board's slot is, for showing an item as the learner will see it.
QPushButton *make(QWidget *parent);

// Whether `text` fits on a slot in one line.
bool fits(const QString &text);

} // namespace ListSlot
