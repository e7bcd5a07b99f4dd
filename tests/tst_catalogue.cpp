/*
 * Checks the built-in topic catalogue and how boards load it into the shared item globals.
 * Catalogue::topics() holds six rows indexed by TopicId and found by exact key with find(). Each
 * row names its items, button caption, points per right answer and the board kind that shows it.
 * Loading a board, or calling one of the named Init_ loaders, copies a topic's items into the
 * 1-based gItems and sets gItemCount, numbering Order from 1 and leaving Slot at 0. Those globals
 * outlive any board, so a later load that fills fewer items leaves the earlier entries past its
 * count in place.
 */
#include "kit/Label.h"
#include "quiz/Board.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "tests/TestSupport.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

#include <functional>

using namespace Game;

// init resets env before each test function, because every test here reads globals that an earlier
// load would have changed.
class TestCatalogue : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    // Returns the loaded board; a caller that drops it still keeps the globals it filled.
    static std::unique_ptr<Board> openBoard(const QString &key) { return loadedBoard(key); }

private Q_SLOTS:
    void init() { env.reset(); }

    void everyListIsWellFormed()
    {
        // There are six topics: OT Books has 39 items and each of the other five has 27; every
        // item is at most 15 characters and appears once within its topic.
        QCOMPARE(Catalogue::topics().size(), size_t(6));
        for (const Catalogue::Topic &topic : Catalogue::topics()) {
            const size_t expected = QLatin1String(topic.key) == QLatin1String("OT Books") ? 39 : 27;
            QCOMPARE(topic.items.size(), expected);
            // seen holds the items read so far in this topic, so a repeat fails with its own text
            // as the message.
            QSet<QString> seen;
            for (const char *item : topic.items) {
                QVERIFY2(qstrlen(item) <= 15, item);
                QVERIFY2(!seen.contains(QLatin1String(item)), item);
                seen.insert(QLatin1String(item));
            }
        }
    }

    // Each TopicId with its key, button caption and points per right answer; only OT Books uses
    // the Old Testament books board kind.
    void rowsByName_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("ownBoard");
        using Catalogue::TopicId;
        QTest::newRow("OT Books") << int(TopicId::OtBooks) << "OT Books"
                                  << "Old Testament Books" << 30 << true;
        QTest::newRow("OT Events") << int(TopicId::OtEvents) << "OT Events"
                                   << "Old Testament Events" << 40 << false;
        QTest::newRow("OT People") << int(TopicId::OtPeople) << "OT People"
                                   << "Old Testament People" << 40 << false;
        QTest::newRow("NT Books") << int(TopicId::NtBooks) << "NT Books"
                                  << "New Testament Books" << 10 << false;
        QTest::newRow("NT Events") << int(TopicId::NtEvents) << "NT Events"
                                   << "New Testament Events" << 30 << false;
        QTest::newRow("Christ Life") << int(TopicId::ChristLife) << "Christ Life"
                                     << "Life of Christ Events" << 20 << false;
    }
    void rowsByName()
    {
        QFETCH(int, id);
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(int, points);
        QFETCH(bool, ownBoard);
        const Catalogue::Topic &topic = Catalogue::topic(Catalogue::TopicId(id));
        QCOMPARE(QLatin1String(topic.key), key);
        QCOMPARE(QLatin1String(topic.buttonCaption), caption);
        QCOMPARE(int(topic.pointsPerRight), points);
        QCOMPARE(topic.board == Catalogue::BoardKind::OldTestamentBooks, ownBoard);
        // The row by name is the row by key, in the order of the main window's buttons.
        QCOMPARE(Catalogue::find(key), &topic);
        // TopicId's value is the row's index in topics(), so casting the id to size_t must reach
        // the very same object.
        QCOMPARE(&Catalogue::topics()[size_t(id)], &topic);
    }

    void namedLoadersFillTheirTopic_data()
    {
        QTest::addColumn<QString>("loader");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Init_OT_Books") << "Init_OT_Books" << 39 << "Genesis"
                                       << "Malachi";
        QTest::newRow("Init_NT_Books") << "Init_NT_Books" << 27 << "Matthew"
                                       << "Revelation";
        QTest::newRow("Init_NT_Events") << "Init_NT_Events" << 27 << "Jn Baptist Born"
                                        << "Jerusalem Falls";
        QTest::newRow("Init_NT_Christ") << "Init_NT_Christ" << 27 << "Born Bethleham"
                                        << "Ascension";
        QTest::newRow("Init_OT_People") << "Init_OT_People" << 27 << "Adam"
                                        << "Nehemiah";
        QTest::newRow("Init_OT_Events") << "Init_OT_Events" << 27 << "Creation"
                                        << "Build Walls";
    }
    // frmOT supplies the OT Books loader and frmNT the other five; each is looked up by name and
    // must fill count items from first to last, with Order running 1 to count.
    void namedLoadersFillTheirTopic()
    {
        QFETCH(QString, loader);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        frmOT ot;
        frmNT nt;
        const QMap<QString, std::function<void()>> loaders = {{"Init_OT_Books", [&] { ot.Init_OT_Books(); }},
                                                              {"Init_NT_Books", [&] { nt.Init_NT_Books(); }},
                                                              {"Init_NT_Events", [&] { nt.Init_NT_Events(); }},
                                                              {"Init_NT_Christ", [&] { nt.Init_NT_Christ(); }},
                                                              {"Init_OT_People", [&] { nt.Init_OT_People(); }},
                                                              {"Init_OT_Events", [&] { nt.Init_OT_Events(); }}};
        // Each data row's loader name is a key of the map.
        loaders[loader]();
        QCOMPARE(int(gItemCount), count);
        QCOMPARE(gItems(1).Name, first);
        QCOMPARE(gItems(count).Name, last);
        for (int i = 1; i <= count; ++i)
            QCOMPARE(int(gItems(i).Order), i);
    }

    // find matches keys exactly: a change of letter case, a trailing space or an empty key gives a
    // null result.
    void keysAreExact()
    {
        QVERIFY(Catalogue::find("NT Books"));
        QVERIFY(!Catalogue::find("nt books"));
        QVERIFY(!Catalogue::find("NT Books "));
        QVERIFY(!Catalogue::find(""));
    }

    // probe picks one item from the middle of each topic, checked by its 1-based index alongside
    // the first and last items.
    void boardLoadsTheTopic_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("probeName");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("OT Books") << "OT Books" << 39 << 17 << "Esther"
                                  << "Genesis"
                                  << "Malachi"
                                  << "Books of the Old Testament"
                                  << "Select the Books in their Correct Order";
        QTest::newRow("NT Books") << "NT Books" << 27 << 9 << "Galations"
                                  << "Matthew"
                                  << "Revelation"
                                  << "Books of the New Testament"
                                  << "Select the Books in their Correct Order";
        QTest::newRow("OT Events") << "OT Events" << 27 << 16 << "Samson/Deliah"
                                   << "Creation"
                                   << "Build Walls"
                                   << "Events of the Old Testament"
                                   << "Select the Events in Chronological Order";
        QTest::newRow("NT Events") << "NT Events" << 27 << 23 << "Paul B4 Agrippa"
                                   << "Jn Baptist Born"
                                   << "Jerusalem Falls"
                                   << "Events of the New Testament"
                                   << "Select the Events in Chronological Order";
        QTest::newRow("OT People") << "OT People" << 27 << 26 << "Erza"
                                   << "Adam"
                                   << "Nehemiah"
                                   << "People of the Old Testament"
                                   << "Select the People in Chronological Order";
        QTest::newRow("Christ Life") << "Christ Life" << 27 << 8 << "Feeding 5,000"
                                     << "Born Bethleham"
                                     << "Ascension"
                                     << "Events in the Life of Christ"
                                     << "Select the Events in Chronological Order";
    }
    void boardLoadsTheTopic()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(int, probe);
        QFETCH(QString, probeName);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, title);
        QFETCH(QString, instruction);
        auto board = openBoard(key);
        QCOMPARE(int(gItemCount), count);
        // One slot per loaded item.
        QCOMPARE(board->cb.size(), count);
        QCOMPARE(gItems(1).Name, first);
        QCOMPARE(int(gItems(1).Order), 1);
        QCOMPARE(gItems(count).Name, last);
        QCOMPARE(int(gItems(count).Order), count);
        QCOMPARE(gItems(probe).Name, probeName);
        QCOMPARE(board->lblTitle->Caption(), title);
        QCOMPARE(board->lblInstruct->Caption(), instruction);
        // Every topic board gets the same window title, leading space included.
        QCOMPARE(board->windowTitle(), QStringLiteral(" Quorvane"));
        QVERIFY(!gQuizActive);
        for (int i = 1; i <= count; ++i)
            QCOMPARE(int(gItems(i).Slot), 0); // loaders leave Slot to the shuffle
    }

    // frmOT loads the Old Testament books whatever gTopic says; here gTopic names an NT topic and
    // the board still fills 39 items.
    void oldTestamentBoardIgnoresTheTopicKey()
    {
        gTopic = QStringLiteral("NT Books");
        frmOT board;
        board.Load();
        QCOMPARE(int(gItemCount), 39);
        QCOMPARE(board.lblTitle->Caption(), QStringLiteral("Books of the Old Testament"));
    }

    // Loading NT Books (27) after OT Books (39) overwrites entries 1 to 27 and sets gItemCount to
    // 27, but entries 28 to 39 keep the OT books and their Order, so entry 28 is Hosea and entry
    // 39 is Malachi. Each board openBoard returns is dropped at once, yet the globals stay.
    void aShortTopicLeavesTheTailOfALongOne()
    {
        openBoard("OT Books");
        openBoard("NT Books");
        QCOMPARE(int(gItemCount), 27);
        QCOMPARE(gItems(1).Name, QStringLiteral("Matthew"));
        QCOMPARE(gItems(27).Name, QStringLiteral("Revelation"));
        QCOMPARE(gItems(28).Name, QStringLiteral("Hosea"));
        QCOMPARE(gItems(39).Name, QStringLiteral("Malachi"));
        QCOMPARE(int(gItems(39).Order), 39);
    }

    void aKeyTheSharedBoardDoesNotServeLoadsNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("letter case differs") << "nt books";
        QTest::newRow("the other board's topic") << "OT Books";
        QTest::newRow("empty") << "";
    }
    // For a key frmNT does not load, the 39 items left by OT Books stay, Genesis first, and the
    // board keeps its own default title and instruction.
    void aKeyTheSharedBoardDoesNotServeLoadsNothing()
    {
        QFETCH(QString, key);
        openBoard("OT Books");
        gTopic = key;
        frmNT board;
        board.Load();
        QCOMPARE(int(gItemCount), 39);
        QCOMPARE(gItems(1).Name, QStringLiteral("Genesis"));
        QCOMPARE(board.lblTitle->Caption(), QStringLiteral("New Testament Bible Books"));
        QCOMPARE(board.lblInstruct->Caption(),
                 QStringLiteral("Select the Books in their Correct Order"));
        // Ending Learn mode has no topic instruction to restore: the Learn text stays.
        board.cmdLearn_Click();
        // The first click entered Learn and set the reading-order hint; this one leaves Learn.
        board.cmdLearn_Click();
        QCOMPARE(board.lblInstruct->Caption(),
                 QStringLiteral("Order is Left to Right, Top to Bottom"));
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
