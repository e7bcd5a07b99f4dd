#pragma once

#include "base/FinishedRound.h"
#include "lists/OwnList.h"
#include "quiz/Catalogue.h"
#include "quiz/SectionBoard.h"

class Board;
class QWidget;

// Playing a topic or a list: the one way the main window and the lists window open a board, and
// what a finished round then leads to.
namespace Play {

// Opens the topic's board modally over `owner` and returns when it closes.
void topic(QWidget *owner, Catalogue::TopicId id);

// Opens the list's board modally over `owner` and returns when it closes, its best score kept
// under the list's identifier and its quizzes kept in the history under it. A list that is not
// one this program could have kept (an identifier of another shape, too few or too many items)
// opens nothing.
void list(QWidget *owner, const OwnList &list);

// Opens the board of a section of a topic or list modally over `owner`, its best kept and its
// quizzes recorded under the section's key (see Sections), apart from the whole topic's. A
// section whose key is not of a section of a topic or list, or of no items, opens nothing.
void section(QWidget *owner, const SectionItems &section, int pointsPerItem);

// Makes `board`'s finished rounds lead to finish().
void attach(Board &board);

// What a finished round leads to, in this order: its best kept, before the results window shows
// anything, so that nothing that then happens to the window (the display going away, a request
// to end) can lose it; the quiz recorded in the history; the results shown over `board`.
void finish(Board &board, const FinishedRound &round);

} // namespace Play
