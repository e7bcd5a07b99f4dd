// The Progress window through the main window's File menu: what it shows of the history and of
// the kept best scores, keyboard use, and the three ways to start over or take the history
// away: Forget the best score, Clear the history, Save as CSV.
#include "app/ScoreChart.h"
#include "app/frmMain.h"
#include "app/frmProgress.h"
#include "history/History.h"
#include "history/HistoryText.h"
#include "platform/Units.h"
#include "quiz/GameState.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QDateTime at(int day, int hour = 12)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, 0), Qt::UTC);
}

void keep(const QString &topic, const QDateTime &ended, int score, int tries,
          QList<History::WrongClick> wrong = {})
{
    History::QuizRecord q;
    q.topic = topic;
    q.ended = ended;
    q.items = topic == QLatin1String("OT Books") ? 39 : 27;
    q.right = q.items;
    q.tries = tries;
    q.seconds = 50;
    q.score = score;
    q.soundOn = q.timerOn = q.scoreOn = true;
    q.wrongClicks = wrong;
    QVERIFY(History::record(q).ok());
}

// Whether a library of this name is mapped into the process.
bool mapped(const QByteArray &name)
{
    return readFile(QStringLiteral("/proc/self/maps")).contains(name);
}

// The message boxes that open next, one after the other: each is answered with the button
// whose text is the next of `presses`, and its text and detail are added to `seen`.
void answerBoxes(QStringList &seen, QStringList presses)
{
    if (presses.isEmpty())
        return;
    onModal<QMessageBox>([&seen, presses](QMessageBox *box) {
        seen << box->text() << box->informativeText();
        const QString press = presses.first();
        answerBoxes(seen, presses.mid(1));
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == press) {
                b->click();
                return;
            }
        }
        box->reject();
    });
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT
    TestEnvironment env;

    // Opens the Progress window from the main window's File menu, runs `act` in it, and closes
    // the program again.
    void throughTheMenu(std::function<void(frmProgress *)> act)
    {
        auto *main = new frmMain;
        main->Show();
        bool opened = false;
        onModal<frmProgress>([&](frmProgress *w) {
            opened = true;
            act(w);
            if (w->isVisible())
                w->cmdClose_Click();
        });
        main->mnuProgress->trigger();
        QVERIFY(opened);
        main->cmdQuit_Click();
    }

    void selectTopic(frmProgress *w, const QString &caption)
    {
        const auto found = w->lstTopics->findItems(caption, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        w->lstTopics->setCurrentItem(found.first());
    }

private Q_SLOTS:
    void init() { env.reset(); }

    // First, while nothing in this process has touched the history.
    void qtSqlWaitsUntilTheProgressWindowOpens()
    {
        auto *main = new frmMain;
        main->Show();
        QVERIFY(!mapped("libQt6Sql"));
        QVERIFY(!mapped("quorvane_history"));
        onModal<frmProgress>([](frmProgress *w) { w->cmdClose_Click(); });
        main->mnuProgress->trigger();
        QVERIFY(mapped("libQt6Sql"));
        main->cmdQuit_Click();
    }

    void theFileMenuOffersProgressAboveExit()
    {
        auto *main = new frmMain;
        const QList<QAction *> items = main->mnuFile->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], main->mnuProgress);
        QCOMPARE(items[0]->text(), QStringLiteral("&Progress..."));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2], main->mnuExit);
        delete main;
    }

    void itIsModalOverTheMainWindowAndCentred()
    {
        throughTheMenu([](frmProgress *w) {
            QVERIFY(w->isModal());
            QVERIFY(qobject_cast<frmMain *>(w->parentWidget()));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Progress"));
            const QPoint centred =
                Units::centredPosition(Units::screenSizeTwips(), QSize(w->Width(), w->Height()));
            QCOMPARE(QPoint(w->Left(), w->Top()), centred);
        });
    }

    void anEmptyHistorySaysHowToStart()
    {
        throughTheMenu([](frmProgress *w) {
            QCOMPARE(w->lstTopics->count(), 6);
            QCOMPARE(w->lstTopics->item(0)->text(), QStringLiteral("Old Testament Books"));
            QCOMPARE(w->lblQuizzes->text(), QStringLiteral("0"));
            QCOMPARE(w->lblBest->text(), QStringLiteral("none kept"));
            QCOMPARE(w->lblLast->text(), QStringLiteral("none yet"));
            QVERIFY(w->picChart->accessibleDescription().startsWith("No quizzes are kept yet."));
            QVERIFY(w->picChart->accessibleDescription().contains("click Quiz"));
            QVERIFY(!w->cmdForget->isEnabled());
            QVERIFY(!w->cmdCsv->isEnabled());
            QVERIFY(!w->cmdClear->isEnabled());
            QCOMPARE(w->lblStatus->text(), QString());
        });
    }

    void aTopicsFiguresConfusionsAndChart()
    {
        const History::WrongClick ge{"Galations", "Ephesians"}, tp{"Titus", "Philemon"};
        // Twelve quizzes: the two oldest, with more tries, are outside the last ten.
        for (int day = 1; day <= 12; ++day)
            keep("NT Books", at(day), 400 + 10 * day, day <= 2 ? 54 : 30,
                 day % 3 ? QList{ge} : QList{ge, tp});
        keep("OT Books", at(3), 1500, 40, {{"Genesis", "Exodus"}});
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "781"}}), Outcome::done());
        Game::gTopic = QStringLiteral("NT Books");

        throughTheMenu([this](frmProgress *w) {
            // The topic last played is shown first.
            QCOMPARE(w->lblTopic->text(), QStringLiteral("New Testament Books"));
            QCOMPARE(w->lblQuizzes->text(), QStringLiteral("12"));
            // The best the settings file keeps, as the results caption names it.
            QCOMPARE(w->lblBest->text(), QStringLiteral("781 points"));
            QCOMPARE(w->lblLast->text(), QStringLiteral("520 points, on 12 Jun 2024"));
            QCOMPARE(w->lblAccuracy->text(), QStringLiteral("90%")); // 270 right in 300 tries
            QCOMPARE(w->lblConfusions->text(),
                     QStringLiteral("Galations came next; you clicked Ephesians \u2014 12 times\n"
                                    "Titus came next; you clicked Philemon \u2014 4 times"));
            QCOMPARE(w->picChart->scores().size(), 12);
            QCOMPARE(w->lblChartSummary->text(),
                     QStringLiteral("Score over 12 quizzes, from 1 Jun 2024 to 12 Jun 2024: first "
                                    "410 points, last 520, lowest 410, highest 520."));
            QCOMPARE(w->picChart->accessibleDescription(), w->lblChartSummary->text());
            QVERIFY(w->cmdForget->isEnabled());
            QVERIFY(w->cmdCsv->isEnabled());
            QVERIFY(w->cmdClear->isEnabled());

            selectTopic(w, "Old Testament Books");
            QCOMPARE(w->lblQuizzes->text(), QStringLiteral("1"));
            QCOMPARE(w->lblBest->text(), QStringLiteral("none kept"));
            QCOMPARE(w->lblAccuracy->text(), QStringLiteral("98% (1 quiz so far)")); // 39 of 40
            QVERIFY(!w->cmdForget->isEnabled());
            selectTopic(w, "Old Testament People");
            QCOMPARE(w->lblQuizzes->text(), QStringLiteral("0"));
            QCOMPARE(w->picChart->accessibleDescription(),
                     QStringLiteral("No finished quiz of this topic yet."));
            QCOMPARE(w->lblConfusions->text(), QStringLiteral("None yet."));
        });
    }

    void theKeyboardAlone()
    {
        keep("NT Books", at(1), 500, 28);
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "500"}}), Outcome::done());
        Game::gTopic = QStringLiteral("NT Books");
        throughTheMenu([](frmProgress *w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(QApplication::focusWidget(), w->lstTopics);
            QTest::keyClick(w->lstTopics, Qt::Key_Down);
            QCOMPARE(w->lblTopic->text(), QStringLiteral("New Testament Events"));
            QTest::keyClick(w->lstTopics, Qt::Key_Up);
            QCOMPARE(w->lblTopic->text(), QStringLiteral("New Testament Books"));
            const QList<QWidget *> order = {w->picChart, w->cmdForget, w->cmdCsv,
                                            w->cmdClear, w->cmdClose,  w->lstTopics};
            for (QWidget *next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            // Esc closes from anywhere.
            QTest::keyClick(w->lstTopics, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        // Enter on the list closes it too, as the default button.
        throughTheMenu([](frmProgress *w) {
            QTest::keyClick(w->lstTopics, Qt::Key_Return);
            QVERIFY(!w->isVisible());
        });
    }

    void forgettingTheBestScoreAsksFirst_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("Forget") << "&Forget" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
    }
    void forgettingTheBestScoreAsksFirst()
    {
        QFETCH(QString, press);
        QFETCH(bool, forgotten);
        QCOMPARE(WriteSettings("Christ Life", {{"Name", ""}, {"Points", "654"}}), Outcome::done());
        QCOMPARE(WriteSettings("OT Books", {{"Name", ""}, {"Points", "1500"}}), Outcome::done());
        const QByteArray before = readFile(env.settingsFile());
        Game::gTopic = QStringLiteral("Christ Life");
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            answerBoxes(seen, {press});
            QTest::keyClick(w->cmdForget, Qt::Key_Space);
            QCOMPARE(w->lblBest->text(),
                     forgotten ? QStringLiteral("none kept") : QStringLiteral("654 points"));
            QCOMPARE(w->cmdForget->isEnabled(), !forgotten);
        });
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0],
                 QStringLiteral("Forget the best score of Life of Christ Events, 654 points?"));
        QVERIFY(seen[1].contains("next finished quiz"));
        if (forgotten) {
            QCOMPARE(ReadSetting("Christ Life", "Points", "absent"), QStringLiteral("absent"));
            QCOMPARE(ReadSetting("Christ Life", "Name", "absent"), QStringLiteral("absent"));
            QVERIFY(!readFile(env.settingsFile()).contains("[Christ%20Life]"));
            // The rest stays as it was.
            QCOMPARE(ReadSetting("OT Books", "Points", "absent"), QStringLiteral("1500"));
            QCOMPARE(ReadSetting("Settings", "Version", "absent"), QStringLiteral("1.0"));
        } else {
            // Leaving the program saves the options; the topic's section is untouched.
            QCOMPARE(ReadSetting("Christ Life", "Points", "absent"), QStringLiteral("654"));
            QVERIFY(
                readFile(env.settingsFile()).contains(before.left(before.indexOf("[Settings]"))));
        }
    }

    void aRefusedForgetSaysSoAndChangesNothing()
    {
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "732"}}), Outcome::done());
        const QByteArray before = readFile(env.settingsFile());
        Game::gTopic = QStringLiteral("NT Books");
        // Another copy of the program holds the settings file for longer than a save waits.
        const int lock = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX), 0);
        setSettingsLockWait(20ms);
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            answerBoxes(seen, {"&Forget", "OK"});
            w->cmdForget_Click();
            QCOMPARE(w->lblBest->text(), QStringLiteral("732 points"));
            QVERIFY(w->cmdForget->isEnabled());
            QCOMPARE(readFile(env.settingsFile()), before);
        });
        ::close(lock);
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0],
                 QStringLiteral("Forget the best score of New Testament Books, 732 points?"));
        QCOMPARE(
            seen[2],
            QStringLiteral("The best score of New Testament Books could not be "
                           "forgotten: another copy of Quorvane was busy with the settings file."));
        QCOMPARE(ReadSetting("NT Books", "Points", "absent"), QStringLiteral("732"));
    }

    void clearingTheHistoryAsksFirst_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Clear") << "&Clear" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
    }
    void clearingTheHistoryAsksFirst()
    {
        QFETCH(QString, press);
        QFETCH(bool, cleared);
        keep("NT Books", at(1), 500, 28, {{"Mark", "Luke"}});
        keep("OT Events", at(2), 600, 27);
        keep("OT Events", at(3), 700, 27);
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "500"}}), Outcome::done());
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            answerBoxes(seen, {press});
            w->cmdClear->click();
            QCOMPARE(w->cmdClear->isEnabled(), !cleared);
            selectTopic(w, "New Testament Books");
            QCOMPARE(w->lblQuizzes->text(), cleared ? QStringLiteral("0") : QStringLiteral("1"));
            // The best score is the settings file's, and stays.
            QCOMPARE(w->lblBest->text(), QStringLiteral("500 points"));
            if (cleared)
                QVERIFY(
                    w->picChart->accessibleDescription().startsWith("No quizzes are kept yet."));
        });
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], QStringLiteral("Clear the history of 3 quizzes?"));
        QVERIFY(seen[1].contains("best scores are kept"));
        QList<History::QuizRecord> all;
        QVERIFY(History::everything(all).ok());
        QCOMPARE(all.size(), cleared ? 0 : 3);
    }

    void aRefusedClearSaysSoAndChangesNothing()
    {
        keep("NT Books", at(1), 500, 28);
        History::setWait(100ms);
        HistoryHolder holder(env.historyFile());
        QVERIFY(holder.holds());
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            answerBoxes(seen, {"&Clear", "OK"});
            w->cmdClear_Click();
            QVERIFY(w->cmdClear->isEnabled());
            selectTopic(w, "New Testament Books");
            QCOMPARE(w->lblQuizzes->text(), QStringLiteral("1"));
        });
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("Clear the history of 1 quiz?"));
        QCOMPARE(seen[2], QStringLiteral("The history could not be cleared: another copy of "
                                         "Quorvane was busy with it."));
        QList<History::QuizRecord> all;
        QVERIFY(History::everything(all).ok());
        QCOMPARE(all.size(), 1);
    }

    void savingAsCsvWritesTheWholeHistory()
    {
        keep("NT Books", at(1), 500, 29, {{"Galations", "Ephesians"}, {"Titus", "Philemon"}});
        keep("Christ Life", at(2), -4, 27);
        const QString target = env.dataFolder() + QStringLiteral("/../class.csv");
        throughTheMenu([&](frmProgress *w) {
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                dialog->selectFile(target);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            w->cmdCsv->click();
            QCOMPARE(w->lblStatus->text(), QStringLiteral("Saved 2 quizzes as class.csv."));
        });
        QList<History::QuizRecord> all;
        QVERIFY(History::everything(all).ok());
        QCOMPARE(readFile(target), History::csvText(all));
        const QList<QByteArray> lines = readFile(target).split('\n');
        QCOMPARE(lines.size(), 4); // header, two quizzes, and the end of the last line
        QVERIFY(lines[1].startsWith("NT Books,2024-06-01 12:00:00,27,27,29,50,500,On,On,On,"
                                    "Galations > Ephesians; Titus > Philemon"));
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
