// The Progress window through the main window's File menu: the six topics at a glance from the
// history and the kept best scores, the chosen topic's chart and confusions, keyboard use, text
// from the history shown as text, and the three ways to start over or take the history away:
// Forget the best score, Clear the history, Save as CSV. Below the window: its texts and the
// chart's scale.
#include "app/frmMain.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "history/HistoryText.h"
#include "kit/Dialogs.h"
#include "kit/Units.h"
#include "lists/ListStore.h"
#include "progress/ProgressTexts.h"
#include "progress/ScoreChart.h"
#include "progress/frmProgress.h"
#include "quiz/GameState.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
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
        const auto found = w->tblTopics->findItems(caption, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        w->tblTopics->setCurrentItem(found.first());
    }

    // What the table says in `column` of the topic shown below it.
    static QString shown(frmProgress *w, int column)
    {
        return w->tblTopics->item(w->tblTopics->currentRow(), column)->text();
    }

private Q_SLOTS:
    void init() { env.reset(); }

    // First, while nothing in this process has touched the history.
    // First, while nothing in this process has touched the history: the SQLite driver loads
    // when the history is first opened, and an empty history opens nothing.
    void theSqliteDriverWaitsUntilTheHistoryIsOpened()
    {
        auto *main = new frmMain;
        main->Show();
        QVERIFY(!mapped("libqsqlite"));
        onModal<frmProgress>([](frmProgress *w) { w->cmdClose_Click(); });
        main->mnuProgress->trigger();
        QVERIFY(!mapped("libqsqlite"));
        keep("NT Books", at(1), 500, 28);
        QVERIFY(mapped("libqsqlite"));
        main->cmdQuit_Click();
    }

    void theFileMenuOffersProgressAboveExit()
    {
        auto *main = new frmMain;
        const QList<QAction *> items = main->mnuFile->actions();
        // Progress first and Exit last, below a separator; other items stand between.
        QVERIFY(items.size() >= 3);
        QCOMPARE(items[0], main->mnuProgress);
        QCOMPARE(items[0]->text(), QStringLiteral("&Progress..."));
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items.last(), main->mnuExit);
        delete main;
    }

    void itIsModalOverTheMainWindowAndCentred()
    {
        throughTheMenu([](frmProgress *w) {
            QVERIFY(w->isModal());
            QVERIFY(qobject_cast<frmMain *>(w->parentWidget()));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Progress"));
            const QRect available = w->screen()->availableGeometry();
            const QRect outer = w->outerGeometry();
            QVERIFY(available.contains(outer));
            // Centred, give or take a frame the window learns of only once it is shown.
            const int slack = outer.width() - w->width();
            QVERIFY(std::abs((outer.left() - available.left()) -
                             (available.right() - outer.right())) <= slack);
            QVERIFY(std::abs((outer.top() - available.top()) -
                             (available.bottom() - outer.bottom())) <= slack);
        });
    }

    // Where the window opens on a screen of a given free area and a given frame: within it,
    // frame and all, however small the screen, as large as it wants where there is room.
    void itOpensWithinItsScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("placed");
        const QMargins frame(4, 28, 4, 4);
        QTest::newRow("a wide screen")
            << QRect(0, 0, 1920, 1080) << frame << QRect(610, 262, 700, 580);
        // 1280 by 1024 at twice the scale, a panel of 24 along the bottom.
        QTest::newRow("a projector at twice the scale")
            << QRect(0, 0, 640, 488) << frame << QRect(4, 28, 632, 456);
        QTest::newRow("the second screen, right of the first")
            << QRect(1280, 0, 640, 512) << frame << QRect(1284, 28, 632, 480);
        QTest::newRow("a panel along the top")
            << QRect(0, 30, 1024, 738) << frame << QRect(162, 121, 700, 580);
        QTest::newRow("smaller than the smallest window")
            << QRect(0, 0, 320, 240) << frame << QRect(4, 28, 600, 440);
        QTest::newRow("no frame known yet")
            << QRect(0, 0, 640, 480) << QMargins() << QRect(0, 0, 640, 480);
    }
    void itOpensWithinItsScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, placed);
        const QRect got =
            frmProgress::placement(QSize(700, 580), frmProgress::MinimumSize, frame, available);
        QCOMPARE(got, placed);
        QVERIFY(got.left() - frame.left() >= available.left());
        QVERIFY(got.top() - frame.top() >= available.top());
    }

    // The smallest window fits a 1280 by 1024 screen at twice the scale, with its frame; the
    // window can be made larger, and then the chart and the list take the room; at any size
    // every column of the table is whole, the topic taking what is left, and nothing overlaps.
    void itFitsASmallScreenAndGrows()
    {
        QVERIFY(frmProgress::MinimumSize.width() <= 640 - 8);
        QVERIFY(frmProgress::MinimumSize.height() <= 512 - 32 - 24);
        keep("NT Books", at(1), 1644, 30, {{"Matthew", "Mark"}, {"Mark", "Luke"}});
        keep("NT Books", at(2), 1648, 30, {{"Luke", "John"}});
        throughTheMenu([](frmProgress *w) {
            QCOMPARE(w->minimumSize(), frmProgress::MinimumSize);
            QVERIFY(w->maximumSize().width() > 2000 && w->maximumSize().height() > 2000);
            QVERIFY(w->client()->layout()->minimumSize().width() <= w->minimumSize().width());
            int chartHeight = 0, topicWidth = 0;
            for (const QSize size : {frmProgress::MinimumSize, QSize(700, 580), QSize(1100, 900)}) {
                w->resize(size);
                QCoreApplication::processEvents();
                const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                QCOMPARE(w->client()->size(), size);
                QHeaderView *header = w->tblTopics->horizontalHeader();
                int columns = 0;
                for (int c = 0; c < frmProgress::Columns; ++c) {
                    columns += header->sectionSize(c);
                    QVERIFY2(header->sectionSize(c) >=
                                 std::max(header->sectionSizeHint(c),
                                          static_cast<QAbstractItemView *>(w->tblTopics)
                                              ->sizeHintForColumn(c)),
                             qPrintable(at));
                    if (c != frmProgress::TopicColumn && c != frmProgress::LastDateColumn)
                        QVERIFY2(header->sectionSize(c) <=
                                     header->sectionSize(frmProgress::TopicColumn),
                                 qPrintable(at));
                }
                QVERIFY2(columns <= w->tblTopics->viewport()->width(), qPrintable(at));
                // Every control inside the window, none over another.
                QList<QWidget *> parts = {w->tblTopics,     w->lblTopic,    w->picChart,
                                          w->scrConfusions, w->cmdPractise, w->cmdForget,
                                          w->cmdCsv,        w->cmdClear,    w->cmdClose};
                for (QWidget *a : parts) {
                    QVERIFY2(w->client()->rect().contains(a->geometry()),
                             qPrintable(at + QLatin1Char(' ') + a->objectName()));
                    for (QWidget *b : parts)
                        QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                                 qPrintable(at));
                }
                QVERIFY2(w->picChart->height() >= chartHeight, qPrintable(at));
                QVERIFY2(header->sectionSize(frmProgress::TopicColumn) >= topicWidth,
                         qPrintable(at));
                chartHeight = w->picChart->height();
                topicWidth = header->sectionSize(frmProgress::TopicColumn);
            }
            QVERIFY(chartHeight > 300);
            // Plain buttons of the program's size.
            for (QPushButton *b :
                 {w->cmdPractise, w->cmdForget, w->cmdCsv, w->cmdClear, w->cmdClose}) {
                QCOMPARE(b->height(), Dialogs::ButtonSize.height());
                QVERIFY(b->width() >= Dialogs::ButtonSize.width());
                QVERIFY(b->icon().isNull());
            }
        });
    }

    void anEmptyHistorySaysHowToStart()
    {
        throughTheMenu([](frmProgress *w) {
            QCOMPARE(w->tblTopics->rowCount(), 6);
            QCOMPARE(w->tblTopics->item(0, frmProgress::TopicColumn)->text(),
                     QStringLiteral("Old Testament Books"));
            QCOMPARE(w->lblTopic->text(), QStringLiteral("Old Testament Books"));
            for (int row = 0; row < 6; ++row) {
                QCOMPARE(w->tblTopics->item(row, frmProgress::QuizzesColumn)->text(), "0");
                QCOMPARE(w->tblTopics->item(row, frmProgress::BestColumn)->text(), "none kept");
                QCOMPARE(w->tblTopics->item(row, frmProgress::LastScoreColumn)->text(), "none yet");
                QCOMPARE(w->tblTopics->item(row, frmProgress::PractiseColumn)->text(), "");
            }
            QVERIFY(w->picChart->accessibleDescription().startsWith("No quizzes are kept yet."));
            QVERIFY(w->picChart->accessibleDescription().contains("click Quiz"));
            QVERIFY(w->picChart->accessibleDescription().contains("Practise..."));
            // Practice needs no quiz: the list itself can be practised.
            QVERIFY(w->cmdPractise->isEnabled());
            QVERIFY(!w->cmdForget->isEnabled());
            QVERIFY(!w->cmdCsv->isEnabled());
            QVERIFY(!w->cmdClear->isEnabled());
            QCOMPARE(w->lblStatus->text(), QString());
        });
    }

    void theSixTopicsAtAGlance()
    {
        const History::WrongClick ge{"Galations", "Ephesians"}, tp{"Titus", "Philemon"};
        // Twelve quizzes: the two oldest, with more tries, are outside the last ten.
        for (int day = 1; day <= 12; ++day)
            keep("NT Books", at(day), 400 + 10 * day, day <= 2 ? 54 : 30,
                 day % 3 ? QList{ge} : QList{ge, tp});
        keep("OT Books", at(3), 1500, 40, {{"Genesis", "Exodus"}});
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "781"}}), Outcome::done());
        QCOMPARE(WriteSettings("OT People", {{"Name", ""}, {"Points", "1200"}}), Outcome::done());
        // Played last in this run, but not the latest quiz in the history.
        Game::gTopic = QStringLiteral("OT Events");

        throughTheMenu([this](frmProgress *w) {
            // The topic of the latest quiz is shown first.
            QCOMPARE(w->lblTopic->text(), QStringLiteral("New Testament Books"));
            QCOMPARE(shown(w, frmProgress::TopicColumn), QStringLiteral("New Testament Books"));
            QCOMPARE(shown(w, frmProgress::QuizzesColumn), QStringLiteral("12"));
            // The best the settings file keeps, as the results caption names it.
            QCOMPARE(shown(w, frmProgress::BestColumn), QStringLiteral("781 points"));
            QCOMPARE(shown(w, frmProgress::LastScoreColumn), QStringLiteral("520 points"));
            QCOMPARE(shown(w, frmProgress::LastDateColumn), QStringLiteral("12 Jun 2024"));
            // 270 right in 300 tries.
            QCOMPARE(shown(w, frmProgress::AccuracyColumn), QStringLiteral("90%"));
            QCOMPARE(w->lblConfusions->text(),
                     QStringLiteral("Galations came next; you clicked Ephesians \u2014 12 times; "
                                    "due today\n"
                                    "Titus came next; you clicked Philemon \u2014 4 times; due "
                                    "today"));
            QCOMPARE(shown(w, frmProgress::PractiseColumn), QStringLiteral("2"));
            QCOMPARE(w->picChart->scores().size(), 12);
            QCOMPARE(w->lblChartSummary->text(),
                     QStringLiteral("Score over 12 quizzes, from 1 Jun 2024 to 12 Jun 2024: first "
                                    "410 points, last 520, lowest 410, highest 520."));
            QCOMPARE(w->picChart->accessibleDescription(), w->lblChartSummary->text());
            QVERIFY(w->cmdForget->isEnabled());
            QVERIFY(w->cmdCsv->isEnabled());
            QVERIFY(w->cmdClear->isEnabled());

            // Every row says its own, whichever is chosen.
            const auto row = [w](int r, int column) {
                return w->tblTopics->item(r, column)->text();
            };
            QCOMPARE(row(0, frmProgress::QuizzesColumn), QStringLiteral("1"));
            QCOMPARE(row(0, frmProgress::AccuracyColumn), QStringLiteral("98% (1 quiz so far)"));
            QCOMPARE(row(0, frmProgress::BestColumn), QStringLiteral("none kept"));
            QCOMPARE(row(2, frmProgress::BestColumn), QStringLiteral("1200 points"));
            QCOMPARE(row(2, frmProgress::LastScoreColumn), QStringLiteral("none yet"));
            QCOMPARE(row(2, frmProgress::LastDateColumn), QString());

            selectTopic(w, "Old Testament Books");
            QCOMPARE(w->lblTopic->text(), QStringLiteral("Old Testament Books"));
            QVERIFY(!w->cmdForget->isEnabled());
            QCOMPARE(w->lblChartSummary->text(),
                     QStringLiteral("One quiz, on 3 Jun 2024: 1500 points."));
            selectTopic(w, "Old Testament People");
            QCOMPARE(w->picChart->accessibleDescription(),
                     QStringLiteral("No finished quiz of this topic yet. Practise... walks its "
                                    "list."));
            QCOMPARE(w->lblConfusions->text(), QStringLiteral("None yet."));
            QVERIFY(w->cmdForget->isEnabled());
        });
    }

    // The list names every confusion, however many, and scrolls to the last.
    void everyConfusionIsNamed()
    {
        const QList<History::WrongClick> seven = {
            {"Matthew", "Mark"}, {"Mark", "Luke"},   {"Luke", "John"}, {"John", "Acts"},
            {"Acts", "Romans"},  {"Romans", "Jude"}, {"Jude", "Titus"}};
        keep("NT Books", at(1), 500, 34, seven.mid(0, 4));
        keep("NT Books", at(2), 500, 30, seven.mid(3));
        throughTheMenu([](frmProgress *w) {
            const QStringList lines = w->lblConfusions->text().split('\n');
            QCOMPARE(lines.size(), 7);
            QCOMPARE(lines[0],
                     QStringLiteral("John came next; you clicked Acts \u2014 2 times; due today"));
            QVERIFY(lines[6].startsWith(QStringLiteral("Romans came next; you clicked Jude")));
            QVERIFY(!w->lblConfusions->text().contains(QStringLiteral(" more")));
            // Where the window is at its smallest, the list scrolls to its last line.
            w->resize(frmProgress::MinimumSize);
            QCoreApplication::processEvents();
            QScrollBar *bar = w->scrConfusions->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            w->scrConfusions->setFocus();
            for (int page = 0; page < 10 && bar->value() < bar->maximum(); ++page)
                QTest::keyClick(w->scrConfusions, Qt::Key_PageDown);
            QCOMPARE(bar->value(), bar->maximum());
        });
    }

    // Names from a hostile history are shown as they are: never drawn as markup, never a
    // picture fetched from a path.
    void textFromTheHistoryIsText()
    {
        const QString big = QStringLiteral("<font size=7 color=red><b>HTML");
        const QString picture = QStringLiteral("<img src=\"/dev/zero\">");
        keep("NT Books", at(1), 500, 29, {{big, picture}, {picture, big}});
        {
            // Every text column of the history holds markup.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "look");
            db.setDatabaseName(env.historyFile());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("INSERT INTO quizzes (topic, ended_utc, items, right_answers, tries, "
                           "seconds, score) VALUES ('<b>NT Books</b>', '<i>2024</i>', 27, 27, 27, "
                           "50, 600)"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("look");
        throughTheMenu([&](frmProgress *w) {
            for (QLabel *label : w->findChildren<QLabel *>()) {
                if (label->text().contains('<'))
                    QCOMPARE(label->textFormat(), Qt::PlainText);
            }
            QVERIFY(w->lblConfusions->text().contains(big));
            QVERIFY(w->lblConfusions->text().contains(picture));
            QCOMPARE(w->lblConfusions->textFormat(), Qt::PlainText);
        });
        QSqlDatabase::removeDatabase("look");
    }

    // A status says what the last action came to, and goes when another runs.
    void theStatusLineClearsWhenAnotherActionRuns()
    {
        keep("NT Books", at(1), 500, 28);
        keep("OT Books", at(2), 1500, 39);
        QCOMPARE(WriteSettings("OT Books", {{"Name", ""}, {"Points", "1500"}}), Outcome::done());
        const QString target = env.dataFolder() + QStringLiteral("/../class.csv");
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                dialog->selectFile(target);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            w->cmdCsv->click();
            QCOMPARE(w->lblStatus->text(), QStringLiteral("Saved 2 quizzes as class.csv."));
            answerBoxes(seen, {"Cancel"});
            w->cmdForget->click();
            QCOMPARE(w->lblStatus->text(), QString());
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                dialog->selectFile(target + ".again.csv");
                QMetaObject::invokeMethod(dialog, "accept");
            });
            w->cmdCsv->click();
            QVERIFY(!w->lblStatus->text().isEmpty());
            selectTopic(w, "New Testament Books");
            QCOMPARE(w->lblStatus->text(), QString());
        });
    }

    void theChartInWords()
    {
        using ProgressTexts::chartSummary;
        QCOMPARE(chartSummary({}, 0), QStringLiteral("No quizzes yet."));
        QCOMPARE(chartSummary({{at(7), 732}}, 1),
                 QStringLiteral("One quiz, on 7 Jun 2024: 732 points."));
        QCOMPARE(chartSummary({{at(3), 400}, {at(5), 310}, {at(7), 732}}, 3),
                 QStringLiteral("Score over 3 quizzes, from 3 Jun 2024 to 7 Jun 2024: first 400 "
                                "points, last 732, lowest 310, highest 732."));
        QVERIFY(chartSummary({{at(3), 400}, {at(5), 310}}, 105)
                    .startsWith("Score over the last 2 of 105 quizzes"));
    }

    // The chart's scale: round values, from 0 or from a round value below the lowest score.
    void theChartsScale_data()
    {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<ScoreAxis>("axis");
        QTest::newRow("from zero") << 410 << 1520 << ScoreAxis{0, 2000, 500};
        QTest::newRow("a small drop is not the whole height")
            << 730 << 777 << ScoreAxis{700, 800, 20};
        QTest::newRow("four points of 1648 are a sliver")
            << 1644 << 1648 << ScoreAxis{1550, 1750, 50};
        QTest::newRow("a tenth of the scores is room enough")
            << 1500 << 1700 << ScoreAxis{1500, 1700, 50};
        QTest::newRow("one quiz") << 732 << 732 << ScoreAxis{680, 780, 20};
        QTest::newRow("one quiz of 0") << 0 << 0 << ScoreAxis{0, 10, 5};
        QTest::newRow("below zero") << -14 << 700 << ScoreAxis{-200, 800, 200};
        QTest::newRow("all below zero") << -90 << -10 << ScoreAxis{-100, 0, 20};
        QTest::newRow("tiny") << 1 << 3 << ScoreAxis{0, 10, 5};
    }
    void theChartsScale()
    {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(ScoreAxis, axis);
        QCOMPARE(scoreAxis(lowest, highest), axis);
    }

    // Generated: whatever the scores, the scale holds them all, in at most six round steps.
    void theChartsScaleHoldsEveryScore()
    {
        QRandomGenerator random(19);
        for (int i = 0; i < 20000; ++i) {
            const int a = random.bounded(-3000, 3000), b = random.bounded(-3000, 3000);
            const ScoreAxis axis = scoreAxis(std::min(a, b), std::max(a, b));
            const QString which = QStringLiteral("%1..%2").arg(std::min(a, b)).arg(std::max(a, b));
            QVERIFY2(axis.bottom <= std::min(a, b) && axis.top >= std::max(a, b),
                     qPrintable(which));
            QVERIFY2(axis.top > axis.bottom, qPrintable(which));
            QVERIFY2(axis.bottom % axis.step == 0 && axis.top % axis.step == 0, qPrintable(which));
            QVERIFY2((axis.top - axis.bottom) / axis.step <= 6, qPrintable(which));
            // A change that is small beside the scores never fills the height.
            const qint64 least = std::max<qint64>(10, std::max(std::abs(a), std::abs(b)) / 10);
            QVERIFY2(axis.top - axis.bottom >= least, qPrintable(which));
            qint64 mantissa = axis.step;
            while (mantissa % 10 == 0)
                mantissa /= 10;
            QVERIFY2(mantissa == 1 || mantissa == 2 || mantissa == 5, qPrintable(which));
        }
    }

    void theDatesAlongTheBottom_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<qsizetype>>("ticks");
        QTest::newRow("one quiz") << 1 << 5 << QList<qsizetype>{0};
        QTest::newRow("room for all") << 3 << 5 << QList<qsizetype>{0, 1, 2};
        QTest::newRow("first, middle, last") << 36 << 3 << QList<qsizetype>{0, 18, 35};
        QTest::newRow("room for one") << 36 << 1 << QList<qsizetype>{35};
        QTest::newRow("none") << 0 << 4 << QList<qsizetype>{};
    }
    void theDatesAlongTheBottom()
    {
        QFETCH(int, count);
        QFETCH(int, room);
        QFETCH(QList<qsizetype>, ticks);
        QCOMPARE(dateTicks(count, room), ticks);
    }

    // Drawn at one quiz and at many, the chart paints its points within itself.
    void theChartDraws()
    {
        for (const int quizzes : {1, 36}) {
            ScoreChart chart;
            chart.resize(500, 200);
            QList<History::ScorePoint> scores;
            for (int i = 0; i < quizzes; ++i)
                scores << History::ScorePoint{at(1).addDays(i), 700 + i};
            chart.setScores(scores, "summary", "empty");
            QImage image(chart.size(), QImage::Format_ARGB32);
            chart.render(&image);
            // The highlight colour of the line and points is there.
            const QRgb ink = chart.palette().highlight().color().rgb();
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x)
                    found = image.pixel(x, y) == ink;
            }
            QVERIFY(found);
        }
    }

    void theKeyboardAlone()
    {
        keep("NT Books", at(1), 500, 28);
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "500"}}), Outcome::done());
        Game::gTopic = QStringLiteral("NT Books");
        throughTheMenu([](frmProgress *w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(QApplication::focusWidget(), w->tblTopics);
            QTest::keyClick(w->tblTopics, Qt::Key_Down);
            QCOMPARE(w->lblTopic->text(), QStringLiteral("New Testament Events"));
            QTest::keyClick(w->tblTopics, Qt::Key_Up);
            QCOMPARE(w->lblTopic->text(), QStringLiteral("New Testament Books"));
            const QList<QWidget *> order = {w->picChart,  w->scrConfusions, w->cmdPractise,
                                            w->cmdForget, w->cmdCsv,        w->cmdClear,
                                            w->cmdClose,  w->tblTopics};
            for (QWidget *next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            // Esc closes from anywhere.
            QTest::keyClick(w->tblTopics, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        // Enter on the list closes it too, as the default button.
        throughTheMenu([](frmProgress *w) {
            QTest::keyClick(w->tblTopics, Qt::Key_Return);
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
            QCOMPARE(shown(w, frmProgress::BestColumn),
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

    // The bests of all six topics come from one read of the settings file, however often the
    // table is filled and a topic chosen.
    void openingReadsTheSettingsFileOnce()
    {
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "781"}}), Outcome::done());
        QCOMPARE(WriteSettings("OT People", {{"Name", ""}, {"Points", "1200"}}), Outcome::done());
        auto *main = new frmMain;
        main->Show();
        const int before = SettingsFile::hooks().reads;
        onModal<frmProgress>([&](frmProgress *w) {
            selectTopic(w, QStringLiteral("Old Testament People"));
            QCOMPARE(shown(w, frmProgress::BestColumn), QStringLiteral("1200 points"));
            selectTopic(w, QStringLiteral("New Testament Books"));
            QCOMPARE(shown(w, frmProgress::BestColumn), QStringLiteral("781 points"));
            QVERIFY(w->cmdForget->isEnabled());
            QCOMPARE(SettingsFile::hooks().reads - before, 1);
            w->cmdClose_Click();
        });
        main->mnuProgress->trigger();
        main->cmdQuit_Click();
    }

    // Another copy kept a new best while the window showed the old one: forgetting the old one
    // is refused, and the window then shows the best that is kept.
    void aBestKeptMeanwhileIsNotForgotten()
    {
        QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "732"}}), Outcome::done());
        Game::gTopic = QStringLiteral("NT Books");
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            QCOMPARE(WriteSettings("NT Books", {{"Name", ""}, {"Points", "900"}}), Outcome::done());
            answerBoxes(seen, {"&Forget", "OK"});
            w->cmdForget_Click();
            QCOMPARE(shown(w, frmProgress::BestColumn), QStringLiteral("900 points"));
            QVERIFY(w->cmdForget->isEnabled());
        });
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0],
                 QStringLiteral("Forget the best score of New Testament Books, 732 points?"));
        QCOMPARE(seen[2], QStringLiteral("The best score of New Testament Books could not be "
                                         "forgotten: the settings file changed in the meantime."));
        QCOMPARE(ReadSetting("NT Books", "Points", "absent"), QStringLiteral("900"));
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
        SettingsFile::hooks().lockWait = 20ms;
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            answerBoxes(seen, {"&Forget", "OK"});
            w->cmdForget_Click();
            QCOMPARE(shown(w, frmProgress::BestColumn), QStringLiteral("732 points"));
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
            QCOMPARE(shown(w, frmProgress::QuizzesColumn),
                     cleared ? QStringLiteral("0") : QStringLiteral("1"));
            // The best score is the settings file's, and stays.
            QCOMPARE(shown(w, frmProgress::BestColumn), QStringLiteral("500 points"));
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
            QCOMPARE(shown(w, frmProgress::QuizzesColumn), QStringLiteral("1"));
        });
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("Clear the history of 1 quiz?"));
        QCOMPARE(seen[2], QStringLiteral("The history could not be cleared: another copy of "
                                         "Quorvane was busy with the history file."));
        QList<History::QuizRecord> all;
        QVERIFY(History::everything(all).ok());
        QCOMPARE(all.size(), 1);
    }

    // A CSV that cannot be saved says why in the words of every other refused save, and
    // leaves nothing behind.
    void aRefusedCsvSaysWhy()
    {
        keep("NT Books", at(1), 500, 29);
        // A file stands where the chosen folder should be.
        const QString blocker = env.dataFolder() + QStringLiteral("/../blocker");
        writeFile(blocker, "not a folder");
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                dialog->selectFile(blocker + QStringLiteral("/class.csv"));
                QMetaObject::invokeMethod(dialog, "accept");
            });
            answerBoxes(seen, {"OK"});
            w->cmdCsv->click();
            QCOMPARE(w->lblStatus->text(), QString());
        });
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], QStringLiteral("The history could not be saved as class.csv: something "
                                         "that is not a file is in the place of class.csv."));
        QCOMPARE(readFile(blocker), QByteArray("not a folder"));
    }

    // A history found damaged while it is saved: nothing is saved, the file is kept aside, and
    // the window shows the history as it now is.
    void aHistoryFoundDamagedWhileSavedAsCsv()
    {
        keep("NT Books", at(1), 500, 29);
        const QString target = env.dataFolder() + QStringLiteral("/../class.csv");
        QStringList seen;
        throughTheMenu([&](frmProgress *w) {
            QVERIFY(w->cmdCsv->isEnabled());
            History::close();
            QVERIFY(writeFile(env.historyFile(), "history, such as it is\n"));
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                dialog->selectFile(target);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            answerBoxes(seen, {"OK"});
            w->cmdCsv->click();
            QCOMPARE(w->lblStatus->text(), QString());
            QVERIFY(!w->cmdCsv->isEnabled());
        });
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[0].startsWith("The history file was damaged, and nothing was saved. It is "
                                    "kept as history.sqlite.damaged-"),
                 qPrintable(seen[0]));
        QVERIFY(!QFileInfo::exists(target));
    }

    void savingAsCsvWritesTheWholeHistory()
    {
        keep("NT Books", at(1), 500, 29, {{"Galations", "Ephesians"}, {"Titus", "Philemon"}});
        keep("Christ Life", at(2), -4, 27);
        const OwnList judges =
            ListStore::save(
                {QString(), "Judges, in order", "Click.", 10, {"Othniel", "Ehud", "Deborah"}})
                .list;
        keep(judges.id, at(3), 30, 3);
        const QString target = env.dataFolder() + QStringLiteral("/../class.csv");
        throughTheMenu([&](frmProgress *w) {
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                dialog->selectFile(target);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            w->cmdCsv->click();
            QCOMPARE(w->lblStatus->text(), QStringLiteral("Saved 3 quizzes as class.csv."));
        });
        const QList<QByteArray> lines = readFile(target).split('\n');
        QCOMPARE(lines.size(), 5); // header, three quizzes, and the end of the last line
        QVERIFY(
            lines[1].startsWith("NT Books,NT Books,2024-06-01 12:00:00,27,27,29,50,500,On,On,On,"
                                "\"Galations > Ephesians; Titus > Philemon\""));
        // A list is named by its title beside its identifier.
        QVERIFY(lines[3].startsWith(judges.id.toUtf8() + ",\"Judges, in order\",2024-06-"));
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
