#pragma once

#include "history/HistoryTypes.h"
#include "history/Practice.h"
#include "history/database/Schema.h"
#include "history/database/Sql.h"

#include <QDate>
#include <QHash>

#include <chrono>
#include <functional>

// Practice in the history file: the state of every pair a learner confused, and every round
// practised. Rounds are kept apart from the quizzes, so they count as no quiz anywhere.
namespace History::Database {

// Without the topic's list, at most this many pairs of a topic are read: more than its list can
// make, however the file was edited.
inline constexpr int PairLimit = 4096;

// The items of each topic's list: with them, the pairs read are those a session can drill.
void setTopicItems(std::function<QStringList(const QString &topic)> items);

// The topic's items that the history keeps shortened (see keptText), by their kept text: what
// is read back as one of them is that item, whole. Empty without the topic's list.
QHash<QString, QString> keptItems(const QString &topic);

// The topic's pairs as a practice on `today` starts from them. A day kept that lies after
// `today` (the clock was ahead when it was kept) is stored as `today`, so that the pair's wait
// runs from a day the calendar reaches.
Result practicePairs(const QString &path, std::chrono::milliseconds wait, const QString &topic,
                     QDate today, QList<Practice::PairState> &out);
// Keeps a finished round; `kept` is then the state written for its pair (nothing for a stretch
// of the walk, or when the round was not kept).
Result recordRound(const QString &path, std::chrono::milliseconds wait,
                   const Practice::RoundRecord &round, std::optional<Practice::PairState> &kept);

// Inside a quiz's record: each wrong click sends its pair back to the first box, and a day kept
// after the quiz's day is brought back to it.
std::optional<Stop> quizMissed(const QSqlDatabase &db, const QuizRecord &quiz);
// The same for the neighbours a drill's round missed, on the round's day.
std::optional<Stop> pairsMissed(const QSqlDatabase &db, const QString &topic, const QDateTime &when,
                                const QList<WrongClick> &misses);
// Inside a Progress reading: how many of the topic's pairs are due on `today`, and the state of
// each confusion named.
std::optional<Stop> readPractice(const QSqlDatabase &db, const Found &found, QDate today,
                                 TopicProgress &topic);

} // namespace History::Database
