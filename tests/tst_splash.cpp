#include "app/Application.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "kit/Label.h"
#include "kit/Surface.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QList<frmMain *> visibleMainWindows()
{
    QList<frmMain *> mains;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<frmMain *>(w); main && main->isVisible())
            mains << main;
    }
    return mains;
}

// The bounding box, in logical pixels of the window, of the pure blue face of the raised name.
QRect blueLettering(const frmSplash &splash)
{
    const QImage &image = splash.surface()->image();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60)
                box |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return QRect((box.topLeft() / ratio), (box.size() / ratio));
}

frmSplash *startSplash()
{
    auto *splash = new frmSplash;
    splash->SetupSplashType();
    splash->Show();
    return splash;
}

// Whether the process has a handler of its own for `signal`, as the kernel reports it.
bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (caught >> (signal - 1)) & 1u;
        }
    }
    return false;
}

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void initTestCase()
    {
        // The screen main() asks for: 12 twips to the pixel, 12000 x 9000 twips in all.
        QCOMPARE(Units::twipsPerPixel(), 12.0);
        QCOMPARE(Units::screenSizeTwips(), QSize(12000, 9000));
    }

    void init() { env.reset(); }

    void cleanup()
    {
        for (frmMain *main : visibleMainWindows())
            main->cmdQuit_Click();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *splash = qobject_cast<frmSplash *>(w))
                splash->Unload();
        }
        QTRY_VERIFY(visibleMainWindows().isEmpty());
    }

    // Runs first, before any other window has loaded what it needs. The splash shows its picture
    // from a PNG drawn at build time, sharp at the screen's ratio: no SVG is parsed, and no image
    // plugin (Qt Svg's among them) is loaded to find out how to read it.
    void theSplashParsesNoSvg()
    {
        QPointer<frmSplash> splash = startSplash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        splash->grab();
        const QPixmap picture = splash->Image1->pixmap();
        QCOMPARE(picture.deviceIndependentSize().toSize(), splash->Image1->size());
        QCOMPARE(picture.size(), splash->Image1->size() * splash->devicePixelRatioF());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("libQt6Svg"));
        QVERIFY(!mapped.contains("/imageformats/"));
        splash->Unload();
    }

    void loadingPrintsTheNameAndVersionThenSetupTrimsTimesAndCentres()
    {
        frmSplash splash;
        QVERIFY(blueLettering(splash).isEmpty());
        QCOMPARE(splash.Height(), 4920);

        splash.Load();
        // The name is raised with its blue face 25 twips left of and 35 above (2780, 600).
        const QRect face = blueLettering(splash);
        QVERIFY2(!face.isEmpty(), "nothing printed on load");
        const QPoint faceOrigin(Units::toPixels(2780 - 25), Units::toPixels(600 - 35));
        QVERIFY2(face.left() >= faceOrigin.x() && face.left() <= faceOrigin.x() + 6,
                 qPrintable(QString::number(face.left())));
        QVERIFY2(face.top() >= faceOrigin.y() && face.top() <= faceOrigin.y() + 12,
                 qPrintable(QString::number(face.top())));
        QCOMPARE(splash.lblVersion->Caption(), QStringLiteral("Version 1.0"));
        // Loading alone neither trims the window nor starts the timer.
        QCOMPARE(splash.Height(), 4920);
        QVERIFY(!splash.SplashTimer->Enabled());

        splash.SetupSplashType();
        QCOMPARE(splash.Width(), 6744);
        QCOMPARE(splash.Height(), 4248);
        QVERIFY(splash.SplashTimer->Enabled());
        QCOMPARE(splash.SplashTimer->Interval(), 1000);
        QCOMPARE(QPoint(splash.Left(), splash.Top()), QPoint(2628, 2376));
        QCOMPARE(blueLettering(splash), face); // trimming keeps what was printed
        splash.Unload();
    }

    void setupLoadsTheSplashFirst()
    {
        frmSplash splash;
        splash.SetupSplashType();
        QVERIFY(splash.IsLoaded());
        QCOMPARE(splash.lblVersion->Caption(), QStringLiteral("Version 1.0"));
        QVERIFY(!blueLettering(splash).isEmpty());
        splash.Unload();
    }

    void layoutAndTexts()
    {
        frmSplash splash;
        splash.SetupSplashType();
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.lblVersion->geometry(), Units::toPixels(QRect(3760, 1440, 1572, 252)));
        QCOMPARE(splash.lblVersion->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(splash.lblQuote->Caption(),
                 QStringLiteral("Man does not live on bread alone, but on every word that comes "
                                "from the mouth of God - Matt 4:4"));
        QVERIFY(splash.lblQuote->wordWrap());
        QCOMPARE(splash.lblQuote->geometry(), Units::toPixels(QRect(432, 2220, 5892, 612)));
        // The quote is wrapped inside its box, not cut off.
        QVERIFY(splash.lblQuote->heightForWidth(splash.lblQuote->width()) <=
                splash.lblQuote->height());
        splash.Unload();
    }

    void pictureFillsItsBoxSharply()
    {
        frmSplash splash;
        const QRect box = Units::toPixels(QRect(360, 360, 1920, 1440));
        QCOMPARE(splash.Image1->geometry(), box);
        // Decoded when first painted, so that it costs nothing before the splash is mapped.
        QVERIFY(splash.Image1->pixmap().isNull());
        splash.Image1->grab();
        const QPixmap picture = splash.Image1->pixmap();
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(box.size()));
        QCOMPARE(picture.devicePixelRatio(), splash.devicePixelRatioF());
        QCOMPARE(picture.size(), box.size() * splash.devicePixelRatioF());
        const QImage image = picture.toImage();
        for (QPoint corner :
             {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
              QPoint(image.width() - 1, image.height() - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 255);
    }

    void placementOnAScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("12000 x 9000") << QSize(12000, 9000) << QPoint(2628, 2376);
        QTest::newRow("640 x 480 pixels") << QSize(9600, 7200) << QPoint(1428, 1476);
        QTest::newRow("screen smaller than the splash") << QSize(6000, 4000) << QPoint(-372, -124);
    }
    void placementOnAScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, expected);
        frmSplash splash;
        splash.SetupSplashType();
        QCOMPARE(Units::centredPosition(screen, {splash.Width(), splash.Height()}), expected);
        splash.Unload();
    }

    void shownCentredOnTheScreen()
    {
        QPointer<frmSplash> splash = startSplash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QCOMPARE(splash->Width(), 6744);
        QCOMPARE(splash->Height(), 4248);
        QCOMPARE(QPoint(splash->Left(), splash->Top()), QPoint(2628, 2376));
        QCOMPARE(splash->frameGeometry().topLeft(), QPoint(2628, 2376) / 12);
        QVERIFY(visibleMainWindows().isEmpty()); // nothing else opens before the tick
        splash->Unload();
    }

    void tickOpensExactlyOneMainWindowAndUnloads()
    {
        QPointer<frmSplash> splash = startSplash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        splash->SplashTimer_Timer();
        QVERIFY(splash->IsUnloading());
        QVERIFY(!splash->SplashTimer->Enabled());
        // A tick that still comes, before the unloaded splash is gone, opens nothing more.
        splash->SplashTimer_Timer();
        QCOMPARE(visibleMainWindows().size(), 1);
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(visibleMainWindows().size(), 1);
        QVERIFY(visibleMainWindows().first()->IsLoaded());
    }

    void theRealTimerHandsOverOnce()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        QPointer<frmSplash> splash = startSplash();
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
        QVERIFY(elapsed.elapsed() >= 900);
        QCOMPARE(visibleMainWindows().size(), 1);
    }

    void clicksAndKeysDoNothing()
    {
        QPointer<frmSplash> splash = startSplash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        for (QWidget *child : splash->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        for (QWidget *target :
             {static_cast<QWidget *>(splash->Image1), static_cast<QWidget *>(splash->lblQuote),
              splash->client(), static_cast<QWidget *>(splash.data())}) {
            QTest::mouseClick(target, Qt::LeftButton);
            QTest::mouseDClick(target, Qt::LeftButton);
        }
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab})
            QTest::keyClick(splash, key);
        QTest::keyClick(splash, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(splash);
        QVERIFY(splash->isVisible() && !splash->IsUnloading());
        QVERIFY(splash->SplashTimer->Enabled());
        QVERIFY(visibleMainWindows().isEmpty());
        splash->Unload();
    }

    // The program itself, asked to end while its splash is up, as a session ending at that
    // moment asks: it leaves with status 0 instead of dying of the signal.
    void theProgramLeavesWithStatusZeroWhenAskedToEnd()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(QUORVANE_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        // Until it listens, the request ends it as it ends any program.
        QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(program.processId(), SIGTERM), 10000);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void runsOnXWhenBothDisplaysAreThere_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<bool>("onX");
        QTest::newRow("a Wayland session with XWayland")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << false << true;
        QTest::newRow("X alone: Qt picks X anyway")
            << QByteArray() << QByteArray(":0") << QByteArray() << false << false;
        QTest::newRow("Wayland alone")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << false << false;
        QTest::newRow("the user chose Wayland") << QByteArray("wayland") << QByteArray(":0")
                                                << QByteArray("wayland-0") << false << false;
        QTest::newRow("the user chose on the command line")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << true << false;
        QTest::newRow("empty values count as unset")
            << QByteArray("") << QByteArray(":0") << QByteArray("") << false << false;
    }
    void runsOnXWhenBothDisplaysAreThere()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, argument);
        QFETCH(bool, onX);
        const auto value = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
        QCOMPARE(Application::prefersX11(value(chosen), value(x), value(wayland), argument), onX);
    }
};

int main(int argc, char *argv[])
{
    // The splash is laid out where a pixel is 12 twips. On an offscreen screen of 1000 x 750
    // pixels at 120 DPI its size is exactly 6744 x 4248 twips and the screen 12000 x 9000 twips,
    // so its placement can be checked in whole twips.
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [{"name": "Twelve", "x": 0, "y": 0, "width": 1000, "height": 750,
                    "logicalDpi": 120, "logicalBaseDpi": 120, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TestSplash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_splash.moc"
