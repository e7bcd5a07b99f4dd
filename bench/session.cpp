// A whole session of the program, as a person has it, for the peak-memory figure: the splash,
// the main window, the Old Testament books board, Quiz, every slot clicked in the right order,
// the results window with its applause, burst and slides, OK, Exit, Exit. The windows and the
// services are the real ones; only the clicks come from here, through the buttons' signals.
//
// Start it from the build folder, as the program is started, with a private XDG_CONFIG_HOME.
#include "app/Application.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "bench/Smaps.h"
#include "kit/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// A person takes this long between two clicks at the least; it also lets each click's
// repainting reach the screen, as it would.
constexpr int ClickGapMs = 15;
constexpr int PollMs = 10;
constexpr int GiveUpMs = 60000;

template <class W> W *visibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Runs `action` once `ready` gives a window. Each wait has a timer of its own: a timer whose
// handler is still running (waiting in a modal window's loop) is not fired again by Qt.
template <class W> void when(std::function<bool(W *)> ready, std::function<void(W *)> action)
{
    auto *poll = new QTimer(qApp);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, ready, action] {
        W *window = visibleWindow<W>();
        if (window && ready(window)) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            action(window);
        } else if (clock->elapsed() > GiveUpMs) {
            std::fprintf(stderr, "bench_session: gave up waiting for %s\n",
                         W::staticMetaObject.className());
            QCoreApplication::exit(1);
        }
    });
    poll->start(PollMs);
}

template <class W> bool any(W *)
{
    return true;
}

// One right click every gap until the board's quiz is over; the last one opens the results
// window, whose loop keeps the next tick coming, and that tick finds the quiz ended.
void clickNextRight(QPointer<Board> board)
{
    if (!board || !Game::gQuizActive)
        return;
    QTimer::singleShot(ClickGapMs, [board] { clickNextRight(board); });
    const int slot = Game::gItems(Game::gRight + 1).Slot;
    board->cb[slot - 1]->click();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!Application::displayAvailable())
        return 1;
    QApplication app(argc, argv);
    Application::setUp();
    QElapsedTimer session;
    session.start();

    when<frmScore>([](frmScore *results) { return !results->ScrollTimer->Enabled(); },
                   [](frmScore *results) {
                       QTimer::singleShot(0, [] {
                           if (auto *board = visibleWindow<frmOT>())
                               board->cmdDone->click();
                       });
                       results->cmdOK->click();
                   });
    when<frmOT>(any<frmOT>, [](frmOT *board) {
        board->cmdStart->click();
        clickNextRight(board);
    });
    when<frmMain>(any<frmMain>, [](frmMain *main) {
        QPointer<frmMain> guard(main);
        main->cmdOTBooks->click();
        if (guard)
            guard->cmdQuit->click();
    });

    auto *splash = new frmSplash;
    splash->SetupSplashType();
    splash->Show();
    const int code = QApplication::exec();
    copySmapsIfAsked();
    std::fprintf(stderr, "bench_session: %d right in %d tries, %.0f ms\n", int(Game::gRight),
                 int(Game::gTries), double(session.elapsed()));
    return code != 0 ? code : (Game::gRight == Game::gItemCount ? 0 : 1);
}
