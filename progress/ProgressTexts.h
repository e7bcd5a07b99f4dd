#pragma once

#include "history/HistoryTypes.h"

#include <QString>

#include <optional>

// What the Progress window says about a topic, from the history and the kept best scores.
namespace ProgressTexts {

// "500 points", as everywhere in the program.
QString pointsText(qint64 points);
// "1 quiz", "3 quizzes".
QString quizzesText(qint64 quizzes);

QString bestText(std::optional<qint32> best);
// The last score alone, and the day it was made.
QString lastScoreText(const History::TopicProgress &progress);
QString lastDateText(const History::TopicProgress &progress);
// The accuracy of the last ten quizzes, saying how many there were while there are fewer.
QString accuracyText(const History::TopicProgress &progress);
// The confusions waiting to be practised; blank while nothing keeps them.
QString toPractiseText(const History::TopicProgress &progress);
// The confusions named one a line, and how many more there are.
QString confusionsText(const History::TopicProgress &progress);
// What the score chart shows, in one or two sentences a screen reader can speak.
QString chartSummary(const QList<History::ScorePoint> &scores, qint64 quizzes);
// What the chart shows when the topic has no score to draw.
QString emptyChartText(bool historyRead, qint64 quizzesKept);
// The line under the window about reading the history: a damaged file kept aside, a failure.
QString readingText(const History::Result &read);

} // namespace ProgressTexts
