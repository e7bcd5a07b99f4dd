/*
 * Builds a learner's results record from their history and best scores and writes it with
 * ResultsFile, naming this computer by an identifier kept in the settings. write calls recordOf,
 * which reads progress and bests for the given topics, leaves out topics with nothing to show and
 * passes the record through ResultsFile::bounded. write then stops if there is no computer
 * identifier or the text is over MaxBytes, and only then calls ResultsFile::save.
 */
#include "classfiles/ResultsExport.h"

#include "history/History.h"
#include "settings/SettingsStore.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSysInfo>

namespace ResultsExport {

namespace {

const QString Section = QStringLiteral("Computer");
const QString Key = QStringLiteral("Id");

} // namespace

QString computerId()
{
    const auto kept = ReadSettings(Section);
    // A settings file that cannot be read gives no identifier, rather than a new one that could
    // not be kept.
    if (!kept)
        return {};
    const QString id = kept->value(Key);
    // A stored value that is not 32 lowercase hexadecimal digits is replaced by a new one.
    if (ResultsFile::isComputerId(id))
        return id;
    QString made;
    // Four random 32-bit values, each written as 8 hexadecimal digits padded with zeros, give the
    // 32 digits isComputerId accepts.
    for (int i = 0; i < 4; ++i)
        made += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16,
                                         QLatin1Char('0'));
    // An identifier that could not be stored is not returned, so no file is written under an
    // identifier that the next call would not give back.
    if (WriteSettings(Section, {{Key, made}}).refused())
        return {};
    return made;
}

Made recordOf(const QString &learner, const QString &name, const QList<Topic> &topics,
              const QDateTime &now)
{
    Made made;
    QStringList keys;
    for (const Topic &topic : topics)
        keys << topic.first;
    QList<History::TopicProgress> progress;
    // The loop below pairs progress with topics by index and stops at the shorter of the two
    // lists.
    made.read = History::progressOf(learner, keys, progress);
    if (!made.read.ok())
        return made;
    const QHash<QString, qint32> bests = ReadBestsOf(learner, keys);
    ResultsFile::Record &r = made.record;
    r.learner = learner;
    r.name = name;
    r.computer = computerId();
    r.host = QSysInfo::machineHostName();
    r.written = now;
    for (qsizetype i = 0; i < progress.size() && i < topics.size(); ++i) {
        const History::TopicProgress &p = progress[i];
        const auto best = bests.constFind(topics[i].first);
        // A topic the learner never played, holds no best for and confused nothing in is left out
        // of the record.
        if (p.quizzes == 0 && best == bests.cend() && p.pairStates.isEmpty())
            continue;
        ResultsFile::Topic t;
        t.key = topics[i].first;
        t.title = topics[i].second;
        if (best != bests.cend())
            t.best = *best;
        t.quizzes = p.quizzes;
        if (p.last)
            t.last = p.last->ended;
        for (const History::RecentQuiz &quiz : p.lastTen)
            t.lastTen.append({quiz.ended, quiz.right, quiz.tries});
        for (const Practice::PairState &state : p.pairStates)
            t.pairs.append(
                {state.pair.expected, state.pair.clicked, state.times, state.box, state.since});
        r.topics.append(t);
    }
    // The record is bounded so that its text reads back within ResultsFile's limits. computer may
    // still be empty here; write checks that.
    r = ResultsFile::bounded(r);
    return made;
}

Written write(const QString &path, const QString &learner, const QString &name,
              const QList<Topic> &topics, const QDateTime &now)
{
    Written written;
    const Made made = recordOf(learner, name, topics, now);
    written.read = made.read;
    if (!made.read.ok())
        return written;
    if (made.record.computer.isEmpty()) {
        written.noComputer = true;
        return written;
    }
    const QByteArray bytes = ResultsFile::text(made.record);
    // The reader refuses anything over MaxBytes, so a larger file is refused here before it is
    // written.
    if (bytes.size() > ResultsFile::MaxBytes) {
        written.written = Outcome::refused(Refusal::TooLarge);
        return written;
    }
    written.written = ResultsFile::save(path, bytes);
    return written;
}

QString fileName(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        // Separators and control characters are dropped: "../Ann" becomes "..Ann", and then "Ann"
        // once the leading dots are removed.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        out += c;
    }
    out = out.trimmed();
    // Removing leading dots keeps the name from being hidden, or from being "." or "..".
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("results");
    return out + QLatin1Char('.') + QLatin1String(ResultsFile::Suffix);
}

} // namespace ResultsExport
