#include "history/HistoryText.h"

#include <QCoreApplication>
#include <QLocale>

namespace History {

QString confusionText(const Confusion &confusion,
                      const std::function<QString(const QString &)> &shown)
{
    const auto name = [&](const QString &item) { return shown ? shown(item) : item; };
    return QCoreApplication::translate("HistoryText",
                                       "%1 came next; you clicked %2 \u2014 %n time(s)", nullptr,
                                       int(confusion.times))
        .arg(name(confusion.expected), name(confusion.clicked));
}

QString dateText(const QDateTime &ended)
{
    if (!ended.isValid())
        return QCoreApplication::translate("HistoryText", "an unknown day");
    //: The date format of QLocale::toString (d = day, MMM = month's short name, yyyy = year)
    return QLocale().toString(ended.toLocalTime().date(),
                              QCoreApplication::translate("HistoryText", "d MMM yyyy"));
}

QString csvField(const QString &text)
{
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char('"')) || field.contains(QLatin1Char(',')) ||
        field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('\n')) ||
        field.contains(QLatin1Char('\r')) || field.startsWith(QLatin1Char(' ')) ||
        field.endsWith(QLatin1Char(' '))) {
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

QByteArray csvHeader()
{
    return QByteArrayLiteral("\xEF\xBB\xBF"
                             "Topic,Ended (UTC),Items,Right,Tries,Seconds,Score,Sound,Timer,"
                             "Score option,Wrong clicks (came next > clicked)\r\n");
}

QByteArray csvRow(const QuizRecord &q)
{
    // Numbers are written by the program and stay numbers; texts that came from the file go
    // through csvField.
    const QStringList row = {
        csvField(q.topic),
        csvField(q.ended.isValid() ? q.ended.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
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
    return (row.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray csvText(const QList<QuizRecord> &quizzes)
{
    QByteArray text = csvHeader();
    for (const QuizRecord &q : quizzes)
        text += csvRow(q);
    return text;
}

} // namespace History
