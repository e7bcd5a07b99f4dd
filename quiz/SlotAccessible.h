#pragma once

class QPushButton;

// What a screen reader learns about a board's slots. A slot's name is its caption, or its place
// when it is blank, so it is never a nameless button.
namespace SlotAccessible {

// Gives `slot` (numbered from 1) its interface. Call it before the slot is first asked about:
// an object keeps the accessible interface it was first given.
void markSlot(QPushButton *slot, int number);

} // namespace SlotAccessible
