/*
 * Plans review sessions for confused pairs: each pair's box, from 0 to LearnedBox, and the local
 * day it entered that box decide when it is due again. duePairs picks and orders the due pairs,
 * itemsAround builds each pair's board, and session makes one shuffled round per due pair. With
 * nothing due, session walks the list instead, in overlapping stretches that begin near the
 * most-missed item (walkStart, stretchStarts). afterRound moves a pair up one box, or back to box
 * 0, after each round.
 */
#include "history/Practice.h"

#include <QCoreApplication>

#include <algorithm>

namespace Practice {

namespace {

int boxOf(const PairState &state)
{
    // Keeps a box read from outside inside 0..LearnedBox, so BoxWaits is indexed only with 0..4
    // once the learned case is ruled out.
    return std::clamp(state.box, 0, LearnedBox);
}

// The day a pair's wait runs from: a day kept after `today` (kept while the clock was ahead)
// counts as today, so the wait always runs from a day the calendar reaches.
QDate waitsFrom(QDate kept, QDate today)
{
    // Invalid dates pass through unchanged.
    return kept.isValid() && today.isValid() && kept > today ? today : kept;
}

// The day a round or quiz keeps: its own, as the clock gives it.
QDate keptDay(QDate kept, QDate today)
{
    // Falls back to the day already kept only when the clock gives no valid day.
    return today.isValid() ? today : kept;
}

// When the pair falls due, for ordering the longest waiting first; a pair without a day has
// waited longest.
QDate dueDay(const PairState &state)
{
    const int box = boxOf(state);
    if (!state.since.isValid() || box >= LearnedBox)
        return {};
    // Box 2 with since 1 Jun falls due on 4 Jun (wait 3).
    return state.since.addDays(BoxWaits[size_t(box)]);
}

} // namespace

QDate localDay(const QDateTime &when)
{
    return when.toLocalTime().date();
}

std::optional<int> daysUntilDue(const PairState &state, QDate today)
{
    const int box = boxOf(state);
    if (box >= LearnedBox)
        return std::nullopt;
    const int wait = BoxWaits[size_t(box)];
    // A pair with no day, or with no valid today, counts as due now.
    if (!state.since.isValid() || !today.isValid())
        return 0;
    // Box 2 (wait 3), since 1 Jun, today 2 Jun gives 2. A since of 10 Jun is moved back to 2 Jun,
    // giving 3. An overdue pair's negative count is clamped to 0.
    return int(
        std::clamp<qint64>(today.daysTo(waitsFrom(state.since, today).addDays(wait)), 0, wait));
}

bool isDue(const PairState &state, QDate today)
{
    return daysUntilDue(state, today) == 0;
}

PairState afterRound(PairState state, bool rightFirstTime, QDate today)
{
    // Right first time from box 4 reaches LearnedBox (5) and the pair is learned; any miss goes to
    // box 0.
    state.box = rightFirstTime ? std::min(boxOf(state) + 1, LearnedBox) : 0;
    state.since = keptDay(state.since, today);
    return state;
}

QString stateText(const PairState &state, QDate today)
{
    const std::optional<int> days = daysUntilDue(state, today);
    if (!days)
        return QCoreApplication::translate("Practice", "learned");
    if (*days == 0)
        return QCoreApplication::translate("Practice", "due today");
    if (*days == 1)
        return QCoreApplication::translate("Practice", "due tomorrow");
    // %n lets the translation choose the plural form for the count.
    return QCoreApplication::translate("Practice", "due in %n days", nullptr, *days);
}

QList<PairState> duePairs(const QList<PairState> &states, const QStringList &list, QDate today)
{
    QList<PairState> due;
    for (const PairState &state : states) {
        // A pair the list cannot build a board for is never offered.
        if (isDue(state, today) && !itemsAround(state.pair, list).isEmpty())
            due.append(state);
    }
    std::stable_sort(due.begin(), due.end(), [&list](const PairState &a, const PairState &b) {
        if (a.times != b.times)
            return a.times > b.times;
        const QDate da = dueDay(a), db = dueDay(b);
        // Pairs with no due day sort first, then the earlier due day.
        if (da != db)
            return !da.isValid() || (db.isValid() && da < db);
        const qsizetype pa = list.indexOf(a.pair.expected), pb = list.indexOf(b.pair.expected);
        if (pa != pb)
            return pa < pb;
        return list.indexOf(a.pair.clicked) < list.indexOf(b.pair.clicked);
    });
    // The cut comes after sorting, so the first RoundsPerSession in that order are kept.
    if (due.size() > RoundsPerSession)
        due.resize(RoundsPerSession);
    return due;
}

QStringList itemsAround(const Pair &pair, const QStringList &list)
{
    const auto n = int(list.size());
    const auto expected = int(list.indexOf(pair.expected));
    const auto clicked = int(list.indexOf(pair.clicked));
    if (expected < 0 || clicked < 0 || expected == clicked || n < FewestItems)
        return {};
    // The loop below always ends, because n >= FewestItems lets count reach it. Example: n 10,
    // expected 0, clicked 1: reach 1 takes items 0..2, and reach 2 adds item 3, giving 4 items.
    QList<bool> taken(n, false);
    int count = 0;
    // The neighbours on either side of each item; wider where the two stand together or at an
    // end of the list and leave too few.
    for (int reach = 1; count < FewestItems; ++reach) {
        for (int centre : {expected, clicked}) {
            for (int i = std::max(0, centre - reach); i <= std::min(n - 1, centre + reach); ++i) {
                if (!taken[i] && count < MostItems) {
                    taken[i] = true;
                    ++count;
                }
            }
        }
    }
    QStringList items;
    for (int i = 0; i < n; ++i) {
        if (taken[i])
            items.append(list[i]);
    }
    return items;
}

int walkStart(const QList<PairState> &states, const QStringList &list)
{
    const auto n = int(list.size());
    int missed = -1;
    qint64 most = 0;
    for (const PairState &state : states) {
        const auto at = int(list.indexOf(state.pair.expected));
        // Only pairs confused at least once count; on equal times the earlier item in the list
        // wins.
        if (at >= 0 && (state.times > most || (state.times == most && most > 0 && at < missed))) {
            most = state.times;
            missed = at;
        }
    }
    if (missed < 0)
        return 0;
    // Missed item 8 in a list of 20 gives 6, so the stretch 6..10 holds it in its middle.
    return std::clamp(missed - StretchLength / 2, 0, std::max(0, n - StretchLength));
}

QList<int> stretchStarts(int listSize, int from)
{
    if (listSize <= 0)
        return {};
    const int last = std::max(0, listSize - StretchLength);
    from = std::clamp(from, 0, last);
    // A step of one less than the stretch makes each stretch begin on the previous one's last
    // item.
    const int step = StretchLength - 1;
    QList<int> starts;
    for (int s = from; s < last; s += step)
        starts.append(s);
    // The final stretch ends exactly at the list's end; a list shorter than StretchLength gets one
    // stretch at 0.
    starts.append(last);
    // Then from the start of the list up to the stretch the walk began with.
    for (int s = 0; s < from; s += step)
        starts.append(s);
    if (starts.size() > RoundsPerSession)
        starts.resize(RoundsPerSession);
    return starts;
}

QStringList shuffled(const QStringList &items, const std::function<double()> &random)
{
    QStringList places = items;
    for (auto i = places.size() - 1; i > 0; --i) {
        // Fisher–Yates shuffle; the clamp keeps j within 0..i even if random returns 1 or more.
        const auto j = std::clamp<qsizetype>(qsizetype(random() * double(i + 1)), 0, i);
        places.swapItemsAt(i, j);
    }
    if (places.size() > 1 && places == items)
        places.move(0, places.size() - 1);
    return places;
}

QList<Round> session(const QString &topic, const QList<PairState> &states, const QStringList &list,
                     QDate today, const std::function<double()> &random)
{
    QList<Round> rounds;
    for (const PairState &state : duePairs(states, list, today)) {
        Round round;
        round.pair = state.pair;
        // Each round carries the session's topic.
        round.pair->topic = topic;
        round.ordered = itemsAround(state.pair, list);
        round.shown = shuffled(round.ordered, random);
        rounds.append(round);
    }
    // The walk runs only when no pair round could be built.
    if (!rounds.isEmpty())
        return rounds;
    for (int start : stretchStarts(int(list.size()), walkStart(states, list))) {
        Round round;
        round.ordered = list.mid(start, StretchLength);
        round.shown = shuffled(round.ordered, random);
        rounds.append(round);
    }
    return rounds;
}

} // namespace Practice
