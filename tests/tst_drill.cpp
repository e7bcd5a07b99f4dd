#include "drill/Neighbours.h"
#include "drill/frmDrill.h"
#include "drill/frmSections.h"
#include "history/History.h"
#include "history/Practice.h"
#include "history/database/Schema.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "play/Play.h"
#include "progress/frmPractice.h"
#include "progress/frmProgress.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/GameState.h"
#include "quiz/SectionBoard.h"
#include "quiz/Sections.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "tests/HistoryLook.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Game;

namespace {

std::unique_ptr<frmDrill> openDrill(Catalogue::TopicId id = Catalogue::TopicId::NtBooks)
{
    auto window = std::make_unique<frmDrill>(nullptr, DrillSource::ofTopic(Catalogue::topic(id)));
    window->Load();
    window->show();
    return window;
}

// Answers the open call with its right neighbours, by clicking their slots.
void answerRight(frmDrill &w)
{
    const int called = *w.calledPlace();
    const auto answer = Neighbours::answerFor(called, int(w.cb.size()));
    for (int place : answer.places())
        w.cb[w.slotOf(place)]->click();
}

// Where the rotation of `topic` stands in the settings file, as text.
QString rotation(const QString &topic)
{
    const auto section = ReadSettings(QStringLiteral("Before and After"));
    return section ? section->value(topic) : QStringLiteral("<unreadable>");
}

} // namespace

class TestDrill : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }

    // Rounds of 10 calls go on where the last stopped, round past the end of the list, so that
    // over rounds every item is called in turn; a list shorter than a round calls each once.
    void everyItemIsCalledInTurnOverRounds_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("27 items") << 27;
        QTest::newRow("39 items") << 39;
        QTest::newRow("3 items") << 3;
        QTest::newRow("10 items") << 10;
        QTest::newRow("66 items") << 66;
    }
    void everyItemIsCalledInTurnOverRounds()
    {
        QFETCH(int, count);
        int next = 1;
        QList<int> called;
        const int rounds = (count + 9) / 10;
        for (int r = 0; r < rounds; ++r) {
            const QList<int> calls = Neighbours::callsFrom(next, count);
            QCOMPARE(calls.size(), qMin(10, count));
            QCOMPARE(QSet<int>(calls.cbegin(), calls.cend()).size(), calls.size());
            called += calls;
            next = Neighbours::nextAfterRound(next, count);
        }
        // Each item once before any comes again, in the list's order.
        for (int p = 1; p <= count; ++p)
            QCOMPARE(called[p - 1], p);
        QCOMPARE(next, rounds * qMin(10, count) % count + 1);
    }

    // The first item has no item before it and the last none after it.
    void theEndsHaveOneNeighbour_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("before"); // 0: none
        QTest::addColumn<int>("after");
        QTest::newRow("first of 27") << 1 << 0 << 2;
        QTest::newRow("middle") << 14 << 13 << 15;
        QTest::newRow("last of 27") << 27 << 26 << 0;
    }
    void theEndsHaveOneNeighbour()
    {
        QFETCH(int, place);
        QFETCH(int, before);
        QFETCH(int, after);
        const auto answer = Neighbours::answerFor(place, 27);
        QCOMPARE(answer.before.value_or(0), before);
        QCOMPARE(answer.after.value_or(0), after);
    }

    // The seconds per call as the settings file keeps them: untimed, 5 to 30, else 10.
    void secondsKeptAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("untimed") << "0" << 0;
        QTest::newRow("five") << "5" << 5;
        QTest::newRow("thirty") << "30" << 30;
        QTest::newRow("not a choice") << "7" << 10;
        QTest::newRow("beyond") << "3600" << 10;
        QTest::newRow("words") << "ten" << 10;
        QTest::newRow("nothing") << "" << 10;
    }
    void secondsKeptAsText()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(Neighbours::secondsFromText(text), seconds);
    }

    // A round of ten calls with one miss: the right pair shows for two seconds, the round is
    // kept as a drill (no quiz, no best), the missed neighbour is a pair Practise drills, and
    // the next round starts where this one stopped.
    void aRoundWithAMissIsKeptAsADrillAndPractised()
    {
        auto w = openDrill();
        QCOMPARE(w->windowTitle(), QStringLiteral(" Before and After"));
        QCOMPARE(w->cb.size(), 27);
        w->cmdStart_Click();
        QVERIFY(w->running());
        QCOMPARE(w->calls().size(), 10);
        QCOMPARE(QSet<int>(w->calls().cbegin(), w->calls().cend()),
                 QSet<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QVERIFY(!w->cmdDone->isEnabled());

        // The first call: the called item's own slot is never its neighbour.
        const int called = *w->calledPlace();
        const QStringList items = Catalogue::itemTexts(QStringLiteral("NT Books"));
        const auto answer = Neighbours::answerFor(called, 27);
        const int wanted = answer.places().first();
        w->cb[w->slotOf(called)]->click();
        QVERIFY(w->showingRightPair());
        QVERIFY(w->lblInstruct->text().startsWith(QStringLiteral("Not so. ")));
        QVERIFY(w->lblInstruct->text().contains(items[wanted - 1]));
        QVERIFY(!w->cb[w->slotOf(wanted)]->styleSheet().isEmpty());
        // Clicks while it shows change nothing; after two seconds the next call comes.
        w->cb[w->slotOf(wanted)]->click();
        env.clock += 1.9;
        w->tmrTick_Timer();
        QVERIFY(w->showingRightPair());
        env.clock += 0.2;
        w->tmrTick_Timer();
        QVERIFY(!w->showingRightPair());
        QCOMPARE(w->cb[w->slotOf(wanted)]->styleSheet(), QString());
        QCOMPARE(w->lblProgress->text(), QStringLiteral("Call 2 of 10"));
        QCOMPARE(w->lblRight->text(), QStringLiteral("0 right"));

        for (int c = 2; c <= 10; ++c) {
            env.clock += 3;
            w->tmrTick_Timer();
            answerRight(*w);
        }
        QVERIFY(!w->running());
        QVERIFY(w->cmdDone->isEnabled());
        QCOMPARE(w->lblInstruct->text(), QStringLiteral("Round over: 9 of 10 pairs right."));
        QVERIFY(w->lastRound());
        QCOMPARE(w->lastRound()->right, 9);
        QCOMPARE(w->lastRound()->calls, 10);
        QCOMPARE(w->lastRound()->secondsPerCall, 10);
        const History::WrongClick miss{items[wanted - 1], items[called - 1]};
        QCOMPARE(w->lastRound()->misses, QList<History::WrongClick>{miss});

        // Kept as a drill, never a quiz: no quiz count, no CSV row, no best.
        qint64 drills = 0;
        QVERIFY(History::drillsKept(QStringLiteral("NT Books"), drills).ok());
        QCOMPARE(drills, qint64(1));
        QList<History::TopicProgress> progress;
        QVERIFY(History::progress({QStringLiteral("NT Books")}, progress).ok());
        QCOMPARE(progress.first().quizzes, qint64(0));
        QVERIFY(progress.first().scores.isEmpty());
        int rows = 0;
        QVERIFY(History::eachQuiz([&rows](const History::QuizRecord &) {
                    ++rows;
                    return true;
                }).ok());
        QCOMPARE(rows, 0);
        QVERIFY(!ReadBest(QStringLiteral("NT Books")));
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("SELECT count(*) FROM quizzes").toInt(), 0);
            QCOMPARE(look.value("SELECT right_pairs FROM drills").toInt(), 9);
            QCOMPARE(look.value("SELECT expected || '|' || clicked FROM drill_misses").toString(),
                     miss.expected + QLatin1Char('|') + miss.clicked);
        }

        // The missed neighbour is due for practice, and Practise drills it first.
        History::PracticeHistory history;
        QList<Practice::PairState> pairs;
        QVERIFY(!history.load(QStringLiteral("NT Books"), pairs).refused());
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(pairs.first().pair, (Practice::Pair{"NT Books", miss.expected, miss.clicked}));
        frmPractice practice(nullptr, QStringLiteral("NT Books"), history);
        practice.Load();
        QVERIFY(!practice.rounds().isEmpty());
        QCOMPARE(practice.rounds().first().pair,
                 std::optional(Practice::Pair{"NT Books", miss.expected, miss.clicked}));

        // The rotation goes on at the eleventh item.
        QCOMPARE(rotation(QStringLiteral("NT Books")), QStringLiteral("11"));
        w->cmdStart_Click();
        QCOMPARE(QSet<int>(w->calls().cbegin(), w->calls().cend()),
                 QSet<int>({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    }

    // The first and last items: the drill says there is no neighbour that side and asks for
    // the one there is; one click answers the call.
    void theFirstAndLastCallsAskForTheOneNeighbour()
    {
        QVERIFY(WriteSettings(QStringLiteral("Before and After"), {{"NT Books", "21"}}).refused() ==
                false);
        auto w = openDrill();
        w->cmdStart_Click();
        QCOMPARE(QSet<int>(w->calls().cbegin(), w->calls().cend()),
                 QSet<int>({21, 22, 23, 24, 25, 26, 27, 1, 2, 3}));
        int ends = 0;
        while (w->running()) {
            const int called = *w->calledPlace();
            if (called == 1) {
                QCOMPARE(w->lblInstruct->text(),
                         QStringLiteral("Matthew is the first: nothing comes before it. Click "
                                        "the item after it."));
                w->cb[w->slotOf(2)]->click();
                ++ends;
            } else if (called == 27) {
                QCOMPARE(w->lblInstruct->text(),
                         QStringLiteral("Revelation is the last: nothing comes after it. Click "
                                        "the item before it."));
                w->cb[w->slotOf(26)]->click();
                ++ends;
            } else {
                QCOMPARE(w->lblInstruct->text(),
                         QStringLiteral("Click the item before %1, then the item after it.")
                             .arg(w->lblCall->text()));
                answerRight(*w);
            }
        }
        QCOMPARE(ends, 2);
        QCOMPARE(w->lastRound()->right, 10);
        QCOMPARE(rotation(QStringLiteral("NT Books")), QStringLiteral("4"));
    }

    // The board's keys: typing the first letters of an item moves to its slot, and Enter
    // clicks it, so a whole call is answered from the keyboard.
    void aCallIsAnsweredByTyping()
    {
        QVERIFY(WriteSettings(QStringLiteral("Before and After"), {{"NT Books", "21"}}).refused() ==
                false);
        auto w = openDrill();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->cmdStart_Click();
        while (*w->calledPlace() != 2) // Mark: Matthew before it, Luke after
            answerRight(*w);
        w->cb[0]->setFocus();
        for (const QString &item : {QStringLiteral("matt"), QStringLiteral("luke")}) {
            QTest::qWait(1); // a search of its own for each item
            env.clock += 2;
            QTest::keyClicks(QApplication::focusWidget(), item);
            QCOMPARE(static_cast<QPushButton *>(QApplication::focusWidget())->text(),
                     item == QStringLiteral("matt") ? QStringLiteral("Matthew")
                                                    : QStringLiteral("Luke"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!w->showingRightPair());
        QVERIFY(*w->calledPlace() != 2);
        QCOMPARE(w->lblRight->text(), QStringLiteral("%1 right").arg(w->calls().indexOf(2) + 1));
    }

    // A call runs out after its seconds, the right pair shown and nothing taken as clicked;
    // untimed, a call waits however long it takes. The choice is kept under a key of its own.
    void timedAndUntimedCalls()
    {
        {
            auto w = openDrill();
            w->cmdStart_Click();
            const int first = *w->calledPlace();
            QCOMPARE(w->lblTime->text(), QStringLiteral("10 seconds left"));
            env.clock += 9.9;
            w->tmrTick_Timer();
            QVERIFY(!w->showingRightPair());
            QCOMPARE(w->lblTime->text(), QStringLiteral("1 second left"));
            env.clock += 0.1;
            w->tmrTick_Timer();
            QVERIFY(w->showingRightPair());
            QVERIFY(w->lblInstruct->text().startsWith(QStringLiteral("Time is up. ")));
            QCOMPARE(*w->calledPlace(), first);
            w->cmdStart_Click(); // stopped: nothing kept
            QVERIFY(!w->lastRound());
        }
        {
            auto w = openDrill();
            w->cboSeconds->setCurrentIndex(w->cboSeconds->findData(0));
            QCOMPARE(ReadSettings(QStringLiteral("Settings"))->value("Seconds Per Call"),
                     QStringLiteral("0"));
            w->cmdStart_Click();
            QCOMPARE(w->lblTime->text(), QStringLiteral("Untimed"));
            const int first = *w->calledPlace();
            env.clock += 3600;
            w->tmrTick_Timer();
            QVERIFY(!w->showingRightPair());
            QCOMPARE(*w->calledPlace(), first);
            while (w->running())
                answerRight(*w);
            QCOMPARE(w->lastRound()->secondsPerCall, 0);
        }
        // Read back by the next window.
        auto w = openDrill();
        QCOMPARE(w->secondsPerCall(), 0);
        QCOMPARE(w->cboSeconds->currentData().toInt(), 0);
    }

    // A history from before drills takes its first drill and keeps its quizzes; a history of a
    // later version is left alone, the drill refused, not passed off as kept.
    void olderAndNewerHistories()
    {
        History::QuizRecord quiz;
        quiz.topic = QStringLiteral("NT Books");
        quiz.ended = env.now;
        quiz.items = 27;
        quiz.right = 27;
        quiz.tries = 27;
        QVERIFY(History::record(quiz).ok());
        History::letGo();
        {
            Look look(env.historyFile());
            QVERIFY(look.run("DROP TABLE drills"));
            QVERIFY(look.run("DROP TABLE drill_misses"));
            QVERIFY(look.run("PRAGMA user_version = 4"));
        }
        History::DrillRecord drill;
        drill.topic = QStringLiteral("NT Books");
        drill.ended = env.now;
        drill.items = 27;
        drill.calls = 10;
        drill.right = 10;
        drill.secondsPerCall = 10;
        qint64 drills = -1;
        QVERIFY(History::drillsKept(QStringLiteral("NT Books"), drills).ok());
        QCOMPARE(drills, qint64(0));
        QVERIFY(History::recordDrill(drill).ok());
        QVERIFY(History::drillsKept(QStringLiteral("NT Books"), drills).ok());
        QCOMPARE(drills, qint64(1));
        History::letGo();
        {
            Look look(env.historyFile());
            QCOMPARE(look.value("PRAGMA user_version").toInt(), 5);
            QCOMPARE(look.value("SELECT count(*) FROM quizzes").toInt(), 1);
            QVERIFY(look.run(QStringLiteral("PRAGMA user_version = %1")
                                 .arg(History::Database::CurrentVersion + 1)));
        }
        const QByteArray before = readFile(env.historyFile());
        const History::Result refused = History::recordDrill(drill);
        QVERIFY(!refused.ok());
        QCOMPARE(refused.why(), Refusal::Newer);
        History::letGo();
        QCOMPARE(readFile(env.historyFile()), before);
    }

    // The books' named groups, each a run of its topic's items; the other topics have none.
    void theNamedGroupsOfTheBooks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Law") << "OT Books#Law" << 5 << "Genesis"
                             << "Deuteronomy";
        QTest::newRow("OT History") << "OT Books#History" << 12 << "Joshua"
                                    << "Esther";
        QTest::newRow("Poetry") << "OT Books#Poetry" << 5 << "Job"
                                << "Song of Songs";
        QTest::newRow("Major Prophets") << "OT Books#Major Prophets" << 5 << "Isaiah"
                                        << "Daniel";
        QTest::newRow("Minor Prophets") << "OT Books#Minor Prophets" << 12 << "Hosea"
                                        << "Malachi";
        QTest::newRow("Gospels") << "NT Books#Gospels" << 4 << "Matthew"
                                 << "John";
        QTest::newRow("NT History") << "NT Books#History" << 1 << "Acts"
                                    << "Acts";
        QTest::newRow("Paul's letters") << "NT Books#Paul's letters" << 13 << "Romans"
                                        << "Philemon";
        QTest::newRow("General letters") << "NT Books#General letters" << 8 << "Hebrews"
                                         << "Jude";
        QTest::newRow("Prophecy") << "NT Books#Prophecy" << 1 << "Revelation"
                                  << "Revelation";
        QTest::newRow("a stretch") << "NT Books#5-12" << 8 << "Acts"
                                   << "Colossians";
    }
    void theNamedGroupsOfTheBooks()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList items = Catalogue::itemTexts(key);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.first(), first);
        QCOMPARE(items.last(), last);
        QCOMPARE(Sections::groups(QStringLiteral("OT Books")).size(), 5);
        QCOMPARE(Sections::groups(QStringLiteral("NT Books")).size(), 5);
        QVERIFY(Sections::groups(QStringLiteral("OT People")).isEmpty());
    }

    // Only keys of a section this program makes name one; anything else names none.
    void sectionKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("section");
        QTest::newRow("group") << "NT Books#Gospels" << true;
        QTest::newRow("stretch") << "NT Books#5-12" << true;
        QTest::newRow("whole list") << "NT Books#1-27" << true;
        QTest::newRow("backwards") << "NT Books#12-5" << false;
        QTest::newRow("from nought") << "NT Books#0-3" << false;
        QTest::newRow("past the end") << "NT Books#5-28" << false;
        QTest::newRow("group in another case") << "NT Books#gospels" << false;
        QTest::newRow("group of the other Testament") << "NT Books#Law" << false;
        QTest::newRow("no topic") << "#5-7" << false;
        QTest::newRow("signs") << "NT Books#+5-7" << false;
    }
    void sectionKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, section);
        QCOMPARE(Sections::fromKey(key, 27).has_value(), section);
        if (section)
            QCOMPARE(Sections::fromKey(key, 27)->key(), key);
    }

    // The Gospels played from the sections window: a board of their four items alone, a quiz
    // whose best is kept under the section's own key (the whole topic's untouched), and
    // Progress shows it by its name.
    void aSectionsBoardHoldsItsItemsAndItsBestApart()
    {
        gSoundOn = gTimerOn = gScoreOn = true;
        QVERIFY(KeepBest(QStringLiteral("NT Books"), 500).outcome.why == Refusal::None);
        frmSections chooser(nullptr);
        chooser.Load();
        QCOMPARE(chooser.cboTopic->currentText(), QStringLiteral("Old Testament Books"));
        chooser.cboTopic->setCurrentIndex(chooser.cboTopic->findText("New Testament Books"));
        QCOMPARE(chooser.lstSections->count(), 6);
        QCOMPARE(chooser.lstSections->item(0)->text(), QStringLiteral("Gospels (items 1 to 4)"));
        chooser.lstSections->setCurrentRow(0);
        QVERIFY(chooser.cmdPlay->isEnabled());
        QVERIFY(chooser.cmdDrill->isEnabled());
        QStringList shown;
        QString caption;
        onModal<frmSection>([&](frmSection *board) {
            QCOMPARE(board->cb.size(), 4);
            QCOMPARE(board->lblTitle->Caption(), QStringLiteral("New Testament Books: Gospels"));
            board->cmdLearn_Click();
            for (QPushButton *slot : board->cb)
                shown << slot->text();
            board->cmdLearn_Click();
            board->cmdStart_Click();
            onModal<frmScore>([&caption](frmScore *results) {
                results->ScrollTimer_Timer();
                caption = results->windowTitle();
                results->cmdOK->click();
            });
            clickTheRestInOrder(board, env);
            board->cmdDone->click();
        });
        chooser.cmdPlay_Click();
        QCOMPARE(shown, QStringList({"Matthew", "Mark", "Luke", "John"}));
        QVERIFY2(
            caption.startsWith(QStringLiteral(" New Testament Books: Gospels - High Score is ")),
            qPrintable(caption));
        QVERIFY(ReadBest(QStringLiteral("NT Books#Gospels")).has_value());
        QCOMPARE(ReadBest(QStringLiteral("NT Books")), std::optional<qint32>(500));

        frmProgress progress(nullptr);
        progress.Load();
        bool listed = false;
        for (int r = 0; r < progress.tblTopics->rowCount(); ++r) {
            if (progress.tblTopics->item(r, 0)->data(Qt::UserRole).toString() ==
                QStringLiteral("NT Books#Gospels")) {
                listed = true;
                QCOMPARE(progress.tblTopics->item(r, 0)->text(),
                         QStringLiteral("New Testament Books: Gospels"));
                QCOMPARE(
                    progress.tblTopics->item(r, 2)->text(),
                    QStringLiteral("%1 points").arg(*ReadBest(QStringLiteral("NT Books#Gospels"))));
            }
        }
        QVERIFY(listed);
    }

    // A stretch of a list or topic: items m to n, its drill calling those alone.
    void aStretchIsDrilledOnItsItemsAlone()
    {
        frmSections chooser(nullptr);
        chooser.Load();
        chooser.cboTopic->setCurrentIndex(chooser.cboTopic->findText("New Testament Books"));
        chooser.lstSections->setCurrentRow(chooser.lstSections->count() - 1);
        chooser.spnFrom->setValue(5);
        chooser.spnTo->setValue(12);
        const auto source = chooser.drillSource();
        QVERIFY(source);
        QCOMPARE(source->key, QStringLiteral("NT Books#5-12"));
        QCOMPARE(source->items.first(), QStringLiteral("Acts"));
        QCOMPARE(source->items.size(), 8);
        // Two items are too few to drill.
        chooser.spnTo->setValue(6);
        QVERIFY(chooser.cmdPlay->isEnabled());
        QVERIFY(!chooser.cmdDrill->isEnabled());
    }

    // Two wrong clicks in a row on a section's board mark the next item's slot for a second;
    // the quiz of a topic's own board has no hint.
    void aHintAfterTwoWrongClicksInARow()
    {
        gSoundOn = gTimerOn = gScoreOn = true;
        SectionItems gospels;
        gospels.key = QStringLiteral("NT Books#Gospels");
        gospels.title = QStringLiteral("Gospels");
        gospels.items = gospels.shown = QStringList{"Matthew", "Mark", "Luke", "John"};
        gTopic = gospels.key;
        frmSection board(nullptr, gospels);
        board.Load();
        QVERIFY(board.hints());
        board.cmdStart_Click();
        const int wrong = wrongFirstSlot();
        board.cb[wrong]->click();
        QCOMPARE(board.hintedSlot(), -1);
        board.cb[wrong]->click();
        QVERIFY(board.hintedSlot() >= 0);
        QCOMPARE(itemOnSlot(board.hintedSlot()), QStringLiteral("Matthew"));
        QVERIFY(!board.cb[board.hintedSlot()]->styleSheet().isEmpty());
        env.clock += 0.5;
        board.Timer1_Timer();
        QVERIFY(board.hintedSlot() >= 0);
        env.clock += 0.5;
        board.Timer1_Timer();
        QCOMPARE(board.hintedSlot(), -1);
        for (QPushButton *slot : board.cb)
            QCOMPARE(slot->styleSheet(), QString());
        board.cmdStart_Click(); // stopped

        auto topicBoard = loadedBoard(QStringLiteral("NT Books"));
        QVERIFY(!topicBoard->hints());
        topicBoard->cmdStart_Click();
        for (int i = 0; i < 3; ++i)
            topicBoard->cb[wrongFirstSlot()]->click();
        QCOMPARE(topicBoard->hintedSlot(), -1);
        topicBoard->cmdStart_Click();
    }
};

QTEST_MAIN(TestDrill)
#include "tst_drill.moc"
