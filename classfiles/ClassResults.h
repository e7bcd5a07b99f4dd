#pragma once

#include "base/Outcome.h"
#include "classfiles/ResultsFile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The results a teacher gathers: each learner's results file, from each computer, kept as a copy
// in the teacher's own data folder ($XDG_DATA_HOME/Quorvane/class/, named by the learner's and
// the computer's identifiers), read as strictly as the file it came from. Where a file is
// imported from is only ever read. A copy is only replaced by a file of the same learner and
// computer written later, and a copy taken off the view is moved aside, never deleted. Nothing
// here opens a history or a settings file, of this computer or any other.
namespace ClassResults {

// The folder of the copies.
QString folder();

// A copy as it is kept.
struct Copy
{
    QString path;
    ResultsFile::Record record;
};

struct Gathered
{
    QList<Copy> copies;  // in the order of their file names
    QStringList refused; // copies that no longer read, left as they are
};
// Every copy kept, read afresh.
Gathered read(const QDateTime &now);

// What became of one file imported.
struct Imported
{
    enum What
    {
        Added,    // a learner and computer not gathered before
        Replaced, // a newer file of a learner and computer gathered before
        Older,    // a file no newer than the copy kept: the copy stays
        Refused,  // the file does not read; `problem` says why
        NotKept,  // it reads, but its copy could not be written; `written` says why
    };
    QString file; // the file's name as the teacher chose it
    What what = Refused;
    ResultsFile::Problem problem;
    Outcome written;
    QString name; // the learner's name, when it read
};

// Reads each file and keeps a copy of each that reads, as above. `thisComputer` is this
// computer's identifier: a file that says it was written here is refused.
QList<Imported> import(const QStringList &paths, const QString &thisComputer, const QDateTime &now);

// The results files directly in `folder` (by their suffix), at most MaxFiles, in name order;
// links and anything not a plain file are left out. Nothing is written there.
inline constexpr int MaxFiles = 1000;
QStringList filesIn(const QString &folder);

// Moves the copy of a learner from a computer aside as `<name>.removed-<UTC date>-<time>`.
Outcome remove(const QString &learner, const QString &computer, const QDateTime &now);

// The copies of one learner, taken together: the same name, whatever the letter case, on one
// computer or several. The best is the best of all, the counts add up, the last played is the
// latest, the last ten are the latest ten by time, and a confusion counts every time it was
// made, with its practice as it stands on the computer that practised it last.
struct Origin
{
    QString learner;
    QString computer;
    QString host;
    QDateTime written;
    bool operator==(const Origin &) const = default;
};
struct Row
{
    QString name;                     // as the latest file writes it
    QList<Origin> origins;            // the latest first
    QList<ResultsFile::Topic> topics; // in the order they are first met
};
QList<Row> rows(const QList<Copy> &copies);
ResultsFile::Topic merged(const ResultsFile::Topic &a, const ResultsFile::Topic &b);

} // namespace ClassResults
