#pragma once

#include "history/HistoryTypes.h"

#include <chrono>

// The record of every finished quiz, kept in $XDG_DATA_HOME/Quorvane/history.sqlite. The
// database lives in a module loaded the first time it is wanted, so starting the program maps
// nothing of Qt SQL. Every call comes back within its wait, whatever is in the file's place:
// the history never holds up a quiz, and a failure is returned, never passed off as done.
namespace History {

// Keeps one finished quiz. Waits at most the record wait for another copy of the program.
Outcome record(const QuizRecord &quiz);

// What the Progress window shows, one entry for each topic key asked for, in that order.
Outcome progress(const QStringList &topics, QList<TopicProgress> &out);

// Every quiz kept, oldest first, with its wrong clicks.
Outcome everything(QList<QuizRecord> &out);

// Forgets every quiz kept; the file stays, empty.
Outcome clear();

// Where the history lives: $XDG_DATA_HOME/Quorvane/history.sqlite.
QString filePath();

// The reason in a few plain words, to follow "could not be read: " and the like.
QString failureText(Failure why);

// How long a call waits for another copy of the program that is writing (1 s; tests shorten
// it).
void setWait(std::chrono::milliseconds wait);

} // namespace History
