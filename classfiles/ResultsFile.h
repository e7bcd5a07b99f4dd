#pragma once

#include "base/Outcome.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A learner's results file: the one thing that travels from the computer a learner practises on
// to the teacher's. Plain UTF-8 text, one value a line, so that a person can read it and a
// program can check every line of it:
//
//     Quorvane results
//     version<TAB>1
//     learner<TAB><id><TAB><name>
//     computer<TAB><32 hex digits><TAB><host name>
//     written<TAB><UTC moment, 2026-12-14T18:00:00Z>
//     topic<TAB><topic key or list identifier><TAB><list title, empty for a topic>
//     best<TAB><points>                                  (only when one is kept)
//     quizzes<TAB><count>
//     last<TAB><UTC moment>                              (only when a quiz is kept)
//     quiz<TAB><UTC moment><TAB><right><TAB><tries>      (the last ten, the latest first)
//     pair<TAB><expected><TAB><clicked><TAB><times><TAB><box 0-5><TAB><day, 2026-12-14>
//     ...                                                (the next topic, and so on)
//     end
//
// No value holds a control character (a tab, a line break) or a direction mark: the writer takes
// them out, and the reader refuses a file that has one. The reader takes nothing it cannot check:
// every line must be one of these, every value in its bounds, and the file must end with `end`, so
// that a file cut short is refused, never half read. No SQLite file ever leaves the program's
// folders: the history is read (ResultsExport), and only what Class Progress shows is written.
namespace ResultsFile {

inline constexpr char Magic[] = "Quorvane results";
inline constexpr int Version = 1;
inline constexpr char Suffix[] = "qvresults";
// Far more than any learner's record; a larger file is refused unread.
inline constexpr qint64 MaxBytes = 4 * 1024 * 1024;
inline constexpr int MaxTopics = 256;
inline constexpr int MaxPairs = 500; // a topic's pairs, the most confused first
inline constexpr int LastTen = 10;
inline constexpr int MaxText = 200; // characters of a key, a title, an item
inline constexpr int MaxHostName = 64;
inline constexpr int MaxLearnerName = 40;
inline constexpr int MaxBox = 5;

struct Quiz
{
    QDateTime ended; // UTC, to the second
    qint64 right = 0;
    qint64 tries = 0;
    bool operator==(const Quiz &) const = default;
};

struct Pair
{
    QString expected;
    QString clicked;
    qint64 times = 0;
    int box = 0; // 0 .. MaxBox, MaxBox learned
    QDate since;
    bool operator==(const Pair &) const = default;
};

struct Topic
{
    QString key;
    QString title; // a list's title; empty for one of the six topics
    std::optional<qint32> best;
    qint64 quizzes = 0;
    std::optional<QDateTime> last;
    QList<Quiz> lastTen; // the latest first
    QList<Pair> pairs;
    bool operator==(const Topic &) const = default;
};

struct Record
{
    QString learner; // "first" or 32 hex digits, as on the computer it came from
    QString name;
    QString computer; // 32 hex digits, made once on that computer
    QString host;
    QDateTime written; // UTC, to the second
    QList<Topic> topics;
    bool operator==(const Record &) const = default;
};

// Why a file was refused: the line (1-based; 0 for the file as a whole) and what is wrong.
enum class Fault
{
    None,
    NotAFile,   // a link, a folder, a pipe, a device
    Unreadable, // cannot be opened or read
    TooLarge,   // over MaxBytes
    NotResults, // the first line is not the magic line
    Newer,      // a version this program does not know
    NotUtf8,
    BadLine,     // a line of no known kind, or in the wrong place
    BadValue,    // a value out of its bounds or of the wrong shape
    Duplicate,   // a topic or a pair named twice
    Incomplete,  // no `end`: the file was cut short
    Future,      // written after the moment it is read
    ThisComputer // written on this computer, whose learners are read as they are
};

struct Problem
{
    Fault fault = Fault::None;
    int line = 0;
    bool ok() const { return fault == Fault::None; }
};

struct Read
{
    Problem problem;
    Record record;
    QByteArray bytes; // the file as read, kept as it is
};

// The record as the file holds it. Text the file cannot hold is bounded first (see bounded()).
QByteArray text(const Record &record);
// The record in the bounds the file holds: names, keys and items cut to their lengths, the most
// confused pairs, the first topics, control characters taken out.
Record bounded(Record record);

// Reads `bytes` strictly; `now` is the moment of reading (a file written later is refused).
Read parse(const QByteArray &bytes, const QDateTime &now);
// Reads a file: a regular file only (a link is refused, not followed), at most MaxBytes, never
// opened when it is anything else, never written.
Read readFile(const QString &path, const QDateTime &now);

// Writes the file staged beside `path` and renamed over it, readable by its owner only; run as
// root, it keeps the owner of the file it replaces or of its folder.
Outcome save(const QString &path, const QByteArray &bytes);

// What a refusal says, for a person, naming the line when there is one.
QString describe(const Problem &problem);

// A learner's identifier, a computer's identifier.
bool isLearnerId(const QString &id);
bool isComputerId(const QString &id);

} // namespace ResultsFile
