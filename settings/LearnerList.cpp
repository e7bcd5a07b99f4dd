/*
 * Keeps the list of learners in an Ini document, with one "Learner <id>" section holding a Name
 * key for each learner and a "Learners" section holding the last choice. fromDocument is the
 * single reader: read() applies it to the file on disk, and add, rename, remove and remember apply
 * it inside SettingsFile::saveDocument to the document they are given. Their checks therefore run
 * against the document being saved, not against a list the caller read earlier. remove moves the
 * learner's folders aside before it edits the list, and moves them back if the save is refused.
 * whileListed runs a write while it holds the list's folder, so the learner cannot be removed
 * during that write.
 */
#include "settings/LearnerList.h"

#include "base/Learner.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LearnerList {

namespace {

const QString ListSection = QStringLiteral("Learners");
const QString LastKey = QStringLiteral("Last");
const QString NameKey = QStringLiteral("Name");
const QString SectionPrefix = QStringLiteral("Learner ");

QString sectionOf(const QString &id)
{
    return SectionPrefix + id;
}

// What the document holds, the first learner first.
List fromDocument(const Ini::Document &doc)
{
    List list;
    // The first learner is appended before any section is read, so it always sits at index 0; its
    // name comes later, either from its own section or from firstName().
    list.learners.append({QLatin1String(Learner::First), QString()});
    bool firstNamed = false;
    for (const Ini::Section &section : doc.sections()) {
        // Keys before any header are never used by the list, so any there count as damage. The
        // Learners section is read separately through value().
        if (section.name == ListSection || section.name.isEmpty()) {
            if (section.name.isEmpty() && !section.entries.isEmpty())
                list.damaged = true;
            continue;
        }
        if (!section.name.startsWith(SectionPrefix)) {
            list.damaged = true;
            continue;
        }
        const QString id = section.name.mid(SectionPrefix.size());
        QString name;
        bool named = false;
        for (const Ini::Entry &e : section.entries) {
            if (e.key == NameKey) {
                name = e.value;
                named = true;
            }
        }
        const bool first = id == QLatin1String(Learner::First);
        // A section is passed over as damage when its id has the wrong shape, it has no Name, the
        // name has blanks at its ends or fails checkName, it repeats the first learner or an id
        // already listed, or MaxLearners are already listed.
        if (!Learner::isId(id) || !named || cleaned(name) != name ||
            checkName(name) != NameProblem::None || (first && firstNamed) ||
            (!first && std::any_of(list.learners.cbegin(), list.learners.cend(),
                                   [&](const Entry &e) { return e.id == id; })) ||
            (!first && list.learners.size() >= MaxLearners)) {
            list.damaged = true;
            continue;
        }
        if (first) {
            list.learners.first().name = name;
            firstNamed = true;
        } else {
            list.learners.append({id, name});
        }
    }
    if (!firstNamed)
        list.learners.first().name = firstName();
    // A name given twice: the later learner is passed over.
    for (qsizetype i = list.learners.size() - 1; i > 0; --i) {
        if (taken(list.learners.mid(0, i), list.learners[i].name)) {
            list.learners.removeAt(i);
            list.damaged = true;
        }
    }
    // A missing Last key, or one naming no listed learner, falls back to the first learner, so
    // last is always an id in learners.
    const QString last = doc.value(ListSection, LastKey).value_or(QString());
    list.last = QLatin1String(Learner::First);
    for (const Entry &e : std::as_const(list.learners)) {
        if (e.id == last)
            list.last = last;
    }
    return list;
}

// A folder put aside under a name no other file has; true when there was nothing to move.
bool moveAside(const QString &folder, const QString &stamp, QStringList &moved)
{
    struct stat st
    {};
    // lstat does not follow links, so a symlink at the path is moved itself. Only ENOENT reports
    // nothing to move as success; any other failure returns false with errno still set.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return errno == ENOENT;
    QString aside = folder + QStringLiteral(".removed-") + stamp;
    // Tries "<folder>.removed-<stamp>", then "-2", "-3" and so on. exists() follows links, so
    // isSymLink() also rules out a dangling link already holding the name.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = folder + QStringLiteral(".removed-%1-%2").arg(stamp).arg(n);
    if (::rename(QFile::encodeName(folder).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    // moved holds pairs: the original path, then where it went.
    moved << folder << aside;
    return true;
}

void moveBack(const QStringList &moved)
{
    // Undoes the moves newest first, one pair at a time; a rename that fails is ignored.
    for (qsizetype i = moved.size() - 2; i >= 0; i -= 2)
        (void)::rename(QFile::encodeName(moved[i + 1]).constData(),
                       QFile::encodeName(moved[i]).constData());
}

// Gives the first learner a section of its own before another joins, so that its name stays
// the one shown now whatever the login becomes.
void keepFirst(Ini::Document &doc, const List &list)
{
    const QString first = sectionOf(QLatin1String(Learner::First));
    // Writes only when the stored name differs, so a document already holding the name is left
    // untouched.
    if (doc.value(first, NameKey) != list.learners.first().name)
        doc.set(first, NameKey, list.learners.first().name);
}

} // namespace

QString filePath()
{
    return Learner::configRoot() + QStringLiteral("/Learners.ini");
}

List read()
{
    const SettingsFile::Text file = SettingsFile::read(filePath());
    // Only these two states give up; every other state goes on to parse file.bytes.
    if (file.state == SettingsFile::Text::NotAFile ||
        file.state == SettingsFile::Text::Unreadable) {
        List list;
        list.readable = false;
        list.learners.append({QLatin1String(Learner::First), firstName()});
        list.last = QLatin1String(Learner::First);
        return list;
    }
    const Ini::Document doc = Ini::Document::parse(file.bytes);
    List list = fromDocument(doc);
    // Damage also comes from a cut read and from the parser's own record of lines it left out.
    list.damaged = list.damaged || file.cut || !doc.readWhole();
    return list;
}

QString firstName()
{
    QString name;
    // The login name is decoded in the local 8-bit encoding and trimmed. No passwd entry, or a
    // name checkName rejects, gives "1".
    if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_name)
        name = cleaned(QString::fromLocal8Bit(user->pw_name));
    if (checkName(name) != NameProblem::None)
        name = QStringLiteral("1");
    return name;
}

QString cleaned(const QString &name)
{
    return name.trimmed();
}

NameProblem checkName(const QString &name)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    // Length is counted in code points, not UTF-16 units, so a character outside the BMP counts
    // once toward MaxNameLength.
    const QList<uint> points = name.toUcs4();
    if (points.size() > MaxNameLength)
        return NameProblem::TooLong;
    for (const uint c : points) {
        const QChar::Category category = QChar::category(char32_t(c));
        // Control and format characters (line ends, escapes, the marks that turn text round)
        // and what is no character at all.
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            QChar::isNonCharacter(char32_t(c)))
            return NameProblem::ControlCharacters;
    }
    return NameProblem::None;
}

bool taken(const QList<Entry> &learners, const QString &name, const QString &except)
{
    return std::any_of(learners.cbegin(), learners.cend(), [&](const Entry &e) {
        return e.id != except && e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

Change add(const QString &given)
{
    Change change;
    const QString name = cleaned(given);
    // A bad name is refused as Failed before the file is touched.
    if ((change.problem = checkName(name)) != NameProblem::None) {
        change.outcome = Outcome::refused(Refusal::Failed);
        return change;
    }
    change.outcome = SettingsFile::saveDocument(
        filePath(),
        [&](Ini::Document &doc) {
            const List list = fromDocument(doc);
            // Taken and full are checked against the document being saved, which may hold learners
            // added since the caller last read.
            if (taken(list.learners, name))
                change.problem = NameProblem::Taken;
            else if (list.learners.size() >= MaxLearners)
                change.problem = NameProblem::TooMany;
            if (change.problem != NameProblem::None)
                return Outcome::refused(Refusal::Changed);
            QString id = Learner::newId();
            // A fresh id is drawn again while it already has a Name in the document or a
            // configuration folder exists on disk, so a folder left behind is never taken over.
            while (doc.value(sectionOf(id), NameKey) ||
                   QFileInfo(Learner::configFolder(id)).exists())
                id = Learner::newId();
            keepFirst(doc, list);
            doc.set(sectionOf(id), NameKey, name);
            change.id = id;
            return Outcome::done();
        },
        &change.keptCopy, true);
    return change;
}

Change rename(const QString &id, const QString &given)
{
    Change change;
    const QString name = cleaned(given);
    if ((change.problem = checkName(name)) != NameProblem::None) {
        change.outcome = Outcome::refused(Refusal::Failed);
        return change;
    }
    change.outcome = SettingsFile::saveDocument(
        filePath(),
        [&](Ini::Document &doc) {
            const List list = fromDocument(doc);
            const auto at = std::find_if(list.learners.cbegin(), list.learners.cend(),
                                         [&](const Entry &e) { return e.id == id; });
            if (at == list.learners.cend())
                return Outcome::refused(Refusal::Changed);
            // Nothing is needed only when the name is unchanged and already stored. A first
            // learner shown by login name, with no section yet, still gets written.
            if (at->name == name && doc.value(sectionOf(id), NameKey))
                return Outcome::notNeeded();
            if (taken(list.learners, name, id)) {
                change.problem = NameProblem::Taken;
                return Outcome::refused(Refusal::Changed);
            }
            keepFirst(doc, list);
            doc.set(sectionOf(id), NameKey, name);
            return Outcome::done();
        },
        &change.keptCopy, true);
    return change;
}

Change remove(const QString &id)
{
    Change change;
    if (id == QLatin1String(Learner::First) || !Learner::isId(id)) {
        change.outcome = Outcome::refused(Refusal::Failed);
        return change;
    }
    // One stamp serves both folders, so a single removal leaves them with the same suffix.
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    change.outcome = SettingsFile::saveDocument(
        filePath(),
        [&](Ini::Document &doc) {
            const List list = fromDocument(doc);
            if (std::none_of(list.learners.cbegin(), list.learners.cend(),
                             [&](const Entry &e) { return e.id == id; }))
                return Outcome::notNeeded();
            // The files go first: should they not move, the learner stays on the list with
            // everything they had.
            for (const QString &folder : {Learner::configFolder(id), Learner::dataFolder(id)}) {
                if (!moveAside(folder, stamp, change.movedAside)) {
                    // errno is saved before moveBack, whose renames may overwrite it.
                    const int error = errno;
                    moveBack(change.movedAside);
                    change.movedAside.clear();
                    return Outcome::refused(refusalFor(error));
                }
            }
            const QString section = sectionOf(id);
            // sections() returns a copy, so removing keys from doc during the loop is fine.
            // Document::remove drops the section once its last key goes.
            for (const Ini::Section &s : doc.sections()) {
                if (s.name != section)
                    continue;
                for (const Ini::Entry &e : s.entries)
                    doc.remove(section, e.key);
            }
            // Dropping Last makes the next read fall back to the first learner.
            if (doc.value(ListSection, LastKey) == id)
                doc.remove(ListSection, LastKey);
            return Outcome::done();
        },
        &change.keptCopy, true);
    // A list that could not be saved keeps the learner, and so the learner keeps their files.
    if (change.outcome.refused() && !change.movedAside.isEmpty()) {
        moveBack(change.movedAside);
        change.movedAside.clear();
    }
    // Pairs of where each folder was and where it went: only where it went is told.
    QStringList went;
    // Odd indices are destinations; the originals are left out of what the caller sees.
    for (qsizetype i = 1; i < change.movedAside.size(); i += 2)
        went << change.movedAside[i];
    change.movedAside = went;
    return change;
}

Refusal whileListed(const QString &id, const std::function<void()> &write)
{
    // The first learner is never removed, so no lock is needed.
    if (id == QLatin1String(Learner::First)) {
        write();
        return Refusal::None;
    }
    // Held on the folder of the list, which every change of the list locks whole.
    int held = -1;
    // The guard closes the held descriptor on every return, including after write has run.
    const auto letGo = qScopeGuard([&held] {
        if (held >= 0)
            ::close(held);
    });
    const QString folder = QFileInfo(filePath()).path();
    if (!QFileInfo(folder).isDir())
        return Refusal::Removed;
    if (const Refusal why = SettingsFile::holdFolder(folder, held); why != Refusal::None)
        return why;
    // Read while the folder is held, so the list cannot change between this check and write.
    const List list = read();
    if (!list.readable)
        return Refusal::Unreadable;
    if (std::none_of(list.learners.cbegin(), list.learners.cend(),
                     [&](const Entry &e) { return e.id == id; }))
        return Refusal::Removed;
    write();
    return Refusal::None;
}

Outcome remember(const QString &id)
{
    return SettingsFile::saveDocument(
        filePath(),
        [&](Ini::Document &doc) {
            const List list = fromDocument(doc);
            // Nothing is needed when the learner is already last, or is not on the list at all.
            if (list.last == id || std::none_of(list.learners.cbegin(), list.learners.cend(),
                                                [&](const Entry &e) { return e.id == id; }))
                return Outcome::notNeeded();
            doc.set(ListSection, LastKey, id);
            return Outcome::done();
        },
        nullptr, true);
}

} // namespace LearnerList
