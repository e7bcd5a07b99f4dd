/*
 * Turns a topic's progress from the history, its kept best scores and the outcome of reading the
 * history into the short translated texts the Progress window and its score chart show. Each
 * function stands alone; pointsText underlies most score texts, and toPractiseText and
 * confusionsText judge practice state as of today's local day from services().wallClock(). Counts
 * go through %n, so the translation picks the plural form.
 */
#include "progress/ProgressTexts.h"

#include "history/History.h"
#include "history/HistoryText.h"
#include "history/Practice.h"
#include "platform/Services.h"
#include "quiz/Catalogue.h"
#include "quiz/Rules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace ProgressTexts {

QString pointsText(qint64 points)
{
    // Clamps to the qint32 range before narrowing, so an outsized total shows as the nearest limit
    // rather than wrapping: 3000000000 shows as 2147483647.
    return Rules::pointsText(qint32(std::clamp<qint64>(points, std::numeric_limits<qint32>::min(),
                                                       std::numeric_limits<qint32>::max())));
}

QString quizzesText(qint64 quizzes)
{
    return QCoreApplication::translate("ProgressTexts", "%n quiz(zes)", nullptr, int(quizzes));
}

QString bestText(std::optional<qint32> best)
{
    // An empty optional means no best is kept, which differs from a best of zero.
    return best ? pointsText(*best) : QCoreApplication::translate("ProgressTexts", "none kept");
}

QString lastScoreText(const History::TopicProgress &progress)
{
    return progress.last ? pointsText(progress.last->score)
                         : QCoreApplication::translate("ProgressTexts", "none yet");
}

QString lastDateText(const History::TopicProgress &progress)
{
    return progress.last ? History::dateText(progress.last->ended) : QString();
}

QString accuracyText(const History::TopicProgress &progress)
{
    // When no accuracy comes back, the text is "none yet" rather than a percentage.
    const auto accuracy = Rules::accuracyOver(progress.lastTenRight, progress.lastTenTries);
    if (!accuracy)
        return QCoreApplication::translate("ProgressTexts", "none yet");
    // While fewer than ten quizzes stand behind the figure, their count is added: with four, "80%
    // (4 quizzes so far)".
    if (progress.lastTenQuizzes < 10)
        return QCoreApplication::translate("ProgressTexts", "%1% (%2 so far)")
            .arg(*accuracy)
            .arg(quizzesText(progress.lastTenQuizzes));
    return QCoreApplication::translate("ProgressTexts", "%1%").arg(*accuracy);
}

QString toPractiseText(const History::TopicProgress &progress)
{
    // Blank, not "0", when the topic keeps no practice.
    if (!progress.toPractise)
        return QString();
    // Only what a session can practise: a pair whose items the list no longer holds (an item
    // renamed since, a history written by hand) is left out of the session, so out of the count.
    const QStringList items = Catalogue::itemTexts(progress.topic);
    // Due-ness is judged by the local calendar day, so a pair falls due at local midnight.
    const QDate today = Practice::localDay(services().wallClock());
    const auto due = std::count_if(
        progress.pairStates.cbegin(), progress.pairStates.cend(), [&](const auto &state) {
            // A pair counts only if it is due and both of its items are still in the topic's
            // current item list.
            return Practice::isDue(state, today) && items.contains(state.pair.expected) &&
                   items.contains(state.pair.clicked);
        });
    return QString::number(due);
}

QString confusionsText(const History::TopicProgress &progress)
{
    QStringList lines;
    const QDate today = Practice::localDay(services().wallClock());
    // confusions and confusionStates are matched by index, and the states may be fewer, so a line
    // without a state is shown without one.
    for (qsizetype i = 0; i < progress.confusions.size(); ++i) {
        QString line = History::confusionText(progress.confusions[i], [&](const QString &item) {
            return Catalogue::shownItem(progress.topic, item);
        });
        // Where its practice stands, as far as the history keeps it.
        if (i < progress.confusionStates.size())
            line += QStringLiteral("; ") + Practice::stateText(progress.confusionStates[i], today);
        lines << line;
    }
    // moreConfusions counts confusions the history has but that are not listed.
    if (progress.moreConfusions > 0)
        lines << QCoreApplication::translate("ProgressTexts", "and %1 more")
                     .arg(progress.moreConfusions);
    if (!lines.isEmpty())
        return lines.join(QLatin1Char('\n'));
    // With no lines, having played differs from not having played. The quiz count named is capped
    // at History::RecentQuizzes.
    return progress.quizzes > 0
               ? QCoreApplication::translate("ProgressTexts", "No wrong clicks in the last %1.")
                     .arg(quizzesText(qMin<qint64>(progress.quizzes, History::RecentQuizzes)))
               : QCoreApplication::translate("ProgressTexts", "None yet.");
}

QString chartSummary(const QList<History::ScorePoint> &scores, qint64 quizzes)
{
    if (scores.isEmpty())
        return QCoreApplication::translate("ProgressTexts", "No quizzes yet.");
    if (scores.size() == 1)
        return QCoreApplication::translate("ProgressTexts", "One quiz, on %1: %2.")
            .arg(History::dateText(scores.first().ended), pointsText(scores.first().score));
    // Lowest and highest by score; the order of the quizzes is kept for first and last.
    const auto [low, high] =
        std::minmax_element(scores.begin(), scores.end(),
                            [](const History::ScorePoint &a, const History::ScorePoint &b) {
                                return a.score < b.score;
                            });
    // When more quizzes were played than scores are kept, the sentence says so: 30 quizzes with 20
    // scores gives "the last 20 of 30 quizzes".
    const QString which =
        quizzes > scores.size()
            ? QCoreApplication::translate("ProgressTexts", "the last %1 of %n quiz(zes)", nullptr,
                                          int(quizzes))
                  .arg(scores.size())
            : QCoreApplication::translate("ProgressTexts", "%n quiz(zes)", nullptr,
                                          int(scores.size()));
    // The first .arg fills %1 to %4 at once. Each later .arg fills the lowest marker still left,
    // so %5, %6 and %7 take the last, lowest and highest scores in that order, as plain numbers.
    return QCoreApplication::translate(
               "ProgressTexts", "Score over %1, from %2 to %3: first %4, last %5, lowest %6, "
                                "highest %7.")
        .arg(which, History::dateText(scores.first().ended), History::dateText(scores.last().ended),
             pointsText(scores.first().score))
        .arg(scores.last().score)
        .arg(low->score)
        .arg(high->score);
}

QString emptyChartText(bool historyRead, qint64 quizzesKept)
{
    // An unread history takes precedence: no count of kept quizzes is trusted then.
    if (!historyRead)
        return QCoreApplication::translate("ProgressTexts", "The history could not be read.");
    if (quizzesKept == 0)
        return QCoreApplication::translate(
            "ProgressTexts", "No quizzes are kept yet.\n\nChoose a topic in the main window, "
                             "click Quiz and find every item in order. Each finished quiz is "
                             "kept here, with the items you confused; Practise... then drills "
                             "them in short rounds, and walks a topic's list until then.");
    return QCoreApplication::translate(
        "ProgressTexts", "No finished quiz of this topic yet. Practise... walks its list.");
}

QString readingText(const History::Result &read)
{
    QStringList parts;
    // A non-empty movedAside names where the damaged file was kept; only its file name is shown.
    if (!read.movedAside.isEmpty()) {
        parts << QCoreApplication::translate(
                     "ProgressTexts", "The history file was damaged. It is kept as %1, and a new "
                                      "history starts with the next quiz.")
                     .arg(QFileInfo(read.movedAside).fileName());
    }
    if (!read.ok()) {
        parts << QCoreApplication::translate("ProgressTexts", "The history could not be read: %1.")
                     .arg(refusalText(read.why(), History::fileName()));
    }
    // Both sentences can appear, joined by a space. With neither, the result is an empty string.
    return parts.join(QLatin1Char(' '));
}

} // namespace ProgressTexts
