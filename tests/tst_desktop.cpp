// The program on a real desktop: an X server managed by openbox, as tools/ci/with-openbox.sh
// starts one. What the window manager does with the windows is read back from the X server,
// and the keyboard is the X server's own (XTest), so the suite sees what a user sees: which
// window is active, which boxes its title bar offers, whether it has a taskbar entry, where its
// frame stands. It skips itself where no window manager runs.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "progress/frmProgress.h"
#include "app/frmSplash.h"
#include "app/frmSupport.h"
#include "history/History.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace Game;

namespace {

// A connection of the suite's own to the X server: it reads what the window manager wrote and
// types as the keyboard does.
class XServer
{
public:
    XServer() : m_dpy(XOpenDisplay(nullptr)) {}
    ~XServer()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool open() const { return m_dpy != nullptr; }

    bool managed()
    {
        return !longs(DefaultRootWindow(m_dpy), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty();
    }

    QList<long> longs(Window w, const char *property, Atom type)
    {
        QList<long> values;
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_dpy, w, atom(property), 0, 1024, False, type, &actual, &format,
                               &count, &after, &data) == Success &&
            format == 32) {
            const auto *v = reinterpret_cast<const long *>(data);
            values = QList<long>(v, v + count);
        }
        if (data)
            XFree(data);
        return values;
    }

    QStringList atomNames(Window w, const char *property)
    {
        QStringList names;
        for (long a : longs(w, property, XA_ATOM)) {
            char *name = XGetAtomName(m_dpy, Atom(a));
            names << QString::fromLatin1(name);
            XFree(name);
        }
        return names;
    }

    Window activeWindow()
    {
        const QList<long> active = longs(DefaultRootWindow(m_dpy), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return active.isEmpty() ? None : Window(active.first());
    }

    QList<Window> clients()
    {
        QList<Window> list;
        for (long w : longs(DefaultRootWindow(m_dpy), "_NET_CLIENT_LIST", XA_WINDOW))
            list << Window(w);
        return list;
    }

    // Left, top, right, bottom, as the window manager framed the window.
    QMargins frameExtents(Window w)
    {
        const QList<long> e = longs(w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        return e.size() == 4 ? QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])) : QMargins();
    }

    // The window's frame on the root window, in pixels.
    QRect frameRect(Window w)
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_dpy, w, &attributes);
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(m_dpy, w, DefaultRootWindow(m_dpy), 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height).marginsAdded(frameExtents(w));
    }

    QSize screenSize()
    {
        return {DisplayWidth(m_dpy, DefaultScreen(m_dpy)),
                DisplayHeight(m_dpy, DefaultScreen(m_dpy))};
    }

    // Asks the window manager to minimise the window, as its minimise box or a taskbar does.
    void minimise(Window w)
    {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = atom("WM_CHANGE_STATE");
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = IconicState;
        XSendEvent(m_dpy, DefaultRootWindow(m_dpy), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XSync(m_dpy, False);
    }

    // Moves the pointer to `at` (root coordinates) and clicks the left button there, as a hand
    // on the mouse does.
    void click(QPoint at)
    {
        XTestFakeMotionEvent(m_dpy, DefaultScreen(m_dpy), at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
        XSync(m_dpy, False);
    }

    // Asks the window manager to close the window, as its close box or Alt+F4 does.
    void closeByManager(Window w)
    {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = atom("_NET_CLOSE_WINDOW");
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = CurrentTime;
        ev.xclient.data.l[1] = 2; // from a pager or taskbar: the user's own request
        XSendEvent(m_dpy, DefaultRootWindow(m_dpy), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XSync(m_dpy, False);
    }

    // The window the manager was told this one belongs to.
    Window transientFor(Window w)
    {
        Window owner = None;
        return XGetTransientForHint(m_dpy, w, &owner) ? owner : Window(None);
    }

    bool viewable(Window w)
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(m_dpy, w, &attributes) && attributes.map_state == IsViewable;
    }

    // Presses and releases a key, with Shift held when asked, as the keyboard does.
    void type(KeySym key, bool shift = false)
    {
        const KeyCode shiftCode = XKeysymToKeycode(m_dpy, XK_Shift_L);
        const KeyCode code = XKeysymToKeycode(m_dpy, key);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shiftCode, False, CurrentTime);
        XSync(m_dpy, False);
    }

private:
    Atom atom(const char *name) { return XInternAtom(m_dpy, name, False); }

    Display *m_dpy;
};

Window idOf(const QWidget *w)
{
    return Window(w->winId());
}

// Counts every mouse button event the program receives.
class MouseWatch : public QObject
{
public:
    int buttons = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::Wheel:
            ++buttons;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

frmMain *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<frmMain *>(w); main && main->isVisible())
            return main;
    }
    return nullptr;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
    TestEnvironment env;
    XServer x;
    QPointer<frmMain> main;

    // The window manager has framed and activated `window`, and the keyboard focus is on
    // `focus`.
    bool activeWithFocus(QWidget *window, QWidget *focus)
    {
        return window && x.activeWindow() == idOf(window) && window->isActiveWindow() &&
               QApplication::focusWidget() == focus;
    }

    bool isActive(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        return window && x.activeWindow() == idOf(window) && window->isActiveWindow() && focus &&
               focus->window() == window;
    }

    // Walks the focus with `key` until it reaches `target`; false when it never does.
    bool focusOn(QWidget *target, KeySym key, bool shift = false)
    {
        for (int presses = 0; presses < 60; ++presses) {
            if (QApplication::focusWidget() == target)
                return true;
            QWidget *before = QApplication::focusWidget();
            x.type(key, shift);
            if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, 2000))
                return false;
        }
        return QApplication::focusWidget() == target;
    }

    // The checks every window of the program passes on the desktop: the title bar offers no
    // minimise and no maximise box, only a close box; the taskbar lists it or not, as its layout
    // says; its frame stands where the centring rule puts a window of its outer size.
    void checkOnTheDesktop(Form *window, bool inTaskbar)
    {
        const Window id = idOf(window);
        QTRY_VERIFY_WITH_TIMEOUT(x.clients().contains(id), 5000);

        const QList<long> motif = x.longs(id, "_MOTIF_WM_HINTS", AnyPropertyType);
        QVERIFY2(motif.size() >= 3, "no _MOTIF_WM_HINTS");
        constexpr long Functions = 1, Decorations = 2;
        constexpr long FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32;
        constexpr long DecorMinimize = 32, DecorMaximize = 64;
        QVERIFY(motif[0] & Functions);
        QVERIFY(!(motif[1] & (FuncMinimize | FuncMaximize)) && (motif[1] & FuncClose));
        if (motif[0] & Decorations)
            QVERIFY(!(motif[2] & (DecorMinimize | DecorMaximize)));
        const QStringList actions = x.atomNames(id, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")),
                 qPrintable(actions.join(' ')));
        for (const char *offered : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                    "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!actions.contains(QLatin1String(offered)), qPrintable(actions.join(' ')));
        // A window the taskbar lists keeps the manager's own choice there (openbox offers minimise
        // on it), since what would take the box away would take the entry too; minimised, it
        // comes straight back (minimisingComesBack).
        if (!inTaskbar)
            QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")),
                     qPrintable(actions.join(' ')));
        const QStringList state = x.atomNames(id, "_NET_WM_STATE");
        QCOMPARE(!state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), inTaskbar);

        // The frame as the window manager drew it, against the rule for its outer size.
        const QMargins extents = x.frameExtents(id);
        QVERIFY2(extents.top() > extents.bottom(), "the window has no title bar");
        const QRect frame = x.frameRect(id);
        const QSize screen = x.screenSize();
        const QPoint at = Units::centredPosition(
            QSize(Units::toTwips(screen.width()), Units::toTwips(screen.height())),
            QSize(Units::toTwips(frame.width()), Units::toTwips(frame.height())));
        const QPoint rule(Units::toPixels(at.x()), Units::toPixels(at.y()));
        QVERIFY2(qAbs(frame.x() - rule.x()) <= 1 && qAbs(frame.y() - rule.y()) <= 1,
                 qPrintable(QStringLiteral("frame at %1,%2 (%3 x %4), the rule says %5,%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(rule.x())
                                .arg(rule.y())));
        QCOMPARE(window->Width(), Units::toTwips(frame.width()));
        QCOMPARE(window->Height(), Units::toTwips(frame.height()));
    }

    QPoint centreOf(const QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); }

    // Closes `window` as a user would: a click on `button`, the keyboard (`key` on `button`),
    // or the window manager's close, as its close box and Alt+F4 ask.
    void closeAs(const QString &how, QWidget *window, QPushButton *button, KeySym key = XK_Return)
    {
        if (how == QLatin1String("mouse")) {
            x.click(centreOf(button));
        } else if (how == QLatin1String("keyboard")) {
            QVERIFY(focusOn(button, XK_Tab));
            x.type(key);
        } else {
            x.closeByManager(idOf(window));
        }
    }

    // A dialog, message or file window opened from `owner`: the window manager knows it as
    // `owner`'s, it has no taskbar entry, its title bar offers a close box alone, and its frame
    // stands over the middle of `owner`'s.
    void checkOwnedBy(QWidget *dialog, QWidget *owner)
    {
        const Window id = idOf(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(x.clients().contains(id) && x.viewable(id), 5000);
        QCOMPARE(x.transientFor(id), idOf(owner));
        QVERIFY(x.atomNames(id, "_NET_WM_STATE")
                    .contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        const QStringList actions = x.atomNames(id, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")),
                 qPrintable(actions.join(' ')));
        for (const char *offered : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                    "_NET_WM_ACTION_MAXIMIZE_VERT"})
            QVERIFY2(!actions.contains(QLatin1String(offered)), qPrintable(actions.join(' ')));
        const QMargins extents = x.frameExtents(id);
        QVERIFY2(extents.top() > extents.bottom(), "the window has no title bar");
        const QRect frame = x.frameRect(id);
        const QRect over = x.frameRect(idOf(owner));
        const QPoint middle(over.x() + (over.width() - frame.width()) / 2,
                            over.y() + (over.height() - frame.height()) / 2);
        QVERIFY2(qAbs(frame.x() - middle.x()) <= 1 && qAbs(frame.y() - middle.y()) <= 1,
                 qPrintable(QStringLiteral("frame at %1,%2, the middle of its owner at %3,%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(middle.x())
                                .arg(middle.y())));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x.open() || !x.managed())
            QSKIP("needs an X server with a window manager: run under tools/ci/with-openbox.sh");
    }

    void init()
    {
        env.reset();
        services().sleep = [](int) {};
    }

    // As the program starts: the splash, and after its second the main window, active with the
    // keyboard on "New Testament Books" without a click.
    void theMainWindowIsActiveAfterTheSplash()
    {
        auto *splash = new frmSplash;
        splash->SetupSplashType();
        splash->Show();
        QTRY_VERIFY_WITH_TIMEOUT((main = mainWindow()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, main->cmdNTBooks), 5000);
        checkOnTheDesktop(main, false);
    }

    void eachWindowOnTheDesktop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("inTaskbar");
        QTest::newRow("Old Testament board") << "frmOT" << false;
        QTest::newRow("shared board") << "frmNT" << false;
        QTest::newRow("Support") << "frmSupport" << true;
        QTest::newRow("About") << "frmAbout" << false;
    }
    // Each window opens active and checked on the desktop, and gives the keyboard back to the
    // main window, with the focus where it was, when it closes.
    void eachWindowOnTheDesktop()
    {
        QFETCH(QString, window);
        QFETCH(bool, inTaskbar);
        QVERIFY(main);
        QTRY_VERIFY_WITH_TIMEOUT(x.activeWindow() == idOf(main), 5000);
        // The focus starts somewhere other than on the first button, to see it come back there.
        QVERIFY(focusOn(main->cmdOTEvents, XK_Tab));
        bool checked = false;
        const auto check = [&](Form *opened) {
            const auto closeAnyway = qScopeGuard([opened] { opened->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(isActive(opened), 5000);
            checkOnTheDesktop(opened, inTaskbar);
            // Closed as a user closes it: Exit on a board, Esc on About, Enter on Support's OK.
            if (auto *board = qobject_cast<Board *>(opened)) {
                QVERIFY(focusOn(board->cmdDone, XK_Tab));
                x.type(XK_Return);
            } else {
                x.type(qobject_cast<frmAbout *>(opened) ? XK_Escape : XK_Return);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!opened->isVisible(), 5000);
            checked = true;
        };
        if (window == QLatin1String("frmOT")) {
            onModal<frmOT>(check);
            main->cmdOTBooks_Click();
        } else if (window == QLatin1String("frmNT")) {
            onModal<frmNT>(check);
            main->cmdOTEvents_Click();
        } else if (window == QLatin1String("frmSupport")) {
            onModal<frmSupport>(check);
            main->mnuSupport->trigger();
        } else {
            onModal<frmAbout>(check);
            main->mnu_About->trigger();
        }
        QVERIFY(checked);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, main->cmdOTEvents), 5000);
        if (inTaskbar)
            QTRY_VERIFY_WITH_TIMEOUT(x.clients().size() == 1, 5000);
    }

    void minimisingComesBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "frmMain";
        QTest::newRow("board") << "frmNT";
        QTest::newRow("Support") << "frmSupport";
    }
    // No window has a minimise box; where the window manager minimises one all the same, it comes
    // straight back, since a minimised window without a taskbar entry could not be found again
    // and a modal one would leave the window below locked.
    void minimisingComesBack()
    {
        QFETCH(QString, window);
        QVERIFY(main);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), 5000);
        QPointer<QWidget> focus = QApplication::focusWidget();
        const auto minimiseAndSeeItBack = [this](QWidget *shown, QWidget *focus) {
            if (!x.atomNames(idOf(shown), "_NET_WM_ALLOWED_ACTIONS")
                     .contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")))
                QSKIP("the window manager offers no way to minimise this window");
            QSignalSpy states(shown->windowHandle(), &QWindow::windowStateChanged);
            x.minimise(idOf(shown));
            QTRY_VERIFY_WITH_TIMEOUT(
                std::any_of(states.cbegin(), states.cend(),
                            [](const QList<QVariant> &change) {
                                return change.first().value<Qt::WindowState>() ==
                                       Qt::WindowMinimized;
                            }),
                5000);
            QTRY_VERIFY_WITH_TIMEOUT(x.viewable(idOf(shown)) && isActive(shown) &&
                                         QApplication::focusWidget() == focus,
                                     5000);
        };
        if (window == QLatin1String("frmMain")) {
            minimiseAndSeeItBack(main, focus);
            return;
        }
        bool checked = false;
        const auto minimiseThenClose = [&](Form *opened) {
            const auto closeAnyway = qScopeGuard([opened] { opened->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(isActive(opened), 5000);
            checked = true;
            minimiseAndSeeItBack(opened, QApplication::focusWidget());
        };
        if (window == QLatin1String("frmNT")) {
            onModal<frmNT>(minimiseThenClose);
            main->cmdNTEvents_Click();
        } else {
            onModal<frmSupport>(minimiseThenClose);
            main->mnuSupport->trigger();
        }
        QVERIFY(checked);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, focus), 5000);
    }

    // The results window over a board: on the desktop like the others, its lines moved off by
    // its outer size, and the board active again when it closes.
    void theResultsWindowOnTheDesktop()
    {
        QVERIFY(main);
        bool checked = false;
        onModal<frmNT>([&](frmNT *board) {
            const auto closeAnyway = qScopeGuard([board] { board->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(x.activeWindow() == idOf(board), 5000);
            board->cmdLearn->setFocus();
            onModal<frmScore>([&](frmScore *results) {
                const auto closeAnyway = qScopeGuard([results] { results->Unload(); });
                // Before the first slide: the lines stand off by the outer size.
                QVERIFY(results->ScrollTimer->Enabled());
                const QRect frame = x.frameRect(idOf(results));
                const int width = Units::toTwips(frame.width());
                const int height = Units::toTwips(frame.height());
                QCOMPARE(results->lblAccuracy->Left(), -width);
                QCOMPARE(results->lblTime->Left(), width);
                QCOMPARE(results->lblScore->Top(), height);
                QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(results, results->cmdOK), 5000);
                checkOnTheDesktop(results, false);
                x.type(XK_Return);
                QTRY_VERIFY_WITH_TIMEOUT(!results->isVisible(), 5000);
                checked = true;
            });
            gAccuracy = 90;
            gSeconds = 64;
            gScore = 682;
            Form::showModalWindow<frmScore>(board, Game::finishedRound(), Game::KeepRoundBest());
            QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(board, board->cmdLearn), 5000);
            QVERIFY(focusOn(board->cmdDone, XK_Tab));
            x.type(XK_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), 5000);
        });
        main->cmdNTBooks_Click();
        QVERIFY(checked);
        QTRY_VERIFY_WITH_TIMEOUT(x.activeWindow() == idOf(main), 5000);
    }

    void theBoardGivesBackTheKeyboardAfterAQuiz_data()
    {
        QTest::addColumn<QString>("resultsClosedBy");
        QTest::addColumn<QString>("boardClosedBy");
        for (const char *results : {"mouse", "keyboard", "manager"}) {
            for (const char *board : {"mouse", "keyboard", "manager"}) {
                QTest::addRow("results by %s, board by %s", results, board)
                    << QString::fromLatin1(results) << QString::fromLatin1(board);
            }
        }
    }
    // A whole quiz by the mouse, the results window closed and then the board, each by the mouse,
    // the keyboard or the window manager: each time the window below is active again at once,
    // with the keyboard where it was, with no click needed to wake it.
    void theBoardGivesBackTheKeyboardAfterAQuiz()
    {
        QFETCH(QString, resultsClosedBy);
        QFETCH(QString, boardClosedBy);
        QVERIFY(main);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), 5000);
        bool boardDone = false;
        onModal<frmNT>([&](frmNT *board) {
            const auto closeAnyway = qScopeGuard([board] { board->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(isActive(board), 5000);
            x.click(centreOf(board->cmdStart));
            QTRY_VERIFY_WITH_TIMEOUT(gQuizActive, 5000);
            bool resultsDone = false;
            onModal<frmScore>([&](frmScore *results) {
                const auto closeAnyway = qScopeGuard([results] { results->Unload(); });
                QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(results, results->cmdOK), 5000);
                QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 20000);
                closeAs(resultsClosedBy, results, results->cmdOK);
                QTRY_VERIFY_WITH_TIMEOUT(!results->isVisible(), 5000);
                resultsDone = true;
            });
            while (gQuizActive) {
                const qint16 right = gRight;
                x.click(centreOf(board->cb[gItems(gRight + 1).Slot - 1]));
                QTRY_VERIFY_WITH_TIMEOUT(gRight == right + 1 || !gQuizActive, 5000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(resultsDone, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(isActive(board), 5000);
            closeAs(boardClosedBy, board, board->cmdDone);
            QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), 5000);
            boardDone = true;
        });
        // The topic by the mouse too: the button clicked keeps the focus.
        x.click(centreOf(main->cmdNTEvents));
        QTRY_VERIFY_WITH_TIMEOUT(boardDone, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, main->cmdNTEvents), 5000);
        // The keyboard works without a click: Tab moves the focus on.
        QVERIFY(focusOn(main->cmdOTPeople, XK_Tab));
    }

    void theHelpMessageGivesBackTheKeyboard_data()
    {
        QTest::addColumn<QString>("closedBy");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << "keyboard" << int(XK_Return);
        QTest::newRow("Esc") << "keyboard" << int(XK_Escape);
        QTest::newRow("a click on OK") << "mouse" << 0;
        QTest::newRow("the window manager") << "manager" << 0;
    }
    // Help > Contents where the desktop has nothing to show the help with: the message that says
    // where the file is stands over the main window as one of its own, and once it is closed the
    // main window has the keyboard again, on the button that had it.
    void theHelpMessageGivesBackTheKeyboard()
    {
        QFETCH(QString, closedBy);
        QFETCH(int, key);
        QVERIFY(main);
        QTemporaryDir program;
        QTemporaryDir cache;
        QVERIFY(writeFile(program.filePath(QStringLiteral("Quorvane.hlp")), "<html></html>"));
        env.programFolder = program.path();
        env.desktopFails = true;
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        const auto restore = qScopeGuard([&] { qputenv("XDG_CACHE_HOME", cacheHome); });
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), 5000);
        QVERIFY(focusOn(main->cmdOTPeople, XK_Tab));

        main->mnuContents->trigger();
        QMessageBox *box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = main->findChild<QMessageBox *>()) && box->isVisible(),
                                 5000);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(box), 5000);
        checkOwnedBy(box, main);
        QPointer<QMessageBox> message(box);
        closeAs(closedBy, box, qobject_cast<QPushButton *>(box->button(QMessageBox::Ok)),
                KeySym(key));
        QTRY_VERIFY_WITH_TIMEOUT(!message || !message->isVisible(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, main->cmdOTPeople), 5000);
        QVERIFY(focusOn(main->cmdChrist, XK_Tab));
    }

    void theProgressWindowsDialogsAreItsOwn_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Forget confirmation") << "forget";
        QTest::newRow("Clear confirmation") << "clear";
        QTest::newRow("Save as CSV") << "csv";
        QTest::newRow("could not be saved") << "not saved";
    }
    // The confirmations, the file window and the messages of the Progress window: each is the
    // Progress window's, centred on it, off the taskbar, with a close box alone; and the
    // Progress window has the keyboard back, where it was, once it is answered.
    void theProgressWindowsDialogsAreItsOwn()
    {
        QFETCH(QString, dialog);
        QVERIFY(main);
        QVERIFY(WriteSetting(QStringLiteral("NT Books"), QStringLiteral("Points"),
                             QStringLiteral("500")));
        // One quiz in the history, so that it can be cleared and saved.
        History::QuizRecord quiz;
        quiz.topic = QStringLiteral("NT Books");
        quiz.ended = env.now;
        quiz.items = quiz.right = quiz.tries = 27;
        quiz.seconds = 50;
        quiz.score = 500;
        QVERIFY(History::record(quiz).ok());
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), 5000);
        QPointer<QWidget> mainFocus = QApplication::focusWidget();
        bool checked = false;
        onModal<frmProgress>([&](frmProgress *progress) {
            const auto closeAnyway = qScopeGuard([progress] { progress->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(isActive(progress), 5000);
            const QList<QTableWidgetItem *> topic = progress->tblTopics->findItems(
                QStringLiteral("New Testament Books"), Qt::MatchExactly);
            QCOMPARE(topic.size(), 1);
            progress->tblTopics->setCurrentCell(topic.first()->row(), 0);
            QPushButton *button = dialog == QLatin1String("forget")  ? progress->cmdForget
                                  : dialog == QLatin1String("clear") ? progress->cmdClear
                                                                     : progress->cmdCsv;
            QVERIFY(button->isEnabled());
            QVERIFY(focusOn(button, XK_Tab));
            const auto answer = [&](QWidget *opened) {
                const auto closeAnyway = qScopeGuard([opened] { opened->close(); });
                QTRY_VERIFY_WITH_TIMEOUT(isActive(opened), 5000);
                checkOwnedBy(opened, progress);
                x.type(XK_Escape);
                QTRY_VERIFY_WITH_TIMEOUT(!opened->isVisible(), 5000);
                checked = true;
            };
            if (dialog == QLatin1String("not saved")) {
                onModal<QFileDialog>([&](QFileDialog *files) {
                    onModal<QMessageBox>(answer);
                    // No file can be made there, whoever asks, and the folder holds no file whose
                    // reading could hold the file window up (as /proc's do).
                    files->selectFile(QStringLiteral("/sys/Quorvane history.csv"));
                    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                });
            } else if (dialog == QLatin1String("csv")) {
                onModal<QFileDialog>(answer);
            } else {
                onModal<QMessageBox>(answer);
            }
            x.type(XK_space);
            QTRY_VERIFY_WITH_TIMEOUT(checked, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(progress, button), 5000);
            QVERIFY(ReadSetting(QStringLiteral("NT Books"), QStringLiteral("Points"), {}) ==
                    QStringLiteral("500"));
            closeAs(QStringLiteral("manager"), progress, nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 5000);
        });
        main->mnuProgress->trigger();
        QVERIFY(checked);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, mainFocus), 5000);
    }

    // The message that Support opens when the desktop cannot open its link: Support's own, and
    // Support has the keyboard back on OK once it is closed.
    void theSupportMessageIsSupportsOwn()
    {
        QVERIFY(main);
        env.desktopFails = true;
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), 5000);
        bool checked = false;
        onModal<frmSupport>([&](frmSupport *support) {
            const auto closeAnyway = qScopeGuard([support] { support->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(support, support->cmdOK), 5000);
            x.click(centreOf(support->lblWeb));
            QMessageBox *box = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (box = support->findChild<QMessageBox *>()) && box->isVisible(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(isActive(box), 5000);
            checkOwnedBy(box, support);
            x.type(XK_Return);
            QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(support, support->cmdOK), 5000);
            checked = true;
            x.type(XK_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!support->isVisible(), 5000);
        });
        main->mnuSupport->trigger();
        QVERIFY(checked);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(main), 5000);
    }

    // From the first key to the last, with no mouse: a topic, Learn and Stop, a whole quiz by
    // arrows and Enter, OK on the results, Exit on the board and Exit on the main window.
    void aKeyboardOnlySession()
    {
        QVERIFY(main);
        MouseWatch mouse;
        qApp->installEventFilter(&mouse);
        const auto stopWatching = qScopeGuard([&] { qApp->removeEventFilter(&mouse); });
        QTRY_VERIFY_WITH_TIMEOUT(x.activeWindow() == idOf(main), 5000);
        QVERIFY(focusOn(main->cmdChrist, XK_Tab));

        bool boardDone = false;
        bool resultsDone = false;
        onModal<frmNT>([&](frmNT *board) {
            const auto closeAnyway = qScopeGuard([board] { board->Unload(); });
            QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(board, QApplication::focusWidget()), 5000);
            QCOMPARE(gTopic, QStringLiteral("Christ Life"));

            QVERIFY(focusOn(board->cmdLearn, XK_Tab, true));
            x.type(XK_Return);
            QTRY_COMPARE(board->cmdLearn->text(), QStringLiteral("Stop"));
            QCOMPARE(board->cb[gItems(1).Order - 1]->text(), gItems(1).Name);
            x.type(XK_KP_Enter);
            QTRY_COMPARE(board->cmdLearn->text(), QStringLiteral("Learn"));

            QVERIFY(focusOn(board->cmdStart, XK_Tab));
            x.type(XK_Return);
            QTRY_VERIFY(gQuizActive);

            onModal<frmScore>([&](frmScore *results) {
                const auto closeAnyway = qScopeGuard([results] { results->Unload(); });
                QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(results, results->cmdOK), 5000);
                QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 20000);
                x.type(XK_Return);
                QTRY_VERIFY_WITH_TIMEOUT(!results->isVisible(), 5000);
                resultsDone = true;
            });
            // Into the grid, then each item by the shorter way round in reading order.
            QVERIFY(focusOn(board->cb[0], XK_Tab));
            while (gQuizActive) {
                QPushButton *target = board->cb[gItems(gRight + 1).Slot - 1];
                const int at =
                    board->cb.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget()));
                QVERIFY(at >= 0);
                const bool forward = board->cb.indexOf(target) >= at;
                QVERIFY(focusOn(target, forward ? XK_Right : XK_Left));
                const qint16 right = gRight;
                x.type(XK_Return);
                QTRY_VERIFY_WITH_TIMEOUT(gRight == right + 1 || !gQuizActive, 5000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(resultsDone, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(board, board->cmdStart), 5000);
            QCOMPARE(gTries, gItemCount);

            QVERIFY(focusOn(board->cmdDone, XK_Tab));
            x.type(XK_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!board->isVisible(), 5000);
            boardDone = true;
        });
        x.type(XK_Return);
        QTRY_VERIFY_WITH_TIMEOUT(boardDone, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(activeWithFocus(main, main->cmdChrist), 5000);

        QVERIFY(focusOn(main->cmdQuit, XK_Tab));
        x.type(XK_KP_Enter);
        QTRY_VERIFY_WITH_TIMEOUT(main.isNull(), 5000);
        QCOMPARE(mouse.buttons, 0);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
