#include "history/database/PracticeDatabase.h"

#include "history/database/HistoryFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace History::Database {

namespace {

const QChar ListSeparator = QLatin1Char('\n');

std::function<QStringList(const QString &)> &topicItems()
{
    static std::function<QStringList(const QString &)> items;
    return items;
}

// The topic's list as the history keeps its items, as one JSON array for SQLite's json_each;
// nothing when it is not known.
std::optional<QString> itemsJson(const QString &topic)
{
    if (!topicItems())
        return std::nullopt;
    QStringList kept;
    for (const QString &item : topicItems()(topic))
        kept << keptText(item);
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(kept)).toJson(QJsonDocument::Compact));
}

QString dayText(QDate day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

Practice::PairState pairFrom(const Statement &row, const QString &topic,
                             const QHash<QString, QString> &items)
{
    Practice::PairState state;
    state.pair = {topic, items.value(row.text(0), row.text(0)),
                  items.value(row.text(1), row.text(1))};
    state.box = int(std::clamp<qint64>(row.number(2), 0, Practice::LearnedBox));
    state.since = QDate::fromString(row.text(3), Qt::ISODate);
    state.times = std::max<qint64>(0, row.number(4));
    return state;
}

// A file of a version before practice was kept, read without a change: its confusions are all
// in the first box, as the upgrade will put them.
std::optional<Stop> pairsBeforePractice(const QSqlDatabase &db, const QString &topic,
                                        QList<Practice::PairState> &out)
{
    const std::optional<QString> items = itemsJson(topic);
    Statement s(db, QStringLiteral("SELECT substr(w.expected, 1, ?), substr(w.clicked, 1, ?), 0, "
                                   "date(max(q.ended_utc), 'localtime'), count(*) AS times "
                                   "FROM wrong_clicks AS w JOIN (SELECT id, ended_utc FROM quizzes "
                                   "WHERE topic = ? ORDER BY ended_utc DESC, id DESC LIMIT ?) AS q "
                                   "ON q.id = w.quiz %1 GROUP BY 1, 2 "
                                   "ORDER BY times DESC, 1, 2 %2")
                        .arg(items ? QStringLiteral("WHERE w.expected IN (SELECT value FROM "
                                                    "json_each(?)) AND w.clicked IN (SELECT "
                                                    "value FROM json_each(?))")
                                   : QString(),
                             items ? QString() : QStringLiteral("LIMIT %1").arg(PairLimit)));
    s.bind(TextLimit).bind(TextLimit).bind(topic).bind(RecentQuizzes);
    if (items)
        s.bind(*items).bind(*items);
    if (!s.run())
        return s.stop();
    const QHash<QString, QString> whole = keptItems(topic);
    while (s.next())
        out.append(pairFrom(s, topic, whole));
    return s.stop();
}

std::optional<Stop> readPairs(const QSqlDatabase &db, const Found &found, const QString &topic,
                              QList<Practice::PairState> &out)
{
    out.clear();
    if (found.version < PracticeVersion)
        return pairsBeforePractice(db, topic, out);
    // Every pair a session can drill, however many the file holds besides: with both items
    // in the list there are at most as many as the list makes. The most often confused first.
    const std::optional<QString> items = itemsJson(topic);
    Statement s(db,
                QStringLiteral("SELECT substr(expected, 1, ?), substr(clicked, 1, ?), "
                               "CAST(box AS INTEGER), substr(since, 1, 10), "
                               "CAST(times AS INTEGER) AS t FROM practice_pairs WHERE topic = ? "
                               "%1 ORDER BY t DESC, since, expected, clicked %2")
                    .arg(items ? QStringLiteral("AND expected IN (SELECT value FROM "
                                                "json_each(?)) AND clicked IN (SELECT value "
                                                "FROM json_each(?))")
                               : QString(),
                         items ? QString() : QStringLiteral("LIMIT %1").arg(PairLimit)));
    s.bind(TextLimit).bind(TextLimit).bind(topic);
    if (items)
        s.bind(*items).bind(*items);
    if (!s.run())
        return s.stop();
    const QHash<QString, QString> whole = keptItems(topic);
    while (s.next())
        out.append(pairFrom(s, topic, whole));
    return s.stop();
}

// Days kept after `today` were kept while the clock was ahead: they count as `today`, and are
// stored so, so that every wait runs from a day the calendar reaches.
std::optional<Stop> keepToCalendar(const QSqlDatabase &db, QDate today)
{
    if (!today.isValid())
        return std::nullopt;
    Statement s(db, QStringLiteral("UPDATE practice_pairs SET since = ? WHERE since > ?"));
    s.bind(dayText(today)).bind(dayText(today));
    if (!s.run())
        return s.stop();
    return std::nullopt;
}

QString joined(const QStringList &items)
{
    QStringList cut;
    for (const QString &item : items)
        cut << keptText(item);
    return cut.join(ListSeparator);
}

// Keeps the round and, for a round on a pair, moves the pair on: `written` is then the state
// written for it.
std::optional<Stop> insertRound(const QSqlDatabase &db, const Practice::RoundRecord &round,
                                std::optional<Practice::PairState> &written)
{
    written.reset();
    Statement insert(db, QStringLiteral("INSERT INTO practice_rounds (topic, practised_utc, "
                                        "shown, expected, clicked, clicks, right_first_time) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    insert.bind(notNull(round.topic))
        .bind(notNull(endedText(round.at)))
        .bind(notNull(joined(round.shown)))
        .bind(round.pair ? QVariant(notNull(keptText(round.pair->expected))) : QVariant())
        .bind(round.pair ? QVariant(notNull(keptText(round.pair->clicked))) : QVariant())
        .bind(notNull(joined(round.clicks)))
        .bind(round.rightFirstTime ? 1 : 0);
    if (!insert.run())
        return insert.stop();
    if (!round.pair)
        return keepToCalendar(db, Practice::localDay(round.at));

    // The pair's state as kept, moved on by this round; a pair no longer kept (the history
    // was cleared meanwhile) starts from the first box.
    Practice::PairState state;
    state.pair = *round.pair;
    state.pair.topic = round.topic;
    state.times = 0;
    Statement read(db, QStringLiteral("SELECT expected, clicked, CAST(box AS INTEGER), "
                                      "substr(since, 1, 10), CAST(times AS INTEGER) "
                                      "FROM practice_pairs WHERE topic = ? AND expected = ? AND "
                                      "clicked = ?"));
    read.bind(notNull(round.topic))
        .bind(notNull(keptText(round.pair->expected)))
        .bind(notNull(keptText(round.pair->clicked)));
    if (!read.run())
        return read.stop();
    const bool kept = read.next();
    if (read.stop())
        return read.stop();
    if (kept) {
        state.box = int(std::clamp<qint64>(read.number(2), 0, Practice::LearnedBox));
        state.since = QDate::fromString(read.text(3), Qt::ISODate);
        state.times = std::max<qint64>(0, read.number(4));
    }
    // Applied only to the pair as the round found it: two copies practising the same pair on
    // the same day move it once, and the second is told.
    if (round.found && kept && (state.box != round.found->box || state.since != round.found->since))
        return refused(Refusal::Changed);
    if (auto stop = keepToCalendar(db, Practice::localDay(round.at)))
        return stop;
    state = Practice::afterRound(state, round.rightFirstTime, Practice::localDay(round.at));
    Statement write(db, QStringLiteral("INSERT INTO practice_pairs (topic, expected, clicked, "
                                       "box, since, times) VALUES (?, ?, ?, ?, ?, ?) "
                                       "ON CONFLICT (topic, expected, clicked) DO UPDATE SET "
                                       "box = excluded.box, since = excluded.since"));
    write.bind(notNull(round.topic))
        .bind(notNull(keptText(round.pair->expected)))
        .bind(notNull(keptText(round.pair->clicked)))
        .bind(state.box)
        .bind(notNull(dayText(state.since)))
        .bind(state.times);
    if (!write.run())
        return write.stop();
    written = state;
    return std::nullopt;
}

} // namespace

void setTopicItems(std::function<QStringList(const QString &topic)> items)
{
    topicItems() = std::move(items);
}

QHash<QString, QString> keptItems(const QString &topic)
{
    QHash<QString, QString> items;
    if (!topicItems())
        return items;
    for (const QString &item : topicItems()(topic)) {
        if (const QString kept = keptText(item); kept != item)
            items.insert(kept, item);
    }
    return items;
}

Result practicePairs(const QString &path, std::chrono::milliseconds wait, const QString &topic,
                     QDate today, QList<Practice::PairState> &out)
{
    out.clear();
    Result result =
        withFile(path, wait, Mode::Read, [&](const QSqlDatabase &db, const Found &found) {
            return readPairs(db, found, topic, out);
        });
    if (!result.ok() || !result.movedAside.isEmpty()) {
        out.clear();
        return result;
    }
    const bool ahead = today.isValid() && std::any_of(out.cbegin(), out.cend(), [&](const auto &s) {
                           return s.since.isValid() && s.since > today;
                       });
    // Written only when there is something to bring back; a file that refuses it still
    // practises, each such day counting as today.
    if (ahead && withFile(path, wait, Mode::Write, [&](const QSqlDatabase &db, const Found &) {
                     return keepToCalendar(db, today);
                 }).ok()) {
        for (Practice::PairState &s : out)
            s.since = s.since.isValid() && s.since > today ? today : s.since;
    }
    return result;
}

Result recordRound(const QString &path, std::chrono::milliseconds wait,
                   const Practice::RoundRecord &round, std::optional<Practice::PairState> &kept)
{
    kept.reset();
    std::optional<Practice::PairState> written;
    const Result result =
        withFile(path, wait, Mode::Write, [&](const QSqlDatabase &db, const Found &) {
            return insertRound(db, round, written);
        });
    // Only a state the file took is told: a write that did not commit changed nothing.
    if (result.ok())
        kept = written;
    return result;
}

std::optional<Stop> quizMissed(const QSqlDatabase &db, const QuizRecord &quiz)
{
    return pairsMissed(db, quiz.topic, quiz.ended, quiz.wrongClicks);
}

std::optional<Stop> pairsMissed(const QSqlDatabase &db, const QString &topic, const QDateTime &when,
                                const QList<WrongClick> &misses)
{
    if (auto stop = keepToCalendar(db, Practice::localDay(when)))
        return stop;
    if (misses.isEmpty())
        return std::nullopt;
    // Back to the first box on the day of the miss.
    QSqlQuery upsert(db);
    if (!upsert.prepare(QStringLiteral(
            "INSERT INTO practice_pairs (topic, expected, clicked, box, since, times) "
            "VALUES (?, ?, ?, 0, ?, 1) ON CONFLICT (topic, expected, clicked) DO UPDATE SET "
            "box = 0, since = excluded.since, times = times + 1")))
        return stopFor(upsert.lastError());
    const QString day = dayText(Practice::localDay(when));
    QVariantList topics, expected, clicked, days;
    for (const WrongClick &click : misses) {
        topics << notNull(topic);
        expected << notNull(keptText(click.expected));
        clicked << notNull(keptText(click.clicked));
        days << notNull(day);
    }
    upsert.addBindValue(topics);
    upsert.addBindValue(expected);
    upsert.addBindValue(clicked);
    upsert.addBindValue(days);
    if (!upsert.execBatch())
        return stopFor(upsert.lastError());
    return std::nullopt;
}

std::optional<Stop> readPractice(const QSqlDatabase &db, const Found &found, QDate today,
                                 TopicProgress &topic)
{
    QList<Practice::PairState> pairs;
    if (auto stop = readPairs(db, found, topic.topic, pairs))
        return stop;
    qint64 due = 0;
    for (const Practice::PairState &state : std::as_const(pairs)) {
        if (Practice::isDue(state, today))
            ++due;
    }
    topic.toPractise = due;
    topic.pairStates = pairs;
    topic.confusionStates.clear();
    for (const Confusion &confusion : std::as_const(topic.confusions)) {
        const auto kept = std::find_if(pairs.cbegin(), pairs.cend(), [&](const auto &state) {
            return state.pair.expected == confusion.expected &&
                   state.pair.clicked == confusion.clicked;
        });
        Practice::PairState state;
        state.pair = {topic.topic, confusion.expected, confusion.clicked};
        topic.confusionStates.append(kept != pairs.cend() ? *kept : state);
    }
    return std::nullopt;
}

} // namespace History::Database
