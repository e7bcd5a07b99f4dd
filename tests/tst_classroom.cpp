#include "app/Language.h"
#include "app/frmMain.h"
#include "classroom/ClassroomLayout.h"
#include "classroom/ClassroomScreen.h"
#include "history/History.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "lists/ListStore.h"
#include "quiz/Board.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/frmListBoard.h"
#include "quiz/Rules.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include <cmath>

// The classroom screen, measured rather than looked at: every board of every topic and every
// sample list, in every language, on the screens of a classroom's projectors, holds its slots,
// texts and buttons within the screen, fills at least 90 % of its height or width, writes its
// items at least a fortieth of the screen's height tall, each within its slot, and every text
// at a contrast of at least 4.5:1. Then the ways out, a whole quiz played on it, and untimed
// play.

using namespace Game;

namespace {

struct ScreenSize
{
    const char *name;
    QSize size;
};

// The screens classrooms project on.
constexpr ScreenSize Screens[] = {
    {"1024x768", {1024, 768}},
    {"1280x720", {1280, 720}},
    {"1366x768", {1366, 768}},
    {"1920x1080", {1920, 1080}},
};

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor &colour)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    double la = luminance(a);
    double lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// The width a button gives its text, as the style draws it (as the fit suite measures it).
int buttonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return contents.width() -
           button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

QPalette::ColorGroup groupOf(const QWidget *w)
{
    return w->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// What a board on the classroom screen breaks, one line each.
class Findings
{
public:
    QStringList found;
    double smallestItem = 1e9; // the smallest item line seen, as a part of the screen's height
    double smallestEm = 1e9;   // the smallest item font's pixel size, likewise

    void check(bool ok, const QString &what)
    {
        if (!ok)
            found << what;
    }

    // Every text of the board's window: within the board, within the screen, and of enough
    // contrast against what it is drawn on.
    void texts(const QString &where, Form &window, bool measureContrast = true)
    {
        const QRect client(window.client()->mapTo(&window, QPoint()), window.client()->size());
        const QList<QWidget *> controls = window.client()->findChildren<QWidget *>();
        for (const QWidget *c : controls) {
            if (!c->isVisibleTo(&window) || c->isWindow() || c->size().isEmpty())
                continue;
            const QRect at(c->mapTo(&window, QPoint()), c->size());
            QString text;
            QColor ink;
            QColor ground;
            if (const auto *b = qobject_cast<const QPushButton *>(c)) {
                text = b->text();
                ink = b->palette().color(groupOf(b), QPalette::ButtonText);
                ground = b->palette().color(groupOf(b), QPalette::Button);
                if (!text.isEmpty()) {
                    const int width = QFontMetrics(b->font()).horizontalAdvance(text);
                    check(width <= buttonRoom(b),
                          QStringLiteral("%1: \"%2\" is %3 px, its button gives %4")
                              .arg(where, text)
                              .arg(width)
                              .arg(buttonRoom(b)));
                }
            } else if (const auto *l = qobject_cast<const QLabel *>(c)) {
                text = l->text();
                ink = l->palette().color(groupOf(l), QPalette::WindowText);
                ground = window.palette().color(QPalette::Active, QPalette::Window);
                if (!text.isEmpty() && l->wordWrap()) {
                    const QRect needed = QFontMetrics(l->font()).boundingRect(
                        QRect(0, 0, l->contentsRect().width(), 100000),
                        int(l->alignment()) | Qt::TextWordWrap, text);
                    check(needed.height() <= l->contentsRect().height(),
                          QStringLiteral("%1: \"%2\" takes %3 px of lines, its label gives %4")
                              .arg(where, text)
                              .arg(needed.height())
                              .arg(l->contentsRect().height()));
                } else if (!text.isEmpty()) {
                    const int width = QFontMetrics(l->font()).horizontalAdvance(text);
                    check(width <= l->contentsRect().width() + 1,
                          QStringLiteral("%1: \"%2\" is %3 px, its label gives %4")
                              .arg(where, text)
                              .arg(width)
                              .arg(l->contentsRect().width()));
                }
            }
            check(client.contains(at), QStringLiteral("%1: \"%2\" at %3,%4 %5x%6 leaves the board")
                                           .arg(where, text)
                                           .arg(at.x())
                                           .arg(at.y())
                                           .arg(at.width())
                                           .arg(at.height()));
            if (!text.isEmpty() && measureContrast) {
                const double ratio = contrast(ink, ground);
                check(ratio >= 4.5, QStringLiteral("%1: \"%2\" %3 on %4 has a contrast of %5:1")
                                        .arg(where, text, ink.name(), ground.name())
                                        .arg(ratio, 0, 'f', 2));
            }
        }
    }
};

} // namespace

class TestClassroom : public QObject
{
    Q_OBJECT

    TestEnvironment env;
    QTranslator *m_catalogue = nullptr;

    void speak(const QString &language)
    {
        dropCatalogue();
        m_catalogue = new QTranslator;
        QVERIFY(
            m_catalogue->load(QStringLiteral("quorvane_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(m_catalogue);
        ListStore::setLanguage(language);
    }

    void dropCatalogue()
    {
        if (m_catalogue) {
            QCoreApplication::removeTranslator(m_catalogue);
            delete m_catalogue;
            m_catalogue = nullptr;
        }
        ListStore::setLanguage(QStringLiteral("en"));
    }

    // One board put on a classroom screen of `screen` pixels, measured in Learn and in a quiz.
    void measure(Findings &findings, Board &board, const QString &where, QSize screen)
    {
        auto *classroom = new ClassroomScreen(board);
        classroom->fitTo(QRect(QPoint(), screen));
        const QRect client(board.client()->mapTo(&board, QPoint()), board.client()->size());
        findings.check(board.windowFlags().testFlag(Qt::FramelessWindowHint),
                       where + QStringLiteral(": the board has a frame"));
        findings.check(board.size() == screen,
                       where + QStringLiteral(": the board's window does not cover the screen"));
        findings.check(QRect(QPoint(), screen).contains(client),
                       where + QStringLiteral(": the board leaves the screen"));
        findings.check(client.width() >= 0.9 * screen.width() ||
                           client.height() >= 0.9 * screen.height(),
                       QStringLiteral("%1: the board takes %2x%3 of the screen")
                           .arg(where)
                           .arg(client.width())
                           .arg(client.height()));

        board.cmdLearn_Click();
        for (int k = 0; k < gItemCount; ++k) {
            const QPushButton *slot = board.cb[k];
            const double line = QFontMetricsF(slot->font()).height();
            findings.smallestItem = std::min(findings.smallestItem, line / screen.height());
            findings.smallestEm = std::min(
                findings.smallestEm, QFontInfo(slot->font()).pixelSize() / double(screen.height()));
            findings.check(line >= screen.height() / 40.0,
                           QStringLiteral("%1: \"%2\" is %3 px tall, less than a fortieth")
                               .arg(where, slot->text())
                               .arg(line));
        }
        findings.texts(where + QStringLiteral(" (Learn)"), board);
        board.cmdLearn_Click();

        gTimerOn = gScoreOn = true;
        gSoundOn = false;
        board.cmdStart_Click();
        // The widest status lines a quiz can show.
        board.lblNum->setCaption(Rules::triesText(39, 32767));
        board.lblPcent->setCaption(Rules::percentText(100));
        board.lblTime->setCaption(Rules::secondsText(99999));
        board.lblScore->setCaption(Rules::pointsText(-199999));
        findings.texts(where + QStringLiteral(" (Quiz)"), board);
        board.cmdStart_Click();
    }

    // A board on the classroom screen, from the main window with the classroom screen chosen.
    frmMain *mainWithClassroom()
    {
        auto *main = new frmMain;
        main->Show();
        main->mnuClassroomScreen->trigger();
        return main;
    }

    static void pressOn(QWidget *window, Qt::Key key) { QTest::keyClick(window, key); }

private Q_SLOTS:
    void init() { env.reset(); }
    void cleanup() { dropCatalogue(); }

    // The layout alone: one scale fills the screen's height or width, whichever it reaches
    // first, and the board stands in the middle of the screen.
    void theLayoutFillsTheScreen_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("board");
        // frmOT's 8220 x 5724 twips are 548 x 381.6 pixels: the height decides.
        QTest::newRow("frmOT, 1920x1080")
            << QSize(8220, 5724) << QSize(1920, 1080) << 1080 / 381.6 << QRect(184, 0, 1551, 1080);
        // frmNT's 7692 x 6060 twips, 512.8 x 404 pixels, on a 4:3 screen.
        QTest::newRow("frmNT, 1024x768")
            << QSize(7692, 6060) << QSize(1024, 768) << 768 / 404.0 << QRect(24, 0, 975, 768);
        // A list's board of 46 items, 9756 twips wide: the width decides on 4:3.
        QTest::newRow("46 items, 1024x768")
            << QSize(9756, 5724) << QSize(1024, 768) << 1024 / 650.4 << QRect(0, 83, 1024, 601);
    }
    void theLayoutFillsTheScreen()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(QRect, board);
        const ClassroomLayout::Placement placement = ClassroomLayout::place(client, screen, 15.0);
        QVERIFY(std::abs(placement.scale - scale) < 1e-9);
        QCOMPARE(placement.board, board);
    }

    // Every topic's board and every sample list's, in every language, on each screen.
    void everyBoardFitsTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        for (const QString &code : Language::codes()) {
            for (const ScreenSize &s : Screens)
                QTest::newRow(qPrintable(code + QLatin1Char(' ') + QLatin1String(s.name)))
                    << code << s.size;
        }
    }
    void everyBoardFitsTheScreen()
    {
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        speak(language);
        Findings findings;
        for (const Catalogue::Topic &topic : Catalogue::topics()) {
            auto board = loadedBoard(QLatin1String(topic.key));
            measure(findings, *board, QLatin1String(topic.key), screen);
        }
        for (const OwnList &list : ListStore::samples()) {
            gTopic = list.id;
            frmListBoard board(nullptr, list);
            board.Load();
            measure(findings, board, list.title, screen);
        }
        for (const QString &line : std::as_const(findings.found))
            qInfo("%s", qPrintable(line));
        qInfo("the smallest item line is 1/%.1f of the screen's height (its font's size 1/%.1f)",
              1.0 / findings.smallestItem, 1.0 / findings.smallestEm);
        QVERIFY2(
            findings.found.isEmpty(),
            qPrintable(QStringLiteral("%1 findings (listed above)").arg(findings.found.size())));
    }

    // The results window shown over a board on the classroom screen is enlarged alike: its
    // fonts by the board's scale, its texts within it and of enough contrast, the score's red
    // the darker one.
    void theResultsAreEnlargedAlike_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : Language::codes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void theResultsAreEnlargedAlike()
    {
        QFETCH(QString, language);
        speak(language);
        auto board = loadedBoard(QStringLiteral("Christ Life"));
        auto *classroom = new ClassroomScreen(*board);
        classroom->fitTo(QRect(0, 0, 1920, 1080));
        const double scale = board->scale();
        QVERIFY(scale > 2.5);

        gScoreOn = gTimerOn = true;
        gSoundOn = false;
        gAccuracy = 100;
        gSeconds = 99999;
        gScore = -199999;
        for (const bool untimed : {false, true}) {
            gUntimed = untimed;
            // The windowed results first, at the Parts' size: the untimed lines fit them too.
            {
                frmScore windowed(nullptr, Game::finishedRound(), Best{Outcome::done(), 1999});
                windowed.Load();
                windowed.ScrollTimer_Timer();
                QCOMPARE(windowed.scale(), 1.0);
                QCOMPARE(windowed.lblScore->ForeColor(), Units::Red);
                Findings findings;
                // The Parts' pure red stays on the windowed results; only the fit is measured.
                findings.texts(QStringLiteral("windowed results"), windowed, false);
                for (const QString &line : std::as_const(findings.found))
                    qInfo("%s", qPrintable(line));
                QVERIFY(findings.found.isEmpty());
            }
            frmScore results(board.get(), Game::finishedRound(), Best{Outcome::done(), 1999});
            results.Load();
            QCOMPARE(results.scale(), scale);
            results.ScrollTimer_Timer();
            // Enlarged fonts keep 3 % back for the pixel grid's fitting at small sizes.
            QVERIFY(std::abs(results.lblCongrats->font().pointSizeF() - 16.2 * scale * 0.97) <
                    0.01);
            QVERIFY(std::abs(results.lblScore->font().pointSizeF() - 12 * scale * 0.97) < 0.01);
            QCOMPARE(results.lblScore->ForeColor(), Units::StrongRed);
            QCOMPARE(results.client()->size(),
                     QSize(Units::toPixels(4488, scale), Units::toPixels(3192, scale)));
            Findings findings;
            findings.texts(untimed ? QStringLiteral("results, untimed") : QStringLiteral("results"),
                           results);
            for (const QLabel *l : {static_cast<QLabel *>(results.lblAccuracy),
                                    static_cast<QLabel *>(results.lblTime),
                                    static_cast<QLabel *>(results.lblScore)}) {
                const QRect at(l->mapTo(&results, QPoint()), l->size());
                findings.check(results.client()->geometry().contains(at),
                               l->text() + QStringLiteral(" slid out of the window"));
            }
            for (const QString &line : std::as_const(findings.found))
                qInfo("%s", qPrintable(line));
            QVERIFY(findings.found.isEmpty());
            QCOMPARE(results.lblNotSaved->isVisibleTo(&results), untimed);
        }
    }

    // A board of a list of 66 items, the most a list holds, at the smallest screen.
    void theLargestListFitsTheSmallestScreen()
    {
        OwnList list;
        list.id = QStringLiteral("list-0123456789abcdef0123456789abcdef");
        list.title = QStringLiteral("Sixty-six");
        list.instruction = QStringLiteral("Click them in order.");
        for (int i = 1; i <= 66; ++i)
            list.items << QStringLiteral("Item %1").arg(i);
        gTopic = list.id;
        frmListBoard board(nullptr, list);
        board.Load();
        Findings findings;
        measure(findings, board, list.title, QSize(1024, 768));
        for (const QString &line : std::as_const(findings.found))
            qInfo("%s", qPrintable(line));
        QVERIFY(findings.found.isEmpty());
    }

    // On a second screen, to the right of the first, the board covers that screen.
    void aSecondScreenIsCovered()
    {
        gTopic = QStringLiteral("NT Books");
        auto board = std::make_unique<frmNT>();
        auto *classroom = new ClassroomScreen(*board);
        board->Load();
        const QRect second(800, 0, 1366, 768);
        classroom->fitTo(second);
        QCOMPARE(board->outerGeometry(), second);
        board->CentreOnScreen();
        QCOMPARE(board->outerGeometry(), second);
    }

    // With a projector beside the computer's screen (tst_classroom_two_screens gives the suite
    // two), the board fills the screen the main window is on; when that screen goes away in the
    // middle of a quiz, the board moves to the one that remains and the quiz goes on.
    void aSecondScreenIsFilledAndLeftWhenItGoes()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("one screen only: run as tst_classroom_two_screens");
        QScreen *first = screens[0];
        QScreen *projector = screens[1];
        QPointer<frmMain> main = new frmMain;
        main->Show();
        // The teacher drags the main window onto the projector.
        main->move(projector->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(main->screen(), projector);
        main->mnuClassroomScreen->trigger();
        bool followed = false;
        onModal<frmNT>([&](frmNT *board) {
            QCOMPARE(board->outerGeometry(), projector->geometry());
            QVERIFY(std::abs(board->scale() - ClassroomLayout::place(board->clientSizeTwips(),
                                                                     projector->size(),
                                                                     Units::twipsPerPixel())
                                                  .scale) < 1e-9);
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            QTest::mouseClick(board->cb[gItems(1).Slot - 1], Qt::LeftButton);
            QStringList shuffled;
            for (const QPushButton *slot : std::as_const(board->cb))
                shuffled << slot->text();
            // The projector is unplugged.
            Q_EMIT qApp->screenRemoved(projector);
            QTRY_COMPARE(board->outerGeometry(), first->geometry());
            QVERIFY(std::abs(board->scale() - ClassroomLayout::place(board->clientSizeTwips(),
                                                                     first->size(),
                                                                     Units::twipsPerPixel())
                                                  .scale) < 1e-9);
            QVERIFY(gQuizActive);
            QStringList now;
            for (const QPushButton *slot : std::as_const(board->cb))
                now << slot->text();
            QCOMPARE(now, shuffled);
            QTest::mouseClick(board->cb[gItems(2).Slot - 1], Qt::LeftButton);
            QCOMPARE(gRight, qint16(2));
            followed = true;
            board->cmdStart_Click();
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        QVERIFY(followed);
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // Esc and F11 leave the classroom screen. An idle board or Learn closes at once; a quiz asks
    // first, and No keeps it exactly where it was, Yes ends it without results.
    void leavingTakesAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("left");
        for (const auto &[name, key] : {std::pair{"Esc", Qt::Key_Escape}, {"F11", Qt::Key_F11}}) {
            const QString k = QLatin1String(name);
            QTest::newRow(qPrintable(k + QStringLiteral(", idle")))
                << int(key) << QStringLiteral("idle") << false << true;
            QTest::newRow(qPrintable(k + QStringLiteral(", Learn")))
                << int(key) << QStringLiteral("learn") << false << true;
            QTest::newRow(qPrintable(k + QStringLiteral(", quiz, No")))
                << int(key) << QStringLiteral("no") << true << false;
            QTest::newRow(qPrintable(k + QStringLiteral(", quiz, Yes")))
                << int(key) << QStringLiteral("yes") << true << true;
        }
    }
    void leavingTakesAKey()
    {
        QFETCH(int, key);
        QFETCH(QString, state);
        QFETCH(bool, asked);
        QFETCH(bool, left);
        QPointer<frmMain> main = mainWithClassroom();
        bool wasAsked = false;
        bool leftAtOnce = false;
        onModal<frmNT>([&](frmNT *board) {
            QPointer<frmNT> alive(board);
            QVERIFY(board->windowFlags().testFlag(Qt::FramelessWindowHint));
            QCOMPARE(board->outerGeometry(), board->screen()->geometry());
            if (state == QLatin1String("learn"))
                board->cmdLearn_Click();
            QStringList shuffled;
            if (asked) {
                board->cmdStart_Click();
                QTest::mouseClick(board->cb[gItems(1).Slot - 1], Qt::LeftButton);
                for (const QPushButton *slot : std::as_const(board->cb))
                    shuffled << slot->text();
                onModal<QMessageBox>([&](QMessageBox *box) {
                    wasAsked = true;
                    // Enlarged with the board it stands over, to be read from afar too.
                    QVERIFY(std::abs(box->font().pointSizeF() - 8 * board->scale()) < 0.01);
                    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&No"));
                    const QList<QAbstractButton *> buttons = box->buttons();
                    for (QAbstractButton *b : buttons) {
                        const bool yes = box->buttonRole(b) == QMessageBox::YesRole;
                        if (yes == (state == QLatin1String("yes")))
                            b->click();
                    }
                });
            }
            // A click on the board's background leaves nothing.
            QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(alive && board->isVisible());
            pressOn(board, Qt::Key(key));
            leftAtOnce = !alive || !board->isVisible();
            if (alive && !leftAtOnce) {
                // Kept: the quiz goes on where it was, and still counts.
                QVERIFY(gQuizActive);
                QCOMPARE(gRight, qint16(1));
                QStringList now;
                for (const QPushButton *slot : std::as_const(board->cb))
                    now << slot->text();
                QCOMPARE(now, shuffled);
                QTest::mouseClick(board->cb[gItems(2).Slot - 1], Qt::LeftButton);
                QCOMPARE(gRight, qint16(2));
            }
            if (alive && board->isVisible()) {
                if (gQuizActive)
                    board->cmdStart_Click();
                board->Unload();
            }
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        QCOMPARE(wasAsked, asked);
        QCOMPARE(leftAtOnce, left);
        QVERIFY(!gQuizActive);
        QVERIFY(!learning());
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // A whole quiz played on the classroom screen, from the main window to its results and
    // its best score, as on the windowed board; then Esc leaves the idle board.
    void aWholeQuizIsPlayedOnTheClassroomScreen()
    {
        QPointer<frmMain> main = mainWithClassroom();
        gSoundOn = false;
        QString score;
        QString caption;
        double boardScale = 0;
        double resultsScale = 0;
        onModal<frmOT>([&](frmOT *board) {
            boardScale = board->scale();
            QCOMPARE(board->outerGeometry(), board->screen()->geometry());
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            onModal<frmScore>([&](frmScore *results) {
                resultsScale = results->scale();
                results->ScrollTimer_Timer();
                score = results->lblScore->Caption();
                caption = results->windowTitle();
                QTest::mouseClick(results->cmdOK, Qt::LeftButton);
            });
            while (gQuizActive) {
                env.clock += 1.0;
                board->Timer1_Timer();
                QTest::mouseClick(board->cb[gItems(gRight + 1).Slot - 1], Qt::LeftButton);
            }
            pressOn(board, Qt::Key_Escape);
        });
        QTest::mouseClick(main->cmdOTBooks, Qt::LeftButton);
        // The offscreen screen is 800 x 800 (400 x 400 at two device pixels to the pixel):
        // frmOT's 548 x 381.6 pixels are enlarged to its width.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QVERIFY(std::abs(boardScale - screen.width() / 548.0) < 1e-9);
        QCOMPARE(resultsScale, boardScale);
        // 39 right in 39 tries. The last tick came 39 s in, with 38 found at 100 %:
        // 38 * 30 + 100 * 5 - 39 * 2 + 100 = 1662, as on the windowed board.
        QCOMPARE(score, QStringLiteral(" Your Score was 1662 points "));
        QCOMPARE(caption, QStringLiteral(" OT Books - High Score is 1662 points"));
        QCOMPARE(ReadSetting("OT Books", "Points", "?"), QStringLiteral("1662"));
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // The screen changes size in the middle of a quiz, or goes away and leaves another: the
    // board covers the screen it now has, at the scale of that screen, and the quiz goes on.
    void aScreenThatChangesKeepsTheQuiz()
    {
        QPointer<frmMain> main = mainWithClassroom();
        onModal<frmNT>([&](frmNT *board) {
            auto *classroom = board->findChild<ClassroomScreen *>();
            QVERIFY(classroom);
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            QTest::mouseClick(board->cb[gItems(1).Slot - 1], Qt::LeftButton);
            QStringList shuffled;
            for (const QPushButton *slot : std::as_const(board->cb))
                shuffled << slot->text();
            for (const QRect &area : {QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)}) {
                classroom->fitTo(area);
                QCOMPARE(board->outerGeometry(), area);
                QVERIFY(std::abs(board->scale() - ClassroomLayout::place(board->clientSizeTwips(),
                                                                         area.size(),
                                                                         Units::twipsPerPixel())
                                                      .scale) < 1e-9);
                QVERIFY(gQuizActive);
                QStringList now;
                for (const QPushButton *slot : std::as_const(board->cb))
                    now << slot->text();
                QCOMPARE(now, shuffled);
            }
            QTest::mouseClick(board->cb[gItems(2).Slot - 1], Qt::LeftButton);
            QCOMPARE(gRight, qint16(2));
            board->cmdStart_Click();
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // The windowed board is the Parts' when the classroom screen is not chosen: framed, of its
    // laid-out size, at scale 1, and Esc presses Exit.
    void theWindowedBoardIsUnchanged()
    {
        QPointer<frmMain> main = new frmMain;
        main->Show();
        QVERIFY(!main->mnuClassroomScreen->isChecked());
        QSize client;
        bool framed = false;
        double scale = 0;
        onModal<frmNT>([&](frmNT *board) {
            client = board->client()->size();
            framed = !board->windowFlags().testFlag(Qt::FramelessWindowHint);
            scale = board->scale();
            pressOn(board, Qt::Key_F11);
            QVERIFY(board->isVisible());
            pressOn(board, Qt::Key_Escape);
        });
        QTest::mouseClick(main->cmdNTEvents, Qt::LeftButton);
        QCOMPARE(client, QSize(Units::toPixels(7692), Units::toPixels(6060)));
        QVERIFY(framed);
        QCOMPARE(scale, 1.0);
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // The Classroom menu comes after the Parts' menus, at the end of the bar, which keeps the
    // Parts' three as they are; F11 is its classroom screen's key, and works with the menu
    // closed.
    void theClassroomMenuFollowsThePartsMenus()
    {
        QPointer<frmMain> main = new frmMain;
        main->Show();
        QStringList menus;
        for (const QAction *a : main->menuBar->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Options", "&Help"}));
        QCOMPARE(main->menuBar->cornerWidget(Qt::TopRightCorner), main->cmdClassroomMenu);
        QCOMPARE(main->cmdClassroomMenu->menu(), main->mnuClassroom);
        QCOMPARE(main->cmdClassroomMenu->text(), QStringLiteral("&Classroom"));
        QCOMPARE(main->mnuClassroom->actions(),
                 QList<QAction *>({main->mnuClassroomScreen, main->mnuUntimed}));
        QCOMPARE(main->mnuClassroomScreen->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(main->mnuUntimed->isCheckable());
        QVERIFY(QTest::qWaitForWindowActive(main));
        QVERIFY(!main->mnuClassroomScreen->isChecked());
        QTest::keyClick(main, Qt::Key_F11);
        QVERIFY(main->mnuClassroomScreen->isChecked());
        QTest::keyClick(main, Qt::Key_F11);
        QVERIFY(!main->mnuClassroomScreen->isChecked());
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // Untimed play: no clock runs, the score is 10 points a right click less 10 a wrong one on
    // a topic of 10 points an item, the results say so, and nothing is kept as a best or in
    // the history. Switched off, the quiz is timed again.
    void untimedPlayCountsClicksOnly()
    {
        QPointer<frmMain> main = new frmMain;
        main->Show();
        main->mnuUntimed->trigger();
        QVERIFY(gUntimed);
        gScoreOn = gTimerOn = true;
        gSoundOn = false;
        QStringList lines;
        QString notSaved;
        QString caption;
        QStringList live;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            QVERIFY(!board->Timer1->Enabled());
            live << board->lblTime->Caption() << board->lblScore->Caption();
            // Two wrong clicks: the slot of the second item, while the first is next.
            QTest::mouseClick(board->cb[gItems(2).Slot - 1], Qt::LeftButton);
            QTest::mouseClick(board->cb[gItems(2).Slot - 1], Qt::LeftButton);
            live << board->lblScore->Caption();
            onModal<frmScore>([&](frmScore *results) {
                results->ScrollTimer_Timer();
                lines << results->lblAccuracy->Caption() << results->lblTime->Caption()
                      << results->lblScore->Caption();
                notSaved = results->lblNotSaved->isVisibleTo(results)
                               ? results->lblNotSaved->Caption()
                               : QString();
                caption = results->windowTitle();
                QTest::mouseClick(results->cmdOK, Qt::LeftButton);
            });
            while (gQuizActive) {
                // However long it takes, no time counts.
                env.clock += 100.0;
                QTest::mouseClick(board->cb[gItems(gRight + 1).Slot - 1], Qt::LeftButton);
            }
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        QCOMPARE(live, QStringList({QStringLiteral("Untimed"), QStringLiteral("0 points"),
                                    QStringLiteral("-20 points")}));
        // 27 right, 2 wrong: (27 - 2) * 10.
        QCOMPARE(lines, QStringList({QStringLiteral(" Your Accuracy was 93% "),
                                     QStringLiteral(" Untimed play: no clock ran "),
                                     QStringLiteral(" Your Score was 250 points ")}));
        QCOMPARE(notSaved, QStringLiteral("Untimed: a right click scores 10 points, a wrong one "
                                          "takes 10 away. No best score is kept."));
        QCOMPARE(caption, QStringLiteral(" Your Results"));
        QCOMPARE(ReadSetting("NT Books", "Points", "none"), QStringLiteral("none"));
        int kept = 0;
        History::eachQuiz([&kept](const History::QuizRecord &) {
            ++kept;
            return true;
        });
        QCOMPARE(kept, 0);

        // Off again: the Parts' timed quiz, its clock running from the start.
        main->mnuUntimed->trigger();
        QVERIFY(!gUntimed);
        bool ticking = false;
        onModal<frmNT>([&](frmNT *board) {
            QTest::mouseClick(board->cmdStart, Qt::LeftButton);
            ticking = board->Timer1->Enabled();
            board->cmdStart_Click();
            QTest::mouseClick(board->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(main->cmdNTBooks, Qt::LeftButton);
        QVERIFY(ticking);
        main->cmdQuit_Click();
        QTRY_VERIFY(main.isNull());
    }

    // The untimed rule itself.
    void theUntimedScore_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("score");
        QTest::newRow("no click") << 0 << 0 << 10 << 0;
        QTest::newRow("39 without a miss") << 39 << 39 << 30 << 1170;
        QTest::newRow("more wrong than right") << 2 << 9 << 40 << -200;
        QTest::newRow("the most tries") << 66 << 32767 << 32767 << (66 - (32767 - 66)) * 32767;
    }
    void theUntimedScore()
    {
        QFETCH(int, right);
        QFETCH(int, tries);
        QFETCH(int, points);
        QFETCH(int, score);
        QCOMPARE(Rules::untimedScore(qint16(right), qint16(tries), qint16(points)), score);
    }
};

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
