#pragma once

#include "history/HistoryTypes.h"

#include <QString>

#include <optional>

// What the Progress window says about a topic, from the history and the kept best scores.
namespace ProgressTexts {

// The best score the settings file keeps for the topic: the number the results caption names.
// Nothing when the topic has none.
std::optional<qint32> keptBest(const QString &topic);

// "500 points".
QString pointsText(qint64 points);
// "1 quiz", "3 quizzes".
QString quizzesText(qint64 quizzes);

QString bestText(std::optional<qint32> best);
QString lastText(const History::TopicProgress &progress);
// The accuracy of the last ten quizzes, saying how many there were while there are fewer.
QString accuracyText(const History::TopicProgress &progress);
QString confusionsText(const History::TopicProgress &progress);
// What the chart shows when the topic has no score to draw.
QString emptyChartText(bool historyRead, qint64 quizzesKept);
// The line under the window about reading the history: a damaged file kept aside, a failure.
QString readingText(const History::Outcome &read);

} // namespace ProgressTexts
