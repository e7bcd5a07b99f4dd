// Past 400 lines: The store of lists: the samples, the folder, its lock, its caps and every save,
// import and export, each under the same lock and the same checks.

#include "lists/ListStore.h"

#include "base/Learner.h"

#include "base/FileOwner.h"
#include "base/Product.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ListStore {

namespace {

// The samples, each by the file it is kept in for every language and the identifier it has for
// ever, so that a learner's best on a sample survives a new version and a change of language.
struct Sample
{
    const char *file;
    const char *id;
};
constexpr Sample Samples[] = {
    {"catholic-old-testament", "list-5a3b1e50000000000000000000000001"},
    {"twelve-apostles", "list-5a3b1e50000000000000000000000002"},
    {"judges-of-israel", "list-5a3b1e50000000000000000000000003"},
    {"kings-of-judah", "list-5a3b1e50000000000000000000000004"},
    {"ten-plagues", "list-5a3b1e50000000000000000000000005"},
    {"days-of-creation", "list-5a3b1e50000000000000000000000006"},
};

QString language = QStringLiteral("en");
std::chrono::milliseconds lockWait{2000};

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString fileNameOf(const QString &id)
{
    return id + QLatin1Char('.') + QLatin1StringView(ListFile::Suffix);
}

void sortByTitle(QList<OwnList> &lists)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lists.begin(), lists.end(), [&](const OwnList &a, const OwnList &b) {
        const int order = collator.compare(a.title, b.title);
        return order != 0 ? order < 0 : a.id < b.id;
    });
}

std::optional<OwnList> readSample(const Sample &sample)
{
    for (const QString &code : {language, language.section(u'_', 0, 0), QStringLiteral("en")}) {
        QFile file(QStringLiteral(":/samples/%1/%2.qvlist").arg(code, QLatin1String(sample.file)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto read = ListFile::parse(file.read(ListFile::MaxBytes + 1));
        if (auto *list = std::get_if<OwnList>(&read)) {
            list->id = QLatin1String(sample.id);
            return *list;
        }
    }
    return std::nullopt;
}

// The lists read in this run, by file: the lists window reads every list kept each time it
// shows them (after every save), and a list file is read again only when it is another file
// or was written since. A file is known by its device, inode, size and both times: a save
// renames a new file over the old one, so it is always another inode, and a file written in
// place by hand has new times.
struct Known
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    OwnList list;
};
QMutex knownLock;
QHash<QString, Known> known;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A list file of the folder, a link never followed, opened so that a FIFO cannot block.
std::optional<OwnList> readKept(const QString &path, const QString &id)
{
    const int fd =
        ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const Known seen{
        st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim), {}};
    {
        const QMutexLocker locked(&knownLock);
        const auto at = known.constFind(path);
        if (at != known.cend() && at->device == seen.device && at->inode == seen.inode &&
            at->size == seen.size && at->modified == seen.modified && at->changed == seen.changed &&
            at->list.id == id) {
            ::close(fd);
            return at->list;
        }
    }
    QByteArray bytes;
    const bool read = ListFile::readOpen(fd, bytes).fault == ListFile::Fault::None;
    ::close(fd);
    if (!read)
        return std::nullopt;
    auto parsed = ListFile::parse(bytes);
    auto *list = std::get_if<OwnList>(&parsed);
    if (!list)
        return std::nullopt;
    list->id = id;
    // A file changed in the last seconds could change again within the same tick of the file
    // system's clock, unseen: it is read afresh until it has been still a while.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (nanoseconds(now) - seen.changed < 2 * qint64(1000000000))
        return *list;
    const QMutexLocker locked(&knownLock);
    // The lists of one folder and a few more are kept in mind, no more.
    if (known.size() > 2 * MaxLists)
        known.clear();
    Known &kept = known[path];
    kept = seen;
    kept.list = *list;
    return *list;
}

const QRegularExpression &keptName()
{
    static const QRegularExpression name(QStringLiteral("^(list-[0-9a-f]{32})\\.qvlist$"));
    return name;
}

// The names in the folder that a kept list may have, in the order the lists are read.
QStringList keptNames(const QDir &dir)
{
    QStringList names = dir.entryList({QStringLiteral("list-*.qvlist")},
                                      QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    names.removeIf([](const QString &name) { return !keptName().match(name).hasMatch(); });
    return names;
}

// How many lists the folder shows, the file `except` aside, counted up to MaxLists: while the
// names are fewer, no file need be read.
int keptCount(const QString &where, const QString &except)
{
    const QDir dir(where);
    QStringList names = keptNames(dir);
    names.removeOne(except);
    if (names.size() < MaxLists)
        return int(names.size());
    int count = 0;
    for (const QString &name : std::as_const(names)) {
        if (readKept(dir.filePath(name), name.chopped(int(qstrlen(ListFile::Suffix)) + 1)) &&
            ++count == MaxLists)
            break;
    }
    return count;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// One writer at a time among the program's running copies, by a lock on the folder that the
// kernel lets go of when its holder dies; a bounded wait.
class FolderLock
{
public:
    explicit FolderLock(const QString &path)
    {
        m_fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) {
            m_why = refusalFor(errno);
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_why = Refusal::Failed;
                return;
            }
            if (waited.elapsed() >= lockWait.count()) {
                m_why = Refusal::Busy;
                return;
            }
            QThread::usleep(200);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    Refusal why() const { return m_why; }

private:
    int m_fd = -1;
    Refusal m_why = Refusal::None;
};

bool flushFolder(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return flushed;
}

// `bytes` put whole in place of `target`: a new file beside it, flushed, renamed over it, and
// the folder flushed. `mode` for a file that is new; one replaced keeps its bits and owner.
Outcome replace(const QString &target, const QByteArray &bytes, mode_t mode)
{
    static std::atomic<int> staged{0};
    const QFileInfo info(target);
    const QString name = info.dir().filePath(
        QStringLiteral(".%1.new-%2-%3").arg(info.fileName()).arg(::getpid()).arg(++staged));
    const int fd = ::open(native(name).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Outcome::refused(refusalFor(errno));
    struct stat old
    {};
    if (::lstat(native(target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        FileOwner::give(fd, old);
        mode = old.st_mode & 0777;
    } else if (::stat(native(info.path()).constData(), &old) == 0) {
        FileOwner::give(fd, old);
    }
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written ||
        ::rename(native(name).constData(), native(target).constData()) != 0) {
        const int why = written ? errno : error;
        ::unlink(native(name).constData());
        return Outcome::refused(refusalFor(why));
    }
    return flushFolder(info.path()) ? Outcome::done() : Outcome::refused(Refusal::Failed);
}

Result refusedBy(const ListFile::Problem &problem)
{
    Result result;
    result.outcome = Outcome::refused(Refusal::None);
    result.problem = problem;
    return result;
}

// Values as the reader gives them back.
OwnList tidied(const OwnList &list)
{
    OwnList tidy = list;
    tidy.title = ListFile::tidy(list.title);
    tidy.instruction = ListFile::tidy(list.instruction);
    for (QString &item : tidy.items)
        item = ListFile::tidy(item);
    return tidy;
}

// Replaces the list's file under the folder's lock.
Result keep(OwnList list)
{
    if (const ListFile::Problem problem = ListFile::check(list);
        problem.fault != ListFile::Fault::None)
        return refusedBy(problem);
    list = tidied(list);
    if (!OwnLists::isListId(list.id) || isSample(list.id))
        list.id = OwnLists::newId();
    Result result;
    result.list = list;
    const QString where = folder();
    if (!FileOwner::makePath(where)) {
        result.outcome = Outcome::refused(refusalFor(errno));
        return result;
    }
    const FolderLock lock(where);
    if (lock.why() != Refusal::None) {
        result.outcome = Outcome::refused(lock.why());
        return result;
    }
    // Counted under the lock, so that two copies saving at once cannot pass the cap together.
    const QString target = QDir(where).filePath(fileNameOf(list.id));
    if (!readKept(target, list.id) && keptCount(where, fileNameOf(list.id)) >= MaxLists) {
        result.outcome = Outcome::refused(Refusal::None);
        result.full = true;
        return result;
    }
    result.outcome = replace(target, ListFile::write(list), 0600);
    return result;
}

} // namespace

QString folder()
{
    return Learner::dataRoot() + QStringLiteral("/lists");
}

void setLanguage(const QString &code)
{
    language = code.isEmpty() ? QStringLiteral("en") : code;
}

void setLockWait(std::chrono::milliseconds wait)
{
    lockWait = wait;
}

bool isSample(const QString &id)
{
    return std::any_of(std::begin(Samples), std::end(Samples),
                       [&](const Sample &sample) { return id == QLatin1String(sample.id); });
}

QList<OwnList> samples()
{
    QList<OwnList> lists;
    for (const Sample &sample : Samples) {
        if (auto list = readSample(sample))
            lists.append(*list);
    }
    sortByTitle(lists);
    return lists;
}

QList<OwnList> own()
{
    QList<OwnList> lists;
    const QDir dir(folder());
    for (const QString &name : keptNames(dir)) {
        if (auto list =
                readKept(dir.filePath(name), name.chopped(int(qstrlen(ListFile::Suffix)) + 1)))
            lists.append(*list);
        if (lists.size() == MaxLists)
            break;
    }
    sortByTitle(lists);
    return lists;
}

QList<OwnList> all()
{
    QList<OwnList> lists = samples() + own();
    sortByTitle(lists);
    return lists;
}

std::optional<OwnList> find(const QString &id)
{
    if (!OwnLists::isListId(id))
        return std::nullopt;
    for (const Sample &sample : Samples) {
        if (id == QLatin1String(sample.id))
            return readSample(sample);
    }
    return readKept(QDir(folder()).filePath(fileNameOf(id)), id);
}

Result save(const OwnList &list)
{
    return keep(list);
}

Result remove(const QString &id)
{
    Result result;
    if (!OwnLists::isListId(id) || isSample(id)) {
        result.outcome = Outcome::refused(Refusal::ReadOnly);
        return result;
    }
    const QString where = folder();
    const QString path = QDir(where).filePath(fileNameOf(id));
    struct stat st
    {};
    if (::lstat(native(path).constData(), &st) != 0) {
        result.outcome =
            errno == ENOENT ? Outcome::notNeeded() : Outcome::refused(refusalFor(errno));
        return result;
    }
    const FolderLock lock(where);
    if (lock.why() != Refusal::None) {
        result.outcome = Outcome::refused(lock.why());
        return result;
    }
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".removed-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".removed-%1-%2").arg(stamp).arg(n);
    // A link, not a rename, so that a name taken meanwhile is never replaced.
    if (::link(native(path).constData(), native(aside).constData()) != 0 ||
        ::unlink(native(path).constData()) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            result.outcome = Outcome::notNeeded();
            return result;
        }
        result.outcome = Outcome::refused(refusalFor(error));
        return result;
    }
    result.outcome = flushFolder(where) ? Outcome::done() : Outcome::refused(Refusal::Failed);
    return result;
}

Result importList(OwnList list)
{
    list.id = OwnLists::newId();
    return keep(list);
}

Result importFile(const QString &path)
{
    auto read = ListFile::readFile(path);
    if (const auto *problem = std::get_if<ListFile::Problem>(&read))
        return refusedBy(*problem);
    return importList(std::get<OwnList>(std::move(read)));
}

Result exportFile(const OwnList &list, const QString &path)
{
    if (const ListFile::Problem problem = ListFile::check(list);
        problem.fault != ListFile::Fault::None)
        return refusedBy(problem);
    Result result;
    result.list = list;
    struct stat st
    {};
    if (::stat(native(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        result.outcome = Outcome::refused(Refusal::NotAFile);
        return result;
    }
    // A link to a file is written through, so the link stays a link.
    const QString target = QFileInfo(path).isSymLink() ? QFileInfo(path).canonicalFilePath() : path;
    result.outcome = replace(target.isEmpty() ? path : target, ListFile::write(list), 0644);
    return result;
}

QString describe(const Result &result)
{
    if (!result.outcome.refused())
        return {};
    if (result.problem.fault != ListFile::Fault::None)
        return ListFile::describe(result.problem);
    if (result.full)
        return QCoreApplication::translate(
                   "ListStore", "Quorvane keeps at most %1 lists of your own, and %1 are kept "
                                "already. Remove a list you no longer need to make room.")
            .arg(QLocale().toString(MaxLists));
    if (result.outcome.why == Refusal::None)
        return QCoreApplication::translate("ListStore", "The list could not be kept.");
    return QCoreApplication::translate("ListStore", "The list could not be kept: %1.")
        .arg(refusalText(result.outcome.why, fileName()));
}

QString fileName()
{
    return QCoreApplication::translate("ListStore", "the list file");
}

} // namespace ListStore
