/*
 * Qt Test suite for the results window frmScore. Each test sets the round's globals through
 * finishQuiz, builds the window from Game::finishedRound() and Game::KeepRoundBest(), and calls
 * Load(). It then drives ScrollTimer_Timer and FlashTimer_Timer by hand rather than waiting for
 * the timers. Tests check both what the window shows and what reached the settings store, watching
 * writes through SettingsFile::hooks(). The modal cases act on the window while
 * Form::showModalWindow runs, using onModal and services().yield.
 */
#include "effects/FXCode.h"
#include "effects/ScreenOverlay.h"
#include "effects/WindowBurst.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Game;

class TestResults : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    // A finished quiz as the engine leaves it.
    static void finishQuiz(const QString &topic, qint16 accuracy, qint32 seconds, qint32 score)
    {
        // Tests call this before constructing frmScore, and the values they assert later (96%, 40
        // seconds, 700 points) are the ones set here.
        gTopic = topic;
        gAccuracy = accuracy;
        gSeconds = seconds;
        gScore = score;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test. All three options start on, so each test switches off only the
        // one it examines.
        env.reset();
        gSoundOn = gTimerOn = gScoreOn = true;
    }

    void bestFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("best");
        // -99999 is the default read when no best is stored, and it must parse back to itself.
        QTest::newRow("the default") << "-99999" << -99999;
        QTest::newRow("plain") << "682" << 682;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("a word") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // Fractions round half to even: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
        QTest::newRow("half down to even") << "12.5" << 12;
        QTest::newRow("half up to even") << "13.5" << 14;
        QTest::newRow("negative half") << "-2.5" << -2;
        // Blanks are dropped wherever they are. Reading then stops at the first text that cannot
        // continue a number, so "42 points" gives 42 and "7e" gives 7.
        QTest::newRow("blanks anywhere") << " 1 2 " << 12;
        QTest::newRow("trailing text") << "42 points" << 42;
        QTest::newRow("exponent") << "1e3" << 1000;
        QTest::newRow("bare exponent mark") << "7e" << 7;
        QTest::newRow("sign alone") << "-" << 0;
        // Values outside the 32-bit range clamp to its ends instead of wrapping, and so does
        // 1e400.
        QTest::newRow("beyond 32 bits") << "99999999999" << std::numeric_limits<qint32>::max();
        QTest::newRow("below 32 bits") << "-99999999999" << std::numeric_limits<qint32>::min();
        QTest::newRow("huge exponent") << "1e400" << std::numeric_limits<qint32>::max();
    }
    void bestFromText()
    {
        QFETCH(QString, text);
        QFETCH(qint32, best);
        // The leading :: reaches the free function, which this slot's own name would otherwise
        // hide.
        QCOMPARE(::bestFromText(text), best);
    }

    void loadingHidesTheLinesAndPlaysTheApplause()
    {
        finishQuiz("NT Books", 96, 40, 700);
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        QCOMPARE(results.windowTitle(), QStringLiteral(" Your Results"));
        QCOMPARE(results.lblCongrats->Caption(), QStringLiteral("Congratulations"));
        // Load parks the lines outside the window: accuracy one window width to the left, time one
        // width to the right, score one height below. The slide brings them in from there.
        QCOMPARE(results.lblAccuracy->Left(), -results.Width());
        QCOMPARE(results.lblTime->Left(), results.Width());
        QCOMPARE(results.lblScore->Top(), results.Height());
        // Applause.wav is looked up beside the executable, and it is the only sound played on
        // loading.
        QCOMPARE(
            env.sounds,
            QStringList(QDir(QCoreApplication::applicationDirPath()).filePath("Applause.wav")));
        QVERIFY(results.ScrollTimer->Enabled());
        // The flash starts only once a new best is known, and that happens in the slide.
        QVERIFY(!results.FlashTimer->Enabled());
        QCOMPARE(results.clientSizeTwips(), QSize(4488, 3192));
    }

    void noApplauseWithSoundOff()
    {
        gSoundOn = false;
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        QVERIFY(env.sounds.isEmpty());
        // Turning sound off silences only the applause; the slide still starts.
        QVERIFY(results.ScrollTimer->Enabled());
    }

    void theLinesSlideInWithTheirTexts_data()
    {
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<bool>("scoreOn");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("score");
        QTest::newRow("both on") << true << true << " Your Time was 40 seconds "
                                 << " Your Score was 700 points ";
        QTest::newRow("timer off") << false << true << " The Time option is turned off "
                                   << " Your Score was 700 points ";
        QTest::newRow("score off") << true << false << " Your Time was 40 seconds "
                                   << " The Score option is turned off ";
    }
    void theLinesSlideInWithTheirTexts()
    {
        QFETCH(bool, timerOn);
        QFETCH(bool, scoreOn);
        QFETCH(QString, time);
        QFETCH(QString, score);
        gTimerOn = timerOn;
        gScoreOn = scoreOn;
        finishQuiz("NT Books", 96, 40, 700);
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        // The whole slide runs inside this one call. Afterwards the lines sit at their final Tops
        // and the timer has turned itself off.
        results.ScrollTimer_Timer();
        QCOMPARE(results.lblAccuracy->Caption(), QStringLiteral(" Your Accuracy was 96% "));
        QCOMPARE(results.lblTime->Caption(), time);
        QCOMPARE(results.lblScore->Caption(), score);
        QCOMPARE(results.lblAccuracy->Top(), 924);
        QCOMPARE(results.lblTime->Top(), 1362);
        // The score line only has to end within 30 of 1800, while the other two lines are checked
        // exactly.
        QVERIFY(std::abs(results.lblScore->Top() - 1800) < 30);
        QCOMPARE(results.lblScore->ForeColor(), 0x000000FFu);
        QVERIFY(!results.ScrollTimer->Enabled());
        // With the score option off, no best is looked up or kept. The caption keeps its design
        // text and no settings file is created.
        if (!scoreOn) {
            QCOMPARE(results.windowTitle(), QStringLiteral(" Your Results"));
            QVERIFY(!QFile::exists(env.settingsFile()));
        }
    }

    void bestScores_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored yet
        QTest::addColumn<qint32>("score");
        QTest::addColumn<bool>("newBest");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first of a topic")
            << "" << 682 << true << " NT Books - High Score is 682 points";
        QTest::newRow("beaten") << "600" << 682 << true << " NT Books - High Score is 682 points";
        // A tie is no new best, so nothing is written.
        QTest::newRow("equal is no new best")
            << "682" << 682 << false << " NT Books - High Score is 682 points";
        QTest::newRow("lower") << "900" << 682 << false << " NT Books - High Score is 900 points";
        QTest::newRow("negative first best")
            << "" << -40 << true << " NT Books - High Score is -40 points";
        // Scores compare as signed numbers: -40 is below a stored -10.
        QTest::newRow("signed comparison")
            << "-10" << -40 << false << " NT Books - High Score is -10 points";
        // A stored word reads as 0, so a score of 1 beats it.
        QTest::newRow("a word reads as 0")
            << "abc" << 1 << true << " NT Books - High Score is 1 points";
        // A stored 13.5 reads as 14 (half to even), so a score of 14 only ties it and the caption
        // names 14.
        QTest::newRow("fraction") << "13.5" << 14 << false << " NT Books - High Score is 14 points";
        // Nothing is stored, so there is no best to name.
        QTest::newRow("the default itself") << "" << -99999 << false << " Your Results";
    }
    void bestScores()
    {
        QFETCH(QString, stored);
        QFETCH(qint32, score);
        QFETCH(bool, newBest);
        QFETCH(QString, caption);
        // An empty row stores nothing, so the topic has no entry at all.
        if (!stored.isEmpty())
            WriteSetting("NT Books", "Points", stored);
        QList<QString> writes;
        // The observer records section/key for every write made during Load and the slide. It
        // captures the local list by reference, so it is cleared before the test returns.
        SettingsFile::hooks().writeObserver = [&](const QString &s, const QString &k,
                                                  const QString &) { writes << s + "/" + k; };
        finishQuiz("NT Books", 90, 64, score);
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        results.ScrollTimer_Timer();
        SettingsFile::hooks().writeObserver = {};
        QCOMPARE(results.windowTitle(), caption);
        if (newBest) {
            // A new best writes Name before Points, and Name is left empty.
            QCOMPARE(writes, QList<QString>({"NT Books/Name", "NT Books/Points"}));
            QCOMPARE(ReadSetting("NT Books", "Points", "?"), QString::number(score));
            QCOMPARE(ReadSetting("NT Books", "Name", "?"), QString());
            QCOMPARE(results.lblCongrats->Caption(), QStringLiteral("New High Score"));
            // When the headline text changes to "New High Score", its Left moves to 1032.
            QCOMPARE(results.lblCongrats->Left(), 1032);
            QVERIFY(results.FlashTimer->Enabled());
            QVERIFY(results.lblNotSaved->isHidden());
        } else {
            QVERIFY(writes.isEmpty());
            QCOMPARE(results.lblCongrats->Caption(), QStringLiteral("Congratulations"));
            QVERIFY(!results.FlashTimer->Enabled());
        }
    }

    void flashingTogglesUntilClosed()
    {
        finishQuiz("OT Books", 100, 30, 2000);
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        results.ScrollTimer_Timer();
        // The flash state starts off, and each FlashTimer_Timer tick toggles it.
        QVERIFY(!FXCode::flashState(&results));
        results.FlashTimer_Timer();
        QVERIFY(FXCode::flashState(&results));
        results.FlashTimer_Timer();
        QVERIFY(!FXCode::flashState(&results));
        // After this third tick the state is on again, so cmdOK_Click has to both stop the timer
        // and clear the state.
        results.FlashTimer_Timer();
        results.cmdOK_Click();
        QVERIFY(!results.FlashTimer->Enabled());
        QVERIFY(!FXCode::flashState(&results));
    }

    // Closed by its close box mid-slide, the window stops sliding at once.
    void closingDuringTheSlidesEndsThem()
    {
        finishQuiz("Christ Life", 88, 70, 555);
        QWidget owner;
        owner.show();
        int yields = 0;
        // The slide calls services().yield between its steps. On the fifth yield this closes the
        // modal window, as the close box would.
        services().yield = [&] {
            QCoreApplication::processEvents();
            if (++yields == 5) {
                if (auto *w = qobject_cast<frmScore *>(QApplication::activeModalWidget()))
                    w->close(); // the close box, mid-slide
            }
        };
        bool stillSliding = false;
        onModal<frmScore>([&](frmScore *results) {
            // Where it was put on loading, below the window: Height() itself may have grown
            // since, by a frame that only showing the window made known (Wayland).
            const int loadedAt = results->lblScore->Top();
            results->ScrollTimer_Timer();
            // If the score line is still where Load put it, the close ended the slide before the
            // score line moved.
            stillSliding = results->lblScore->Top() == loadedAt;
        });
        Form::showModalWindow<frmScore>(&owner, Game::finishedRound(), Game::KeepRoundBest());
        QVERIFY(stillSliding); // the score line never started to move
        // Fewer than ten yields shows the loop ended soon after the close rather than running on.
        QVERIFY(yields < 10);
    }

    // The round beat the best, so the headline says so; but the caption names only a best that
    // is on disk (none at all when none is), and one quiet line says why this score is not.
    void aRefusedSaveIsNotAnnouncedAsKept_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        const QString readOnly =
            "This score could not be saved: the settings file or its folder is read-only.";
        const QString busy = "This score could not be saved: another copy of Quorvane was busy "
                             "with the settings file.";
        QTest::newRow("read-only") << "file"
                                   << "500"
                                   << " NT Books - High Score is 500 points" << readOnly;
        QTest::newRow("busy") << "busy"
                              << "500"
                              << " NT Books - High Score is 500 points" << busy;
        QTest::newRow("read-only folder, nothing stored") << "folder"
                                                          << ""
                                                          << " Your Results" << readOnly;
        QTest::newRow("busy, nothing stored") << "busy"
                                              << ""
                                              << " Your Results" << busy;
        // With mode 0000 the stored 500 cannot be read either, so the caption names no best.
        QTest::newRow("a file of mode 0000")
            << "unreadable"
            << "500"
            << " Your Results"
            << "This score could not be saved: the settings file cannot be read.";
    }
    void aRefusedSaveIsNotAnnouncedAsKept()
    {
        QFETCH(QString, how);
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        const QString file = env.settingsFile();
        // Something is written first, so the file exists for chmod and for the before-and-after
        // byte comparison. Settings/Version is used when no best may be stored.
        QVERIFY(stored.isEmpty() ? WriteSetting("Settings", "Version", "1.0")
                                 : WriteSetting("NT Books", "Points", stored));
        const QByteArray before = readFile(file);
        int lock = -1;
        if (how == "busy") {
            // An exclusive flock on the settings folder makes the store report busy. Cutting
            // lockWait to 20 ms brings the refusal quickly.
            lock = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX) == 0);
            SettingsFile::hooks().lockWait = std::chrono::milliseconds(20);
        } else {
            // Permission bits hold for root too.
            QVERIFY(::chmod(QFile::encodeName(how == "folder" ? env.settingsFolder() : file),
                            how == "folder" ? 0555
                            : how == "file" ? 0444
                                            : 0) == 0);
        }
        finishQuiz("NT Books", 90, 64, 900);
        frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        results.Load();
        results.ScrollTimer_Timer();
        // The lock is released and the modes restored before any assertion, so a failing QCOMPARE
        // cannot leave the folder locked or read-only for the next test.
        if (lock >= 0)
            ::close(lock);
        ::chmod(QFile::encodeName(env.settingsFolder()), 0700);
        ::chmod(QFile::encodeName(file), 0600);

        QCOMPARE(results.windowTitle(), caption);
        QCOMPARE(results.lblCongrats->Caption(), QStringLiteral("New High Score"));
        QVERIFY(results.FlashTimer->Enabled());
        QVERIFY(!results.lblNotSaved->isHidden());
        QCOMPARE(results.lblNotSaved->Caption(), line);
        // The refused save left the file byte for byte as it was.
        QCOMPARE(readFile(file), before);
        // The grey line shows whole and stays clear of OK.
        const int needed = results.lblNotSaved->heightForWidth(results.lblNotSaved->width());
        QVERIFY2(needed <= results.lblNotSaved->height(),
                 qPrintable(
                     QStringLiteral("%1 of %2 px").arg(needed).arg(results.lblNotSaved->height())));
        // The label's bottom must sit at least 3 px above OK's top.
        QVERIFY(results.lblNotSaved->geometry().bottom() < results.cmdOK->geometry().top() - 2);
        results.cmdOK_Click();
    }

    // Where the screen cannot be read (Wayland), the burst of blue is the window's own, and OK
    // can be pressed through it as soon as the window shows.
    void theBurstIsTheWindowsOwnWhereTheScreenCannotBeRead()
    {
        // With an empty grab there is no screen picture to draw on, so the window must use its own
        // WindowBurst and no ScreenOverlay.
        services().grabScreen = [](const QRect &) { return QPixmap(); };
        finishQuiz("NT Books", 90, 64, 100);
        {
            frmScore results(nullptr, Game::finishedRound(), Game::KeepRoundBest());
            results.Load();
            QVERIFY(!results.findChild<ScreenOverlay *>());
            auto *burst = results.findChild<WindowBurst *>();
            QVERIFY(burst);
            // The burst covers the whole window, yet childAt at OK's centre still finds OK, so
            // clicks reach OK through it.
            QCOMPARE(burst->geometry(), results.rect());
            const QPoint ok = results.cmdOK->mapTo(&results, results.cmdOK->rect().center());
            QCOMPARE(results.childAt(ok), results.cmdOK);
            QCOMPARE(results.focusWidget(), results.cmdOK);
            // Frames are stepped until as many rectangles as explodeRectangleCount(500) are drawn.
            // After that the centre pixel must be pure blue.
            while (burst->rectanglesDrawn() < FXCode::explodeRectangleCount(500))
                burst->nextFrame();
            const QImage picture = burst->image();
            QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2),
                     QColor(0, 0, 255));
        }

        QWidget owner;
        owner.show();
        QPointer<WindowBurst> burst;
        bool closedByOK = false;
        onModal<frmScore>([&](frmScore *results) {
            burst = results->findChild<WindowBurst *>();
            // Clicked on the window where OK shows, as a person clicks, not straight on OK.
            if (QTest::qWaitForWindowExposed(results))
                QTest::mouseClick(results->windowHandle(), Qt::LeftButton, {},
                                  results->cmdOK->mapTo(results, results->cmdOK->rect().center()));
            // IsUnloading right after the click shows that the click on OK began closing the
            // window.
            closedByOK = results->IsUnloading();
            if (!closedByOK)
                results->Unload(); // closed in any case, so that a failure does not hang
        });
        Form::showModalWindow<frmScore>(&owner, Game::finishedRound(), Game::KeepRoundBest());
        QVERIFY(closedByOK);
        // The QPointer turns null because the burst was destroyed along with the window.
        QVERIFY(burst.isNull());
        // The fresh store had no best, so the score of 100 was kept.
        QCOMPARE(ReadSetting("NT Books", "Points", "?"), QStringLiteral("100"));
    }

    void eachShowingStartsFromItsDesignValues()
    {
        finishQuiz("OT People", 100, 10, 1500);
        {
            // This first window sets a new best of 1500 and is destroyed at the end of the block.
            frmScore first(nullptr, Game::finishedRound(), Game::KeepRoundBest());
            first.Load();
            first.ScrollTimer_Timer();
            QCOMPARE(first.lblCongrats->Caption(), QStringLiteral("New High Score"));
        }
        // The same score now only ties the stored 1500. The headline, caption and flash timer must
        // show design values, not what the first window left.
        frmScore second(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        second.Load();
        QCOMPARE(second.lblCongrats->Caption(), QStringLiteral("Congratulations"));
        QCOMPARE(second.windowTitle(), QStringLiteral(" Your Results"));
        QVERIFY(!second.FlashTimer->Enabled());
    }
};

QTEST_MAIN(TestResults)
#include "tst_results.moc"
