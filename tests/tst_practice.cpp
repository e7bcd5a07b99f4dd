#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "history/Practice.h"
#include "history/database/Schema.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "lists/ListStore.h"
#include "progress/ProgressTexts.h"
#include "progress/frmPractice.h"
#include "progress/frmProgress.h"
#include "quiz/Catalogue.h"
#include "quiz/GameState.h"
#include "tests/HistoryLook.h"
#include "tests/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <unistd.h>

using namespace Practice;

namespace {

const QDate Day(2024, 6, 7);

QStringList listOf(Catalogue::TopicId id)
{
    QStringList items;
    for (const char *item : Catalogue::topic(id).items)
        items << QString::fromLatin1(item);
    return items;
}

QStringList ntBooks()
{
    return listOf(Catalogue::TopicId::NtBooks);
}

PairState state(const QString &expected, const QString &clicked, int box, QDate since,
                qint64 times = 1)
{
    return PairState{{QStringLiteral("NT Books"), expected, clicked}, box, since, times};
}

// A generator of the program's kind, drawn from a fixed seed.
std::function<double()> seeded(quint32 seed)
{
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator] { return generator->generateDouble(); };
}

// A history of pairs kept in memory, which refuses what a test tells it to.
class MemoryStore : public Store
{
public:
    QList<PairState> states;
    QList<RoundRecord> records;
    Outcome reading = Outcome::done();
    Outcome recording = Outcome::done();
    // What the store says it holds after a round on a pair, when a test gives it; else the
    // round applied to the pair.
    std::optional<PairState> answer;
    QStringList topicsLoaded;

    Outcome load(const QString &topic, QList<PairState> &out) override
    {
        topicsLoaded << topic;
        out.clear();
        if (reading.refused())
            return reading;
        for (const PairState &s : std::as_const(states)) {
            if (s.pair.topic == topic)
                out << s;
        }
        return reading;
    }

    Recorded record(const RoundRecord &round) override
    {
        if (recording.refused())
            return {recording, std::nullopt};
        records << round;
        Recorded kept{recording, std::nullopt};
        for (PairState &s : states) {
            if (round.pair && s.pair == *round.pair) {
                s = answer ? *answer
                           : Practice::afterRound(s, round.rightFirstTime, localDay(round.at));
                kept.state = s;
            }
        }
        return kept;
    }
};

// The practice window of a topic, loaded and shown.
std::unique_ptr<frmPractice> openPractice(Store &store, const QString &topic = "NT Books")
{
    auto window = std::make_unique<frmPractice>(nullptr, topic, store);
    window->Load();
    window->show();
    return window;
}

QStringList visibleItems(const frmPractice &window)
{
    QStringList items;
    for (QPushButton *slot : window.cb) {
        if (slot->isVisibleTo(const_cast<frmPractice *>(&window)))
            items << slot->text();
    }
    return items;
}

// Clicks the items of the round shown in their order, from the `from`th on.
void clickInOrder(frmPractice &window, int from = 0)
{
    const Round &round = window.rounds()[window.roundShown()];
    for (qsizetype i = from; i < round.ordered.size(); ++i)
        QTest::mouseClick(window.cb[window.slotOf(round.ordered[i])], Qt::LeftButton);
}

QString spokenName(QWidget *widget)
{
    QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(widget);
    return a11y ? a11y->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

void press(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, key);
}

int focusedSlot(const frmPractice &window)
{
    return int(window.cb.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
}

QDateTime at(int day, int hour = 12)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, 0), Qt::UTC);
}

History::QuizRecord quiz(const QString &topic, const QDateTime &ended,
                         const QList<History::WrongClick> &wrong)
{
    History::QuizRecord q;
    q.topic = topic;
    q.ended = ended;
    q.items = 27;
    q.right = 27;
    q.tries = 27 + int(wrong.size());
    q.seconds = 60;
    q.score = 500;
    q.wrongClicks = wrong;
    return q;
}

// The pairs the history keeps for a topic, by "expected > clicked".
QMap<QString, PairState> keptPairs(const QString &topic = "NT Books")
{
    QList<PairState> pairs;
    if (!History::practicePairs(topic, pairs).ok())
        return {};
    QMap<QString, PairState> byName;
    for (const PairState &p : pairs)
        byName.insert(p.pair.expected + " > " + p.pair.clicked, p);
    return byName;
}

// How a test breaks the history file.
enum Fault
{
    Busy,     // another copy of the program holds it
    Damaged,  // something that is not a history is in its place
    ReadOnly, // its folder takes no changes
};

// A round kept through the history, and the state the history answered for its pair.
struct KeptRound
{
    History::Result result;
    std::optional<PairState> state;
};

KeptRound keepRound(const RoundRecord &round)
{
    KeptRound kept;
    kept.result = History::recordPractice(round, kept.state);
    return kept;
}

History::TopicProgress progressOf(const QString &topic)
{
    QList<History::TopicProgress> all;
    if (!History::progress({topic}, all).ok() || all.size() != 1)
        return {};
    return all.first();
}

// Plays the practice window of `topic` over the real history: the first round with one wrong
// click (the second item of its order clicked first), every other round right, then Close.
// Returns the summary.
QString practiseOnce(QWidget *owner, const QString &topic, QString *quietLine = nullptr)
{
    QString summary;
    onModal<frmPractice>([&](frmPractice *w) {
        for (int r = 0; r < w->rounds().size(); ++r) {
            if (r == 0)
                w->cb_Click(w->slotOf(w->rounds()[0].ordered[1]));
            for (const QString &item : w->rounds()[r].ordered)
                w->cb_Click(w->slotOf(item));
            w->tmrNext_Timer();
        }
        summary = w->lblSummary->text();
        if (quietLine)
            *quietLine = w->lblStatus->text();
        w->cmdClose_Click();
    });
    History::PracticeHistory history;
    frmPractice::practise(owner, topic, history);
    return summary;
}

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }

    // One round on `today` of a pair in `box` since `since`: where it goes, and when it is due.
    void afterRound_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("sinceOffset"); // days from Day
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("todayOffset");
        QTest::addColumn<int>("newBox"); // LearnedBox: learned
        QTest::addColumn<int>("newSinceOffset");
        QTest::addColumn<int>("dueIn"); // days from today, -1 when learned
        QTest::newRow("new pair right moves to the second box, due tomorrow")
            << 0 << 0 << true << 0 << 1 << 0 << 1;
        QTest::newRow("second box right, due in 3 days") << 1 << -1 << true << 0 << 2 << 0 << 3;
        QTest::newRow("third box right, due in 7 days") << 2 << -3 << true << 0 << 3 << 0 << 7;
        QTest::newRow("fourth box right, due in 21 days") << 3 << -7 << true << 0 << 4 << 0 << 21;
        QTest::newRow("last box right is learned")
            << 4 << -21 << true << 0 << LearnedBox << 0 << -1;
        QTest::newRow("learned stays learned")
            << LearnedBox << -30 << true << 0 << LearnedBox << 0 << -1;
        QTest::newRow("missed from the fourth box goes back to the first, due today")
            << 3 << -7 << false << 0 << 0 << 0 << 0;
        QTest::newRow("missed after being learned goes back to the first")
            << LearnedBox << -40 << false << 0 << 0 << 0 << 0;
        QTest::newRow("practised long after it fell due") << 1 << -60 << true << 0 << 2 << 0 << 3;
        // The clock says a day before the pair's last practice: that day lies ahead, so it
        // counts as today, and the new box's wait runs from the day the clock gives.
        QTest::newRow("clock set back a day: the wait runs from the clock's day")
            << 1 << 0 << true << -1 << 2 << -1 << 3;
        QTest::newRow("clock set back a month: the box's wait, no more")
            << 2 << 0 << true << -30 << 3 << -30 << 7;
        QTest::newRow("clock set back, missed: the first box, due today")
            << 3 << 0 << false << -10 << 0 << -10 << 0;
        QTest::newRow("a day kept 400 days ahead: the wait runs from today")
            << 1 << 400 << true << 0 << 2 << 0 << 3;
    }
    void afterRound()
    {
        QFETCH(int, box);
        QFETCH(int, sinceOffset);
        QFETCH(bool, right);
        QFETCH(int, todayOffset);
        QFETCH(int, newBox);
        QFETCH(int, newSinceOffset);
        QFETCH(int, dueIn);
        const QDate today = Day.addDays(todayOffset);
        const PairState before = state(QStringLiteral("Galations"), QStringLiteral("Ephesians"),
                                       box, Day.addDays(sinceOffset), 4);
        const PairState after = Practice::afterRound(before, right, today);
        QCOMPARE(after.box, newBox);
        QCOMPARE(after.since, Day.addDays(newSinceOffset));
        QCOMPARE(after.times, 4); // only quizzes count confusions
        QCOMPARE(after.pair, before.pair);
        QCOMPARE(daysUntilDue(after, today).value_or(-1), dueIn);
        QCOMPARE(after.learned(), dueIn < 0);
    }

    // When a pair is due, and how the Progress window says it.
    void due_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("sinceOffset");
        QTest::addColumn<int>("dueIn");
        QTest::addColumn<QString>("text");
        QTest::newRow("first box, the same day") << 0 << 0 << 0 << "due today";
        QTest::newRow("second box, the same day") << 1 << 0 << 1 << "due tomorrow";
        QTest::newRow("second box, the next day") << 1 << -1 << 0 << "due today";
        QTest::newRow("third box, the same day") << 2 << 0 << 3 << "due in 3 days";
        QTest::newRow("third box, two days on") << 2 << -2 << 1 << "due tomorrow";
        QTest::newRow("fourth box, a week on") << 3 << -7 << 0 << "due today";
        QTest::newRow("fifth box, overdue") << 4 << -100 << 0 << "due today";
        QTest::newRow("fifth box, a day on") << 4 << -1 << 20 << "due in 20 days";
        QTest::newRow("learned") << LearnedBox << -1 << -1 << "learned";
        QTest::newRow("a box past the last counts as learned") << 9 << 0 << -1 << "learned";
        QTest::newRow("a box below the first counts as the first") << -3 << 5 << 0 << "due today";
        // Kept on a day the clock has not reached again: the box's whole wait, no more.
        QTest::newRow("clock a year behind, third box") << 2 << 365 << 3 << "due in 3 days";
        QTest::newRow("clock a day behind, second box") << 1 << 1 << 1 << "due tomorrow";
    }
    void due()
    {
        QFETCH(int, box);
        QFETCH(int, sinceOffset);
        QFETCH(int, dueIn);
        QFETCH(QString, text);
        const PairState s =
            state(QStringLiteral("Mark"), QStringLiteral("Luke"), box, Day.addDays(sinceOffset));
        QCOMPARE(daysUntilDue(s, Day).value_or(-1), dueIn);
        QCOMPARE(isDue(s, Day), dueIn == 0);
        QCOMPARE(stateText(s, Day), text);
    }

    // A quiz that confuses a pair again sends it back to the first box on the quiz's day and
    // counts each confusion, from wherever the pair stood. Recorded through the history and
    // read back as practice reads it; a day another pair kept after the quiz's day (kept while
    // the clock was ahead) is brought back to the quiz's day, and is otherwise left alone.
    void aQuizConfusingAPairAgain_data()
    {
        QTest::addColumn<int>("box");         // -1: not kept before
        QTest::addColumn<int>("sinceOffset"); // days from Day
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("quizOffset"); // the quiz's day, from Day
        QTest::addColumn<int>("misses");     // how often the quiz confused it
        QTest::newRow("a confusion not kept before") << -1 << 0 << 0 << 0 << 1;
        QTest::newRow("the first box, a day on") << 0 << -1 << 2 << 0 << 1;
        QTest::newRow("the fourth box") << 3 << -2 << 5 << 0 << 1;
        QTest::newRow("a learned pair") << LearnedBox << -40 << 9 << 0 << 1;
        QTest::newRow("a learned pair, on a day the clock set back")
            << LearnedBox << 0 << 1 << -4 << 1;
        QTest::newRow("the third box, kept 400 days ahead") << 2 << 400 << 3 << 0 << 1;
        QTest::newRow("the second box, confused twice in one quiz") << 1 << -1 << 4 << 0 << 2;
    }
    void aQuizConfusingAPairAgain()
    {
        QFETCH(int, box);
        QFETCH(int, sinceOffset);
        QFETCH(int, times);
        QFETCH(int, quizOffset);
        QFETCH(int, misses);
        const History::WrongClick tp{"Titus", "Philemon"}, ml{"Mark", "Luke"};
        QVERIFY(History::record(quiz("NT Books", at(1), box < 0 ? QList{ml} : QList{ml, tp})).ok());
        History::close();
        {
            // Where the pairs stand, as rounds and quizzes before might have left them.
            Look look(env.historyFile());
            QVERIFY(look.run(QStringLiteral("UPDATE practice_pairs SET box = %1, since = '%2', "
                                            "times = %3 WHERE expected = 'Titus'")
                                 .arg(box)
                                 .arg(Day.addDays(sinceOffset).toString(Qt::ISODate))
                                 .arg(times)));
            QVERIFY(look.run(QStringLiteral("UPDATE practice_pairs SET box = 2, since = '%1', "
                                            "times = 1 WHERE expected = 'Mark'")
                                 .arg(Day.addDays(-1).toString(Qt::ISODate))));
        }
        env.now = QDateTime(Day.addDays(quizOffset), QTime(12, 0), Qt::UTC);
        const QDate quizDay = localDay(env.now);
        QVERIFY(History::record(quiz("NT Books", env.now, QList<History::WrongClick>(misses, tp)))
                    .ok());

        const QMap<QString, PairState> pairs = keptPairs();
        const PairState confused = pairs["Titus > Philemon"];
        QCOMPARE(confused.box, 0);
        QCOMPARE(confused.since, quizDay);
        QCOMPARE(confused.times, qint64(times + misses));
        QVERIFY(isDue(confused, quizDay));
        // The pair beside it keeps its box, on the quiz's day at the latest.
        const PairState beside = pairs["Mark > Luke"];
        QCOMPARE(beside.box, 2);
        QCOMPARE(beside.since, std::min(Day.addDays(-1), quizDay));
        QCOMPARE(beside.times, 1);
        // Practice reads the same from the file as it stands.
        History::close();
        Look look(env.historyFile());
        QCOMPARE(look.value("SELECT box || ' ' || since || ' ' || times FROM practice_pairs "
                            "WHERE expected = 'Titus'")
                     .toString(),
                 QStringLiteral("0 %1 %2").arg(quizDay.toString(Qt::ISODate)).arg(times + misses));
    }

    // Days are those of local time: a round late in the evening west of Greenwich falls on the
    // day its clock shows, not on the next day in UTC.
    void daysAreLocal()
    {
        const QByteArray tz = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
        const QDateTime evening(QDate(2024, 6, 7), QTime(23, 30), Qt::LocalTime);
        QCOMPARE(evening.toUTC().date(), QDate(2024, 6, 8));
        QCOMPARE(localDay(evening.toUTC()), QDate(2024, 6, 7));
        if (tz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", tz);
        tzset();
    }

    // Random days of practice and quizzes through the history, the clock now and then a year
    // ahead, a month behind or put right: checked after every step against a model of the
    // calendar. A day kept ahead of the clock counts as the clock's day; the pair is due
    // exactly when its box's wait has passed since the day its wait runs from, so it comes due
    // after its wait whatever the clock did, and is never held back longer.
    void practiceKeepsToTheCalendar()
    {
        const History::WrongClick jude{"Jude", "3 John"};
        const QString pairName = "Jude > 3 John";
        for (quint32 seed = 1; seed <= 40; ++seed) {
            env.reset();
            QRandomGenerator random(seed);
            qint64 trueDay = 0, clockOff = 0;
            const auto clockDay = [&] { return Day.addDays(trueDay + clockOff); };
            env.now = QDateTime(clockDay(), QTime(12, 0), Qt::UTC);
            QVERIFY(History::record(quiz("NT Books", env.now, {jude})).ok());
            int modelBox = 0;
            QDate runsFrom = localDay(env.now);
            for (int step = 0; step < 30; ++step) {
                trueDay += random.bounded(4);
                switch (random.bounded(6)) {
                case 0:
                    clockOff += random.bounded(1, 401);
                    break;
                case 1:
                    clockOff -= random.bounded(1, 31);
                    break;
                case 2:
                    clockOff = 0;
                    break;
                default:
                    break;
                }
                env.now = QDateTime(clockDay(), QTime(12, 0), Qt::UTC);
                const QDate today = localDay(env.now);
                const QString where = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
                const PairState kept = keptPairs()[pairName];
                if (runsFrom > today)
                    runsFrom = today;
                const std::optional<int> dueIn = daysUntilDue(kept, today);
                QVERIFY2(kept.box == modelBox, qPrintable(where));
                if (modelBox < LearnedBox) {
                    const int wait = BoxWaits[size_t(modelBox)];
                    const int expected = int(std::max<qint64>(0, wait - runsFrom.daysTo(today)));
                    QVERIFY2(dueIn == expected,
                             qPrintable(where + QStringLiteral(": due in %1, not %2")
                                                    .arg(dueIn.value_or(-1))
                                                    .arg(expected)));
                } else {
                    QVERIFY2(!dueIn, qPrintable(where));
                }
                if (dueIn == 0 && random.bounded(3) != 0) {
                    RoundRecord r;
                    r.topic = "NT Books";
                    r.at = env.now;
                    r.pair = Pair{"NT Books", jude.expected, jude.clicked};
                    r.shown = {"3 John", "Jude", "Revelation", "2 John"};
                    r.rightFirstTime = random.bounded(4) != 0;
                    const KeptRound kept = keepRound(r);
                    QVERIFY(kept.result.ok());
                    modelBox = r.rightFirstTime ? std::min(modelBox + 1, LearnedBox) : 0;
                    runsFrom = today;
                    // The state the history answers is the one it now holds.
                    QVERIFY2(kept.state && kept.state->box == modelBox &&
                                 kept.state->since == today,
                             qPrintable(where));
                    QVERIFY2(*kept.state == keptPairs()[pairName], qPrintable(where));
                } else if (random.bounded(6) == 0) {
                    QVERIFY(History::record(quiz("NT Books", env.now, {jude})).ok());
                    modelBox = 0;
                    runsFrom = today;
                }
            }
        }
    }

    // The items of a round around a pair: both, with their neighbours in the list.
    void itemsAround_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("neighbours in the list")
            << "Galations"
            << "Ephesians" << QStringList{"2 Corinthians", "Galations", "Ephesians", "Philippians"};
        QTest::newRow("clicked the one before")
            << "Ephesians"
            << "Galations" << QStringList{"2 Corinthians", "Galations", "Ephesians", "Philippians"};
        QTest::newRow("far apart")
            << "Mark"
            << "Jude" << QStringList{"Matthew", "Mark", "Luke", "3 John", "Jude", "Revelation"};
        QTest::newRow("first and second: wider after")
            << "Matthew"
            << "Mark" << QStringList{"Matthew", "Mark", "Luke", "John"};
        QTest::newRow("last and first")
            << "Revelation"
            << "Matthew" << QStringList{"Matthew", "Mark", "Jude", "Revelation"};
        QTest::newRow("one apart")
            << "Titus"
            << "Hebrews" << QStringList{"2 Timothy", "Titus", "Philemon", "Hebrews", "James"};
        QTest::newRow("not in the list") << "Galatians"
                                         << "Ephesians" << QStringList{};
        QTest::newRow("the same item twice") << "Mark"
                                             << "Mark" << QStringList{};
    }
    void itemsAround()
    {
        QFETCH(QString, expected);
        QFETCH(QString, clicked);
        QFETCH(QStringList, items);
        QCOMPARE(Practice::itemsAround({QStringLiteral("NT Books"), expected, clicked}, ntBooks()),
                 items);
    }

    // Every pair of every topic, in both directions: FewestItems to MostItems items, both of
    // the pair among them, in the list's order.
    void itemsAroundEveryPair()
    {
        for (const Catalogue::Topic &topic : Catalogue::topics()) {
            QStringList list;
            for (const char *item : topic.items)
                list << QString::fromLatin1(item);
            QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
            for (const QString &a : list) {
                for (const QString &b : list) {
                    if (a == b)
                        continue;
                    const QStringList items = Practice::itemsAround({topic.key, a, b}, list);
                    QVERIFY(items.size() >= FewestItems && items.size() <= MostItems);
                    QVERIFY(items.contains(a) && items.contains(b));
                    for (qsizetype i = 1; i < items.size(); ++i)
                        QVERIFY(list.indexOf(items[i - 1]) < list.indexOf(items[i]));
                }
            }
        }
    }

    void stretchStarts_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("27 items from the start") << 27 << 0 << QList<int>{0, 4, 8, 12, 16, 20, 22};
        QTest::newRow("27 items from the middle, then round to the start")
            << 27 << 13 << QList<int>{13, 17, 21, 22, 0, 4, 8, 12};
        QTest::newRow("39 items: at most ten")
            << 39 << 0 << QList<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 34};
        QTest::newRow("from the last stretch") << 27 << 22 << QList<int>{22, 0, 4, 8, 12, 16, 20};
        QTest::newRow("past the end is the last stretch")
            << 27 << 40 << QList<int>{22, 0, 4, 8, 12, 16, 20};
        QTest::newRow("five items") << 5 << 0 << QList<int>{0};
        QTest::newRow("three items") << 3 << 0 << QList<int>{0};
        QTest::newRow("none") << 0 << 0 << QList<int>{};
    }
    void stretchStarts()
    {
        QFETCH(int, size);
        QFETCH(int, from);
        QFETCH(QList<int>, starts);
        QCOMPARE(Practice::stretchStarts(size, from), starts);
    }

    void walkStartsWhereQuizzesGoWrongMost()
    {
        const QStringList list = ntBooks();
        QCOMPARE(walkStart({}, list), 0);
        // "Titus" is the 17th item (16 from 0): its stretch begins two before it.
        QCOMPARE(walkStart({state("Galations", "Ephesians", 0, Day, 2),
                            state("Titus", "Philemon", LearnedBox, Day, 7),
                            state("Mark", "Luke", 1, Day, 3)},
                           list),
                 14);
        // Near the ends the stretch stays within the list.
        QCOMPARE(walkStart({state("Mark", "Luke", 0, Day, 1)}, list), 0);
        QCOMPARE(walkStart({state("Revelation", "Jude", 0, Day, 1)}, list), 22);
        // A pair the list does not have is passed over.
        QCOMPARE(walkStart({state("Galatians", "Ephesians", 0, Day, 9)}, list), 0);
    }

    void duePairsMostFrequentThenLongestWaiting()
    {
        const QStringList list = ntBooks();
        const QList<PairState> states = {
            state("Mark", "Luke", 1, Day, 2),               // due tomorrow
            state("Titus", "Philemon", 0, Day, 2),          // due today
            state("Jude", "3 John", 2, Day.addDays(-9), 2), // due for six days
            state("Galations", "Ephesians", 0, Day, 5),     // the most frequent
            state("1 Peter", "2 Peter", LearnedBox, Day.addDays(-90), 9),
            state("Galatians", "Romans", 0, Day, 8), // not in the list
        };
        QList<Pair> order;
        for (const PairState &s : duePairs(states, list, Day))
            order << s.pair;
        QCOMPARE(order, (QList<Pair>{states[3].pair, states[2].pair, states[1].pair}));
    }

    void duePairsAtMostTenRounds()
    {
        const QStringList list = ntBooks();
        QList<PairState> states;
        for (int i = 0; i + 1 < list.size(); ++i)
            states << state(list[i + 1], list[i], 0, Day.addDays(-i), 1);
        const QList<PairState> due = duePairs(states, list, Day);
        QCOMPARE(due.size(), RoundsPerSession);
        // All equally frequent: the longest waiting first.
        QCOMPARE(due.first().since, Day.addDays(-25));
        QCOMPARE(due.last().since, Day.addDays(-16));
    }

    // Seeded shuffles of every length a round has: the same items, in other places.
    void shuffledIsAnotherOrderOfTheSameItems()
    {
        const QStringList list = ntBooks();
        for (quint32 seed = 1; seed <= 200; ++seed) {
            const auto random = seeded(seed);
            for (int n = 1; n <= MostItems; ++n) {
                const QStringList items = list.mid(int(seed % 20), n);
                const QStringList places = shuffled(items, random);
                QStringList sorted = places;
                std::sort(sorted.begin(), sorted.end());
                QStringList expected = items;
                std::sort(expected.begin(), expected.end());
                QCOMPARE(sorted, expected);
                if (n > 1)
                    QVERIFY(places != items);
            }
        }
        // A generator that draws its highest value still stays within the list.
        QCOMPARE(shuffled({"a", "b"}, [] { return 0.9999999999; }).size(), 2);
    }

    void sessionOfDuePairs()
    {
        const QStringList list = ntBooks();
        const QList<Round> rounds =
            session(QStringLiteral("NT Books"),
                    {state("Galations", "Ephesians", 0, Day, 4), state("Mark", "Luke", 2, Day, 9)},
                    list, Day, seeded(7));
        QCOMPARE(rounds.size(), 1);
        QCOMPARE(rounds[0].pair->expected, QStringLiteral("Galations"));
        QCOMPARE(rounds[0].pair->topic, QStringLiteral("NT Books"));
        QCOMPARE(rounds[0].ordered,
                 (QStringList{"2 Corinthians", "Galations", "Ephesians", "Philippians"}));
        QCOMPARE(QSet<QString>(rounds[0].shown.begin(), rounds[0].shown.end()),
                 QSet<QString>(rounds[0].ordered.begin(), rounds[0].ordered.end()));
    }

    void sessionWalksTheListWhenNothingIsDue()
    {
        const QStringList list = ntBooks();
        const QList<Round> rounds =
            session(QStringLiteral("NT Books"), {state("Titus", "Philemon", 2, Day, 4)}, list, Day,
                    seeded(7));
        QCOMPARE(rounds.size(), 7); // from 14 to the end, then from the start up to 14
        for (const Round &round : rounds) {
            QVERIFY(!round.pair);
            QCOMPARE(round.ordered.size(), StretchLength);
        }
        QCOMPARE(rounds[0].ordered.first(), list[14]);
        QCOMPARE(rounds[1].ordered.first(), rounds[0].ordered.last());
        // With no history at all, from the start.
        const QList<Round> fresh = session(QStringLiteral("NT Books"), {}, list, Day, seeded(7));
        QCOMPARE(fresh.first().ordered, list.mid(0, 5));
        QCOMPARE(fresh.last().ordered, list.mid(22, 5));
    }

    // The window over two due pairs: the first round holds the most frequent pair, a wrong
    // click says what comes next and misses the pair, and the summary counts what went right.
    void sessionThroughTheWindow()
    {
        MemoryStore store;
        store.states = {state("Titus", "Philemon", 0, Day, 2),
                        state("Galations", "Ephesians", 1, Day.addDays(-1), 4),
                        state("Mark", "Luke", 2, Day, 9)}; // not due
        auto window = openPractice(store);
        QCOMPARE(window->windowTitle(), QStringLiteral(" Practise"));
        QCOMPARE(window->lblTitle->Caption(), QStringLiteral("Books of the New Testament"));
        QCOMPARE(window->lblInstruct->Caption(), QStringLiteral("Click these in their order"));
        QCOMPARE(window->rounds().size(), 2);
        QCOMPARE(window->lblRound->text(), QStringLiteral("Round 1 of 2"));
        QStringList shown = visibleItems(*window);
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown.contains("Galations") && shown.contains("Ephesians"));
        QCOMPARE(shown, window->rounds()[0].shown);

        // 2 Corinthians, then Ephesians too soon.
        QTest::mouseClick(window->cb[window->slotOf("2 Corinthians")], Qt::LeftButton);
        QVERIFY(!window->cb[window->slotOf("2 Corinthians")]->isEnabled());
        QCOMPARE(window->cb[window->slotOf("2 Corinthians")]->text(), "2 Corinthians");
        const int wrong = window->slotOf("Ephesians");
        QTest::mouseClick(window->cb[wrong], Qt::LeftButton);
        QCOMPARE(window->lblInstruct->Caption(), QStringLiteral("Galations comes next"));
        QVERIFY(window->cb[wrong]->isEnabled());
        QVERIFY(window->flashing(wrong));
        QVERIFY(window->tmrFlash->Enabled());
        for (int i = 0; i < 2 * frmPractice::Flashes; ++i)
            window->tmrFlash_Timer();
        QVERIFY(!window->tmrFlash->Enabled());
        QVERIFY(!window->flashing(wrong));
        // The round goes on to its end, and only then is kept.
        QVERIFY(store.records.isEmpty());
        clickInOrder(*window, 1);
        QCOMPARE(store.records.size(), 1);
        const RoundRecord &missed = store.records[0];
        QCOMPARE(missed.topic, QStringLiteral("NT Books"));
        QCOMPARE(missed.at, env.now);
        QCOMPARE(missed.pair->expected, QStringLiteral("Galations"));
        QCOMPARE(missed.shown, shown);
        QCOMPARE(missed.clicks, (QStringList{"2 Corinthians", "Ephesians", "Galations", "Ephesians",
                                             "Philippians"}));
        QVERIFY(!missed.rightFirstTime);
        QCOMPARE(store.states[1].box, 0);

        // The next round follows after the pause, by itself; clicks in the pause do nothing.
        QVERIFY(window->tmrNext->Enabled());
        QVERIFY(frmPractice::PauseMs < 1000);
        QTest::mouseClick(window->cb[0], Qt::LeftButton);
        QCOMPARE(store.records.size(), 1);
        window->tmrNext_Timer();
        // A tick that comes again before the round is finished moves nothing on.
        window->tmrNext_Timer();
        QCOMPARE(window->lblRound->text(), QStringLiteral("Round 2 of 2"));
        QCOMPARE(window->lblInstruct->Caption(), QStringLiteral("Click these in their order"));
        QVERIFY(visibleItems(*window).contains("Titus"));
        clickInOrder(*window);
        QCOMPARE(store.records.size(), 2);
        QVERIFY(store.records[1].rightFirstTime);
        QCOMPARE(store.states[0].box, 1);
        QVERIFY(!window->summaryShown());
        window->tmrNext_Timer();

        QVERIFY(window->summaryShown());
        QCOMPARE(visibleItems(*window), QStringList());
        // Both pairs had their practice today: the missed one, back in the first box, too.
        QCOMPARE(window->lblSummary->text(),
                 QStringLiteral("1 of 2 pairs right first time. None learned yet; next practice "
                                "due tomorrow."));
        QCOMPARE(window->lblStatus->text(), QString());
        QCOMPARE(window->cmdClose->text(), QStringLiteral("Exit"));
        QCOMPARE(window->cmdClose->accessibleDescription(), window->lblSummary->text());
        QVERIFY(window->cmdClose->isVisible());
        window->cmdClose_Click();
        QVERIFY(!window->isVisible());
    }

    void summaryCountsLearnedAndTheNextDay()
    {
        MemoryStore store;
        store.states = {state("Galations", "Ephesians", 4, Day.addDays(-21), 4),
                        state("Mark", "Luke", LearnedBox, Day, 9),
                        state("Titus", "Philemon", 2, Day, 1)}; // due in 3 days
        auto window = openPractice(store);
        QCOMPARE(window->rounds().size(), 1);
        clickInOrder(*window);
        window->tmrNext_Timer();
        QCOMPARE(window->lblSummary->text(),
                 QStringLiteral("1 of 1 pair right first time. 2 learned; next practice due in "
                                "3 days."));
    }

    // What the history answers for a round is shown as it is, where the window would have
    // worked out another state from the one it read.
    void theSummaryShowsTheStateTheHistoryAnswers()
    {
        MemoryStore store;
        store.states = {state("Galations", "Ephesians", 0, Day, 4)};
        store.answer = state("Galations", "Ephesians", LearnedBox, Day, 4);
        auto window = openPractice(store);
        clickInOrder(*window);
        window->tmrNext_Timer();
        QCOMPARE(window->lblSummary->text(),
                 QStringLiteral("1 of 1 pair right first time. All 1 learned."));
    }

    // The due line after practising counts from the day's result: what was practised today
    // has had its practice, while a pair due and not reached is still due today.
    void theDueLineCountsFromTheDaysResult_data()
    {
        QTest::addColumn<int>("duePairs");
        QTest::addColumn<bool>("missEach");
        QTest::addColumn<QString>("line");
        QTest::newRow("one pair, missed") << 1 << true
                                          << "0 of 1 pair right first time. None learned yet; "
                                             "next practice due tomorrow.";
        QTest::newRow("one pair, right first time")
            << 1 << false
            << "1 of 1 pair right first time. None learned yet; next practice due tomorrow.";
        QTest::newRow("more due than a session takes")
            << RoundsPerSession + 1 << true
            << "0 of 10 pairs right first time. None learned yet; next practice due today.";
    }
    void theDueLineCountsFromTheDaysResult()
    {
        QFETCH(int, duePairs);
        QFETCH(bool, missEach);
        QFETCH(QString, line);
        const QStringList list = ntBooks();
        MemoryStore store;
        for (int i = 0; i < duePairs; ++i)
            store.states << state(list[i + 1], list[i + 2], 0, Day, 2);
        auto window = openPractice(store);
        for (int r = 0; r < window->rounds().size(); ++r) {
            const Round &round = window->rounds()[r];
            if (missEach)
                QTest::mouseClick(window->cb[window->slotOf(round.ordered.last())], Qt::LeftButton);
            clickInOrder(*window);
            window->tmrNext_Timer();
        }
        QVERIFY(window->summaryShown());
        QCOMPARE(window->lblSummary->text(), line);
    }

    // What the round line calls the rounds: pairs due, extra rounds over the list when nothing
    // is due, and plain rounds over the list when the history could not say.
    void theRoundLineSaysWhatTheRoundsAre_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("line");
        QTest::newRow("a pair due") << 0 << true << "Round 1 of 1";
        QTest::newRow("nothing due")
            << 3 << true << "Nothing is due: extra round 1 of 7 over the list";
        QTest::newRow("no history yet")
            << -1 << true << "Nothing is due: extra round 1 of 7 over the list";
        QTest::newRow("the history unread") << 0 << false << "Round 1 of 7 over the list";
    }
    void theRoundLineSaysWhatTheRoundsAre()
    {
        QFETCH(int, box);
        QFETCH(bool, readable);
        QFETCH(QString, line);
        MemoryStore store;
        if (box >= 0)
            store.states = {state("Titus", "Philemon", box, Day, 4)};
        if (!readable)
            store.reading = Outcome::refused(Refusal::Unreadable);
        auto window = openPractice(store);
        QCOMPARE(window->lblRound->text(), line);
        // The whole line shows.
        QVERIFY(window->lblRound->fontMetrics().horizontalAdvance(line) <=
                window->lblRound->width());
        QCOMPARE(window->lblRound->textFormat(), Qt::PlainText);
    }

    // With nothing due, the rounds walk the list from where quizzes go wrong most.
    void nothingDueWalksTheList()
    {
        MemoryStore store;
        store.states = {state("Titus", "Philemon", 3, Day, 4)};
        auto window = openPractice(store);
        QCOMPARE(window->rounds().size(), 7);
        QCOMPARE(visibleItems(*window).size(), StretchLength);
        QVERIFY(visibleItems(*window).contains("Titus"));
        clickInOrder(*window);
        QCOMPARE(store.records.size(), 1);
        QVERIFY(!store.records[0].pair);
        QCOMPARE(store.states[0].box, 3);
        // Esc at any time closes and keeps the rounds finished so far.
        window->tmrNext_Timer();
        QTest::mouseClick(window->cb[window->slotOf(window->rounds()[1].ordered[0])],
                          Qt::LeftButton);
        QTest::keyClick(window->cb[0], Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QCOMPARE(store.records.size(), 1);
    }

    void theSummaryOfAWalk()
    {
        MemoryStore store;
        auto window = openPractice(store, "OT Books");
        QCOMPARE(window->lblTitle->Caption(), QStringLiteral("Books of the Old Testament"));
        QCOMPARE(window->rounds().size(), RoundsPerSession);
        QCOMPARE(window->rounds()[0].ordered,
                 (QStringList{"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy"}));
        for (int r = 0; r < RoundsPerSession; ++r) {
            if (r == 3)
                QTest::mouseClick(window->cb[window->slotOf(window->rounds()[r].ordered[4])],
                                  Qt::LeftButton);
            clickInOrder(*window);
            window->tmrNext_Timer();
        }
        QCOMPARE(window->lblSummary->text(),
                 QStringLiteral("9 of 10 stretches of the list right first time. Nothing you "
                                "confused in a quiz is waiting to be practised."));
        QCOMPARE(store.records.size(), RoundsPerSession);
    }

    // A history that cannot be read or written never stops the practice, and no round is
    // passed off as kept.
    void historyFaults_data()
    {
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("recording");
        QTest::addColumn<QString>("line");
        QTest::newRow("damaged") << int(Refusal::Unreadable) << int(Refusal::None)
                                 << "The history could not be read (the history file cannot be "
                                    "read), so this is the list itself.";
        QTest::newRow("busy") << int(Refusal::None) << int(Refusal::Busy)
                              << "2 rounds were not recorded: another copy of Quorvane was busy "
                                 "with the history file.";
        QTest::newRow("read-only") << int(Refusal::None) << int(Refusal::ReadOnly)
                                   << "2 rounds were not recorded: the history file or its "
                                      "folder is read-only.";
        QTest::newRow("a newer history") << int(Refusal::Newer) << int(Refusal::Newer)
                                         << "The history could not be read (a newer version of "
                                            "Quorvane wrote the history file), so this is the "
                                            "list itself. 7 rounds were not recorded: a newer "
                                            "version of Quorvane wrote the history file.";
    }
    void historyFaults()
    {
        QFETCH(int, reading);
        QFETCH(int, recording);
        QFETCH(QString, line);
        MemoryStore store;
        store.states = {state("Galations", "Ephesians", 0, Day, 4),
                        state("Titus", "Philemon", 0, Day, 2)};
        if (reading != int(Refusal::None))
            store.reading = Outcome::refused(Refusal(reading));
        if (recording != int(Refusal::None))
            store.recording = Outcome::refused(Refusal(recording));
        auto window = openPractice(store);
        const bool read = reading == int(Refusal::None);
        QCOMPARE(window->rounds().first().pair.has_value(), read);
        clickInOrder(*window);
        window->tmrNext_Timer();
        // Said at once, while the practice goes on.
        if (!read)
            QVERIFY(window->lblStatus->text().startsWith("The history could not be read"));
        else if (recording != int(Refusal::None))
            QVERIFY(window->lblStatus->text().startsWith("1 round was not recorded"));
        clickInOrder(*window);
        window->tmrNext_Timer();
        for (int r = 2; r < window->rounds().size(); ++r) {
            clickInOrder(*window);
            window->tmrNext_Timer();
        }
        QVERIFY(window->summaryShown());
        QCOMPARE(window->lblStatus->text(), line);
        QCOMPARE(window->lblStatus->textFormat(), Qt::PlainText);
        // A state the history did not take is not claimed: the pairs have not moved.
        if (read && recording != int(Refusal::None)) {
            QCOMPARE(window->lblSummary->text(),
                     QStringLiteral("2 of 2 pairs right first time. None learned yet; next "
                                    "practice due today."));
        }
    }

    // Keyboard alone: the arrows reach each item, Enter and Space click it, a key pressed in
    // the pause between rounds presses nothing, Esc closes.
    void keyboardOnly()
    {
        MemoryStore store;
        store.states = {state("Galations", "Ephesians", 0, Day, 4),
                        state("Jude", "3 John", 0, Day, 2)};
        auto window = openPractice(store);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (int r = 0; r < 2; ++r) {
            QVERIFY(focusedSlot(*window) >= 0);
            const Round &round = window->rounds()[r];
            for (qsizetype i = 0; i < round.ordered.size(); ++i) {
                const int target = window->slotOf(round.ordered[i]);
                for (int step = 0; step < 8 && focusedSlot(*window) != target; ++step) {
                    const int at = focusedSlot(*window);
                    QVERIFY2(at >= 0, "the focus left the items");
                    press(at < target ? Qt::Key_Right : Qt::Key_Left);
                }
                QCOMPARE(focusedSlot(*window), target);
                press(i % 2 ? Qt::Key_Space : Qt::Key_Return);
            }
            QCOMPARE(store.records.size(), r + 1);
            QVERIFY(store.records[r].rightFirstTime);
            // Enter in the pause presses neither an item nor Close.
            press(Qt::Key_Return);
            QVERIFY(window->isVisible());
            window->tmrNext_Timer();
        }
        QVERIFY(window->summaryShown());
        QCOMPARE(QApplication::focusWidget(), window->cmdClose);
        press(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Each item is spoken by its text; the window is found by its caption.
    void accessibleNames()
    {
        MemoryStore store;
        store.states = {state("Galations", "Ephesians", 0, Day, 4)};
        auto window = openPractice(store);
        const Round &round = window->rounds()[0];
        for (qsizetype k = 0; k < round.shown.size(); ++k)
            QCOMPARE(spokenName(window->cb[k]), round.shown[k]);
        clickInOrder(*window);
        window->tmrNext_Timer();
        QCOMPARE(spokenName(window->lblSummary), window->lblSummary->text());
    }

    // Endless clicking on every item, in the pause and after the end, never counts a click
    // twice nor runs past the last round.
    void franticClicking()
    {
        MemoryStore store;
        store.states = {state("Galations", "Ephesians", 0, Day, 4)};
        auto window = openPractice(store);
        QRandomGenerator random(99);
        for (int i = 0; i < 400 && !window->summaryShown(); ++i) {
            window->cb_Click(int(random.bounded(-1, MostItems + 1)));
            if (random.bounded(10) == 0)
                window->tmrFlash_Timer();
            if (window->tmrNext->Enabled() && random.bounded(5) == 0)
                window->tmrNext_Timer();
        }
        QVERIFY(window->summaryShown());
        QCOMPARE(store.records.size(), 1);
        const RoundRecord &r = store.records[0];
        // The clicks kept make the round: its items in their order, wrong ones between.
        const QStringList &ordered = window->rounds()[0].ordered;
        qsizetype next = 0;
        for (const QString &click : r.clicks) {
            QVERIFY(ordered.contains(click));
            if (next < ordered.size() && click == ordered[next])
                ++next;
        }
        QCOMPARE(next, ordered.size());
        QCOMPARE(r.clicks.last(), ordered.last());
        QCOMPARE(r.rightFirstTime, r.clicks.size() == ordered.size());
        window->cb_Click(0);
        window->tmrNext_Timer();
        QCOMPARE(store.records.size(), 1);
    }

    // A pair whose items the topic's list does not hold (renamed since, or a history written by
    // hand) cannot be practised, so Progress does not count it as waiting.
    void theCountDueHoldsOnlyPairsASessionCanPractise()
    {
        const History::WrongClick ge{"Galations", "Ephesians"}, foreign{"Galatians", "Hebrew"};
        QVERIFY(History::record(quiz("NT Books", at(1), {ge, foreign})).ok());
        const History::TopicProgress read = progressOf("NT Books");
        QCOMPARE(read.toPractise, std::optional<qint64>(1));
        QCOMPARE(read.pairStates.size(), 1);
        QCOMPARE(ProgressTexts::toPractiseText(read), QStringLiteral("1"));
        // Nothing kept yet: blank, not 0.
        QCOMPARE(ProgressTexts::toPractiseText(History::noProgress("NT Books")), QString());
    }

    // Quizzes confused two pairs; practice from the real history: the first round holds the
    // most frequent pair, a wrong click says what comes next, and the history keeps each round
    // and each pair's box, but no quiz.
    void aSessionFromTheHistory()
    {
        const History::WrongClick ge{"Galations", "Ephesians"}, tp{"Titus", "Philemon"};
        QVERIFY(History::record(quiz("NT Books", at(1), {ge, tp})).ok());
        QVERIFY(History::record(quiz("NT Books", at(2), {ge})).ok());
        QVERIFY(History::record(quiz("NT Books", at(3), {ge})).ok());
        const History::TopicProgress before = progressOf("NT Books");
        QCOMPARE(before.toPractise, std::optional<qint64>(2));
        QList<History::QuizRecord> quizzesBefore;
        QVERIFY(History::everything(quizzesBefore).ok());
        env.now = at(7);

        History::PracticeHistory history;
        frmPractice w(nullptr, "NT Books", history);
        w.Load();
        w.show();
        QCOMPARE(w.rounds().size(), 2);
        QCOMPARE(*w.rounds()[0].pair, (Pair{"NT Books", "Galations", "Ephesians"}));
        QVERIFY(visibleItems(w).contains("Galations") && visibleItems(w).contains("Ephesians"));
        w.cb_Click(w.slotOf("2 Corinthians"));
        w.cb_Click(w.slotOf("Ephesians"));
        QCOMPARE(w.lblInstruct->Caption(), QStringLiteral("Galations comes next"));
        clickInOrder(w, 1);
        w.tmrNext_Timer();
        QCOMPARE(*w.rounds()[1].pair, (Pair{"NT Books", "Titus", "Philemon"}));
        clickInOrder(w);
        w.tmrNext_Timer();
        QCOMPARE(w.lblSummary->text(),
                 QStringLiteral("1 of 2 pairs right first time. None learned yet; next practice "
                                "due tomorrow."));
        QCOMPARE(w.lblStatus->text(), QString());
        w.cmdClose_Click();

        // The pairs: missed stays in the first box; right first time moved up, due tomorrow.
        const auto pairs = keptPairs();
        QCOMPARE(pairs.size(), 2);
        QCOMPARE(pairs["Galations > Ephesians"].box, 0);
        QCOMPARE(pairs["Galations > Ephesians"].times, 3);
        QCOMPARE(pairs["Titus > Philemon"].box, 1);
        QCOMPARE(pairs["Titus > Philemon"].since, QDate(2024, 6, 7));
        // The rounds, whole.
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("SELECT count(*) FROM practice_rounds").toInt(), 2);
            QCOMPARE(look.value("SELECT topic || '|' || practised_utc || '|' || expected || '|' || "
                                "clicked || '|' || right_first_time || '|' || clicks FROM "
                                "practice_rounds ORDER BY id LIMIT 1")
                         .toString(),
                     QStringLiteral("NT Books|2024-06-07T12:00:00Z|Galations|Ephesians|0|"
                                    "2 Corinthians\nEphesians\nGalations\nEphesians\n"
                                    "Philippians"));
            QCOMPARE(look.value("SELECT shown FROM practice_rounds ORDER BY id LIMIT 1")
                         .toString()
                         .split('\n'),
                     w.rounds()[0].shown);
        }
        // No quiz: the count, the accuracy, the chart and the CSV's quizzes are as they were.
        const History::TopicProgress after = progressOf("NT Books");
        QCOMPARE(after.quizzes, before.quizzes);
        QCOMPARE(after.lastTenRight, before.lastTenRight);
        QCOMPARE(after.lastTenTries, before.lastTenTries);
        QCOMPARE(after.scores, before.scores);
        QList<History::QuizRecord> quizzesAfter;
        QVERIFY(History::everything(quizzesAfter).ok());
        QCOMPARE(quizzesAfter, quizzesBefore);
        // Progress says where each stands.
        QCOMPARE(after.toPractise, std::optional<qint64>(1));
        QCOMPARE(after.confusionStates.size(), 2);
        QCOMPARE(stateText(after.confusionStates[0], localDay(env.now)), "due today");
        QCOMPARE(stateText(after.confusionStates[1], localDay(env.now)), "due tomorrow");
    }

    // Rounds on the days they fall due climb the boxes to learned; a quiz that confuses the
    // pair again sends it back to the first box.
    void theStateAfterRightAndMissedRounds()
    {
        QVERIFY(History::record(quiz("NT Books", at(1), {{"Mark", "Luke"}})).ok());
        const auto round = [](const QDateTime &when, bool right) {
            RoundRecord r;
            r.topic = "NT Books";
            r.at = when;
            r.pair = Pair{"NT Books", "Mark", "Luke"};
            r.shown = {"Luke", "Matthew", "John", "Mark"};
            r.clicks = right ? QStringList{"Matthew", "Mark", "Luke", "John"}
                             : QStringList{"Matthew", "Luke", "Mark", "Luke", "John"};
            r.rightFirstTime = right;
            return keepRound(r);
        };
        const KeptRound first = round(at(1, 13), true);
        QVERIFY(first.result.ok());
        QCOMPARE(keptPairs()["Mark > Luke"].box, 1);
        QCOMPARE(first.state, std::optional(keptPairs()["Mark > Luke"]));
        QVERIFY(round(at(2), true).result.ok());
        QCOMPARE(keptPairs()["Mark > Luke"].box, 2);
        const KeptRound missed = round(at(5), false);
        QVERIFY(missed.result.ok());
        QCOMPARE(keptPairs()["Mark > Luke"].box, 0);
        QCOMPARE(keptPairs()["Mark > Luke"].since, QDate(2024, 6, 5));
        QCOMPARE(missed.state, std::optional(keptPairs()["Mark > Luke"]));
        for (int day : {5, 6, 9, 16})
            QVERIFY(round(at(day), true).result.ok());
        QCOMPARE(keptPairs()["Mark > Luke"].box, 4);
        const QDateTime july(QDate(2024, 7, 7), QTime(9, 0), Qt::UTC);
        const KeptRound learned = round(july, true);
        QVERIFY(learned.result.ok());
        QVERIFY(keptPairs()["Mark > Luke"].learned());
        QVERIFY(learned.state && learned.state->learned());
        QCOMPARE(learned.state->since, localDay(july));
        // A clock set back: the quiz's day is the one kept (read on the wall clock's day, a
        // day still ahead of it counts as that day).
        QVERIFY(History::record(quiz("NT Books", at(20), {{"Mark", "Luke"}})).ok());
        const PairState back = keptPairs()["Mark > Luke"];
        QCOMPARE(back.box, 0);
        QCOMPARE(back.times, 2);
        QCOMPARE(back.since, std::min(QDate(2024, 6, 20), localDay(env.now)));
        // Cleared: the pairs and rounds go with the quizzes; a round of a pair no longer kept
        // starts it afresh.
        QVERIFY(History::clear().ok());
        QVERIFY(keptPairs().isEmpty());
        const KeptRound afresh = round(at(21), true);
        QVERIFY(afresh.result.ok());
        QCOMPARE(keptPairs()["Mark > Luke"].box, 1);
        QCOMPARE(keptPairs()["Mark > Luke"].times, 0);
        QCOMPARE(afresh.state->box, 1);
        QCOMPARE(afresh.state->times, 0);
    }

    // However many pairs the file holds for a topic (written by another program, or items since
    // renamed), every pair a session can drill is read and counted: none is hidden behind the
    // others.
    void everyPairASessionCanDrillIsCounted()
    {
        QVERIFY(History::record(quiz("NT Books", at(1), {{"Mark", "Luke"}})).ok());
        History::close();
        {
            Look look(env.historyFile());
            QVERIFY(look.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 5000) INSERT INTO practice_pairs (topic, expected, "
                             "clicked, box, since, times) SELECT 'NT Books', 'Book ' || i, "
                             "'Other ' || i, 0, '2024-06-01', 1000 FROM n"));
        }
        const QMap<QString, PairState> pairs = keptPairs();
        QCOMPARE(pairs.size(), 1);
        QVERIFY(pairs.contains("Mark > Luke"));
        const History::TopicProgress read = progressOf("NT Books");
        QCOMPARE(ProgressTexts::toPractiseText(read), QStringLiteral("1"));
        QCOMPARE(read.confusionStates.size(), 1);
        QCOMPARE(stateText(read.confusionStates.first(), localDay(env.now)), "due today");
        QList<PairState> states;
        History::PracticeHistory history;
        QCOMPARE(history.load("NT Books", states), Outcome::done());
        const QList<Round> rounds = session("NT Books", states, Catalogue::itemTexts("NT Books"),
                                            localDay(env.now), [] { return 0.5; });
        QCOMPARE(rounds.size(), 1);
        QCOMPARE(rounds.first().pair, std::optional(Pair{"NT Books", "Mark", "Luke"}));
    }

    // Two copies practise the same due pair on the same day: the first round moves it up a
    // box, the second finds it no longer as it was and is told, so the pair moves once.
    void twoCopiesPractisingOnePairMoveItOnce()
    {
        env.now = at(1, 18);
        QVERIFY(History::record(quiz("NT Books", at(1), {{"Mark", "Luke"}})).ok());
        const PairState found = keptPairs()["Mark > Luke"];
        QCOMPARE(found.box, 0);
        RoundRecord r;
        r.topic = "NT Books";
        r.at = at(1, 19);
        r.pair = Pair{"NT Books", "Mark", "Luke"};
        r.shown = {"Luke", "Matthew", "John", "Mark"};
        r.rightFirstTime = true;
        r.found = found;
        const KeptRound first = keepRound(r);
        QVERIFY(first.result.ok());
        const KeptRound second = keepRound(r);
        QCOMPARE(second.result.outcome, Outcome::refused(Refusal::Changed));
        QVERIFY(!second.state);
        QCOMPARE(keptPairs()["Mark > Luke"].box, 1);
        QCOMPARE(first.state, std::optional(keptPairs()["Mark > Luke"]));
        // Found afresh, the next round applies.
        r.found = keptPairs()["Mark > Luke"];
        r.at = at(2);
        const KeptRound next = keepRound(r);
        QVERIFY(next.result.ok());
        QCOMPARE(next.state->box, 2);
        QCOMPARE(next.state->since, QDate(2024, 6, 2));
        QCOMPARE(keptPairs()["Mark > Luke"].box, 2);
    }

    // A history from before practice was kept: read as it is, every confusion due; the first
    // write brings it up to date in place, its confusions in the first box.
    void aHistoryWithoutPracticeIsUpgraded()
    {
        QVERIFY(History::record(quiz("NT Books", at(1), {{"Galations", "Ephesians"}})).ok());
        QVERIFY(History::record(quiz("NT Books", at(3), {{"Galations", "Ephesians"}})).ok());
        QVERIFY(History::record(quiz("OT Books", at(2), {{"Genesis", "Exodus"}})).ok());
        History::close();
        {
            // What the version before practice wrote: the same, without the practice tables
            // (nor the drills' of a later version).
            Look look(env.historyFile());
            QVERIFY(look.run("DROP TABLE drills"));
            QVERIFY(look.run("DROP TABLE drill_misses"));
            QVERIFY(look.run("DROP TABLE practice_pairs"));
            QVERIFY(look.run("DROP TABLE practice_rounds"));
            QVERIFY(look.run("PRAGMA user_version = 3"));
        }
        env.now = at(7);
        QMap<QString, PairState> pairs = keptPairs();
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(pairs["Galations > Ephesians"].box, 0);
        QCOMPARE(pairs["Galations > Ephesians"].times, 2);
        QCOMPARE(pairs["Galations > Ephesians"].since, QDate(2024, 6, 3));
        QCOMPARE(progressOf("NT Books").toPractise, std::optional<qint64>(1));
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("PRAGMA user_version").toInt(), 3);
        }
        practiseOnce(nullptr, "NT Books");
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("PRAGMA user_version").toInt(), History::Database::CurrentVersion);
            QCOMPARE(look.value("SELECT count(*) FROM practice_rounds").toInt(), 1);
            QCOMPARE(look.value("SELECT count(*) FROM quizzes").toInt(), 3);
            QCOMPARE(
                look.value("SELECT since FROM practice_pairs WHERE topic = 'OT Books'").toString(),
                "2024-06-02");
        }
        pairs = keptPairs();
        QCOMPARE(pairs["Galations > Ephesians"].box, 0); // missed in the round
        QCOMPARE(pairs["Galations > Ephesians"].since, QDate(2024, 6, 7));
        // Read again as this version's own: nothing was put aside.
        QCOMPARE(progressOf("NT Books").quizzes, 2);
        QVERIFY(QDir(env.dataFolder()).entryList({"history.sqlite.damaged-*"}).isEmpty());
    }

    // The history cleared while a round is on the board: the round starts its pair afresh, and
    // the window says what the history now holds, not where the pair's old box would have led.
    void aRoundAfterTheHistoryWasClearedShowsTheFreshState()
    {
        QVERIFY(History::record(quiz("NT Books", at(1), {{"Titus", "Philemon"}})).ok());
        History::close();
        {
            // The fourth box, due today.
            Look look(env.historyFile());
            QVERIFY(look.run("UPDATE practice_pairs SET box = 3, since = '2024-05-31'"));
        }
        History::PracticeHistory history;
        frmPractice w(nullptr, "NT Books", history);
        w.Load();
        w.show();
        QCOMPARE(w.rounds().size(), 1);
        QVERIFY(History::clear().ok());
        clickInOrder(w);
        w.tmrNext_Timer();
        QCOMPARE(w.lblSummary->text(),
                 QStringLiteral("1 of 1 pair right first time. None learned yet; next practice "
                                "due tomorrow."));
        QCOMPARE(w.lblStatus->text(), QString());
        const PairState kept = keptPairs()["Titus > Philemon"];
        QCOMPARE(kept.box, 1);
        QCOMPARE(kept.times, 0);
        w.cmdClose_Click();
    }

    // Faults of the history never stop practice and never pass a round off as kept: another
    // copy holding the file, a file that is not a history, a folder that takes no changes.
    void historyFileFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("summary"); // a pattern
        QTest::addColumn<QString>("line");    // a pattern
        QTest::addColumn<int>("roundsKept");
        QTest::addColumn<int>("movedAside");
        QTest::addColumn<bool>("pairKept"); // Titus > Philemon, as the quiz left it
        const auto whole = [](const QString &text) {
            return QStringLiteral("^%1$").arg(QRegularExpression::escape(text));
        };
        const auto begins = [](const QString &text) {
            return QStringLiteral("^%1").arg(QRegularExpression::escape(text));
        };
        QTest::newRow("busy") << int(Busy)
                              << whole("0 of 1 pair right first time. None learned yet; next "
                                       "practice due today.")
                              << whole("1 round was not recorded: another copy of Quorvane was "
                                       "busy with the history file.")
                              << 0 << 0 << true;
        // The rounds go into a fresh history.
        QTest::newRow("damaged") << int(Damaged)
                                 << begins("6 of 7 stretches of the list right first time.")
                                 << whole("The history could not be read (the history file "
                                          "cannot be read), so this is the list itself.")
                                 << 7 << 1 << false;
        // Whether the file can still be read there depends on the system: either way nothing
        // is passed off as kept.
        QTest::newRow("read-only")
            << int(ReadOnly)
            << QStringLiteral("%1|%2").arg(begins("0 of 1 pair right first time."),
                                           begins("6 of 7 stretches"))
            << QRegularExpression::escape(" not recorded: ") << 0 << 0 << true;
    }
    void historyFileFaults()
    {
        QFETCH(int, fault);
        QFETCH(QString, summary);
        QFETCH(QString, line);
        QFETCH(int, roundsKept);
        QFETCH(int, movedAside);
        QFETCH(bool, pairKept);
        const QString folder = env.dataFolder();
        if (fault == Damaged) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(env.historyFile(), QByteArray("history, such as it is\n")));
        } else {
            QVERIFY(History::record(quiz("NT Books", at(1), {{"Titus", "Philemon"}})).ok());
        }
        std::unique_ptr<HistoryHolder> holder;
        if (fault == Busy) {
            History::setWait(std::chrono::milliseconds(100));
            holder = std::make_unique<HistoryHolder>(env.historyFile());
            QVERIFY(holder->holds());
        }
        if (fault == ReadOnly) {
            History::close();
            if (!setImmutable(folder, true)) {
                if (::geteuid() == 0)
                    QSKIP("root ignores permissions, and the immutable attribute cannot be set "
                          "here");
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            }
        }
        QString quietLine;
        const QString said = practiseOnce(nullptr, "NT Books", &quietLine);
        holder.reset();
        if (fault == ReadOnly) {
            setImmutable(folder, false);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY2(QRegularExpression(summary).match(said).hasMatch(), qPrintable(said));
        QVERIFY2(QRegularExpression(line).match(quietLine).hasMatch(), qPrintable(quietLine));
        QCOMPARE(QDir(folder).entryList({"history.sqlite.damaged-*"}).size(), movedAside);
        // The pair is where the quiz left it: no round moved it.
        const QMap<QString, PairState> pairs = keptPairs();
        QCOMPARE(pairs.contains("Titus > Philemon"), pairKept);
        if (pairKept) {
            QCOMPARE(pairs["Titus > Philemon"].box, 0);
            QCOMPARE(pairs["Titus > Philemon"].since, localDay(at(1)));
        }
        Look look(env.historyFile());
        QCOMPARE(look.value("SELECT count(*) FROM practice_rounds").toInt(), roundsKept);
    }

    // From the Progress window: the button beside Forget opens practice for the topic shown,
    // and what the rounds changed shows when it closes.
    // Items longer than 64 UTF-16 units that share their first 64, within a list's 40
    // characters: a wrong click between two of them shows in Progress as that pair, whole and
    // distinct, counts as one to practise, and Practise drills it.
    void longItemsSharingTheirStartArePractised_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("a letter under seventy accents")
            << QStringLiteral("A") + QString(70, QChar(0x0301));
        const char32_t beyond[] = {0x2000B};
        QString wide;
        for (int i = 0; i < 32; ++i)
            wide += QString::fromUcs4(beyond, 1);
        QTest::newRow("32 letters beyond the basic plane") << wide;
    }

    void longItemsSharingTheirStartArePractised()
    {
        QFETCH(QString, start);
        OwnList list;
        list.title = QStringLiteral("Alike");
        list.items = {start + QStringLiteral(" one"), start + QStringLiteral(" two"),
                      start + QStringLiteral(" three"), start + QStringLiteral(" four")};
        const ListStore::Result kept = ListStore::save(list);
        QVERIFY(kept.ok());
        const QString topic = kept.list.id;
        const QStringList items = kept.list.items;
        QVERIFY(items[1].size() > 64 && items[1].left(64) == items[2].left(64));
        QVERIFY(History::record(quiz(topic, at(1), {{items[1], items[2]}})).ok());
        QCOMPARE(ProgressTexts::toPractiseText(progressOf(topic)), QStringLiteral("1"));

        Game::gTopic = topic;
        frmProgress progress;
        progress.Load();
        progress.show();
        QCOMPARE(progress.shownTopic(), topic);
        QCOMPARE(progress.lblConfusions->text(),
                 QStringLiteral("%1 came next; you clicked %2 \u2014 1 time; due today")
                     .arg(items[1], items[2]));
        QVERIFY(progress.cmdPractise->isEnabled());
        QString summary;
        onModal<frmPractice>([&](frmPractice *w) {
            QCOMPARE(*w->rounds()[0].pair, (Pair{topic, items[1], items[2]}));
            QVERIFY(visibleItems(*w).contains(items[1]) && visibleItems(*w).contains(items[2]));
            for (const QString &item : w->rounds()[0].ordered)
                w->cb_Click(w->slotOf(item));
            w->tmrNext_Timer();
            summary = w->lblSummary->text();
            QTest::keyClick(w->cmdClose, Qt::Key_Escape);
        });
        progress.cmdPractise_Click();
        QCOMPARE(summary, QStringLiteral("1 of 1 pair right first time. None learned yet; next "
                                         "practice due tomorrow."));
        QVERIFY(progress.lblConfusions->text().endsWith("; due tomorrow"));
    }

    void practiseFromProgress()
    {
        QVERIFY(History::record(quiz("NT Books", at(1), {{"Titus", "Philemon"}})).ok());
        Game::gTopic = "NT Books";
        frmProgress progress;
        progress.Load();
        progress.show();
        QVERIFY(progress.cmdPractise->isEnabled());
        QCOMPARE(progress.cmdPractise->text(), QStringLiteral("&Practise..."));
        QVERIFY(progress.lblConfusions->text().endsWith("; due today"));
        QString summary;
        onModal<frmPractice>([&](frmPractice *w) {
            QCOMPARE(w->parentWidget(), &progress);
            QCOMPARE(w->lblTitle->Caption(), QStringLiteral("Books of the New Testament"));
            for (const QString &item : w->rounds()[0].ordered)
                w->cb_Click(w->slotOf(item));
            w->tmrNext_Timer();
            summary = w->lblSummary->text();
            QTest::keyClick(w->cmdClose, Qt::Key_Escape);
        });
        progress.cmdPractise_Click();
        QCOMPARE(summary, QStringLiteral("1 of 1 pair right first time. None learned yet; next "
                                         "practice due tomorrow."));
        QVERIFY(progress.lblConfusions->text().endsWith("; due tomorrow"));
        QCOMPARE(progress.shownTopic(), QStringLiteral("NT Books"));
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
