#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/frmSupport.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "learners/frmWhoIsLearning.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/SlotNavigation.h"
#include "results/frmScore.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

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

// The fewest arrow keys from slot `from` to slot `to` over the slots still open.
int arrowKeysBetween(const Board &board, int from, int to, int columns)
{
    const auto count = int(board.cb.size());
    const auto open = [&](int i) { return board.cb[i]->isEnabled(); };
    QVector<int> keys(count, -1);
    QVector<int> queue{from};
    keys[from] = 0;
    for (qsizetype head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        if (at == to)
            return keys[at];
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            const int next = slotAfterArrow(at, key, count, columns, open);
            if (next >= 0 && keys[next] < 0) {
                keys[next] = keys[at] + 1;
                queue.append(next);
            }
        }
    }
    return -1;
}

void type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "nothing has the keyboard focus");
        QTest::keyClick(focus, c.toLatin1());
    }
}

// Every text the accessibility interface of `w` and everything in it gives out, by object.
void collectSpoken(QAccessibleInterface *a11y, QList<QPair<QObject *, QString>> &out, int depth = 0)
{
    if (!a11y || depth > 20)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        out.append({a11y->object(), a11y->text(t)});
    for (int i = 0; i < a11y->childCount(); ++i)
        collectSpoken(a11y->child(i), out, depth + 1);
}

// One of the program's windows, by the name the tables below give it, or a topic's board.
std::unique_ptr<Form> windowNamed(const QString &window)
{
    if (window == QLatin1String("main"))
        return std::make_unique<frmMain>();
    if (window == QLatin1String("support"))
        return std::make_unique<frmSupport>();
    if (window == QLatin1String("about"))
        return std::make_unique<frmAbout>();
    if (window == QLatin1String("results"))
        return std::make_unique<frmScore>(nullptr, Game::finishedRound(), std::nullopt);
    if (window == QLatin1String("splash"))
        return std::make_unique<frmSplash>();
    if (window == QLatin1String("who is learning"))
        return std::make_unique<frmWhoIsLearning>();
    return loadedBoard(window);
}

// What the accessibility bridge is handed, as it was when handed over.
struct Heard
{
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
};

QList<Heard> &heard()
{
    static QList<Heard> list;
    return list;
}

void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *a11y = event->accessibleInterface();
    heard().append({event->type(), event->object(), a11y ? a11y->role() : QAccessible::NoRole,
                    a11y ? a11y->text(QAccessible::Name) : QString()});
}

// Takes the bridge's place for as long as it lives, and gives it back after.
class Listening
{
public:
    Listening() : m_before(QAccessible::installUpdateHandler(hear)) { heard().clear(); }
    ~Listening() { QAccessible::installUpdateHandler(m_before); }
    Listening(const Listening &) = delete;
    Listening &operator=(const Listening &) = delete;

private:
    QAccessible::UpdateHandler m_before;
};

// Runs `then` when `window` paints its first frame: the first paint of the window or of
// anything in it.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, std::function<void()> then) : m_then(std::move(then))
    {
        window->installEventFilter(this);
        for (QWidget *inside : window->findChildren<QWidget *>())
            inside->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then)
            std::exchange(m_then, {})();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
};

// The services as they were, back when this goes out of scope, however the test ends.
class RestoredServices
{
public:
    RestoredServices() : m_saved(services()) {}
    ~RestoredServices() { services() = m_saved; }
    RestoredServices(const RestoredServices &) = delete;
    RestoredServices &operator=(const RestoredServices &) = delete;

private:
    Services m_saved;
};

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
        std::unique_ptr<Form> form = windowNamed(window);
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

    void searchKeysFoldCaseAccentsAndBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "Genesis"
                               << "genesis";
        QTest::newRow("a number and a blank") << "1 Kings"
                                              << "1kings";
        QTest::newRow("several words") << "Song of Solomon"
                                       << "songofsolomon";
        QTest::newRow("accents") << QString::fromUtf8("Ésaïe") << "esaie";
        QTest::newRow("accents typed in capitals") << QString::fromUtf8("ÉSAÏE") << "esaie";
        QTest::newRow("an apostrophe and a hyphen") << "Christ's Walk-on"
                                                    << "christswalkon";
        QTest::newRow("a ligature") << QString::fromUtf8("\uFB01re") << "fire";
        QTest::newRow("nothing to search by") << " ,.-'"
                                              << "";
    }
    void searchKeysFoldCaseAccentsAndBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(searchKey(text), key);
    }

    void typeAheadPicksTheSlot_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<int>("to");
        // Slots: 0 Matthew, 1 Mark, 2 Luke, 3 John, 4 Acts, 5 1 Corinthians, 6 2 Corinthians,
        // 7 Ephesians, 8 Émile, 9 (blank).
        QTest::newRow("one letter, nothing focused") << -1 << "m" << QList<int>{} << 0;
        QTest::newRow("one letter moves on from a slot that fits") << 0 << "m" << QList<int>{} << 1;
        QTest::newRow("one letter goes round past the last") << 1 << "m" << QList<int>{} << 0;
        QTest::newRow("the same letter again goes on") << 0 << "mm" << QList<int>{} << 1;
        QTest::newRow("a longer search stays while it fits") << 0 << "ma" << QList<int>{} << 0;
        QTest::newRow("a longer search moves on once it does not")
            << 0 << "mar" << QList<int>{} << 1;
        QTest::newRow("a number, the blank left out") << -1 << "2c" << QList<int>{} << 6;
        QTest::newRow("an accent typed without it") << 7 << "e" << QList<int>{} << 8;
        QTest::newRow("the second letter picks the accented one")
            << -1 << "em" << QList<int>{} << 8;
        QTest::newRow("found slots are passed over") << -1 << "m" << QList<int>{0} << 1;
        QTest::newRow("found slots are passed over going round") << 1 << "m" << QList<int>{0} << 1;
        QTest::newRow("nothing starts so") << 3 << "x" << QList<int>{} << -1;
        QTest::newRow("the only slot that fits already found") << -1 << "j" << QList<int>{3} << -1;
        QTest::newRow("not in the middle of a name") << -1 << "ark" << QList<int>{} << -1;
        QTest::newRow("an empty search") << 2 << "" << QList<int>{} << -1;
    }
    void typeAheadPicksTheSlot()
    {
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(QList<int>, found);
        QFETCH(int, to);
        const QStringList captions{"Matthew",       "Mark",      "Luke",
                                   "John",          "Acts",      "1 Corinthians",
                                   "2 Corinthians", "Ephesians", QString::fromUtf8("Émile"),
                                   QString()};
        const QSet<int> blanked(found.begin(), found.end());
        QCOMPARE(
            slotForTypedText(captions, from, typed, [&](int i) { return !blanked.contains(i); }),
            to);
    }

    void typingFindsTheSlotFromAnywhereOnTheBoard()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        tabTo(board->cmdStart);
        press(Qt::Key_Return);
        QVERIFY(gQuizActive);
        const auto slotShowing = [&](const char *name) {
            for (int k = 0; k < board->cb.size(); ++k) {
                if (board->cb[k]->text() == QLatin1String(name))
                    return k;
            }
            return -2;
        };
        // From Stop, below the grid, the letters reach the slots all the same.
        type(QStringLiteral("mat"));
        QCOMPARE(focusedSlot(*board), slotShowing("Matthew"));
        // Letters within the pause add up; after it, a letter starts a new search.
        env.clock += SlotNavigation::TypeAheadPause * 0.9;
        type(QStringLiteral("t"));
        QCOMPARE(focusedSlot(*board), slotShowing("Matthew"));
        env.clock += SlotNavigation::TypeAheadPause * 1.5;
        type(QStringLiteral("MAR"));
        QCOMPARE(focusedSlot(*board), slotShowing("Mark"));
        // Typing searches only: nothing is pressed.
        QCOMPARE(int(gTries), 0);
        env.clock += SlotNavigation::TypeAheadPause * 1.5;
        type(QStringLiteral("lu"));
        QCOMPARE(focusedSlot(*board), slotShowing("Luke"));
        env.clock += SlotNavigation::TypeAheadPause * 1.5;
        type(QStringLiteral("1th"));
        QCOMPARE(focusedSlot(*board), slotShowing("1 Thessalonians"));
        // A letter with Ctrl is a shortcut, not a search.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(focusedSlot(*board), slotShowing("1 Thessalonians"));
        // What fits nothing leaves the focus where it is.
        env.clock += SlotNavigation::TypeAheadPause * 1.5;
        type(QStringLiteral("q"));
        QCOMPARE(focusedSlot(*board), slotShowing("1 Thessalonians"));
        board->cmdStart_Click();
    }

    // Names with blanks typed as they are written: the blank belongs to the search and clicks
    // nothing; Enter clicks the slot found and the next letter, however soon, starts afresh.
    void typedNamesWithBlanks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("afterEnter");
        QTest::newRow("1 c") << "NT Books"
                             << "1 c"
                             << "1 Corinthians"
                             << "m";
        QTest::newRow("2 th") << "NT Books"
                              << "2 th"
                              << "2 Thessalonians"
                              << "r";
        QTest::newRow("song of") << "OT Books"
                                 << "song of"
                                 << "Song of Songs"
                                 << "m";
        QTest::newRow("1 k") << "OT Books"
                             << "1 k"
                             << "1 Kings"
                             << "j";
    }
    void typedNamesWithBlanks()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(QString, afterEnter);
        auto board = loadedBoard(key);
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        tabTo(board->cmdStart);
        press(Qt::Key_Return);
        QVERIFY(gQuizActive);
        const auto caption = [&] { return board->cb[focusedSlot(*board)]->text(); };

        // A tenth of a second between keys, as a quick typist types.
        for (const QChar c : typed) {
            env.clock += 0.1;
            type(QString(c));
        }
        QVERIFY(focusedSlot(*board) >= 0);
        QCOMPARE(caption(), found);
        QCOMPARE(int(gTries), 0);
        QVERIFY(gQuizActive);

        env.clock += 0.1;
        press(Qt::Key_Return);
        QCOMPARE(int(gTries), 1);
        env.clock += 0.1;
        type(afterEnter);
        QVERIFY(focusedSlot(*board) >= 0);
        QVERIFY2(searchKey(caption()).startsWith(afterEnter), qPrintable(caption()));
        QCOMPARE(int(gTries), 1);

        // After the pause Space is a click again.
        env.clock += SlotNavigation::TypeAheadPause * 1.5;
        press(Qt::Key_Space);
        QCOMPARE(int(gTries), 2);
        board->cmdStart_Click();
    }

    // Every key the board answers to has its row in the help's table of keys, in every
    // language.
    void everyKeyOfTheBoardIsInTheHelp_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("en") << "Quorvane.hlp";
        for (const char *language : {"de", "es", "fr", "pt_BR"})
            QTest::newRow(language) << QStringLiteral("%1/Quorvane.hlp").arg(language);
    }
    void everyKeyOfTheBoardIsInTheHelp()
    {
        QFETCH(QString, file);
        QFile help(QStringLiteral(QUORVANE_HELP_DIR "/") + file);
        QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
        const QString text = QString::fromUtf8(help.readAll());
        const qsizetype start = text.indexOf(QLatin1String("<table class=\"keys\">"));
        QVERIFY(start >= 0);
        const QString table =
            text.mid(start, text.indexOf(QLatin1String("</table>"), start) - start);
        QSet<QString> keys;
        static const QRegularExpression row(QStringLiteral("data-key=\"([a-z]+)\""));
        for (auto it = row.globalMatch(table); it.hasNext();)
            keys.insert(it.next().captured(1));
        const QSet<QString> board{QStringLiteral("letters"), QStringLiteral("space"),
                                  QStringLiteral("enter"),   QStringLiteral("escape"),
                                  QStringLiteral("arrows"),  QStringLiteral("tab")};
        QCOMPARE(keys, board);
    }

    void escDropsTheSearch()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        tabTo(board->cb[0]);
        const auto caption = [&] { return board->cb[focusedSlot(*board)]->text(); };
        // Learning: Esc drops the search, and the next letter starts a new one.
        board->cmdLearn_Click();
        type(QStringLiteral("ma"));
        QVERIFY(caption().startsWith(QLatin1String("Ma")));
        env.clock += 0.1;
        press(Qt::Key_Escape);
        env.clock += 0.1;
        type(QStringLiteral("r"));
        QCOMPARE(caption(), QStringLiteral("Romans"));
        board->cmdLearn_Click();
        // Idle, Esc during a search drops it and closes nothing; with no search it is Exit.
        env.clock += SlotNavigation::TypeAheadPause * 1.5;
        type(QStringLiteral("j"));
        env.clock += 0.1;
        press(Qt::Key_Escape);
        QVERIFY(!board->IsUnloading());
        press(Qt::Key_Escape);
        QVERIFY(board->IsUnloading());
    }

    // The slot the keyboard reached wears a frame of at least 3 pixels, at least 3:1 against
    // both the slot's face and the board around it; a slot without the focus wears none.
    void theFocusedSlotIsMarkedForTheBackOfTheRoom_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("board of 39") << "OT Books";
        QTest::newRow("board of 27") << "NT Books";
    }
    void theFocusedSlotIsMarkedForTheBackOfTheRoom()
    {
        QFETCH(QString, key);
        auto board = loadedBoard(key);
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        tabTo(board->cb[0]);
        press(Qt::Key_Right);
        QPushButton *slot = board->cb[1];
        QCOMPARE(QApplication::focusWidget(), slot);

        const QImage marked = slot->grab().toImage();
        const QImage plain = board->cb[2]->grab().toImage();
        const QImage around = board->grab().toImage();
        const QPoint beside = slot->mapTo(board.get(), QPoint(-2, slot->height() / 2));
        const QColor face = plain.pixelColor(plain.width() / 2, plain.height() / 2);
        const QColor window = around.pixelColor(around.devicePixelRatio() * beside);

        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const QColor &a, const QColor &b) {
            const double la = luminance(a);
            const double lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const QColor mark = marked.pixelColor(marked.width() / 2, 0);
        QVERIFY2(contrast(mark, face) >= 3.0, qPrintable(QString::number(contrast(mark, face))));
        QVERIFY2(contrast(mark, window) >= 3.0,
                 qPrintable(QString::number(contrast(mark, window))));

        // Thick enough on every side, measured from the edge inwards at the side's middle.
        const auto thickness = [&](QPoint from, QPoint step) {
            int n = 0;
            for (QPoint p = from; marked.rect().contains(p) && marked.pixelColor(p) == mark;
                 p += step)
                ++n;
            return n;
        };
        const int w = marked.width();
        const int h = marked.height();
        const int dpr = int(marked.devicePixelRatio());
        QVERIFY(thickness({w / 2, 0}, {0, 1}) >= 3 * dpr);
        QVERIFY(thickness({w / 2, h - 1}, {0, -1}) >= 3 * dpr);
        QVERIFY(thickness({0, h / 2}, {1, 0}) >= 3 * dpr);
        QVERIFY(thickness({w - 1, h / 2}, {-1, 0}) >= 3 * dpr);
        QVERIFY(plain.pixelColor(plain.width() / 2, 0) != mark);
    }

    // A quiz started with the mouse, then played by typing: the slot a name found is marked.
    void theSlotATypedNameFoundIsMarked()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        board->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QTest::mouseClick(board->cmdStart, Qt::LeftButton);
        QVERIFY(gQuizActive);
        type(QStringLiteral("1 c"));
        const int found = focusedSlot(*board);
        QVERIFY(found >= 0);
        QCOMPARE(board->cb[found]->text(), QStringLiteral("1 Corinthians"));
        const QImage marked = board->cb[found]->grab().toImage();
        QCOMPARE(marked.pixelColor(marked.width() / 2, 1), SlotNavigation::focusMarkColour());
        board->cmdStart_Click();
    }

    void escClosesOnlyAnIdleBoard()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        board->cmdStart_Click();
        board->cb[3]->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(gQuizActive);
        QVERIFY(!board->IsUnloading());
        board->cmdStart_Click();
        board->cmdLearn_Click();
        press(Qt::Key_Escape);
        QVERIFY(learning());
        QVERIFY(!board->IsUnloading());
        board->cmdLearn_Click();
        // Idle, Esc is Exit, wherever the focus is on the board.
        board->cb[3]->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(board->IsUnloading());
        QVERIFY(!board->isVisible());
    }

    // The whole quiz with the keyboard alone, typing the first letters of each item until the
    // focus is on it, then Enter. The same quiz by the shortest arrow paths is counted along.
    void aWholeQuizByTypeAhead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("mostKeysAnItem");
        QTest::newRow("Old Testament books") << "OT Books" << 2.5;
        QTest::newRow("New Testament books") << "NT Books" << 2.5;
        QTest::newRow("people of the Old Testament") << "OT People" << 2.5;
        QTest::newRow("life of Christ") << "Christ Life" << 2.5;
    }
    void aWholeQuizByTypeAhead()
    {
        QFETCH(QString, key);
        QFETCH(double, mostKeysAnItem);
        auto board = loadedBoard(key);
        board->show();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        tabTo(board->cmdStart);
        press(Qt::Key_Return);
        QVERIFY(gQuizActive);
        onModal<frmScore>([](frmScore *results) { results->cmdOK_Click(); });

        const int items = gItemCount;
        const int columns = columnsOf(key);
        int typeAheadKeys = 0;
        // By arrows the grid is first reached with Tab, from Stop to the first slot.
        int arrowKeys = 1;
        for (int n = 1; n <= items; ++n) {
            const int target = slotOfNextItem();
            const int from = n == 1 ? 0 : focusedSlot(*board);
            QVERIFY2(from >= 0, "the focus left the slots");
            arrowKeys += arrowKeysBetween(*board, from, target, columns) + 1;

            env.clock += SlotNavigation::TypeAheadPause * 1.5; // a new search for each item
            const QString letters = searchKey(gItems(n).Name);
            qsizetype used = 0;
            while (focusedSlot(*board) != target && used < letters.size())
                type(letters.mid(used++, 1));
            QCOMPARE(focusedSlot(*board), target);
            press(Qt::Key_Return);
            typeAheadKeys += int(used) + 1;
        }
        QVERIFY(!gQuizActive);
        QCOMPARE(int(gRight), items);
        QCOMPARE(int(gTries), items);
        const double perItem = double(typeAheadKeys) / items;
        qInfo("%s: %d items; type-ahead %d keys (%.2f an item); shortest arrow paths %d keys "
              "(%.2f an item)",
              qPrintable(key), items, typeAheadKeys, perItem, arrowKeys, double(arrowKeys) / items);
        QVERIFY2(perItem <= mostKeysAnItem, qPrintable(QString::number(perItem)));
        QVERIFY(typeAheadKeys < arrowKeys);
    }

    // Each answer is told on the board's spoken line, read here as a screen reader reads it
    // when the line tells of its change.
    void answersAreAnnounced()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->cmdStart_Click();
        QCOMPARE(spokenName(board->lblSpoken), QString());
        const int wrong = gItems(2).Slot - 1;
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QCOMPARE(spokenName(board->lblSpoken),
                 QStringLiteral("Wrong: Mark is not next. 0 right out of 1 tries."));
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QCOMPARE(spokenName(board->lblSpoken),
                 QStringLiteral("Wrong: Mark is not next. 0 right out of 2 tries."));
        QTest::mouseClick(board->cb[slotOfNextItem()], Qt::LeftButton);
        QCOMPARE(spokenName(board->lblSpoken), QStringLiteral("Right: Matthew. 1 of 27 found."));
        // A slot pressed while no quiz runs is no answer, and nothing is told.
        board->cmdStart_Click();
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QCOMPARE(spokenName(board->lblSpoken), QStringLiteral("Right: Matthew. 1 of 27 found."));
        // A new quiz starts with nothing to tell.
        board->cmdStart_Click();
        QCOMPARE(spokenName(board->lblSpoken), QString());
        // For the reader only: the faces and the status lines show the same to the eye.
        board->show();
        QVERIFY(board->lblSpoken->isVisible());
        QVERIFY(board->lblSpoken->size().isEmpty());
        QCOMPARE(board->lblSpoken->textFormat(), Qt::PlainText);
        board->cmdStart_Click();
    }

    // Each click is told the moment it is made, as a notification shown: what Orca speaks
    // whether or not the focus moved (a wrong click leaves it where it was). Run on a real
    // accessibility bus by tst_accessibility_bus; without one Qt hands nothing over.
    void everyClickReachesTheAccessibilityBus()
    {
        // The bridge joins the bus a moment after the program starts.
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
        if (!QAccessible::isActive())
            QSKIP("no accessibility bus here; tst_accessibility_bus runs this on one");
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
        board->cmdStart_Click();
        Listening listening;
        const auto told = [&] {
            QStringList said;
            for (const Heard &h : std::as_const(heard())) {
                if (h.type == QAccessible::ObjectShow && h.object == board->lblSpoken &&
                    h.role == QAccessible::Notification)
                    said << h.name;
            }
            return said;
        };
        const int wrong = gItems(2).Slot - 1;
        board->cb[wrong]->setFocus();
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QCOMPARE(told(), QStringList{"Wrong: Mark is not next. 0 right out of 1 tries."});
        // The same words again are news again.
        QTest::mouseClick(board->cb[wrong], Qt::LeftButton);
        QCOMPARE(told().size(), 2);
        QCOMPARE(told().last(), QStringLiteral("Wrong: Mark is not next. 0 right out of 2 tries."));
        QTest::keyClick(board->cb[slotOfNextItem()], Qt::Key_Space);
        QCOMPARE(told().size(), 3);
        QCOMPARE(told().last(), QStringLiteral("Right: Matthew. 1 of 27 found."));
        // Stopping the quiz says nothing.
        board->cmdStart_Click();
        QCOMPARE(told().size(), 3);
    }

    // A reader names the window that became active by its role: a dialog for the windows over
    // another, a frame for the main window and the splash, never a filler.
    void windowsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::newRow("main") << "main" << int(QAccessible::Window);
        QTest::newRow("splash") << "splash" << int(QAccessible::Window);
        QTest::newRow("board of 39") << "OT Books" << int(QAccessible::Dialog);
        QTest::newRow("board of 27") << "NT Events" << int(QAccessible::Dialog);
        QTest::newRow("results") << "results" << int(QAccessible::Dialog);
        QTest::newRow("about") << "about" << int(QAccessible::Dialog);
        QTest::newRow("support") << "support" << int(QAccessible::Dialog);
        QTest::newRow("who is learning") << "who is learning" << int(QAccessible::Dialog);
    }
    void windowsSayWhatTheyAre()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        std::unique_ptr<Form> form = windowNamed(window);
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(a11y);
        QCOMPARE(int(a11y->role()), role);
        QCOMPARE(a11y->text(QAccessible::Name), form->windowTitle());
    }

    void theEndOfAQuizIsAnnounced()
    {
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->show();
        board->cmdStart_Click();
        QString boardSaid;
        QString okSaidAtFirst;
        QString okSaidAtTheEnd;
        onModal<frmScore>([&](frmScore *results) {
            boardSaid = spokenName(board->lblSpoken);
            QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(results->cmdOK);
            okSaidAtFirst = ok->text(QAccessible::Description);
            QVERIFY(QTest::qWaitFor([&] { return !results->ScrollTimer->Enabled(); }, 10000));
            okSaidAtTheEnd = ok->text(QAccessible::Description);
            results->cmdOK_Click();
        });
        const int items = gItemCount;
        for (int n = 1; n <= items; ++n)
            board->cb_Click(slotOfNextItem());
        QVERIFY(!gQuizActive);
        QCOMPARE(boardSaid,
                 QStringLiteral("Right: Revelation. Quiz finished, all 27 found in 27 tries."));
        QCOMPARE(okSaidAtFirst, QString());
        QCOMPARE(okSaidAtTheEnd,
                 QStringLiteral("New High Score. Your Accuracy was 100%. Your Time was 0 seconds. "
                                "Your Score was 0 points."));
    }

    // From the first frame of the results window to the end of its slides, read through the
    // accessibility interface at every step: a result line says nothing until its slide
    // brings the real result, and no sample result is ever there to be heard.
    void theResultsWindowSpeaksOnlyWhatItShowed_data()
    {
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<bool>("scoreOn");
        QTest::newRow("all on") << true << true;
        QTest::newRow("time and score off") << false << false;
    }
    void theResultsWindowSpeaksOnlyWhatItShowed()
    {
        QFETCH(bool, timerOn);
        QFETCH(bool, scoreOn);
        gTimerOn = timerOn;
        gScoreOn = scoreOn;
        gTopic = QStringLiteral("NT Books");
        gAccuracy = 75;
        gSeconds = 41;
        gScore = 523;
        const QString accuracy = QStringLiteral(" Your Accuracy was 75% ");
        const QString time = timerOn ? QStringLiteral(" Your Time was 41 seconds ")
                                     : QStringLiteral(" The Time option is turned off ");
        const QString score = scoreOn ? QStringLiteral(" Your Score was 523 points ")
                                      : QStringLiteral(" The Score option is turned off ");

        QPointer<frmScore> results =
            new frmScore(nullptr, Game::finishedRound(), Game::KeepRoundBest());
        const QList<Label *> lines{results->lblAccuracy, results->lblTime, results->lblScore};
        const QStringList texts{accuracy, time, score};
        std::optional<double> firstFrame;
        QList<std::optional<double>> heardFrom(lines.size());
        int looks = 0;
        const auto look = [&] {
            ++looks;
            QList<QPair<QObject *, QString>> spoken;
            collectSpoken(QAccessible::queryAccessibleInterface(results.data()), spoken);
            for (const auto &[object, text] : std::as_const(spoken)) {
                for (const char *sample : {"was 90%", "was 64 seconds", "was 682 points"})
                    QVERIFY2(!text.contains(QLatin1String(sample)), qPrintable(text));
                const auto line = lines.indexOf(qobject_cast<Label *>(object));
                if (line < 0 || text.isEmpty())
                    continue;
                QCOMPARE(text, texts[line]);
                if (!heardFrom[line])
                    heardFrom[line] = env.clock;
            }
        };
        // The quiz clock tells the time: every step of a slide waits 5 ms on it.
        const RestoredServices restored;
        services().sleep = [&](int ms) {
            env.clock += ms / 1000.0;
            look();
        };
        FirstPaint first(results.data(), [&] {
            firstFrame = env.clock;
            look();
        });
        onModal<frmScore>([&](frmScore *shown) {
            QVERIFY(QTest::qWaitFor([&] { return !shown->ScrollTimer->Enabled(); }, 10000));
            look();
            shown->cmdOK_Click();
        });
        results->ShowModal();
        QVERIFY(results);
        delete results.data();

        QVERIFY(firstFrame);
        QVERIFY(looks > 10);
        // Each line is heard only once its slide has begun, after the first frame, and in the
        // order they slide in.
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(heardFrom[i], qPrintable(texts[i]));
            QVERIFY(*heardFrom[i] > *firstFrame);
            if (i > 0)
                QVERIFY(*heardFrom[i] > *heardFrom[i - 1]);
        }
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
