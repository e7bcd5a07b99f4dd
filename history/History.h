#pragma once

#include "history/HistoryTypes.h"

#include <QStringList>

#include <functional>

// The record of every finished quiz of the current learner, kept in
// $XDG_DATA_HOME/Quorvane/history.sqlite for the first learner. One
// connection serves the whole run, opened the first time a quiz ends or the Progress window
// opens. Every call comes back within its wait, whatever is in the file's place: the history
// never holds up a quiz, and a failure is returned, never passed off as done.
namespace History {

// Keeps one finished quiz. Waits at most the wait for another copy of the program.
Result record(const QuizRecord &quiz);

// What the Progress window shows, one entry for each topic key asked for, in that order. Reads
// a bounded part of the history, however many quizzes it holds.
Result progress(const QStringList &topics, QList<TopicProgress> &out);

// The keys of the topics that have quizzes kept, in key order, at most MaxTopicsKept of
// them whatever the file holds.
inline constexpr int MaxTopicsKept = 256;
Result topicsKept(QStringList &out);

// The pairs a topic's quizzes confused, with where their practice stands.
Result practicePairs(const QString &topic, QList<Practice::PairState> &out);

// The items of a topic's list, as the program knows them: the pairs read for practice and
// Progress are those a session can drill (both items in the list), every one of them, the most
// often confused first. Without it, a bounded number of a topic's pairs is read.
void setTopicItems(std::function<QStringList(const QString &topic)> items);

// Keeps one finished practice round and moves its pair on a box, or back to the first; `kept`
// is then the pair's state as written (nothing for a stretch of the walk, or when the round was
// not kept). A round is never a quiz: no count, chart, accuracy or CSV of quizzes takes it in.
Result recordPractice(const Practice::RoundRecord &round, std::optional<Practice::PairState> &kept);

// Keeps one round of the neighbours drill apart from the quizzes; each neighbour it missed is a
// confusion that practice takes up, as a quiz's wrong click is.
Result recordDrill(const DrillRecord &drill);

// How many drill rounds the history keeps for `topic`: none for a file from before drills.
Result drillsKept(const QString &topic, qint64 &out);

// The history as a practice window reads and writes it.
class PracticeHistory : public Practice::Store
{
public:
    Outcome load(const QString &topic, QList<Practice::PairState> &out) override;
    Practice::Recorded record(const Practice::RoundRecord &round) override;
};

// Every quiz kept, oldest first, with its wrong clicks, handed over one at a time so that
// nothing holds the whole history at once; `row` returns false to stop early.
Result eachQuiz(const std::function<bool(const QuizRecord &quiz)> &row);

// What came of saving the history as CSV. `read` is how the history was read: refused, or its
// file found damaged and moved aside, and then nothing was saved. `written` is how the CSV file
// was written once the history was read whole, and `rows` how many quizzes it holds.
struct CsvResult
{
    Result read;
    Outcome written;
    qint64 rows = 0;

    bool saved() const { return read.ok() && read.movedAside.isEmpty() && !written.refused(); }
};

// Saves every quiz kept as CSV (see csvRow) at `path`, a row at a time, so that nothing holds
// the whole history at once; `titleOf` names each topic or list beside its key (asked once a
// topic). Written beside the target and renamed over it: a file that cannot
// be written whole, or a history that cannot be read whole, leaves the target as it was.
CsvResult saveCsv(const QString &path,
                  const std::function<QString(const QString &topic)> &titleOf = {});

// Forgets every quiz kept; the file stays, empty. Not needed when there is no history.
Result clear();

// What Class Progress shows of any learner's history (see base/Learner.h), read through a
// connection of its own that changes nothing: a learner without a history gets none made, and a
// damaged file is reported, left for its learner's own next use to move aside.
Result progressOf(const QString &learner, const QStringList &topics, QList<TopicProgress> &out);
// The topics any learner has quizzes kept on, as topicsKept gives them, read as progressOf reads.
Result topicsKeptOf(const QString &learner, QStringList &out);

// Where the current learner's history lives: $XDG_DATA_HOME/Quorvane/history.sqlite for the
// first learner, history.sqlite in the learner's own folder for any other.
QString filePath();

// Lets go of the file: the next call opens the file again and checks it afresh.
void letGo();

// The learner whose history every call but progressOf uses from now on, the first learner until
// another is handed over (an identifier of another shape is the first learner). A change lets
// go of the last learner's file first, so that no connection outlives its learner.
void useLearner(const QString &learner);
QString learner();

// The history file as refusals name it.
QString fileName();

} // namespace History
