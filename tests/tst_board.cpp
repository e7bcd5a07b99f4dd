#include "kit/Label.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "tests/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Game;

namespace {

std::unique_ptr<Board> makeBoard(const QString &key)
{
    return loadedBoard(key);
}

QRect twipsRect(int l, int t, int w, int h)
{
    return Units::toPixels(QRect(l, t, w, h));
}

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

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }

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

    void controlsSitWhereTheLayoutSays()
    {
        auto ot = makeBoard("OT Books");
        QCOMPARE(ot->clientSizeTwips(), QSize(8220, 5724));
        QCOMPARE(ot->cmdStart->geometry(), twipsRect(3672, 5052, 792, 372));
        QCOMPARE(ot->lblNum->geometry(), twipsRect(5652, 5052, 2292, 252));
        QCOMPARE(ot->picRight->geometry(), twipsRect(6972, 4452, 492, 492));
        QCOMPARE(ot->picWrong->geometry(), ot->picRight->geometry());
        auto nt = makeBoard("NT Books");
        QCOMPARE(nt->clientSizeTwips(), QSize(7692, 6060));
        QCOMPARE(nt->cmdDone->geometry(), twipsRect(4368, 5352, 792, 372));
        QCOMPARE(nt->lblPcent->geometry(), twipsRect(6048, 5592, 852, 252));
        QCOMPARE(nt->lblTitle->Left(), 1680);
        QCOMPARE(nt->lblTitle->Top(), 108);
        QCOMPARE(nt->lblTitle->ForeColor(), Units::Blue);
        QCOMPARE(nt->lblInstruct->ForeColor(), Units::Red);
        QVERIFY(nt->lblTitle->font().bold());
        QCOMPARE(nt->lblTitle->font().pointSizeF(), 16.2);
        QCOMPARE(nt->Timer1->Interval(), 500);
    }

    void aFreshBoardIsIdle()
    {
        auto board = makeBoard("OT People");
        verifyIdle(*board);
    }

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
        QTest::mouseClick(board->cmdLearn, Qt::LeftButton);
        QVERIFY(learning());
        for (int i = 1; i <= gItemCount; ++i)
            QCOMPARE(board->cb[i - 1]->text(), gItems(i).Name);
        QVERIFY(!board->cmdStart->isEnabled());
        QVERIFY(!board->cmdDone->isEnabled());
        QCOMPARE(board->cmdLearn->text(), QStringLiteral("Stop"));
        QCOMPARE(board->lblInstruct->Caption(),
                 QStringLiteral("Order is Left to Right, Top to Bottom"));
        QVERIFY(board->cb[0]->isEnabled());

        QTest::mouseClick(board->cmdLearn, Qt::LeftButton);
        QVERIFY(!learning());
        QCOMPARE(board->lblInstruct->Caption(), restored);
        verifyIdle(*board);
    }

    void learnReadsLeftToRightTopToBottom()
    {
        auto board = makeBoard("OT Books");
        board->cmdLearn_Click();
        QCOMPARE(board->cb[0]->text(), QStringLiteral("Genesis"));
        QCOMPARE(board->cb[5]->text(), QStringLiteral("Joshua"));
        QCOMPARE(board->cb[38]->text(), QStringLiteral("Malachi"));
    }

    void slotClicksDuringLearnChangeNothing()
    {
        auto board = makeBoard("NT Books");
        board->cmdLearn_Click();
        QTest::mouseClick(board->cb[3], Qt::LeftButton);
        QCOMPARE(int(gTries), 0);
        QCOMPARE(board->cb[3]->text(), QStringLiteral("John"));
        QVERIFY(board->picWrong->isHidden());
    }

    void closingDuringLearnGivesAnIdleBoardNextTime()
    {
        QWidget owner;
        owner.show();
        gTopic = QStringLiteral("OT People");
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
            idle = !QTest::currentTestFailed();
            board->cmdLearn_Click();
            firstAfterLearn = board->cb[0]->text();
            board->close();
        });
        Form::showModalWindow<frmNT>(&owner);
        QVERIFY(idle);
        QCOMPARE(firstAfterLearn, QStringLiteral("Adam"));
    }

    void exitUnloadsTheBoard()
    {
        QWidget owner;
        owner.show();
        gTopic = QStringLiteral("NT Events");
        bool modalOverOwner = false;
        onModal<frmNT>([&](frmNT *board) {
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
