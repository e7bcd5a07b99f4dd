#pragma once

// What the settings store promises for every file and every sequence of its operations, checked
// against a small model after every step. A case is a seed: it makes the file's bytes and the
// operations. tst_settings runs thousands of seeds, the fuzz target as many as it can find.
//
// The model is the file as the reader reads it (sections and keys, in order). After every step:
//  - the file is within the read cap, and what it holds is exactly the model (so a kept best
//    reads back, and every section and key that was not touched reads the same);
//  - a best is never lower than before unless it was forgotten as confirmed;
//  - a refusal, and a step with nothing to do, leave the file byte for byte;
//  - the text a save would write reads back as the same document: parse(write(x)) == x;
//  - every byte of the old file is in the new file or in a kept copy: a save that did not keep
//    the old file whole beside it wrote back every line of it (each header, and each key with
//    the value it read, where the step did not change that key), and a file the store wrote
//    itself is never copied.

#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsProperty {

inline const QStringList Topics = {"OT Books",  "NT Books",  "OT Events",
                                   "NT Events", "OT People", "Christ Life"};

inline QByteArray pick(QRandomGenerator &rng, std::initializer_list<const char *> choices)
{
    return QByteArray(*(choices.begin() + rng.bounded(int(choices.size()))));
}

// Bytes that end a line, in every form the reader takes.
inline QByteArray lineEnd(QRandomGenerator &rng)
{
    return pick(rng, {"\n", "\n", "\n", "\r\n", "\r"});
}

// What a crash, a paste or an editor leaves before a line.
inline QByteArray junk(QRandomGenerator &rng)
{
    static const QByteArray pieces[] = {QByteArray(4, '\0'),   "\xEF\xBB\xBF", "\x1b", " \t",
                                        QByteArray(1, '\x01'), "\x7f"};
    QByteArray out;
    for (int n = int(rng.bounded(3)); n >= 0; --n)
        out += pieces[rng.bounded(int(std::size(pieces)))];
    return out;
}

inline QByteArray name(QRandomGenerator &rng)
{
    switch (rng.bounded(8)) {
    case 0:
        return Topics[rng.bounded(Topics.size())].toUtf8().replace(' ', "%20");
    case 1:
        return Topics[rng.bounded(Topics.size())].toUtf8(); // written plainly by hand
    case 2:
        return "Settings";
    case 3:
        return pick(rng, {"Points", "Name", "Sound%20Option", "Timer Option", "Notes"});
    case 4: {
        // A name that grows when it is written escaped.
        QByteArray grows = "(" + QByteArray::number(rng.bounded(1000000)) + ")";
        return grows + QByteArray(int(rng.bounded(200)), '!');
    }
    case 5:
        return pick(rng, {"%U00DCber", "a%2Fb", "\xC3\xBC", "%", "a\\b", "x y", "\xff\xfe"});
    default: {
        QByteArray any;
        for (int n = 1 + int(rng.bounded(8)); n > 0; --n)
            any += char(rng.bounded(33, 127));
        return any;
    }
    }
}

inline QByteArray value(QRandomGenerator &rng)
{
    switch (rng.bounded(7)) {
    case 0:
        return QByteArray::number(int(rng.bounded(20000)) - 10000);
    case 1:
        return pick(rng, {"True", "False", "", "12.5", "abc", "-99999", "1e400"});
    case 2:
        return pick(rng, {"\"a, b\"", "\"\\x00411\"", "\"\\001\"", "C:\\Program Files",
                          "\"unclosed", "@Variant(\\0\\0)", "\" padded \""});
    default: {
        QByteArray any;
        for (int n = int(rng.bounded(12)); n > 0; --n)
            any += char(rng.bounded(rng.bounded(4) ? 32 : 0, 256));
        return any.replace('\n', ' ').replace('\r', ' ');
    }
    }
}

// A settings file as people, crashes and other programs leave them: sections with junk before
// their headers, damaged headers, stray and binary lines, two files pasted together, and now
// and then one grown close to the read cap or past it.
inline QByteArray file(QRandomGenerator &rng, bool nearCap = true)
{
    QByteArray out;
    if (rng.bounded(8) == 0)
        out += "\xEF\xBB\xBF";
    for (int lines = int(rng.bounded(40)); lines > 0; --lines) {
        switch (rng.bounded(13)) {
        case 10: // two files glued, the first without its last line end
            out += name(rng) + "=" + value(rng) + "[" + name(rng) + "]";
            break;
        case 11: // text typed before a header on its line
            out += pick(rng, {"junk", "x=1 ", "\"a\"", "k=v;"}) + "[" + name(rng) + "]";
            break;
        case 12: { // a key given twice, perhaps two different values
            const QByteArray key = name(rng);
            out += key + "=" + value(rng) + lineEnd(rng) + key + "=" + value(rng);
            break;
        }
        case 0:
            out += junk(rng) + "[" + name(rng) + "]";
            break;
        case 1:
            out += "[" + name(rng) + pick(rng, {"]", "", "]\x01", "\x02]", "] "}) + "";
            break;
        case 2:
            out += pick(rng, {";comment", "#x", "no equals", "", "=novalue", "  "});
            break;
        case 3:
            out += junk(rng) + name(rng) + "=" + value(rng);
            break;
        case 4:
            out += "[" + name(rng) + "]";
            break;
        default:
            out += name(rng) + "=" + value(rng);
            break;
        }
        out += lineEnd(rng);
    }
    if (rng.bounded(10) == 0)
        out += junk(rng) + file(rng, nearCap); // a second file glued on, with whatever a crash left
    if (nearCap && rng.bounded(240) == 0) {
        // Past the cap: a long value first, so that what comes after it is not read.
        return "[Notes]\nlong=" + QByteArray(SettingsFile::MaxBytes, 'n') + "\n" + out;
    }
    if (nearCap && rng.bounded(120) == 0) {
        // Near the cap: a long hand-written section, some of it growing when written escaped.
        const qsizetype target = SettingsFile::MaxBytes - 2048 + qsizetype(rng.bounded(4096));
        QByteArray notes = "[Notes]\n";
        const QByteArray line = rng.bounded(2) ? QByteArray("k%1=") + QByteArray(60, 'v') + "\n"
                                               : QByteArray("(%1)") + QByteArray(60, '!') + "=x\n";
        for (int i = 0; out.size() + notes.size() < target; ++i)
            notes += QString::fromLatin1(line).arg(i).toLatin1();
        out = rng.bounded(2) ? notes + out : out + notes;
    }
    return out;
}

class Case
{
public:
    explicit Case(quint32 seed) : m_rng(seed) {}
    // `nearCap`: whether the files it makes may come near the read cap (slow under sanitizers).
    Case(quint32 seed, const QByteArray &start, bool nearCap = true)
        : m_rng(seed), m_start(start), m_nearCap(nearCap)
    {}

    // Runs the case; empty when every invariant held, else what broke and at which step.
    QString run(int steps)
    {
        const QString path = settingsFilePath();
        m_folder = QFileInfo(path).path();
        if (!QDir().mkpath(m_folder))
            return QStringLiteral("no settings folder");
        const QByteArray start = m_start.isNull() ? file(m_rng, m_nearCap) : m_start;
        if (!put(start))
            return QStringLiteral("cannot write the file");
        m_model = Ini::Document::parse(SettingsFile::read(path).bytes);
        if (QString broken = check(QStringLiteral("start")); !broken.isEmpty())
            return broken;
        for (int step = 0; step < steps; ++step) {
            if (QString broken = this->step(); !broken.isEmpty())
                return QStringLiteral("step %1: %2").arg(step).arg(broken);
        }
        SettingsFile::hooks().lockWait = std::chrono::milliseconds(2000);
        return QString();
    }

private:
    bool put(const QByteArray &bytes)
    {
        QFile f(settingsFilePath());
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    QByteArray onDisk() const
    {
        QFile f(settingsFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The copies the store has kept beside the file.
    QStringList copies() const
    {
        return QDir(m_folder).entryList(
            {QFileInfo(settingsFilePath()).fileName() + QStringLiteral(".damaged-*")},
            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Whether `after` holds every line of `before`: each key with the value read from its line
    // (unless the step changed it, `touched`), and nothing else the file held (a line that does
    // not read as a header or a key, a key given two values, bytes that are not UTF-8, past
    // the cap). Written from the file's rules, apart from the store's reader.
    static bool holdsEveryLine(QByteArray before, const Ini::Document &after,
                               const QList<std::pair<QString, QString>> &touched)
    {
        if (before.size() > SettingsFile::MaxBytes)
            return false;
        if (before.startsWith("\xEF\xBB\xBF"))
            before = before.mid(3);
        QString section;
        before.replace("\r\n", "\n").replace('\r', '\n');
        for (const QByteArray &raw : before.split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.isEmpty())
                continue;
            if (std::any_of(line.begin(), line.end(),
                            [](char c) { return (uchar(c) < 0x20 && c != '\t') || c == 0x7f; }) ||
                QString::fromUtf8(line).toUtf8() != line)
                return false;
            if (line.startsWith('[')) {
                const std::optional<QString> name =
                    line.endsWith(']') ? Ini::unescapedName(line.mid(1, line.size() - 2))
                                       : std::nullopt;
                if (!name)
                    return false;
                section = *name;
                continue;
            }
            const qsizetype equals = line.indexOf('=');
            const std::optional<QString> key =
                equals > 0 ? Ini::unescapedName(line.first(equals)) : std::nullopt;
            if (!key || line.startsWith(';') || line.startsWith('#'))
                return false;
            if (touched.contains(std::pair(section, *key)))
                continue;
            if (after.value(section, *key) != Ini::unescapedValue(line.sliced(equals + 1)))
                return false;
        }
        return true;
    }

    static std::optional<qint32> bestIn(const Ini::Document &doc, const QString &topic)
    {
        const std::optional<QString> points = doc.value(topic, QStringLiteral("Points"));
        return points ? std::optional(bestFromText(*points)) : std::nullopt;
    }
    std::optional<qint32> modelBest(const QString &topic) const { return bestIn(m_model, topic); }

    // The invariants that hold between any two steps.
    QString check(const QString &after, const QString &topic = Topics[0]) const
    {
        const QByteArray bytes = onDisk();
        if (bytes.size() > SettingsFile::MaxBytes && m_written)
            return after + QStringLiteral(": the file is past the read cap");
        const Ini::Document read =
            Ini::Document::parse(SettingsFile::read(settingsFilePath()).bytes);
        if (!(read == m_model))
            return after + QStringLiteral(": the file does not hold what the model holds");
        if (!(Ini::Document::parse(read.text()) == read))
            return after + QStringLiteral(": what a save would write does not read back the same");
        if (ReadBest(topic) != modelBest(topic))
            return after + QStringLiteral(": the best of %1 does not read back").arg(topic);
        return QString();
    }

    // Applies `change` to the model and tells whether a save of it would pass the cap.
    bool tooLarge(const std::function<void(Ini::Document &)> &change) const
    {
        Ini::Document next = m_model;
        change(next);
        return next.text().size() > SettingsFile::MaxBytes;
    }

    QString step()
    {
        const QByteArray before = onDisk();
        const QStringList copiesBefore = copies();
        const QString topic = Topics[m_rng.bounded(Topics.size())];
        // Sometimes the store is out of reach: another copy holds it, or it is read-only.
        const int fault = int(m_rng.bounded(10));
        int held = -1;
        if (fault == 0) {
            held = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
            ::flock(held, LOCK_EX);
            SettingsFile::hooks().lockWait = std::chrono::milliseconds(1);
        } else if (fault == 1) {
            ::chmod(QFile::encodeName(settingsFilePath()).constData(), 0444);
        }
        const auto release = [&] {
            if (held >= 0)
                ::close(held);
            ::chmod(QFile::encodeName(settingsFilePath()).constData(), 0600);
            SettingsFile::hooks().lockWait = std::chrono::milliseconds(2000);
        };
        const Refusal expected = fault == 0   ? Refusal::Busy
                                 : fault == 1 ? Refusal::ReadOnly
                                              : Refusal::None;
        QString what;
        Outcome outcome;
        QList<std::pair<QString, QString>> touched; // the keys the step changes
        bool changes = false;                       // whether the model says the step writes
        bool refusedAsChanged = false; // a forget of a best that is no longer the confirmed one
        std::function<void(Ini::Document &)> change;
        switch (m_rng.bounded(5)) {
        case 0: { // keep a best
            const std::optional<qint32> best = modelBest(topic);
            const qint32 score = qint32(std::clamp<qint64>(
                qint64(best.value_or(0)) + m_rng.bounded(-50, 51), INT32_MIN, INT32_MAX));
            what = QStringLiteral("keep %1 on %2").arg(score).arg(topic);
            changes = score > best.value_or(-99999);
            touched = {{topic, QStringLiteral("Name")}, {topic, QStringLiteral("Points")}};
            change = [=](Ini::Document &d) {
                d.set(topic, QStringLiteral("Name"), QString());
                d.set(topic, QStringLiteral("Points"), QString::number(score));
            };
            const Best kept = KeepBest(topic, score);
            outcome = kept.outcome;
            if (kept.outcome.result == Outcome::Done && kept.points != score)
                return what + QStringLiteral(": kept, but names another best");
            break;
        }
        case 1: { // forget, as confirmed or after another copy changed it
            const std::optional<qint32> best = modelBest(topic);
            const qint32 confirmed = best.value_or(0) ^ qint32(m_rng.bounded(2));
            what = QStringLiteral("forget %1 on %2").arg(confirmed).arg(topic);
            changes = best == confirmed;
            refusedAsChanged = best && best != confirmed;
            touched = {{topic, QStringLiteral("Name")}, {topic, QStringLiteral("Points")}};
            change = [=](Ini::Document &d) {
                d.remove(topic, QStringLiteral("Points"));
                d.remove(topic, QStringLiteral("Name"));
            };
            outcome = ForgetBest(topic, confirmed);
            break;
        }
        case 2: { // the options, as leaving saves them
            const QString sound = optionText(m_rng.bounded(2));
            const QString path = QString(int(m_rng.bounded(3) * 100), QLatin1Char('/'));
            what = QStringLiteral("write the options");
            changes = true;
            touched = {{QStringLiteral("Settings"), QStringLiteral("App Path")},
                       {QStringLiteral("Settings"), QStringLiteral("Sound Option")}};
            change = [=](Ini::Document &d) {
                d.set(QStringLiteral("Settings"), QStringLiteral("App Path"), path);
                d.set(QStringLiteral("Settings"), QStringLiteral("Sound Option"), sound);
            };
            outcome = WriteSettings(
                QStringLiteral("Settings"),
                {{QStringLiteral("App Path"), path}, {QStringLiteral("Sound Option"), sound}});
            break;
        }
        case 3: { // another program writes the file in the meantime
            release();
            what = QStringLiteral("another writer");
            const QByteArray bytes =
                m_rng.bounded(2) ? file(m_rng, m_nearCap) : before + file(m_rng, m_nearCap);
            if (!put(bytes))
                return what + QStringLiteral(": cannot write the file");
            m_model = Ini::Document::parse(SettingsFile::read(settingsFilePath()).bytes);
            m_written = false;
            return check(what, topic);
        }
        default: { // read, as the windows do
            what = QStringLiteral("read");
            const std::optional<QHash<QString, QString>> options =
                ReadSettings(QStringLiteral("Settings"));
            release();
            if (!options)
                return what + QStringLiteral(": a regular file cannot be read");
            for (const Ini::Section &s : m_model.sections()) {
                for (const Ini::Entry &e : s.entries) {
                    if (s.name == QStringLiteral("Settings") && options->value(e.key) != e.value)
                        return what + QStringLiteral(": %1 does not read back").arg(e.key);
                }
            }
            return check(what, topic);
        }
        }
        release();
        const bool large = changes && tooLarge(change);
        const Outcome want = !changes && refusedAsChanged && fault != 0
                                 ? Outcome::refused(Refusal::Changed)
                             : !changes && !refusedAsChanged ? Outcome::notNeeded()
                             : expected != Refusal::None     ? Outcome::refused(expected)
                             : large                         ? Outcome::refused(Refusal::TooLarge)
                                                             : Outcome::done();
        // A held store is refused before it is looked at, and a keep that a plain read shows
        // to be no better then needs no save: both answers are sound.
        const bool either =
            fault == 0 && !changes &&
            (outcome == Outcome::refused(Refusal::Busy) || outcome == Outcome::notNeeded());
        if (!(outcome == want) && !either) {
            return what + QStringLiteral(": outcome %1/%2, expected %3/%4")
                              .arg(outcome.result)
                              .arg(int(outcome.why))
                              .arg(want.result)
                              .arg(int(want.why));
        }
        QStringList kept = copies();
        for (const QString &old : copiesBefore)
            kept.removeOne(old);
        if (outcome.result == Outcome::Done) {
            bool whole = false;
            for (const QString &copy : std::as_const(kept)) {
                QFile f(QDir(m_folder).filePath(copy));
                whole = whole || (f.open(QIODevice::ReadOnly) && f.readAll() == before);
            }
            if (!kept.isEmpty() && m_written)
                return what + QStringLiteral(": a copy kept of a file the store wrote");
            if (!whole &&
                !holdsEveryLine(before,
                                Ini::Document::parse(SettingsFile::read(settingsFilePath()).bytes),
                                touched))
                return what + QStringLiteral(": the old file is neither written back nor kept");
        }
        // Out of the way of the next step's count; the folder stays small.
        for (const QString &copy : std::as_const(kept))
            QFile::remove(QDir(m_folder).filePath(copy));
        if (outcome.result == Outcome::Done) {
            const Ini::Document was = m_model;
            // As the file reads after the save (a section left without keys is not written).
            change(m_model);
            m_model = Ini::Document::parse(m_model.text());
            m_written = true;
            for (const QString &t : Topics) {
                const std::optional<qint32> before = bestIn(was, t);
                const std::optional<qint32> now = modelBest(t);
                const bool forgotten = what.startsWith(QStringLiteral("forget")) && t == topic;
                if (before && (!now || *now < *before) && !forgotten)
                    return what + QStringLiteral(": the best of %1 went down").arg(t);
            }
        } else if (onDisk() != before) {
            return what + QStringLiteral(": not written, yet the file changed");
        }
        return check(what, topic);
    }

    QRandomGenerator m_rng;
    QByteArray m_start;
    QString m_folder;
    Ini::Document m_model;
    bool m_nearCap = true;
    bool m_written = false; // whether the store wrote the file since it was last put there
};

} // namespace SettingsProperty
