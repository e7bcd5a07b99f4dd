#pragma once

#include "history/HistoryTypes.h"

#include <QStringList>

#include <chrono>
#include <functional>

// The history's operations on its SQLite file, behind History's functions.
namespace History::Database {

Result record(const QString &path, std::chrono::milliseconds wait, const QuizRecord &quiz);
// The practice of each topic as it stands on `today`, a local calendar day.
Result progress(const QString &path, std::chrono::milliseconds wait, const QStringList &topics,
                QDate today, QList<TopicProgress> &out);
// The topics that have quizzes kept, at most `limit` of them, in the order of their keys.
Result topics(const QString &path, std::chrono::milliseconds wait, int limit, QStringList &out);
// The same, read through a connection of its own that changes nothing and creates nothing.
Result peekTopics(const QString &path, std::chrono::milliseconds wait, int limit, QStringList &out);
// The same, read through a connection of its own that changes nothing and creates nothing.
Result peekProgress(const QString &path, std::chrono::milliseconds wait, const QStringList &topics,
                    QDate today, QList<TopicProgress> &out);
Result eachQuiz(const QString &path, std::chrono::milliseconds wait,
                const std::function<bool(const QuizRecord &quiz)> &row);
Result recordDrill(const QString &path, std::chrono::milliseconds wait, const DrillRecord &drill);
Result drillsKept(const QString &path, std::chrono::milliseconds wait, const QString &topic,
                  qint64 &out);
Result clear(const QString &path, std::chrono::milliseconds wait);

} // namespace History::Database
