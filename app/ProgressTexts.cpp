/*
 * Turns a topic's history and its kept best score into the short texts the Progress window shows.
 * Apart from keptBest, which reads the settings store, each function only formats what it is
 * given. They build on one another: pointsText feeds bestText and lastText, and quizzesText feeds
 * accuracyText.
 */
#include "app/ProgressTexts.h"

#include "history/History.h"
#include "history/HistoryText.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QStringList>

namespace ProgressTexts {

std::optional<qint32> keptBest(const QString &topic)
{
    return ReadBest(topic);
}

QString pointsText(qint64 points)
{
    return QStringLiteral("%1 points").arg(points);
}

QString quizzesText(qint64 quizzes)
{
    // Only exactly 1 takes the singular, so 0 reads "0 quizzes".
    return QStringLiteral("%1 %2").arg(quizzes).arg(quizzes == 1 ? QStringLiteral("quiz")
                                                                 : QStringLiteral("quizzes"));
}

QString bestText(std::optional<qint32> best)
{
    return best ? pointsText(*best) : QStringLiteral("none kept");
}

QString lastText(const History::TopicProgress &progress)
{
    if (!progress.last)
        return QStringLiteral("none yet");
    return QStringLiteral("%1, on %2")
        .arg(pointsText(progress.last->score), History::dateText(progress.last->ended));
}

QString accuracyText(const History::TopicProgress &progress)
{
    const auto accuracy = History::accuracyPercent(progress.lastTenRight, progress.lastTenTries);
    if (!accuracy)
        return QStringLiteral("none yet");
    // The count is capped at ten to match the window the accuracy covers: 4 quizzes at 75 gives
    // "75% (4 quizzes so far)", while 12 quizzes give plain "75%".
    const qint64 recent = qMin<qint64>(progress.quizzes, 10);
    if (recent < 10)
        return QStringLiteral("%1% (%2 so far)").arg(*accuracy).arg(quizzesText(recent));
    return QStringLiteral("%1%").arg(*accuracy);
}

QString confusionsText(const History::TopicProgress &progress)
{
    QStringList confusions;
    for (const History::Confusion &c : progress.confusions)
        confusions << History::confusionText(c);
    if (!confusions.isEmpty())
        return confusions.join(QLatin1Char('\n'));
    // With no confusions, a topic played at least once says there were no wrong clicks, and one
    // never played says there is nothing yet.
    return progress.quizzes > 0 ? QStringLiteral("No wrong clicks yet.")
                                : QStringLiteral("None yet.");
}

QString emptyChartText(bool historyRead, qint64 quizzesKept)
{
    // A failed read is checked first, so an unreadable history is never reported as an empty one.
    if (!historyRead)
        return QStringLiteral("The history could not be read.");
    if (quizzesKept == 0)
        return QStringLiteral("No quizzes are kept yet.\n\nChoose a topic in the main window, "
                              "click Quiz and find every item in order. Each finished quiz is "
                              "kept here, with the items you confused.");
    return QStringLiteral("No finished quiz of this topic yet.");
}

QString readingText(const History::Outcome &read)
{
    QStringList parts;
    // Both parts can appear together, joined by a space; when the file was neither moved aside nor
    // failed, the result is empty.
    if (!read.movedAside.isEmpty()) {
        parts << QStringLiteral("The history file was damaged. It is kept as %1, and a new "
                                "history starts with the next quiz.")
                     .arg(QFileInfo(read.movedAside).fileName());
    }
    if (!read.ok()) {
        parts << QStringLiteral("The history could not be read: %1.")
                     .arg(History::failureText(read.failure));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace ProgressTexts
