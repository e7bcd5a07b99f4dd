// Past 400 lines: One format's writer and its strict reader, line by line, with every bound the
// reader checks.

#include "classfiles/ResultsFile.h"

#include "base/FileOwner.h"
#include "base/Learner.h"
#include "base/StagedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ResultsFile {

namespace {

// The bound for quiz counts and confusion counts; it has 13 digits, the most numberFrom accepts.
constexpr qint64 MaxCount = Q_INT64_C(1000000000000);
// The bound for right answers and tries in one quiz.
constexpr qint64 MaxClicks = 1000000000;
// A computer's clock may run a little ahead of the teacher's; a file written further ahead than
// this would keep every later file of its learner out, so it is refused.
constexpr qint64 ClockGraceSeconds = 24 * 60 * 60;

// isClean and cleaned refuse these in every kind of text, not only in names, where every format
// character is refused anyway.
bool isDirectionMark(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Control characters, and for a name every format character too (as a learner's name is kept).
bool isClean(const QString &text, bool name)
{
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Surrogate ||
            category == QChar::Other_NotAssigned || isDirectionMark(c))
            return false;
        if (name && category == QChar::Other_Format)
            return false;
    }
    return true;
}

QString cleaned(const QString &text, bool name, int length)
{
    // Drops exactly what isClean refuses, so text cleaned for a record passes the checks parse
    // makes when the file is read back.
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Surrogate ||
            category == QChar::Other_NotAssigned || isDirectionMark(c) ||
            (name && category == QChar::Other_Format))
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        // length counts UTF-16 units, and a character that does not fit whole ends the copy: with
        // length 3, "ab" followed by a two-unit character gives "ab".
        if (out.size() + one.size() > length)
            break;
        out += one;
    }
    // Names are trimmed after the cut, because parse requires a name that equals its trimmed form.
    return name ? out.trimmed() : out;
}

QString moment(const QDateTime &when)
{
    // Whole seconds in UTC with a trailing Z: the 20-character shape momentFrom reads back.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

// The number the ASCII digits of text[from, from + count) spell, or -1.
int digits(const QString &text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        // Callers make sure text holds from + count characters. No more than four digits are ever
        // read, so value cannot overflow.
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// 2026-12-14, read by hand: a class's files hold thousands of them, and QDate::fromString
// with a format costs far more than the check.
std::optional<QDate> dayFrom(const QString &text)
{
    // Exactly ten characters with dashes at positions 4 and 7.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    // A -1 from digits gives an invalid date, refused below, as is a day that does not exist, such
    // as month 02 day 30. Years before 2000 are refused too.
    const QDate day(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    if (!day.isValid() || day.year() < 2000)
        return std::nullopt;
    return day;
}

// 2026-12-14T18:00:00Z
std::optional<QDateTime> momentFrom(const QString &text)
{
    if (text.size() != 20 || text[10] != u'T' || text[13] != u':' || text[16] != u':' ||
        text[19] != u'Z')
        return std::nullopt;
    const auto day = dayFrom(text.left(10));
    // digits gives -1 for anything not a digit, which QTime::isValid refuses.
    const int h = digits(text, 11, 2), m = digits(text, 14, 2), sec = digits(text, 17, 2);
    if (!day || !QTime::isValid(h, m, sec))
        return std::nullopt;
    // Read as UTC, the zone moment writes in.
    return QDateTime(*day, QTime(h, m, sec), Qt::UTC);
}

std::optional<qint64> numberFrom(const QString &text, qint64 most)
{
    // No sign, no leading zero except a lone "0", and at most 13 digits. "007" and "-1" are
    // refused, and the value always fits qint64 before it is compared with most.
    if (text.isEmpty() || text.size() > 13 || (text.size() > 1 && text.front() == QLatin1Char('0')))
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint64 value = text.toLongLong();
    return value <= most ? std::optional<qint64>(value) : std::nullopt;
}

QDateTime toSecond(const QDateTime &when)
{
    // Drops the milliseconds the file cannot hold, so a record compares the same after it is
    // written and read back.
    return QDateTime::fromSecsSinceEpoch(when.toSecsSinceEpoch(), Qt::UTC);
}

// The moments the file can say: from the year 2000 to 9999.
bool inRange(const QDateTime &when)
{
    return when.isValid() && when.date().year() >= 2000 && when.date().year() <= 9999;
}

QByteArray line(std::initializer_list<QString> fields)
{
    QStringList all(fields);
    // Tab-separated, newline-ended UTF-8. Cleaned values can hold neither character, since both
    // are control characters.
    return all.join(QLatin1Char('\t')).toUtf8() + '\n';
}

} // namespace

bool isLearnerId(const QString &id)
{
    return Learner::isId(id);
}

bool isComputerId(const QString &id)
{
    // Only lowercase letters match, so an identifier in capitals is refused.
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}$"));
    return shape.match(id).hasMatch();
}

Record bounded(Record record)
{
    record.name = cleaned(record.name, true, MaxLearnerName);
    // parse refuses an empty name, so a name cleaned away to nothing is replaced by the learner's
    // identifier.
    if (record.name.isEmpty())
        record.name = record.learner.left(MaxLearnerName);
    record.host = cleaned(record.host, true, MaxHostName);
    record.written = toSecond(record.written);
    QList<Topic> topics;
    QSet<QString> keys;
    // Keys are cleaned before duplicates are looked for, so of two keys that clean to the same
    // text only the first is kept.
    for (Topic topic : std::as_const(record.topics)) {
        topic.key = cleaned(topic.key, false, MaxText);
        topic.title = cleaned(topic.title, false, MaxText);
        if (topic.key.isEmpty() || keys.contains(topic.key) || topics.size() >= MaxTopics)
            continue;
        keys.insert(topic.key);
        topic.quizzes = std::clamp<qint64>(topic.quizzes, 0, MaxCount);
        if (topic.best)
            topic.best = std::max<qint32>(0, *topic.best);
        if (topic.last)
            topic.last = toSecond(*topic.last);
        // A moment outside the years 2000 to 9999 would not be read back by momentFrom, so it is
        // dropped.
        if (topic.last && !inRange(*topic.last))
            topic.last.reset();
        QList<Quiz> quizzes;
        for (Quiz quiz : std::as_const(topic.lastTen)) {
            quiz.ended = toSecond(quiz.ended);
            quiz.right = std::clamp<qint64>(quiz.right, 0, MaxClicks);
            quiz.tries = std::clamp<qint64>(quiz.tries, 0, MaxClicks);
            // Quizzes keep their order; only the first LastTen with a moment in range are kept.
            if (inRange(quiz.ended) && quizzes.size() < LastTen)
                quizzes.append(quiz);
        }
        topic.lastTen = quizzes;
        // Sorted most used first, so when more than MaxPairs remain, the pairs cut are the least
        // used ones.
        std::stable_sort(topic.pairs.begin(), topic.pairs.end(),
                         [](const Pair &a, const Pair &b) { return a.times > b.times; });
        QList<Pair> pairs;
        QSet<std::pair<QString, QString>> seen;
        for (Pair pair : std::as_const(topic.pairs)) {
            pair.expected = cleaned(pair.expected, false, MaxText);
            pair.clicked = cleaned(pair.clicked, false, MaxText);
            // The same years bound since, because dayFrom reads only four-digit years from 2000
            // on.
            if (pair.expected.isEmpty() || pair.clicked.isEmpty() || !pair.since.isValid() ||
                pair.since.year() < 2000 || pair.since.year() > 9999 ||
                seen.contains({pair.expected, pair.clicked}) || pairs.size() >= MaxPairs)
                continue;
            seen.insert({pair.expected, pair.clicked});
            pair.times = std::clamp<qint64>(pair.times, 0, MaxCount);
            pair.box = std::clamp(pair.box, 0, MaxBox);
            pairs.append(pair);
        }
        topic.pairs = pairs;
        topics.append(topic);
    }
    record.topics = topics;
    return record;
}

QByteArray text(const Record &record)
{
    // Lines come in the order parse expects: the header, then each topic with its lines, then end.
    QByteArray out = QByteArray(Magic) + '\n';
    out += line({QStringLiteral("version"), QString::number(Version)});
    out += line({QStringLiteral("learner"), record.learner, record.name});
    out += line({QStringLiteral("computer"), record.computer, record.host});
    out += line({QStringLiteral("written"), moment(record.written)});
    for (const Topic &topic : record.topics) {
        out += line({QStringLiteral("topic"), topic.key, topic.title});
        // best and last are written only when present, and parse lets a topic go without them.
        if (topic.best)
            out += line({QStringLiteral("best"), QString::number(*topic.best)});
        out += line({QStringLiteral("quizzes"), QString::number(topic.quizzes)});
        if (topic.last)
            out += line({QStringLiteral("last"), moment(*topic.last)});
        for (const Quiz &quiz : topic.lastTen)
            out += line({QStringLiteral("quiz"), moment(quiz.ended), QString::number(quiz.right),
                         QString::number(quiz.tries)});
        // since is written as a day with no time, the shape dayFrom reads.
        for (const Pair &pair : topic.pairs)
            out += line({QStringLiteral("pair"), pair.expected, pair.clicked,
                         QString::number(pair.times), QString::number(pair.box),
                         pair.since.toString(QStringLiteral("yyyy-MM-dd"))});
    }
    out += "end\n";
    return out;
}

Read parse(const QByteArray &bytes, const QDateTime &now)
{
    Read read;
    // Every refusal clears the record, so a problem is never returned beside a half-read record.
    auto refuse = [&read](Fault fault, int line) {
        read.problem = {fault, line};
        read.record = Record();
        return read;
    };
    if (bytes.size() > MaxBytes)
        return refuse(Fault::TooLarge, 0);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Lines are split on bytes before decoding. The magic must match the first line exactly.
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != Magic)
        return refuse(Fault::NotResults, 1);
    Record &record = read.record;
    // What may come next: the header in its order, then topics and their lines, then the end.
    enum Step
    {
        VersionLine,
        LearnerLine,
        ComputerLine,
        WrittenLine,
        TopicOrEnd,
        Best,
        Quizzes,
        Last,
        QuizLines,
        Done
    };
    // step moves forward only; each branch below accepts a line only at the steps that may precede
    // it.
    Step step = VersionLine;
    QSet<QString> keys;
    QSet<std::pair<QString, QString>> pairs;
    for (int at = 1; at < lines.size(); ++at) {
        const int number = at + 1;
        const QByteArray &raw = lines[at];
        // The line break that ends the last line.
        if (at == lines.size() - 1 && raw.isEmpty())
            break;
        // Any line after end is refused, apart from the final line break handled above.
        if (step == Done)
            return refuse(Fault::BadLine, number);
        // Each line is decoded on its own; the stateless decoder carries nothing from one line
        // into the next.
        const QString decoded = utf8.decode(raw);
        if (utf8.hasError())
            return refuse(Fault::NotUtf8, number);
        const QStringList f = decoded.split(QLatin1Char('\t'));
        const QString &kind = f.first();
        // The kind field and every value are checked, so a control character or direction mark
        // anywhere refuses the line.
        for (const QString &value : f) {
            if (!isClean(value, false))
                return refuse(Fault::BadValue, number);
        }
        // Null only before the first topic. Only a topic line moves step to Best, so the branches
        // that use topic are reached only after one exists.
        Topic *topic = record.topics.isEmpty() ? nullptr : &record.topics.last();
        auto shapeIs = [&](const char *name, qsizetype fields) {
            return kind == QLatin1String(name) && f.size() == fields;
        };
        if (step == VersionLine) {
            if (!shapeIs("version", 2))
                return refuse(Fault::BadLine, number);
            const auto version = numberFrom(f[1], 1000000);
            if (!version || *version < 1)
                return refuse(Fault::BadValue, number);
            if (*version > Version)
                return refuse(Fault::Newer, number);
            step = LearnerLine;
        } else if (step == LearnerLine) {
            if (!shapeIs("learner", 3))
                return refuse(Fault::BadLine, number);
            if (!isLearnerId(f[1]) || f[2].isEmpty() || f[2].size() > MaxLearnerName ||
                f[2] != f[2].trimmed() || !isClean(f[2], true))
                return refuse(Fault::BadValue, number);
            record.learner = f[1];
            record.name = f[2];
            step = ComputerLine;
        } else if (step == ComputerLine) {
            if (!shapeIs("computer", 3))
                return refuse(Fault::BadLine, number);
            if (!isComputerId(f[1]) || f[2].size() > MaxHostName || f[2] != f[2].trimmed() ||
                !isClean(f[2], true))
                return refuse(Fault::BadValue, number);
            record.computer = f[1];
            record.host = f[2];
            step = WrittenLine;
        } else if (step == WrittenLine) {
            if (!shapeIs("written", 2))
                return refuse(Fault::BadLine, number);
            const auto written = momentFrom(f[1]);
            if (!written)
                return refuse(Fault::BadValue, number);
            // Refused when more than a day ahead of now: written at 13:00 the day after a now of
            // 12:00 gives secsTo of -90000, which is below -86400.
            if (written->secsTo(now) < -ClockGraceSeconds)
                return refuse(Fault::Future, number);
            record.written = *written;
            step = TopicOrEnd;
        } else if (shapeIs("end", 1)) {
            step = Done;
        } else if (shapeIs("topic", 3)) {
            if (f[1].isEmpty() || f[1].size() > MaxText || f[2].size() > MaxText)
                return refuse(Fault::BadValue, number);
            if (keys.contains(f[1]))
                return refuse(Fault::Duplicate, number);
            if (record.topics.size() >= MaxTopics)
                return refuse(Fault::BadValue, number);
            keys.insert(f[1]);
            // Duplicate confusions are looked for within one topic, so the set starts empty for
            // each new topic.
            pairs.clear();
            Topic next;
            next.key = f[1];
            next.title = f[2];
            record.topics.append(next);
            step = Best;
        } else if (step == Best && shapeIs("best", 2)) {
            const auto best = numberFrom(f[1], std::numeric_limits<qint32>::max());
            if (!best)
                return refuse(Fault::BadValue, number);
            // numberFrom bounds the value to qint32's maximum, so the cast keeps it.
            topic->best = qint32(*best);
            step = Quizzes;
        } else if ((step == Best || step == Quizzes) && shapeIs("quizzes", 2)) {
            const auto quizzes = numberFrom(f[1], MaxCount);
            if (!quizzes)
                return refuse(Fault::BadValue, number);
            topic->quizzes = *quizzes;
            step = Last;
        } else if (step == Last && shapeIs("last", 2)) {
            const auto last = momentFrom(f[1]);
            if (!last)
                return refuse(Fault::BadValue, number);
            topic->last = *last;
            step = QuizLines;
        } else if ((step == Last || step == QuizLines) && shapeIs("quiz", 4)) {
            const auto ended = momentFrom(f[1]);
            const auto right = numberFrom(f[2], MaxClicks);
            const auto tries = numberFrom(f[3], MaxClicks);
            // Each topic holds at most LastTen quiz lines; one more is refused.
            if (!ended || !right || !tries || topic->lastTen.size() >= LastTen)
                return refuse(Fault::BadValue, number);
            topic->lastTen.append({*ended, *right, *tries});
            step = QuizLines;
        } else if (step >= Last && shapeIs("pair", 6)) {
            const auto times = numberFrom(f[3], MaxCount);
            const auto box = numberFrom(f[4], MaxBox);
            const auto since = dayFrom(f[5]);
            if (f[1].isEmpty() || f[1].size() > MaxText || f[2].isEmpty() ||
                f[2].size() > MaxText || !times || !box || !since ||
                topic->pairs.size() >= MaxPairs)
                return refuse(Fault::BadValue, number);
            if (pairs.contains({f[1], f[2]}))
                return refuse(Fault::Duplicate, number);
            pairs.insert({f[1], f[2]});
            // numberFrom bounds box to MaxBox, so the int cast keeps it.
            topic->pairs.append({f[1], f[2], *times, int(*box), *since});
            step = QuizLines;
        } else {
            return refuse(Fault::BadLine, number);
        }
    }
    // The lines ran out before end.
    if (step != Done)
        return refuse(Fault::Incomplete, 0);
    // The raw bytes are kept so that import can save the file unchanged.
    read.bytes = bytes;
    return read;
}

Read readFile(const QString &path, const QDateTime &now)
{
    Read read;
    const QByteArray name = QFile::encodeName(path);
    struct stat before
    {};
    // Looked at before it is opened: a link is not followed, and opening a device or a pipe
    // may do something of its own, or wait for ever.
    if (::lstat(name.constData(), &before) != 0) {
        read.problem = {Fault::Unreadable, 0};
        return read;
    }
    if (!S_ISREG(before.st_mode)) {
        read.problem = {Fault::NotAFile, 0};
        return read;
    }
    // The size is checked before the file is opened, and again by the read below.
    if (before.st_size > MaxBytes) {
        read.problem = {Fault::TooLarge, 0};
        return read;
    }
    // O_NOFOLLOW refuses a path that became a link after lstat, O_NONBLOCK keeps open from waiting
    // on a pipe, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd =
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ELOOP is what O_NOFOLLOW gives for a link. Both it and ENXIO are reported as not a plain
        // file.
        read.problem = {errno == ELOOP || errno == ENXIO ? Fault::NotAFile : Fault::Unreadable, 0};
        return read;
    }
    struct stat st
    {};
    QByteArray bytes;
    Fault fault = Fault::None;
    // fstat on the open descriptor checks what was actually opened, which may differ from what
    // lstat saw.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fault = Fault::NotAFile;
    } else {
        // One byte past the cap says the file grew past it while it was read.
        bytes.resize(MaxBytes + 1);
        qint64 got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            // Interrupted reads are retried, and short reads loop until the end of the file or a
            // full buffer.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                fault = Fault::Unreadable;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        // The buffer is cut back to the bytes actually read before the size check.
        bytes.truncate(got);
        if (fault == Fault::None && got > MaxBytes)
            fault = Fault::TooLarge;
    }
    ::close(fd);
    if (fault != Fault::None) {
        read.problem = {fault, 0};
        return read;
    }
    return parse(bytes, now);
}

Outcome save(const QString &path, const QByteArray &bytes)
{
    // Run as root on a user's files, the file keeps the owner of the one it replaces, or takes
    // its folder's.
    struct stat owner
    {};
    const QByteArray target = QFile::encodeName(path);
    // The owner is taken from the existing file if there is one, otherwise from its folder. When
    // neither can be stat'ed, no owner is given.
    const bool known =
        ::stat(target.constData(), &owner) == 0 ||
        ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &owner) == 0;
    StagedFile file(path);
    auto *device = static_cast<QFileDevice *>(file.device());
    // Owner-only permissions are set on the staged file before any byte is written. If that fails,
    // file.fail() is called, and the ownership step below is skipped because it checks file.ok().
    if (file.ok() && !device->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.fail();
    if (file.ok() && known)
        FileOwner::give(device->handle(), owner);
    file.write(bytes);
    // The outcome of commit is the outcome of the save.
    return file.commit();
}

QString describe(const Problem &problem)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("ResultsFile", text); };
    QString text;
    // Faults not tied to a line return a whole sentence. The four that name a line fall through to
    // the "Line n:" form below.
    switch (problem.fault) {
    case Fault::None:
        return {};
    case Fault::NotAFile:
        return tr("It is not a plain file: it is a link, a folder, a pipe or a device.");
    case Fault::Unreadable:
        return tr("It could not be read.");
    case Fault::TooLarge:
        return tr("It is larger than %1 MB, far more than any learner's results need.")
            .arg(MaxBytes / (1024 * 1024));
    case Fault::NotResults:
        return tr("It is not a results file of this program.");
    case Fault::Newer:
        return tr("It was written by a newer version of the program.");
    case Fault::Incomplete:
        return tr("It ends before its last line: it was cut short.");
    case Fault::Future:
        return tr("It says it was written later than today, which cannot be.");
    case Fault::ThisComputer:
        return tr("It was written on this computer, whose learners are shown as they are.");
    case Fault::NotUtf8:
        text = tr("the text is not UTF-8.");
        break;
    case Fault::BadLine:
        text = tr("this line does not belong there.");
        break;
    case Fault::BadValue:
        text = tr("a value is out of its bounds or of the wrong shape.");
        break;
    case Fault::Duplicate:
        text = tr("a topic or a confusion is named a second time.");
        break;
    }
    return tr("Line %1: %2").arg(problem.line).arg(text);
}

} // namespace ResultsFile
