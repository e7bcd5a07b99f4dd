#include "history/Practice.h"
#include "quiz/Catalogue.h"
#include "tests/TestSupport.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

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

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        // The clock says a day before the pair's last practice: the pair keeps that day, so it
        // is not due again any sooner than its new box's wait after it.
        QTest::newRow("clock set back a day keeps the later day")
            << 1 << 0 << true << -1 << 2 << 0 << 3;
        QTest::newRow("clock set back a month: not longer than the box's wait")
            << 2 << 0 << true << -30 << 3 << 0 << 7;
        QTest::newRow("clock set back, missed: still the first box, due today")
            << 3 << 0 << false << -10 << 0 << 0 << 0;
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

    void quizMissSendsBackToTheFirstBox()
    {
        PairState s =
            state(QStringLiteral("Titus"), QStringLiteral("Philemon"), 3, Day.addDays(-2), 5);
        s = afterQuizMiss(s, Day);
        QCOMPARE(s.box, 0);
        QCOMPARE(s.since, Day);
        QCOMPARE(s.times, 6);
        QVERIFY(isDue(s, Day));
        // A quiz on a day the clock set back keeps the later day and the first box.
        s = afterQuizMiss(state("Titus", "Philemon", LearnedBox, Day), Day.addDays(-4));
        QCOMPARE(s.box, 0);
        QCOMPARE(s.since, Day);
        QVERIFY(isDue(s, Day.addDays(-4)));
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

    // Random days of practice and quizzes, the clock now and then set back by up to a month:
    // checked after every step against a model of the boxes that knows the true day. A pair is
    // never due before its box's wait has passed in true days since its last round or quiz,
    // its box is always the model's, and it is never held back for longer than that wait.
    void clockSetBackNeverHastensNorTakesTheBox()
    {
        for (quint32 seed = 1; seed <= 300; ++seed) {
            QRandomGenerator random(seed);
            PairState s = state(QStringLiteral("Jude"), QStringLiteral("3 John"), 0, Day);
            int modelBox = 0;
            qint64 trueDay = 0;  // days from Day
            qint64 clockOff = 0; // what the clock says minus the true day; only ever falls
            qint64 lastEvent = 0;
            for (int step = 0; step < 60; ++step) {
                trueDay += random.bounded(4);
                if (random.bounded(5) == 0)
                    clockOff -= random.bounded(1, 31);
                const QDate reading = Day.addDays(trueDay + clockOff);
                const int wait = modelBox < LearnedBox ? BoxWaits[size_t(modelBox)] : -1;
                const std::optional<int> dueIn = daysUntilDue(s, reading);
                QCOMPARE(dueIn.value_or(-1) >= 0, wait >= 0);
                if (wait >= 0) {
                    QVERIFY2(dueIn.value_or(-1) <= wait, qPrintable(QString::number(seed)));
                    if (dueIn == 0)
                        QVERIFY2(trueDay - lastEvent >= wait, qPrintable(QString::number(seed)));
                }
                switch (random.bounded(3)) {
                case 0: // a round, if due
                    if (dueIn == 0) {
                        const bool right = random.bounded(3) != 0;
                        s = Practice::afterRound(s, right, reading);
                        modelBox = right ? std::min(modelBox + 1, LearnedBox) : 0;
                        lastEvent = trueDay;
                    }
                    break;
                case 1:
                    if (random.bounded(4) == 0) {
                        s = afterQuizMiss(s, reading);
                        modelBox = 0;
                        lastEvent = trueDay;
                    }
                    break;
                default:
                    break;
                }
                QCOMPARE(s.box, modelBox);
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
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
