#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/frmSupport.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/SlotNavigation.h"
#include "results/frmScore.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Game;

namespace {

QString spokenName(QObject *object)
{
    QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(object);
    return a11y ? a11y->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

int columnsOf(const QString &key)
{
    return key == QLatin1String("OT Books") ? 5 : 4;
}

int slotOfNextItem()
{
    return gItems(gRight + 1).Slot - 1;
}

int focusedSlot(const Board &board)
{
    return int(board.cb.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
}

void press(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, key);
}

// Moves the focus to `target` with the arrow keys alone: up or down once in the target's
// column, otherwise left or right along the reading order.
void arrowTo(const Board &board, int target, int columns)
{
    for (int step = 0; step < 2 * int(board.cb.size()); ++step) {
        const int at = focusedSlot(board);
        QVERIFY2(at >= 0, "the focus left the slots");
        if (at == target)
            return;
        if (at % columns == target % columns)
            press(at < target ? Qt::Key_Down : Qt::Key_Up);
        else
            press(at < target ? Qt::Key_Right : Qt::Key_Left);
    }
    QFAIL("the arrow keys did not reach the slot");
}

void tabTo(QWidget *target)
{
    for (int step = 0; step < 60 && QApplication::focusWidget() != target; ++step)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init()
    {
        env.reset();
        gTimerOn = true;
        gScoreOn = true;
    }

    void slotNamesFollowTheCaptions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::newRow("blank, first") << "NT Books"
                                      << "" << 0 << "empty slot 1";
        QTest::newRow("blank, last of 27") << "NT Books"
                                           << "" << 26 << "empty slot 27";
        QTest::newRow("blank, last of 39") << "OT Books"
                                           << "" << 38 << "empty slot 39";
        QTest::newRow("learning") << "NT Books"
                                  << "learn" << 0 << "Matthew";
        QTest::newRow("learning, last") << "OT Books"
                                        << "learn" << 38 << "Malachi";
        QTest::newRow("learning stopped") << "NT Books"
                                          << "learn learn" << 0 << "empty slot 1";
        QTest::newRow("quiz stopped") << "NT Books"
                                      << "quiz quiz" << 4 << "empty slot 5";
    }
    void slotNamesFollowTheCaptions()
    {
        QFETCH(QString, key);
        QFETCH(QString, steps);
        QFETCH(int, slot);
        QFETCH(QString, name);
        auto board = loadedBoard(key);
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("learn"))
                board->cmdLearn_Click();
            else
                board->cmdStart_Click();
        }
        QCOMPARE(spokenName(board->cb[slot]), name);
        for (QPushButton *each : board->cb)
            QVERIFY(!spokenName(each).isEmpty());
    }

    void shuffledSlotsAreNamedByTheirItems()
    {
        auto board = loadedBoard(QStringLiteral("Christ Life"));
        board->cmdStart_Click();
        for (int i = 1; i <= gItemCount; ++i)
            QCOMPARE(spokenName(board->cb[gItems(i).Slot - 1]), gItems(i).Name);
    }

    void aRightAnswerNamesTheBlankedSlotAndTheStatus()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->cmdStart_Click();
        QCOMPARE(spokenName(board->cmdStart), QStringLiteral("Stop"));
        const int found = slotOfNextItem();
        const QString second = gItems(2).Name;
        const int secondSlot = gItems(2).Slot - 1;
        QTest::mouseClick(board->cb[found], Qt::LeftButton);
        QCOMPARE(spokenName(board->cb[found]), QStringLiteral("empty slot %1").arg(found + 1));
        QCOMPARE(spokenName(board->cb[secondSlot]), second);
        QCOMPARE(spokenName(board->picRight), QStringLiteral("Right"));
        QCOMPARE(spokenName(board->lblNum), QStringLiteral("1 Right out of 1 Tries"));
        QCOMPARE(spokenName(board->lblPcent), QStringLiteral("100%"));
        env.clock += 12.0;
        board->Timer1_Timer();
        QCOMPARE(spokenName(board->lblTime), QStringLiteral("12 seconds"));
        QCOMPARE(spokenName(board->lblScore), board->lblScore->text());
        QVERIFY(board->lblScore->text().endsWith(QLatin1String(" points")));
    }

    void aWrongAnswerShowsTheNamedWrongFace()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->cmdStart_Click();
        const int wrong = gItems(2).Slot - 1;
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QVERIFY(board->picWrong->isVisibleTo(board.get()));
        QCOMPARE(spokenName(board->picWrong), QStringLiteral("Wrong"));
        QCOMPARE(spokenName(board->lblNum), QStringLiteral("0 Right out of 1 Tries"));
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "main";
        QTest::newRow("board of 39") << "OT Books";
        QTest::newRow("board of 27") << "NT Events";
        QTest::newRow("support") << "support";
        QTest::newRow("about") << "about";
        QTest::newRow("results") << "results";
        QTest::newRow("splash") << "splash";
    }
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        std::unique_ptr<Form> form;
        if (window == QLatin1String("main"))
            form = std::make_unique<frmMain>();
        else if (window == QLatin1String("support"))
            form = std::make_unique<frmSupport>();
        else if (window == QLatin1String("about"))
            form = std::make_unique<frmAbout>();
        else if (window == QLatin1String("results"))
            form = std::make_unique<frmScore>(nullptr, std::nullopt);
        else if (window == QLatin1String("splash"))
            form = std::make_unique<frmSplash>();
        else
            form = loadedBoard(window);
        form->grab(); // pictures decoded when first painted are then there
        // Buttons, pictures and anything that takes the focus: what a reader stops on. Labels
        // that show text speak it, and an empty status line has nothing to say.
        int checked = 0;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<QLabel *>(w);
            const bool picture = label && !label->pixmap().isNull();
            if (!qobject_cast<QAbstractButton *>(w) && !picture && w->focusPolicy() == Qt::NoFocus)
                continue;
            // Qt's own parts, such as the menu bar's overflow button, are not the program's.
            if (w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            ++checked;
            QVERIFY2(!spokenName(w).isEmpty(), qPrintable(w->metaObject()->className()));
        }
        QVERIFY(checked > 0);
    }

    void arrowKeysWalkTheGrid_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<int>("to");
        const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
        // A board of 27 slots in 4 columns; `found` slots are blanked and cannot take the focus.
        QTest::newRow("right over the end of a row") << 3 << right << QList<int>{} << 4;
        QTest::newRow("left over the start of a row") << 4 << left << QList<int>{} << 3;
        QTest::newRow("down the column") << 1 << down << QList<int>{} << 5;
        QTest::newRow("up the column") << 26 << up << QList<int>{} << 22;
        QTest::newRow("left of the first slot") << 0 << left << QList<int>{} << -1;
        QTest::newRow("right of the last slot") << 26 << right << QList<int>{} << -1;
        QTest::newRow("above the top row") << 2 << up << QList<int>{} << -1;
        QTest::newRow("below the short last row") << 23 << down << QList<int>{} << -1;
        QTest::newRow("right over found slots") << 5 << right << QList<int>{6, 7} << 8;
        QTest::newRow("left over found slots") << 8 << left << QList<int>{7, 6, 5, 4} << 3;
        QTest::newRow("down over found slots") << 1 << down << QList<int>{5, 9} << 13;
        QTest::newRow("up over found slots") << 14 << up << QList<int>{10, 6} << 2;
        QTest::newRow("the rest of the column found")
            << 2 << down << QList<int>{6, 10, 14, 18, 22, 26} << -1;
        QTest::newRow("not an arrow") << 5 << int(Qt::Key_Tab) << QList<int>{} << -1;
    }
    void arrowKeysWalkTheGrid()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QList<int>, found);
        QFETCH(int, to);
        const QSet<int> blanked(found.begin(), found.end());
        QCOMPARE(slotAfterArrow(from, key, 27, 4, [&](int i) { return !blanked.contains(i); }), to);
    }

    void arrowsKeepTheFocusOnTheBoard()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        board->cmdStart_Click();
        board->cb[0]->setFocus();
        // Where no slot lies that way the focus stays, rather than leaving for the buttons.
        press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), board->cb[0]);
        press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), board->cb[0]);
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), board->cb[4]);
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), board->cb[5]);
        QCOMPARE(int(gTries), 0);
        board->cmdStart_Click();
    }

    void enterPressesTheFocusedBoardButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterPressesTheFocusedBoardButton()
    {
        QFETCH(int, key);
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        board->cmdLearn->setFocus();
        QTest::keyClick(board->cmdLearn, Qt::Key(key), modifiers);
        QVERIFY(learning());
        QCOMPARE(spokenName(board->cmdLearn), QStringLiteral("Stop"));
        QCOMPARE(spokenName(board->cb[1]), QStringLiteral("Mark"));
        // A key held down presses once: its repeats do not stop Learn again.
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(board->cmdLearn, &repeat);
        QVERIFY(learning());
        QTest::keyClick(board->cmdLearn, Qt::Key(key), modifiers);
        QVERIFY(!learning());
        QCOMPARE(spokenName(board->cb[1]), QStringLiteral("empty slot 2"));
    }

    void findingTheLastSlotKeepsTheFocusInTheGrid()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        board->cmdStart_Click();
        // The first item is moved to the last slot, so that finding it switches that slot off
        // while it has the focus.
        const int last = int(board->cb.size());
        for (int i = 2; i <= gItemCount; ++i) {
            if (gItems(i).Slot == last)
                std::swap(gItems(i).Slot, gItems(1).Slot);
        }
        board->cb[last - 1]->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(int(gRight), 1);
        QVERIFY(!board->cb[last - 1]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), board->cb[last - 2]);
        press(Qt::Key_Return);
        QVERIFY(gQuizActive);
        board->cmdStart_Click();
    }

    void aWholeQuizByKeyboard_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("39 slots in 5 columns") << "OT Books";
        QTest::newRow("27 slots in 4 columns") << "OT People";
    }
    void aWholeQuizByKeyboard()
    {
        QFETCH(QString, key);
        auto board = loadedBoard(key);
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));

        tabTo(board->cmdStart);
        press(Qt::Key_Return);
        QVERIFY(gQuizActive);
        // Learn and Exit are off during a quiz, so Tab goes on round to the first slot.
        press(Qt::Key_Tab);
        QCOMPARE(focusedSlot(*board), 0);

        // One wrong press, then every item in its order, pressed with Space and Enter in turn.
        const int wrong = gItems(2).Slot - 1;
        arrowTo(*board, wrong, columnsOf(key));
        press(Qt::Key_Space);
        QVERIFY(board->picWrong->isVisibleTo(board.get()));

        bool okHadTheFocus = false;
        bool resultsClosedByKeyboard = false;
        onModal<frmScore>([&](frmScore *results) {
            // Offscreen, the burst's overlay holds the activation for a moment.
            okHadTheFocus = QTest::qWaitFor(
                [&] { return QApplication::focusWidget() == results->cmdOK; }, 5000);
            if (okHadTheFocus)
                QTest::keyClick(results->cmdOK, Qt::Key_Return);
            resultsClosedByKeyboard = results->IsUnloading();
            // Closed in any case, so that a failure cannot leave the test waiting on it.
            if (!resultsClosedByKeyboard)
                results->cmdOK_Click();
        });
        const int items = gItemCount;
        for (int n = 1; n <= items; ++n) {
            QCOMPARE(int(gRight), n - 1);
            arrowTo(*board, slotOfNextItem(), columnsOf(key));
            if (QTest::currentTestFailed())
                return;
            press(n % 2 ? Qt::Key_Return : Qt::Key_Space);
        }
        QVERIFY(okHadTheFocus);
        QVERIFY(resultsClosedByKeyboard);
        QVERIFY(!gQuizActive);
        QCOMPARE(int(gRight), items);
        QCOMPARE(int(gTries), items + 1);
        // Back on the board, the keyboard is on Quiz, ready for another round.
        QCOMPARE(board->focusWidget(), board->cmdStart);
        QCOMPARE(spokenName(board->cmdStart), QStringLiteral("Quiz"));
    }

    void supportLinksOpenFromTheKeyboard()
    {
        frmSupport support;
        support.Load();
        support.show();
        QVERIFY(QTest::qWaitForWindowActive(&support));
        QCOMPARE(QApplication::focusWidget(), support.cmdOK);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), support.lblEmail);
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), support.lblWeb);
        press(Qt::Key_Space);
        QCOMPARE(env.opened.size(), 2);
        QVERIFY(env.opened[0].toString().startsWith(QLatin1String("mailto:")));
        QCOMPARE(env.opened[1].scheme(), QStringLiteral("https"));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), support.cmdOK);
        support.Unload();
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
