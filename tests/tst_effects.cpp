#include "effects/FXCode.h"
#include "effects/ScreenOverlay.h"
#include "effects/Scroll.h"
#include "effects/WindowBurst.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Surface.h"
#include "kit/Units.h"
#include "platform/Services.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

// The overlay is only made where the screen can be read; elsewhere (Wayland) the burst is the
// window's own, and the tests of that hold there.
#define SKIP_WHERE_THE_SCREEN_CANNOT_BE_READ()                                                     \
    if (services().grabScreen(QRect(0, 0, 1, 1)).isNull())                                         \
    QSKIP("the screen cannot be read here")

namespace {

// The screen as Wayland leaves it to a program: not to be read, nor a window put over it.
void makeTheScreenUnreadable()
{
    services().grabScreen = [](const QRect &) { return QPixmap(); };
}

// What the window's cover should show with `last` the latest rectangle of the burst, in pixels
// of the window: every earlier one lies inside it, so it alone is seen, outlined in black, on
// the window's background.
QImage coverShowing(const QImage &like, const QColor &background, const QRect &last,
                    const QColor &fill)
{
    QImage expected(like.size(), like.format());
    expected.setDevicePixelRatio(like.devicePixelRatio());
    expected.fill(background);
    QPainter p(&expected);
    p.fillRect(last, Qt::black);
    if (last.width() > 2 && last.height() > 2)
        p.fillRect(last.adjusted(1, 1, -1, -1), fill);
    return expected;
}

QColor centreOf(QWidget &window)
{
    const QImage picture = window.grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// The smallest rectangle holding every pixel of exactly `colour`. Antialiased edges blend
// with what lies below, so only the pure pixels say where a layer of text stands.
QRect pureBox(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgba();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                box |= QRect(x, y, 1, 1);
    return box;
}

QPoint twipsToPixels(int x, int y)
{
    return {Units::toPixels(x), Units::toPixels(y)};
}

// A window with a label placed in twips, as the results window holds its captions.
struct SlideScene
{
    explicit SlideScene(int labelWidth = 1000)
    {
        form = new Form;
        form->setClientSize(6000, 3000);
        label = new Label(form->client(), QStringLiteral("x"));
        label->setBounds(100, 100, labelWidth, 300);
    }
    ~SlideScene() { delete form.data(); }
    QPointer<Form> form;
    QPointer<Label> label;
};

// The results window's way: the explosion runs in Form_Load, before the window is shown.
class ExplodingForm : public Form
{
    Q_OBJECT
public:
    explicit ExplodingForm(QWidget *owner = nullptr, qint32 steps = 20)
        : Form(owner), m_steps(steps)
    {
        setClientSize(4500, 3000);
    }
    QPointer<ScreenOverlay> overlay;
    QPointer<WindowBurst> burst;

protected:
    void Form_Load() override
    {
        CentreOnScreen();
        FXCode::ExplodeForm(*this, m_steps, 0);
        overlay = findChild<ScreenOverlay *>();
        burst = findChild<WindowBurst *>();
    }

private:
    qint32 m_steps;
};

// What becomes of the window once the burst is drawn over it.
enum class Then
{
    ShownAfter,  // shown, as the results window is
    ShownBefore, // nothing: it was on the screen before the burst
    Destroyed,   // destroyed without ever being shown
    ShownModal,  // shown modal, in an event loop of its own
};

} // namespace

class TestEffects : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init() { env.reset(); }

    void explodeRectangleCount_data()
    {
        QTest::addColumn<qint32>("steps");
        QTest::addColumn<int>("expected");
        QTest::newRow("none raised to 20") << qint32(0) << 200;
        QTest::newRow("negative raised to 20") << qint32(-7) << 200;
        QTest::newRow("19 raised to 20") << qint32(19) << 200;
        QTest::newRow("20") << qint32(20) << 200;
        QTest::newRow("21") << qint32(21) << 210;
        QTest::newRow("500") << qint32(500) << 5000;
    }
    void explodeRectangleCount()
    {
        QFETCH(qint32, steps);
        QFETCH(int, expected);
        QCOMPARE(FXCode::explodeRectangleCount(steps), expected);
    }

    void explodeRect_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("expected");
        // (500 - 1) / 2 + 0 = 249.5 and (300 - 1) / 2 + 0 = 149.5 go to the even 250 and 150.
        QTest::newRow("first, half up to even")
            << 1 << 500 << QRect(0, 0, 500, 300) << QRect(250, 150, 1, 1);
        // (500 - 1) / 2 + 1 = 250.5 goes down to 250: the half is rounded after the offset.
        QTest::newRow("first, half down to even")
            << 1 << 500 << QRect(1, 0, 500, 300) << QRect(250, 150, 1, 1);
        // 1/200 of 300 is 1.5, which rounds to 2; of 200 it is exactly 1.
        QTest::newRow("size half to even")
            << 1 << 200 << QRect(100, 50, 300, 200) << QRect(249, 150, 2, 1);
        // Halfway: 166.5 -> 166, 109.5 -> 110, then 83.5 -> 84 and 54.5 -> 54.
        QTest::newRow("halfway") << 100 << 200 << QRect(0, 0, 333, 219) << QRect(84, 54, 166, 110);
        QTest::newRow("last is the window")
            << 200 << 200 << QRect(137, 91, 333, 219) << QRect(137, 91, 333, 219);
        QTest::newRow("last of 5000")
            << 5000 << 5000 << QRect(-20, 7, 411, 287) << QRect(-20, 7, 411, 287);
    }
    void explodeRect()
    {
        QFETCH(int, i);
        QFETCH(int, n);
        QFETCH(QRect, outer);
        QFETCH(QRect, expected);
        QCOMPARE(FXCode::explodeRect(i, n, outer), expected);
    }

    void explodeRectanglesGrowAboutTheCentre()
    {
        const QRect outer(210, 160, 377, 263);
        const int n = FXCode::explodeRectangleCount(21);
        QRect previous;
        for (int i = 1; i <= n; ++i) {
            const QRect r = FXCode::explodeRect(i, n, outer);
            QVERIFY2(outer.contains(r) || r.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY(r.width() >= previous.width() && r.height() >= previous.height());
            // Centred to within the half pixel that rounding may take.
            QVERIFY(qAbs(2 * r.x() + r.width() - (2 * outer.x() + outer.width())) <= 1);
            QVERIFY(qAbs(2 * r.y() + r.height() - (2 * outer.y() + outer.height())) <= 1);
            previous = r;
        }
    }

    void explodeFillColour_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<quint32>("backColor");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("0 takes the back colour") << 0u << 0x0000FF00u << QColor(0, 255, 0);
        QTest::newRow("0 takes a system back colour")
            << 0u << Units::SystemButtonFace << QGuiApplication::palette().color(QPalette::Window);
        QTest::newRow("a colour is used as it is")
            << Units::Red << 0x0000FF00u << QColor(255, 0, 0);
    }
    void explodeFillColour()
    {
        QFETCH(quint32, colour);
        QFETCH(quint32, backColor);
        QFETCH(QColor, expected);
        SKIP_WHERE_THE_SCREEN_CANNOT_BE_READ();
        Form form;
        form.setClientSize(4500, 3000);
        form.setBackColor(backColor);
        form.Load();
        form.CentreOnScreen();
        FXCode::ExplodeForm(form, 20, colour);
        const auto *overlay = form.findChild<ScreenOverlay *>();
        QVERIFY(overlay);
        const QImage image = overlay->image();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), expected);
        // The last rectangle's one-pixel outline runs along the window's edge.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(1, 1), expected);
    }

    // The overlay stands over a window about to appear and must never outlive the moment it
    // does, nor the window itself: the rows differ only in what becomes of the window.
    void explodeOverlayLastsUntilItsWindowIsThere_data()
    {
        QTest::addColumn<Then>("then");
        QTest::addColumn<qint32>("steps");
        QTest::addColumn<int>("drawn"); // all at once, before anything else happens
        QTest::newRow("shown after the burst") << Then::ShownAfter << qint32(500) << 5000;
        QTest::newRow("already shown") << Then::ShownBefore << qint32(20) << 200;
        QTest::newRow("destroyed, never shown") << Then::Destroyed << qint32(20) << 200;
        QTest::newRow("shown modal") << Then::ShownModal << qint32(20) << 200;
    }
    void explodeOverlayLastsUntilItsWindowIsThere()
    {
        QFETCH(Then, then);
        QFETCH(qint32, steps);
        QFETCH(int, drawn);
        SKIP_WHERE_THE_SCREEN_CANNOT_BE_READ();

        if (then == Then::ShownModal) {
            int drawnWhileModal = -1;
            bool hiddenWhileModal = false;
            onModal<ExplodingForm>([&](ExplodingForm *form) {
                if (form->overlay)
                    drawnWhileModal = form->overlay->rectanglesDrawn();
                // A modal window runs its own event loop; the overlay must not wait for it to end.
                hiddenWhileModal = QTest::qWaitFor(
                    [form] { return !form->overlay || !form->overlay->isVisible(); }, 1000);
                form->close();
            });
            Form::showModalWindow<ExplodingForm>(nullptr, steps);
            QCOMPARE(drawnWhileModal, drawn);
            QVERIFY(hiddenWhileModal);
            return;
        }

        QPointer<ExplodingForm> form = new ExplodingForm(nullptr, steps);
        const auto gone = qScopeGuard([&form] { delete form.data(); });
        if (then == Then::ShownBefore) {
            form->show();
            FXCode::ExplodeForm(*form, steps, 0);
            form->overlay = form->findChild<ScreenOverlay *>();
        } else {
            form->Load();
        }
        const QPointer<ScreenOverlay> overlay = form->overlay;
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), form->frameGeometry());
        QCOMPARE(overlay->rectanglesDrawn(), drawn);
        QCOMPARE(overlay->lastRectangle(), form->frameGeometry());

        switch (then) {
        case Then::ShownAfter:
            QTest::qWait(20);
            QVERIFY(overlay);
            QVERIFY(overlay->isVisible());
            form->show();
            QTRY_VERIFY(overlay.isNull());
            break;
        case Then::ShownBefore:
            QTRY_VERIFY(overlay.isNull());
            break;
        case Then::Destroyed:
            delete form.data();
            QVERIFY(overlay.isNull());
            break;
        case Then::ShownModal:
            break;
        }
    }

    void burstInTheWindowWhereTheScreenCannotBeRead_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<quint32>("backColor");
        QTest::addColumn<bool>("shown"); // before the burst, so its frame is known and placed
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("background");
        const QColor green(0, 255, 0);
        QTest::newRow("blue on green")
            << Units::Blue << 0x0000FF00u << false << QColor(0, 0, 255) << green;
        // Filled with the background, the rectangles are their outlines alone.
        QTest::newRow("0 takes the back colour") << 0u << 0x0000FF00u << false << green << green;
        QTest::newRow("red on a system colour, shown")
            << Units::Red << Units::SystemButtonFace << true << QColor(255, 0, 0)
            << QGuiApplication::palette().color(QPalette::Window);
    }
    void burstInTheWindowWhereTheScreenCannotBeRead()
    {
        QFETCH(quint32, colour);
        QFETCH(quint32, backColor);
        QFETCH(bool, shown);
        QFETCH(QColor, fill);
        QFETCH(QColor, background);
        makeTheScreenUnreadable();
        Form form;
        form.setClientSize(4500, 3000);
        form.setBackColor(backColor);
        form.Load();
        form.CentreOnScreen();
        if (shown) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        const QRect outer = form.outerGeometry();
        const QPoint windowAt = form.geometry().topLeft();
        const int n = FXCode::explodeRectangleCount(20);
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();

        FXCode::ExplodeForm(form, 20, colour);

        // Nothing is put on the screen beside the window.
        QVERIFY(!form.findChild<ScreenOverlay *>());
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
        QPointer<WindowBurst> burst = form.findChild<WindowBurst *>();
        QVERIFY(burst);
        // The whole window's own area, above all its controls, from its background.
        QCOMPARE(burst->geometry(), form.rect());
        QCOMPARE(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).last(), burst.data());
        QCOMPARE(burst->image(), coverShowing(burst->image(), background, QRect(), fill));
        QCOMPARE(burst->rectanglesDrawn(), 0);

        // Frame by frame, the rectangles of the screen's burst, moved onto the window.
        int frames = 0;
        while (burst->rectanglesDrawn() < n && frames <= n) {
            const int before = burst->rectanglesDrawn();
            burst->nextFrame();
            ++frames;
            QVERIFY(burst->rectanglesDrawn() > before);
            const QRect last =
                FXCode::explodeRect(burst->rectanglesDrawn(), n, outer).translated(-windowAt);
            QCOMPARE(burst->lastRectangle(), last);
            QCOMPARE(burst->image(), coverShowing(burst->image(), background, last, fill));
        }
        QCOMPARE(burst->rectanglesDrawn(), n);
        QVERIFY(frames > 1);
        // The last is the outer rectangle: its outline falls on the frame, outside the window.
        QCOMPARE(burst->lastRectangle(), outer.translated(-windowAt));
        QCOMPARE(burst->lastRectangle().contains(form.rect(), true), outer != form.geometry());
        QCOMPARE(centreOf(form), fill);

        // Then the window shows its own content.
        burst->nextFrame();
        QVERIFY(burst->isHidden());
        QCOMPARE(centreOf(form), background);
        QTRY_VERIFY(burst.isNull());
    }

    void burstInTheWindowWaitsForItOnTheScreen()
    {
        makeTheScreenUnreadable();
        Form form;
        form.setClientSize(4500, 3000);
        form.setBackColor(0x0000FF00);
        form.Load();
        FXCode::ExplodeForm(form, 20, Units::Blue);
        QPointer<WindowBurst> burst = form.findChild<WindowBurst *>();
        QVERIFY(burst);
        // A picture of a window that is not on the screen shows no burst either.
        QCOMPARE(centreOf(form), QColor(0, 255, 0));
        QCoreApplication::processEvents();
        QVERIFY(!burst->running());
        QCOMPARE(burst->rectanglesDrawn(), 0);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!burst || burst->running());
        // It runs out by itself and leaves the window to its content.
        QTRY_VERIFY(burst.isNull());
        QCOMPARE(centreOf(form), QColor(0, 255, 0));
    }

    void closingTheWindowMidBurst_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("framesFirst"); // -1: closed before it is on the screen
        QTest::addColumn<bool>("destroyed");  // else closed, as OK does
        QTest::newRow("modal, OK at once") << true << -1 << false;
        QTest::newRow("modal, OK mid-burst") << true << 3 << false;
        QTest::newRow("modeless, OK mid-burst") << false << 3 << false;
        QTest::newRow("modeless, destroyed mid-burst") << false << 3 << true;
        QTest::newRow("modeless, destroyed before a frame") << false << 0 << true;
    }
    void closingTheWindowMidBurst()
    {
        QFETCH(bool, modal);
        QFETCH(int, framesFirst);
        QFETCH(bool, destroyed);
        makeTheScreenUnreadable();
        QPointer<WindowBurst> burst;
        bool hadBurst = false;
        const auto midBurst = [&](ExplodingForm *form) {
            burst = form->burst;
            hadBurst = !burst.isNull();
            if (framesFirst >= 0 && QTest::qWaitForWindowExposed(form)) {
                QTRY_VERIFY(!burst || burst->running());
                for (int i = 0; burst && i < framesFirst; ++i)
                    burst->nextFrame();
            }
            if (destroyed)
                delete form;
            else
                form->Unload();
        };
        if (modal) {
            onModal<ExplodingForm>(midBurst);
            Form::showModalWindow<ExplodingForm>(nullptr);
        } else {
            QPointer<ExplodingForm> form = new ExplodingForm;
            form->Show();
            midBurst(form);
            QTRY_VERIFY(form.isNull());
        }
        QVERIFY(hadBurst);
        QVERIFY(burst.isNull());
        // No frame is left to come for a window that is gone.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void flashFormTurnsOverAndOff()
    {
        QWidget window;
        QWidget other;
        auto *child = new QWidget(&window);
        const QList<QPair<qint16, bool>> calls = {
            {-1, true}, {-1, false}, {-1, true}, {0, false}, {0, false}, {1, true}, {-1, false},
        };
        for (const auto &[invert, expected] : calls) {
            FXCode::FlashForm(&window, invert);
            QCOMPARE(FXCode::flashState(&window), expected);
        }
        // The state belongs to the window: its controls share it, other windows keep their own.
        FXCode::FlashForm(child, -1);
        QVERIFY(FXCode::flashState(&window));
        QVERIFY(!FXCode::flashState(&other));
        FXCode::FlashForm(nullptr, -1);
        QVERIFY(!FXCode::flashState(nullptr));
    }

    void printEmbossedLayersTheText()
    {
        const QString text = QStringLiteral("EMBOSS");
        Form form;
        form.setClientSize(9000, 3000);
        form.setScaleMode(Form::Pixels);
        form.setForeColor(Units::Red);
        QFont oldFont(QStringLiteral("Courier"), 10);
        oldFont.setBold(true);
        form.setPrintFont(oldFont);

        FXCode::PrintEmbossed(form, text, 3000, 1500);

        QCOMPARE(form.ScaleMode(), int(Form::Pixels));
        QCOMPARE(form.ForeColor(), Units::Red);
        QCOMPARE(form.printFont().family(), QStringLiteral("Arial"));
        QCOMPARE(form.printFont().pointSize(), 24);
        QVERIFY(form.printFont().bold());

        // Where the text's pure pixels fall when printed once at a known point.
        Form reference;
        reference.setClientSize(9000, 3000);
        reference.setPrintFont(form.printFont());
        reference.setForeColor(Units::Black);
        reference.CurrentX = 0;
        reference.CurrentY = 0;
        reference.Print(text);
        const QRect glyphs = pureBox(reference.surface()->image(), Qt::black);
        QVERIFY(!glyphs.isEmpty());

        const QImage image = form.surface()->image();
        const QRect face = pureBox(image, QColor(0, 0, 255));
        const QRect highlight = pureBox(image, QColor(255, 255, 255));
        const QRect shadow = pureBox(image, QColor(32, 32, 32));
        // The face lies on top, whole, 25 twips left of and 35 above the point, taken as twips
        // though the window was in pixels.
        QCOMPARE(face, glyphs.translated(twipsToPixels(3000 - 25, 1500 - 35)));
        // The highlight shows above the face, the shadow below and right of it.
        QVERIFY(!highlight.isEmpty());
        QVERIFY(highlight.top() < face.top());
        QVERIFY(highlight.left() <= face.left());
        QCOMPARE(shadow.bottomRight(), glyphs.bottomRight() + twipsToPixels(3000, 1500));

        // The printing is kept on the window's own picture: covering it loses nothing.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.hide();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(pureBox(form.surface()->image(), QColor(0, 0, 255)), face);
        const QPoint surfaceAt = form.surface()->mapTo(&form, QPoint(0, 0));
        QCOMPARE(pureBox(form.grab().toImage(), QColor(0, 0, 255)), face.translated(surfaceAt));
    }

    void scrollLabelEndsWhereTheStepsStop_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("target");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("steps");

        const QSize outer(6000, 3600);
        // Sideways the middle of the label (half of 1000) meets the middle of the window (3000).
        QTest::newRow("left, passes the middle")
            << 1 << 300 << 500 << outer << 1000 << 2600 << 500 << 12;
        QTest::newRow("left, lands on the middle")
            << 1 << 70 << 500 << outer << 1000 << 2500 << 500 << 50;
        QTest::newRow("left, odd label width")
            << 1 << 300 << 500 << outer << 1001 << 2599 << 500 << 12;
        QTest::newRow("right, passes the middle")
            << 2 << 300 << 500 << outer << 1000 << 2400 << 500 << 12;
        QTest::newRow("right, lands on the middle")
            << 2 << 100 << 500 << outer << 1000 << 2500 << 500 << 35;
        QTest::newRow("top") << 3 << 30 << 1800 << outer << 1000 << 2500 << 1800 << 60;
        QTest::newRow("top, passes the target")
            << 3 << 70 << 1800 << outer << 1000 << 2500 << 1820 << 26;
        QTest::newRow("top, target on the edge")
            << 3 << 30 << 0 << outer << 1000 << 2500 << 30 << 1;
        QTest::newRow("top, target above the window")
            << 3 << 30 << -200 << outer << 1000 << 2500 << 30 << 1;
        QTest::newRow("bottom") << 4 << 30 << 1800 << outer << 1000 << 2500 << 1800 << 60;
        QTest::newRow("bottom, distance no multiple of the step")
            << 4 << 30 << 1800 << QSize(6000, 3610) << 1000 << 2500 << 1780 << 61;
        QTest::newRow("bottom, target below the window")
            << 4 << 30 << 4000 << outer << 1000 << 2500 << 3570 << 1;
        // 3000 - 501.5 = 2498.5 and 3000 - 500.5 = 2499.5 both go to the even neighbour.
        QTest::newRow("centred left, half down to even")
            << 3 << 30 << 30 << outer << 1003 << 2498 << 30 << 1;
        QTest::newRow("centred left, half up to even")
            << 4 << 30 << 3570 << outer << 1001 << 2500 << 3570 << 1;
        QTest::newRow("centred left, odd window width")
            << 3 << 30 << 30 << QSize(6001, 3600) << 1000 << 2500 << 30 << 1;
    }
    void scrollLabelEndsWhereTheStepsStop()
    {
        QFETCH(int, direction);
        QFETCH(int, step);
        QFETCH(int, target);
        QFETCH(QSize, outer);
        QFETCH(int, labelWidth);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, steps);
        SlideScene scene(labelWidth);
        Scroll::ScrollLabel(scene.label, QStringLiteral("Genesis"), Units::Red, qint16(target),
                            qint16(direction), qint16(step), outer);
        QCOMPARE(scene.label->Left(), left);
        QCOMPARE(scene.label->Top(), top);
        QCOMPARE(env.sleeps, steps);
    }

    void scrollLabelSlidesInItsWindow()
    {
        Form form;
        form.setClientSize(6000, 3000);
        auto *label = new Label(form.client(), QStringLiteral("x"));
        label->setBounds(0, 0, 300, 300);
        label->setAutoSize(true);
        QList<int> pauses;
        QList<int> topsSeenWhileYielding;
        services().sleep = [&](int ms) { pauses << ms; };
        services().yield = [&] { topsSeenWhileYielding << label->Top(); };

        Scroll::ScrollLabel(label, QStringLiteral("Exodus"), Units::Blue, 600, Scroll::FromBottom,
                            30);

        QCOMPARE(label->Caption(), QStringLiteral(" Exodus "));
        QCOMPARE(label->ForeColor(), Units::Blue);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Centred on the window's outer width by the width the new caption gave the label.
        QCOMPARE(label->Left(), int(roundHalfEven(form.Width() / 2.0 - label->Width() / 2.0)));
        // Each step waits, moves, then lets the window show the move.
        QVERIFY(!topsSeenWhileYielding.isEmpty());
        QCOMPARE(topsSeenWhileYielding.first(), form.Height() - 30);
        QCOMPARE(topsSeenWhileYielding.last(), label->Top());
        QCOMPARE(pauses, QList<int>(topsSeenWhileYielding.size(), 5));
        QVERIFY(label->Top() <= 600 && label->Top() > 600 - 30);
    }

    void scrollLabelWithoutASlide_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("step");
        QTest::newRow("code 0") << 0 << 30;
        QTest::newRow("code 5") << 5 << 30;
        QTest::newRow("step 0") << 1 << 0;
        QTest::newRow("step -30") << 4 << -30;
    }
    void scrollLabelWithoutASlide()
    {
        QFETCH(int, direction);
        QFETCH(int, step);
        SlideScene scene;
        Scroll::ScrollLabel(scene.label, QStringLiteral("Job"), Units::Blue, 900, qint16(direction),
                            qint16(step), QSize(6000, 3600));
        QCOMPARE(scene.label->Caption(), QStringLiteral(" Job "));
        QCOMPARE(scene.label->ForeColor(), Units::Blue);
        QCOMPARE(scene.label->Top(), 900);
        QCOMPARE(scene.label->Left(), 100);
        QCOMPARE(env.sleeps, 0);
    }

    void scrollLabelStopsWhenItsWindowGoes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("label deleted") << QStringLiteral("label");
        QTest::newRow("window deleted") << QStringLiteral("window");
        QTest::newRow("window closed") << QStringLiteral("close");
    }
    void scrollLabelStopsWhenItsWindowGoes()
    {
        QFETCH(QString, what);
        SlideScene scene;
        scene.form->Show();
        int yields = 0;
        services().yield = [&] {
            if (++yields != 3)
                return;
            if (what == QLatin1String("label"))
                delete scene.label.data();
            else if (what == QLatin1String("window"))
                delete scene.form.data();
            else
                scene.form->Unload();
        };
        Scroll::ScrollLabel(scene.label, QStringLiteral("Ruth"), Units::Red, 1800,
                            Scroll::FromBottom, 30, QSize(6000, 3600));
        QCOMPARE(yields, 3);
        QCOMPARE(env.sleeps, 3);
        if (what == QLatin1String("close"))
            QCOMPARE(scene.label->Top(), 3600 - 3 * 30);
        else
            QVERIFY(scene.label.isNull());
    }
};

QTEST_MAIN(TestEffects)
#include "tst_effects.moc"
