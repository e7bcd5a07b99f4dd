#include "history/HistoryText.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>
#include <iterator>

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

namespace {

// csvField on UTF-8, where every character it looks for is one byte: the CSV is written in
// UTF-8 without a detour through UTF-16.
void appendField(QByteArray &row, QByteArrayView text)
{
    const bool guarded = !text.isEmpty() && QByteArrayView("=+-@\t\r").contains(text.front());
    const bool quoted = text.contains('"') || text.contains(',') || text.contains(';') ||
                        text.contains('\n') || text.contains('\r') || text.startsWith(' ') ||
                        text.endsWith(' ');
    if (quoted)
        row += '"';
    if (guarded)
        row += '\'';
    if (quoted) {
        for (const char c : text) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    } else {
        row += text;
    }
}

const char *flagText(std::optional<bool> flag)
{
    if (!flag)
        return "";
    return *flag ? "On" : "Off";
}

// "2024-06-07 09:30:00" in UTC, counted from the days since 1970 rather than through the
// general formatter: a CSV of a million quizzes writes a million of them.
void appendDate(QByteArray &row, const QDateTime &ended)
{
    if (!ended.isValid())
        return;
    const qint64 seconds = ended.toSecsSinceEpoch();
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const qint64 inDay = seconds - days * 86400;
    const QDate day = QDate(1970, 1, 1).addDays(days);
    int year = 0, month = 0, dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (year < 1000 || year > 9999) {
        row += ended.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        return;
    }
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
    row += QByteArrayView(text, 19);
}

} // namespace

QString csvField(const QString &text)
{
    QByteArray field;
    appendField(field, text.toUtf8());
    return QString::fromUtf8(field);
}

QByteArray csvHeader()
{
    return QByteArrayLiteral("\xEF\xBB\xBF"
                             "Topic,Title,Ended (UTC),Items,Right,Tries,Seconds,Score,Sound,Timer,"
                             "Score option,Wrong clicks (came next > clicked)\r\n");
}

QByteArray csvRow(const QuizRecord &q, const QString &title)
{
    // Numbers and dates are written by the program and stay numbers and dates; texts that came
    // from the file go through csvField. One buffer a row: a million rows are written at once.
    QByteArray row;
    row.reserve(128);
    appendField(row, q.topic.toUtf8());
    row += ',';
    appendField(row, title.toUtf8());
    row += ',';
    appendDate(row, q.ended);
    for (const int number : {q.items, q.right, q.tries, q.seconds, q.score}) {
        char digits[16];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
        row += ',';
        row += QByteArrayView(digits, written.ptr - digits);
    }
    for (const std::optional<bool> flag : {q.soundOn, q.timerOn, q.scoreOn}) {
        row += ',';
        row += flagText(flag);
    }
    row += ',';
    if (!q.wrongClicks.isEmpty()) {
        QByteArray clicks;
        for (const WrongClick &click : q.wrongClicks) {
            if (!clicks.isEmpty())
                clicks += "; ";
            clicks += click.expected.toUtf8();
            clicks += " > ";
            clicks += click.clicked.toUtf8();
        }
        appendField(row, clicks);
    }
    row += "\r\n";
    return row;
}

QByteArray csvText(const QList<QuizRecord> &quizzes, const TitleOf &titleOf)
{
    QByteArray text = csvHeader();
    for (const QuizRecord &q : quizzes)
        text += csvRow(q, titleOf ? titleOf(q.topic) : QString());
    return text;
}

} // namespace History
