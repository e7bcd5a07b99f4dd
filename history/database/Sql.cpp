#include "history/database/Sql.h"

#include <QCryptographicHash>

#include <algorithm>
#include <limits>

namespace History::Database {

namespace {

// SQLite's primary result codes that decide what happens next.
enum SqliteCode
{
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    TooBig = 18,
    NotADatabase = 26,
};

} // namespace

Stop refused(Refusal why)
{
    return Stop{why, false};
}

Stop damage()
{
    return Stop{Refusal::Failed, true};
}

Stop stopFor(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        return {};
    return stopForCode(code);
}

Stop stopForCode(int code)
{
    // An extended code carries its primary code in its low byte.
    switch (code & 0xff) {
    case Corrupt:
    case NotADatabase:
    // A value past the connection's bound on lengths: nothing this program writes.
    case TooBig:
        return damage();
    case Busy:
    case Locked:
        return refused(Refusal::Busy);
    case ReadOnly:
    case Perm:
    case CantOpen:
        return refused(Refusal::ReadOnly);
    case Full:
        return refused(Refusal::DiskFull);
    default:
        return {};
    }
}

std::optional<Stop> runAll(const QSqlDatabase &db, std::initializer_list<QString> sqls)
{
    for (const QString &sql : sqls) {
        Statement s(db, sql);
        if (!s.run())
            return s.stop();
    }
    return std::nullopt;
}

QString boundedText(QByteArrayView utf8)
{
    // A character is at most four bytes: no more is decoded than can hold the limit.
    return QString::fromUtf8(utf8.first(std::min<qsizetype>(utf8.size(), qsizetype(TextLimit) * 4)))
        .left(TextLimit);
}

QString keptText(const QString &text)
{
    if (text.size() <= TextLimit)
        return text;
    const QByteArray digest =
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).left(8).toHex();
    // Never half a character: a surrogate pair stays whole or goes whole.
    qsizetype start = TextLimit - 1 - digest.size();
    if (text.at(start - 1).isHighSurrogate())
        --start;
    return text.left(start) + QChar(0x2026) + QString::fromLatin1(digest);
}

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

std::optional<bool> optionalFlag(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong() != 0;
}

QVariant flagValue(std::optional<bool> flag)
{
    return flag ? QVariant(*flag ? 1 : 0) : QVariant(QMetaType(QMetaType::Int));
}

QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

namespace {

char16_t unit(QChar c)
{
    return c.unicode();
}

char16_t unit(char c)
{
    return char16_t(uchar(c));
}

// Two to four digits at `at`, or -1.
template <typename Text> int digits(const Text &text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = unit(text[i]);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The form this program writes, "2024-06-07T09:30:00Z", read without the general parser: a
// million of them are read for one CSV. Anything else is not read here.
template <typename Text> std::optional<QDateTime> writtenForm(const Text &text)
{
    const auto at = [&text](qsizetype i) { return unit(text[i]); };
    if (text.size() != 20 || at(4) != u'-' || at(7) != u'-' || at(10) != u'T' || at(13) != u':' ||
        at(16) != u':' || at(19) != u'Z')
        return std::nullopt;
    const QDate day(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2),
              second = digits(text, 17, 2);
    if (!day.isValid() || hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 ||
        second >= 60)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(
        ((day.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400 + hour * 3600 + minute * 60 +
         second) *
            1000,
        Qt::UTC);
}

} // namespace

QDateTime endedFrom(const QString &text)
{
    if (const auto ended = writtenForm(QStringView(text)))
        return *ended;
    QDateTime ended = QDateTime::fromString(text, Qt::ISODate);
    if (ended.isValid())
        ended = ended.toUTC();
    return ended;
}

QDateTime endedFrom(QByteArrayView utf8)
{
    // Read as bytes only where every byte is one of the written form's ASCII characters.
    if (const auto ended = writtenForm(utf8))
        return *ended;
    return endedFrom(boundedText(utf8));
}

QString endedText(const QDateTime &ended)
{
    return ended.toUTC().toString(Qt::ISODate);
}

} // namespace History::Database
