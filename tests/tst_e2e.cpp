#include "app/frmMain.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>

using namespace Game;

// Whole quizzes played through the windows, as a user plays them.
class TestEndToEnd : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    struct Seen
    {
        QString accuracy, time, score, caption, headline;
        QString wrongItem; // the item on the slot of the wrong click
    };

    // Plays the open board's quiz: one wrong click first, then every item in order, moving the
    // clock two seconds per click and letting the board's timer tick after each.
    Seen playQuiz(Board *board)
    {
        Seen seen;
        QTest::mouseClick(board->cmdStart, Qt::LeftButton);
        const int wrong = wrongFirstSlot();
        seen.wrongItem = itemOnSlot(wrong);
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        onModal<frmScore>([&seen](frmScore *results) {
            results->ScrollTimer_Timer();
            seen = {results->lblAccuracy->Caption(), results->lblTime->Caption(),
                    results->lblScore->Caption(),    results->windowTitle(),
                    results->lblCongrats->Caption(), seen.wrongItem};
            QTest::mouseClick(results->cmdOK, Qt::LeftButton);
        });
        clickTheRestInOrder(board, env);
        return seen;
    }

private Q_SLOTS:
    void init() { env.reset(); }

    void aWholeQuizIsScoredAndItsBestKept()
    {
        auto *main = new frmMain;
        main->Show();
        QPointer<frmMain> alive(main);
        Seen first, second;
        onModal<frmNT>([&](frmNT *board) {
            first = playQuiz(board);
            second = playQuiz(board);
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);

        // 27 right in 28 tries: 96%. The last tick came just before the 27th right click,
        // 54 s in, with 26 found (26 of 27 is 96% too): 26 * 10 + 96 * 5 - 54 * 2 + 100 = 732.
        QCOMPARE(first.accuracy, QStringLiteral(" Your Accuracy was 96% "));
        QCOMPARE(first.time, QStringLiteral(" Your Time was 54 seconds "));
        QCOMPARE(first.score, QStringLiteral(" Your Score was 732 points "));
        QCOMPARE(first.caption, QStringLiteral(" NT Books - High Score is 732 points"));
        QCOMPARE(first.headline, QStringLiteral("New High Score"));
        QCOMPARE(ReadSetting("NT Books", "Points", "?"), QStringLiteral("732"));
        QCOMPARE(ReadSetting("NT Books", "Name", "?"), QString());

        // The same play again ties the best: no new best, the stored one is named.
        QCOMPARE(second.score, first.score);
        QCOMPARE(second.headline, QStringLiteral("Congratulations"));
        QCOMPARE(second.caption, first.caption);

        QVERIFY(alive);
        main->cmdQuit_Click();
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(ReadSetting("Settings", "Score Option", "?"), QStringLiteral("True"));
    }

    // A quiz that is no new best, with the results window's own timers and the slides' real
    // pauses, as on any desktop (CI runs this on Wayland too): the three lines slide in one
    // after the other, and only then does the caption name the stored best, at once; the
    // headline stays as it was.
    void aQuizThatIsNoNewBestNamesTheStoredBestAfterTheSlides()
    {
        QVERIFY(WriteSetting("NT Books", "Points", "5000"));
        services().sleep = [](int milliseconds) { QThread::msleep(ulong(milliseconds)); };
        auto *main = new frmMain;
        main->Show();
        QPointer<frmMain> alive(main);
        QStringList captions;
        QStringList headlines;
        qint64 shown = -1;
        qint64 named = -1;
        qint64 slid = -1;
        QElapsedTimer clock;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            onModal<frmScore>([&](frmScore *results) {
                shown = clock.elapsed();
                captions << results->windowTitle();
                connect(results, &QWidget::windowTitleChanged, results, [&](const QString &title) {
                    captions << title;
                    named = clock.elapsed();
                    // The score line comes last: it has arrived when it stands at its place.
                    if (results->lblScore->Top() <= 1800 && slid < 0)
                        slid = named;
                    headlines << results->lblCongrats->Caption();
                });
                QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 30000);
                QTest::mouseClick(results->cmdOK, Qt::LeftButton);
            });
            clock.start();
            clickTheRestInOrder(board, env);
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);

        QCOMPARE(captions, QStringList({QStringLiteral(" Your Results"),
                                        QStringLiteral(" NT Books - High Score is 5000 points")}));
        QCOMPARE(headlines, QStringList{QStringLiteral("Congratulations")});
        QVERIFY2(slid == named, "the caption named the best before the score line was in");
        // Half a second to the first slide, three slides of a few seconds at most, then the
        // caption at once.
        QVERIFY2(named - shown < 8000,
                 qPrintable(QStringLiteral("the caption changed %1 ms after the window showed")
                                .arg(named - shown)));
        qInfo("caption named the best %lld ms after the window showed", named - shown);
        QCOMPARE(ReadSetting("NT Books", "Points", "?"), QStringLiteral("5000"));
        main->cmdQuit_Click();
        QTRY_VERIFY(alive.isNull());
    }

    // The history keeps what the results window showed, and every wrong click by name; a quiz
    // left with Stop is not kept.
    void aFinishedQuizIsRecordedAndAStoppedOneIsNot()
    {
        auto *main = new frmMain;
        main->Show();
        Seen seen;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            QTest::mouseClick(board->cb[gItems(1).Slot - 1], Qt::LeftButton);
            QTest::mouseClick(board->cb[gItems(3).Slot - 1], Qt::LeftButton);
            QTest::mouseClick(board->cmdStart, Qt::LeftButton); // Stop
            env.now = env.now.addSecs(600);
            seen = playQuiz(board);
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        main->cmdQuit_Click();

        QList<History::QuizRecord> kept;
        QVERIFY(History::everything(kept).ok());
        QCOMPARE(kept.size(), 1);
        const History::QuizRecord &quiz = kept.first();
        QCOMPARE(quiz.topic, QStringLiteral("NT Books"));
        QCOMPARE(quiz.ended, env.now);
        QCOMPARE(quiz.items, 27);
        QCOMPARE(quiz.right, 27);
        QCOMPARE(quiz.tries, 28);
        QCOMPARE(quiz.seconds, 54);
        QCOMPARE(quiz.score, 732);
        QCOMPARE(seen.score, QStringLiteral(" Your Score was 732 points "));
        QCOMPARE(quiz.soundOn, std::optional(true));
        QCOMPARE(quiz.timerOn, std::optional(true));
        QCOMPARE(quiz.scoreOn, std::optional(true));
        QVERIFY(!seen.wrongItem.isEmpty());
        QCOMPARE(quiz.wrongClicks,
                 QList<History::WrongClick>({{QStringLiteral("Matthew"), seen.wrongItem}}));
    }

    void withScoreOffNothingIsStored()
    {
        WriteSetting("Settings", "Score Option", "False");
        auto *main = new frmMain;
        main->Show();
        Seen seen;
        onModal<frmOT>([&](frmOT *board) {
            seen = playQuiz(board);
            board->close();
        });
        QTest::mouseClick(main->cmdOTBooks, Qt::LeftButton);
        QCOMPARE(seen.accuracy, QStringLiteral(" Your Accuracy was 98% ")); // 39 of 40
        QCOMPARE(seen.score, QStringLiteral(" The Score option is turned off "));
        QCOMPARE(seen.caption, QStringLiteral(" Your Results"));
        QCOMPARE(ReadSetting("OT Books", "Points", "absent"), QStringLiteral("absent"));
        main->cmdQuit_Click();
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
