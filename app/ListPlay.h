#pragma once

#include "lists/OwnList.h"

class QWidget;

// Plays a list of one's own on a board, as a topic button plays a topic.
namespace ListPlay {
void play(QWidget *owner, const OwnList &list);
}
