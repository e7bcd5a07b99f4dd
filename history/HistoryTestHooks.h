#pragma once

#include "history/HistoryTypes.h"

#include <chrono>

// What only the tests ask of the history: the program never reads it whole, never shortens the
// wait and never lets go of the file while it runs. No folder of the program includes this.
namespace History {

// Every quiz kept, oldest first, at once: for a history known to be small.
Result everything(QList<QuizRecord> &out);

// How long a call waits for another copy of the program that is writing (1 s; tests shorten
// it).
void setWait(std::chrono::milliseconds wait);

// Lets go of the file; the next call opens it afresh and checks it again, as a new run would.
void close();

} // namespace History
