#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {

// A file this program writes holds a few hundred bytes; anything past this is not ours, and
// reading it could stall the program (a huge or endless file).
constexpr qsizetype MaxFileBytes = 1 << 20;
// Enough hops for any sane chain of links; more is a loop.
constexpr int MaxLinkHops = 32;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

void wakeOnly(int) {}

// Interrupts a blocking call of this thread once `limit` is up, and every 10 ms after that,
// with a signal whose handler does nothing (installed without SA_RESTART, so the call returns
// EINTR). Not armed when the system refuses the timer.
class BlockedWaitLimit
{
public:
    explicit BlockedWaitLimit(std::chrono::milliseconds limit)
    {
        static const bool handled = [] {
            struct sigaction action
            {};
            action.sa_handler = wakeOnly;
            sigemptyset(&action.sa_mask);
            return ::sigaction(WakeSignal, &action, nullptr) == 0;
        }();
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = WakeSignal;
        event._sigev_un._tid = ::gettid();
        if (!handled || ::timer_create(CLOCK_MONOTONIC, &event, &m_timer) != 0)
            return;
        m_armed = true;
        const auto ms = std::max<qint64>(1, limit.count());
        itimerspec when{};
        when.it_value = {time_t(ms / 1000), long(ms % 1000) * 1000000};
        when.it_interval = {0, 10 * 1000000};
        if (::timer_settime(m_timer, 0, &when, nullptr) != 0) {
            ::timer_delete(m_timer);
            m_armed = false;
        }
    }
    ~BlockedWaitLimit()
    {
        if (m_armed)
            ::timer_delete(m_timer);
    }
    BlockedWaitLimit(const BlockedWaitLimit &) = delete;
    BlockedWaitLimit &operator=(const BlockedWaitLimit &) = delete;

    bool armed() const { return m_armed; }

private:
    // Ignored by default and used by nothing else here: a stray one interrupts nothing.
    static constexpr int WakeSignal = SIGURG;
    timer_t m_timer{};
    bool m_armed = false;
};

} // namespace

Refusal refusalFor(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return Refusal::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Refusal::DiskFull;
    case EISDIR:
    case ENOTDIR:
    case ELOOP:
    case EEXIST:
        return Refusal::NotAFile;
    default:
        return Refusal::Failed;
    }
}

// The file's first MiB, read only when it is a regular file. Opened without blocking, so that a
// pipe put in its place cannot stall the program; the kind is checked on what was opened.
FileText readFileText(const QString &path)
{
    FileText file;
    Descriptor fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        file.state = errno == ENOENT                                        ? FileText::Missing
                     : errno == ENOTDIR || errno == ELOOP || errno == ENXIO ? FileText::NotAFile
                                                                            : FileText::Unreadable;
        return file;
    }
    struct stat st
    {};
    if (::fstat(fd.get(), &st) != 0) {
        file.state = FileText::Unreadable;
        return file;
    }
    if (!S_ISREG(st.st_mode)) {
        file.state = FileText::NotAFile;
        return file;
    }
    file.mode = st.st_mode & 07777;
    // Sized by what the file says it holds, and grown should it hold more: the usual file is a
    // few hundred bytes, and it is read on every look-up.
    const qsizetype limit = MaxFileBytes + 1;
    file.bytes.resize(qsizetype(std::clamp<off_t>(st.st_size + 1, 4096, limit)));
    qsizetype got = 0;
    for (;;) {
        if (got == file.bytes.size()) {
            if (got == limit)
                break;
            file.bytes.resize(std::min(limit, got * 2));
        }
        const ssize_t n =
            ::read(fd.get(), file.bytes.data() + got, size_t(file.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.state = FileText::Unreadable;
            file.bytes.clear();
            return file;
        }
        if (n == 0)
            break;
        got += n;
    }
    file.bytes.truncate(got);
    if (got > MaxFileBytes) {
        // Too large to be ours: what the first MiB holds counts, up to its last whole line.
        file.bytes.truncate(MaxFileBytes);
        const qsizetype lastBreak =
            std::max(file.bytes.lastIndexOf('\n'), file.bytes.lastIndexOf('\r'));
        file.bytes.truncate(lastBreak + 1);
    }
    file.state = FileText::Read;
    return file;
}

// Where a save must go: the settings file itself, or the file its link leads to, so that a
// link stays a link. Empty when the links go round in a loop.
QString saveTarget(const QString &path)
{
    QString at = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        QByteArray link(4096, '\0');
        const ssize_t n = ::readlink(native(at).constData(), link.data(), size_t(link.size()));
        if (n < 0)
            return errno == EINVAL || errno == ENOENT ? at : QString();
        if (n >= link.size())
            return QString();
        link.truncate(n);
        at = QDir(QFileInfo(at).path()).filePath(QFile::decodeName(link));
    }
    return QString();
}

WriterLock::WriterLock(const QString &folder, std::chrono::milliseconds wait)
    : m_folder(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder.get() < 0) {
        m_why = refusalFor(errno);
        return;
    }
    if (::flock(m_folder.get(), LOCK_EX | LOCK_NB) == 0) {
        m_why = Refusal::None;
        return;
    }
    if (errno != EWOULDBLOCK) {
        m_why = Refusal::Failed;
        return;
    }
    // A blocked wait is woken the moment the holder lets go, where polling could miss every
    // short gap between the saves of a copy that saves again and again. A timer interrupts the
    // wait at its limit, and again every few milliseconds, in case its first signal came just
    // before the wait began.
    const BlockedWaitLimit limit(wait);
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_folder.get(), limit.armed() ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR && errno != EWOULDBLOCK) {
            m_why = Refusal::Failed;
            return;
        }
        if (waited.elapsed() >= wait.count()) {
            m_why = Refusal::Busy;
            return;
        }
        // Without a timer the wait can only poll.
        if (!limit.armed())
            ::usleep(500);
    }
    m_why = Refusal::None;
}

namespace {

QString stagingPrefix(const QString &target)
{
    return QFileInfo(target).fileName() + QStringLiteral(".new-");
}

// Staged files of saves that were killed halfway; under the lock no live save has one.
void removeLeftovers(const QString &target)
{
    const QString folder = QFileInfo(target).path();
    const QByteArray prefix = native(stagingPrefix(target));
    DIR *dir = ::opendir(native(folder).constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

// Puts the text in place of the target in one step: a new file beside it, flushed to the disk,
// renamed over it, and the folder flushed so that the rename survives a power cut.
Refusal replaceFile(const QString &target, const QByteArray &text, std::optional<mode_t> mode)
{
    static int saves = 0;
    removeLeftovers(target);
    const QString staged =
        QDir(QFileInfo(target).path())
            .filePath(stagingPrefix(target) + QString::number(QCoreApplication::applicationPid()) +
                      QLatin1Char('-') + QString::number(++saves));
    const QByteArray stagedName = native(staged);
    Descriptor fd(
        ::open(stagedName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return refusalFor(errno);
    const auto fail = [&stagedName](int error) {
        ::unlink(stagedName.constData());
        return refusalFor(error);
    };
    if (mode && ::fchmod(fd.get(), *mode) != 0)
        return fail(errno);
    if (!writeAll(fd.get(), text) || ::fsync(fd.get()) != 0)
        return fail(errno);
    if (::close(fd.release()) != 0)
        return fail(errno);
    if (::rename(stagedName.constData(), native(target).constData()) != 0)
        return fail(errno);
    const Descriptor folder(
        ::open(native(QFileInfo(target).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return Refusal::None;
}

} // namespace SettingsFile
