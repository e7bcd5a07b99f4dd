#pragma once

#include "platform/Services.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <memory>

class Board;

// The real services for one test; the recorders come back however it ends.
class RealServices
{
public:
    RealServices() : m_saved(services()) { useRealServices(); }
    ~RealServices() { services() = m_saved; }
    RealServices(const RealServices &) = delete;
    RealServices &operator=(const RealServices &) = delete;

private:
    Services m_saved;
};

// What each test needs around the code it drives: a private settings folder (never the user's
// own), services that record instead of beeping or opening things, and a clock moved by hand.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    // Starts over: a fresh settings folder, fresh recorders, program-start quiz state.
    void reset();

    QString settingsFolder() const;
    QString settingsFile() const;

    int beeps = 0;
    QStringList sounds;
    QList<QUrl> opened;
    // The desktop reports every opening as failed.
    bool desktopFails = false;
    QString programFolder;
    double clock = 1000.0;
    int sleeps = 0;
    quint32 seed = 12345;
    QDateTime now; // the wall clock, UTC, moved by hand

    // The private data folder the history lives in.
    QString dataFolder() const;
    QString historyFile() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs `action` on the first modal window of type W that is open, from inside its event loop
// (the code under test is then waiting in its ShowModal).
void onModal(const QMetaObject &type, std::function<void(QWidget *)> action);

template <class W> void onModal(std::function<void(W *)> action)
{
    onModal(W::staticMetaObject, [action](QWidget *w) { action(static_cast<W *>(w)); });
}

// The whole file, written or read; false or empty when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Sets or clears the immutable attribute (as chattr +i does), which stops root too. False where
// the system does not allow it (no CAP_LINUX_IMMUTABLE, a file system without it).
bool setImmutable(const QString &path, bool on);

// Another copy of the program holding the history's write lock, from a process of its own,
// until this is destroyed.
class HistoryHolder
{
public:
    explicit HistoryHolder(const QString &file);
    ~HistoryHolder();
    HistoryHolder(const HistoryHolder &) = delete;
    HistoryHolder &operator=(const HistoryHolder &) = delete;

    bool holds() const { return m_holds; }

private:
    std::unique_ptr<QProcess> m_process;
    bool m_holds = false;
};

// The slot after the first item's: a wrong click at the start of any quiz, whatever the shuffle.
int wrongFirstSlot();
// The item the running quiz put on slot `slot` (0 for the first).
QString itemOnSlot(int slot);

// Plays the running quiz on `board` to its end: every item left, in order, the clock moved
// `secondsPerClick` on and the board's timer ticked before each click. `beforeLastClick` runs
// just before the click that ends the quiz.
void clickTheRestInOrder(Board *board, TestEnvironment &env, double secondsPerClick = 2.0,
                         const std::function<void()> &beforeLastClick = {});

// The board a topic button would open for `key`, loaded but not shown.
std::unique_ptr<Board> loadedBoard(const QString &key);
