// Drives the real windows on an X server and takes screenshots of the screen at the moments
// worth looking at: the main window, a board in the middle of a quiz, the results window after
// a new best, Support and About. Not a test: run it under Xvfb, with a window manager to see the
// title bars, e.g.
//   tools/ci/with-openbox.sh build/tests/quorvane_shots /tmp/shots
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSupport.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Game;

namespace {

QString folder;

void shoot(const QString &name)
{
    QTest::qWait(400);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(folder).filePath(name + QStringLiteral(".png"))});
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    TestEnvironment env;
    services().sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    services().playSoundAsync = [](const QString &) {};

    auto *main = new frmMain;
    main->Show();
    shoot(QStringLiteral("main"));
    onModal<frmNT>([&](frmNT *board) {
        board->cmdStart_Click();
        for (int i = 0; i < 9; ++i)
            board->cb_Click(gItems(gRight + 1).Slot - 1);
        board->cb_Click(gItems(gRight + 2).Slot - 1); // a wrong one
        env.clock += 23.4;
        board->Timer1_Timer();
        shoot(QStringLiteral("board-quiz"));
        onModal<frmScore>([&](frmScore *results) {
            QTest::qWait(200);
            shoot(QStringLiteral("results-burst"));
            QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 20000);
            shoot(QStringLiteral("results"));
            results->cmdOK_Click();
        });
        while (gQuizActive) {
            env.clock += 1.0;
            board->Timer1_Timer();
            board->cb_Click(gItems(gRight + 1).Slot - 1);
        }
        board->cmdDone_Click();
    });
    main->cmdChrist_Click();

    // The results window when another copy holds the store and the new best cannot be saved.
    const int lock = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::flock(lock, LOCK_EX);
    setSettingsLockWait(std::chrono::milliseconds(20));
    gScore += 1000;
    onModal<frmScore>([&](frmScore *results) {
        QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 20000);
        shoot(QStringLiteral("results-not-saved"));
        results->cmdOK_Click();
    });
    Form::showModalWindow<frmScore>(main);
    ::close(lock);
    onModal<frmSupport>([](frmSupport *support) {
        shoot(QStringLiteral("support"));
        support->cmdOK_Click();
    });
    main->mnuSupport_Click();
    onModal<frmAbout>([](frmAbout *about) {
        shoot(QStringLiteral("about"));
        about->cmdOK_Click();
    });
    main->mnu_About_Click();
    main->cmdQuit_Click();
    return 0;
}
