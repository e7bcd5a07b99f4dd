/*
 * Quiz arithmetic and its display texts: accuracy, elapsed time and scores in fixed widths clamped
 * to 32 bits, and the random draw giving each item a slot.
 */
#include "quiz/Rules.h"

#include "base/Count.h"
#include "base/Rounding.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Rules {

namespace {

qint32 clampTo32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace

std::optional<qint64> accuracyOver(qint64 right, qint64 tries)
{
    if (tries <= 0)
        return std::nullopt;
    // Example: 5 right of 7 tries is 71.43, giving 71; 1 of 8 is 12.5, which rounds to the even
    // 12.
    return qint64(roundHalfEven(double(right) / double(tries) * 100.0));
}

qint16 accuracyPercent(qint16 right, qint16 tries)
{
    return qint16(accuracyOver(right, tries).value_or(0));
}

qint32 elapsedSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    // Infinite or NaN time counts as 0; finite values are bounded before rounding, then clamped to
    // 32 bits.
    return clampTo32(roundHalfEven(std::clamp(seconds, -1e15, 1e15)));
}

qint32 liveScore(qint16 right, qint16 pointsPerRight, qint16 accuracy, qint32 seconds)
{
    // Example: 10 right at 5 points with 80% accuracy earn 50 + 400 = 450; after 60 seconds the
    // score is 450 - 120 + 100 = 430.
    const auto earned = qint16(right * pointsPerRight + accuracy * 5);
    return clampTo32(qint64(earned) - qint64(seconds) * 2 + 100);
}

qint32 untimedScore(qint16 right, qint16 tries, qint16 pointsPerRight)
{
    // Example: 6 right in 9 tries at 10 points gives (6 - 3) × 10 = 30; more wrong than right goes
    // negative.
    const qint32 wrong = qint32(tries) - right;
    return (qint32(right) - wrong) * pointsPerRight;
}

QString triesText(qint16 right, qint16 tries)
{
    // Two counts, each with the word its number takes: a language puts "1 acierto" beside
    // "2 intentos". English keeps "1 Right out of 1 Tries" as ever.
    const QString rightText = withCount(
        QCoreApplication::translate("Rules", "%n Right", "the right clicks so far", right), right);
    return withCount(QCoreApplication::translate("Rules", "%1 out of %n Tries",
                                                 "%1 is the right clicks so far", tries),
                     tries)
        .arg(rightText);
}

QString percentText(qint16 accuracy)
{
    return QCoreApplication::translate("Rules", "%1%").arg(accuracy);
}

QString secondsText(qint32 seconds)
{
    return withCount(QCoreApplication::translate("Rules", "%n seconds", nullptr, seconds), seconds);
}

QString pointsText(qint32 score)
{
    return withCount(QCoreApplication::translate("Rules", "%n points", nullptr, score), score);
}

int drawSlots(std::span<qint16> table, const std::function<double()> &random)
{
    const auto n = qsizetype(table.size());
    std::fill(table.begin(), table.end(), qint16(0));
    qsizetype accepted = 0;
    int draws = 0;
    while (accepted < n) {
        const double u = random();
        ++draws;
        // u in [0, 1) maps to 1..n: with n = 39, u = 0.5 gives floor(20.5) = 20.
        auto r = qint16(std::floor(double(n) * u + 1.0));
        // A generator that ever returned 1.0 would otherwise put a draw beyond the last slot.
        r = std::clamp<qint16>(r, 1, qint16(n));
        // Only the accepted prefix is searched; a repeat is skipped but still counted in draws,
        // and the loop runs until every number 1..n has appeared.
        if (std::find(table.begin(), table.begin() + accepted, r) != table.begin() + accepted)
            continue;
        table[accepted++] = r;
    }
    return draws;
}

} // namespace Rules
