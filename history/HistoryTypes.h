#pragma once

#include "base/Outcome.h"
#include "history/Practice.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the history holds and what the Progress window is told of it. Plain values only: no
// window ever sees a database type.
namespace History {

// One wrong click: the item that came next, and the item that was clicked instead.
struct WrongClick
{
    QString expected;
    QString clicked;

    bool operator==(const WrongClick &) const = default;
};

// One finished quiz.
struct QuizRecord
{
    QString topic;   // the topic key, "NT Books"
    QDateTime ended; // UTC, to the second
    int items = 0;   // how many items the topic has
    int right = 0;
    int tries = 0;
    int seconds = 0;
    int score = 0;
    // The options in force; unknown for a quiz recorded before the options were kept.
    std::optional<bool> soundOn;
    std::optional<bool> timerOn;
    std::optional<bool> scoreOn;
    QList<WrongClick> wrongClicks; // in the order they were made

    bool operator==(const QuizRecord &) const = default;
};

// One round of the neighbours drill: items called, each to be answered with the items before
// and after it. It is never a quiz: no best, count, chart, accuracy or CSV of quizzes takes it in.
struct DrillRecord
{
    QString topic;          // the topic key or the list's identifier, as for a quiz
    QDateTime ended;        // UTC, to the second
    int items = 0;          // how many items the topic or list has
    int calls = 0;          // items called in the round
    int right = 0;          // calls answered with the right neighbours
    int secondsPerCall = 0; // 0: untimed
    // Each neighbour missed: the item that stands there, and the one clicked instead.
    QList<WrongClick> misses;

    bool operator==(const DrillRecord &) const = default;
};

// A confusion: a wrong click, and how often it was made.
struct Confusion : WrongClick
{
    qint64 times = 0;

    bool operator==(const Confusion &) const = default;
};

struct ScorePoint
{
    QDateTime ended;
    int score = 0;

    bool operator==(const ScorePoint &) const = default;
};

// One of a topic's last ten quizzes, as a learner's results file carries it: enough to take
// the last ten of two computers together by time.
struct RecentQuiz
{
    QDateTime ended;
    qint64 right = 0;
    qint64 tries = 0;

    bool operator==(const RecentQuiz &) const = default;
};

// How many of a topic's latest quizzes the chart and the confusions are drawn from: what the
// Progress window reads stays the same however long the history grows.
inline constexpr int RecentQuizzes = 100;
// How many confusions are named, the most frequent first: every one a learner of the latest
// quizzes can have made in earnest, where the window's list scrolls; a history written to flood
// it has the rest counted.
inline constexpr int TopConfusions = 500;

// What the Progress window shows of one topic's history.
struct TopicProgress
{
    QString topic;
    qint64 quizzes = 0; // every quiz of the topic the history holds
    std::optional<ScorePoint> last;
    // Over the last ten quizzes together.
    qint64 lastTenQuizzes = 0;
    qint64 lastTenRight = 0;
    qint64 lastTenTries = 0;
    QList<RecentQuiz> lastTen;   // the same quizzes, the latest first
    QList<ScorePoint> scores;    // the latest, oldest first, at most RecentQuizzes
    QList<Confusion> confusions; // the most frequent of the latest quizzes, at most TopConfusions
    qint64 moreConfusions = 0;   // the other confusions of the latest quizzes, not named
    // Confusions due for practice; unknown while nothing keeps them.
    std::optional<qint64> toPractise;
    // Where the practice of each confusion named stands, in the same order.
    QList<Practice::PairState> confusionStates;
    // Every pair the history keeps for the topic.
    QList<Practice::PairState> pairStates;
};

// What came of a call: the shared outcome, and where a damaged history file was moved aside
// to (with a fresh one started where something was to be written).
struct Result
{
    Outcome outcome;
    QString movedAside;

    bool ok() const { return !outcome.refused(); }
    Refusal why() const { return outcome.why; }
};

inline Result refused(Refusal why, const QString &movedAside = QString())
{
    return Result{Outcome::refused(why), movedAside};
}

inline TopicProgress noProgress(const QString &topic)
{
    TopicProgress p;
    p.topic = topic;
    return p;
}

// Every topic of `topics` with nothing kept: what a read that fails shows rather than a part.
inline QList<TopicProgress> noProgress(const QStringList &topics)
{
    QList<TopicProgress> none;
    none.reserve(topics.size());
    for (const QString &key : topics)
        none.append(noProgress(key));
    return none;
}

} // namespace History
