#pragma once

class QLabel;
class QPushButton;
class QString;

// What a screen reader learns about a board's slots. A slot's name is its caption, or its place
// when it is blank, so it is never a nameless button.
namespace SlotAccessible {

// Gives `slot` (numbered from 1) its interface. Call it before the slot is first asked about:
// an object keeps the accessible interface it was first given.
void markSlot(QPushButton *slot, int number);

// Makes `label` a line that is never drawn and tells a screen reader what it says the moment
// it says it: a notification, which the reader speaks as it appears (Orca speaks a
// notification when it is shown, and passes over a label that only changes its text). Call it
// before the label is first asked about.
void markSpokenLine(QLabel *label);

// Puts `text` on the spoken line and has it read out now, the same words again as well.
void speak(QLabel *line, const QString &text);

} // namespace SlotAccessible
