// Drives the real windows on an X server and takes screenshots of the screen at the moments
// worth looking at: the main window, a board in the middle of a quiz, the results window after
// a new best, its burst as drawn where the screen cannot be read, Support, About, the Progress
// window over a few dozen quizzes, and practice of what they confused (alone, with
// QUORVANE_SHOTS_PRACTICE_ONLY set), boards of lists of 5 to 66 items beside the topic boards
// (alone, with QUORVANE_SHOTS_LISTS_ONLY set), a class of learners (alone, with
// QUORVANE_SHOTS_LEARNERS_ONLY set), and the board's keys and lists of long items (alone, with
// QUORVANE_SHOTS_KEYS_ONLY set), and a teacher's list everywhere a topic goes: the lists window,
// Print Worksheet on the list with its PDF, Class Progress on it, a sample's copy in the editor
// and a learner removed (alone, with QUORVANE_SHOTS_TEACHER_ONLY set). QUORVANE_LANGUAGE=de (or es,
// pt_BR, fr) takes them in that language. Not a test: run it under Xvfb, with a window manager to
// see the title bars, e.g.
//   tools/ci/with-openbox.sh build/tests/quorvane_shots /tmp/shots
// or every language at once with tools/shots-languages.sh.
#include "app/Language.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSupport.h"
#include "base/Learner.h"
#include "effects/FXCode.h"
#include "effects/WindowBurst.h"
#include "history/History.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "learners/Learners.h"
#include "learners/frmLearners.h"
#include "learners/frmWhoIsLearning.h"
#include "lists/ListStore.h"
#include "lists/OwnList.h"
#include "listwindows/frmListEdit.h"
#include "listwindows/frmLists.h"
#include "play/Play.h"
#include "progress/ScoreChart.h"
#include "progress/frmClassProgress.h"
#include "progress/frmPractice.h"
#include "progress/frmProgress.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "quiz/frmListBoard.h"
#include "results/frmScore.h"
#include "settings/LearnerList.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/TestSupport.h"
#include "worksheets/frmWorksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Game;

namespace {

QString folder;

// The screen as it stands, without waiting for anything more to be drawn.
void shootNow(const QString &name)
{
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    // ImageMagick's import where it is installed, else the screen as Qt reads it.
    if (QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), file}) < 0)
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

void shoot(const QString &name)
{
    QTest::qWait(400);
    shootNow(name);
}

} // namespace

namespace {

// Practice over pairs kept in memory, for pictures of the window alone.
class ShotStore : public Practice::Store
{
public:
    QList<Practice::PairState> states;
    Outcome load(const QString &, QList<Practice::PairState> &out) override
    {
        out = states;
        return Outcome::done();
    }
    Practice::Recorded record(const Practice::RoundRecord &) override { return {}; }
};

// The next practice window that opens: a round with one item found and one wrong click, the
// next round with one item found, then the summary. Pictures named from `prefix`.
void shootPractice(const QString &prefix)
{
    onModal<frmPractice>([prefix](frmPractice *practice) {
        const auto click = [practice](const QString &item) {
            practice->cb_Click(practice->slotOf(item));
        };
        click(practice->rounds()[0].ordered[0]);
        click(practice->rounds()[0].ordered[2]);
        practice->tmrFlash->setEnabled(false);
        shoot(prefix + QStringLiteral("-round"));
        for (const QString &item : practice->rounds()[0].ordered)
            click(item);
        practice->tmrNext_Timer();
        if (practice->rounds().size() > 1) {
            click(practice->rounds()[1].ordered[0]);
            shoot(prefix + QStringLiteral("-second-round"));
        }
        for (int r = 1; r < practice->rounds().size(); ++r) {
            for (const QString &item : practice->rounds()[r].ordered)
                click(item);
            practice->tmrNext_Timer();
        }
        shoot(prefix + QStringLiteral("-summary"));
        practice->cmdClose_Click();
    });
}

// Practice over a few pairs kept in memory, one of them far apart (a round of six).
void shootPracticeAlone(QWidget *owner)
{
    ShotStore store;
    const QDate today = Practice::localDay(services().wallClock());
    store.states = {{{"NT Books", "Galations", "Ephesians"}, 1, today.addDays(-1), 4},
                    {{"NT Books", "Acts", "Jude"}, 0, today, 3},
                    {{"NT Books", "Titus", "Philemon"}, 0, today, 2}};
    shootPractice(QStringLiteral("practice"));
    frmPractice::practise(owner, QStringLiteral("NT Books"), store);
}

// A class of three: who is learning at start, the Learners window and its question before a
// removal, the caption naming the learner, and Class Progress with its print preview.
void shootLearners(frmMain *main)
{
    LearnerList::rename(QLatin1String(Learner::First), QStringLiteral("Ana"));
    const QString ben = LearnerList::add(QStringLiteral("Benjamín")).id;
    const QString name = LearnerList::add(QStringLiteral("<b>Chloé</b> & co")).id;
    int n = 0;
    for (const QString &id : {QString::fromLatin1(Learner::First), ben, name}) {
        History::letGo();
        Learners::use(id);
        for (int i = 0; i < 4 + 3 * n; ++i) {
            History::QuizRecord quiz;
            quiz.topic = QLatin1String(i % 2 ? "NT Books" : "OT Events");
            quiz.ended = QDateTime::currentDateTimeUtc().addDays(-20 + i * 2 + n);
            quiz.items = 27;
            quiz.right = 27;
            quiz.tries = 28 + (i + n) % 5;
            quiz.seconds = 80 - i;
            quiz.score = 500 + 40 * i + 17 * n;
            quiz.soundOn = quiz.timerOn = quiz.scoreOn = true;
            quiz.wrongClicks = {{QStringLiteral("Mark"), QStringLiteral("Luke")}};
            History::record(quiz);
            KeepBest(quiz.topic, quiz.score);
        }
        ++n;
    }
    History::letGo();
    Learners::use(QLatin1String(Learner::First));
    LearnerList::remember(ben);
    {
        auto *who = new frmWhoIsLearning(nullptr, true);
        who->Show();
        shoot(QStringLiteral("learners-who-is-learning"));
        // Nobody is chosen in advance: Ben, marked as last time's, is picked.
        for (int row = 0; row < who->lstLearners->count(); ++row) {
            if (who->lstLearners->item(row)->data(Qt::UserRole).toString() == ben)
                who->lstLearners->setCurrentRow(row);
        }
        shoot(QStringLiteral("learners-who-is-learning-picked"));
        who->cmdOK_Click();
    }
    main->showLearner();
    shoot(QStringLiteral("learners-main-caption"));
    onModal<frmLearners>([&](frmLearners *window) {
        window->txtName->setText(QStringLiteral("Daniel"));
        shoot(QStringLiteral("learners-window"));
        window->lstLearners->setCurrentRow(2);
        onModal<QMessageBox>([](QMessageBox *box) {
            shoot(QStringLiteral("learners-remove-question"));
            box->reject();
        });
        window->cmdRemove_Click();
        window->lstLearners->setCurrentRow(0);
        window->cmdRemove_Click();
        shoot(QStringLiteral("learners-window-first"));
        window->cmdClose_Click();
    });
    main->mnuLearners_Click();
    onModal<frmClassProgress>([&](frmClassProgress *window) {
        shoot(QStringLiteral("class-progress"));
        onModal<QPrintPreviewDialog>([](QPrintPreviewDialog *preview) {
            shoot(QStringLiteral("class-progress-print-preview"));
            preview->reject();
        });
        window->cmdPrint_Click();
        window->cmdClose_Click();
    });
    main->mnuClassProgress_Click();
}

} // namespace

namespace {

// Boards of lists of several lengths, in a quiz with a few found and one wrong click, beside
// the two topic boards in the same state; named list-<count>, topic-27 and topic-39.
void shootListBoards(frmMain *main, TestEnvironment &env)
{
    const auto midQuiz = [&env](Board *board, const QString &name) {
        board->cmdStart_Click();
        for (int i = 0; i < 2; ++i)
            board->cb_Click(gItems(gRight + 1).Slot - 1);
        board->cb_Click(gItems(gRight + 2).Slot - 1);
        env.clock += 9.0;
        board->Timer1_Timer();
        shoot(name);
        board->cmdStart_Click();
        board->cmdLearn_Click();
        shoot(name + QStringLiteral("-learn"));
        board->cmdLearn_Click();
        board->cmdDone_Click();
    };
    const QStringList books = {
        QStringLiteral("Genesis"),  QStringLiteral("Exodus"),      QStringLiteral("Leviticus"),
        QStringLiteral("Numbers"),  QStringLiteral("Deuteronomy"), QStringLiteral("Joshua"),
        QStringLiteral("Judges"),   QStringLiteral("Ruth"),        QStringLiteral("1 Samuel"),
        QStringLiteral("2 Samuel"), QStringLiteral("1 Kings"),     QStringLiteral("2 Kings"),
        QStringLiteral("Tobit"),    QStringLiteral("Judith"),      QStringLiteral("1 Maccabees"),
        QStringLiteral("Wisdom"),   QStringLiteral("Sirach"),      QStringLiteral("Baruch")};
    for (const int count : {5, 12, 46, 66}) {
        OwnList list{OwnLists::newId(),
                     QStringLiteral("A list of %1 items").arg(count),
                     QStringLiteral("Select the items in their order"),
                     10,
                     {}};
        for (int i = 0; i < count; ++i)
            list.items << (i < books.size() ? books[i] : QStringLiteral("Item %1").arg(i + 1));
        onModal<frmListBoard>(
            [&](frmListBoard *board) { midQuiz(board, QStringLiteral("list-%1").arg(count)); });
        Play::list(main, list);
    }
    onModal<frmNT>([&](frmNT *board) { midQuiz(board, QStringLiteral("topic-27")); });
    main->cmdNTBooks_Click();
    onModal<frmOT>([&](frmOT *board) { midQuiz(board, QStringLiteral("topic-39")); });
    main->cmdOTBooks_Click();
}

// The keys and the long items: a board in a quiz with the focus mark on the slot a typed name
// found, lists of long items on their boards, the editor with a long item, and the results
// caption of a list with a long title; named keys-*, long-*.
void shootKeysAndLongItems(frmMain *main, TestEnvironment &env)
{
    onModal<frmNT>([&](frmNT *board) {
        const bool active = QTest::qWaitForWindowActive(board);
        Q_UNUSED(active);
        board->cmdStart_Click();
        board->cb_Click(gItems(1).Slot - 1);
        board->cmdStart->setFocus(Qt::TabFocusReason);
        for (const char key : {'1', ' ', 'c'}) {
            env.clock += 0.1;
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        shoot(QStringLiteral("keys-typed-1-c"));
        board->cmdStart_Click();
        board->cmdDone_Click();
    });
    main->cmdNTBooks_Click();
    const QStringList apostles = {QStringLiteral("Simon called Peter"),
                                  QStringLiteral("Andrew, brother of Simon Peter"),
                                  QStringLiteral("James son of Zebedee"),
                                  QStringLiteral("John, brother of James"),
                                  QStringLiteral("Philip of Bethsaida"),
                                  QStringLiteral("Bartholomew, also called Nathanael"),
                                  QStringLiteral("Thomas called Didymus"),
                                  QStringLiteral("Matthew the tax collector"),
                                  QStringLiteral("James of Alphaeus"),
                                  QStringLiteral("Thaddaeus, also called Judas son of James"),
                                  QStringLiteral("Simon the Zealot"),
                                  QStringLiteral("Judas Iscariot, who betrayed him")};
    for (const int count : {12, 66}) {
        OwnList list{OwnLists::newId(),
                     QStringLiteral("My Twelve Apostles, as Matthew names them"),
                     QStringLiteral("Select the apostles in their order"),
                     10,
                     {}};
        for (int i = 0; i < count; ++i)
            list.items << (i < apostles.size() ? apostles[i]
                                               : QStringLiteral("Nebuchadnezzar dreams %1").arg(i));
        onModal<frmListBoard>([&](frmListBoard *board) {
            board->cmdLearn_Click();
            board->cb[2]->setFocus(Qt::TabFocusReason);
            shoot(QStringLiteral("long-list-%1-learn").arg(count));
            board->cmdLearn_Click();
            if (count == 12) {
                onModal<frmScore>([](frmScore *results) {
                    const bool slid =
                        QTest::qWaitFor([&] { return !results->ScrollTimer->Enabled(); }, 20000);
                    Q_UNUSED(slid);
                    shoot(QStringLiteral("long-results"));
                    results->cmdOK_Click();
                });
                board->cmdStart_Click();
                for (int i = 1; i <= gItemCount; ++i)
                    board->cb_Click(gItems(i).Slot - 1);
            }
            board->cmdDone_Click();
        });
        Play::list(main, list);
    }
    OwnList edited{QString(), QStringLiteral("My Twelve Apostles"), QString(), 10, apostles};
    auto *editor = new frmListEdit(main, edited);
    editor->Show();
    editor->tblItems->setCurrentCell(9, 0);
    shoot(QStringLiteral("long-editor"));
    editor->Unload();
}

} // namespace

namespace {

// A teacher's list played by two learners, then every window it goes to.
void shootTeacher(frmMain *main)
{
    const OwnList judges =
        ListStore::save({QString(),
                         QStringLiteral("Judges of Israel"),
                         QStringLiteral("Click the judges in order."),
                         10,
                         {"Othniel", "Ehud", "Shamgar", "Deborah", "Gideon", "Tola", "Jair",
                          "Jephthah", "Ibzan", "Elon", "Abdon", "Samson"}})
            .list;
    LearnerList::rename(QLatin1String(Learner::First), QStringLiteral("Ana"));
    const QString ben = LearnerList::add(QStringLiteral("Benjamín")).id;
    const QString zoe = LearnerList::add(QStringLiteral("Zoé")).id;
    int n = 0;
    for (const QString &id : {QString::fromLatin1(Learner::First), ben}) {
        History::letGo();
        Learners::use(id);
        for (int i = 0; i < 3 + n; ++i) {
            History::QuizRecord quiz;
            quiz.topic = i % 2 ? judges.id : QStringLiteral("NT Books");
            quiz.ended = QDateTime::currentDateTimeUtc().addDays(-10 + i * 2 + n);
            quiz.items = i % 2 ? 12 : 27;
            quiz.right = quiz.items;
            quiz.tries = quiz.items + 1 + (i + n) % 4;
            quiz.seconds = 60 - i;
            quiz.score = 300 + 40 * i + 17 * n;
            quiz.soundOn = quiz.timerOn = quiz.scoreOn = true;
            History::record(quiz);
            KeepBest(quiz.topic, quiz.score);
        }
        ++n;
    }
    History::letGo();
    Learners::use(QLatin1String(Learner::First));
    // The sheet, its key and its cards as PDF, to be rendered and looked at.
    Worksheet::savePdf(QDir(folder).filePath(QStringLiteral("teacher-worksheet.pdf")),
                       QPageSize::A4, {judges.title, judges.items},
                       Worksheet::pages(Worksheet::Kind::Sheet, 12, 1, true) +
                           Worksheet::pages(Worksheet::Kind::Cards, 12, 1, false));
    onModal<frmLists>([&](frmLists *window) {
        window->showLists(judges.id);
        shoot(QStringLiteral("teacher-lists"));
        onModal<frmWorksheet>([&](frmWorksheet *worksheet) {
            worksheet->spnNumber->setValue(12);
            shoot(QStringLiteral("teacher-lists-print"));
            worksheet->cmdClose_Click();
        });
        window->cmdPrint_Click();
        window->showLists(ListStore::samples().first().id);
        onModal<frmListEdit>([&](frmListEdit *editor) {
            shoot(QStringLiteral("teacher-edit-a-copy"));
            editor->Unload();
        });
        window->cmdEdit_Click();
        window->cmdClose_Click();
    });
    main->mnuLists_Click();
    onModal<frmClassProgress>([&](frmClassProgress *window) {
        shoot(QStringLiteral("teacher-class-progress"));
        window->cmdClose_Click();
    });
    main->mnuClassProgress_Click();
    onModal<frmLearners>([&](frmLearners *window) {
        for (int row = 0; row < window->lstLearners->count(); ++row) {
            if (window->lstLearners->item(row)->data(Qt::UserRole).toString() == zoe)
                window->lstLearners->setCurrentRow(row);
        }
        onModal<QMessageBox>([](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::DestructiveRole)
                    b->click();
        });
        window->cmdRemove_Click();
        shoot(QStringLiteral("teacher-learner-removed"));
        window->cmdClose_Click();
    });
    main->mnuLearners_Click();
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
    if (const QString language = qEnvironmentVariable("QUORVANE_LANGUAGE"); !language.isEmpty())
        Language::install(language);

    auto *main = new frmMain;
    main->Show();
    if (qEnvironmentVariableIsSet("QUORVANE_SHOTS_LISTS_ONLY")) {
        shootListBoards(main, env);
        main->cmdQuit_Click();
        return 0;
    }
    if (qEnvironmentVariableIsSet("QUORVANE_SHOTS_KEYS_ONLY")) {
        shootKeysAndLongItems(main, env);
        main->cmdQuit_Click();
        return 0;
    }
    if (qEnvironmentVariableIsSet("QUORVANE_SHOTS_TEACHER_ONLY")) {
        shootTeacher(main);
        main->cmdQuit_Click();
        return 0;
    }
    if (qEnvironmentVariableIsSet("QUORVANE_SHOTS_LEARNERS_ONLY")) {
        shootLearners(main);
        main->cmdQuit_Click();
        return 0;
    }
    if (qEnvironmentVariableIsSet("QUORVANE_SHOTS_PRACTICE_ONLY")) {
        shootPracticeAlone(main);
        main->cmdQuit_Click();
        return 0;
    }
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
        clickTheRestInOrder(board, env, 1.0);
        board->cmdDone_Click();
    });
    main->cmdChrist_Click();

    // The results window when another copy holds the store and the new best cannot be saved.
    const int lock = ::open(QFile::encodeName(env.settingsFolder()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::flock(lock, LOCK_EX);
    SettingsFile::hooks().lockWait = std::chrono::milliseconds(20);
    gScore += 1000;
    onModal<frmScore>([&](frmScore *results) {
        QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 20000);
        shoot(QStringLiteral("results-not-saved"));
        results->cmdOK_Click();
    });
    Form::showModalWindow<frmScore>(main, Game::finishedRound(), Game::KeepRoundBest());
    ::close(lock);

    // The burst where the screen cannot be read (under Wayland), drawn in the window itself:
    // halfway, then the window once its lines are in.
    const auto grabScreen = services().grabScreen;
    services().grabScreen = [](const QRect &) { return QPixmap(); };
    onModal<frmScore>([&](frmScore *results) {
        QPointer<WindowBurst> burst = results->findChild<WindowBurst *>();
        if (QTest::qWaitFor([&] { return !burst || burst->running(); }) && burst) {
            while (burst->rectanglesDrawn() < FXCode::explodeRectangleCount(500) / 2)
                burst->nextFrame();
            burst->repaint();
            shootNow(QStringLiteral("results-burst-in-window"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!results->ScrollTimer->Enabled(), 20000);
        shoot(QStringLiteral("results-after-burst-in-window"));
        results->cmdOK_Click();
    });
    Form::showModalWindow<frmScore>(main, Game::finishedRound(), Game::KeepRoundBest());
    services().grabScreen = grabScreen;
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
    SettingsFile::hooks().lockWait = std::chrono::milliseconds(2000);

    // The Progress window over a few dozen quizzes: a player getting better at the New
    // Testament books and still mixing up the letters in the middle.
    const QList<History::WrongClick> mixUps = {
        {"Galations", "Ephesians"}, {"Philippians", "Colossians"}, {"1 Timothy", "2 Timothy"},
        {"Titus", "Philemon"},      {"1 Peter", "2 Peter"},        {"Jude", "3 John"}};
    const QDateTime start(QDate(2024, 5, 1), QTime(18, 0), Qt::UTC);
    for (int i = 0; i < 36; ++i) {
        History::QuizRecord quiz;
        quiz.topic = i % 4 == 3 ? QStringLiteral("OT Books") : QStringLiteral("NT Books");
        quiz.ended = start.addDays(i);
        quiz.items = quiz.topic == QLatin1String("OT Books") ? 39 : 27;
        quiz.right = quiz.items;
        const int misses = qMax(0, 9 - i / 4 - (i % 3));
        for (int m = 0; m < misses; ++m)
            quiz.wrongClicks << mixUps[(m * m + i) % mixUps.size()];
        quiz.tries = quiz.right + misses;
        quiz.seconds = 110 - i * 2 + (i % 5) * 6;
        quiz.score =
            quiz.right * 10 + int(100.0 * quiz.right / quiz.tries) * 5 - quiz.seconds * 2 + 100;
        quiz.soundOn = quiz.timerOn = quiz.scoreOn = true;
        History::record(quiz);
    }
    WriteSettings(QStringLiteral("NT Books"), {{QStringLiteral("Name"), QString()},
                                               {QStringLiteral("Points"), QStringLiteral("781")}});
    gTopic = QStringLiteral("NT Books");
    onModal<frmProgress>([&](frmProgress *progress) {
        // It opens on the topic of the latest quiz.
        shoot(QStringLiteral("progress"));
        progress->showTopicKey(QStringLiteral("NT Books"));
        shoot(QStringLiteral("progress-nt-books"));
        // Practice of the pairs those quizzes confused, and the window after it.
        shootPractice(QStringLiteral("progress-practice"));
        progress->cmdPractise_Click();
        shoot(QStringLiteral("progress-after-practice"));
        progress->picChart->setFocus();
        progress->tblTopics->setCurrentCell(2, 0); // Old Testament People: nothing yet
        shoot(QStringLiteral("progress-no-quiz-yet"));
        progress->cmdClose_Click();
    });
    main->mnuProgress_Click();
    onModal<frmWorksheet>([&](frmWorksheet *worksheet) {
        worksheet->spnNumber->setValue(4711);
        shoot(QStringLiteral("worksheet"));
        worksheet->optCards->setChecked(true);
        worksheet->cboTopic->setCurrentIndex(3);
        onModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *preview) {
            shoot(QStringLiteral("worksheet-preview"));
            preview->reject();
        });
        worksheet->cmdPreview_Click();
        worksheet->cmdClose_Click();
    });
    main->mnuWorksheet_Click();
    main->cmdQuit_Click();
    return 0;
}
