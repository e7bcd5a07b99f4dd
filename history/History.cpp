#include "history/History.h"
#include "history/HistoryTestHooks.h"

#include "base/Product.h"
#include "history/database/HistoryDatabase.h"
#include "history/database/HistoryFile.h"
#include "history/database/PracticeDatabase.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace History {

namespace {

std::chrono::milliseconds &wait()
{
    // A quiz's record is taken just before the results window opens: another copy's write
    // takes milliseconds, and anything longer is not worth holding the results for.
    static std::chrono::milliseconds w{1000};
    return w;
}

} // namespace

Result record(const QuizRecord &quiz)
{
    return Database::record(filePath(), wait(), quiz);
}

Result progress(const QStringList &topics, QList<TopicProgress> &out)
{
    return Database::progress(filePath(), wait(), topics,
                              Practice::localDay(services().wallClock()), out);
}

Result topicsKept(QStringList &out)
{
    return Database::topics(filePath(), wait(), MaxTopicsKept, out);
}

Result practicePairs(const QString &topic, QList<Practice::PairState> &out)
{
    return Database::practicePairs(filePath(), wait(), topic,
                                   Practice::localDay(services().wallClock()), out);
}

Result recordPractice(const Practice::RoundRecord &round)
{
    return Database::recordRound(filePath(), wait(), round);
}

Outcome PracticeHistory::load(const QString &topic, QList<Practice::PairState> &out)
{
    const Result read = practicePairs(topic, out);
    // A damaged file has been put aside: what it held cannot be practised.
    if (read.ok() && !read.movedAside.isEmpty())
        return Outcome::refused(Refusal::Unreadable);
    return read.outcome;
}

Outcome PracticeHistory::record(const Practice::RoundRecord &round)
{
    return recordPractice(round).outcome;
}

Result eachQuiz(const std::function<bool(const QuizRecord &quiz)> &row)
{
    return Database::eachQuiz(filePath(), wait(), row);
}

Result everything(QList<QuizRecord> &out)
{
    out.clear();
    const Result result = eachQuiz([&out](const QuizRecord &quiz) {
        out.append(quiz);
        return true;
    });
    // A failed read, or a file found damaged part of the way through, gives nothing.
    if (!result.ok() || !result.movedAside.isEmpty())
        out.clear();
    return result;
}

Result clear()
{
    return Database::clear(filePath(), wait());
}

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(Product::Name) + QStringLiteral("/history.sqlite");
}

QString fileName()
{
    return QCoreApplication::translate("History", "the history file");
}

void setWait(std::chrono::milliseconds w)
{
    wait() = w;
}

void setTopicItems(std::function<QStringList(const QString &topic)> items)
{
    Database::setTopicItems(std::move(items));
}

void close()
{
    Database::closeFile();
}

} // namespace History
