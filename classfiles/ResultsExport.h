#pragma once

#include "classfiles/ResultsFile.h"
#include "history/HistoryTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

// Writing a learner's results file: what Class Progress would show of them, read from their
// history and best scores as they are (nothing is made for a learner who has kept nothing), with
// this computer named.
namespace ResultsExport {

// This computer's identifier: 32 random hexadecimal digits, made the first time it is asked for
// and kept among the computer's options (`[Computer]` `Id=` in the first learner's settings
// file), so that a teacher's copies of one computer's files replace each other. Empty when the
// settings file cannot be read, so that no identifier is made twice.
QString computerId();

// A topic or list to write: its key, and a list's title (empty for a topic).
using Topic = std::pair<QString, QString>;

struct Made
{
    History::Result read; // how the history was read; nothing is written when it was not
    ResultsFile::Record record;
};
// The learner's record, of every topic and list of `topics` they have played, kept a best of,
// or confused, moment `now`.
Made recordOf(const QString &learner, const QString &name, const QList<Topic> &topics,
              const QDateTime &now);

// Writes the learner's file to `path`: staged and renamed over it, readable by its owner only.
struct Written
{
    History::Result read;
    // The settings file, where this computer's identifier is kept, could not be read or written:
    // nothing was written then.
    bool noComputer = false;
    Outcome written;
    bool ok() const { return read.ok() && !noComputer && !written.refused(); }
};
Written write(const QString &path, const QString &learner, const QString &name,
              const QList<Topic> &topics, const QDateTime &now);

// A file name for the learner's results: their name and the suffix, with what a file name may
// not hold taken out.
QString fileName(const QString &name);

} // namespace ResultsExport
