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

const char *flagText(std::optional<bool> flag)
{
    if (!flag)
        return "";
    return *flag ? "On" : "Off";
}

// "2024-06-07 09:30:00" in UTC, counted from the days since 1970 rather than through the
// general formatter: a CSV of a million quizzes writes a million of them.
QByteArray csvDate(const QDateTime &ended)
{
    if (!ended.isValid())
        return QByteArray();
    const qint64 seconds = ended.toSecsSinceEpoch();
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const qint64 inDay = seconds - days * 86400;
    const QDate day = QDate(1970, 1, 1).addDays(days);
    int year = 0, month = 0, dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (year < 1000 || year > 9999)
        return ended.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    char text[20];
    const auto put = [&text](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, dayOfMonth, 2);
    text[10] = ' ';
    put(11, int(inDay / 3600), 2);
    text[13] = ':';
    put(14, int(inDay / 60 % 60), 2);
    text[16] = ':';
    put(17, int(inDay % 60), 2);
    return QByteArray(text, 19);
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
    // Numbers and dates are written by the program and stay numbers and dates; texts that came
    // from the file go through csvField.
    QByteArray row;
    row.reserve(96);
    row += csvField(q.topic).toUtf8();
    row += ',';
    row += csvDate(q.ended);
    for (const int number : {q.items, q.right, q.tries, q.seconds, q.score}) {
        row += ',';
        row += QByteArray::number(number);
    }
    for (const std::optional<bool> flag : {q.soundOn, q.timerOn, q.scoreOn}) {
        row += ',';
        row += flagText(flag);
    }
    row += ',';
    if (!q.wrongClicks.isEmpty())
        row += csvField(wrongClicksText(q.wrongClicks)).toUtf8();
    row += "\r\n";
    return row;
}

QByteArray csvText(const QList<QuizRecord> &quizzes)
{
    QByteArray text = csvHeader();
    for (const QuizRecord &q : quizzes)
        text += csvRow(q);
    return text;
}

} // namespace History
