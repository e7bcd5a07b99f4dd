/*
 * Rebuilds a quiz history at database speed: it opens its own SQLite connection named "fill",
 * inserts each quiz and then that quiz's wrong clicks with two prepared statements, and rebuilds
 * topic_totals from quizzes. It then commits and checkpoints. The file must already hold the
 * quizzes, wrong_clicks and topic_totals tables, so the program has to create it before this runs.
 */
#pragma once

#include "history/HistoryTypes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

// Writes `count` quizzes, the i-th as `quiz(i)` makes it, straight into the history file the
// program made at `file`, in one transaction: a million take seconds, where recording them one
// by one through the program would take an hour.
inline void fillHistory(const QString &file, qint64 count,
                        const std::function<History::QuizRecord(qint64)> &quiz)
{
    {
        // The inner braces destroy db and both queries before removeDatabase runs, so the
        // connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        // With synchronous off, SQLite skips waiting for the disk on each write, trading crash
        // safety for speed.
        q.exec("PRAGMA synchronous = OFF");
        q.exec("BEGIN");
        QSqlQuery insert(db), click(db);
        insert.prepare("INSERT INTO quizzes (topic, ended_utc, items, right_answers, tries, "
                       "seconds, score, sound_option, timer_option, score_option) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, 1, 1, 1)");
        click.prepare("INSERT INTO wrong_clicks (quiz, position, expected, clicked) "
                      "VALUES (?, ?, ?, ?)");
        for (qint64 i = 0; i < count; ++i) {
            const History::QuizRecord r = quiz(i);
            insert.bindValue(0, r.topic);
            insert.bindValue(1, r.ended.toString(Qt::ISODate));
            insert.bindValue(2, r.items);
            insert.bindValue(3, r.right);
            insert.bindValue(4, r.tries);
            insert.bindValue(5, r.seconds);
            insert.bindValue(6, r.score);
            insert.exec();
            // The new quiz's row id is what each of its wrong_clicks rows points to through the
            // quiz column.
            const qint64 id = insert.lastInsertId().toLongLong();
            for (int w = 0; w < r.wrongClicks.size(); ++w) {
                click.bindValue(0, id);
                // Positions count from 1, so a quiz with three wrong clicks gets rows 1, 2 and 3.
                click.bindValue(1, w + 1);
                click.bindValue(2, r.wrongClicks[w].expected);
                click.bindValue(3, r.wrongClicks[w].clicked);
                click.exec();
            }
        }
        // The totals are recounted from every row of quizzes, including rows recorded before the
        // fill, so they agree with the table they summarise.
        q.exec("DELETE FROM topic_totals");
        q.exec("INSERT INTO topic_totals SELECT topic, count(*) FROM quizzes GROUP BY topic");
        q.exec("COMMIT");
        // A TRUNCATE checkpoint copies the write-ahead log into the database file and empties the
        // log, so the file on its own holds everything written.
        q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
}
