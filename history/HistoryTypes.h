#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What the history holds and what is asked of it, shared by the program and the database module
// it loads on first use. Plain values only: the program never sees a database type.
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

// A confusion and how often it was made.
struct Confusion
{
    QString expected;
    QString clicked;
    qint64 times = 0;

    bool operator==(const Confusion &) const = default;
};

struct ScorePoint
{
    QDateTime ended;
    int score = 0;
};

// What the Progress window shows of one topic's history.
struct TopicProgress
{
    QString topic;
    qint64 quizzes = 0;
    std::optional<ScorePoint> last;
    // Over the last ten quizzes together.
    qint64 lastTenRight = 0;
    qint64 lastTenTries = 0;
    QList<ScorePoint> scores;    // the latest, oldest first, at most ChartPoints
    QList<Confusion> confusions; // the most frequent first, at most TopConfusions
};

inline constexpr int ChartPoints = 100;
inline constexpr int TopConfusions = 5;

// Why the history could not be read or written.
enum class Failure
{
    None,
    NoModule, // the database module or Qt's SQLite driver is not installed
    ReadOnly, // the file or its folder does not take changes
    DiskFull,
    Busy,     // another copy held the history for longer than the wait
    NotAFile, // a folder, pipe or device where the file belongs
    Newer,    // written by a newer version of the program, which this one leaves alone
    TooLarge, // too large to be a history this program wrote
    Failed,   // anything else the system or the database refused
};

struct Outcome
{
    Failure failure = Failure::None;
    // Set when a damaged file was found and moved aside under this name (and a fresh one
    // started, where something was to be written).
    QString movedAside;

    bool ok() const { return failure == Failure::None; }
};

inline Outcome failed(Failure why, const QString &movedAside = QString())
{
    return Outcome{why, movedAside};
}

inline TopicProgress noProgress(const QString &topic)
{
    TopicProgress p;
    p.topic = topic;
    return p;
}

// The module's table of entry points, found by the one symbol `quorvaneHistoryModule`. A
// module of another version is not used.
struct ModuleApi
{
    static constexpr int CurrentVersion = 1;
    int version = CurrentVersion;
    Outcome (*record)(const QString &path, const QuizRecord &quiz, int waitMs);
    Outcome (*progress)(const QString &path, const QStringList &topics, int waitMs,
                        QList<TopicProgress> &out);
    Outcome (*everything)(const QString &path, int waitMs, QList<QuizRecord> &out);
    Outcome (*clear)(const QString &path, int waitMs);
};

} // namespace History

extern "C" {
using QuorvaneHistoryModule = const History::ModuleApi *(*)();
}
