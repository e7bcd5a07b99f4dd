// The results window's effects and the quiz's shuffle, each timed against the least work that
// does the same thing, in the same process and run after run in turn, so the machine's mood
// weighs on both alike. Run it on an X server (QT_QPA_PLATFORM=xcb): the burst and the slide
// are about getting pixels on the screen.
//
//   bench_effects [RUNS]
//
// Prints one "NAME VALUE" line per sample; bench/run.sh takes the medians.
#include "effects/FXCode.h"
#include "effects/ScreenOverlay.h"
#include "effects/Scroll.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "platform/Services.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/Rules.h"
#include "results/frmScore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr int BurstSteps = 500;
constexpr int ShufflesPerSample = 2000;

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void report(const char *name, double value)
{
    std::printf("%s %.6f\n", name, value);
    std::fflush(stdout);
}

// Lets the server catch up with everything asked of it, so one measurement does not pay for
// the last one's leftovers.
void settle(int ms = 60)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool waitExposed(QWidget *w)
{
    QElapsedTimer t;
    t.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return w->windowHandle() && w->windowHandle()->isExposed();
}

// The window whose arrival the burst announces, placed as the results window places itself.
Form *resultsSizedForm()
{
    auto *form = new Form(nullptr, Form::Kind::Dialog);
    form->setClientSize(4488, 3192);
    form->Load();
    form->CentreOnScreen();
    return form;
}

// The kind of window the program's overlay is: frameless, on top, taking no input or focus,
// placed exactly, painting every pixel itself.
class OverlayWindow : public QWidget
{
public:
    explicit OverlayWindow(const QRect &area)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(area);
    }
};

// The least Qt allows for the same picture on the same kind of window: one painter kept open
// on the image, two fills per rectangle, a synchronous repaint of just that rectangle.
class BareOverlay : public OverlayWindow
{
public:
    explicit BareOverlay(const QRect &area)
        : OverlayWindow(area), m_image(area.size(), QImage::Format_RGB32)
    {
        m_image.fill(Qt::lightGray);
    }

    void draw(const std::vector<QRect> &rects, const QColor &fill)
    {
        QPainter p(&m_image);
        for (const QRect &r : rects) {
            p.fillRect(r, Qt::black);
            p.fillRect(r.adjusted(1, 1, -1, -1), fill);
            repaint(r);
        }
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), m_image, event->rect());
    }

private:
    QImage m_image;
};

// Below what Qt offers, for scale: the same window kind, but each rectangle is two fill requests
// that the X server carries out itself, flushed one rectangle at a time, with one round trip at
// the end; no pixels travel and nothing waits per rectangle.
class ServerFillOverlay : public OverlayWindow
{
public:
    explicit ServerFillOverlay(const QRect &area) : OverlayWindow(area) {}

    // False where there is no X11 display or no true-colour visual to compute pixels for.
    bool draw(const std::vector<QRect> &rects, const QColor &fill)
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        Display *dpy = x11 ? x11->display() : nullptr;
        if (!dpy)
            return false;
        const auto id = static_cast<Window>(winId());
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(dpy, id, &attributes) || !attributes.visual ||
            attributes.visual->c_class != TrueColor)
            return false;
        const Visual *visual = attributes.visual;
        const auto pixel = [visual](const QColor &c) {
            const auto channel = [](unsigned long mask, int value) {
                const int shift = __builtin_ctzl(mask);
                const unsigned long top = mask >> shift;
                return (static_cast<unsigned long>(value) * top / 255) << shift;
            };
            return channel(visual->red_mask, c.red()) | channel(visual->green_mask, c.green()) |
                   channel(visual->blue_mask, c.blue());
        };
        GC gc = XCreateGC(dpy, id, 0, nullptr);
        const unsigned long black = pixel(Qt::black);
        const unsigned long inside = pixel(fill);
        for (const QRect &r : rects) {
            XSetForeground(dpy, gc, black);
            XFillRectangle(dpy, id, gc, r.x(), r.y(), unsigned(r.width()), unsigned(r.height()));
            if (r.width() > 2 && r.height() > 2) {
                XSetForeground(dpy, gc, inside);
                XFillRectangle(dpy, id, gc, r.x() + 1, r.y() + 1, unsigned(r.width() - 2),
                               unsigned(r.height() - 2));
            }
            XFlush(dpy);
        }
        XSync(dpy, False);
        XFreeGC(dpy, gc);
        return true;
    }

protected:
    void paintEvent(QPaintEvent *) override {}
};

// The rectangles of a 500-step burst over `outer`, in the overlay's own pixels.
std::vector<QRect> burstRects(const QRect &outer)
{
    const int n = FXCode::explodeRectangleCount(BurstSteps);
    std::vector<QRect> rects;
    rects.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        rects.push_back(FXCode::explodeRect(i, n, outer).translated(-outer.topLeft()));
    return rects;
}

void burstSample(bool warmUp)
{
    const QColor blue = Units::fromVbColor(Units::Blue);
    // The program's burst, whole: grabbing the screen, showing the overlay, 5,000 rectangles.
    {
        QPointer<Form> form = resultsSizedForm();
        QElapsedTimer t;
        t.start();
        FXCode::ExplodeForm(*form, BurstSteps, Units::Blue);
        const double total = msSince(t);
        delete form.data();
        if (!warmUp)
            report("burst_program", total);
        settle();
    }
    // The program's overlay drawing the same rectangles, without the rest of the burst.
    {
        QPointer<Form> form = resultsSizedForm();
        const QRect outer = form->frameGeometry();
        const int n = FXCode::explodeRectangleCount(BurstSteps);
        auto *overlay = new ScreenOverlay(form, outer, services().grabScreen(outer), Qt::lightGray);
        if (overlay->present()) {
            QElapsedTimer t;
            t.start();
            for (int i = 1; i <= n; ++i)
                overlay->drawRectangle(FXCode::explodeRect(i, n, outer), blue);
            if (!warmUp)
                report("burst_program_loop", msSince(t));
        }
        delete form.data();
        settle();
    }
    // The bare overlay: created, shown, exposed, then the same rectangles.
    {
        QPointer<Form> form = resultsSizedForm();
        const QRect outer = form->frameGeometry();
        const std::vector<QRect> rects = burstRects(outer);
        QElapsedTimer t;
        t.start();
        auto *bare = new BareOverlay(outer);
        bare->show();
        waitExposed(bare);
        QElapsedTimer loop;
        loop.start();
        bare->draw(rects, blue);
        if (!warmUp) {
            report("burst_bare_loop", msSince(loop));
            report("burst_bare", msSince(t));
        }
        delete bare;
        delete form.data();
        settle();
    }
    // For scale: the X server filling the same rectangles itself.
    {
        QPointer<Form> form = resultsSizedForm();
        const QRect outer = form->frameGeometry();
        const std::vector<QRect> rects = burstRects(outer);
        auto *overlay = new ServerFillOverlay(outer);
        overlay->show();
        waitExposed(overlay);
        QElapsedTimer t;
        t.start();
        if (overlay->draw(rects, blue) && !warmUp)
            report("burst_server_loop", msSince(t));
        delete overlay;
        delete form.data();
        settle();
    }
    // The floor: the same fills into memory, nothing shown.
    {
        const QRect outer = QRect(QPoint(0, 0), Units::toPixels(QSize(4488, 3192)));
        const std::vector<QRect> rects = burstRects(outer);
        QImage image(outer.size(), QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        QElapsedTimer t;
        t.start();
        {
            QPainter p(&image);
            for (const QRect &r : rects) {
                p.fillRect(r, Qt::black);
                p.fillRect(r.adjusted(1, 1, -1, -1), blue);
            }
        }
        if (!warmUp)
            report("burst_memory", msSince(t));
    }
}

// The three slides of the results window, as its scroll timer runs them.
void slideResults(frmScore *results)
{
    Scroll::ScrollLabel(results->lblAccuracy, QStringLiteral("Your Accuracy was 100%"),
                        Units::Black, 924, Scroll::FromLeft, 30);
    Scroll::ScrollLabel(results->lblTime, QStringLiteral("Your Time was 64 seconds"), Units::Black,
                        1362, Scroll::FromRight, 30);
    Scroll::ScrollLabel(results->lblScore, QStringLiteral("Your Score was 682 points"), Units::Red,
                        1800, Scroll::FromBottom, 30);
}

// Time spent awake, and asleep in the 5 ms pauses, over a number of steps.
struct Pacing
{
    std::function<void(int)> sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    int steps = 0;
    double asleepMs = 0;
    void pause(int ms)
    {
        ++steps;
        QElapsedTimer nap;
        nap.start();
        sleep(ms);
        asleepMs += msSince(nap);
    }
};

// The least a slide could do per step, paced the same way: move a plain label by the same two
// pixels, sleep, let the event loop put it on the screen.
double bareSlideMs(QWidget *window, int steps, Pacing &pacing)
{
    auto *label = new QLabel(QStringLiteral(" Your Accuracy was 100% "), window);
    label->adjustSize();
    label->move(-label->width(), 62);
    label->show();
    settle(20);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < steps; ++i) {
        pacing.pause(5);
        label->move(label->x() + 2, label->y());
        QCoreApplication::processEvents();
    }
    const double total = msSince(t);
    delete label;
    return total;
}

void slideSample(frmScore *results, bool warmUp)
{
    Services &s = services();
    const auto realSleep = s.sleep;
    // The program's own sleep, timed; the bare slide sleeps as plain Qt does.
    Pacing program;
    program.sleep = realSleep;
    s.sleep = [&program](int ms) { program.pause(ms); };
    const auto realYield = s.yield;
    double yieldMs = 0;
    s.yield = [&yieldMs, realYield] {
        QElapsedTimer y;
        y.start();
        realYield();
        yieldMs += msSince(y);
    };
    QElapsedTimer t;
    t.start();
    slideResults(results);
    const double total = msSince(t);
    s.sleep = realSleep;
    s.yield = realYield;
    settle(20);

    Pacing bare;
    const double bareTotal = bareSlideMs(results->client(), program.steps, bare);
    settle(20);
    if (!warmUp) {
        const double steps = program.steps;
        report("slide_steps", steps);
        report("slide_step_beyond_ms", (total - 5.0 * steps) / steps);
        report("slide_step_awake_ms", (total - program.asleepMs) / steps);
        report("slide_step_yield_ms", yieldMs / steps);
        report("slide_sleep_overshoot_ms", (program.asleepMs - 5.0 * steps) / steps);
        report("slide_bare_step_beyond_ms", (bareTotal - 5.0 * steps) / steps);
        report("slide_bare_step_awake_ms", (bareTotal - bare.asleepMs) / steps);
    }
}

double expectedDraws(int n)
{
    double h = 0;
    for (int k = 1; k <= n; ++k)
        h += 1.0 / k;
    return n * h;
}

void shuffleSample(int n)
{
    std::array<qint16, Game::ItemTable::Size> table{};
    Services &s = services();
    qint64 draws = 0;
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < ShufflesPerSample; ++k) {
        s.randomize();
        draws += Rules::drawSlots(std::span<qint16>(table.data(), size_t(n)), s.random);
    }
    const double shuffleUs = msSince(t) * 1e3 / ShufflesPerSample;

    // The least work that gives a uniform order: Fisher-Yates with a generator of Qt's.
    QRandomGenerator generator{quint32(n)};
    t.restart();
    for (int k = 0; k < ShufflesPerSample; ++k) {
        std::iota(table.begin(), table.begin() + n, qint16(1));
        std::shuffle(table.begin(), table.begin() + n, generator);
    }
    const double bareUs = msSince(t) * 1e3 / ShufflesPerSample;

    const QByteArray prefix = "shuffle" + QByteArray::number(n);
    report(prefix + "_draws", double(draws) / ShufflesPerSample);
    report(prefix + "_expected", expectedDraws(n));
    report(prefix + "_us", shuffleUs);
    report(prefix + "_bare_us", bareUs);
}

// The whole of LabelRandom on a loaded board: the draws plus the captions put on the slots.
void labelRandomSample()
{
    Game::gTopic = QStringLiteral("NT Books");
    frmNT board;
    board.Load();
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < ShufflesPerSample / 10; ++k)
        board.LabelRandom();
    report("labelrandom27_us", msSince(t) * 1e3 / (ShufflesPerSample / 10));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // Any further arguments pick which of burst, slide and shuffle run; none runs all three.
    const QStringList picked = QCoreApplication::arguments().mid(2);
    const auto wanted = [&picked](const char *name) {
        return picked.isEmpty() || picked.contains(QLatin1String(name));
    };
    useRealServices();

    if (wanted("burst")) {
        burstSample(true);
        for (int run = 0; run < runs; ++run)
            burstSample(false);
    }

    if (wanted("slide")) {
        auto *results = new frmScore(nullptr, Game::finishedRound(), std::nullopt);
        results->CentreOnScreen();
        results->show();
        waitExposed(results);
        settle();
        slideSample(results, true);
        for (int run = 0; run < runs; ++run)
            slideSample(results, false);
        delete results;
    }

    if (wanted("shuffle")) {
        for (int run = 0; run < runs; ++run) {
            shuffleSample(27);
            shuffleSample(39);
            labelRandomSample();
        }
    }
    return 0;
}
