#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The neighbours drill's rules, free of windows: which items a round calls, what answers a
// call, and how long a call may take. An item is called and the learner names the item before
// it and the item after it in the list; the first item has none before it, the last none after.
namespace Neighbours {

inline constexpr int CallsPerRound = 10;
// The seconds a call allows by default, and the choices besides: untimed (0) or 5 to 30.
inline constexpr int DefaultSeconds = 10;
inline constexpr int FewestSeconds = 5;
inline constexpr int MostSeconds = 30;
inline constexpr int Untimed = 0;
// A wrong answer shows the right pair this long before the next call.
inline constexpr double ShowRightPairSeconds = 2.0;

// The seconds per call kept in the settings file's text, or the default for a text that is
// not one of the choices.
int secondsFromText(const QString &text);
QString secondsText(int seconds);
// The choices offered, in the order shown: untimed first, then 5 to 30 in fives.
QList<int> secondsChoices();

// The places (1 for the first item) a round calls when the rotation stands at `next` (1-based,
// brought into 1..count): the next CallsPerRound places in the list's order, round past its end,
// never one twice (a list shorter than a round calls each of its items once). Over rounds every
// item is called in turn.
QList<int> callsFrom(int next, int count);
// Where the rotation stands after a round that began at `next`.
int nextAfterRound(int next, int count);

// What answers a call of the item at `place`: the places before and after it, in the order the
// learner names them, one of them missing at either end of the list.
struct Answer
{
    std::optional<int> before;
    std::optional<int> after;

    // The places to click, in order.
    QList<int> places() const;
};
Answer answerFor(int place, int count);

// Where the settings file keeps the drill: each topic's or list's next call, under its key or
// identifier (never a shown name), in a section of its own; the seconds a call allows, among
// the options.
inline constexpr char SettingsSection[] = "Before and After";
inline constexpr char SecondsKey[] = "Seconds Per Call";
inline constexpr char OptionsSection[] = "Settings";

} // namespace Neighbours
