/*
 * Exercises the quiz board widgets through Qt Test: where topic boards and custom-list boards
 * place their slots and controls, how keys move focus, how texts are shown, and how Learn mode
 * fills and clears the slots. Topic boards come from loadedBoard by topic key. List boards are
 * frmListBoard objects built on an OwnList and then Load()ed. Both expose the cb slot buttons and
 * the same named labels and buttons. Expected positions are written in twips and turned into
 * pixels with Units before comparing, and several checks read the shared game globals that loading
 * and clicking change.
 */
#include "kit/Label.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "lists/OwnList.h"
#include "quiz/Board.h"
#include "quiz/BoardLayout.h"
#include "quiz/Game.h"
#include "quiz/frmListBoard.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Game;

namespace {

// Opens the topic board for key through the shared test helper; the key picks the topic's items,
// title and instruction.
std::unique_ptr<Board> makeBoard(const QString &key)
{
    return loadedBoard(key);
}

// Takes a rectangle in twips, as the layout figures are written, and returns it in pixels, so
// expected and actual geometry are compared in the same unit.
QRect twipsRect(int l, int t, int w, int h)
{
    return Units::toPixels(QRect(l, t, w, h));
}

// Asserts the state a board has when nothing is running: every slot blank and clickable, Quiz and
// Learn captions, all three buttons usable, both faces hidden, the timer stopped and the four
// status labels empty. A failing QVERIFY here only returns from this helper, so a caller that
// needs the verdict afterwards reads QTest::currentTestFailed().
void verifyIdle(const Board &board)
{
    for (QPushButton *slot : board.cb) {
        QVERIFY(slot->text().isEmpty());
        QVERIFY(slot->isEnabled());
    }
    QCOMPARE(board.cmdStart->text(), QStringLiteral("Quiz"));
    QCOMPARE(board.cmdLearn->text(), QStringLiteral("Learn"));
    QVERIFY(board.cmdStart->isEnabled());
    QVERIFY(board.cmdLearn->isEnabled());
    QVERIFY(board.cmdDone->isEnabled());
    QVERIFY(board.picRight->isHidden());
    QVERIFY(board.picWrong->isHidden());
    QVERIFY(!board.Timer1->Enabled());
    for (Label *status : {board.lblNum, board.lblPcent, board.lblTime, board.lblScore})
        QVERIFY(status->Caption().isEmpty());
}

// Builds a list with count items named "Item 1" to "Item count", so slot k should show "Item k+1"
// once Learn fills the board; the title can be overridden to test odd text.
OwnList listOf(int count, const QString &title = QStringLiteral("Kings of Judah"))
{
    OwnList list{
        OwnLists::newId(), title, QStringLiteral("Select the Kings in their Order"), 10, {}};
    for (int i = 1; i <= count; ++i)
        list.items << QStringLiteral("Item %1").arg(i);
    return list;
}

// Constructs the list board without a parent and runs Load(), which lays out one slot per item;
// tests use the board only after this call.
std::unique_ptr<frmListBoard> loadedListBoard(const OwnList &list)
{
    auto board = std::make_unique<frmListBoard>(nullptr, list);
    board->Load();
    return board;
}

// What a board shows besides its slots.
QList<QWidget *> controlsOf(const Board &board)
{
    // The slots themselves are left out so callers can test slots against controls separately;
    // picWrong is not listed either.
    return {board.lblTitle, board.lblInstruct, board.lblScore, board.lblTime, board.lblNum,
            board.lblPcent, board.cmdLearn,    board.cmdStart, board.cmdDone, board.picRight};
}

} // namespace

// Each private slot is a test function; Qt Test calls init() before every one, so env.reset() puts
// the shared environment back and no test depends on the one run before it.
class TestBoard : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }

    // Slots follow a grid: OT Books steps 1560 by 480 twips across five columns, NT Books 1800 by
    // 600 across four. For index 38 on OT Books, 38 / 5 gives row 7 and 38 % 5 gives column 3, so
    // left is 252 + 1560 * 3 = 4932 and top is 972 + 480 * 7 = 4332.
    void slotGrid_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("OT first") << "OT Books" << 0 << twipsRect(252, 972, 1452, 372);
        QTest::newRow("OT second row") << "OT Books" << 5 << twipsRect(252, 1452, 1452, 372);
        QTest::newRow("OT last") << "OT Books" << 38
                                 << twipsRect(252 + 1560 * 3, 972 + 480 * 7, 1452, 372);
        QTest::newRow("NT first") << "NT Books" << 0 << twipsRect(348, 1032, 1572, 372);
        QTest::newRow("NT second row") << "NT Books" << 4 << twipsRect(348, 1632, 1572, 372);
        QTest::newRow("NT last") << "NT Books" << 26
                                 << twipsRect(348 + 1800 * 2, 1032 + 600 * 6, 1572, 372);
    }
    void slotGrid()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QRect, expected);
        auto board = makeBoard(key);
        QCOMPARE(board->cb[index]->geometry(), expected);
    }

    // Pins the fixed design of the two topic boards: client size in twips, buttons, status labels
    // and faces at set rectangles, the title's colours, font and height, and the timer's interval.
    void controlsSitWhereTheLayoutSays()
    {
        auto ot = makeBoard("OT Books");
        // Client size is compared in twips as the board reports it; the geometries below go
        // through twipsRect into pixels.
        QCOMPARE(ot->clientSizeTwips(), QSize(8220, 5724));
        QCOMPARE(ot->cmdStart->geometry(), twipsRect(3672, 5052, 792, 372));
        QCOMPARE(ot->lblNum->geometry(), twipsRect(5652, 5052, 2292, 252));
        QCOMPARE(ot->picRight->geometry(), twipsRect(6972, 4452, 492, 492));
        // The wrong face takes exactly the right face's rectangle.
        QCOMPARE(ot->picWrong->geometry(), ot->picRight->geometry());
        auto nt = makeBoard("NT Books");
        QCOMPARE(nt->clientSizeTwips(), QSize(7692, 6060));
        QCOMPARE(nt->cmdDone->geometry(), twipsRect(4368, 5352, 792, 372));
        QCOMPARE(nt->lblPcent->geometry(), twipsRect(6048, 5592, 852, 252));
        // The title, sized to its text, stands in the middle of the board (7692 twips wide),
        // in any language, at the design's height.
        QVERIFY(qAbs(nt->lblTitle->Left() + nt->lblTitle->Width() / 2 - 7692 / 2) <= 15);
        QVERIFY(qAbs(nt->lblInstruct->Left() + nt->lblInstruct->Width() / 2 - 7692 / 2) <= 15);
        QCOMPARE(nt->lblTitle->Top(), 108);
        QCOMPARE(nt->lblTitle->ForeColor(), Units::Blue);
        QCOMPARE(nt->lblInstruct->ForeColor(), Units::Red);
        QVERIFY(nt->lblTitle->font().bold());
        QCOMPARE(nt->lblTitle->font().pointSizeF(), 16.2);
        QCOMPARE(nt->Timer1->Interval(), 500);
    }

    // A list's board of every size a list may have: every slot and control inside the
    // window, no slot on another or on a control, the slots in reading order, the grid and
    // the controls centred, and the whole window on a 1024 x 768 screen.
    void aListBoardOfEverySizeIsLaidOutInRows()
    {
        // Every count a list may have: 3 to 66 items.
        for (int n = 3; n <= 66; ++n) {
            const auto board = loadedListBoard(listOf(n));
            // The layout built here must be the one the board used: its client size is checked
            // against the board's, and its column count against the rule below.
            const BoardLayout layout = BoardLayout::forItems(n);
            const QString at = QStringLiteral("%1 items").arg(n);
            QVERIFY2(board->cb.size() == n, qPrintable(at));
            QCOMPARE(int(gItemCount), n);
            // Client coordinates start at 0,0, so contains() checks that nothing pokes outside the
            // window's inner area.
            const QRect area(QPoint(0, 0), board->client()->size());
            QCOMPARE(area.size(), Units::toPixels(layout.client));
            // Up to 39 items use five columns; 40 and more use six.
            const int columns = n <= 39 ? 5 : 6;
            QVERIFY2(layout.columns == columns, qPrintable(at));

            QRect grid;
            for (int k = 0; k < n; ++k) {
                const QRect slot = board->cb[k]->geometry();
                QVERIFY2(area.contains(slot), qPrintable(at));
                QCOMPARE(slot.size(), Units::toPixels(QSize(1452, 372)));
                // grid grows to the union of every slot, giving the block's bounds for the
                // centring and below-the-grid checks.
                grid |= slot;
                for (int j = 0; j < k; ++j)
                    QVERIFY2(!board->cb[j]->geometry().intersects(slot), qPrintable(at));
                for (QWidget *control : controlsOf(*board))
                    QVERIFY2(!control->geometry().intersects(slot), qPrintable(at));
                // Each slot after the first must be exactly one of two things: right of its
                // predecessor on the same row, or, when k is a multiple of the column count, below
                // the previous row at the first slot's left edge. With 5 columns, k = 5 must start
                // a new row and k = 6 must continue it.
                if (k > 0) {
                    const QRect before = board->cb[k - 1]->geometry();
                    const bool sameRow = slot.top() == before.top() && slot.left() > before.left();
                    const bool nextRow = k % columns == 0 && slot.top() > before.bottom() &&
                                         slot.left() == board->cb[0]->geometry().left();
                    QVERIFY2(sameRow != nextRow, qPrintable(at));
                    QCOMPARE(sameRow, k % columns != 0);
                }
            }
            // The block's height must span from the first slot's top to the last slot's bottom, so
            // the first slot sits on the top row and the last on the bottom row.
            QCOMPARE(grid.height(),
                     board->cb[n - 1]->geometry().bottom() - board->cb[0]->geometry().top() + 1);
            // Centred to the pixel, as twips round to pixels.
            QVERIFY2(qAbs(grid.left() - (area.width() - 1 - grid.right())) <= 2, qPrintable(at));
            for (QWidget *control : controlsOf(*board)) {
                QVERIFY2(area.contains(control->geometry()), qPrintable(at));
                if (control != board->picRight)
                    QVERIFY2(!control->geometry().intersects(board->picRight->geometry()),
                             qPrintable(at));
                // Nothing of the board lies above the slots' foot but its title, instruction
                // and the faces, which take the room the last row leaves.
                if (control != board->lblTitle && control != board->lblInstruct &&
                    control != board->picRight)
                    QVERIFY2(control->geometry().top() > grid.bottom(), qPrintable(at));
            }
            // The three buttons are measured as one block, whose centre must lie within 120 twips
            // of the window's centre.
            const QRect buttons = board->cmdLearn->geometry() | board->cmdStart->geometry() |
                                  board->cmdDone->geometry();
            QVERIFY2(qAbs(buttons.center().x() - area.center().x()) <= Units::toPixels(120),
                     qPrintable(at));
            // At 96 DPI, with room for a title bar and borders.
            QVERIFY2(layout.client.width() / 15 + 16 <= 1024 &&
                         layout.client.height() / 15 + 48 <= 768,
                     qPrintable(at));
        }
    }

    // The widest lists take six columns, the others five, as the Old Testament books do; a
    // list too short to fill a row is one row, centred.
    void aListBoardsColumnsAndRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("3") << 3 << 5 << 1;
        QTest::newRow("5") << 5 << 5 << 1;
        QTest::newRow("12") << 12 << 5 << 3;
        QTest::newRow("39, as the OT books") << 39 << 5 << 8;
        QTest::newRow("40") << 40 << 6 << 7;
        QTest::newRow("46, the Catholic OT") << 46 << 6 << 8;
        QTest::newRow("66") << 66 << 6 << 11;
    }
    void aListBoardsColumnsAndRows()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, rows);
        // The row count follows from the last slot's top: 972 plus 480 per row above it. For 46
        // items in six columns there are 8 rows, so the last top is 972 + 7 * 480 = 4332.
        const BoardLayout layout = BoardLayout::forItems(count);
        QCOMPARE(layout.columns, columns);
        QCOMPARE(layout.slot(count - 1).top(), 972 + (rows - 1) * 480);
        // Whatever the column count, slots keep the same step and size.
        QCOMPARE(layout.slotStep, QSize(1560, 480));
        QCOMPARE(layout.slotSize, QSize(1452, 372));
    }

    // Reading order is the order of Tab and of the arrow keys: Tab from a slot goes to the
    // next in reading order, Down to the one below in the same column.
    void aListBoardsKeysWalkItsRows()
    {
        // 46 items give six columns, so slot 5 starts row two, Down from it lands on 5 + 6 = 11,
        // and slot 45 is the last, from which Tab leaves the grid for Learn.
        const auto board = loadedListBoard(listOf(46));
        board->show();
        // Focus and key events need a shown, active window; waiting for it lets the key clicks
        // below reach the slots.
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        board->cb[4]->setFocus();
        QTest::keyClick(board->cb[4], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->cb[5]);
        QTest::keyClick(board->cb[5], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), board->cb[11]);
        QTest::keyClick(board->cb[11], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), board->cb[12]);
        board->cb[45]->setFocus();
        QTest::keyClick(board->cb[45], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->cmdLearn);
        // Typing finds a slot by the item it shows, as written.
        board->cmdLearn_Click();
        // Slot 40 shows "Item 41" once Learn has filled the slots; the typed text differs from it
        // in case and in the space, and the test still expects slot 40 to take focus.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("item41"));
        QCOMPARE(QApplication::focusWidget(), board->cb[40]);
    }

    // A list's texts are shown as written: never translated, never markup, a title too long
    // for the window cut short inside it and heard whole.
    void aListBoardShowsItsTextsAsWritten()
    {
        // The title mixes tag-like text and an ampersand; Caption() must return it unchanged, and
        // the label must use plain text format so none of it is read as markup.
        OwnList list = listOf(12, QStringLiteral("<b>Kings</b> & Judges"));
        list.items[0] = QStringLiteral("<i>Genesis</i>");
        list.items[1] = QStringLiteral("Exodus"); // a topic's item, never translated
        list.instruction = QStringLiteral("<a href='x'>order</a>");
        auto board = loadedListBoard(list);
        QCOMPARE(board->lblTitle->Caption(), list.title);
        QCOMPARE(board->lblTitle->textFormat(), Qt::PlainText);
        QCOMPARE(board->lblInstruct->Caption(), list.instruction);
        // Learn puts the items on the slots and swaps the instruction for the reading-order hint;
        // the second click puts the list's own instruction back.
        board->cmdLearn_Click();
        QCOMPARE(board->cb[0]->text(), list.items[0]);
        QCOMPARE(board->cb[1]->text(), list.items[1]);
        QCOMPARE(board->lblInstruct->Caption(),
                 QStringLiteral("Order is Left to Right, Top to Bottom"));
        board->cmdLearn_Click();
        QCOMPARE(board->lblInstruct->Caption(), list.instruction);

        // 200 wide letters cannot fit: the label must stay inside the window, its caption must end
        // in an ellipsis character, and its accessible name must keep the full title.
        const OwnList longTitle = listOf(5, QString(200, QLatin1Char('W')));
        // Assigning the new board destroys the previous one.
        board = loadedListBoard(longTitle);
        const QRect area(QPoint(0, 0), board->client()->size());
        QVERIFY(area.contains(board->lblTitle->geometry()));
        QVERIFY(board->lblTitle->Caption().endsWith(QChar(0x2026)));
        QCOMPARE(board->lblTitle->accessibleName(), longTitle.title);
    }

    void aFreshBoardIsIdle()
    {
        auto board = makeBoard("OT People");
        verifyIdle(*board);
    }

    // Each topic key with the instruction Stop must put back: the Books topics share one wording,
    // and the others say Chronological Order with their own noun.
    void learnShowsTheAnswersAndStopClearsThem_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("restored");
        QTest::newRow("OT Books") << "OT Books"
                                  << "Select the Books in their Correct Order";
        QTest::newRow("NT Books") << "NT Books"
                                  << "Select the Books in their Correct Order";
        QTest::newRow("NT Events") << "NT Events"
                                   << "Select the Events in Chronological Order";
        QTest::newRow("Christ Life") << "Christ Life"
                                     << "Select the Events in Chronological Order";
        QTest::newRow("OT People") << "OT People"
                                   << "Select the People in Chronological Order";
        QTest::newRow("OT Events") << "OT Events"
                                   << "Select the Events in Chronological Order";
    }
    void learnShowsTheAnswersAndStopClearsThem()
    {
        QFETCH(QString, key);
        QFETCH(QString, restored);
        auto board = makeBoard(key);
        QVERIFY(!gLearning.has_value()); // unset at program start counts as false
        // A real mouse click must turn learning() on, put item i's name on slot i-1, disable Quiz
        // and Done and rename Learn to Stop.
        QTest::mouseClick(board->cmdLearn, Qt::LeftButton);
        QVERIFY(learning());
        for (int i = 1; i <= gItemCount; ++i)
            QCOMPARE(board->cb[i - 1]->text(), gItems(i).Name);
        QVERIFY(!board->cmdStart->isEnabled());
        QVERIFY(!board->cmdDone->isEnabled());
        QCOMPARE(board->cmdLearn->text(), QStringLiteral("Stop"));
        QCOMPARE(board->lblInstruct->Caption(),
                 QStringLiteral("Order is Left to Right, Top to Bottom"));
        // Slots stay enabled during Learn; slotClicksDuringLearnChangeNothing checks that clicking
        // one then changes nothing.
        QVERIFY(board->cb[0]->isEnabled());

        // A second click on the same button, now captioned Stop, ends Learn and must leave the
        // board as idle as a fresh one.
        QTest::mouseClick(board->cmdLearn, Qt::LeftButton);
        QVERIFY(!learning());
        QCOMPARE(board->lblInstruct->Caption(), restored);
        verifyIdle(*board);
    }

    // Item 1 goes to slot 0 and item 6 to slot 5, the first slot of row two on the five-column OT
    // board, so names run along a row before going down.
    void learnReadsLeftToRightTopToBottom()
    {
        auto board = makeBoard("OT Books");
        board->cmdLearn_Click();
        QCOMPARE(board->cb[0]->text(), QStringLiteral("Genesis"));
        QCOMPARE(board->cb[5]->text(), QStringLiteral("Joshua"));
        QCOMPARE(board->cb[38]->text(), QStringLiteral("Malachi"));
    }

    // gTries staying 0, slot 3 keeping its Learn text and the wrong face staying hidden show that
    // a click during Learn is neither counted nor answered.
    void slotClicksDuringLearnChangeNothing()
    {
        auto board = makeBoard("NT Books");
        board->cmdLearn_Click();
        QTest::mouseClick(board->cb[3], Qt::LeftButton);
        QCOMPARE(int(gTries), 0);
        QCOMPARE(board->cb[3]->text(), QStringLiteral("John"));
        QVERIFY(board->picWrong->isHidden());
    }

    // Closes a shared board while Learn is on, then opens it again: the close must end Learn and
    // any quiz, and the next board must start idle yet still load its topic, so Learn shows Adam
    // first for OT People.
    void closingDuringLearnGivesAnIdleBoardNextTime()
    {
        QWidget owner;
        owner.show();
        gTopic = QStringLiteral("OT People");
        // The callback given to onModal acts on the frmNT that the following showModalWindow
        // opens; the checks after that call run once the callback has closed the board.
        onModal<frmNT>([](frmNT *board) {
            board->cmdLearn_Click();
            board->close(); // the close box
        });
        Form::showModalWindow<frmNT>(&owner);
        QVERIFY(!learning());
        QVERIFY(!gQuizActive);

        bool idle = false;
        QString firstAfterLearn;
        onModal<frmNT>([&](frmNT *board) {
            verifyIdle(*board);
            // A failed QVERIFY in verifyIdle only leaves this lambda, so the verdict is carried
            // out in idle and checked after the window closes.
            idle = !QTest::currentTestFailed();
            board->cmdLearn_Click();
            firstAfterLearn = board->cb[0]->text();
            board->close();
        });
        Form::showModalWindow<frmNT>(&owner);
        QVERIFY(idle);
        QCOMPARE(firstAfterLearn, QStringLiteral("Adam"));
    }

    // Done must close the board, leave the quiz inactive and leave gLearning holding an explicit
    // false, unlike the unset value it has at program start.
    void exitUnloadsTheBoard()
    {
        QWidget owner;
        owner.show();
        gTopic = QStringLiteral("NT Events");
        bool modalOverOwner = false;
        onModal<frmNT>([&](frmNT *board) {
            // Read while the board is still open, inside the callback.
            modalOverOwner =
                board->parentWidget() == &owner && board->windowModality() == Qt::ApplicationModal;
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        Form::showModalWindow<frmNT>(&owner);
        QVERIFY(modalOverOwner);
        QVERIFY(!gQuizActive);
        QVERIFY(gLearning.has_value() && !*gLearning);
    }
};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
