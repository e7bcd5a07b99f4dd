#include "settings/SettingsFile.h"
#include "settings/SettingsTestHooks.h"

#include "base/FileOwner.h"
#include "base/Learner.h"
#include "base/Product.h"
#include "settings/IniText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

Hooks &hooks()
{
    static Hooks settings;
    return settings;
}

namespace {

// Enough hops for any sane chain of links; more is a loop.
constexpr int MaxLinkHops = 32;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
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

// Where a save must go: the settings file itself, or the file its link leads to, so that a
// link stays a link. Empty when the links go round in a loop.
QString saveTarget(const QString &path)
{
    QFileInfo at(path);
    for (int hop = 0; hop < MaxLinkHops && at.isSymLink(); ++hop)
        at.setFile(at.symLinkTarget());
    return at.isSymLink() ? QString() : at.filePath();
}

// Why `target` (as `now` found it) and its folder may not be replaced: their permission bits
// are the user's word, for root too.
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

// One writer at a time among the program's running copies: a lock on the settings folder through
// `held` (closing it lets go), which the kernel lets go of when its holder dies, so a killed
// writer leaves nothing to clear. A plain bounded wait, tried again every tenth of a millisecond:
// often enough to find the short gap between the saves of a copy that saves again and again.
Refusal lock(const QString &folder, int &held, bool shared = false)
{
    held = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0)
        return refusalFor(errno);
    QElapsedTimer waited;
    waited.start();
    while (::flock(held, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Refusal::Failed;
        if (waited.elapsed() >= hooks().lockWait.count())
            return Refusal::Busy;
        QThread::usleep(100);
    }
    return Refusal::None;
}

// A new file beside the target, flushed to the disk, renamed over it, and the folder flushed so
// that the rename survives a power cut.
Outcome replace(const QString &target, const QByteArray &text, const Text &now, mode_t newMode)
{
    static int saves = 0;
    removeLeftovers(target);
    const QByteArray name = native(staged(target, ++saves));
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newMode);
    if (fd < 0)
        return Outcome::refused(refusalFor(errno));
    struct stat owner
    {};
    if (now.state == Text::Read) {
        owner.st_uid = now.owner;
        owner.st_gid = now.group;
        FileOwner::give(fd, owner);
    } else if (::stat(native(QFileInfo(target).path()).constData(), &owner) == 0) {
        FileOwner::give(fd, owner);
    }
    const bool written = (now.state != Text::Read || ::fchmod(fd, now.mode) == 0) &&
                         writeAll(fd, text) && ::fsync(fd) == 0;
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
    const bool flushed = folder >= 0 && !hooks().folderFlushFails && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return flushed ? Outcome::done() : Outcome::refused(Refusal::Failed);
}

} // namespace

// Opened without blocking, so that a pipe put in its place cannot stall the program; the kind
// is checked on what was opened.
Text read(const QString &path)
{
    Text file;
    ++hooks().reads;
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
    file.owner = st.st_uid;
    file.group = st.st_gid;
    file.writable = permits(st, S_IWOTH);
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Text::Unreadable};
    }
    // Sized by what the file says it holds, and grown should it hold more: the usual file is a
    // few hundred bytes, and it is read on every look-up.
    file.bytes.resize(std::clamp<qsizetype>(qsizetype(st.st_size) + 1, 4096, MaxBytes + 1));
    qsizetype got = 0;
    for (qint64 n = 1; n > 0; got += n) {
        if (got == file.bytes.size() && got > MaxBytes)
            break;
        if (got == file.bytes.size())
            file.bytes.resize(std::min<qsizetype>(MaxBytes + 1, got * 2));
        if ((n = in.read(file.bytes.data() + got, file.bytes.size() - got)) < 0)
            return {Text::Unreadable};
    }
    file.bytes.truncate(got);
    if (got > MaxBytes) {
        // Too large to be ours: what the first MiB holds counts, up to its last whole line.
        file.cut = true;
        file.bytes.truncate(MaxBytes);
        file.bytes.truncate(std::max(file.bytes.lastIndexOf('\n'), file.bytes.lastIndexOf('\r')) +
                            1);
    }
    file.bytes.squeeze();
    file.state = Text::Read;
    return file;
}

std::optional<QString> keepCopy(const QString &path, Refusal &why)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // A second name for the file as it is: whole whatever its size, at once, with its owner
    // and bits; the save then puts a new file under the first name.
    if (::link(native(path).constData(), native(copy).constData()) == 0)
        return copy;
    if (errno == EEXIST || errno == ENOSPC || errno == EDQUOT || errno == EROFS) {
        why = refusalFor(errno);
        return std::nullopt;
    }
    // A file system without links for it: the bytes copied, flushed to the disk.
    const int in = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st
    {};
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = in < 0 ? refusalFor(errno) : Refusal::NotAFile;
        if (in >= 0)
            ::close(in);
        return std::nullopt;
    }
    const int out = ::open(native(copy).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777);
    bool copied = out >= 0;
    if (copied)
        FileOwner::give(out, st);
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (ssize_t n = 1; copied && n > 0;) {
        n = ::read(in, chunk.data(), size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        copied = n >= 0 && writeAll(out, QByteArray::fromRawData(chunk.constData(), n));
    }
    copied = copied && ::fsync(out) == 0;
    why = copied ? Refusal::None : refusalFor(errno);
    ::close(in);
    if (out >= 0 && ::close(out) != 0)
        copied = false;
    if (!copied) {
        if (out >= 0)
            ::unlink(native(copy).constData());
        if (why == Refusal::None)
            why = Refusal::Failed;
        return std::nullopt;
    }
    return copy;
}

std::optional<Ini::Document> readDocument(const QString &path)
{
    // A further learner's folder must be a folder of its own, not a link or anything else.
    const QString folder = QFileInfo(path).path();
    if (Learner::isPrivate(folder)) {
        const Learner::Folder state = Learner::folderState(folder);
        if (state == Learner::Folder::Absent)
            return Ini::Document();
        if (state != Learner::Folder::Usable)
            return std::nullopt;
    }
    const Text file = SettingsFile::read(path);
    if (file.state == Text::NotAFile || file.state == Text::Unreadable)
        return std::nullopt;
    return Ini::Document::parse(file.bytes);
}

Refusal holdFolder(const QString &folder, int &held)
{
    return lock(folder, held, true);
}

Outcome saveDocument(const QString &path, const std::function<Outcome(Ini::Document &)> &change,
                     QString *kept, bool ownerOnly)
{
    const QString folder = QFileInfo(path).path();
    // A further learner's file is made readable by its owner only, in a folder of their own
    // that must be a folder and nothing else.
    const bool learner = Learner::isPrivate(folder);
    if (learner) {
        const Learner::Folder state = Learner::folderState(folder);
        if (state == Learner::Folder::NotAFolder)
            return Outcome::refused(Refusal::NotAFile);
        if (state == Learner::Folder::Unreadable)
            return Outcome::refused(Refusal::Unreadable);
        if (state == Learner::Folder::Absent && !Learner::makeFolder(folder))
            return Outcome::refused(Learner::folderState(folder) == Learner::Folder::NotAFolder
                                        ? Refusal::NotAFile
                                        : Refusal::ReadOnly);
    } else if (!FileOwner::makePath(folder)) {
        const QFileInfo there(folder);
        return Outcome::refused(there.exists() && !there.isDir() ? Refusal::NotAFile
                                                                 : Refusal::ReadOnly);
    }
    int held = -1;
    const auto unlock = qScopeGuard([&held] {
        if (held >= 0)
            ::close(held);
    });
    if (const Refusal why = lock(folder, held); why != Refusal::None)
        return Outcome::refused(why);
    const QString target = saveTarget(path);
    const Text now = SettingsFile::read(target);
    if (target.isEmpty() || now.state == Text::NotAFile)
        return Outcome::refused(Refusal::NotAFile);
    if (now.state == Text::Unreadable)
        return Outcome::refused(Refusal::Unreadable);

    Ini::Document doc = Ini::Document::parse(now.bytes);
    if (const Outcome changed = change(doc); changed.result != Outcome::Done)
        return changed;
    if (const Refusal why = writeRefusal(target, now); why != Refusal::None)
        return Outcome::refused(why);
    // What the reader would not read back is not written: the file as it is stays readable.
    const QByteArray text = doc.text();
    if (text.size() > MaxBytes)
        return Outcome::refused(Refusal::TooLarge);
    if (now.state == Text::Read && (now.cut || !doc.readWhole())) {
        Refusal why = Refusal::None;
        const std::optional<QString> copy = keepCopy(target, why);
        if (!copy)
            return Outcome::refused(why);
        hooks().lastCopy = *copy;
        if (kept)
            *kept = *copy;
    }
    return replace(target, text, now, learner || ownerOnly ? 0600 : 0666);
}

} // namespace SettingsFile

QString settingsFilePath()
{
    return Learner::configRoot() + QStringLiteral("/%1.ini").arg(QLatin1String(Product::Name));
}
