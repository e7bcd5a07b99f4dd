#pragma once

#include "history/HistoryTypes.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

// The history database's way of talking to SQLite: statements run to their end or stopped with
// what the stop means.
namespace History::Database {

// Longer than any topic key or item name; what a hostile file holds beyond it is not read.
inline constexpr int TextLimit = 64;

// The first TextLimit characters of a text SQLite hands over as UTF-8, however long it is.
QString boundedText(QByteArrayView utf8);

// An item's text as the history keeps it: whole when it is TextLimit characters or fewer, and a
// longer one (many accents or marks on few letters) as its start, "…" and sixteen hexadecimal
// digits of a digest of the whole, TextLimit in all, so that two items that begin alike never
// read back as one. keptItems() turns a kept text back into its item.
QString keptText(const QString &text);

// An error that ends an attempt: what it means for the caller, or that the file is damaged.
struct Stop
{
    Refusal why = Refusal::Failed;
    bool damaged = false;
};

Stop refused(Refusal why);
Stop damage();
// What an error from SQLite means: a refusal the caller reports, or a damaged file.
Stop stopFor(const QSqlError &error);
// The same for SQLite's own result code.
Stop stopForCode(int code);

// A statement run to its end, or the reason it stopped.
class Statement
{
public:
    Statement(const QSqlDatabase &db, const QString &sql) : m_query(db)
    {
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            m_stop = stopFor(m_query.lastError());
    }

    Statement &bind(const QVariant &value)
    {
        m_query.addBindValue(value);
        return *this;
    }

    bool run()
    {
        if (m_stop)
            return false;
        if (!m_query.exec()) {
            m_stop = stopFor(m_query.lastError());
            return false;
        }
        return true;
    }

    bool next()
    {
        if (m_stop)
            return false;
        if (m_query.next())
            return true;
        // The end of the rows, or an error met on the way there.
        if (m_query.lastError().isValid())
            m_stop = stopFor(m_query.lastError());
        return false;
    }

    QVariant value(int column) const { return m_query.value(column); }
    qint64 number(int column) const { return m_query.value(column).toLongLong(); }
    QString text(int column) const { return m_query.value(column).toString().left(TextLimit); }
    std::optional<Stop> stop() const { return m_stop; }
    QSqlQuery &query() { return m_query; }

private:
    QSqlQuery m_query;
    std::optional<Stop> m_stop;
};

// Runs statements that return nothing, in order, up to the first that fails.
std::optional<Stop> runAll(const QSqlDatabase &db, std::initializer_list<QString> sqls);

int clampToInt(qint64 value);
std::optional<bool> optionalFlag(const QVariant &value);
QVariant flagValue(std::optional<bool> flag);
// A null text binds as NULL, which the NOT NULL columns refuse: it is kept as empty text.
QString notNull(const QString &text);
QDateTime endedFrom(const QString &text);
// The same from SQLite's UTF-8, bounded as every text read is.
QDateTime endedFrom(QByteArrayView utf8);
QString endedText(const QDateTime &ended);

} // namespace History::Database
