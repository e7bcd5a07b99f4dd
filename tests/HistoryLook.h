#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A connection of the test's own to look into a history file, beside the program's, as another
// program (or a user with the sqlite3 shell) would.
class Look
{
public:
    explicit Look(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(file);
        db.open();
    }
    ~Look()
    {
        QSqlDatabase::database(name(), false).close();
        QSqlDatabase::removeDatabase(name());
    }
    Look(const Look &) = delete;
    Look &operator=(const Look &) = delete;

    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name()));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool run(const QString &sql) { return QSqlQuery(QSqlDatabase::database(name())).exec(sql); }

private:
    static QString name() { return QStringLiteral("look"); }
};
