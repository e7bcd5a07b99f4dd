/*
 * Qt Test suite that drives the main menu window through its whole life: opening, layout, keyboard
 * focus, the option menus, the topic buttons that open a modal Board, the ways of leaving, and the
 * Help contents item. Before each test, init resets the shared TestEnvironment and hooks the
 * settings file so every write lands in the writes list, and cleanup removes that hook afterwards.
 * Most tests open the window with openMain and act on it through clicks, keys or triggered
 * actions. They then check the global option flags, the menu check marks and the recorded writes,
 * and finish by quitting. Modal windows are inspected from inside their own event loop, through
 * onModal or a zero-interval timer.
 */
#include "app/Application.h"
#include "app/frmMain.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "quiz/Board.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "results/frmScore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Game;

namespace {

using Write = std::tuple<QString, QString, QString>;

// The window is built on the heap because leaving deletes it, and callers hold it in a QPointer so
// they can watch it become null.
QPointer<frmMain> openMain()
{
    auto *window = new frmMain;
    window->Show();
    return window;
}

// The writes expected when the program is left, in this order: the version, the application folder
// with native separators, then the three options. Sound is "False" because every test that
// compares against this list first switches sound off through mnuSoundOff.
QList<Write> exitWrites()
{
    return {
        {"Settings", "Version", "1.0"},
        {"Settings", "App Path", QDir::toNativeSeparators(QCoreApplication::applicationDirPath())},
        {"Settings", "Sound Option", "False"},
        {"Settings", "Timer Option", "True"},
        {"Settings", "Score Option", "True"},
    };
}

} // namespace

// Each private slot is one test; env and the writes log are shared by all of them and reset in
// init.
class TestMainWindow : public QObject
{
    Q_OBJECT
    TestEnvironment env;
    // Every (section, key, value) written since the current test began, filled by the observer
    // that init installs.
    QList<Write> writes;

private Q_SLOTS:
    // Qt Test calls this before every test function, so each test sees only its own writes and
    // starts from a fresh environment.
    void init()
    {
        env.reset();
        writes.clear();
        SettingsFile::hooks().writeObserver = [this](const QString &s, const QString &k,
                                                     const QString &v) {
            writes.append({s, k, v});
        };
    }
    // The observer captures this, so it is removed before the next test or teardown can write
    // through it.
    void cleanup() { SettingsFile::hooks().writeObserver = {}; }

    // Runs first, before anything else could have loaded an image plugin. The menu bar's
    // overflow button has an icon to show when the window is too narrow for the menus, and it is
    // drawn, not read: reading the style's own PNG loads every image plugin, Qt Svg's among them.
    void theMenuBarLoadsNoImagePlugin()
    {
        QPointer<frmMain> main = openMain();
        // The menu bar's first QToolButton child is taken to be the overflow button.
        auto *overflow = main->menuBar->findChild<QToolButton *>();
        QVERIFY(overflow);
        // Asking for a 16x16 pixmap forces the icon to be rendered now, before the plugin check.
        const QPixmap icon = overflow->icon().pixmap(QSize(16, 16));
        QVERIFY(!icon.isNull());
        // Not blank: the chevrons are there in the button's text colour.
        const QImage image = icon.toImage();
        // Counts pixels that are more than half opaque; more than 10 of the 256 counts as drawn
        // chevrons, and the failure message prints the count.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
        // On Linux, /proc/self/maps lists every file mapped into the process, so a loaded image
        // plugin or the Svg library would appear there by path.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("/imageformats/"));
        QVERIFY(!mapped.contains("libQt6Svg"));
        // Unload deletes the window later; QTRY_VERIFY keeps spinning the event loop until the
        // QPointer reads null.
        main->Unload();
        QTRY_VERIFY(main.isNull());
    }

    void opensCentredBoldWithOptionsOnAndFocusOnNewTestamentBooks()
    {
        QPointer<frmMain> main = openMain();
        // Focus checks only hold once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->windowTitle(), QStringLiteral(" Quorvane"));
        // The expected top-left is worked out in twips, by centring the window's twip size on the
        // screen's, and is then converted to pixels; it is compared with frameGeometry, so the
        // frame, not the client area, is what gets centred.
        const QPoint at =
            Units::centredPosition(Units::screenSizeTwips(), {main->Width(), main->Height()});
        QCOMPARE(main->frameGeometry().topLeft(),
                 QPoint(Units::toPixels(at.x()), Units::toPixels(at.y())));
        for (QPushButton *b :
             {main->cmdOTBooks, main->cmdNTBooks, main->cmdOTEvents, main->cmdNTEvents,
              main->cmdOTPeople, main->cmdChrist, main->cmdQuit})
            QVERIFY(b->font().bold());
        QVERIFY(main->mnuSoundOn->isChecked() && !main->mnuSoundOff->isChecked());
        QVERIFY(main->mnuTimerOn->isChecked() && !main->mnuTimerOff->isChecked());
        QVERIFY(main->mnuScoreOn->isChecked() && !main->mnuScoreOff->isChecked());
        QVERIFY(gSoundOn && gTimerOn && gScoreOn);
        QCOMPARE(QApplication::focusWidget(), main->cmdNTBooks);
        // Geometry literals are twips; Quit, for example, sits at (2352, 3348) and is 1032 by 372
        // twips before Units::toPixels converts it.
        QCOMPARE(main->cmdOTBooks->geometry(), Units::toPixels(QRect(492, 816, 2140, 492)));
        QCOMPARE(main->cmdQuit->geometry(), Units::toPixels(QRect(2352, 3348, 1032, 372)));
        QCOMPARE(main->clientSizeTwips(), QSize(5748, 4116));
        QVERIFY(!(main->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Quitting at the end leaves no main window behind for the next test.
        main->cmdQuit_Click();
    }

    void tabWalksTheButtonsInOrder()
    {
        QPointer<frmMain> main = openMain();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // cmdNTBooks has the focus on opening, so order[0] is the start and the loop begins at
        // index 1; the final cmdNTBooks checks that Tab wraps round after Quit.
        const QList<QPushButton *> order = {main->cmdNTBooks, main->cmdNTEvents, main->cmdChrist,
                                            main->cmdOTBooks, main->cmdOTEvents, main->cmdOTPeople,
                                            main->cmdQuit,    main->cmdNTBooks};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        main->cmdQuit_Click();
    }

    void menusCarryTheirCaptions()
    {
        QPointer<frmMain> main = openMain();
        QStringList menus;
        // The menu bar's top-level actions, in the order they are shown.
        for (QAction *a : main->menuBar->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Options", "&Help"}));
        QCOMPARE(main->mnuExit->text(), QStringLiteral("&Exit"));
        QCOMPARE(main->mnbuTimer->title(), QStringLiteral("&Timer"));
        QCOMPARE(main->mnuScore->title(), QStringLiteral("S&core"));
        QCOMPARE(main->mnuScoreOff->text(), QStringLiteral("Score O&ff"));
        QVERIFY(main->mnuDash->isSeparator());
        QCOMPARE(main->mnuContents->text(), QStringLiteral("&Contents..."));
        QCOMPARE(main->mnu_About->text(), QStringLiteral("&About..."));
        // Exit carries no keyboard shortcut.
        QVERIFY(main->mnuExit->shortcut().isEmpty());
        main->cmdQuit_Click();
    }

    void readingTheOptions_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<bool>("scoreOn");
        // "<absent>" means the key is not written at all; any other value, the empty string
        // included, is written. The rows show that a missing key reads as on and that reading
        // stops at the first bad value. In "bad timer stops the rest", sound reads "False", timer
        // "Sometimes" is rejected, and score is left off even though "True" was stored. "0" reads
        // as off, while "true" and "-1" read as on.
        const QString absent = QStringLiteral("<absent>");
        QTest::newRow("empty store") << absent << absent << absent << true << true << true;
        QTest::newRow("sound off only") << "False" << absent << absent << false << true << true;
        QTest::newRow("all stored") << "False"
                                    << "False"
                                    << "True" << false << false << true;
        QTest::newRow("bad timer stops the rest") << "False"
                                                  << "Sometimes"
                                                  << "True" << false << false << false;
        QTest::newRow("empty sound leaves all off") << ""
                                                    << "True"
                                                    << "True" << false << false << false;
        QTest::newRow("bad score") << "True"
                                   << "True"
                                   << "x" << true << true << false;
        QTest::newRow("numbers and case") << "0"
                                          << "true"
                                          << "-1" << false << true << true;
    }
    void readingTheOptions()
    {
        QFETCH(QString, sound);
        QFETCH(QString, timer);
        QFETCH(QString, score);
        QFETCH(bool, soundOn);
        QFETCH(bool, timerOn);
        QFETCH(bool, scoreOn);
        // The present values are written under Settings before the window exists, so that Load
        // reads them.
        for (auto [key, value] :
             {std::pair{"Sound Option", sound}, std::pair{"Timer Option", timer},
              std::pair{"Score Option", score}}) {
            if (value != QLatin1String("<absent>"))
                WriteSetting("Settings", key, value);
        }
        // A stack window with Load and no Show is enough to read the options into the globals and
        // the menu checks.
        frmMain main;
        main.Load();
        QCOMPARE(gSoundOn, soundOn);
        QCOMPARE(gTimerOn, timerOn);
        QCOMPARE(gScoreOn, scoreOn);
        QCOMPARE(main.mnuSoundOn->isChecked(), soundOn);
        QCOMPARE(main.mnuSoundOff->isChecked(), !soundOn);
        QCOMPARE(main.mnuTimerOff->isChecked(), !timerOn);
        QCOMPARE(main.mnuScoreOn->isChecked(), scoreOn);
    }

    void optionItemsWorkAsPairs()
    {
        frmMain main;
        main.Load();
        // trigger() acts like choosing the item from the menu.
        main.mnuSoundOff->trigger();
        QVERIFY(!gSoundOn);
        QVERIFY(main.mnuSoundOff->isChecked() && !main.mnuSoundOn->isChecked());
        main.mnuSoundOff->trigger(); // choosing the checked item again changes nothing
        QVERIFY(!gSoundOn);
        QVERIFY(main.mnuSoundOff->isChecked() && !main.mnuSoundOn->isChecked());
        // Going Off then On shows that the pair switches back as well as forward.
        main.mnuTimerOff->trigger();
        main.mnuTimerOn->trigger();
        QVERIFY(gTimerOn);
        QVERIFY(main.mnuTimerOn->isChecked() && !main.mnuTimerOff->isChecked());
        main.mnuScoreOff->trigger();
        QVERIFY(!gScoreOn && main.mnuScoreOff->isChecked());
        QVERIFY(writes.isEmpty()); // options reach the store only when the program is left
    }

    void eachOptionItemSwitchesItsOwnOption_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("option"); // 0 Sound, 1 Timer, 2 Score
        QTest::addColumn<bool>("on");
        // Each row name matches a key of the items map built in the test.
        QTest::newRow("Sound On") << "mnuSoundOn" << 0 << true;
        QTest::newRow("Sound Off") << "mnuSoundOff" << 0 << false;
        QTest::newRow("Timer On") << "mnuTimerOn" << 1 << true;
        QTest::newRow("Timer Off") << "mnuTimerOff" << 1 << false;
        QTest::newRow("Score On") << "mnuScoreOn" << 2 << true;
        QTest::newRow("Score Off") << "mnuScoreOff" << 2 << false;
    }
    void eachOptionItemSwitchesItsOwnOption()
    {
        QFETCH(QString, item);
        QFETCH(int, option);
        QFETCH(bool, on);
        frmMain main;
        main.Load();
        // Within each pair the first action is On and the second is Off, indexed in the same order
        // as the option column.
        const QList<std::pair<QAction *, QAction *>> pairs = {{main.mnuSoundOn, main.mnuSoundOff},
                                                              {main.mnuTimerOn, main.mnuTimerOff},
                                                              {main.mnuScoreOn, main.mnuScoreOff}};
        // Pointers to the globals, so the check loop can read option i's flag.
        bool *const flags[] = {&gSoundOn, &gTimerOn, &gScoreOn};
        // The other options start in the state this item does not set, so a switch of the wrong
        // option shows.
        for (int i = 0; i < 3; ++i) {
            // Worked case for "Timer On": on is true, so all three Off items are triggered first.
            // After mnuTimerOn, only index 1 reads on, and the other two must still be off.
            QAction *away = on ? pairs[i].second : pairs[i].first;
            away->trigger();
        }
        const QMap<QString, QAction *> items = {
            {"mnuSoundOn", main.mnuSoundOn}, {"mnuSoundOff", main.mnuSoundOff},
            {"mnuTimerOn", main.mnuTimerOn}, {"mnuTimerOff", main.mnuTimerOff},
            {"mnuScoreOn", main.mnuScoreOn}, {"mnuScoreOff", main.mnuScoreOff}};
        items[item]->trigger();
        for (int i = 0; i < 3; ++i) {
            // The chosen option must equal on, and the others must keep !on. For "Score Off"
            // (option 2, on false) the expected flags are true, true, false.
            const bool expected = i == option ? on : !on;
            QCOMPARE(*flags[i], expected);
            QCOMPARE(pairs[i].first->isChecked(), expected);
            QCOMPARE(pairs[i].second->isChecked(), !expected);
        }
        QVERIFY(writes.isEmpty()); // options reach the store only when the program is left
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("tabs");      // from "New Testament Books"
        QTest::addColumn<QString>("opens"); // the topic chosen, or "exit", or "" for nothing
        // Turns a topic id into its catalogue key, the same string gTopic holds once that topic's
        // board has opened.
        const auto key = [](Catalogue::TopicId id) {
            return QString::fromLatin1(Catalogue::topic(id).key);
        };
        using Catalogue::TopicId;
        // Tab counts follow the tab order checked above: 0 is New Testament Books, 2 Life of
        // Christ, 3 Old Testament Books and 6 Quit.
        QTest::newRow("Enter on New Testament Books")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << key(TopicId::NtBooks);
        QTest::newRow("keypad Enter on Life of Christ Events")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 2 << key(TopicId::ChristLife);
        QTest::newRow("Enter on Old Testament Books")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << 3 << key(TopicId::OtBooks);
        QTest::newRow("keypad Enter on Exit")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 6 << "exit";
        // Ctrl+Return must open nothing, so opened is expected to stay empty.
        QTest::newRow("Ctrl+Enter keeps its own meaning")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << "";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, tabs);
        QFETCH(QString, opens);
        QPointer<frmMain> main = openMain();
        QVERIFY(QTest::qWaitForWindowActive(main));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Closes any board the key opens, and stops looking when the test ends.
        QString opened;
        // A button's key press blocks inside the board's modal loop, so the check has to run from
        // a timer in that loop; an interval of 0 fires on every pass.
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, [&opened] {
            // Only a Board counts. gTopic is read while the board is still open, before it is
            // closed.
            if (auto *board = qobject_cast<Board *>(QApplication::activeModalWidget())) {
                opened = gTopic;
                board->close();
            }
        });
        closer.start();
        // For the Exit row, keyClick returns after the window has started to go, so the test waits
        // for the deletion and skips the final quit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        if (opens == QLatin1String("exit")) {
            QTRY_VERIFY(main.isNull());
            return;
        }
        QCOMPARE(opened, opens);
        QVERIFY(main);
        main->cmdQuit_Click();
    }

    // Each button opens its own topic: which button is which, and where it stands, is the
    // point here, so they are written out; what the topic holds comes from the catalogue, whose
    // own tests hold it to the Bible, so that this test cannot drift from it.
    void topicButtonsOpenTheirBoard_data()
    {
        QTest::addColumn<QString>("button");
        // Using TopicId as a data column requires it to be known to Qt's metatype system.
        QTest::addColumn<Catalogue::TopicId>("id");
        QTest::addColumn<QPoint>("place");
        using Catalogue::TopicId;
        // Places are twip top-left corners in two columns, x 492 and x 3060, on rows 816, 1656 and
        // 2556; every topic button is 2140 by 492 twips.
        QTest::newRow("OT Books") << "cmdOTBooks" << TopicId::OtBooks << QPoint(492, 816);
        QTest::newRow("NT Books") << "cmdNTBooks" << TopicId::NtBooks << QPoint(3060, 816);
        QTest::newRow("OT Events") << "cmdOTEvents" << TopicId::OtEvents << QPoint(492, 1656);
        QTest::newRow("NT Events") << "cmdNTEvents" << TopicId::NtEvents << QPoint(3060, 1656);
        QTest::newRow("OT People") << "cmdOTPeople" << TopicId::OtPeople << QPoint(492, 2556);
        QTest::newRow("Christ Life") << "cmdChrist" << TopicId::ChristLife << QPoint(3060, 2556);
    }
    void topicButtonsOpenTheirBoard()
    {
        QFETCH(QString, button);
        QFETCH(Catalogue::TopicId, id);
        QFETCH(QPoint, place);
        const Catalogue::Topic &topic = Catalogue::topic(id);
        QPointer<frmMain> main = openMain();
        const QMap<QString, QPushButton *> buttons = {
            {"cmdOTBooks", main->cmdOTBooks},   {"cmdNTBooks", main->cmdNTBooks},
            {"cmdOTEvents", main->cmdOTEvents}, {"cmdNTEvents", main->cmdNTEvents},
            {"cmdOTPeople", main->cmdOTPeople}, {"cmdChrist", main->cmdChrist}};
        // Both the caption and the title are passed through Catalogue::shown before comparing, the
        // same way the form displays them.
        QCOMPARE(buttons[button]->text(), Catalogue::shown(topic.buttonCaption));
        QCOMPARE(buttons[button]->geometry(), Units::toPixels(QRect(place, QSize(2140, 492))));
        int seenSlots = 0;
        QString seenTitle;
        QStringList seenItems;
        bool over = false;
        // The callback runs with the opened Board, records what it holds, and closes it so that
        // mouseClick can return.
        onModal<Board>([&](Board *board) {
            seenSlots = int(board->cb.size());
            seenTitle = board->lblTitle->Caption();
            // gItems is indexed from 1 up to gItemCount inclusive.
            for (int i = 1; i <= gItemCount; ++i)
                seenItems << gItems(i).Name;
            // The board must be parented to the main window.
            over = board->parentWidget() == main;
            board->close();
        });
        QTest::mouseClick(buttons[button], Qt::LeftButton);
        // A slot for every item of the topic, and those items in their order.
        QCOMPARE(seenSlots, int(topic.items.size()));
        QCOMPARE(seenItems, Catalogue::itemTexts(QLatin1String(topic.key)));
        QCOMPARE(seenTitle, Catalogue::shown(topic.title));
        QVERIFY(over);
        // The topic stays chosen after the board has closed.
        QCOMPARE(gTopic, QLatin1String(topic.key));
        QCOMPARE(gPointsPerRight, topic.pointsPerRight);
        main->cmdQuit_Click();
    }

    void leavingWritesTheSettings_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("times");
        // Exit and File > Exit pass through the close as well, which finds the same values
        // saved already and does not save them again.
        QTest::newRow("Exit button") << "button" << 1;
        QTest::newRow("File > Exit") << "menu" << 1;
        QTest::newRow("close box") << "close" << 1;
    }
    void leavingWritesTheSettings()
    {
        QFETCH(QString, way);
        QFETCH(int, times);
        QPointer<frmMain> main = openMain();
        // Sound is switched off so the saved value differs from the default, which is on.
        main->mnuSoundOff->trigger();
        // Exactly one unloaded signal per way of leaving shows that the button and menu paths do
        // not unload a second time through the close.
        QSignalSpy unloaded(main.data(), &Form::unloaded);
        if (way == QLatin1String("button"))
            QTest::mouseClick(main->cmdQuit, Qt::LeftButton);
        else if (way == QLatin1String("menu"))
            main->mnuExit->trigger();
        else
            main->close();
        QCOMPARE(unloaded.count(), 1);
        QList<Write> expected;
        for (int i = 0; i < times; ++i)
            expected += exitWrites();
        // An exact list comparison also proves that nothing else was written while leaving.
        QCOMPARE(writes, expected);
        QTRY_VERIFY(main.isNull());

        // The next start finds the options as they were left.
        resetState();
        frmMain next;
        next.Load();
        QVERIFY(!gSoundOn && gTimerOn && gScoreOn);
        QVERIFY(next.mnuSoundOff->isChecked());
        QCOMPARE(ReadSetting("Settings", "Version", ""), QStringLiteral("1.0"));
        QCOMPARE(ReadSetting("Settings", "App Path", ""),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    }

    // Asked to end from outside with a board and its results window open: each closes from the
    // top, and the main window keeps the options as its Exit does.
    void closingEverythingLeavesAsExitDoes()
    {
        QPointer<frmMain> main = openMain();
        main->mnuSoundOff->trigger();
        bool closed = false;
        // Nested callbacks: once the frmNT board is modal, it opens a results window over itself
        // for a finished round, and from inside that results window's loop closeEverything is
        // called.
        onModal<frmNT>([&](frmNT *board) {
            onModal<frmScore>([&](frmScore *results) {
                Application::closeEverything();
                // Straight after closeEverything all three windows are hidden, while main is still
                // alive; its deletion comes later.
                QVERIFY(!results->isVisible() && !board->isVisible() && main && !main->isVisible());
                closed = true;
            });
            Form::showModalWindow<frmScore>(board, Game::finishedRound(), Game::KeepRoundBest());
        });
        // The click opens the board modally and returns only after the nested windows have closed,
        // which is why closed can be checked afterwards.
        main->cmdNTBooks_Click();
        QVERIFY(closed);
        QTRY_VERIFY(main.isNull());
        // The options are saved last, as Exit saves them.
        QCOMPARE(writes.mid(writes.size() - 5), exitWrites());
        QCOMPARE(ReadSetting("Settings", "Sound Option", ""), QStringLiteral("False"));
    }

    void aRefusedWriteStillLeaves()
    {
        // A plain file is created where the settings folder should be, so writing the settings
        // fails; quitting must still unload the window and delete it.
        QFile blocker(env.settingsFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QPointer<frmMain> main = openMain();
        QSignalSpy unloaded(main.data(), &Form::unloaded);
        main->cmdQuit_Click();
        QCOMPARE(unloaded.count(), 1);
        QTRY_VERIFY(main.isNull());
    }

    void contentsOpensTheHelpFileFromTheCurrentFolder()
    {
        const QString previous = QDir::currentPath();
        QTemporaryDir folder;
        // XDG_CACHE_HOME is pointed at a temporary folder, so the help copy goes there.
        QTemporaryDir cache; // never the user's own cache folder
        const bool hadCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        // The current folder is set to an empty temporary folder, so the first Contents finds no
        // help file.
        QDir::setCurrent(folder.path());
        frmMain main;
        main.Load();
        main.mnuContents->trigger();
        // env.opened records the URLs handed to the desktop; it is sampled here, before the file
        // exists.
        const bool openedWithoutFile = !env.opened.isEmpty();

        // The help file is written and Contents is chosen again.
        QFile help(folder.filePath("Quorvane.hlp"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html></html>");
        help.close();
        main.mnuContents->trigger();
        // The folder and the environment are restored before any check runs, so a failing QVERIFY
        // cannot leave them changed for later tests.
        QDir::setCurrent(previous);
        if (hadCache)
            qputenv("XDG_CACHE_HOME", previousCache);
        else
            qunsetenv("XDG_CACHE_HOME");
        QVERIFY(!openedWithoutFile); // no file: no message, nothing opened
        QCOMPARE(env.opened.size(), 1);
        // The desktop is handed an .html copy of the page, kept in the cache folder.
        const QFileInfo page(env.opened.first().toLocalFile());
        QCOMPARE(page.fileName(), QStringLiteral("Quorvane.html"));
        // The copy must sit inside the temporary cache folder.
        QVERIFY(page.absoluteFilePath().startsWith(cache.path() + '/'));
        QFile copy(page.absoluteFilePath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("<html></html>"));
    }
};

// Builds main() to run every private slot of TestMainWindow, with init and cleanup around each;
// the moc include supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
