#include "app/frmMain.h"
#include "kit/Timer.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QTest>
#include <QThread>

using namespace Game;

namespace {

// The caption as the title bar Qt draws on Wayland writes it (where the compositor draws none):
// the application font at 14 pixels, in the bar's text colour on its background.
QImage captionPicture(const QString &caption, const QColor &text, const QColor &background)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(caption) + 8, metrics.height() + 8,
                   QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(QPoint(4, 4 + metrics.ascent()), caption);
    return picture;
}

// Where the text is: the pixels clearly darker than the title bar.
bool ink(QRgb pixel, int background)
{
    return qGray(pixel) < background - 24;
}

// Whether the picture of the screen holds the whole caption, every stroke of it, somewhere:
// a caption cut short, or another caption, leaves strokes missing or adds others.
bool drawnWhole(const QImage &screen, const QString &caption)
{
    const QPalette palette;
    const QColor background = palette.color(QPalette::Active, QPalette::Window);
    const int ground = qGray(background.rgb());
    // The title bar's text is in one colour while the window is active, another while not.
    for (const QColor &text : {palette.color(QPalette::Active, QPalette::WindowText),
                               palette.color(QPalette::Disabled, QPalette::WindowText)}) {
        const QImage picture = captionPicture(caption, text, background);
        QRect strokes;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (ink(picture.pixel(x, y), ground))
                    strokes |= QRect(x, y, 1, 1);
            }
        }
        if (strokes.isEmpty())
            return false;
        // Every pixel of the strokes' box, the first stroke pixel first.
        QList<QPoint> at;
        QList<bool> inked;
        int inkCount = 0;
        for (int y = strokes.top(); y <= strokes.bottom(); ++y) {
            for (int x = strokes.left(); x <= strokes.right(); ++x) {
                const bool isInk = ink(picture.pixel(x, y), ground);
                at << QPoint(x, y) - strokes.topLeft();
                inked << isInk;
                inkCount += isInk;
            }
        }
        const QPoint first = [&] {
            for (int i = 0; i < at.size(); ++i) {
                if (inked[i])
                    return at[i];
            }
            return QPoint();
        }();
        // Edges of letters may fall either side of the line; whole letters may not.
        const int allowed = std::max(4, inkCount / 25);
        for (int y = 0; y + strokes.height() <= screen.height(); ++y) {
            for (int x = 0; x + strokes.width() <= screen.width(); ++x) {
                if (!ink(screen.pixel(x + first.x(), y + first.y()), ground))
                    continue;
                int wrong = 0;
                for (int i = 0; i < at.size() && wrong <= allowed; ++i)
                    wrong += ink(screen.pixel(x + at[i].x(), y + at[i].y()), ground) != inked[i];
                if (wrong <= allowed)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

// The captions of the results window as the learner sees them on a Wayland desktop where the
// program draws its own title bar: read from a picture of the compositor's screen, not from
// the window's title. Run by the Wayland CI step, under weston with its screenshooter.
class TestDrawnCaption : public QObject
{
    Q_OBJECT
    TestEnvironment env;
    QString shooter;

    // A picture of the whole screen as the compositor shows it now.
    QImage screen()
    {
        QTemporaryDir folder;
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(shooter, {});
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return {};
        const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        return shots.size() == 1 ? QImage(QDir(folder.path()).filePath(shots.first())) : QImage();
    }

    // What the title bar reads, of the captions the results window may show.
    QString drawnOf(const QImage &picture, const QStringList &captions)
    {
        QStringList drawn;
        for (const QString &caption : captions) {
            if (drawnWhole(picture, caption))
                drawn << caption;
        }
        return drawn.isEmpty()
                   ? QStringLiteral("none of them in full")
                   : QLatin1Char('"') + drawn.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("the title bar is the program's own on Wayland only");
        shooter = qEnvironmentVariable("QUORVANE_SCREENSHOOTER");
        if (shooter.isEmpty())
            QSKIP("no screenshooter: QUORVANE_SCREENSHOOTER names one");
    }

    void init() { env.reset(); }

    void theResultsCaptionsAreDrawnInOrderAndInFull_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("no new best") << QStringLiteral("5000");
        QTest::newRow("a new best") << QString();
    }

    void theResultsCaptionsAreDrawnInOrderAndInFull()
    {
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            QVERIFY(WriteSetting("NT Books", "Points", stored));
        // The window's own timers and real pauses, as a learner has them.
        services().sleep = [](int milliseconds) { QThread::msleep(ulong(milliseconds)); };
        auto *main = new frmMain;
        main->Show();
        QPointer<frmMain> alive(main);
        QImage opened, named;
        QString title;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            onModal<frmScore>([&](frmScore *results) {
                QVERIFY(QTest::qWaitForWindowExposed(results));
                QTest::qWait(300);
                opened = screen();
                QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 30000);
                // The next frame carries the title bar.
                QTest::qWait(500);
                named = screen();
                title = results->windowTitle();
                QTest::mouseClick(results->cmdOK, Qt::LeftButton);
            });
            clickTheRestInOrder(board, env);
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        main->cmdQuit_Click();
        QTRY_VERIFY(alive.isNull());

        QVERIFY2(!opened.isNull() && !named.isNull(), "the screenshooter gave no picture");
        const QString best = ReadSetting("NT Books", "Points", "?");
        const QString first = QStringLiteral(" Your Results");
        const QString then = QStringLiteral(" NT Books - High Score is %1 points").arg(best);
        QCOMPARE(title, then);
        const QStringList captions{first, then};
        QCOMPARE(drawnOf(opened, captions), QLatin1Char('"') + first + QLatin1Char('"'));
        QCOMPARE(drawnOf(named, captions), QLatin1Char('"') + then + QLatin1Char('"'));
    }
};

QTEST_MAIN(TestDrawnCaption)
#include "tst_drawncaption.moc"
