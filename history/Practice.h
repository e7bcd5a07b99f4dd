#pragma once

#include "base/Outcome.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// Practice of what a learner confuses: each confusion from the quizzes (the item that came next,
// the item clicked instead) is a pair that climbs boxes when it is right first time and falls
// back to the first when it is missed, and is due again after its box's wait. Plain values and
// arithmetic of calendar days, free of windows and of the database.
namespace Practice {

// The wait in calendar days before a pair in each box is due again. Past the last box a pair
// is learned and no longer due.
inline constexpr std::array<int, 5> BoxWaits{0, 1, 3, 7, 21};
inline constexpr int LearnedBox = int(BoxWaits.size());
inline constexpr int RoundsPerSession = 10;
// The list is walked in stretches of this many items, each beginning on the last of the one
// before, so that every neighbouring two stand together once.
inline constexpr int StretchLength = 5;
// A round around a pair holds at least and at most this many items.
inline constexpr int FewestItems = 4;
inline constexpr int MostItems = 7;

// One confusion of a topic: `expected` came next and `clicked` was clicked instead.
struct Pair
{
    QString topic;
    QString expected;
    QString clicked;

    bool operator==(const Pair &) const = default;
};

struct PairState
{
    Pair pair;
    int box = 0; // 0 .. LearnedBox
    // The local calendar day the pair entered its box: its last practice, or the last quiz
    // that confused it.
    QDate since;
    qint64 times = 0; // how often quizzes confused it

    bool learned() const { return box >= LearnedBox; }
    bool operator==(const PairState &) const = default;
};

// The calendar day of `when` in local time.
QDate localDay(const QDateTime &when);

// The days from `today` until the pair is due: 0 when it is due; nothing for a learned pair.
// A day kept after `today` (kept while the clock was ahead) counts as today, so the wait is
// never more than the box's whole wait.
std::optional<int> daysUntilDue(const PairState &state, QDate today);
bool isDue(const PairState &state, QDate today);

// The state after a round on `today`: right first time moves the pair up a box, missed sends
// it back to the first; the pair's wait runs from `today`.
PairState afterRound(PairState state, bool rightFirstTime, QDate today);

// "learned", "due today", "due tomorrow", "due in 3 days".
QString stateText(const PairState &state, QDate today);

// The pairs due on `today`, the most often confused first, then the longest waiting, at most
// RoundsPerSession. Pairs whose items are not both in `list` are left out.
QList<PairState> duePairs(const QList<PairState> &states, const QStringList &list, QDate today);

// The items of a round around `pair`, in the list's order: both items and their neighbours in
// the list, FewestItems to MostItems of them. Empty when the list lacks either item or is
// shorter than FewestItems.
QStringList itemsAround(const Pair &pair, const QStringList &list);

// Where the walk through the list begins (0-based): the stretch that holds the item the
// learner's quizzes miss most in its middle, or the start of the list.
int walkStart(const QList<PairState> &states, const QStringList &list);

// The first item of each stretch of the walk that begins at `from`: forward to the end of the
// list, then from its start, at most RoundsPerSession stretches.
QList<int> stretchStarts(int listSize, int from);

// `items` in places drawn from `random` (0 <= u < 1). More than one item never stays in its
// given order, which would leave nothing to find.
QStringList shuffled(const QStringList &items, const std::function<double()> &random);

struct Round
{
    std::optional<Pair> pair; // nothing for a stretch of the walk
    QStringList ordered;      // the items in the list's order: the order to click them in
    QStringList shown;        // the same, in their places on the board
};

// A session for one topic: a round for each pair due, or, with none due, the walk through
// the list.
QList<Round> session(const QString &topic, const QList<PairState> &states, const QStringList &list,
                     QDate today, const std::function<double()> &random);

// One finished round as the history keeps it.
struct RoundRecord
{
    QString topic;
    QDateTime at; // UTC, when its last item was clicked
    QStringList shown;
    std::optional<Pair> pair;
    QStringList clicks; // every click, in the order made
    bool rightFirstTime = false;
    // The pair's state as the round found it. When the history holds another by the time the
    // round is kept (another copy practised the pair meanwhile), the round is not applied.
    std::optional<PairState> found = std::nullopt;

    bool operator==(const RoundRecord &) const = default;
};

// What came of keeping a finished round: the outcome and, for a round on a pair that was kept,
// the state the history now holds for the pair, the round applied. The window shows that state
// as it is: the rule that moves a pair is applied once, where the round is kept.
struct Recorded
{
    Outcome outcome;
    std::optional<PairState> state;
};

// What a practice window needs of the history: the pairs of a topic and their states, and the
// keeping of a finished round (with the state of its pair).
class Store
{
public:
    virtual ~Store() = default;
    virtual Outcome load(const QString &topic, QList<PairState> &out) = 0;
    virtual Recorded record(const RoundRecord &round) = 0;
};

} // namespace Practice
