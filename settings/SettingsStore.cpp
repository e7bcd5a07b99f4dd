#include "settings/SettingsStore.h"

#include "platform/Product.h"
#include "settings/IniText.h"
#include "settings/StoredBest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file this program writes holds a few hundred bytes; anything past this is not ours, and
// reading it could stall the program (a huge or endless file).
constexpr qsizetype MaxFileBytes = 1 << 20;
// Enough hops for any sane chain of links; more is a loop.
constexpr int MaxLinkHops = 32;

std::chrono::milliseconds &lockWait()
{
    static std::chrono::milliseconds wait{2000};
    return wait;
}

std::function<void(const QString &, const QString &, const QString &)> &writeObserver()
{
    static std::function<void(const QString &, const QString &, const QString &)> observer;
    return observer;
}

void observe(const QString &section, const QString &key, const QString &value)
{
    if (writeObserver())
        writeObserver()(section, key, value);
}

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
        return Refusal::NotAFile;
    default:
        return Refusal::Failed;
    }
}

// A file descriptor closed however the scope is left.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

struct FileText
{
    enum State
    {
        Missing,
        Read,
        NotAFile,
        Unreadable,
    };
    State state = Missing;
    QByteArray bytes;
    mode_t mode = 0;
};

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
    file.bytes.resize(MaxFileBytes + 1);
    qsizetype got = 0;
    while (got < file.bytes.size()) {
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

// One writer at a time among the program's running copies: a lock on the settings folder that
// the kernel lets go of when its holder dies, so a killed writer leaves nothing to clear.
class WriterLock
{
public:
    explicit WriterLock(const QString &folder)
        : m_folder(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_folder.get() < 0) {
            m_why = refusalFor(errno);
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (::flock(m_folder.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_why = Refusal::Failed;
                return;
            }
            if (waited.elapsed() >= lockWait().count()) {
                m_why = Refusal::Busy;
                return;
            }
            QThread::msleep(5);
        }
        m_why = Refusal::None;
    }

    Refusal refusal() const { return m_why; }

private:
    Descriptor m_folder;
    Refusal m_why = Refusal::Failed;
};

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

// A save of the whole file under the lock: `change` sees what the file holds now and returns
// whether there is anything to write.
Refusal save(const std::function<bool(Ini::Document &)> &change)
{
    const QString path = settingsFilePath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        const QFileInfo there(folder);
        return there.exists() && !there.isDir() ? Refusal::NotAFile : Refusal::ReadOnly;
    }
    const WriterLock lock(folder);
    if (lock.refusal() != Refusal::None)
        return lock.refusal();

    const QString target = saveTarget(path);
    if (target.isEmpty())
        return Refusal::NotAFile;
    const FileText now = readFileText(target);
    if (now.state == FileText::NotAFile)
        return Refusal::NotAFile;
    if (now.state == FileText::Unreadable)
        return Refusal::Unreadable;
    // A read-only settings file is the user's word that it is not to change.
    if (now.state == FileText::Read &&
        ::faccessat(AT_FDCWD, native(target).constData(), W_OK, AT_EACCESS) != 0)
        return Refusal::ReadOnly;

    Ini::Document doc = Ini::Document::parse(now.bytes);
    if (!change(doc))
        return Refusal::None;
    return replaceFile(target, doc.text(),
                       now.state == FileText::Read ? std::optional(now.mode) : std::nullopt);
}

} // namespace

QString refusalText(Refusal why)
{
    switch (why) {
    case Refusal::None:
        return QString();
    case Refusal::ReadOnly:
        return QStringLiteral("the settings file is read-only");
    case Refusal::DiskFull:
        return QStringLiteral("the disk is full");
    case Refusal::Busy:
        return QStringLiteral("another copy of %1 was busy saving").arg(Product::Name);
    case Refusal::NotAFile:
        return QStringLiteral("something that is not a file is in the settings file's place");
    case Refusal::Unreadable:
        return QStringLiteral("the settings file cannot be read");
    case Refusal::Failed:
        break;
    }
    return QStringLiteral("the system refused to write the settings file");
}

QString ReadSetting(const QString &section, const QString &key, const QString &fallback)
{
    const FileText file = readFileText(settingsFilePath());
    if (file.state != FileText::Read)
        return fallback;
    return Ini::Document::parse(file.bytes).value(section, key).value_or(fallback);
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    return WriteSettings(section, {{key, value}}) == Refusal::None;
}

Refusal WriteSettings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    for (const auto &[key, value] : values)
        observe(section, key, value);
    return save([&](Ini::Document &doc) {
        for (const auto &[key, value] : values)
            doc.set(section, key, value);
        return true;
    });
}

BestKept KeepBest(const QString &topic, qint32 score)
{
    const auto bestIn = [](const std::optional<QString> &points) {
        return storedBest(points.value_or(QStringLiteral("-99999")));
    };
    std::optional<qint32> stored;
    const Refusal why = save([&](Ini::Document &doc) {
        stored = bestIn(doc.value(topic, QStringLiteral("Points")));
        if (score <= *stored)
            return false;
        const QString points = QString::number(score);
        observe(topic, QStringLiteral("Name"), QString());
        observe(topic, QStringLiteral("Points"), points);
        doc.set(topic, QStringLiteral("Name"), QString());
        doc.set(topic, QStringLiteral("Points"), points);
        return true;
    });
    if (why == Refusal::None)
        return score > *stored ? BestKept{BestKept::Kept, score}
                               : BestKept{BestKept::NotBetter, *stored};
    // Refused before the file was looked at under the lock: the best as a plain read sees it.
    if (!stored)
        stored = bestIn(ReadSetting(topic, QStringLiteral("Points"), QStringLiteral("-99999")));
    if (score <= *stored)
        return {BestKept::NotBetter, *stored};
    return {BestKept::Refused, *stored, why};
}

void setSettingsWriteObserver(
    std::function<void(const QString &, const QString &, const QString &)> observer)
{
    writeObserver() = std::move(observer);
}

void setSettingsLockWait(std::chrono::milliseconds wait)
{
    lockWait() = wait;
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(Product::Name) + QLatin1Char('/') +
           QLatin1String(Product::Name) + QStringLiteral(".ini");
}

QString optionText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> parseOptionText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = t.toLongLong(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}
