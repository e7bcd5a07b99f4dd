// Any bytes as the history file, then every query the Progress window makes: each topic's
// figures, confusions and chart, the whole history for Save as CSV, and Clear the history. A
// file that is damaged or not the program's own is moved aside, never read as if it were; what
// can be read stays within the bounds the window draws for; after a clear nothing is left.
#include "progress/ProgressTexts.h"
#include "history/HistoryText.h"
#include "history/database/HistoryDatabase.h"
#include "history/database/HistoryFile.h"
#include "quiz/Rules.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString historyFile()
{
    return folder().filePath(QStringLiteral("history.sqlite"));
}

const QStringList Topics = {"OT Books", "OT Events", "OT People",
                            "NT Books", "NT Events", "Christ Life"};

void checkProgress(const QList<History::TopicProgress> &all)
{
    Fuzz::check(all.size() == Topics.size(), "one entry a topic");
    for (qsizetype i = 0; i < all.size(); ++i) {
        const History::TopicProgress &p = all[i];
        Fuzz::check(p.topic == Topics[i], "the topics in the order asked for");
        Fuzz::check(p.quizzes >= 0, "a count is not negative");
        Fuzz::check(p.scores.size() <= History::RecentQuizzes, "the chart's points are bounded");
        Fuzz::check(p.last.has_value() == !p.scores.isEmpty(), "a last score with any score");
        Fuzz::check(p.confusions.size() <= History::TopConfusions, "the named confusions are bounded");
        Fuzz::check(p.lastTenRight >= 0 && p.lastTenTries >= 0, "sums are not negative");
        Fuzz::check(p.lastTenQuizzes <= 10, "ten at most");
        Fuzz::check(p.moreConfusions >= 0, "a count is not negative");
        for (const History::Confusion &c : p.confusions) {
            Fuzz::check(c.times >= 1, "a confusion was made at least once");
            Fuzz::check(c.expected.size() <= 64 && c.clicked.size() <= 64, "names are bounded");
            Fuzz::check(!History::confusionText(c).isEmpty(), "a confusion in words");
        }
        Fuzz::check(!ProgressTexts::chartSummary(p.scores, p.quizzes).isEmpty(),
                    "a chart in words");
        Rules::accuracyOver(p.lastTenRight, p.lastTenTries);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!folder().isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every input starts from a folder holding the input alone.
    QDir dir(folder().path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    {
        QFile file(historyFile());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    // Each input is a new run's file: opened and checked afresh.
    History::Database::closeFile();
    using namespace std::chrono_literals;

    QList<History::TopicProgress> all;
    const History::Result read =
        History::Database::progress(historyFile(), 0ms, Topics, QDate(2024, 6, 7), all);
    checkProgress(all);
    if (!read.movedAside.isEmpty()) {
        Fuzz::check(read.ok(), "a file moved aside reads as an empty history");
        Fuzz::check(QFile(read.movedAside).size() == qint64(size), "what is moved aside is kept");
        return 0;
    }

    // A damaged page may first be met here, past the pages the figures were read from: the
    // file is then moved aside whole, and the CSV would hold nothing.
    QList<History::QuizRecord> quizzes;
    const History::Result everything =
        History::Database::eachQuiz(historyFile(), 0ms, [&quizzes](const History::QuizRecord &q) {
            quizzes.append(q);
            return true;
        });
    if (!everything.movedAside.isEmpty() || !everything.ok())
        quizzes.clear();
    if (!everything.movedAside.isEmpty()) {
        Fuzz::check(everything.ok(), "a file moved aside reads as an empty history");
        Fuzz::check(quizzes.isEmpty(), "a file moved aside saves nothing");
        Fuzz::check(QFile(everything.movedAside).size() == qint64(size),
                    "what is moved aside is kept");
        return 0;
    }
    if (everything.ok()) {
        for (const History::QuizRecord &quiz : quizzes)
            Fuzz::check(quiz.topic.size() <= 64, "a topic is bounded");
        const QByteArray csv = History::csvText(quizzes);
        Fuzz::check(csv.startsWith("\xEF\xBB\xBF"
                                   "Topic,"),
                    "the CSV starts with its header");
        Fuzz::check(csv.count("\r\n") >= quizzes.size() + 1, "one row a quiz");
    }

    if (History::Database::clear(historyFile(), 0ms).ok()) {
        checkProgress(all);
        Fuzz::check(
            History::Database::progress(historyFile(), 0ms, Topics, QDate(2024, 6, 7), all).ok(),
            "a cleared history reads");
        for (const History::TopicProgress &p : all)
            Fuzz::check(p.quizzes == 0, "nothing is left after a clear");
    }
    return 0;
}
