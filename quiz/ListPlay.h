#pragma once

#include "lists/OwnList.h"

class QWidget;

// Playing a list a teacher wrote, as a topic button plays a topic.
namespace ListPlay {

// Opens the list's board modally over `owner` and returns when it closes: Learn, Quiz, the
// clock and score, the results window, the best score kept under the list's identifier and the
// quiz kept in the history under it. A list that is not one this program could have kept (an
// identifier of another shape, too few or too many items) opens nothing.
void play(QWidget *owner, const OwnList &list);

} // namespace ListPlay
