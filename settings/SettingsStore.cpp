#include "settings/SettingsStore.h"

#include "platform/Product.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

// How a write reaches the disk. QSettings saves through QSaveFile (a new file beside the old,
// flushed, renamed over it), but Qt 6.4 misses a write error that comes while the buffered text
// is flushed (a full disk, the file size limit): it renames the cut-short file over the good one
// and reports success. QSettings also keeps a change it could not save in a process-wide cache
// and tries again from any later instance, reads included, unchecked.
//
// So QSettings never saves the settings file itself. Each write stages the file under a name of
// its own (a hard link to the current file, so QSettings parses it afresh and nothing is
// copied), lets QSettings save the change there, reads the staged file back from the disk, and
// only then renames it over the settings file. A failed write leaves the settings file, and
// what this process has read of it, untouched.

namespace {

// How long a write waits for another writer: one save, a few milliseconds.
constexpr int WriterWaitMilliseconds = 1000;

// QSettings turns a value written as "@Variant(...)" back into whatever type its bytes name, and
// a few bytes can name a list of a thousand million entries, which it then allocates: a line of
// sixty bytes costs seconds and gigabytes. The program stores plain text only, and QSettings
// writes plain text without that form (a leading '@' is doubled), so such a line, or one with
// backslash escapes that could spell it, was written by someone else. QSettings is never given
// those lines to read; the values on them read as missing, and the next save leaves them out.
bool isForeignLine(QByteArrayView line)
{
    return line.contains('\\') || line.contains("@Variant(") || line.contains("@DateTime(");
}

// The file's text without its foreign lines, or nothing when it has none (the usual case) or
// cannot be read.
std::optional<QByteArray> withoutForeignLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    if (!isForeignLine(text))
        return std::nullopt;
    QByteArray kept;
    kept.reserve(text.size());
    for (const QByteArray &line : text.split('\n')) {
        if (!isForeignLine(line))
            kept += line + '\n';
    }
    return kept;
}

// The file QSettings may read for the settings file: the file itself, or a copy without its
// foreign lines, made once for each state of the file.
QString readableSettingsFile(const QString &file)
{
    static QString checkedPath;
    static qint64 checkedSize = -1;
    static QDateTime checkedTime;
    static QString readable;
    const QFileInfo info(file);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime time = info.fileTime(QFileDevice::FileModificationTime);
    if (file == checkedPath && size == checkedSize && time == checkedTime)
        return readable;
    checkedPath = file;
    checkedSize = size;
    checkedTime = time;
    readable = file;
    if (const std::optional<QByteArray> kept = withoutForeignLines(file)) {
        // QSettings knows a file it has parsed by its size and modification time: each copy
        // gets a time of its own, so that it is parsed afresh. Unbuffered, since a write still
        // buffered at close would stamp the time anew.
        static QTemporaryDir copies;
        static qint64 copiesMade = 0;
        const QString copy = copies.filePath(QStringLiteral("Quorvane.ini"));
        QFile out(copy);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
            out.write(*kept) == kept->size() &&
            out.setFileTime(QDateTime::fromMSecsSinceEpoch(++copiesMade, Qt::UTC),
                            QFileDevice::FileModificationTime))
            readable = copy;
        else
            readable.clear(); // neither file can be read safely
    }
    return readable;
}

std::function<void(const QString &, const QString &, const QString &)> &writeObserver()
{
    static std::function<void(const QString &, const QString &, const QString &)> observer;
    return observer;
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString stagingPrefix(const QString &file)
{
    return QFileInfo(file).fileName() + QStringLiteral(".new-");
}

// Whether the folder accepts a new file, asked without leaving one behind should the program be
// killed halfway.
bool folderTakesNewFiles(const QString &folder)
{
#ifdef O_TMPFILE
    const int probe = ::open(native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe >= 0) {
        ::close(probe);
        return true;
    }
    // A file system without unnamed files cannot tell; staging the file then finds out.
    return errno == EOPNOTSUPP || errno == EISDIR;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

// A read-only settings file is the user's word that it is not to change.
bool storeTakesWrites(const QString &file, const QString &folder)
{
    if (!QDir().mkpath(folder) || !folderTakesNewFiles(folder))
        return false;
    if (QFileInfo::exists(file)) {
        QFile existing(file);
        if (!existing.open(QIODevice::ReadWrite))
            return false;
    }
    return true;
}

// One writer at a time among the program's instances. The kernel lets go of the turn when its
// holder dies, so a killed writer leaves no lock behind.
class WriterTurn
{
public:
    explicit WriterTurn(const QString &folder)
        : m_folder(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        QElapsedTimer waited;
        waited.start();
        while (m_folder >= 0 && ::flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                waited.elapsed() > WriterWaitMilliseconds) {
                ::close(m_folder);
                m_folder = -1;
            } else {
                QThread::msleep(2);
            }
        }
    }
    ~WriterTurn()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    WriterTurn(const WriterTurn &) = delete;
    WriterTurn &operator=(const WriterTurn &) = delete;

    bool held() const { return m_folder >= 0; }

private:
    int m_folder;
};

// Staged files of writers that were killed; with the turn held, no live writer has one.
void removeLeftovers(const QString &file, const QString &folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({stagingPrefix(file) + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
}

// The settings file under the staging name: a hard link where the file system has them, else
// a copy. False when the disk cannot even take that; then it cannot take the write either.
bool stage(const QString &file, const QString &staging)
{
    if (const std::optional<QByteArray> kept = withoutForeignLines(file)) {
        QFile to(staging);
        return to.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
               to.write(*kept) == kept->size();
    }
    if (::link(native(file).constData(), native(staging).constData()) == 0 || errno == ENOENT)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    QFile from(file);
    QFile to(staging);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = from.readAll();
    return from.error() == QFileDevice::NoError && to.write(bytes) == bytes.size();
}

// Flushes a file or folder to the disk; a folder, so that the rename survives a power cut too.
bool flushToDisk(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

QDateTime modified(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// Sets the file's modification time a millisecond before `than`. QSettings parses a file again
// only when its size or modification time (to the millisecond) has changed since it last read
// or wrote it: this makes the next reader look at the disk.
bool makeOlder(const QString &path, const QDateTime &than)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) &&
           f.setFileTime(than.addMSecs(-1), QFileDevice::FileModificationTime);
}

// Whether the staged file on disk holds the new value and as many keys as the save meant to
// write. A save cut short loses the keys after the cut, or ends inside a line where QSettings
// ends every line. Keys are counted, not compared: those read from a damaged file come back
// slightly changed (QSettings drops stray slashes), and two may then become one.
bool stagedAsIntended(const QString &staging, const QStringList &keys, const QString &key,
                      const QString &value)
{
    QSet<QString> meant;
    for (const QString &k : keys)
        meant.insert(k.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')));
    if (!makeOlder(staging, modified(staging)))
        return false;
    QFile raw(staging);
    if (!raw.open(QIODevice::ReadOnly))
        return false;
    if (raw.size() > 0 && (!raw.seek(raw.size() - 1) || raw.read(1) != "\n"))
        return false;
    const QSettings disk(staging, QSettings::IniFormat);
    return disk.status() == QSettings::NoError && disk.allKeys().size() == meant.size() &&
           disk.value(key) == value;
}

// Saves the change into the staged file and checks it there.
bool saveStaged(const QString &staging, const QString &section, const QString &key,
                const QString &value)
{
    QStringList keys;
    QString fullKey;
    {
        QSettings staged(staging, QSettings::IniFormat);
        staged.beginGroup(section);
        staged.setValue(key, value);
        fullKey = staged.group() + QLatin1Char('/') + key;
        staged.endGroup();
        staged.sync();
        // A damaged file read before the save leaves FormatError whatever the save did, so
        // only the check on disk can tell that case.
        if (staged.status() == QSettings::AccessError)
            return false;
        keys = staged.allKeys();
    }
    return stagedAsIntended(staging, keys, fullKey, value) && flushToDisk(staging);
}

} // namespace

void setSettingsWriteObserver(
    std::function<void(const QString &, const QString &, const QString &)> observer)
{
    writeObserver() = std::move(observer);
}

QString ReadSetting(const QString &section, const QString &key, const QString &fallback)
{
    const QString file = settingsFilePath();
    const QString readable = readableSettingsFile(file);
    if (readable.isEmpty())
        return fallback;
    const auto store = readable == file
                           ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                         Product::Name, Product::Name)
                           : std::make_unique<QSettings>(readable, QSettings::IniFormat);
    store->beginGroup(section);
    const QVariant value = store->value(key);
    if (!value.isValid())
        return fallback;
    // An unquoted value with commas in a hand-edited file reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    if (writeObserver())
        writeObserver()(section, key, value);
    const QString file = settingsFilePath();
    const QString folder = QFileInfo(file).absolutePath();
    if (!storeTakesWrites(file, folder))
        return false;
    const WriterTurn turn(folder);
    if (!turn.held())
        return false;
    removeLeftovers(file, folder);

    static int writes = 0;
    const QString staging = QDir(folder).filePath(
        stagingPrefix(file) + QString::number(QCoreApplication::applicationPid()) +
        QLatin1Char('-') + QString::number(++writes));
    const QFileInfo old(file);
    const bool replacing = old.exists();
    const qint64 oldSize = old.size();
    const QDateTime oldTime = modified(file);
    if (!stage(file, staging) || !saveStaged(staging, section, key, value)) {
        QFile::remove(staging);
        return false;
    }
    // Readers in this process know the old file by its size and time; the new one must not
    // look the same to them.
    if (replacing && QFileInfo(staging).size() == oldSize && modified(staging) == oldTime &&
        !makeOlder(staging, oldTime)) {
        QFile::remove(staging);
        return false;
    }
    if (::rename(native(staging).constData(), native(file).constData()) != 0) {
        QFile::remove(staging);
        return false;
    }
    return flushToDisk(folder);
}

QString settingsFilePath()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, Product::Name, Product::Name);
    return store.fileName();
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
