#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

// The arithmetic a quiz lives on, free of windows so that it can be checked on its own.
namespace Rules {

// right / tries * 100 to the nearest whole percent, halves to the even neighbour; nothing
// without tries. The one accuracy rule: of a quiz, and of several quizzes together.
std::optional<qint64> accuracyOver(qint64 right, qint64 tries);
// A quiz's accuracy as the board shows it: 0 before the first try.
qint16 accuracyPercent(qint16 right, qint16 tries);

// Elapsed seconds to the nearest whole second, halves to the even neighbour.
qint32 elapsedSeconds(double seconds);

// right * points + accuracy * 5 (a 16-bit sum) - seconds * 2 + 100, in 32 bits.
qint32 liveScore(qint16 right, qint16 pointsPerRight, qint16 accuracy, qint32 seconds);

// The score of untimed play, with no clock: each right click gains the points of an item, each
// wrong click takes as many away; (right - wrong) * points, in 32 bits.
qint32 untimedScore(qint16 right, qint16 tries, qint16 pointsPerRight);

QString triesText(qint16 right, qint16 tries); // "5 Right out of 7 Tries"
QString percentText(qint16 accuracy);          // "71%"
QString secondsText(qint32 seconds);           // "12 seconds"
QString pointsText(qint32 score);              // "254 points"

// Draws slot numbers 1..n into `table` (n entries) until each has come up once, rejecting a
// draw that is already in the table. `random` gives 0 <= u < 1. Returns the number of draws.
int drawSlots(std::span<qint16> table, const std::function<double()> &random);

} // namespace Rules
