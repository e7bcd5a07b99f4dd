// A seeded random walk over the live windows: whatever a user can reach on the window on top
// (topic buttons, options, slots right and wrong, Quiz/Stop, Learn/Stop, Exit, close boxes, OK
// on the results window, also in the middle of its slides) and timer ticks with the clock moved
// on. After every event the quiz state must hold together and no best score may be lost.
//
// CI walks 20,000 events. A longer walk, or the replay of a failing seed:
//   QUORVANE_MONKEY_EVENTS=1000000 QUORVANE_MONKEY_SEED=<seed> build/tests/tst_monkey
#include "app/frmMain.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/IniText.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

using namespace Game;

namespace {

qint64 eventsToWalk()
{
    const QByteArray text = qgetenv("QUORVANE_MONKEY_EVENTS");
    return text.isEmpty() ? 20000 : text.toLongLong();
}

const QStringList TopicKeys = {"OT Books",  "NT Books",  "OT Events",
                               "NT Events", "OT People", "Christ Life"};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    QRandomGenerator rng;
    quint32 seed = 0;
    qint64 eventsLeft = 0;
    qint64 eventsDone = 0;
    bool finishing = false;
    bool done = false;
    bool failed = false;
    QString failure;
    QString lastAction;
    bool inSlides = false;
    int restarts = 0;
    int results = 0;
    std::map<QString, qint32> bestSeen;
    QPointer<frmMain> main;

    int pick(int n) { return int(rng.bounded(quint32(n))); }

    void fail(const QString &why)
    {
        if (failed)
            return;
        failed = true;
        failure = QStringLiteral("seed %1, event %2 (%3): %4")
                      .arg(seed)
                      .arg(eventsDone)
                      .arg(lastAction, why);
        finishing = true;
    }

    // The window a user can reach: the top modal window, or the main window.
    QWidget *top() const
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return main;
    }

    Board *openBoard() const
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *board = qobject_cast<Board *>(w);
            if (board && board->isVisible() && !board->IsUnloading())
                return board;
        }
        return nullptr;
    }

    void check()
    {
        if (gQuizActive && learning())
            return fail("quiz and Learn mode at once");
        // The counters keep a finished quiz's values (the results window reads them) until
        // the next quiz starts, also when another topic's board opens meanwhile.
        if (gQuizActive && (gRight < 0 || gRight > gItemCount))
            return fail(QStringLiteral("gRight %1 of %2").arg(gRight).arg(gItemCount));
        if (gRight > gTries)
            return fail(QStringLiteral("gRight %1 above gTries %2").arg(gRight).arg(gTries));
        if (gAccuracy < 0 || gAccuracy > 100)
            return fail(QStringLiteral("accuracy %1").arg(gAccuracy));
        for (const QString &key : TopicKeys) {
            const qint32 stored = bestFromText(ReadSetting(key, "Points", "-99999"));
            auto seen = bestSeen.find(key);
            if (seen != bestSeen.end() && stored < seen->second)
                return fail(QStringLiteral("best of %1 fell from %2 to %3")
                                .arg(key)
                                .arg(seen->second)
                                .arg(stored));
            bestSeen[key] = stored;
        }
        if (Board *board = openBoard())
            checkBoard(*board);
    }

    void checkBoard(const Board &board)
    {
        const int n = gItemCount;
        if (board.cb.size() != n)
            return fail("board and item count differ");
        const bool quiz = gQuizActive;
        const bool learn = learning();
        if (board.cmdStart->text() != (quiz ? QLatin1String("Stop") : QLatin1String("Quiz")))
            return fail("Quiz button caption");
        if (board.cmdLearn->text() != (learn ? QLatin1String("Stop") : QLatin1String("Learn")))
            return fail("Learn button caption");
        if (board.cmdStart->isEnabled() == learn || board.cmdLearn->isEnabled() == quiz ||
            board.cmdDone->isEnabled() == (quiz || learn))
            return fail("buttons enabled against the mode");
        for (int i = 1; i <= n; ++i) {
            const QuizItem &item = gItems(i);
            QPushButton *slot = nullptr;
            QString caption;
            bool enabled = true;
            if (quiz) {
                slot = board.cb[item.Slot - 1];
                const bool found = item.Order <= gRight;
                caption = found ? QString() : item.Name;
                enabled = !found;
            } else {
                slot = board.cb[i - 1];
                caption = learn ? item.Name : QString();
            }
            if (slot->text() != caption || slot->isEnabled() != enabled)
                return fail(QStringLiteral("slot of item %1 shows '%2' (%3)")
                                .arg(i)
                                .arg(slot->text())
                                .arg(slot->isEnabled() ? "enabled" : "disabled"));
        }
    }

    void act(QWidget *window)
    {
        if (auto *results = qobject_cast<frmScore *>(window))
            return actOnResults(results);
        if (auto *board = qobject_cast<Board *>(window))
            return actOnBoard(board);
        if (window == main)
            return actOnMain();
        // Anything else on top (a dialog nobody opened on purpose) is a finding.
        fail(QStringLiteral("unexpected window %1").arg(window->metaObject()->className()));
    }

    void actOnMain()
    {
        const int choice = pick(100);
        if (choice < 60) {
            QPushButton *topics[] = {main->cmdOTBooks,  main->cmdNTBooks,  main->cmdOTEvents,
                                     main->cmdNTEvents, main->cmdOTPeople, main->cmdChrist};
            QPushButton *b = topics[pick(6)];
            lastAction = "topic " + b->text();
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (choice < 90) {
            QAction *items[] = {main->mnuSoundOn,  main->mnuSoundOff, main->mnuTimerOn,
                                main->mnuTimerOff, main->mnuScoreOn,  main->mnuScoreOff};
            QAction *item = items[pick(6)];
            lastAction = "menu " + item->text();
            item->trigger();
        } else {
            restartMain(choice < 95);
        }
    }

    // Leaves the program and starts it again: the options must come back as they were left.
    void restartMain(bool byButton)
    {
        lastAction = byButton ? "Exit" : "main close box";
        const bool sound = gSoundOn, timer = gTimerOn, score = gScoreOn;
        QPointer<frmMain> old = main;
        if (byButton)
            QTest::mouseClick(main->cmdQuit, Qt::LeftButton);
        else
            main->close();
        if (old && old->isVisible())
            return fail("main window still open after leaving");
        ++restarts;
        resetState();
        main = new frmMain;
        main->Show();
        if (gSoundOn != sound || gTimerOn != timer || gScoreOn != score)
            fail("options not kept across a restart");
    }

    void actOnBoard(Board *board)
    {
        // While a quiz runs, leaving it is rare, so that quizzes also get finished.
        const int choice = gQuizActive ? pick(1000) / 10 : 30 + pick(70);
        if (choice < 45 && gQuizActive) {
            lastAction = "right slot";
            QTest::mouseClick(board->cb[gItems(gRight + 1).Slot - 1], Qt::LeftButton);
        } else if (choice < 65) {
            QPushButton *slot = board->cb[pick(int(board->cb.size()))];
            lastAction = "slot " + slot->text();
            QTest::mouseClick(slot, Qt::LeftButton);
        } else if (choice < 85) {
            lastAction = "tick";
            env.clock += pick(3000) / 1000.0;
            board->Timer1_Timer();
        } else if (choice < 92 || (gQuizActive && choice < 99)) {
            lastAction = "Learn/Stop";
            QTest::mouseClick(board->cmdLearn, Qt::LeftButton);
        } else if (choice < 96 || (gQuizActive && choice < 100)) {
            lastAction = "Quiz/Stop";
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
        } else if (choice < 98) {
            lastAction = "board Exit";
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        } else {
            lastAction = "board close box";
            board->close();
        }
    }

    void actOnResults(frmScore *window)
    {
        const int choice = pick(100);
        if (choice < 40 && window->ScrollTimer->Enabled() && !inSlides) {
            // The results window's own long tick; further events arrive during its slides.
            lastAction = "results slide";
            inSlides = true;
            QPointer<frmScore> guard(window);
            window->ScrollTimer_Timer();
            inSlides = false;
        } else if (choice < 55) {
            lastAction = "flash tick";
            window->FlashTimer_Timer();
        } else if (choice < 80) {
            lastAction = "results OK";
            ++results;
            QTest::mouseClick(window->cmdOK, Qt::LeftButton);
        } else {
            lastAction = "results close box";
            ++results;
            window->close();
        }
    }

    void step()
    {
        if (done)
            return;
        QWidget *window = top();
        if (finishing || eventsLeft <= 0) {
            // Unwind: close what is open, top first, then leave.
            if (window && window != main) {
                QTimer::singleShot(0, this, [this] { step(); });
                window->close();
                return;
            }
            if (main)
                main->cmdQuit_Click();
            done = true;
            return;
        }
        --eventsLeft;
        ++eventsDone;
        // The next event is queued first: if this one opens a modal window it arrives inside
        // that window's event loop, as a user's next click would.
        QTimer::singleShot(0, this, [this] { step(); });
        if (window)
            act(window);
        check();
    }

private Q_SLOTS:
    void randomWalk()
    {
        const QByteArray seedText = qgetenv("QUORVANE_MONKEY_SEED");
        seed = seedText.isEmpty() ? QRandomGenerator::global()->generate() : seedText.toUInt();
        eventsLeft = eventsToWalk();
        qInfo("monkey seed %u, %lld events (replay with QUORVANE_MONKEY_SEED=%u)", seed, eventsLeft,
              seed);
        rng.seed(seed);
        env.seed = seed;
        env.reset();

        main = new frmMain;
        main->Show();
        QTimer::singleShot(0, this, [this] { step(); });
        QTRY_VERIFY_WITH_TIMEOUT(done, 6 * 3600 * 1000);
        QVERIFY2(!failed, qPrintable(failure));
        QTRY_VERIFY(main.isNull());
        qInfo("%lld events, %d restarts, %d results windows", eventsDone, restarts, results);
        QVERIFY(results > 0);
    }
};

int main(int argc, char *argv[])
{
    // QtTest ends a test function after five minutes, as a hang; a long walk takes longer by
    // design, so it gets 25 milliseconds an event (several times what one takes under the
    // sanitizers, which a busy machine needs) unless a limit is given.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 limit = std::max<qint64>(300000, eventsToWalk() * 25);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
