#include "history/HistoryText.h"

#include "platform/Units.h"

#include <QLocale>

#include <algorithm>

namespace History {

QString confusionText(const Confusion &confusion)
{
    return QStringLiteral("%1 came next; you clicked %2 \u2014 %3 %4")
        .arg(confusion.expected, confusion.clicked)
        .arg(confusion.times)
        .arg(confusion.times == 1 ? QStringLiteral("time") : QStringLiteral("times"));
}

std::optional<int> accuracyPercent(qint64 right, qint64 tries)
{
    if (tries <= 0)
        return std::nullopt;
    return int(Units::roundHalfEven(double(right) / double(tries) * 100.0));
}

QString dateText(const QDateTime &ended)
{
    if (!ended.isValid())
        return QStringLiteral("an unknown day");
    return QLocale().toString(ended.toLocalTime().date(), QStringLiteral("d MMM yyyy"));
}

QString chartSummary(const QList<ScorePoint> &scores, qint64 quizzes)
{
    if (scores.isEmpty())
        return QStringLiteral("No quizzes yet.");
    if (scores.size() == 1)
        return QStringLiteral("One quiz, on %1: %2 points.")
            .arg(dateText(scores.first().ended))
            .arg(scores.first().score);
    const auto [low, high] = std::minmax_element(
        scores.begin(), scores.end(),
        [](const ScorePoint &a, const ScorePoint &b) { return a.score < b.score; });
    const QString which =
        quizzes > scores.size()
            ? QStringLiteral("the last %1 of %2 quizzes").arg(scores.size()).arg(quizzes)
            : QStringLiteral("%1 quizzes").arg(scores.size());
    return QStringLiteral("Score over %1, from %2 to %3: first %4 points, last %5, lowest %6, "
                          "highest %7.")
        .arg(which, dateText(scores.first().ended), dateText(scores.last().ended))
        .arg(scores.first().score)
        .arg(scores.last().score)
        .arg(low->score)
        .arg(high->score);
}

QString csvField(const QString &text)
{
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char('"')) || field.contains(QLatin1Char(',')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
        field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '))) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString wrongClicksText(const QList<WrongClick> &clicks)
{
    QStringList parts;
    for (const WrongClick &click : clicks)
        parts << click.expected + QStringLiteral(" > ") + click.clicked;
    return parts.join(QStringLiteral("; "));
}

namespace {

QString flagText(std::optional<bool> flag)
{
    if (!flag)
        return QString();
    return *flag ? QStringLiteral("On") : QStringLiteral("Off");
}

} // namespace

QByteArray csvText(const QList<QuizRecord> &quizzes)
{
    // Numbers are written by the program and stay numbers; texts that came from the file go
    // through csvField.
    QString text = QStringLiteral("Topic,Ended (UTC),Items,Right,Tries,Seconds,Score,Sound,Timer,"
                                  "Score option,Wrong clicks (came next > clicked)\r\n");
    for (const QuizRecord &q : quizzes) {
        const QStringList row = {
            csvField(q.topic),
            csvField(q.ended.isValid()
                         ? q.ended.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         : QString()),
            QString::number(q.items),
            QString::number(q.right),
            QString::number(q.tries),
            QString::number(q.seconds),
            QString::number(q.score),
            flagText(q.soundOn),
            flagText(q.timerOn),
            flagText(q.scoreOn),
            csvField(wrongClicksText(q.wrongClicks)),
        };
        text += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace History
