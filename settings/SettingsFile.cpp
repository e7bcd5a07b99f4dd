#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {

// Enough hops for any sane chain of links; more is a loop.
constexpr int MaxLinkHops = 32;
bool folderFlushFails = false;
int reads = 0;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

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
    case ENXIO:
        return Refusal::NotAFile;
    default:
        return Refusal::Failed;
    }
}

// Whether the permission bits of `st` let this user `what` (S_IROTH or S_IWOTH) it. Root, whom
// the system lets through anyway, is held to the bits of any class, so that a file or folder
// made read-only for everybody stays so for root too.
bool permits(const struct stat &st, mode_t what)
{
    const uid_t me = ::geteuid();
    if (me == 0)
        return st.st_mode & (what | what << 3 | what << 6);
    if (st.st_uid == me)
        return st.st_mode & (what << 6);
    if (::group_member(st.st_gid))
        return st.st_mode & (what << 3);
    return st.st_mode & what;
}

QString staged(const QString &target, int save)
{
    return target + QStringLiteral(".new-%1-%2").arg(QCoreApplication::applicationPid()).arg(save);
}

// Staged files of saves that were killed halfway (the names `staged` makes, and no other); under
// the lock no live save has one.
void removeLeftovers(const QString &target)
{
    const QFileInfo file(target);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.new-[0-9]+-[0-9]+")));
    QDir folder = file.dir();
    for (const QString &name : folder.entryList({file.fileName() + QStringLiteral(".new-*")},
                                                QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (ours.match(name).hasMatch())
            ::unlink(native(folder.filePath(name)).constData());
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(n, 0);
    }
    return true;
}

} // namespace

// Opened without blocking, so that a pipe put in its place cannot stall the program; the kind
// is checked on what was opened.
Text read(const QString &path)
{
    Text file;
    ++reads;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.state = errno == ENOENT                                        ? Text::Missing
                     : errno == ENOTDIR || errno == ELOOP || errno == ENXIO ? Text::NotAFile
                                                                            : Text::Unreadable;
        return file;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !permits(st, S_IROTH)) {
        file.state = S_ISREG(st.st_mode) ? Text::Unreadable : Text::NotAFile;
        ::close(fd);
        return file;
    }
    file.mode = st.st_mode & 07777;
    file.writable = permits(st, S_IWOTH);
    file.bytes.resize(MaxBytes + 1);
    qsizetype got = 0;
    for (ssize_t n = 1; n != 0 && got < file.bytes.size();) {
        n = ::read(fd, file.bytes.data() + got, size_t(file.bytes.size() - got));
        if (n < 0 && errno != EINTR) {
            ::close(fd);
            return {Text::Unreadable, {}, 0};
        }
        got += std::max<ssize_t>(n, 0);
    }
    ::close(fd);
    file.bytes.truncate(got);
    if (got > MaxBytes) {
        // Too large to be ours: what the first MiB holds counts, up to its last whole line.
        file.bytes.truncate(MaxBytes);
        file.bytes.truncate(std::max(file.bytes.lastIndexOf('\n'), file.bytes.lastIndexOf('\r')) +
                            1);
    }
    file.bytes.squeeze();
    file.state = Text::Read;
    return file;
}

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

Refusal writeRefusal(const QString &target, const Text &now)
{
    struct stat st
    {};
    if (::stat(native(QFileInfo(target).path()).constData(), &st) != 0)
        return refusalFor(errno);
    if (!permits(st, S_IWOTH))
        return Refusal::ReadOnly;
    // A read-only settings file is the user's word that it is not to change.
    return now.state == Text::Read && !now.writable ? Refusal::ReadOnly : Refusal::None;
}

Lock::Lock(const QString &folder, std::chrono::milliseconds wait)
    : m_folder(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder < 0) {
        m_why = refusalFor(errno);
        return;
    }
    // A plain bounded wait: tried again every millisecond, which finds the gap between the saves
    // of a copy that saves again and again.
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_why = Refusal::Failed;
            return;
        }
        if (waited.elapsed() >= wait.count()) {
            m_why = Refusal::Busy;
            return;
        }
        QThread::usleep(1000);
    }
    m_why = Refusal::None;
}

Lock::~Lock()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

// A new file beside the target, flushed to the disk, renamed over it, and the folder flushed so
// that the rename survives a power cut.
Outcome replace(const QString &target, const QByteArray &text, std::optional<uint> mode)
{
    static int saves = 0;
    removeLeftovers(target);
    const QByteArray name = native(staged(target, ++saves));
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return Outcome::refused(refusalFor(errno));
    const bool written =
        (!mode || ::fchmod(fd, *mode) == 0) && writeAll(fd, text) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written ||
        ::rename(name.constData(), native(target).constData()) != 0) {
        const int why = written ? errno : error;
        ::unlink(name.constData());
        return Outcome::refused(refusalFor(why));
    }
    // The new text is in place, but until the folder is flushed a power cut may undo the
    // rename: a save that cannot promise to last is not reported as made.
    const int folder =
        ::open(native(QFileInfo(target).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = folder >= 0 && !folderFlushFails && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return flushed ? Outcome::done() : Outcome::refused(Refusal::Failed);
}

} // namespace SettingsFile

int settingsFileReads()
{
    return SettingsFile::reads;
}

void setSettingsFolderFlushFails(bool fails)
{
    SettingsFile::folderFlushFails = fails;
}
