/*
 * Sets up the surroundings each test runs in. TestEnvironment points the learner, the language and
 * the XDG configuration and data folders at a fresh temporary directory, and replaces the services
 * with recorders and a clock moved by hand. Free helpers drive quiz boards, act on modal dialogs
 * from inside their event loops, toggle a file's immutable flag, read and write whole files, and
 * run a separate process that holds the history. The folder getters build their paths under the
 * directory that reset creates, so every reset moves them.
 */
#include "tests/TestSupport.h"

#include "base/Learner.h"
#include "learners/Learners.h"

#include "app/Language.h"
#include "quiz/Catalogue.h"

#include "app/Application.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "play/Play.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

TestEnvironment::TestEnvironment()
{
    Application::setUp();
    Application::setProgramIcon();
    QApplication::setQuitOnLastWindowClosed(false);
    reset();
}

TestEnvironment::~TestEnvironment()
{
    useRealServices();
}

void TestEnvironment::reset()
{
    // The first learner's files, as in every installation with one learner; the connection to
    // the last test's history goes first.
    History::letGo();
    Learners::use(QLatin1String(Learner::First));
    // Replacing the pointer destroys the previous QTemporaryDir and removes its files. That is why
    // the environment variables below are set again to point at the new directory.
    m_dir = std::make_unique<QTemporaryDir>();
    // Every test starts in English, whatever the one before it chose.
    Language::install(QStringLiteral("en"));
    // The store lives under the configuration folder the desktop names.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    // The history lives under the data folder, as private as the settings.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/data")));
    History::setWait(std::chrono::milliseconds(1000));
    History::setTopicItems(Catalogue::itemTexts);
    SettingsFile::hooks().lockWait = std::chrono::milliseconds(2000);
    SettingsFile::hooks().writeObserver = {};
    beeps = 0;
    sounds.clear();
    opened.clear();
    clock = 1000.0;
    sleeps = 0;
    now = QDateTime(QDate(2024, 6, 7), QTime(12, 0), Qt::UTC);
    Game::resetState();

    // What is not recorded below is the machine's own, such as reading the screen, whatever
    // the last test put in its place.
    useRealServices();
    Services &s = services();
    s.beep = [this] { ++beeps; };
    s.playSoundAsync = [this](const QString &path) { sounds << path; };
    desktopFails = false;
    programFolder = QCoreApplication::applicationDirPath();
    // Every URL is recorded. The failure callback runs only when desktopFails is set and a
    // callback was given.
    s.openWithDesktop = [this](const QUrl &url, const std::function<void()> &failed) {
        opened << url;
        if (desktopFails && failed)
            failed();
    };
    s.programFolder = [this] { return programFolder; };
    s.sleep = [this](int) { ++sleeps; };
    s.yield = [] { QCoreApplication::processEvents(); };
    s.quizClock = [this] { return clock; };
    // Only the random lambda holds this generator, and it is seeded from seed at each reset, so
    // every test replays the same sequence. A change to seed takes effect only at the next reset.
    // randomize is made a no-op, so the sequence depends on seed alone.
    auto generator = std::make_shared<QRandomGenerator>(seed);
    s.randomize = [] {};
    s.random = [generator] { return generator->generateDouble(); };
    s.wallClock = [this] { return now; };
}

QString TestEnvironment::settingsFolder() const
{
    return m_dir->path() + QStringLiteral("/Quorvane");
}

QString TestEnvironment::dataFolder() const
{
    return m_dir->path() + QStringLiteral("/data/Quorvane");
}

QString TestEnvironment::historyFile() const
{
    return dataFolder() + QStringLiteral("/history.sqlite");
}

QString TestEnvironment::settingsFile() const
{
    return settingsFolder() + QStringLiteral("/Quorvane.ini");
}

void onModal(const QMetaObject &type, std::function<void(QWidget *)> action)
{
    // An interval of 0 makes the timer fire on every pass of the event loop, including the nested
    // loop of a modal dialog. The timer stops and deletes itself at the first match, before action
    // runs, so action runs once even if it opens another modal window.
    auto *poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, action, &type] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isModal() && w->metaObject()->inherits(&type)) {
                poll->stop();
                poll->deleteLater();
                action(w);
                return;
            }
        }
    });
    poll->start();
}

int wrongFirstSlot()
{
    // Slot is 1-based (see itemOnSlot), so Slot % gItemCount is the 0-based index of the following
    // slot. With 10 items, Slot 3 gives index 3 (the fourth slot) and Slot 10 wraps to 0.
    return Game::gItems(1).Slot % Game::gItemCount;
}

QString itemOnSlot(int slot)
{
    // Slots in gItems count from 1 while slot counts from 0, hence slot + 1. The result is empty
    // when no item sits on that slot.
    for (int i = 1; i <= Game::gItemCount; ++i) {
        if (Game::gItems(i).Slot == slot + 1)
            return Game::gItems(i).Name;
    }
    return {};
}

void clickTheRestInOrder(Board *board, TestEnvironment &env, double secondsPerClick,
                         const std::function<void()> &beforeLastClick)
{
    using namespace Game;
    while (gQuizActive) {
        // The clock moves before the timer ticks so that the tick sees the elapsed time. The click
        // then goes to item gRight + 1, the next one expected, and its 1-based Slot is turned into
        // an index into cb.
        env.clock += secondsPerClick;
        board->Timer1_Timer();
        if (beforeLastClick && gRight == gItemCount - 1)
            beforeLastClick();
        QTest::mouseClick(board->cb[gItems(gRight + 1).Slot - 1], Qt::LeftButton);
    }
}

std::unique_ptr<Board> loadedBoard(const QString &key)
{
    Game::gTopic = key;
    std::unique_ptr<Board> board;
    // Only "OT Books" gets frmOT; every other key opens frmNT.
    if (key == QLatin1String("OT Books"))
        board = std::make_unique<frmOT>();
    else
        board = std::make_unique<frmNT>();
    Play::attach(*board);
    board->Load();
    return board;
}

bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The attributes are read first and only the immutable bit is changed, so the file's other
    // attributes stay as they were. A failure to open, read or set returns false.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, even though the file has already been truncated by then.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

HistoryHolder::HistoryHolder(const QString &file) : m_process(std::make_unique<QProcess>())
{
    m_process->start(QStringLiteral(QUORVANE_HISTORY_HOLDER), {file});
    // Each wait is limited to five seconds. holds is true only if the helper started and its first
    // line of output is "held".
    m_holds = m_process->waitForStarted(5000) && m_process->waitForReadyRead(5000) &&
              m_process->readLine().trimmed() == "held";
}

HistoryHolder::~HistoryHolder()
{
    // The helper's input is closed first and it gets five seconds to exit before it is killed. The
    // last wait collects the killed process.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(5000))
        m_process->kill();
    m_process->waitForFinished(1000);
}
