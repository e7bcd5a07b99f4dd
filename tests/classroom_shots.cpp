// Drives the classroom screen on an X server and takes screenshots of the whole screen at the
// moments worth looking at: the Classroom menu, a board in Learn, the same in a quiz, the question
// Esc asks in a quiz, the results window over it, an untimed round's results, and a list's board of
// 46 items. Not a test: run it under Xvfb at the size to look at, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" build/tests/quorvane_classroom_shots /tmp/shots
// QUORVANE_LANGUAGE=de (or es, pt_BR, fr) takes them in that language.
#include "app/Language.h"
#include "app/frmMain.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "lists/ListStore.h"
#include "play/Play.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/frmListBoard.h"
#include "results/frmScore.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace Game;

namespace {

QString folder;

void shoot(const QString &name)
{
    QTest::qWait(600);
    // The whole screen, as `import -window root` takes it, where ImageMagick is at hand.
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), file}) != 0)
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

// Plays the open board's quiz to its end, the results window shot once its lines are in.
void finish(Board *board, TestEnvironment &env, const QString &results)
{
    onModal<frmScore>([results](frmScore *window) {
        QTRY_VERIFY_WITH_TIMEOUT(!window->ScrollTimer->Enabled(), 30000);
        shoot(results);
        window->cmdOK_Click();
    });
    while (gQuizActive) {
        env.clock += 1.0;
        board->Timer1_Timer();
        board->cb_Click(gItems(gRight + 1).Slot - 1);
    }
}

// Esc on the classroom screen.
void leave(QWidget *board)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(board, &press);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    TestEnvironment env;
    env.reset();
    services().sleep = [](int milliseconds) { QThread::msleep(ulong(milliseconds)); };
    const QString language = qEnvironmentVariable("QUORVANE_LANGUAGE");
    if (!language.isEmpty())
        Language::install(language);
    gSoundOn = false;
    gTimerOn = gScoreOn = true;

    auto *main = new frmMain;
    main->Show();
    QTest::qWait(300);
    // The Classroom menu open at the end of the main window's menu bar.
    QTimer::singleShot(300, main, [main] {
        shoot(QStringLiteral("classroom-menu"));
        main->mnuClassroom->close();
    });
    main->cmdClassroomMenu->showMenu();
    main->mnuClassroomScreen->trigger();

    onModal<frmOT>([&](frmOT *board) {
        board->cmdLearn_Click();
        shoot(QStringLiteral("classroom-learn"));
        board->cmdLearn_Click();
        board->cmdStart_Click();
        for (int i = 0; i < 5; ++i) {
            env.clock += 2.0;
            board->Timer1_Timer();
            board->cb_Click(gItems(gRight + 1).Slot - 1);
        }
        board->cb_Click(gItems(gRight + 2).Slot - 1);
        env.clock += 2.0;
        board->Timer1_Timer();
        shoot(QStringLiteral("classroom-quiz"));
        onModal<QMessageBox>([](QMessageBox *box) {
            shoot(QStringLiteral("classroom-question"));
            for (QAbstractButton *b : box->buttons()) {
                if (box->buttonRole(b) == QMessageBox::NoRole)
                    b->click();
            }
        });
        leave(board);
        finish(board, env, QStringLiteral("classroom-results"));
        leave(board);
    });
    main->cmdOTBooks_Click();

    main->mnuUntimed->trigger();
    onModal<frmNT>([&](frmNT *board) {
        board->cmdStart_Click();
        board->cb_Click(gItems(2).Slot - 1);
        board->cb_Click(gItems(1).Slot - 1);
        shoot(QStringLiteral("classroom-untimed"));
        finish(board, env, QStringLiteral("classroom-untimed-results"));
        leave(board);
    });
    main->cmdNTBooks_Click();
    main->mnuUntimed->trigger();

    // The largest sample list, 46 books, in Learn.
    QList<OwnList> samples = ListStore::samples();
    std::sort(samples.begin(), samples.end(),
              [](const OwnList &a, const OwnList &b) { return a.items.size() > b.items.size(); });
    onModal<frmListBoard>([&](frmListBoard *board) {
        board->cmdLearn_Click();
        shoot(QStringLiteral("classroom-list"));
        board->cmdLearn_Click();
        leave(board);
    });
    Play::list(main, samples.first());

    main->cmdQuit_Click();
    return 0;
}
