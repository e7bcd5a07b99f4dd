/*
 * Keeps the teacher's copies of learners' results files in one folder, one copy for each learner
 * and computer, and builds the class view from them. import reads each chosen file through
 * ResultsFile::readFile and refuses one written on this computer. It then saves the file's exact
 * bytes under copyPath, unless the copy already there reads and was written at the same moment or
 * later. read reads every copy back and refuses any whose file name no longer matches its own
 * learner and computer. rows folds the copies into one row per learner name, whatever the letter
 * case, merging each topic with merged. Replacing and removing only ever rename a copy aside with
 * moveAside.
 */
#include "classfiles/ClassResults.h"

#include "base/FileOwner.h"
#include "base/Learner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace ClassResults {

namespace {

QString suffix()
{
    // The dot and the results suffix. filesIn matches files with it and copyPath ends each copy's
    // name with it.
    return QLatin1Char('.') + QLatin1String(ResultsFile::Suffix);
}

// Both identifiers are checked before they name a file: no file read can lead a copy elsewhere.
QString copyPath(const QString &learner, const QString &computer)
{
    // Learner L and computer C give <folder>/L-C.<suffix>. read compares each copy's file name
    // with this to find copies that were renamed.
    return folder() + QLatin1Char('/') + learner + QLatin1Char('-') + computer + suffix();
}

bool isPlainFile(const QString &path)
{
    struct stat st
    {};
    // lstat does not follow a link, so a link to a plain file gives false here, as does a path
    // that does not exist.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

Outcome makeFolder()
{
    const QString path = folder();
    struct stat st
    {};
    // An existing path must be a folder itself. Because lstat does not follow links, a link to a
    // folder is refused as NotAFile.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? Outcome::done() : Outcome::refused(Refusal::NotAFile);
    // errno is read right after the failed makePath, before any other call can change it.
    if (!FileOwner::makePath(path))
        return Outcome::refused(refusalFor(errno));
    // Owner-only permissions are set only on a folder made here; a folder that already existed
    // keeps its own.
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return Outcome::done();
}

Outcome moveAside(const QString &path, const QDateTime &now)
{
    // UTC to the second, as yyyyMMdd-HHmmss, so a copy moved at 09:05:07 UTC ends in
    // .removed-<day>-090507.
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".removed-") + stamp;
    // QFileInfo::exists follows links, so a dangling link would look free; isSymLink catches it. A
    // second move in the same second tries -2, then -3, and so on, because rename would otherwise
    // replace the earlier file.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".removed-") + stamp + QLatin1Char('-') + QString::number(n);
    // rename acts on the path itself, so a link in the copy's place is moved, not the file it
    // points to.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return Outcome::refused(refusalFor(errno));
    return Outcome::done();
}

QString nameKey(const QString &name)
{
    // Case folding makes names that differ only in letter case, such as Ann and ANN, one key in
    // rows.
    return name.toCaseFolded();
}

} // namespace

QString folder()
{
    return Learner::dataRoot() + QStringLiteral("/class");
}

QStringList filesIn(const QString &from)
{
    QStringList files;
    // Hidden and System widen the listing. isPlainFile then drops links, devices and pipes, so
    // hidden plain files are still gathered.
    const QStringList names = QDir(from).entryList(
        {QLatin1Char('*') + suffix()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString path = QDir(from).filePath(name);
        if (!isPlainFile(path))
            continue;
        files << path;
        // Only files kept count toward the cap, so a folder with many links still yields up to
        // MaxFiles plain files.
        if (files.size() >= MaxFiles)
            break;
    }
    return files;
}

Gathered read(const QDateTime &now)
{
    Gathered gathered;
    for (const QString &path : filesIn(folder())) {
        ResultsFile::Read read = ResultsFile::readFile(path, now);
        const QString name = QFileInfo(path).fileName();
        // A copy is kept under its own learner and computer: one renamed by hand is not taken
        // for another.
        if (!read.problem.ok() ||
            name != QFileInfo(copyPath(read.record.learner, read.record.computer)).fileName()) {
            gathered.refused << name;
            continue;
        }
        gathered.copies.append({path, read.record});
    }
    return gathered;
}

QList<Imported> import(const QStringList &paths, const QString &thisComputer, const QDateTime &now)
{
    QList<Imported> done;
    for (const QString &path : paths) {
        Imported one;
        one.file = QFileInfo(path).fileName();
        const ResultsFile::Read read = ResultsFile::readFile(path, now);
        // A file that does not read is reported with the reader's problem under its own name, and
        // nothing is written.
        if (!read.problem.ok()) {
            one.problem = read.problem;
            done.append(one);
            continue;
        }
        // The computer is known only from the file's contents, so this check comes after a
        // successful read.
        if (read.record.computer == thisComputer) {
            one.problem = {ResultsFile::Fault::ThisComputer, 0};
            done.append(one);
            continue;
        }
        one.name = read.record.name;
        const QString target = copyPath(read.record.learner, read.record.computer);
        // A dangling link at the target still counts as present. readFile refuses it as not a
        // plain file, so it is moved aside rather than written through.
        const bool there = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
        if (there) {
            const ResultsFile::Read kept = ResultsFile::readFile(target, now);
            // Equal written moments count as older too, so importing the same file twice leaves
            // the copy as it is.
            if (kept.problem.ok() && kept.record.written >= read.record.written) {
                one.what = Imported::Older;
                done.append(one);
                continue;
            }
            // A copy that no longer reads is put aside before its place is taken.
            if (!kept.problem.ok()) {
                // If the unreadable copy cannot be moved aside, the import of this file stops, so
                // that copy is never overwritten.
                one.written = moveAside(target, now);
                if (one.written.refused()) {
                    one.what = Imported::NotKept;
                    done.append(one);
                    continue;
                }
            }
        }
        // The folder is made when first needed. A kept copy that reads but is older is replaced in
        // place by save.
        one.written = makeFolder();
        if (!one.written.refused())
            one.written = ResultsFile::save(target, read.bytes);
        // Replaced is reported whenever something held the target, including an unreadable copy
        // that was moved aside.
        one.what = one.written.refused() ? Imported::NotKept
                   : there               ? Imported::Replaced
                                         : Imported::Added;
        done.append(one);
    }
    return done;
}

Outcome remove(const QString &learner, const QString &computer, const QDateTime &now)
{
    // Both identifiers become part of a path, so they are checked first; a bad one is reported as
    // NotAFile.
    if (!ResultsFile::isLearnerId(learner) || !ResultsFile::isComputerId(computer))
        return Outcome::refused(Refusal::NotAFile);
    const QString path = copyPath(learner, computer);
    // There is nothing to remove when no plain file is there, including when a link sits in its
    // place.
    if (!isPlainFile(path))
        return Outcome::notNeeded();
    return moveAside(path, now);
}

ResultsFile::Topic merged(const ResultsFile::Topic &a, const ResultsFile::Topic &b)
{
    ResultsFile::Topic out = a;
    // The larger best wins: a with 7 and b with 9 give 9, and a best missing from b leaves a's.
    if (b.best && (!out.best || *b.best > *out.best))
        out.best = b.best;
    out.quizzes = a.quizzes + b.quizzes;
    if (b.last && (!out.last || *b.last > *out.last))
        out.last = b.last;
    // a's title is kept; b's fills in only when a's is empty.
    if (out.title.isEmpty())
        out.title = b.title;
    out.lastTen += b.lastTen;
    // The stable sort puts the latest end first, and on equal moments a's quizzes stay ahead of
    // b's. Two full lists of ten are then cut back to the latest ten.
    std::stable_sort(
        out.lastTen.begin(), out.lastTen.end(),
        [](const ResultsFile::Quiz &x, const ResultsFile::Quiz &y) { return x.ended > y.ended; });
    out.lastTen = out.lastTen.mid(0, ResultsFile::LastTen);
    // Confusions are matched on both expected and clicked. One that is new to a is appended as it
    // is.
    for (const ResultsFile::Pair &pair : b.pairs) {
        auto same = std::find_if(out.pairs.begin(), out.pairs.end(), [&](const auto &p) {
            return p.expected == pair.expected && p.clicked == pair.clicked;
        });
        if (same == out.pairs.end()) {
            out.pairs.append(pair);
            continue;
        }
        const qint64 times = same->times + pair.times;
        // The later since takes the whole pair, box included, and then the summed count is put
        // back. a with 3 times since Monday and b with 2 since Tuesday give b's box and since with
        // 5 times.
        if (pair.since > same->since)
            *same = pair;
        same->times = times;
    }
    return out;
}

QList<Row> rows(const QList<Copy> &copies)
{
    QList<Copy> latestFirst = copies;
    // Latest written first, so each row's name comes from its newest copy and its origins come
    // newest first; ties keep the input order.
    std::stable_sort(latestFirst.begin(), latestFirst.end(), [](const Copy &a, const Copy &b) {
        return a.record.written > b.record.written;
    });
    QList<Row> rows;
    // Maps a case-folded name to the index of its row in rows. An index is kept rather than a
    // reference because appending may move the rows.
    QHash<QString, qsizetype> byName;
    for (const Copy &copy : std::as_const(latestFirst)) {
        const ResultsFile::Record &r = copy.record;
        const QString key = nameKey(r.name);
        auto found = byName.constFind(key);
        if (found == byName.cend()) {
            found = byName.insert(key, rows.size());
            Row row;
            row.name = r.name;
            rows.append(row);
        }
        Row &row = rows[*found];
        row.origins.append({r.learner, r.computer, r.host, r.written});
        // A topic first met is taken as it is. Each later copy of the same key is folded in by
        // merged, with the newer topic as a.
        for (const ResultsFile::Topic &topic : r.topics) {
            auto same = std::find_if(row.topics.begin(), row.topics.end(),
                                     [&](const auto &t) { return t.key == topic.key; });
            if (same == row.topics.end())
                row.topics.append(topic);
            else
                *same = merged(*same, topic);
        }
    }
    return rows;
}

} // namespace ClassResults
