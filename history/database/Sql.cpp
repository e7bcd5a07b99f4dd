#include "history/database/Sql.h"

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
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return {};
    switch (code) {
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

QDateTime endedFrom(const QString &text)
{
    QDateTime ended = QDateTime::fromString(text, Qt::ISODate);
    if (ended.isValid())
        ended = ended.toUTC();
    return ended;
}

QString endedText(const QDateTime &ended)
{
    return ended.toUTC().toString(Qt::ISODate);
}

} // namespace History::Database
