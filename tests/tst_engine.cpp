/*
 * Qt Test cases for the quiz engine. The early cases call the pure Rules functions directly:
 * rounding, score arithmetic, status texts and the slot shuffle. The later cases drive a loaded
 * Board through start clicks, slot clicks and timer ticks, then read the shared globals (gRight,
 * gTries, gScore, gItems and the rest) and the board's widgets. The TestEnvironment member
 * supplies the clock and counts beeps, and init resets it before each case. Most board cases
 * follow the same order: makeBoard, cmdStart_Click, then clicks placed with nextSlot or wrongSlot,
 * then optional clock moves before Timer1_Timer.
 */
#include "kit/Label.h"
#include "kit/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/Rules.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <array>
#include <cmath>

using namespace Game;

namespace {

// Sets the per-right points before the board is loaded. Two right answers on a board made with 30
// therefore add 2 × 30 to the score in ticksUpdateTimeAndScore.
std::unique_ptr<Board> makeBoard(const QString &key, qint16 points)
{
    gPointsPerRight = points;
    return loadedBoard(key);
}

// The slot on which the next item to find lies.
int nextSlot()
{
    // Items must be found in gItems order and both gItems and Slot count from 1, while cb counts
    // from 0. With gRight = 0, if item 1 has Slot 5, this returns 4.
    return gItems(gRight + 1).Slot - 1;
}

// A slot that does not hold the next item.
int wrongSlot()
{
    // Wraps past the last button, so 26 on a 27-item board gives 0. It differs from nextSlot
    // whenever the board has more than one item.
    return (nextSlot() + 1) % gItemCount;
}

} // namespace

// Test fixture. The env member holds the clock and beep count that every case reads or sets.
class TestEngine : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init()
    {
        // Runs before every case, so each starts from the same options; cases that need an option
        // off turn it off afterwards.
        env.reset();
        gSoundOn = gTimerOn = gScoreOn = true;
    }

    void accuracy_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("percent");
        // Ties round to even: 1/8 is 12.5% and gives 12, while 3/8 is 37.5% and gives 38.
        QTest::newRow("1 of 8 rounds the half down to even") << 1 << 8 << 12;
        QTest::newRow("3 of 8 rounds the half up to even") << 3 << 8 << 38;
        QTest::newRow("39 of 40 (97.5)") << 39 << 40 << 98;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("5 of 7") << 5 << 7 << 71;
        QTest::newRow("0 of 1") << 0 << 1 << 0;
        QTest::newRow("all right") << 39 << 39 << 100;
        // 27 of 32767 is about 0.08%, so it rounds to 0; 32767 is the tries count shown once
        // counting has stopped.
        QTest::newRow("counting stopped") << 27 << 32767 << 0;
    }
    void accuracy()
    {
        QFETCH(int, right);
        QFETCH(int, tries);
        QFETCH(int, percent);
        QCOMPARE(int(Rules::accuracyPercent(qint16(right), qint16(tries))), percent);
    }

    void elapsedSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("whole");
        // Seconds also round half to even: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("2.5 to 2") << 2.5 << 2;
        QTest::newRow("3.5 to 4") << 3.5 << 4;
        QTest::newRow("12.4") << 12.4 << 12;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("a day") << 86400.6 << 86401;
    }
    void elapsedSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(int, whole);
        QCOMPARE(int(Rules::elapsedSeconds(seconds)), whole);
    }

    void score_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        // The rows fit right × points + 5 × accuracy − 2 × seconds + 100. Here 39 × 30 + 450 − 128
        // + 100 = 1592.
        QTest::newRow("whole OT quiz") << 39 << 30 << 90 << 64 << 1592 << "1592 points";
        // 0 + 0 − 102 + 100 = −2. The score goes negative once time outweighs the 100 base, and
        // the text keeps the minus sign.
        QTest::newRow("nothing after 51 s") << 0 << 30 << 0 << 51 << -2 << "-2 points";
        QTest::newRow("first tick") << 0 << 10 << 0 << 0 << 100 << "100 points";
        QTest::newRow("highest earned") << 39 << 40 << 100 << 0 << 2160 << "2160 points";
        // 5 × 20 + 250 − 7200 + 100 = −6750.
        QTest::newRow("an hour") << 5 << 20 << 50 << 3600 << -6750 << "-6750 points";
    }
    void score()
    {
        QFETCH(int, right);
        QFETCH(int, points);
        QFETCH(int, accuracy);
        QFETCH(int, seconds);
        QFETCH(int, score);
        QFETCH(QString, text);
        const qint32 computed =
            Rules::liveScore(qint16(right), qint16(points), qint16(accuracy), seconds);
        QCOMPARE(int(computed), score);
        QCOMPARE(Rules::pointsText(computed), text);
    }

    void statusTexts()
    {
        QCOMPARE(Rules::triesText(5, 7), QStringLiteral("5 Right out of 7 Tries"));
        QCOMPARE(Rules::percentText(71), QStringLiteral("71%"));
        QCOMPARE(Rules::secondsText(12), QStringLiteral("12 seconds"));
        QCOMPARE(Rules::pointsText(254), QStringLiteral("254 points"));
    }

    void drawsGiveEverySlotOnce()
    {
        QRandomGenerator generator(7);
        std::array<qint16, 39> table{};
        // drawSlots returns how many draws it used. Each of the 39 slots needs at least one draw,
        // which gives the lower bound checked below.
        const int draws = Rules::drawSlots(table, [&] { return generator.generateDouble(); });
        QSet<int> seen(table.begin(), table.end());
        QCOMPARE(seen.size(), 39);
        // Together with 39 distinct values, a minimum of 1 and a maximum of 39 mean the table
        // holds exactly 1 to 39.
        QVERIFY(*std::min_element(table.begin(), table.end()) == 1);
        QVERIFY(*std::max_element(table.begin(), table.end()) == 39);
        QVERIFY(draws >= 39);
    }

    void drawsSurviveAGeneratorAtItsEdges()
    {
        // A generator stuck at 0 for a while, then climbing, must still fill the table.
        int calls = 0;
        std::array<qint16, 5> table{};
        // The first ten calls return 0.0, then the values cycle 0.2, 0.4, 0.6, 0.8, 0.0. The
        // values stay below 1.0 and repeat, yet all five slots must still come out.
        Rules::drawSlots(table, [&] { return calls++ < 10 ? 0.0 : (calls % 5) / 5.0; });
        QSet<int> seen(table.begin(), table.end());
        QCOMPARE(seen, QSet<int>({1, 2, 3, 4, 5}));
    }

    void shuffleIsUniform()
    {
        // Every item must be equally likely on every slot: a chi-square test over the 27 x 27
        // table of counts, with a fixed seed so the result does not wobble between runs.
        constexpr int n = 27;
        // 10800 shuffles give an expected 400 per item-and-slot cell, so the per-cell limit of 6 ×
        // √400 is 120.
        constexpr int rounds = 27 * 400;
        QRandomGenerator generator(2024);
        std::array<std::array<int, n>, n> counts{};
        long long totalDraws = 0;
        for (int round = 0; round < rounds; ++round) {
            std::array<qint16, n> table{};
            totalDraws += Rules::drawSlots(table, [&] { return generator.generateDouble(); });
            for (int item = 0; item < n; ++item)
                ++counts[size_t(item)][size_t(table[size_t(item)] - 1)];
        }
        const double expected = double(rounds) / n;
        double chiSquare = 0;
        for (const auto &row : counts) {
            for (int c : row) {
                chiSquare += (c - expected) * (c - expected) / expected;
                QVERIFY2(std::abs(c - expected) < 6 * std::sqrt(expected), "a cell is far off");
            }
        }
        // (n - 1)^2 = 676 degrees of freedom: mean 676, standard deviation about 36.8.
        QVERIFY2(chiSquare < 676 + 5 * 36.8, qPrintable(QString::number(chiSquare)));
        // About n * (1 + 1/2 + ... + 1/n) draws per shuffle.
        double harmonic = 0;
        for (int k = 1; k <= n; ++k)
            harmonic += 1.0 / k;
        const double perShuffle = double(totalDraws) / rounds;
        // For n = 27 the harmonic sum is about 3.891, so roughly 105.1 draws per shuffle are
        // expected when repeated slots are drawn again.
        QVERIFY(std::abs(perShuffle - n * harmonic) < 3.0);
    }

    void startingAQuiz()
    {
        auto board = makeBoard("NT Books", 10);
        // 250.25 is exact in both float and double, so the float start time compares equal without
        // tolerance.
        env.clock = 250.25;
        QTest::mouseClick(board->cmdStart, Qt::LeftButton);
        QVERIFY(gQuizActive);
        QVERIFY(board->picRight->isVisibleTo(board.get()));
        QVERIFY(board->picWrong->isHidden());
        QCOMPARE(board->cmdStart->text(), QStringLiteral("Stop"));
        QVERIFY(!board->cmdLearn->isEnabled());
        QVERIFY(!board->cmdDone->isEnabled());
        // Starting with sound on beeps once.
        QCOMPARE(env.beeps, 1);
        QCOMPARE(gStartTime.value_or(-1), 250.25f);
        QVERIFY(board->Timer1->Enabled());
        QVERIFY(board->lblNum->Caption().isEmpty());
        QCOMPARE(int(gRight) + int(gTries) + int(gAccuracy), 0);
        // Every item lies on the slot its Slot names, each slot holding one.
        QSet<int> slotNumbers;
        for (int i = 1; i <= gItemCount; ++i) {
            slotNumbers.insert(gItems(i).Slot);
            // Each slot button shows the name of the item whose Slot points at it.
            QCOMPARE(board->cb[gItems(i).Slot - 1]->text(), gItems(i).Name);
        }
        // NT Books has 27 items, so 27 distinct slot numbers mean no two items share a slot.
        QCOMPARE(slotNumbers.size(), 27);
    }

    void noBeepWithSoundOff()
    {
        gSoundOn = false;
        auto board = makeBoard("OT Events", 40);
        board->cmdStart_Click();
        // With sound off, neither the start nor a right click adds a beep.
        board->cb_Click(nextSlot());
        QCOMPARE(env.beeps, 0);
    }

    void rightAndWrongClicks()
    {
        auto board = makeBoard("OT Books", 30);
        board->cmdStart_Click();
        const int beepsAtStart = env.beeps;

        const int wrong = wrongSlot();
        const QString wrongCaption = board->cb[wrong]->text();
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QCOMPARE(board->lblNum->Caption(), QStringLiteral("0 Right out of 1 Tries"));
        QCOMPARE(board->lblPcent->Caption(), QStringLiteral("0%"));
        QVERIFY(board->picWrong->isVisibleTo(board.get()));
        QVERIFY(board->picRight->isHidden());
        // A wrong click does not beep and leaves the button's caption and enabled state as they
        // were.
        QCOMPARE(env.beeps, beepsAtStart);
        QCOMPARE(board->cb[wrong]->text(), wrongCaption);
        QVERIFY(board->cb[wrong]->isEnabled());

        QTest::mouseClick(board->cb[wrong], Qt::LeftButton); // the same wrong slot counts again
        // Repeating the same wrong slot is not ignored; each click adds a try.
        QCOMPARE(int(gTries), 2);

        const int right = nextSlot();
        QTest::mouseClick(board->cb[right], Qt::LeftButton);
        QCOMPARE(int(gRight), 1);
        QCOMPARE(board->lblNum->Caption(), QStringLiteral("1 Right out of 3 Tries"));
        // 1 of 3 is 33.3%, shown as 33%.
        QCOMPARE(board->lblPcent->Caption(), QStringLiteral("33%"));
        // A found item's button is cleared and disabled, so it cannot be clicked again.
        QVERIFY(board->cb[right]->text().isEmpty());
        QVERIFY(!board->cb[right]->isEnabled());
        QVERIFY(board->picRight->isVisibleTo(board.get()));
        QVERIFY(board->picWrong->isHidden());
        QCOMPARE(env.beeps, beepsAtStart + 1);
    }

    void itemsOnOtherSlotsDoNotCount()
    {
        // The second item clicked before the first is wrong, even though it is in the quiz.
        auto board = makeBoard("NT Books", 10);
        board->cmdStart_Click();
        // Item 2 is in the quiz, but item 1 has not been found yet.
        board->cb_Click(gItems(2).Slot - 1);
        QCOMPARE(int(gRight), 0);
        QCOMPARE(int(gTries), 1);
    }

    void clicksWithoutAQuizChangeNothing()
    {
        auto board = makeBoard("NT Books", 10);
        // Without cmdStart_Click no quiz is active, so the click leaves the counters and status
        // captions untouched.
        board->cb_Click(3);
        QCOMPARE(int(gTries), 0);
        QVERIFY(board->lblNum->Caption().isEmpty());
        QVERIFY(board->picWrong->isHidden());
    }

    void ticksUpdateTimeAndScore_data()
    {
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<bool>("scoreOn");
        QTest::newRow("both on") << true << true;
        QTest::newRow("timer off") << false << true;
        QTest::newRow("score off") << true << false;
    }
    void ticksUpdateTimeAndScore()
    {
        QFETCH(bool, timerOn);
        QFETCH(bool, scoreOn);
        gTimerOn = timerOn;
        gScoreOn = scoreOn;
        auto board = makeBoard("OT Books", 30);
        env.clock = 100.0;
        board->cmdStart_Click();
        board->cb_Click(nextSlot());
        board->cb_Click(nextSlot());
        board->cb_Click(wrongSlot()); // 2 of 3: 67%
        // 12.5 seconds after the start rounds to 12 under the half-to-even rule.
        env.clock = 112.5;
        board->Timer1_Timer();
        QCOMPARE(int(gSeconds), 12);
        // 60 for two right, 335 for 67% accuracy, −24 for 12 seconds and +100: 471. gSeconds and
        // gScore are checked in every row, so they are computed even when their labels stay empty.
        QCOMPARE(int(gScore), 2 * 30 + 67 * 5 - 24 + 100);
        QCOMPARE(board->lblTime->Caption(), timerOn ? QStringLiteral("12 seconds") : QString());
        QCOMPARE(board->lblScore->Caption(), scoreOn ? QStringLiteral("471 points") : QString());
    }

    void aQuizWithNothingFoundGoesNegative()
    {
        auto board = makeBoard("NT Events", 30);
        env.clock = 0.0;
        board->cmdStart_Click();
        env.clock = 51.0;
        board->Timer1_Timer();
        // 51 seconds with nothing found: −102 + 100 = −2.
        QCOMPARE(board->lblScore->Caption(), QStringLiteral("-2 points"));
    }

    void aTickWithoutAQuizStopsTheTimer()
    {
        auto board = makeBoard("NT Books", 10);
        board->cmdStart_Click();
        board->cmdStart_Click(); // Stop
        // Stopping leaves the timer running; the next tick sees no active quiz and turns it off.
        QVERIFY(board->Timer1->Enabled());
        board->Timer1_Timer();
        QVERIFY(!board->Timer1->Enabled());
    }

    void stoppingAbandonsTheQuiz()
    {
        auto board = makeBoard("OT Books", 30);
        board->cmdStart_Click();
        board->cb_Click(nextSlot());
        board->cb_Click(wrongSlot());
        // Moves the clock so the tick before stopping has time and score to show, which stopping
        // must then clear.
        env.clock += 3;
        board->Timer1_Timer();
        board->cmdStart_Click();
        QVERIFY(!gQuizActive);
        for (QPushButton *slot : board->cb) {
            QVERIFY(slot->text().isEmpty());
            QVERIFY(slot->isEnabled());
        }
        // All four status labels are cleared on stop.
        for (Label *status : {board->lblNum, board->lblPcent, board->lblTime, board->lblScore})
            QVERIFY(status->Caption().isEmpty());
        QVERIFY(board->picRight->isHidden() && board->picWrong->isHidden());
        QCOMPARE(board->cmdStart->text(), QStringLiteral("Quiz"));
        QVERIFY(board->cmdLearn->isEnabled() && board->cmdDone->isEnabled());
        // The counters keep their last values until the next quiz starts.
        QCOMPARE(int(gRight), 1);
        QCOMPARE(int(gTries), 2);
    }

    void aSecondQuizStartsFresh()
    {
        auto board = makeBoard("NT Books", 10);
        board->cmdStart_Click();
        board->cb_Click(nextSlot());
        board->cmdStart_Click();
        // The second start comes one second later and the tick reads the same clock, so 0 seconds
        // pass and the score is the bare 100 base.
        env.clock += 1;
        board->cmdStart_Click();
        // The earlier right answer must not carry over; starting resets the counters.
        QCOMPARE(int(gAccuracy), 0);
        QCOMPARE(int(gRight), 0);
        board->Timer1_Timer();
        QCOMPARE(int(gScore), 100);
    }

    void countingStopsAtTheTopOfItsRange()
    {
        auto board = makeBoard("NT Books", 10);
        board->cmdStart_Click();
        // Jumps near the top of the counter so that two wrong clicks test the limit.
        gTries = MaxTries - 1;
        board->cb_Click(wrongSlot());
        board->cb_Click(wrongSlot());
        // The second wrong click leaves tries at MaxTries instead of going past the top of its
        // qint16 range.
        QCOMPARE(int(gTries), int(MaxTries));
        QCOMPARE(board->lblNum->Caption(), QStringLiteral("0 Right out of 32767 Tries"));
        // Right answers are still counted after tries stop, and the quiz stays active.
        board->cb_Click(nextSlot());
        QCOMPARE(int(gRight), 1);
        QVERIFY(gQuizActive);
    }

    void theLastItemEndsTheQuizAndShowsTheResults()
    {
        gScoreOn = false; // keeps the store out of this test
        auto board = makeBoard("NT Books", 10);
        board->show();
        // The board is shown and exposed before the clicks so that focus and the results window's
        // parent can be checked.
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
        board->cmdStart_Click();
        while (gRight < gItemCount - 1)
            board->cb_Click(nextSlot());
        // The 26 clicks are all right, so the tries equal the right answers.
        QCOMPARE(board->lblNum->Caption(), QStringLiteral("26 Right out of 26 Tries"));

        bool resultsShown = false;
        bool boardReset = false;
        QWidget *focus = nullptr;
        // The handler records state while the frmScore window is up and closes it with
        // cmdOK_Click. The flags are checked only after the final click returns.
        onModal<frmScore>([&](frmScore *results) {
            resultsShown = results->parentWidget() == board.get();
            boardReset =
                !gQuizActive && board->lblNum->Caption().isEmpty() &&
                board->cmdStart->text() == QLatin1String("Quiz") && board->picRight->isHidden() &&
                std::all_of(board->cb.begin(), board->cb.end(),
                            [](QPushButton *b) { return b->text().isEmpty() && b->isEnabled(); });
            // Records the focus while the results are shown. The board must already have it on
            // cmdStart.
            focus = board->focusWidget();
            results->cmdOK_Click();
        });
        board->cb_Click(nextSlot());
        QVERIFY(resultsShown);
        QVERIFY(boardReset);
        QCOMPARE(focus, board->cmdStart);
        QCOMPARE(int(gRight), 27);
        // 27 of 27 gives 100%.
        QCOMPARE(int(gAccuracy), 100);
    }

    // The best is on disk when the round ends, before the results window shows anything (so a
    // display that goes away or a request to end cannot lose it), and the window still reveals
    // it in its own order: burst, slides, then caption and headline.
    void theBestIsKeptWhenTheRoundEnds()
    {
        gScoreOn = true;
        auto board = makeBoard("NT Books", 10);
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
        board->cmdStart_Click();
        while (gRight < gItemCount - 1)
            board->cb_Click(nextSlot());

        std::optional<qint32> storedWhenShown;
        QString captionWhenShown;
        QString headlineWhenShown;
        onModal<frmScore>([&](frmScore *results) {
            // Reads the stored best while the window is up, before any of its own steps could have
            // written it.
            storedWhenShown = ReadBest("NT Books");
            captionWhenShown = results->windowTitle();
            headlineWhenShown = results->lblCongrats->Caption();
            // Closed before the slides: nothing of the window is needed for the best.
            results->Unload();
        });
        board->cb_Click(nextSlot());
        QVERIFY(gScore > -99999);
        QCOMPARE(storedWhenShown, std::optional(gScore));
        // The expected caption begins with a space.
        QCOMPARE(captionWhenShown, QStringLiteral(" Your Results"));
        QCOMPARE(headlineWhenShown, QStringLiteral("Congratulations"));
        // The best is still stored after the window has closed early.
        QCOMPARE(ReadBest("NT Books"), std::optional(gScore));
    }
};

// Supplies main, which creates the application and runs every private slot of TestEngine as a
// case. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEngine)
#include "tst_engine.moc"
