#include "history/History.h"
#include "history/HistoryTestHooks.h"

#include "base/Learner.h"
#include "base/StagedFile.h"
#include "history/HistoryText.h"
#include "history/database/HistoryDatabase.h"
#include "history/database/HistoryFile.h"
#include "history/database/PracticeDatabase.h"
#include "platform/Services.h"
#include "settings/LearnerList.h"

#include <QHash>

#include <QCoreApplication>

namespace History {

namespace {

std::chrono::milliseconds &wait()
{
    // A quiz's record is taken just before the results window opens: another copy's write
    // takes milliseconds, and anything longer is not worth holding the results for.
    static std::chrono::milliseconds w{1000};
    return w;
}

// A further learner's folder must be a folder of their own, readable; one not there yet reads
// as an empty history and is made, readable by its owner only, by the first write.
std::optional<Result> folderRefusal(const QString &learner, bool write)
{
    const QString folder = Learner::dataFolder(learner);
    if (!Learner::isPrivate(folder))
        return std::nullopt;
    switch (Learner::folderState(folder)) {
    case Learner::Folder::Usable:
        return std::nullopt;
    case Learner::Folder::Absent:
        if (!write || Learner::makeFolder(folder))
            return std::nullopt;
        return refused(Learner::folderState(folder) == Learner::Folder::NotAFolder
                           ? Refusal::NotAFile
                           : Refusal::ReadOnly);
    case Learner::Folder::NotAFolder:
        return refused(Refusal::NotAFile);
    case Learner::Folder::Unreadable:
        break;
    }
    return refused(Refusal::Unreadable);
}

QString fileIn(const QString &folder)
{
    return folder + QStringLiteral("/history.sqlite");
}

// A write of the current learner's history, made only while the learner is on the list:
// another copy may have removed them (their folder moved aside) while this one played, and
// nothing is to make their files again.
Result whileListed(const std::function<Result()> &write)
{
    Result written;
    const Refusal listed = LearnerList::whileListed(learner(), [&] { written = write(); });
    return listed == Refusal::None ? written : refused(listed);
}

} // namespace

Result record(const QuizRecord &quiz)
{
    return whileListed([&] {
        if (auto refusal = folderRefusal(learner(), true))
            return *refusal;
        return Database::record(filePath(), wait(), quiz);
    });
}

Result progress(const QStringList &topics, QList<TopicProgress> &out)
{
    if (auto refusal = folderRefusal(learner(), false)) {
        out = noProgress(topics);
        return *refusal;
    }
    return Database::progress(filePath(), wait(), topics,
                              Practice::localDay(services().wallClock()), out);
}

Result topicsKept(QStringList &out)
{
    return Database::topics(filePath(), wait(), MaxTopicsKept, out);
}

Result progressOf(const QString &learner, const QStringList &topics, QList<TopicProgress> &out)
{
    if (auto refusal = Learner::isId(learner) ? folderRefusal(learner, false)
                                              : std::optional(refused(Refusal::NotAFile))) {
        out = noProgress(topics);
        return *refusal;
    }
    return Database::peekProgress(fileIn(Learner::dataFolder(learner)), wait(), topics,
                                  Practice::localDay(services().wallClock()), out);
}

Result topicsKeptOf(const QString &learner, QStringList &out)
{
    out.clear();
    if (auto refusal = Learner::isId(learner) ? folderRefusal(learner, false)
                                              : std::optional(refused(Refusal::NotAFile)))
        return *refusal;
    return Database::peekTopics(fileIn(Learner::dataFolder(learner)), wait(), MaxTopicsKept, out);
}

Result practicePairs(const QString &topic, QList<Practice::PairState> &out)
{
    out.clear();
    if (auto refusal = folderRefusal(learner(), false))
        return *refusal;
    return Database::practicePairs(filePath(), wait(), topic,
                                   Practice::localDay(services().wallClock()), out);
}

Result recordPractice(const Practice::RoundRecord &round, std::optional<Practice::PairState> &kept)
{
    kept.reset();
    return whileListed([&] {
        if (auto refusal = folderRefusal(learner(), true))
            return *refusal;
        return Database::recordRound(filePath(), wait(), round, kept);
    });
}

Result recordDrill(const DrillRecord &drill)
{
    return whileListed([&] {
        if (auto refusal = folderRefusal(learner(), true))
            return *refusal;
        return Database::recordDrill(filePath(), wait(), drill);
    });
}

Result drillsKept(const QString &topic, qint64 &out)
{
    out = 0;
    if (auto refusal = folderRefusal(learner(), false))
        return *refusal;
    return Database::drillsKept(filePath(), wait(), topic, out);
}

Outcome PracticeHistory::load(const QString &topic, QList<Practice::PairState> &out)
{
    const Result read = practicePairs(topic, out);
    // A damaged file has been put aside: what it held cannot be practised.
    if (read.ok() && !read.movedAside.isEmpty())
        return Outcome::refused(Refusal::Unreadable);
    return read.outcome;
}

Practice::Recorded PracticeHistory::record(const Practice::RoundRecord &round)
{
    Practice::Recorded recorded;
    recorded.outcome = recordPractice(round, recorded.state).outcome;
    return recorded;
}

Result eachQuiz(const std::function<bool(const QuizRecord &quiz)> &row)
{
    if (auto refusal = folderRefusal(learner(), false))
        return *refusal;
    return Database::eachQuiz(filePath(), wait(), row);
}

CsvResult saveCsv(const QString &path, const std::function<QString(const QString &topic)> &titleOf)
{
    CsvResult saved;
    StagedFile file(path);
    file.write(csvHeader());
    // A history holds few topics and many quizzes: each topic is named once.
    QHash<QString, QString> titles;
    const auto title = [&](const QString &topic) {
        if (!titleOf)
            return QString();
        auto known = titles.constFind(topic);
        if (known == titles.constEnd())
            known = titles.insert(topic, titleOf(topic));
        return *known;
    };
    saved.read = eachQuiz([&](const QuizRecord &quiz) {
        if (!file.write(csvRow(quiz, title(quiz.topic))))
            return false;
        ++saved.rows;
        return true;
    });
    if (!saved.read.ok() || !saved.read.movedAside.isEmpty()) {
        file.cancel();
        return saved;
    }
    saved.written = file.commit();
    return saved;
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
    return whileListed([&] {
        if (auto refusal = folderRefusal(learner(), false))
            return *refusal;
        return Database::clear(filePath(), wait());
    });
}

QString filePath()
{
    return fileIn(Learner::dataFolder(learner()));
}

void letGo()
{
    Database::closeFile();
}

namespace {

QString &learnerInUse()
{
    static QString id = QLatin1String(Learner::First);
    return id;
}

} // namespace

void useLearner(const QString &id)
{
    const QString learner = Learner::isId(id) ? id : QString::fromLatin1(Learner::First);
    if (learner == learnerInUse())
        return;
    letGo();
    learnerInUse() = learner;
}

QString learner()
{
    return learnerInUse();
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
