/*
 * Pure arithmetic for the neighbours drill. It covers the seconds a call may take and their text
 * in the settings, the places a round calls from a rotating start, and the places that answer a
 * call. Places are 1-based, and input out of range falls back rather than failing.
 */
#include "drill/Neighbours.h"

namespace Neighbours {

int secondsFromText(const QString &text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    // A text that is no number, or a number not offered (say "7"), gives DefaultSeconds.
    return ok && secondsChoices().contains(seconds) ? seconds : DefaultSeconds;
}

QString secondsText(int seconds)
{
    return QString::number(secondsChoices().contains(seconds) ? seconds : DefaultSeconds);
}

QList<int> secondsChoices()
{
    QList<int> choices{Untimed};
    for (int s = FewestSeconds; s <= MostSeconds; s += 5)
        choices << s;
    return choices;
}

QList<int> callsFrom(int next, int count)
{
    QList<int> calls;
    if (count < 1)
        return calls;
    // Brings any next into 0..count-1. Next 8 of 12 gives 7, so the round calls 8..12 and then
    // 1..5, and nextAfterRound gives (7+10)%12+1 = 6.
    const int first = ((next - 1) % count + count) % count; // 0-based
    const int n = qMin(CallsPerRound, count);
    for (int i = 0; i < n; ++i)
        calls << (first + i) % count + 1;
    return calls;
}

int nextAfterRound(int next, int count)
{
    if (count < 1)
        return 1;
    const int first = ((next - 1) % count + count) % count;
    return (first + qMin(CallsPerRound, count)) % count + 1;
}

QList<int> Answer::places() const
{
    QList<int> list;
    if (before)
        list << *before;
    if (after)
        list << *after;
    return list;
}

Answer answerFor(int place, int count)
{
    Answer answer;
    if (place > 1 && place <= count)
        answer.before = place - 1;
    if (place >= 1 && place < count)
        answer.after = place + 1;
    return answer;
}

} // namespace Neighbours
